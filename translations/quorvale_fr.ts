<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ClassReport</name>
    <message>
        <source>better</source>
        <translation>mieux</translation>
    </message>
    <message>
        <source>worse</source>
        <translation>moins bien</translation>
    </message>
    <message>
        <source>about the same</source>
        <translation>à peu près pareil</translation>
    </message>
    <message>
        <source>damaged at line %1, left out</source>
        <translation>endommagé à la ligne %1, laissé de côté</translation>
    </message>
    <message>
        <source>not a progress export, left out</source>
        <translation>pas un export de progrès, laissé de côté</translation>
    </message>
    <message>
        <source>Quorvale class report</source>
        <translation>Bilan de la classe Quorvale</translation>
    </message>
    <message>
        <source>Folder: %1</source>
        <translation>Dossier&#xa0;: %1</translation>
    </message>
    <message>
        <source>Made on %1</source>
        <translation>Fait le %1</translation>
    </message>
    <message>
        <source>Learner</source>
        <translation>Élève</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Séries</translation>
    </message>
    <message>
        <source>Average score</source>
        <translation>Points en moyenne</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>Tendance</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Class (learners: %1)</source>
        <translation>Classe (élèves&#xa0;: %1)</translation>
    </message>
    <message>
        <source>Files left out:</source>
        <translation>Fichiers laissés de côté&#xa0;:</translation>
    </message>
    <message>
        <source>a named pipe (FIFO), not a file, left out</source>
        <translation>un tube nommé (FIFO), pas un fichier, laissé de côté</translation>
    </message>
    <message>
        <source>a device, not a file, left out</source>
        <translation>un périphérique, pas un fichier, laissé de côté</translation>
    </message>
    <message>
        <source>a socket, not a file, left out</source>
        <translation>un socket, pas un fichier, laissé de côté</translation>
    </message>
    <message>
        <source>its symbolic links form a loop, left out</source>
        <translation>ses liens symboliques forment une boucle, laissé de côté</translation>
    </message>
    <message>
        <source>a symbolic link to nothing, left out</source>
        <translation>un lien symbolique vers rien, laissé de côté</translation>
    </message>
    <message>
        <source>its name is not valid UTF-8, left out</source>
        <translation>son nom n’est pas de l’UTF-8 valide, laissé de côté</translation>
    </message>
    <message>
        <source>cannot be read (%1), left out</source>
        <translation>illisible (%1), laissé de côté</translation>
    </message>
    <message>
        <source>it is one of the files the report reads</source>
        <translation>c’est l’un des fichiers que le bilan lit</translation>
    </message>
    <message>
        <source>cannot read the folder %1: %2</source>
        <translation>impossible de lire le dossier %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>Classroom</name>
    <message>
        <source>Class average score by set</source>
        <translation>Moyenne des points de la classe par série</translation>
    </message>
    <message>
        <source>No learner has finished a set yet.</source>
        <translation>Aucun élève n’a encore terminé de série.</translation>
    </message>
    <message>
        <source>set %1: %2 %</source>
        <translation>série %1&#xa0;: %2 %</translation>
    </message>
    <message>
        <source>Class report</source>
        <translation>Bilan de la classe</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Dossier&#xa0;:</translation>
    </message>
    <message>
        <source>C&amp;hoose folder...</source>
        <translation>C&amp;hoisir le dossier...</translation>
    </message>
    <message>
        <source>Learners</source>
        <translation>Élèves</translation>
    </message>
    <message>
        <source>&amp;Save PDF/CSV...</source>
        <translation>&amp;Enregistrer en PDF/CSV...</translation>
    </message>
    <message>
        <source>P&amp;rint...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>The class report cannot be made: %1.</source>
        <translation>Le bilan de la classe ne peut pas être établi&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Learners: %1    Sets: %2    Average score: %3</source>
        <translation>Élèves&#xa0;: %1    Séries&#xa0;: %2    Points en moyenne&#xa0;: %3</translation>
    </message>
    <message>
        <source>Choose the class folder</source>
        <translation>Choisir le dossier de la classe</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>CSV files for a spreadsheet (*.csv)</source>
        <translation>Fichiers CSV pour un tableur (*.csv)</translation>
    </message>
    <message>
        <source>Save the class report</source>
        <translation>Enregistrer le bilan de la classe</translation>
    </message>
    <message>
        <source>class report</source>
        <translation>bilan de la classe</translation>
    </message>
    <message>
        <source>Saved as %1.</source>
        <translation>Enregistré sous %1.</translation>
    </message>
    <message>
        <source>Sent to the printer.</source>
        <translation>Envoyé à l’imprimante.</translation>
    </message>
    <message>
        <source>The window cannot be opened: %1</source>
        <translation>La fenêtre ne peut pas s’ouvrir&#xa0;: %1</translation>
    </message>
    <message>
        <source>the teacher&apos;s module &quot;%1&quot; does not belong to this version of the game</source>
        <translation>le module de l’enseignant «&#xa0;%1&#xa0;» n’appartient pas à cette version du jeu</translation>
    </message>
    <message>
        <source>the teacher&apos;s module cannot be loaded (%1)</source>
        <translation>le module de l’enseignant ne peut pas être chargé (%1)</translation>
    </message>
    <message>
        <source>Make a worksheet</source>
        <translation>Créer une fiche d’exercices</translation>
    </message>
    <message>
        <source>&amp;Problems:</source>
        <translation>&amp;Problèmes&#xa0;:</translation>
    </message>
    <message>
        <source>Your own choice</source>
        <translation>Choix libre</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>&amp;Niveau&#xa0;:</translation>
    </message>
    <message>
        <source>S&amp;eed:</source>
        <translation>Numéro de &amp;fiche&#xa0;:</translation>
    </message>
    <message>
        <source>Answer key:</source>
        <translation>Corrigé&#xa0;:</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Numéro de fiche</translation>
    </message>
    <message>
        <source>&amp;New seed</source>
        <translation>Nou&amp;veau numéro de fiche</translation>
    </message>
    <message>
        <source>&amp;Apart: a file or print job of its own</source>
        <translation>À p&amp;art&#xa0;: dans son propre fichier ou sa propre impression</translation>
    </message>
    <message>
        <source>&amp;Save PDF...</source>
        <translation>&amp;Enregistrer en PDF...</translation>
    </message>
    <message>
        <source>Choose at least one operation.</source>
        <translation>Choisir au moins une opération.</translation>
    </message>
    <message>
        <source>The seed is a whole number from 0 to 18446744073709551615.</source>
        <translation>Le numéro de fiche est un nombre entier de 0 à 18446744073709551615.</translation>
    </message>
    <message>
        <source>Save the worksheet</source>
        <translation>Enregistrer la fiche d’exercices</translation>
    </message>
    <message>
        <source>worksheet</source>
        <translation>fiche d’exercices</translation>
    </message>
    <message>
        <source>Save the answer key</source>
        <translation>Enregistrer le corrigé</translation>
    </message>
    <message>
        <source>Make a &amp;worksheet...</source>
        <translation>Cré&amp;er une fiche d’exercices...</translation>
    </message>
    <message>
        <source>&amp;Class report...</source>
        <translation>&amp;Bilan de la classe...</translation>
    </message>
    <message>
        <source>The printer did not take the pages.</source>
        <translation>L’imprimante n’a pas pris les pages.</translation>
    </message>
    <message>
        <source>Choose the folder where your learners hand in their progress.</source>
        <translation>Choisir le dossier où les élèves déposent leurs progrès.</translation>
    </message>
    <message>
        <source>At the en&amp;d of the sheet</source>
        <translation>À la fin de la fic&amp;he</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>An arithmetic puzzle: find the equation that holds in all four groups of numbers.</source>
        <translation>Un casse-tête de calcul&#xa0;: trouve l’équation qui est vraie dans les quatre groupes de nombres.</translation>
    </message>
    <message>
        <source>Quorvale: unexpected argument &apos;%1&apos;</source>
        <translation>Quorvale&#xa0;: argument inattendu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>the number of problems must be a whole number from 1 to %1, not &apos;%2&apos;</source>
        <translation>le nombre de problèmes doit être un nombre entier de 1 à %1, pas «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>--worksheet needs -o FILE.pdf</source>
        <translation>--worksheet nécessite -o FILE.pdf</translation>
    </message>
    <message>
        <source>-o needs the name of the PDF file to write</source>
        <translation>-o nécessite le nom du fichier PDF à écrire</translation>
    </message>
    <message>
        <source>unknown operation &apos;%1&apos; in &apos;%2&apos; (use + - x /)</source>
        <translation>opération inconnue «&#xa0;%1&#xa0;» dans «&#xa0;%2&#xa0;» (utilise + - x /)</translation>
    </message>
    <message>
        <source>--operations needs at least one of + - x /</source>
        <translation>--operations nécessite au moins un des signes + - x /</translation>
    </message>
    <message>
        <source>the Max Value must be a whole number from %1 to %2, not &apos;%3&apos;</source>
        <translation>le plus grand nombre doit être un nombre entier de %1 à %2, pas «&#xa0;%3&#xa0;»</translation>
    </message>
    <message>
        <source>Lists the settings file and every reward picture and sound the game would use.</source>
        <translation>Affiche le fichier de réglages et toutes les images et tous les sons de récompense que le jeu utiliserait.</translation>
    </message>
    <message>
        <source>Start the random source from N instead of the clock: the same seed and settings give the same problems in the same order.</source>
        <translation>Démarre le générateur aléatoire à partir de N au lieu de l’horloge&#xa0;: le même numéro de fiche et les mêmes réglages donnent les mêmes problèmes dans le même ordre.</translation>
    </message>
    <message>
        <source>Write a printable worksheet of COUNT problems (1 to %1) with its answer key to the PDF file given by -o, and exit.</source>
        <translation>Écrit une fiche d’exercices imprimable de COUNT problèmes (1 à %1) avec son corrigé dans le fichier PDF indiqué par -o, puis quitte.</translation>
    </message>
    <message>
        <source>The PDF file that --worksheet writes.</source>
        <translation>Le fichier PDF qu’écrit --worksheet.</translation>
    </message>
    <message>
        <source>With --worksheet: the allowed operations instead of the settings file&apos;s, e.g. &quot;+-x/&quot; or &quot;+x&quot;.</source>
        <translation>Avec --worksheet&#xa0;: les opérations permises à la place de celles du fichier de réglages, par exemple «&#xa0;+-x/&#xa0;» ou «&#xa0;+x&#xa0;».</translation>
    </message>
    <message>
        <source>With --worksheet: the Max Value (%1 to %2) instead of the settings file&apos;s.</source>
        <translation>Avec --worksheet&#xa0;: le plus grand nombre (%1 à %2) à la place de celui du fichier de réglages.</translation>
    </message>
    <message>
        <source>the seed must be a whole number from 0 to %1, not &apos;%2&apos;</source>
        <translation>le numéro de fiche doit être un nombre entier de 0 à %1, pas «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>--%1 is only used with --worksheet</source>
        <translation>--%1 ne sert qu’avec --worksheet</translation>
    </message>
    <message>
        <source>Write your record of play to the file given by -o: FILE.csv for a spreadsheet, FILE.pdf for a printable report with the chart; then exit.</source>
        <translation>Écrit ton historique de jeu dans le fichier indiqué par -o&#xa0;: FILE.csv pour un tableur, FILE.pdf pour un rapport imprimable avec le graphique&#xa0;; puis quitte.</translation>
    </message>
    <message>
        <source>--progress and --worksheet cannot be used together</source>
        <translation>--progress et --worksheet ne peuvent pas être utilisés ensemble</translation>
    </message>
    <message>
        <source>--progress needs -o FILE.csv or -o FILE.pdf</source>
        <translation>--progress nécessite -o FILE.csv ou -o FILE.pdf</translation>
    </message>
    <message>
        <source>Remove the settings file, after saying which file it is, so that the game starts with the defaults again; then exit.</source>
        <translation>Supprime le fichier de réglages, après l’avoir nommé, pour que le jeu redémarre avec les réglages d’origine&#xa0;; puis s’arrête.</translation>
    </message>
    <message>
        <source>--level sets the operations and the Max Value; give it without --operations and --max-value</source>
        <translation>--level fixe les opérations et le plus grand nombre&#xa0;; donne-le sans --operations ni --max-value</translation>
    </message>
    <message>
        <source>unknown level &apos;%1&apos; (use %2)</source>
        <translation>niveau inconnu «&#xa0;%1&#xa0;» (utilise %2)</translation>
    </message>
    <message>
        <source>--key needs the name of the PDF file to write</source>
        <translation>--key demande le nom du fichier PDF à écrire</translation>
    </message>
    <message>
        <source>--key needs a file other than the sheet&apos;s</source>
        <translation>--key demande un autre fichier que celui de la fiche</translation>
    </message>
    <message>
        <source>With --worksheet: write the answer key to this PDF file instead of the sheet&apos;s last pages; both files are written, or neither.</source>
        <translation>Avec --worksheet&#xa0;: écrit le corrigé dans ce fichier PDF au lieu des dernières pages de la fiche&#xa0;; les deux fichiers sont écrits, ou aucun.</translation>
    </message>
    <message>
        <source>Read the progress exports (--progress -o FILE.csv) in FOLDER and write a class report to the file given by -o: FILE.pdf or FILE.csv; then exit. The folder is only read.</source>
        <translation>Lit les exports de progrès (--progress -o FICHIER.csv) du DOSSIER et écrit un bilan de la classe dans le fichier donné par -o&#xa0;: FICHIER.pdf ou FICHIER.csv&#xa0;; puis quitte. Le dossier est seulement lu.</translation>
    </message>
    <message>
        <source>--class-report cannot be used with --%1</source>
        <translation>--class-report ne peut pas servir avec --%1</translation>
    </message>
    <message>
        <source>--class-report needs a folder and -o FILE.pdf or -o FILE.csv</source>
        <translation>--class-report demande un dossier et -o FICHIER.pdf ou -o FICHIER.csv</translation>
    </message>
    <message>
        <source>With --worksheet: the operations and Max Value of a level (%1, %2 or %3) instead of the settings file&apos;s.</source>
        <translation>Avec --worksheet&#xa0;: les opérations et le plus grand nombre d’un niveau (%1, %2 ou %3) au lieu de ceux du fichier de réglages.</translation>
    </message>
    <message>
        <source>With --reset-settings: ask in a window before removing the file, and say there what was done.</source>
        <translation>Avec --reset-settings&#xa0;: demande dans une fenêtre avant de supprimer le fichier, et y dit ce qui a été fait.</translation>
    </message>
    <message>
        <source>--ask is only used with --reset-settings</source>
        <translation>--ask ne s’emploie qu’avec --reset-settings</translation>
    </message>
</context>
<context>
    <name>Generator</name>
    <message>
        <source>No problem can be made with the allowed operations and a Max Value of %1.</source>
        <translation>Aucun problème ne peut être créé avec les opérations permises et %1 comme plus grand nombre.</translation>
    </message>
    <message>
        <source>No problem could be made with these settings.</source>
        <translation>Aucun problème n’a pu être créé avec ces réglages.</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>Starter</source>
        <translation>Débutant</translation>
    </message>
    <message>
        <source>Explorer</source>
        <translation>Explorateur</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Maître</translation>
    </message>
    <message>
        <source>%1 — operations %2, numbers up to %3</source>
        <translation>%1 — opérations %2, nombres jusqu’à %3</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>Cannot show the picture &quot;%1&quot;: %2</source>
        <translation>Impossible d’afficher l’image «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>the picture is too large</source>
        <translation>l’image est trop grande</translation>
    </message>
    <message>
        <source>not enough memory for the picture</source>
        <translation>pas assez de mémoire pour l’image</translation>
    </message>
    <message>
        <source>unknown picture format</source>
        <translation>format d’image inconnu</translation>
    </message>
    <message>
        <source>the picture has too many scans</source>
        <translation>l’image a trop de passes</translation>
    </message>
</context>
<context>
    <name>ProgramFolder</name>
    <message>
        <source>cannot find the folder that holds the game (%1).</source>
        <translation>impossible de trouver le dossier qui contient le jeu (%1).</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>&amp;Progress...</source>
        <translation>&amp;Progrès...</translation>
    </message>
    <message>
        <source>&amp;Levels...</source>
        <translation>&amp;Niveaux...</translation>
    </message>
    <message>
        <source>&amp;Forget my progress...</source>
        <translation>&amp;Oublier mes progrès...</translation>
    </message>
    <message>
        <source>Set finished: %1 of %2</source>
        <translation>Série terminée&#xa0;: %1 sur %2</translation>
    </message>
    <message>
        <source>You earned the reward %1 sets in a row at the %2 level. Try the %3 level?</source>
        <translation>Tu as gagné la récompense %1 séries de suite au niveau %2. Veux-tu essayer le niveau %3&#xa0;?</translation>
    </message>
    <message>
        <source>Your progress cannot be kept: the folder %1 cannot be made. The game goes on.</source>
        <translation>Tes progrès ne peuvent pas être enregistrés&#xa0;: le dossier %1 ne peut pas être créé. Le jeu continue.</translation>
    </message>
    <message>
        <source>Your progress cannot be kept: its file cannot be written. The game goes on.</source>
        <translation>Tes progrès ne peuvent pas être enregistrés&#xa0;: leur fichier ne peut pas être écrit. Le jeu continue.</translation>
    </message>
    <message>
        <source>Your progress cannot be kept: the disk is full. The game goes on.</source>
        <translation>Tes progrès ne peuvent pas être enregistrés&#xa0;: le disque est plein. Le jeu continue.</translation>
    </message>
    <message>
        <source>Another game is writing your progress; this game&apos;s is kept and written later.</source>
        <translation>Une autre partie écrit tes progrès&#xa0;; ceux de cette partie sont gardés et écrits plus tard.</translation>
    </message>
    <message>
        <source>Your progress was kept by a newer version of Quorvale; this one leaves it as it is.</source>
        <translation>Tes progrès ont été gardés par une version plus récente de Quorvale&#xa0;; celle-ci les laisse tels quels.</translation>
    </message>
    <message>
        <source>Your progress file was damaged. It is kept as %1, and a new one is begun.</source>
        <translation>Ton fichier de progrès était abîmé. Il est gardé sous le nom %1, et un nouveau est commencé.</translation>
    </message>
    <message>
        <source>Your progress cannot be kept (%1). The game goes on.</source>
        <translation>Tes progrès ne peuvent pas être enregistrés (%1). Le jeu continue.</translation>
    </message>
    <message>
        <source>The Progress window cannot be opened: %1</source>
        <translation>La fenêtre des progrès ne peut pas s’ouvrir&#xa0;: %1</translation>
    </message>
    <message>
        <source>Level: %1</source>
        <translation>Niveau&#xa0;: %1</translation>
    </message>
    <message>
        <source>Forget all the progress recorded for you? This cannot be undone.</source>
        <translation>Oublier tous les progrès enregistrés pour toi&#xa0;? Cela ne peut pas être annulé.</translation>
    </message>
    <message>
        <source>Your progress is forgotten.</source>
        <translation>Tes progrès sont oubliés.</translation>
    </message>
    <message>
        <source>Quorvale progress report</source>
        <translation>Bilan des progrès Quorvale</translation>
    </message>
    <message>
        <source>Made on %1</source>
        <translation>Établi le %1</translation>
    </message>
    <message>
        <source>the report must be a .csv or a .pdf file, not &apos;%1&apos;</source>
        <translation>le rapport doit être un fichier .csv ou .pdf, pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>cannot read the record %1: %2</source>
        <translation>impossible de lire l’historique %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Addition (+)</source>
        <translation>Addition (+)</translation>
    </message>
    <message>
        <source>Subtraction (-)</source>
        <translation>Soustraction (-)</translation>
    </message>
    <message>
        <source>Multiplication (×)</source>
        <translation>Multiplication (×)</translation>
    </message>
    <message>
        <source>Division (÷)</source>
        <translation>Division (÷)</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1 of %2 (%3)</source>
        <translation>%1 sur %2 (%3)</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Last set&apos;s score</source>
        <translation>Points de la dernière série</translation>
    </message>
    <message>
        <source>no set finished yet</source>
        <translation>aucune série terminée pour l’instant</translation>
    </message>
    <message>
        <source>Sets finished</source>
        <translation>Séries terminées</translation>
    </message>
    <message>
        <source>Problems recorded</source>
        <translation>Problèmes enregistrés</translation>
    </message>
    <message>
        <source>Longest run of first-try answers</source>
        <translation>Plus longue suite de réponses du premier coup</translation>
    </message>
    <message>
        <source>Set scores over time</source>
        <translation>Points des séries au fil du temps</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminée</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Problèmes</translation>
    </message>
    <message>
        <source>Rewarded</source>
        <translation>Récompensée</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>no</source>
        <translation>non</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Opération</translation>
    </message>
    <message>
        <source>Right at the first try</source>
        <translation>Réussi du premier coup</translation>
    </message>
    <message>
        <source>Average time</source>
        <translation>Temps moyen</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progrès</translation>
    </message>
    <message>
        <source>The same scores are in the Sets table below.</source>
        <translation>Les mêmes points sont dans le tableau «&#xa0;Séries&#xa0;» ci-dessous.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Résumé</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Opérations</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Séries</translation>
    </message>
    <message>
        <source>Your progress cannot be read (%1).</source>
        <translation>Tes progrès ne peuvent pas être lus (%1).</translation>
    </message>
    <message>
        <source>No set finished yet.</source>
        <translation>Aucune série terminée pour l’instant.</translation>
    </message>
    <message>
        <source>Last set: %1</source>
        <translation>Dernière série&#xa0;: %1</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Donnée</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Score (%)</source>
        <translation>Points (%)</translation>
    </message>
    <message>
        <source>it is the record of play itself</source>
        <translation>c’est l’historique lui-même</translation>
    </message>
    <message>
        <source>the progress module &quot;%1&quot; does not belong to this version of the game</source>
        <translation>le module de progrès «&#xa0;%1&#xa0;» n’appartient pas à cette version du jeu</translation>
    </message>
    <message>
        <source>the progress module cannot be loaded (%1)</source>
        <translation>le module de progrès ne peut pas être chargé (%1)</translation>
    </message>
    <message>
        <source>Some of this game&apos;s progress could not be written yet. It is kept in %1 and written into your progress the next time you play.</source>
        <translation>Certains progrès de cette partie n’ont pas encore pu être écrits. Ils sont gardés dans %1 et seront écrits dans tes progrès la prochaine fois que tu joueras.</translation>
    </message>
    <message>
        <source>Some of this game&apos;s progress was still being written when the game closed, and may be lost.</source>
        <translation>Certains progrès de cette partie étaient encore en cours d’écriture à la fermeture du jeu et sont peut-être perdus.</translation>
    </message>
    <message>
        <source>Some of this game&apos;s progress could neither be written nor kept, and is lost (%1).</source>
        <translation>Certains progrès de cette partie n’ont pu être ni écrits ni gardés, et ils sont perdus (%1).</translation>
    </message>
    <message>
        <source>Your progress cannot be kept: %1 is not a Quorvale record and is left as it is. The game goes on.</source>
        <translation>Tes progrès ne peuvent pas être gardés&#xa0;: %1 n’est pas un historique de Quorvale et il est laissé tel quel. Le jeu continue.</translation>
    </message>
    <message>
        <source>made by a newer Quorvale; left as it is</source>
        <translation>créé par un Quorvale plus récent&#xa0;; laissé tel quel</translation>
    </message>
    <message>
        <source>made by an older Quorvale; brought up to date when you play</source>
        <translation>créé par un Quorvale plus ancien&#xa0;; mis à jour quand tu joues</translation>
    </message>
    <message>
        <source>not a Quorvale record; left as it is</source>
        <translation>pas un historique de Quorvale&#xa0;; laissé tel quel</translation>
    </message>
    <message>
        <source>damaged; set aside and begun anew when you play</source>
        <translation>abîmé&#xa0;; mis de côté et recommencé quand tu joues</translation>
    </message>
    <message>
        <source>another game is writing it</source>
        <translation>une autre partie est en train de l’écrire</translation>
    </message>
    <message>
        <source>Your newest progress is still on its way to the record; it is shown here once written.</source>
        <translation>Tes derniers progrès sont encore en route vers l’historique&#xa0;; ils s’affichent ici dès qu’ils sont écrits.</translation>
    </message>
    <message>
        <source>Choose the class folder</source>
        <translation>Choisis le dossier de la classe</translation>
    </message>
    <message>
        <source>Your progress cannot be handed in (%1).</source>
        <translation>Tes progrès ne peuvent pas être remis (%1).</translation>
    </message>
    <message>
        <source>Your school has chosen the class folder; tell your teacher.</source>
        <translation>Ton école a choisi le dossier de la classe&#xa0;; préviens ton enseignant ou ton enseignante.</translation>
    </message>
    <message>
        <source>Choose another &amp;folder...</source>
        <translation>Choisir un autre &amp;dossier...</translation>
    </message>
    <message>
        <source>Your progress is handed in as %1.</source>
        <translation>Tes progrès sont remis dans le fichier %1.</translation>
    </message>
    <message>
        <source>Your progress cannot be handed in: %1</source>
        <translation>Tes progrès ne peuvent pas être remis&#xa0;: %1</translation>
    </message>
    <message>
        <source>Finish a set of problems to see your scores here</source>
        <translation>Termine une série de problèmes pour voir tes points ici</translation>
    </message>
    <message>
        <source>No printer is set up on this computer. Save the report as a PDF to print it elsewhere?</source>
        <translation>Aucune imprimante n’est installée sur cet ordinateur. Enregistrer le rapport en PDF pour l’imprimer ailleurs&#xa0;?</translation>
    </message>
    <message>
        <source>Save as &amp;PDF...</source>
        <translation>Enregistrer en &amp;PDF...</translation>
    </message>
    <message>
        <source>&amp;Hand in my progress...</source>
        <translation>&amp;Remettre mes progrès...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exporter...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>CSV for a spreadsheet (*.csv)</source>
        <translation>CSV pour un tableur (*.csv)</translation>
    </message>
    <message>
        <source>PDF to print (*.pdf)</source>
        <translation>PDF à imprimer (*.pdf)</translation>
    </message>
    <message>
        <source>Export my progress</source>
        <translation>Exporter mes progrès</translation>
    </message>
    <message>
        <source>Your progress cannot be exported (%1).</source>
        <translation>Tes progrès ne peuvent pas être exportés (%1).</translation>
    </message>
    <message>
        <source>The report cannot be printed.</source>
        <translation>Le rapport ne peut pas être imprimé.</translation>
    </message>
    <message>
        <source>Set number</source>
        <translation>Série</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>the file does not exist</source>
        <translation>le fichier n’existe pas</translation>
    </message>
    <message>
        <source>access is denied</source>
        <translation>accès refusé</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>c’est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>le fichier est trop gros</translation>
    </message>
</context>
<context>
    <name>ResetSettings</name>
    <message>
        <source>There is no settings file %1: the game already starts with the defaults.</source>
        <translation>Il n’y a pas de fichier de réglages %1&#xa0;: le jeu démarre déjà avec les réglages d’origine.</translation>
    </message>
    <message>
        <source>Removing the settings file %1.</source>
        <translation>Suppression du fichier de réglages %1.</translation>
    </message>
    <message>
        <source>Quorvale: cannot remove %1: %2</source>
        <translation>Quorvale&#xa0;: impossible de supprimer %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Remove the settings file %1? The game then starts with the default settings.</source>
        <translation>Supprimer le fichier de réglages %1&#xa0;? Le jeu démarre alors avec les réglages par défaut.</translation>
    </message>
    <message>
        <source>The settings file %1 is kept.</source>
        <translation>Le fichier de réglages %1 est conservé.</translation>
    </message>
    <message>
        <source>Removed the settings file %1: the game starts with the default settings.</source>
        <translation>Le fichier de réglages %1 est supprimé&#xa0;: le jeu démarre avec les réglages par défaut.</translation>
    </message>
</context>
<context>
    <name>Scoring</name>
    <message>
        <source>Oh no, I&apos;m not going to fill in those blanks for you!</source>
        <translation>Oh non, je ne vais pas remplir ces cases vides à ta place&#xa0;!</translation>
    </message>
    <message>
        <source>Sorry, each variable must occur exactly one time</source>
        <translation>Chaque lettre ne peut servir qu’une seule fois</translation>
    </message>
    <message>
        <source>Sorry</source>
        <translation>Dommage, ce n’est pas ça</translation>
    </message>
    <message>
        <source>Hey! No extra credit for solving twice!</source>
        <translation>Hé&#xa0;! Pas de point pour un problème déjà résolu&#xa0;!</translation>
    </message>
    <message>
        <source>You got it!</source>
        <translation>Bravo, tu as trouvé&#xa0;!</translation>
    </message>
    <message>
        <source>Correct, but only half credit for multiple guesses</source>
        <translation>Bonne réponse, mais seulement un demi-point après plusieurs essais</translation>
    </message>
    <message>
        <source>Nice try on this set of problems, but I&apos;m sure you can do better.</source>
        <translation>Bel effort sur cette série de problèmes, mais je suis sûr que tu peux faire mieux.</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>Cannot play the sound &quot;%1&quot;: %2</source>
        <translation>Impossible de jouer le son «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>the sound module cannot be loaded (%1)</source>
        <translation>le module de son ne peut pas être chargé (%1)</translation>
    </message>
    <message>
        <source>the sound module &quot;%1&quot; does not belong to this version of the game</source>
        <translation>le module de son «&#xa0;%1&#xa0;» n’appartient pas à cette version du jeu</translation>
    </message>
    <message>
        <source>the sound module &quot;%1&quot; gave no player</source>
        <translation>le module de son «&#xa0;%1&#xa0;» n’a fourni aucun lecteur</translation>
    </message>
    <message>
        <source>the file is not a WAV sound</source>
        <translation>le fichier n’est pas un son WAV</translation>
    </message>
    <message>
        <source>the sound has no channels</source>
        <translation>le son n’a aucun canal</translation>
    </message>
    <message>
        <source>the sound is too long</source>
        <translation>le son est trop long</translation>
    </message>
    <message>
        <source>no sound device</source>
        <translation>aucun périphérique audio</translation>
    </message>
    <message>
        <source>the sound&apos;s rate of %1 Hz is too low</source>
        <translation>la fréquence d’échantillonnage du son, %1 Hz, est trop basse</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Problem %1 of %2</source>
        <translation>Problème %1 sur %2</translation>
    </message>
    <message>
        <source> Score: 0 of 0</source>
        <translation> Points&#xa0;: 0 sur 0</translation>
    </message>
    <message>
        <source>No operations available, program halted</source>
        <translation>Aucune opération disponible, programme arrêté</translation>
    </message>
    <message>
        <source>SAMPLE, Click &quot;Generate&quot; button to start</source>
        <translation>EXEMPLE&#xa0;: clique sur «&#xa0;Nouveau problème&#xa0;» pour commencer</translation>
    </message>
    <message>
        <source>Click 4 variables and 2 operations to form an equation that is satisfied by the number sets above</source>
        <translation>Choisis 4 lettres et 2 opérations pour former une équation vraie dans tous les groupes ci-dessus</translation>
    </message>
    <message>
        <source>Range check error: group %1</source>
        <translation>Erreur de plage&#xa0;: groupe %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un nombre entier valide</translation>
    </message>
    <message>
        <source>Range check error: letter %1</source>
        <translation>Erreur de plage&#xa0;: lettre %1</translation>
    </message>
    <message>
        <source>Score: %1 of %2</source>
        <translation>Points&#xa0;: %1 sur %2</translation>
    </message>
    <message>
        <source>No solution found</source>
        <translation>Aucune solution trouvée</translation>
    </message>
    <message>
        <source>Range check error: answer column %1</source>
        <translation>Erreur de plage&#xa0;: colonne de réponse %1</translation>
    </message>
    <message>
        <source>Above are 4 groups of 4 numbers.  Each </source>
        <translation>Ci-dessus, il y a 4 groupes de 4 nombres. </translation>
    </message>
    <message>
        <source>number within a group is labeled as A, B, C, or </source>
        <translation>Dans chaque groupe, les nombres portent </translation>
    </message>
    <message>
        <source>D.  Combine some arrangement of the four </source>
        <translation>les lettres A, B, C et D. Mets les quatre </translation>
    </message>
    <message>
        <source>numbers with two operands to form a valid </source>
        <translation>nombres dans un ordre et relie-les par </translation>
    </message>
    <message>
        <source>equation of the form (N1 op1 N2) op2 N3 = </source>
        <translation>deux opérations pour former une équation </translation>
    </message>
    <message>
        <source>N4.   For example, numbers shown above </source>
        <translation>(N1 op1 N2) op2 N3 = N4. Par exemple, les </translation>
    </message>
    <message>
        <source>satisfy  the equation shown in the box at right.</source>
        <translation>nombres ci-dessus vérifient l’équation à droite.</translation>
    </message>
    <message>
        <source>Click the &quot;Generate New Problem&quot; button and </source>
        <translation>Clique sur «&#xa0;Nouveau problème&#xa0;», puis </translation>
    </message>
    <message>
        <source>then enter your solution in the box by selecting </source>
        <translation>compose ta solution dans le cadre&#xa0;: choisis </translation>
    </message>
    <message>
        <source>the four variables and the two operators.</source>
        <translation>les quatre lettres et les deux opérations.</translation>
    </message>
    <message>
        <source>Get enough equations correct and you&apos;ll get a </source>
        <translation>Trouve assez d’équations vraies et tu auras </translation>
    </message>
    <message>
        <source>reward.</source>
        <translation>une récompense.</translation>
    </message>
    <message>
        <source>(Click Options button for more problem </source>
        <translation>(Clique sur Options pour choisir d’autres </translation>
    </message>
    <message>
        <source>choices.)</source>
        <translation>problèmes.)</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Groupe %1</translation>
    </message>
    <message>
        <source>Group %1, %2</source>
        <translation>Groupe %1, %2</translation>
    </message>
    <message>
        <source>Solution of group %1</source>
        <translation>Solution du groupe %1</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Règles</translation>
    </message>
    <message>
        <source>Your equation</source>
        <translation>Ton équation</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Consigne</translation>
    </message>
    <message>
        <source>Equation</source>
        <translation>Équation</translation>
    </message>
    <message>
        <source>First number</source>
        <translation>Premier nombre</translation>
    </message>
    <message>
        <source>First operation</source>
        <translation>Première opération</translation>
    </message>
    <message>
        <source>Second number</source>
        <translation>Deuxième nombre</translation>
    </message>
    <message>
        <source>Second operation</source>
        <translation>Deuxième opération</translation>
    </message>
    <message>
        <source>Third number</source>
        <translation>Troisième nombre</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>Check this equation</source>
        <translation>Vérifier l’équation</translation>
    </message>
    <message>
        <source>Problem count</source>
        <translation>Compteur de problèmes</translation>
    </message>
    <message>
        <source>Generate a new problem</source>
        <translation>Nouveau problème</translation>
    </message>
    <message>
        <source>Show  a solution</source>
        <translation>Voir une solution</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Recommencer</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>There is no problem on the board: no problem could be made with these settings. Choose others in Options.</source>
        <translation>Il n’y a pas de problème à résoudre&#xa0;: aucun problème n’a pu être créé avec ces réglages. Choisis-en d’autres dans Options.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>About Quorvale</source>
        <translation>À propos de Quorvale</translation>
    </message>
    <message>
        <source>New problem</source>
        <translation>Nouveau problème</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Taille normale</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Go to the next control</source>
        <translation>Aller à l’élément suivant</translation>
    </message>
    <message>
        <source>Choose in the column that has the focus</source>
        <translation>Choisir dans la colonne active</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Check the equation, in the blue panel</source>
        <translation>Vérifier l’équation, dans le cadre bleu</translation>
    </message>
    <message>
        <source>&amp;Sheet code...</source>
        <translation>Code de la &amp;fiche...</translation>
    </message>
    <message>
        <source>No problem can be made with this sheet code&apos;s settings.</source>
        <translation>Aucun problème ne peut être fait avec les réglages de ce code de fiche.</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Max Value</source>
        <translation>Plus grand nombre</translation>
    </message>
    <message>
        <source>Problems per set</source>
        <translation>Problèmes par série</translation>
    </message>
    <message>
        <source>% Correct for reward</source>
        <translation>% de réussite requis</translation>
    </message>
    <message>
        <source>Allowed Operations</source>
        <translation>Opérations permises</translation>
    </message>
    <message>
        <source>Note: any .jpg image files in the program folder are randomly displayed with the reward screen,  Any .wav sound files in the program folder  are randomly played with the reward screen.</source>
        <translation>Remarque&#xa0;: les images .jpg du dossier du programme s’affichent au hasard avec la récompense&#xa0;; les sons .wav de ce dossier l’accompagnent au hasard.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Unable to write to %1.</source>
        <translation>Impossible d’écrire dans %1.</translation>
    </message>
    <message>
        <source>Note: any .jpg image files in %1 are randomly displayed with the reward screen,  Any .wav sound files in that folder  are randomly played with the reward screen.</source>
        <translation>Remarque&#xa0;: les images .jpg de %1 s’affichent au hasard avec la récompense&#xa0;; les sons .wav de ce dossier l’accompagnent au hasard.</translation>
    </message>
    <message>
        <source>A folder has the name of the settings file.</source>
        <translation>Un dossier porte le nom du fichier de réglages.</translation>
    </message>
    <message>
        <source>The settings file is not an ordinary file but a device or a pipe.</source>
        <translation>Le fichier de réglages n’est pas un fichier ordinaire mais un périphérique ou un tube.</translation>
    </message>
    <message>
        <source>The settings file is too large.</source>
        <translation>Le fichier de réglages est trop grand.</translation>
    </message>
    <message>
        <source>A file stands where the folder %1 should be.</source>
        <translation>Un fichier se trouve à la place du dossier %1.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Le dossier %1 n’existe pas.</translation>
    </message>
    <message>
        <source>You are not allowed to change the settings file or its folder.</source>
        <translation>Tu n’as pas le droit de modifier le fichier de réglages ou son dossier.</translation>
    </message>
    <message>
        <source>The settings file is on a disk that can only be read.</source>
        <translation>Le fichier de réglages se trouve sur un disque en lecture seule.</translation>
    </message>
    <message>
        <source>There is no room left on the disk.</source>
        <translation>Il n’y a plus de place sur le disque.</translation>
    </message>
    <message>
        <source>Another program is using the settings file.</source>
        <translation>Un autre programme utilise le fichier de réglages.</translation>
    </message>
    <message>
        <source>The system reports: %1</source>
        <translation>Le système signale&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Trewarddlg</name>
    <message>
        <source>Problem solved, take a break!</source>
        <translation>Problèmes résolus, fais une pause&#xa0;!</translation>
    </message>
    <message>
        <source>Winner!  Hooray!</source>
        <translation>Gagné&#xa0;!  Hourra&#xa0;!</translation>
    </message>
    <message>
        <source>Yippie!</source>
        <translation>Youpi&#xa0;!</translation>
    </message>
    <message>
        <source>Way to go !</source>
        <translation>Bien joué&#xa0;!</translation>
    </message>
    <message>
        <source>Hot dog!</source>
        <translation>Super&#xa0;!</translation>
    </message>
    <message>
        <source>Whoopie!</source>
        <translation>Génial&#xa0;!</translation>
    </message>
    <message>
        <source>Cheers</source>
        <translation>Cris de joie</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Continuer</translation>
    </message>
    <message>
        <source>Reward picture</source>
        <translation>Image de récompense</translation>
    </message>
</context>
<context>
    <name>UMakeCaption</name>
    <message>
        <source>Made by the Quorvale developers</source>
        <translation>Réalisé par les développeurs de Quorvale</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>no operations are allowed; name some with --operations</source>
        <translation>aucune opération n’est permise&#xa0;; indiques-en avec --operations</translation>
    </message>
    <message>
        <source>no problem can be made with these operations and a Max Value of %1</source>
        <translation>aucun problème ne peut être créé avec ces opérations et %1 comme plus grand nombre</translation>
    </message>
    <message>
        <source>Quorvale worksheet</source>
        <translation>Fiche d’exercices Quorvale</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date&#xa0;:</translation>
    </message>
    <message>
        <source>Seed: %1</source>
        <translation>Numéro de fiche&#xa0;: %1</translation>
    </message>
    <message>
        <source>Find one equation (N1 op1 N2) op2 N3 = N4 that holds in all four groups, and write it in letters.</source>
        <translation>Trouve une équation (N1 op1 N2) op2 N3 = N4 vraie dans les quatre groupes et écris-la avec des lettres.</translation>
    </message>
    <message>
        <source>Problem %1</source>
        <translation>Problème %1</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>Corrigé</translation>
    </message>
    <message>
        <source>Answer key (continued)</source>
        <translation>Corrigé (suite)</translation>
    </message>
    <message>
        <source>Equation:</source>
        <translation>Équation&#xa0;:</translation>
    </message>
    <message>
        <source>cannot start a new page</source>
        <translation>impossible de commencer une nouvelle page</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d’écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c’est un dossier</translation>
    </message>
    <message>
        <source>the PDF writer did not start</source>
        <translation>l’écriture du PDF n’a pas pu démarrer</translation>
    </message>
    <message>
        <source>the PDF writer failed</source>
        <translation>l’écriture du PDF a échoué</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>c’est un périphérique, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is a named pipe (FIFO), not a regular file</source>
        <translation>c’est un tube nommé (FIFO), pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>c’est un socket, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>no space is left on the device</source>
        <translation>il n’y a plus de place sur le périphérique</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>le quota de disque est épuisé</translation>
    </message>
    <message>
        <source>access is denied</source>
        <translation>accès refusé</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>le dossier n’existe pas</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>une partie du chemin n’est pas un dossier</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>le système de fichiers est en lecture seule</translation>
    </message>
    <message>
        <source>the symbolic links form a loop</source>
        <translation>les liens symboliques forment une boucle</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>le nom est trop long</translation>
    </message>
    <message>
        <source>the device reported an input/output error</source>
        <translation>le périphérique a signalé une erreur d’entrée/sortie</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Level: %1</source>
        <translation>Niveau&#xa0;: %1</translation>
    </message>
    <message>
        <source>Problems: %1</source>
        <translation>Problèmes&#xa0;: %1</translation>
    </message>
    <message>
        <source>Class:</source>
        <translation>Classe&#xa0;:</translation>
    </message>
    <message>
        <source>Sheet code: %1</source>
        <translation>Code de la fiche&#xa0;: %1</translation>
    </message>
    <message>
        <source>To check your work: in Quorvale, right-click and choose &quot;Sheet code...&quot; (or press Ctrl+K), then type the code.</source>
        <translation>Pour vérifier ton travail&#xa0;: dans Quorvale, fais un clic droit et choisis «&#xa0;Code de la fiche...&#xa0;» (ou appuie sur Ctrl+K), puis tape le code.</translation>
    </message>
    <message>
        <source>Working:</source>
        <translation>Calculs&#xa0;:</translation>
    </message>
    <message>
        <source>One equation for each problem, with every step a whole number up to the Max Value where one exists; other equations may hold as well.</source>
        <translation>Une équation pour chaque problème, dont chaque étape est un nombre entier jusqu’au plus grand nombre quand il y en a une&#xa0;; d’autres équations peuvent aussi être vraies.</translation>
    </message>
    <message>
        <source>Answer key, sheet code %1, page %2 of %3</source>
        <translation>Corrigé, code de la fiche %1, page %2 sur %3</translation>
    </message>
    <message>
        <source>Quorvale worksheet, sheet code %1, page %2 of %3</source>
        <translation>Fiche d’exercices Quorvale, code de la fiche %1, page %2 sur %3</translation>
    </message>
    <message>
        <source>Score: ______ of %1</source>
        <translation>Points&#xa0;: ______ sur %1</translation>
    </message>
    <message>
        <source>Example, solved:</source>
        <translation>Exemple résolu&#xa0;:</translation>
    </message>
    <message>
        <source>it is the same file as the sheet %1</source>
        <translation>c’est le même fichier que la fiche d’exercices %1</translation>
    </message>
</context>
<context>
    <name>quorvale::HelpWindow</name>
    <message>
        <source>How to play</source>
        <translation>Comment jouer</translation>
    </message>
    <message>
        <source>Each of the four pink panels holds four numbers, labelled A, B, C and D. Find one equation of the form (N1 op1 N2) op2 N3 = N4 that holds in all four groups at once.</source>
        <translation>Chacun des quatre cadres roses contient quatre nombres, avec les lettres A, B, C et D. Trouve une équation de la forme (N1 op1 N2) op2 N3 = N4 vraie dans les quatre groupes à la fois.</translation>
    </message>
    <message>
        <source>Build it in the blue panel: in each of its six columns pick one item, a letter, an operation, a letter, an operation, a letter and the letter of the answer. The line above the columns shows your equation. Then click &quot;Check this equation&quot;.</source>
        <translation>Construis-la dans le cadre bleu&#xa0;: dans chacune de ses six colonnes, choisis une lettre, une opération, une lettre, une opération, une lettre et la lettre du résultat. La ligne au-dessus des colonnes montre ton équation. Puis clique sur «&#xa0;Vérifier l’équation&#xa0;».</translation>
    </message>
    <message>
        <source>An example</source>
        <translation>Un exemple</translation>
    </message>
    <message>
        <source>The groups are A = 2, B = 3, C = 4, D = 10; A = 3, B = 4, C = 5, D = 17; A = 5, B = 2, C = 1, D = 11 and A = 4, B = 4, C = 2, D = 18.</source>
        <translation>Les groupes sont A = 2, B = 3, C = 4, D = 10&#xa0;; A = 3, B = 4, C = 5, D = 17&#xa0;; A = 5, B = 2, C = 1, D = 11 et A = 4, B = 4, C = 2, D = 18.</translation>
    </message>
    <message>
        <source>(A × B) + C = D holds in every group: (2 × 3) + 4 = 10, (3 × 4) + 5 = 17, (5 × 2) + 1 = 11 and (4 × 4) + 2 = 18. So pick A, ×, B, +, C and D in the six columns.</source>
        <translation>(A × B) + C = D est vraie dans chaque groupe&#xa0;: (2 × 3) + 4 = 10, (3 × 4) + 5 = 17, (5 × 2) + 1 = 11 et (4 × 4) + 2 = 18. Choisis donc A, ×, B, +, C et D dans les six colonnes.</translation>
    </message>
    <message>
        <source>How credit is given</source>
        <translation>Comment gagner des points</translation>
    </message>
    <message>
        <source>A correct equation at the first try earns 1 point, after a wrong try ½ point. A problem whose solution was shown with &quot;Show  a solution&quot; earns nothing.</source>
        <translation>Une équation correcte du premier coup rapporte 1 point, après un essai faux ½ point. Un problème dont la solution a été montrée avec «&#xa0;Voir une solution&#xa0;» ne rapporte rien.</translation>
    </message>
    <message>
        <source>When a set of problems ends and your share of the credit reaches the reward level, a reward picture and sound appear. The first problem after the start is a sample, shown already solved: it does not count.</source>
        <translation>Quand une série se termine et que ta part des points atteint le niveau de la récompense, une image et un son de récompense apparaissent. Le premier problème après le démarrage est un exemple, déjà résolu&#xa0;: il ne compte pas.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>&quot;Options&quot;, at the bottom right, chooses the allowed operations, the Max Value, the number of problems per set and the credit that earns the reward. They are kept in %1.</source>
        <translation>«&#xa0;Options&#xa0;», en bas à droite, choisit les opérations permises, le plus grand nombre, le nombre de problèmes par série et les points qui donnent la récompense. Ils sont gardés dans %1.</translation>
    </message>
    <message>
        <source>Reward pictures (*.jpg) and sounds (*.wav) are taken from %1.</source>
        <translation>Les images (*.jpg) et les sons (*.wav) de la récompense viennent de %1.</translation>
    </message>
    <message>
        <source>Quorvale Help</source>
        <translation>Aide de Quorvale</translation>
    </message>
    <message>
        <source>Quorvale %1</source>
        <translation>Quorvale %1</translation>
    </message>
    <message>
        <source>An arithmetic puzzle for learners.</source>
        <translation>Un casse-tête de calcul pour apprendre.</translation>
    </message>
    <message>
        <source>Free software under the MIT licence.</source>
        <translation>Logiciel libre sous licence MIT.</translation>
    </message>
    <message>
        <source>Built with Qt %1 and libjpeg.</source>
        <translation>Construit avec Qt %1 et libjpeg.</translation>
    </message>
    <message>
        <source>About Quorvale</source>
        <translation>À propos de Quorvale</translation>
    </message>
    <message>
        <source>If every operation is switched off, the game stops at the start with &quot;No operations available&quot;. Start it once with --reset-settings: that removes the settings file, and the game starts with the defaults again.</source>
        <translation>Si toutes les opérations sont désactivées, le jeu s’arrête au démarrage avec «&#xa0;Aucune opération disponible&#xa0;». Lance-le une fois avec --reset-settings&#xa0;: cela supprime le fichier de réglages, et le jeu redémarre avec les réglages d’origine.</translation>
    </message>
    <message>
        <source>The four groups of numbers, each with A, B, C and D. Under each group, the equation of a solution once it is shown.</source>
        <translation>Les quatre groupes de nombres, chacun avec A, B, C et D. Sous chaque groupe, l’équation d’une solution une fois qu’elle est montrée.</translation>
    </message>
    <message>
        <source>The rules of the game.</source>
        <translation>Les règles du jeu.</translation>
    </message>
    <message>
        <source>What to do next.</source>
        <translation>Ce qu’il faut faire ensuite.</translation>
    </message>
    <message>
        <source>The six columns where you build your equation: a letter, an operation, a letter, an operation, a letter and the letter of the answer.</source>
        <translation>Les six colonnes où tu construis ton équation&#xa0;: une lettre, une opération, une lettre, une opération, une lettre et la lettre du résultat.</translation>
    </message>
    <message>
        <source>Your equation as you build it.</source>
        <translation>Ton équation pendant que tu la construis.</translation>
    </message>
    <message>
        <source>Checks your equation.</source>
        <translation>Vérifie ton équation.</translation>
    </message>
    <message>
        <source>Which problem of the set this is. Point at it to see the sheet code of the problems you are playing.</source>
        <translation>Le numéro du problème dans la série. Pointe-le avec la souris pour voir le code de la fiche des problèmes que tu joues.</translation>
    </message>
    <message>
        <source>Skips to a new problem.</source>
        <translation>Passe à un nouveau problème.</translation>
    </message>
    <message>
        <source>Shows a solution; the problem then earns no credit.</source>
        <translation>Montre une solution&#xa0;; le problème ne rapporte alors aucun point.</translation>
    </message>
    <message>
        <source>Your score in this set.</source>
        <translation>Tes points dans cette série.</translation>
    </message>
    <message>
        <source>Starts a new set.</source>
        <translation>Commence une nouvelle série.</translation>
    </message>
    <message>
        <source>The operations, the Max Value, the problems per set and the reward level.</source>
        <translation>Les opérations, le plus grand nombre, les problèmes par série et le seuil de la récompense.</translation>
    </message>
    <message>
        <source>The window</source>
        <translation>La fenêtre</translation>
    </message>
    <message>
        <source>The numbers in the picture mark these parts:</source>
        <translation>Les numéros de l’image désignent ces parties&#xa0;:</translation>
    </message>
    <message>
        <source>&quot;Levels...&quot; (Ctrl+L) chooses the operations and the Max Value in one step: %1. After %2 sets in a row that earn the reward, the game offers the next level. Options shows what a level chose, and you can still change it there.</source>
        <translation>«&#xa0;Niveaux...&#xa0;» (Ctrl+L) choisit les opérations et le plus grand nombre en une fois&#xa0;: %1. Après %2 séries de suite qui gagnent la récompense, le jeu propose le niveau suivant. Tu retrouves ces choix dans Options, où tu peux encore les modifier.</translation>
    </message>
    <message>
        <source>For parents: progress and levels</source>
        <translation>Pour les parents&#xa0;: progrès et niveaux</translation>
    </message>
    <message>
        <source>The game keeps a record of the sets each player plays on this computer. &quot;Progress...&quot; in the menu of the right mouse button (or Ctrl+P) shows them with their scores and a chart. There &quot;Export...&quot; saves the record as a spreadsheet file (CSV) or a PDF, and &quot;Print...&quot; prints it.</source>
        <translation>Le jeu enregistre les séries que joue chaque joueur sur cet ordinateur. «&#xa0;Progrès...&#xa0;» dans le menu du bouton droit (ou Ctrl+P) les montre avec leurs points et un graphique. Là, «&#xa0;Exporter...&#xa0;» enregistre les progrès dans un fichier de tableur (CSV) ou un PDF, et «&#xa0;Imprimer...&#xa0;» les imprime.</translation>
    </message>
    <message>
        <source>For teachers: worksheets and sheet codes</source>
        <translation>Pour les enseignants&#xa0;: fiches d’exercices et codes de fiche</translation>
    </message>
    <message>
        <source>&quot;Make a worksheet...&quot; in the menu of the right mouse button makes a printable worksheet: choose the number of problems, and a level or the operations and the Max Value. It shows the seed, which you can change: the same seed and choices make the same sheet again. The answer key comes on pages of its own at the end or in a file of its own. Save the sheet as a PDF or print it.</source>
        <translation>«&#xa0;Créer une fiche d’exercices...&#xa0;» dans le menu du bouton droit crée une fiche d’exercices à imprimer, avec le nombre de problèmes choisi et un niveau ou les opérations et le plus grand nombre choisis. Elle montre le numéro de fiche, que l’on peut changer&#xa0;: le même numéro de fiche et les mêmes choix redonnent la même fiche. Le corrigé vient sur ses propres pages à la fin ou dans un fichier à part. La fiche s’enregistre en PDF ou s’imprime.</translation>
    </message>
    <message>
        <source>Every sheet carries its sheet code. A pupil who types it with &quot;Sheet code...&quot; (Ctrl+K) gets the sheet&apos;s problems in the sheet&apos;s order, as one set as long as the sheet, to check the work; the pupil&apos;s Options stay as they are. The codes of sheets printed by earlier versions still work.</source>
        <translation>Chaque fiche porte son code de fiche. L’élève qui le tape avec «&#xa0;Code de la fiche...&#xa0;» (Ctrl+K) retrouve les problèmes de la fiche dans le même ordre, en une série aussi longue que la fiche, pour vérifier son travail&#xa0;; ses Options restent comme elles sont. Les codes des fiches imprimées par des versions plus anciennes restent valables.</translation>
    </message>
    <message>
        <source>The command line makes the same sheets with --worksheet; --help lists all its options.</source>
        <translation>La ligne de commande crée les mêmes fiches avec --worksheet&#xa0;; --help donne toutes ses options.</translation>
    </message>
    <message>
        <source>Handing in and the class report</source>
        <translation>Rendre ses progrès et le bilan de la classe</translation>
    </message>
    <message>
        <source>A pupil hands in the record with &quot;Hand in my progress...&quot; in the Progress window or in the menu of the right mouse button. It writes the pupil&apos;s export (the file of --progress -o NAME.csv) into the class folder, named after the pupil&apos;s login name, and replaces only that pupil&apos;s own earlier file. The class folder is chosen once and remembered; a school can set it for every pupil in %1, with the line HandInFolder= followed by the folder.</source>
        <translation>L’élève rend ses progrès avec «&#xa0;Remettre mes progrès...&#xa0;» dans la fenêtre des progrès ou dans le menu du bouton droit. Cela écrit son export (le fichier de --progress -o NOM.csv) dans le dossier de la classe, sous son nom de connexion, et ne remplace que son propre fichier précédent. Le dossier de la classe se choisit une fois et reste retenu&#xa0;; une école peut le fixer pour tous les élèves dans %1, avec la ligne HandInFolder= suivie du dossier.</translation>
    </message>
    <message>
        <source>&quot;Class report...&quot; in the menu of the right mouse button reads the exports in a class folder: a table of the learners that sorts by any column, the class&apos;s chart, and the files left out with the reason. Save it as a PDF or a CSV file, or print it. The command line makes it too, with --class-report.</source>
        <translation>«&#xa0;Bilan de la classe...&#xa0;» dans le menu du bouton droit lit les exports d’un dossier de classe&#xa0;: un tableau des élèves qui se trie selon chaque colonne, le graphique de la classe, et les fichiers laissés de côté avec la raison. Il s’enregistre en PDF ou en CSV, ou s’imprime. La ligne de commande le crée aussi, avec --class-report.</translation>
    </message>
    <message>
        <source>Where files live</source>
        <translation>Où sont les fichiers</translation>
    </message>
    <message>
        <source>The record of play is kept in %1.</source>
        <translation>Les progrès sont enregistrés dans %1.</translation>
    </message>
    <message>
        <source>The window&apos;s size is kept in %1.</source>
        <translation>La taille de la fenêtre est gardée dans %1.</translation>
    </message>
    <message>
        <source>From the desktop&apos;s menu, the game&apos;s entry offers &quot;Reset settings&quot; (right-click it): it asks first, then does the same.</source>
        <translation>Dans le menu du bureau, l’entrée du jeu propose «&#xa0;Réinitialiser les réglages&#xa0;» (clic droit sur l’entrée)&#xa0;: elle demande d’abord, puis fait de même.</translation>
    </message>
    <message>
        <source>Right-click the window&apos;s background for its menu: %1.</source>
        <translation>Un clic droit sur le fond de la fenêtre ouvre son menu&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>quorvale::LevelsDialog</name>
    <message>
        <source>Levels</source>
        <translation>Niveaux</translation>
    </message>
    <message>
        <source>Choose a level. It sets the operations and the largest value; Options shows them, and you can still change them there.</source>
        <translation>Choisis un niveau. Il fixe les opérations et le plus grand nombre. Tu les retrouves dans Options, où tu peux encore les modifier.</translation>
    </message>
</context>
<context>
    <name>quorvale::SheetCodeDialog</name>
    <message>
        <source>Sheet code</source>
        <translation>Code de la fiche</translation>
    </message>
    <message>
        <source>Type the sheet code printed on your worksheet. You get its problems in its order, to check your work; your Options stay as they are.</source>
        <translation>Tape le code de la fiche imprimé sur ta fiche d’exercices. Tu retrouves les mêmes problèmes, dans le même ordre, pour vérifier ton travail&#xa0;; tes Options restent comme elles sont.</translation>
    </message>
    <message>
        <source>Type the code first.</source>
        <translation>Tape d’abord le code.</translation>
    </message>
    <message>
        <source>A sheet code has no &quot;%1&quot;: it uses the digits and the capital letters but I, L, O and U.</source>
        <translation>Un code de fiche ne contient pas de «&#xa0;%1&#xa0;»&#xa0;: il utilise les chiffres et les lettres majuscules sauf I, L, O et U.</translation>
    </message>
    <message>
        <source>This code is too short for a sheet code.</source>
        <translation>Ce code est trop court pour un code de fiche.</translation>
    </message>
    <message>
        <source>This code is too long for a sheet code.</source>
        <translation>Ce code est trop long pour un code de fiche.</translation>
    </message>
    <message>
        <source>This is not a sheet code: a character is wrong, missing or extra. Check it against your worksheet.</source>
        <translation>Ce n’est pas un code de fiche&#xa0;: un caractère est faux, manque ou est en trop. Compare-le avec ta fiche d’exercices.</translation>
    </message>
    <message>
        <source>Seed %1</source>
        <translation>Numéro de fiche %1</translation>
    </message>
    <message>
        <source>Sheet code %1: type it with &quot;Sheet code...&quot; in the menu of the right mouse button (or Ctrl+K) to get the same problems in the same order. Seed %2.</source>
        <translation>Code de la fiche %1&#xa0;: tape-le avec «&#xa0;Code de la fiche...&#xa0;» dans le menu du bouton droit (ou Ctrl+K) pour avoir les mêmes problèmes dans le même ordre. Numéro de fiche %2.</translation>
    </message>
</context>
</TS>
