<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CommandLine</name>
    <message>
        <source>An arithmetic puzzle: find the equation that holds in all four groups of numbers.</source>
        <translation>Un casse-tête de calcul&#xa0;: trouve l’équation qui est juste dans les quatre groupes de nombres.</translation>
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
        <source>the largest value must be a whole number from %1 to %2, not &apos;%3&apos;</source>
        <translation>la valeur maximale doit être un nombre entier de %1 à %2, pas «&#xa0;%3&#xa0;»</translation>
    </message>
    <message>
        <source>Lists the settings file and every reward picture and sound the game would use.</source>
        <translation>Affiche le fichier de réglages et toutes les images et tous les sons de récompense que le jeu utiliserait.</translation>
    </message>
    <message>
        <source>Start the random source from N instead of the clock: the same seed and settings give the same problems in the same order.</source>
        <translation>Démarre le générateur aléatoire à partir de N au lieu de l’horloge&#xa0;: la même graine et les mêmes réglages donnent les mêmes problèmes dans le même ordre.</translation>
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
        <translation>Avec --worksheet&#xa0;: les opérations permises à la place de celles du fichier de réglages, par exemple &quot;+-x/&quot; ou &quot;+x&quot;.</translation>
    </message>
    <message>
        <source>With --worksheet: the largest value (%1 to %2) instead of the settings file&apos;s.</source>
        <translation>Avec --worksheet&#xa0;: la valeur maximale (%1 à %2) à la place de celle du fichier de réglages.</translation>
    </message>
    <message>
        <source>the seed must be a whole number from 0 to %1, not &apos;%2&apos;</source>
        <translation>la graine doit être un nombre entier de 0 à %1, pas «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>--%1 is only used with --worksheet</source>
        <translation>--%1 ne sert qu’avec --worksheet</translation>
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
    <name>Scoring</name>
    <message>
        <source>Oh no, I&apos;m not going to fill in those blanks for you!</source>
        <translation>Oh non, je ne vais pas remplir ces cases vides à ta place&#xa0;!</translation>
    </message>
    <message>
        <source>Sorry, each variable must occur exactly one time</source>
        <translation>Désolé, chaque variable doit apparaître exactement une fois</translation>
    </message>
    <message>
        <source>Sorry</source>
        <translation>Désolé</translation>
    </message>
    <message>
        <source>Hey! No extra credit for solving twice!</source>
        <translation>Hé&#xa0;! Pas de point en plus pour une deuxième solution&#xa0;!</translation>
    </message>
    <message>
        <source>You got it!</source>
        <translation>Bravo, c’est juste&#xa0;!</translation>
    </message>
    <message>
        <source>Correct, but only half credit for multiple guesses</source>
        <translation>Juste, mais seulement un demi-point après plusieurs essais</translation>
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
    <name>StartSeed</name>
    <message>
        <source>Seed %1: start Quorvale with --seed %1 and the same options to get the same problems in the same order.</source>
        <translation>Graine %1&#xa0;: lance Quorvale avec --seed %1 et les mêmes options pour avoir les mêmes problèmes dans le même ordre.</translation>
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
        <translation> Score&#xa0;: 0 sur 0</translation>
    </message>
    <message>
        <source>No operations available, program halted</source>
        <translation>Aucune opération disponible, programme arrêté</translation>
    </message>
    <message>
        <source>SAMPLE, Click &quot;Generate&quot; button to start</source>
        <translation>EXEMPLE, clique sur «&#xa0;Nouveau problème&#xa0;» pour commencer</translation>
    </message>
    <message>
        <source>Click 4 variables and 2 operations to form an equation that is satisfied by the number sets above</source>
        <translation>Choisis 4 variables et 2 opérations pour une équation juste dans tous les groupes ci-dessus</translation>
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
        <translation>Score&#xa0;: %1 sur %2</translation>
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
        <translation>Voici 4 groupes de 4 nombres. Chaque </translation>
    </message>
    <message>
        <source>number within a group is labeled as A, B, C, or </source>
        <translation>nombre d’un groupe porte la lettre A, B, C </translation>
    </message>
    <message>
        <source>D.  Combine some arrangement of the four </source>
        <translation>ou D. Range les quatre nombres dans un </translation>
    </message>
    <message>
        <source>numbers with two operands to form a valid </source>
        <translation>ordre et relie-les par deux opérations pour </translation>
    </message>
    <message>
        <source>equation of the form (N1 op1 N2) op2 N3 = </source>
        <translation>obtenir une équation de la forme </translation>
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
        <translation>entre ta solution dans le cadre en choisissant </translation>
    </message>
    <message>
        <source>the four variables and the two operators.</source>
        <translation>les quatre variables et les deux opérations.</translation>
    </message>
    <message>
        <source>Get enough equations correct and you&apos;ll get a </source>
        <translation>Trouve assez d’équations justes et tu auras </translation>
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
        <translation>Score</translation>
    </message>
    <message>
        <source>There is no problem on the board: no problem could be made with these settings. Choose others in Options.</source>
        <translation>Il n’y a pas de problème à résoudre : aucun problème n’a pu être créé avec ces réglages. Choisis-en d’autres dans Options.</translation>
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
        <translation>Valeur max.</translation>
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
        <translation>Remarque&#xa0;: les images .jpg du dossier du programme s’affichent au hasard avec la récompense, les sons .wav du dossier du programme sont joués au hasard avec elle.</translation>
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
        <translation>Remarque&#xa0;: les images .jpg dans %1 s’affichent au hasard avec la récompense, les sons .wav de ce dossier sont joués au hasard avec elle.</translation>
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
        <translation>Bravos</translation>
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
        <source>no problem can be made with these operations and a largest value of %1</source>
        <translation>aucun problème ne peut être créé avec ces opérations et une valeur maximale de %1</translation>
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
        <source>Operations: %1    Largest value: %2    Problems: %3</source>
        <translation>Opérations&#xa0;: %1    Valeur maximale&#xa0;: %2    Problèmes&#xa0;: %3</translation>
    </message>
    <message>
        <source>Seed: %1</source>
        <translation>Graine&#xa0;: %1</translation>
    </message>
    <message>
        <source>To play these problems in this order, set these options and start: Quorvale --seed %1</source>
        <translation>Pour retrouver ces problèmes dans cet ordre, règle ces options et lance&#xa0;: Quorvale --seed %1</translation>
    </message>
    <message>
        <source>Find one equation (N1 op1 N2) op2 N3 = N4 that holds in all four groups, and write it in letters.</source>
        <translation>Trouve une équation (N1 op1 N2) op2 N3 = N4 juste dans les quatre groupes, et écris-la en lettres.</translation>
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
        <source>The first equation the solution search finds; other equations may hold as well.</source>
        <translation>La première équation que trouve la recherche de solution&#xa0;; d’autres équations peuvent aussi être justes.</translation>
    </message>
    <message>
        <source>Quorvale worksheet, seed %1, page %2 of %3</source>
        <translation>Fiche d’exercices Quorvale, graine %1, page %2 sur %3</translation>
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
</context>
</TS>
