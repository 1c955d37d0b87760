<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>ClassReport</name>
    <message>
        <source>better</source>
        <translation>meglio</translation>
    </message>
    <message>
        <source>worse</source>
        <translation>peggio</translation>
    </message>
    <message>
        <source>about the same</source>
        <translation>più o meno uguale</translation>
    </message>
    <message>
        <source>damaged at line %1, left out</source>
        <translation>danneggiato alla riga %1, escluso</translation>
    </message>
    <message>
        <source>not a progress export, left out</source>
        <translation>non è un&apos;esportazione dei progressi, escluso</translation>
    </message>
    <message>
        <source>Quorvale class report</source>
        <translation>Resoconto della classe di Quorvale</translation>
    </message>
    <message>
        <source>Folder: %1</source>
        <translation>Cartella: %1</translation>
    </message>
    <message>
        <source>Made on %1</source>
        <translation>Creato il %1</translation>
    </message>
    <message>
        <source>Learner</source>
        <translation>Alunno</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Average score</source>
        <translation>Media dei punti</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>Andamento</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>Class (learners: %1)</source>
        <translation>Classe (alunni: %1)</translation>
    </message>
    <message>
        <source>Files left out:</source>
        <translation>File esclusi:</translation>
    </message>
    <message>
        <source>a named pipe (FIFO), not a file, left out</source>
        <translation>una pipe con nome (FIFO), non un file, escluso</translation>
    </message>
    <message>
        <source>a device, not a file, left out</source>
        <translation>un dispositivo, non un file, escluso</translation>
    </message>
    <message>
        <source>a socket, not a file, left out</source>
        <translation>un socket, non un file, escluso</translation>
    </message>
    <message>
        <source>its symbolic links form a loop, left out</source>
        <translation>i suoi collegamenti simbolici formano un ciclo, escluso</translation>
    </message>
    <message>
        <source>a symbolic link to nothing, left out</source>
        <translation>un collegamento simbolico che non porta a nulla, escluso</translation>
    </message>
    <message>
        <source>its name is not valid UTF-8, left out</source>
        <translation>il nome non è UTF-8 valido, escluso</translation>
    </message>
    <message>
        <source>cannot be read (%1), left out</source>
        <translation>non leggibile (%1), escluso</translation>
    </message>
    <message>
        <source>it is one of the files the report reads</source>
        <translation>è uno dei file che il resoconto legge</translation>
    </message>
    <message>
        <source>cannot read the folder %1: %2</source>
        <translation>impossibile leggere la cartella %1: %2</translation>
    </message>
</context>
<context>
    <name>Classroom</name>
    <message>
        <source>Class average score by set</source>
        <translation>Media dei punti della classe per serie</translation>
    </message>
    <message>
        <source>No learner has finished a set yet.</source>
        <translation>Nessun alunno ha ancora finito una serie.</translation>
    </message>
    <message>
        <source>set %1: %2 %</source>
        <translation>serie %1: %2 %</translation>
    </message>
    <message>
        <source>Class report</source>
        <translation>Resoconto della classe</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Cartella:</translation>
    </message>
    <message>
        <source>C&amp;hoose folder...</source>
        <translation>&amp;Scegli cartella...</translation>
    </message>
    <message>
        <source>Learners</source>
        <translation>Alunni</translation>
    </message>
    <message>
        <source>&amp;Save PDF/CSV...</source>
        <translation>S&amp;alva PDF/CSV...</translation>
    </message>
    <message>
        <source>P&amp;rint...</source>
        <translation>S&amp;tampa...</translation>
    </message>
    <message>
        <source>The class report cannot be made: %1.</source>
        <translation>Impossibile preparare il resoconto della classe: %1.</translation>
    </message>
    <message>
        <source>Learners: %1    Sets: %2    Average score: %3</source>
        <translation>Alunni: %1    Serie: %2    Media dei punti: %3</translation>
    </message>
    <message>
        <source>Choose the class folder</source>
        <translation>Scegli la cartella della classe</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <source>CSV files for a spreadsheet (*.csv)</source>
        <translation>File CSV per un foglio di calcolo (*.csv)</translation>
    </message>
    <message>
        <source>Save the class report</source>
        <translation>Salva il resoconto della classe</translation>
    </message>
    <message>
        <source>class report</source>
        <translation>resoconto della classe</translation>
    </message>
    <message>
        <source>Saved as %1.</source>
        <translation>Salvato come %1.</translation>
    </message>
    <message>
        <source>Sent to the printer.</source>
        <translation>Inviato alla stampante.</translation>
    </message>
    <message>
        <source>The window cannot be opened: %1</source>
        <translation>Impossibile aprire la finestra: %1</translation>
    </message>
    <message>
        <source>the teacher&apos;s module &quot;%1&quot; does not belong to this version of the game</source>
        <translation>il modulo dell’insegnante «%1» non appartiene a questa versione del gioco</translation>
    </message>
    <message>
        <source>the teacher&apos;s module cannot be loaded (%1)</source>
        <translation>impossibile caricare il modulo dell’insegnante (%1)</translation>
    </message>
    <message>
        <source>Make a worksheet</source>
        <translation>Crea una scheda di esercizi</translation>
    </message>
    <message>
        <source>&amp;Problems:</source>
        <translation>&amp;Problemi:</translation>
    </message>
    <message>
        <source>Your own choice</source>
        <translation>Scelta libera</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>&amp;Livello:</translation>
    </message>
    <message>
        <source>S&amp;eed:</source>
        <translation>Numero della sc&amp;heda:</translation>
    </message>
    <message>
        <source>Answer key:</source>
        <translation>Soluzioni:</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Numero della scheda</translation>
    </message>
    <message>
        <source>&amp;New seed</source>
        <translation>&amp;Nuovo numero della scheda</translation>
    </message>
    <message>
        <source>&amp;Apart: a file or print job of its own</source>
        <translation>&amp;A parte: in un file o una stampa a sé</translation>
    </message>
    <message>
        <source>&amp;Save PDF...</source>
        <translation>&amp;Salva PDF...</translation>
    </message>
    <message>
        <source>Choose at least one operation.</source>
        <translation>Scegliere almeno un’operazione.</translation>
    </message>
    <message>
        <source>The seed is a whole number from 0 to 18446744073709551615.</source>
        <translation>Il numero della scheda è un numero intero da 0 a 18446744073709551615.</translation>
    </message>
    <message>
        <source>Save the worksheet</source>
        <translation>Salva la scheda di esercizi</translation>
    </message>
    <message>
        <source>worksheet</source>
        <translation>scheda di esercizi</translation>
    </message>
    <message>
        <source>Save the answer key</source>
        <translation>Salva le soluzioni</translation>
    </message>
    <message>
        <source>Make a &amp;worksheet...</source>
        <translation>&amp;Crea una scheda di esercizi...</translation>
    </message>
    <message>
        <source>&amp;Class report...</source>
        <translation>&amp;Resoconto della classe...</translation>
    </message>
    <message>
        <source>The printer did not take the pages.</source>
        <translation>La stampante non ha accettato le pagine.</translation>
    </message>
    <message>
        <source>Choose the folder where your learners hand in their progress.</source>
        <translation>Scegliere la cartella in cui gli alunni consegnano i loro progressi.</translation>
    </message>
    <message>
        <source>At the en&amp;d of the sheet</source>
        <translation>Alla &amp;fine della scheda</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>An arithmetic puzzle: find the equation that holds in all four groups of numbers.</source>
        <translation>Un rompicapo aritmetico: trova l’equazione valida in tutti e quattro i gruppi di numeri.</translation>
    </message>
    <message>
        <source>Quorvale: unexpected argument &apos;%1&apos;</source>
        <translation>Quorvale: argomento inatteso «%1»</translation>
    </message>
    <message>
        <source>the number of problems must be a whole number from 1 to %1, not &apos;%2&apos;</source>
        <translation>il numero di problemi deve essere un numero intero da 1 a %1, non «%2»</translation>
    </message>
    <message>
        <source>--worksheet needs -o FILE.pdf</source>
        <translation>--worksheet richiede -o FILE.pdf</translation>
    </message>
    <message>
        <source>-o needs the name of the PDF file to write</source>
        <translation>-o richiede il nome del file PDF da scrivere</translation>
    </message>
    <message>
        <source>unknown operation &apos;%1&apos; in &apos;%2&apos; (use + - x /)</source>
        <translation>operazione sconosciuta «%1» in «%2» (usa + - x /)</translation>
    </message>
    <message>
        <source>--operations needs at least one of + - x /</source>
        <translation>--operations richiede almeno uno dei segni + - x /</translation>
    </message>
    <message>
        <source>the Max Value must be a whole number from %1 to %2, not &apos;%3&apos;</source>
        <translation>il numero massimo deve essere un numero intero da %1 a %2, non «%3»</translation>
    </message>
    <message>
        <source>Lists the settings file and every reward picture and sound the game would use.</source>
        <translation>Elenca il file delle impostazioni e tutte le immagini e i suoni del premio che il gioco userebbe.</translation>
    </message>
    <message>
        <source>Start the random source from N instead of the clock: the same seed and settings give the same problems in the same order.</source>
        <translation>Avvia il generatore casuale da N invece che dall’orologio: lo stesso numero della scheda e le stesse impostazioni danno gli stessi problemi nello stesso ordine.</translation>
    </message>
    <message>
        <source>Write a printable worksheet of COUNT problems (1 to %1) with its answer key to the PDF file given by -o, and exit.</source>
        <translation>Scrive una scheda di esercizi stampabile di COUNT problemi (da 1 a %1) con le soluzioni nel file PDF indicato da -o, poi esce.</translation>
    </message>
    <message>
        <source>The PDF file that --worksheet writes.</source>
        <translation>Il file PDF che scrive --worksheet.</translation>
    </message>
    <message>
        <source>With --worksheet: the allowed operations instead of the settings file&apos;s, e.g. &quot;+-x/&quot; or &quot;+x&quot;.</source>
        <translation>Con --worksheet: le operazioni consentite al posto di quelle del file delle impostazioni, ad es. «+-x/» o «+x».</translation>
    </message>
    <message>
        <source>With --worksheet: the Max Value (%1 to %2) instead of the settings file&apos;s.</source>
        <translation>Con --worksheet: il numero massimo (da %1 a %2) al posto di quello del file delle impostazioni.</translation>
    </message>
    <message>
        <source>the seed must be a whole number from 0 to %1, not &apos;%2&apos;</source>
        <translation>il numero della scheda deve essere un numero intero da 0 a %1, non «%2»</translation>
    </message>
    <message>
        <source>--%1 is only used with --worksheet</source>
        <translation>--%1 si usa solo con --worksheet</translation>
    </message>
    <message>
        <source>Write your record of play to the file given by -o: FILE.csv for a spreadsheet, FILE.pdf for a printable report with the chart; then exit.</source>
        <translation>Scrive il tuo registro di gioco nel file indicato con -o: FILE.csv per un foglio di calcolo, FILE.pdf per un resoconto stampabile con il grafico; poi esce.</translation>
    </message>
    <message>
        <source>--progress and --worksheet cannot be used together</source>
        <translation>--progress e --worksheet non si possono usare insieme</translation>
    </message>
    <message>
        <source>--progress needs -o FILE.csv or -o FILE.pdf</source>
        <translation>--progress richiede -o FILE.csv o -o FILE.pdf</translation>
    </message>
    <message>
        <source>Remove the settings file, after saying which file it is, so that the game starts with the defaults again; then exit.</source>
        <translation>Toglie il file delle impostazioni, dopo averlo indicato, perché il gioco riparta con i valori iniziali; poi esce.</translation>
    </message>
    <message>
        <source>--level sets the operations and the Max Value; give it without --operations and --max-value</source>
        <translation>--level fissa le operazioni e il numero massimo; usalo senza --operations e --max-value</translation>
    </message>
    <message>
        <source>unknown level &apos;%1&apos; (use %2)</source>
        <translation>livello sconosciuto «%1» (usa %2)</translation>
    </message>
    <message>
        <source>--key needs the name of the PDF file to write</source>
        <translation>--key richiede il nome del file PDF da scrivere</translation>
    </message>
    <message>
        <source>--key needs a file other than the sheet&apos;s</source>
        <translation>--key richiede un file diverso da quello della scheda</translation>
    </message>
    <message>
        <source>With --worksheet: write the answer key to this PDF file instead of the sheet&apos;s last pages; both files are written, or neither.</source>
        <translation>Con --worksheet: scrive le soluzioni in questo file PDF invece che nelle ultime pagine della scheda; si scrivono entrambi i file o nessuno.</translation>
    </message>
    <message>
        <source>Read the progress exports (--progress -o FILE.csv) in FOLDER and write a class report to the file given by -o: FILE.pdf or FILE.csv; then exit. The folder is only read.</source>
        <translation>Legge le esportazioni dei progressi (--progress -o FILE.csv) nella CARTELLA e scrive un resoconto della classe nel file dato con -o: FILE.pdf o FILE.csv; poi esce. La cartella viene solo letta.</translation>
    </message>
    <message>
        <source>--class-report cannot be used with --%1</source>
        <translation>--class-report non si può usare con --%1</translation>
    </message>
    <message>
        <source>--class-report needs a folder and -o FILE.pdf or -o FILE.csv</source>
        <translation>--class-report richiede una cartella e -o FILE.pdf o -o FILE.csv</translation>
    </message>
    <message>
        <source>With --worksheet: the operations and Max Value of a level (%1, %2 or %3) instead of the settings file&apos;s.</source>
        <translation>Con --worksheet: le operazioni e il numero massimo di un livello (%1, %2 o %3) invece di quelli del file delle impostazioni.</translation>
    </message>
    <message>
        <source>With --reset-settings: ask in a window before removing the file, and say there what was done.</source>
        <translation>Con --reset-settings: chiede in una finestra prima di eliminare il file e lì dice che cosa è stato fatto.</translation>
    </message>
    <message>
        <source>--ask is only used with --reset-settings</source>
        <translation>--ask si usa solo con --reset-settings</translation>
    </message>
</context>
<context>
    <name>Generator</name>
    <message>
        <source>No problem can be made with the allowed operations and a Max Value of %1.</source>
        <translation>Non si può creare nessun problema con le operazioni permesse e %1 come numero massimo.</translation>
    </message>
    <message>
        <source>No problem could be made with these settings.</source>
        <translation>Non è stato possibile creare nessun problema con queste impostazioni.</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>Starter</source>
        <translation>Principiante</translation>
    </message>
    <message>
        <source>Explorer</source>
        <translation>Esploratore</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Maestro</translation>
    </message>
    <message>
        <source>%1 — operations %2, numbers up to %3</source>
        <translation>%1 — operazioni %2, numeri fino a %3</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>Cannot show the picture &quot;%1&quot;: %2</source>
        <translation>Impossibile mostrare l’immagine «%1»: %2</translation>
    </message>
    <message>
        <source>the picture is too large</source>
        <translation>l’immagine è troppo grande</translation>
    </message>
    <message>
        <source>not enough memory for the picture</source>
        <translation>memoria insufficiente per l’immagine</translation>
    </message>
    <message>
        <source>unknown picture format</source>
        <translation>formato d’immagine sconosciuto</translation>
    </message>
    <message>
        <source>the picture has too many scans</source>
        <translation>l’immagine ha troppe passate</translation>
    </message>
</context>
<context>
    <name>ProgramFolder</name>
    <message>
        <source>cannot find the folder that holds the game (%1).</source>
        <translation>impossibile trovare la cartella che contiene il gioco (%1).</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>&amp;Progress...</source>
        <translation>&amp;Progressi...</translation>
    </message>
    <message>
        <source>&amp;Levels...</source>
        <translation>&amp;Livelli...</translation>
    </message>
    <message>
        <source>&amp;Forget my progress...</source>
        <translation>&amp;Dimentica i miei progressi...</translation>
    </message>
    <message>
        <source>Set finished: %1 of %2</source>
        <translation>Serie finita: %1 su %2</translation>
    </message>
    <message>
        <source>You earned the reward %1 sets in a row at the %2 level. Try the %3 level?</source>
        <translation>Hai vinto il premio per %1 serie di fila al livello %2. Provi il livello %3?</translation>
    </message>
    <message>
        <source>Your progress cannot be kept: the folder %1 cannot be made. The game goes on.</source>
        <translation>I tuoi progressi non possono essere salvati: la cartella %1 non si può creare. Il gioco continua.</translation>
    </message>
    <message>
        <source>Your progress cannot be kept: its file cannot be written. The game goes on.</source>
        <translation>I tuoi progressi non possono essere salvati: il loro file non si può scrivere. Il gioco continua.</translation>
    </message>
    <message>
        <source>Your progress cannot be kept: the disk is full. The game goes on.</source>
        <translation>I tuoi progressi non possono essere salvati: il disco è pieno. Il gioco continua.</translation>
    </message>
    <message>
        <source>Another game is writing your progress; this game&apos;s is kept and written later.</source>
        <translation>Un altro gioco sta scrivendo i tuoi progressi; quelli di questo gioco sono conservati e scritti più tardi.</translation>
    </message>
    <message>
        <source>Your progress was kept by a newer version of Quorvale; this one leaves it as it is.</source>
        <translation>I tuoi progressi sono stati salvati da una versione più recente di Quorvale; questa li lascia come sono.</translation>
    </message>
    <message>
        <source>Your progress file was damaged. It is kept as %1, and a new one is begun.</source>
        <translation>Il file dei tuoi progressi era danneggiato. È conservato come %1 e ne viene iniziato uno nuovo.</translation>
    </message>
    <message>
        <source>Your progress cannot be kept (%1). The game goes on.</source>
        <translation>I tuoi progressi non possono essere salvati (%1). Il gioco continua.</translation>
    </message>
    <message>
        <source>The Progress window cannot be opened: %1</source>
        <translation>La finestra dei progressi non si può aprire: %1</translation>
    </message>
    <message>
        <source>Level: %1</source>
        <translation>Livello: %1</translation>
    </message>
    <message>
        <source>Forget all the progress recorded for you? This cannot be undone.</source>
        <translation>Dimenticare tutti i progressi registrati? Non si può annullare.</translation>
    </message>
    <message>
        <source>Your progress is forgotten.</source>
        <translation>I tuoi progressi sono stati dimenticati.</translation>
    </message>
    <message>
        <source>Quorvale progress report</source>
        <translation>Resoconto dei progressi di Quorvale</translation>
    </message>
    <message>
        <source>Made on %1</source>
        <translation>Creato il %1</translation>
    </message>
    <message>
        <source>the report must be a .csv or a .pdf file, not &apos;%1&apos;</source>
        <translation>il resoconto deve essere un file .csv o .pdf, non «%1»</translation>
    </message>
    <message>
        <source>cannot read the record %1: %2</source>
        <translation>impossibile leggere il registro %1: %2</translation>
    </message>
    <message>
        <source>Addition (+)</source>
        <translation>Addizione (+)</translation>
    </message>
    <message>
        <source>Subtraction (-)</source>
        <translation>Sottrazione (-)</translation>
    </message>
    <message>
        <source>Multiplication (×)</source>
        <translation>Moltiplicazione (×)</translation>
    </message>
    <message>
        <source>Division (÷)</source>
        <translation>Divisione (÷)</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1 of %2 (%3)</source>
        <translation>%1 su %2 (%3)</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Last set&apos;s score</source>
        <translation>Punti dell’ultima serie</translation>
    </message>
    <message>
        <source>no set finished yet</source>
        <translation>nessuna serie ancora finita</translation>
    </message>
    <message>
        <source>Sets finished</source>
        <translation>Serie finite</translation>
    </message>
    <message>
        <source>Problems recorded</source>
        <translation>Problemi registrati</translation>
    </message>
    <message>
        <source>Longest run of first-try answers</source>
        <translation>Serie più lunga di risposte al primo tentativo</translation>
    </message>
    <message>
        <source>Set scores over time</source>
        <translation>Punti delle serie nel tempo</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Finita</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Problemi</translation>
    </message>
    <message>
        <source>Rewarded</source>
        <translation>Premiata</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sì</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operazione</translation>
    </message>
    <message>
        <source>Right at the first try</source>
        <translation>Giusto al primo tentativo</translation>
    </message>
    <message>
        <source>Average time</source>
        <translation>Tempo medio</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progressi</translation>
    </message>
    <message>
        <source>The same scores are in the Sets table below.</source>
        <translation>Gli stessi punti sono nella tabella «Serie» qui sotto.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Riepilogo</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Operazioni</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Your progress cannot be read (%1).</source>
        <translation>I tuoi progressi non si possono leggere (%1).</translation>
    </message>
    <message>
        <source>No set finished yet.</source>
        <translation>Nessuna serie ancora finita.</translation>
    </message>
    <message>
        <source>Last set: %1</source>
        <translation>Ultima serie: %1</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Score (%)</source>
        <translation>Punti (%)</translation>
    </message>
    <message>
        <source>it is the record of play itself</source>
        <translation>è il registro stesso</translation>
    </message>
    <message>
        <source>the progress module &quot;%1&quot; does not belong to this version of the game</source>
        <translation>il modulo dei progressi «%1» non appartiene a questa versione del gioco</translation>
    </message>
    <message>
        <source>the progress module cannot be loaded (%1)</source>
        <translation>impossibile caricare il modulo dei progressi (%1)</translation>
    </message>
    <message>
        <source>Some of this game&apos;s progress could not be written yet. It is kept in %1 and written into your progress the next time you play.</source>
        <translation>Una parte dei progressi di questo gioco non è ancora stata scritta. È conservata in %1 e verrà scritta nei tuoi progressi la prossima volta che giochi.</translation>
    </message>
    <message>
        <source>Some of this game&apos;s progress was still being written when the game closed, and may be lost.</source>
        <translation>Una parte dei progressi di questo gioco era ancora in scrittura quando il gioco si è chiuso, e potrebbe essere persa.</translation>
    </message>
    <message>
        <source>Some of this game&apos;s progress could neither be written nor kept, and is lost (%1).</source>
        <translation>Una parte dei progressi di questo gioco non si è potuta né scrivere né conservare, ed è persa (%1).</translation>
    </message>
    <message>
        <source>Your progress cannot be kept: %1 is not a Quorvale record and is left as it is. The game goes on.</source>
        <translation>I tuoi progressi non possono essere salvati: %1 non è un registro di Quorvale e viene lasciato com’è. Il gioco continua.</translation>
    </message>
    <message>
        <source>made by a newer Quorvale; left as it is</source>
        <translation>creato da un Quorvale più recente; lasciato com’è</translation>
    </message>
    <message>
        <source>made by an older Quorvale; brought up to date when you play</source>
        <translation>creato da un Quorvale più vecchio; aggiornato quando giochi</translation>
    </message>
    <message>
        <source>not a Quorvale record; left as it is</source>
        <translation>non è un registro di Quorvale; lasciato com’è</translation>
    </message>
    <message>
        <source>damaged; set aside and begun anew when you play</source>
        <translation>danneggiato; messo da parte e ricominciato quando giochi</translation>
    </message>
    <message>
        <source>another game is writing it</source>
        <translation>un altro gioco lo sta scrivendo</translation>
    </message>
    <message>
        <source>Your newest progress is still on its way to the record; it is shown here once written.</source>
        <translation>I tuoi progressi più recenti sono ancora in viaggio verso il registro; compaiono qui appena scritti.</translation>
    </message>
    <message>
        <source>Choose the class folder</source>
        <translation>Scegli la cartella della classe</translation>
    </message>
    <message>
        <source>Your progress cannot be handed in (%1).</source>
        <translation>I tuoi progressi non si possono consegnare (%1).</translation>
    </message>
    <message>
        <source>Your school has chosen the class folder; tell your teacher.</source>
        <translation>La tua scuola ha scelto la cartella della classe; avvisa l’insegnante.</translation>
    </message>
    <message>
        <source>Choose another &amp;folder...</source>
        <translation>Scegli un’altra &amp;cartella...</translation>
    </message>
    <message>
        <source>Your progress is handed in as %1.</source>
        <translation>I tuoi progressi sono stati consegnati in %1.</translation>
    </message>
    <message>
        <source>Your progress cannot be handed in: %1</source>
        <translation>I tuoi progressi non si possono consegnare: %1</translation>
    </message>
    <message>
        <source>Finish a set of problems to see your scores here</source>
        <translation>Finisci una serie di problemi per vedere qui i tuoi punti</translation>
    </message>
    <message>
        <source>No printer is set up on this computer. Save the report as a PDF to print it elsewhere?</source>
        <translation>Su questo computer non è configurata nessuna stampante. Salvare il resoconto come PDF per stamparlo altrove?</translation>
    </message>
    <message>
        <source>Save as &amp;PDF...</source>
        <translation>Salva come &amp;PDF...</translation>
    </message>
    <message>
        <source>&amp;Hand in my progress...</source>
        <translation>&amp;Consegna i miei progressi...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Esporta...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Stampa...</translation>
    </message>
    <message>
        <source>CSV for a spreadsheet (*.csv)</source>
        <translation>CSV per un foglio di calcolo (*.csv)</translation>
    </message>
    <message>
        <source>PDF to print (*.pdf)</source>
        <translation>PDF da stampare (*.pdf)</translation>
    </message>
    <message>
        <source>Export my progress</source>
        <translation>Esporta i miei progressi</translation>
    </message>
    <message>
        <source>Your progress cannot be exported (%1).</source>
        <translation>I tuoi progressi non si possono esportare (%1).</translation>
    </message>
    <message>
        <source>The report cannot be printed.</source>
        <translation>Il resoconto non si può stampare.</translation>
    </message>
    <message>
        <source>Set number</source>
        <translation>Serie</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>the file does not exist</source>
        <translation>il file non esiste</translation>
    </message>
    <message>
        <source>access is denied</source>
        <translation>accesso negato</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>è una cartella, non un file</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>il file è troppo grande</translation>
    </message>
</context>
<context>
    <name>ResetSettings</name>
    <message>
        <source>There is no settings file %1: the game already starts with the defaults.</source>
        <translation>Non c’è nessun file delle impostazioni %1: il gioco parte già con i valori iniziali.</translation>
    </message>
    <message>
        <source>Removing the settings file %1.</source>
        <translation>Tolgo il file delle impostazioni %1.</translation>
    </message>
    <message>
        <source>Quorvale: cannot remove %1: %2</source>
        <translation>Quorvale: impossibile togliere %1: %2</translation>
    </message>
    <message>
        <source>Remove the settings file %1? The game then starts with the default settings.</source>
        <translation>Eliminare il file delle impostazioni %1? Il gioco partirà poi con le impostazioni predefinite.</translation>
    </message>
    <message>
        <source>The settings file %1 is kept.</source>
        <translation>Il file delle impostazioni %1 viene conservato.</translation>
    </message>
    <message>
        <source>Removed the settings file %1: the game starts with the default settings.</source>
        <translation>Il file delle impostazioni %1 è stato eliminato: il gioco parte con le impostazioni predefinite.</translation>
    </message>
</context>
<context>
    <name>Scoring</name>
    <message>
        <source>Oh no, I&apos;m not going to fill in those blanks for you!</source>
        <translation>Oh no, non riempirò io quegli spazi vuoti per te!</translation>
    </message>
    <message>
        <source>Sorry, each variable must occur exactly one time</source>
        <translation>Ogni lettera si può usare una sola volta</translation>
    </message>
    <message>
        <source>Sorry</source>
        <translation>Peccato, non è giusto</translation>
    </message>
    <message>
        <source>Hey! No extra credit for solving twice!</source>
        <translation>Ehi! Niente punti extra se lo risolvi due volte!</translation>
    </message>
    <message>
        <source>You got it!</source>
        <translation>Ce l’hai fatta!</translation>
    </message>
    <message>
        <source>Correct, but only half credit for multiple guesses</source>
        <translation>Giusto, ma solo mezzo punto dopo più tentativi</translation>
    </message>
    <message>
        <source>Nice try on this set of problems, but I&apos;m sure you can do better.</source>
        <translation>Bel tentativo in questa serie di problemi, ma sono sicuro che puoi fare di meglio.</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>Cannot play the sound &quot;%1&quot;: %2</source>
        <translation>Impossibile riprodurre il suono «%1»: %2</translation>
    </message>
    <message>
        <source>the sound module cannot be loaded (%1)</source>
        <translation>impossibile caricare il modulo audio (%1)</translation>
    </message>
    <message>
        <source>the sound module &quot;%1&quot; does not belong to this version of the game</source>
        <translation>il modulo audio «%1» non appartiene a questa versione del gioco</translation>
    </message>
    <message>
        <source>the sound module &quot;%1&quot; gave no player</source>
        <translation>il modulo audio «%1» non ha fornito alcun lettore</translation>
    </message>
    <message>
        <source>the file is not a WAV sound</source>
        <translation>il file non è un suono WAV</translation>
    </message>
    <message>
        <source>the sound has no channels</source>
        <translation>il suono non ha canali</translation>
    </message>
    <message>
        <source>the sound is too long</source>
        <translation>il suono è troppo lungo</translation>
    </message>
    <message>
        <source>no sound device</source>
        <translation>nessun dispositivo audio</translation>
    </message>
    <message>
        <source>the sound&apos;s rate of %1 Hz is too low</source>
        <translation>la frequenza di campionamento del suono, %1 Hz, è troppo bassa</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Problem %1 of %2</source>
        <translation>Problema %1 di %2</translation>
    </message>
    <message>
        <source> Score: 0 of 0</source>
        <translation> Punti: 0 di 0</translation>
    </message>
    <message>
        <source>No operations available, program halted</source>
        <translation>Nessuna operazione disponibile, programma interrotto</translation>
    </message>
    <message>
        <source>SAMPLE, Click &quot;Generate&quot; button to start</source>
        <translation>ESEMPIO: fai clic su «Nuovo problema» per iniziare</translation>
    </message>
    <message>
        <source>Click 4 variables and 2 operations to form an equation that is satisfied by the number sets above</source>
        <translation>Scegli 4 lettere e 2 operazioni per formare un’equazione valida per i gruppi di numeri qui sopra</translation>
    </message>
    <message>
        <source>Range check error: group %1</source>
        <translation>Errore di intervallo: gruppo %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» non è un numero intero valido</translation>
    </message>
    <message>
        <source>Range check error: letter %1</source>
        <translation>Errore di intervallo: lettera %1</translation>
    </message>
    <message>
        <source>Score: %1 of %2</source>
        <translation>Punti: %1 di %2</translation>
    </message>
    <message>
        <source>No solution found</source>
        <translation>Nessuna soluzione trovata</translation>
    </message>
    <message>
        <source>Range check error: answer column %1</source>
        <translation>Errore di intervallo: colonna di risposta %1</translation>
    </message>
    <message>
        <source>Above are 4 groups of 4 numbers.  Each </source>
        <translation>Qui sopra ci sono 4 gruppi di 4 numeri. Ogni </translation>
    </message>
    <message>
        <source>number within a group is labeled as A, B, C, or </source>
        <translation>numero di un gruppo ha la lettera A, B, C o </translation>
    </message>
    <message>
        <source>D.  Combine some arrangement of the four </source>
        <translation>D. Disponi i quattro numeri in un ordine e </translation>
    </message>
    <message>
        <source>numbers with two operands to form a valid </source>
        <translation>uniscili con due operazioni per formare </translation>
    </message>
    <message>
        <source>equation of the form (N1 op1 N2) op2 N3 = </source>
        <translation>un’equazione (N1 op1 N2) op2 N3 = N4. </translation>
    </message>
    <message>
        <source>N4.   For example, numbers shown above </source>
        <translation>Per esempio, i numeri qui sopra soddisfano </translation>
    </message>
    <message>
        <source>satisfy  the equation shown in the box at right.</source>
        <translation>l’equazione mostrata nel riquadro a destra.</translation>
    </message>
    <message>
        <source>Click the &quot;Generate New Problem&quot; button and </source>
        <translation>Fai clic su «Nuovo problema» e poi componi </translation>
    </message>
    <message>
        <source>then enter your solution in the box by selecting </source>
        <translation>la tua soluzione nel riquadro scegliendo </translation>
    </message>
    <message>
        <source>the four variables and the two operators.</source>
        <translation>le quattro lettere e le due operazioni.</translation>
    </message>
    <message>
        <source>Get enough equations correct and you&apos;ll get a </source>
        <translation>Risolvi abbastanza equazioni e avrai un </translation>
    </message>
    <message>
        <source>reward.</source>
        <translation>premio.</translation>
    </message>
    <message>
        <source>(Click Options button for more problem </source>
        <translation>(Fai clic su Opzioni per altre scelte sui </translation>
    </message>
    <message>
        <source>choices.)</source>
        <translation>problemi.)</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Gruppo %1</translation>
    </message>
    <message>
        <source>Group %1, %2</source>
        <translation>Gruppo %1, %2</translation>
    </message>
    <message>
        <source>Solution of group %1</source>
        <translation>Soluzione del gruppo %1</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regole</translation>
    </message>
    <message>
        <source>Your equation</source>
        <translation>La tua equazione</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Istruzione</translation>
    </message>
    <message>
        <source>Equation</source>
        <translation>Equazione</translation>
    </message>
    <message>
        <source>First number</source>
        <translation>Primo numero</translation>
    </message>
    <message>
        <source>First operation</source>
        <translation>Prima operazione</translation>
    </message>
    <message>
        <source>Second number</source>
        <translation>Secondo numero</translation>
    </message>
    <message>
        <source>Second operation</source>
        <translation>Seconda operazione</translation>
    </message>
    <message>
        <source>Third number</source>
        <translation>Terzo numero</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Risposta</translation>
    </message>
    <message>
        <source>Check this equation</source>
        <translation>Verifica equazione</translation>
    </message>
    <message>
        <source>Problem count</source>
        <translation>Contatore dei problemi</translation>
    </message>
    <message>
        <source>Generate a new problem</source>
        <translation>Nuovo problema</translation>
    </message>
    <message>
        <source>Show  a solution</source>
        <translation>Mostra una soluzione</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ricomincia</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>There is no problem on the board: no problem could be made with these settings. Choose others in Options.</source>
        <translation>Non c’è nessun problema: con queste impostazioni non è stato possibile crearne uno. Scegline altre in Opzioni.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>About Quorvale</source>
        <translation>Informazioni su Quorvale</translation>
    </message>
    <message>
        <source>New problem</source>
        <translation>Nuovo problema</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Rimpicciolisci</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Dimensioni normali</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Go to the next control</source>
        <translation>Vai al controllo successivo</translation>
    </message>
    <message>
        <source>Choose in the column that has the focus</source>
        <translation>Scegli nella colonna attiva</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Invio</translation>
    </message>
    <message>
        <source>Check the equation, in the blue panel</source>
        <translation>Verifica l’equazione, nel riquadro blu</translation>
    </message>
    <message>
        <source>&amp;Sheet code...</source>
        <translation>Codice della &amp;scheda...</translation>
    </message>
    <message>
        <source>No problem can be made with this sheet code&apos;s settings.</source>
        <translation>Nessun problema si può fare con le impostazioni di questo codice della scheda.</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Max Value</source>
        <translation>Numero massimo</translation>
    </message>
    <message>
        <source>Problems per set</source>
        <translation>Problemi per serie</translation>
    </message>
    <message>
        <source>% Correct for reward</source>
        <translation>% minima di esatte</translation>
    </message>
    <message>
        <source>Allowed Operations</source>
        <translation>Operazioni consentite</translation>
    </message>
    <message>
        <source>Note: any .jpg image files in the program folder are randomly displayed with the reward screen,  Any .wav sound files in the program folder  are randomly played with the reward screen.</source>
        <translation>Nota: con il premio compare a caso una delle immagini .jpg della cartella del programma e si sente a caso uno dei suoni .wav della stessa cartella.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Unable to write to %1.</source>
        <translation>Impossibile scrivere in %1.</translation>
    </message>
    <message>
        <source>Note: any .jpg image files in %1 are randomly displayed with the reward screen,  Any .wav sound files in that folder  are randomly played with the reward screen.</source>
        <translation>Nota: con il premio compare a caso una delle immagini .jpg di %1 e si sente a caso uno dei suoni .wav della stessa cartella.</translation>
    </message>
    <message>
        <source>A folder has the name of the settings file.</source>
        <translation>Una cartella ha il nome del file delle impostazioni.</translation>
    </message>
    <message>
        <source>The settings file is not an ordinary file but a device or a pipe.</source>
        <translation>Il file delle impostazioni non è un file normale ma un dispositivo o una pipe.</translation>
    </message>
    <message>
        <source>The settings file is too large.</source>
        <translation>Il file delle impostazioni è troppo grande.</translation>
    </message>
    <message>
        <source>A file stands where the folder %1 should be.</source>
        <translation>Al posto della cartella %1 c’è un file.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>La cartella %1 non esiste.</translation>
    </message>
    <message>
        <source>You are not allowed to change the settings file or its folder.</source>
        <translation>Non hai il permesso di modificare il file delle impostazioni o la sua cartella.</translation>
    </message>
    <message>
        <source>The settings file is on a disk that can only be read.</source>
        <translation>Il file delle impostazioni si trova su un disco di sola lettura.</translation>
    </message>
    <message>
        <source>There is no room left on the disk.</source>
        <translation>Sul disco non c’è più spazio.</translation>
    </message>
    <message>
        <source>Another program is using the settings file.</source>
        <translation>Un altro programma sta usando il file delle impostazioni.</translation>
    </message>
    <message>
        <source>The system reports: %1</source>
        <translation>Il sistema segnala: %1</translation>
    </message>
</context>
<context>
    <name>Trewarddlg</name>
    <message>
        <source>Problem solved, take a break!</source>
        <translation>Problemi risolti, fai una pausa!</translation>
    </message>
    <message>
        <source>Winner!  Hooray!</source>
        <translation>Hai vinto!  Evviva!</translation>
    </message>
    <message>
        <source>Yippie!</source>
        <translation>Urrà!</translation>
    </message>
    <message>
        <source>Way to go !</source>
        <translation>Così si fa!</translation>
    </message>
    <message>
        <source>Hot dog!</source>
        <translation>Fantastico!</translation>
    </message>
    <message>
        <source>Whoopie!</source>
        <translation>Yuppi!</translation>
    </message>
    <message>
        <source>Cheers</source>
        <translation>Applausi</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Continua</translation>
    </message>
    <message>
        <source>Reward picture</source>
        <translation>Immagine premio</translation>
    </message>
</context>
<context>
    <name>UMakeCaption</name>
    <message>
        <source>Made by the Quorvale developers</source>
        <translation>Realizzato dagli sviluppatori di Quorvale</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>no operations are allowed; name some with --operations</source>
        <translation>nessuna operazione consentita; indicane qualcuna con --operations</translation>
    </message>
    <message>
        <source>no problem can be made with these operations and a Max Value of %1</source>
        <translation>non si può creare nessun problema con queste operazioni e %1 come numero massimo</translation>
    </message>
    <message>
        <source>Quorvale worksheet</source>
        <translation>Scheda di esercizi Quorvale</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Seed: %1</source>
        <translation>Numero della scheda: %1</translation>
    </message>
    <message>
        <source>Find one equation (N1 op1 N2) op2 N3 = N4 that holds in all four groups, and write it in letters.</source>
        <translation>Trova un’equazione (N1 op1 N2) op2 N3 = N4 valida in tutti e quattro i gruppi e scrivila in lettere.</translation>
    </message>
    <message>
        <source>Problem %1</source>
        <translation>Problema %1</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>Soluzioni</translation>
    </message>
    <message>
        <source>Answer key (continued)</source>
        <translation>Soluzioni (continua)</translation>
    </message>
    <message>
        <source>Equation:</source>
        <translation>Equazione:</translation>
    </message>
    <message>
        <source>cannot start a new page</source>
        <translation>impossibile iniziare una nuova pagina</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>è una cartella</translation>
    </message>
    <message>
        <source>the PDF writer did not start</source>
        <translation>impossibile avviare la scrittura del PDF</translation>
    </message>
    <message>
        <source>the PDF writer failed</source>
        <translation>la scrittura del PDF non è riuscita</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>è un dispositivo, non un file normale</translation>
    </message>
    <message>
        <source>it is a named pipe (FIFO), not a regular file</source>
        <translation>è una pipe con nome (FIFO), non un file normale</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>è un socket, non un file normale</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>no space is left on the device</source>
        <translation>non c’è più spazio sul dispositivo</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>la quota del disco è esaurita</translation>
    </message>
    <message>
        <source>access is denied</source>
        <translation>accesso negato</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>la cartella non esiste</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>una parte del percorso non è una cartella</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>il file system è di sola lettura</translation>
    </message>
    <message>
        <source>the symbolic links form a loop</source>
        <translation>i collegamenti simbolici formano un ciclo</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>il nome è troppo lungo</translation>
    </message>
    <message>
        <source>the device reported an input/output error</source>
        <translation>il dispositivo ha segnalato un errore di input/output</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Level: %1</source>
        <translation>Livello: %1</translation>
    </message>
    <message>
        <source>Problems: %1</source>
        <translation>Problemi: %1</translation>
    </message>
    <message>
        <source>Class:</source>
        <translation>Classe:</translation>
    </message>
    <message>
        <source>Sheet code: %1</source>
        <translation>Codice della scheda: %1</translation>
    </message>
    <message>
        <source>To check your work: in Quorvale, right-click and choose &quot;Sheet code...&quot; (or press Ctrl+K), then type the code.</source>
        <translation>Per controllare il tuo lavoro: in Quorvale fai clic destro e scegli «Codice della scheda...» (o premi Ctrl+K), poi scrivi il codice.</translation>
    </message>
    <message>
        <source>Working:</source>
        <translation>Calcoli:</translation>
    </message>
    <message>
        <source>One equation for each problem, with every step a whole number up to the Max Value where one exists; other equations may hold as well.</source>
        <translation>Un&apos;equazione per ogni problema, con ogni passaggio un numero intero fino al numero massimo quando esiste; anche altre equazioni possono valere.</translation>
    </message>
    <message>
        <source>Answer key, sheet code %1, page %2 of %3</source>
        <translation>Soluzioni, codice della scheda %1, pagina %2 di %3</translation>
    </message>
    <message>
        <source>Quorvale worksheet, sheet code %1, page %2 of %3</source>
        <translation>Scheda di esercizi di Quorvale, codice della scheda %1, pagina %2 di %3</translation>
    </message>
    <message>
        <source>Score: ______ of %1</source>
        <translation>Punti: ______ su %1</translation>
    </message>
    <message>
        <source>Example, solved:</source>
        <translation>Esempio risolto:</translation>
    </message>
    <message>
        <source>it is the same file as the sheet %1</source>
        <translation>è lo stesso file della scheda di esercizi %1</translation>
    </message>
</context>
<context>
    <name>quorvale::HelpWindow</name>
    <message>
        <source>How to play</source>
        <translation>Come si gioca</translation>
    </message>
    <message>
        <source>Each of the four pink panels holds four numbers, labelled A, B, C and D. Find one equation of the form (N1 op1 N2) op2 N3 = N4 that holds in all four groups at once.</source>
        <translation>Ognuno dei quattro riquadri rosa contiene quattro numeri, con le lettere A, B, C e D. Trova un’equazione della forma (N1 op1 N2) op2 N3 = N4 valida in tutti e quattro i gruppi insieme.</translation>
    </message>
    <message>
        <source>Build it in the blue panel: in each of its six columns pick one item, a letter, an operation, a letter, an operation, a letter and the letter of the answer. The line above the columns shows your equation. Then click &quot;Check this equation&quot;.</source>
        <translation>Costruiscila nel riquadro blu: in ciascuna delle sei colonne scegli una lettera, un’operazione, una lettera, un’operazione, una lettera e la lettera del risultato. La riga sopra le colonne mostra la tua equazione. Poi fai clic su «Verifica equazione».</translation>
    </message>
    <message>
        <source>An example</source>
        <translation>Un esempio</translation>
    </message>
    <message>
        <source>The groups are A = 2, B = 3, C = 4, D = 10; A = 3, B = 4, C = 5, D = 17; A = 5, B = 2, C = 1, D = 11 and A = 4, B = 4, C = 2, D = 18.</source>
        <translation>I gruppi sono A = 2, B = 3, C = 4, D = 10; A = 3, B = 4, C = 5, D = 17; A = 5, B = 2, C = 1, D = 11 e A = 4, B = 4, C = 2, D = 18.</translation>
    </message>
    <message>
        <source>(A × B) + C = D holds in every group: (2 × 3) + 4 = 10, (3 × 4) + 5 = 17, (5 × 2) + 1 = 11 and (4 × 4) + 2 = 18. So pick A, ×, B, +, C and D in the six columns.</source>
        <translation>(A × B) + C = D vale in ogni gruppo: (2 × 3) + 4 = 10, (3 × 4) + 5 = 17, (5 × 2) + 1 = 11 e (4 × 4) + 2 = 18. Quindi scegli A, ×, B, +, C e D nelle sei colonne.</translation>
    </message>
    <message>
        <source>How credit is given</source>
        <translation>Come si guadagnano punti</translation>
    </message>
    <message>
        <source>A correct equation at the first try earns 1 point, after a wrong try ½ point. A problem whose solution was shown with &quot;Show  a solution&quot; earns nothing.</source>
        <translation>Un’equazione corretta al primo tentativo vale 1 punto, dopo un tentativo sbagliato ½ punto. Un problema di cui è stata mostrata la soluzione con «Mostra una soluzione» non vale niente.</translation>
    </message>
    <message>
        <source>When a set of problems ends and your share of the credit reaches the reward level, a reward picture and sound appear. The first problem after the start is a sample, shown already solved: it does not count.</source>
        <translation>Quando una serie finisce e la tua parte dei punti raggiunge il livello del premio, compaiono un’immagine e un suono di premio. Il primo problema dopo l’avvio è un esempio, già risolto: non conta.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasti</translation>
    </message>
    <message>
        <source>&quot;Options&quot;, at the bottom right, chooses the allowed operations, the Max Value, the number of problems per set and the credit that earns the reward. They are kept in %1.</source>
        <translation>«Opzioni», in basso a destra, sceglie le operazioni permesse, il numero massimo, i problemi per serie e i punti che danno il premio. Sono salvate in %1.</translation>
    </message>
    <message>
        <source>Reward pictures (*.jpg) and sounds (*.wav) are taken from %1.</source>
        <translation>Le immagini (*.jpg) e i suoni (*.wav) del premio vengono da %1.</translation>
    </message>
    <message>
        <source>Quorvale Help</source>
        <translation>Aiuto di Quorvale</translation>
    </message>
    <message>
        <source>Quorvale %1</source>
        <translation>Quorvale %1</translation>
    </message>
    <message>
        <source>An arithmetic puzzle for learners.</source>
        <translation>Un rompicapo di aritmetica per imparare.</translation>
    </message>
    <message>
        <source>Free software under the MIT licence.</source>
        <translation>Software libero con licenza MIT.</translation>
    </message>
    <message>
        <source>Built with Qt %1 and libjpeg.</source>
        <translation>Realizzato con Qt %1 e libjpeg.</translation>
    </message>
    <message>
        <source>About Quorvale</source>
        <translation>Informazioni su Quorvale</translation>
    </message>
    <message>
        <source>If every operation is switched off, the game stops at the start with &quot;No operations available&quot;. Start it once with --reset-settings: that removes the settings file, and the game starts with the defaults again.</source>
        <translation>Se tutte le operazioni sono disattivate, il gioco si ferma all’avvio con «Nessuna operazione disponibile». Avvialo una volta con --reset-settings: così il file delle impostazioni viene tolto e il gioco riparte con i valori iniziali.</translation>
    </message>
    <message>
        <source>The four groups of numbers, each with A, B, C and D. Under each group, the equation of a solution once it is shown.</source>
        <translation>I quattro gruppi di numeri, ognuno con A, B, C e D. Sotto ogni gruppo, l’equazione di una soluzione quando viene mostrata.</translation>
    </message>
    <message>
        <source>The rules of the game.</source>
        <translation>Le regole del gioco.</translation>
    </message>
    <message>
        <source>What to do next.</source>
        <translation>Che cosa fare adesso.</translation>
    </message>
    <message>
        <source>The six columns where you build your equation: a letter, an operation, a letter, an operation, a letter and the letter of the answer.</source>
        <translation>Le sei colonne in cui costruisci la tua equazione: una lettera, un’operazione, una lettera, un’operazione, una lettera e la lettera del risultato.</translation>
    </message>
    <message>
        <source>Your equation as you build it.</source>
        <translation>La tua equazione mentre la costruisci.</translation>
    </message>
    <message>
        <source>Checks your equation.</source>
        <translation>Verifica la tua equazione.</translation>
    </message>
    <message>
        <source>Which problem of the set this is. Point at it to see the sheet code of the problems you are playing.</source>
        <translation>Il numero del problema nella serie. Passaci sopra con il mouse per vedere il codice della scheda dei problemi che stai giocando.</translation>
    </message>
    <message>
        <source>Skips to a new problem.</source>
        <translation>Passa a un nuovo problema.</translation>
    </message>
    <message>
        <source>Shows a solution; the problem then earns no credit.</source>
        <translation>Mostra una soluzione; il problema allora non dà punti.</translation>
    </message>
    <message>
        <source>Your score in this set.</source>
        <translation>I tuoi punti in questa serie.</translation>
    </message>
    <message>
        <source>Starts a new set.</source>
        <translation>Comincia una nuova serie.</translation>
    </message>
    <message>
        <source>The operations, the Max Value, the problems per set and the reward level.</source>
        <translation>Le operazioni, il numero massimo, i problemi per serie e la soglia del premio.</translation>
    </message>
    <message>
        <source>The window</source>
        <translation>La finestra</translation>
    </message>
    <message>
        <source>The numbers in the picture mark these parts:</source>
        <translation>I numeri nell’immagine indicano queste parti:</translation>
    </message>
    <message>
        <source>&quot;Levels...&quot; (Ctrl+L) chooses the operations and the Max Value in one step: %1. After %2 sets in a row that earn the reward, the game offers the next level. Options shows what a level chose, and you can still change it there.</source>
        <translation>«Livelli...» (Ctrl+L) sceglie le operazioni e il numero massimo in un colpo solo: %1. Dopo %2 serie di fila con il premio, il gioco propone il livello successivo. Opzioni mostra che cosa ha scelto un livello, e lì puoi ancora cambiarlo.</translation>
    </message>
    <message>
        <source>For parents: progress and levels</source>
        <translation>Per i genitori: progressi e livelli</translation>
    </message>
    <message>
        <source>The game keeps a record of the sets each player plays on this computer. &quot;Progress...&quot; in the menu of the right mouse button (or Ctrl+P) shows them with their scores and a chart. There &quot;Export...&quot; saves the record as a spreadsheet file (CSV) or a PDF, and &quot;Print...&quot; prints it.</source>
        <translation>Il gioco registra le serie che ogni giocatore gioca su questo computer. «Progressi...» nel menu del tasto destro (o Ctrl+P) le mostra con i loro punti e un grafico. Lì «Esporta...» salva i progressi come file per foglio di calcolo (CSV) o come PDF, e «Stampa...» li stampa.</translation>
    </message>
    <message>
        <source>For teachers: worksheets and sheet codes</source>
        <translation>Per gli insegnanti: schede di esercizi e codici della scheda</translation>
    </message>
    <message>
        <source>&quot;Make a worksheet...&quot; in the menu of the right mouse button makes a printable worksheet: choose the number of problems, and a level or the operations and the Max Value. It shows the seed, which you can change: the same seed and choices make the same sheet again. The answer key comes on pages of its own at the end or in a file of its own. Save the sheet as a PDF or print it.</source>
        <translation>«Crea una scheda di esercizi...» nel menu del tasto destro crea una scheda di esercizi da stampare: scegli il numero di problemi, e un livello o le operazioni e il numero massimo. Mostra il numero della scheda, che puoi cambiare: lo stesso numero della scheda e le stesse scelte ridanno la stessa scheda. Le soluzioni sono su pagine proprie alla fine o in un file a parte. Salva la scheda come PDF o stampala.</translation>
    </message>
    <message>
        <source>Every sheet carries its sheet code. A pupil who types it with &quot;Sheet code...&quot; (Ctrl+K) gets the sheet&apos;s problems in the sheet&apos;s order, as one set as long as the sheet, to check the work; the pupil&apos;s Options stay as they are. The codes of sheets printed by earlier versions still work.</source>
        <translation>Ogni scheda porta il suo codice della scheda. L’alunno che lo scrive con «Codice della scheda...» (Ctrl+K) ha i problemi della scheda nello stesso ordine, in una serie lunga quanto la scheda, per controllare il lavoro; le sue Opzioni restano come sono. I codici delle schede stampate da versioni precedenti valgono ancora.</translation>
    </message>
    <message>
        <source>The command line makes the same sheets with --worksheet; --help lists all its options.</source>
        <translation>La riga di comando crea le stesse schede con --worksheet; --help elenca tutte le sue opzioni.</translation>
    </message>
    <message>
        <source>Handing in and the class report</source>
        <translation>Consegnare i progressi e il resoconto della classe</translation>
    </message>
    <message>
        <source>A pupil hands in the record with &quot;Hand in my progress...&quot; in the Progress window or in the menu of the right mouse button. It writes the pupil&apos;s export (the file of --progress -o NAME.csv) into the class folder, named after the pupil&apos;s login name, and replaces only that pupil&apos;s own earlier file. The class folder is chosen once and remembered; a school can set it for every pupil in %1, with the line HandInFolder= followed by the folder.</source>
        <translation>L’alunno consegna i suoi progressi con «Consegna i miei progressi...» nella finestra dei progressi o nel menu del tasto destro. Scrive la sua esportazione (il file di --progress -o NOME.csv) nella cartella della classe, con il suo nome utente, e sostituisce solo il proprio file precedente. La cartella della classe si sceglie una volta e viene ricordata; una scuola può fissarla per tutti gli alunni in %1, con la riga HandInFolder= seguita dalla cartella.</translation>
    </message>
    <message>
        <source>&quot;Class report...&quot; in the menu of the right mouse button reads the exports in a class folder: a table of the learners that sorts by any column, the class&apos;s chart, and the files left out with the reason. Save it as a PDF or a CSV file, or print it. The command line makes it too, with --class-report.</source>
        <translation>«Resoconto della classe...» nel menu del tasto destro legge le esportazioni di una cartella di classe: una tabella degli alunni che si ordina per qualsiasi colonna, il grafico della classe e i file lasciati fuori con il motivo. Salvalo come PDF o come file CSV, o stampalo. Anche la riga di comando lo crea, con --class-report.</translation>
    </message>
    <message>
        <source>Where files live</source>
        <translation>Dove sono i file</translation>
    </message>
    <message>
        <source>The record of play is kept in %1.</source>
        <translation>I progressi sono registrati in %1.</translation>
    </message>
    <message>
        <source>The window&apos;s size is kept in %1.</source>
        <translation>La dimensione della finestra è salvata in %1.</translation>
    </message>
    <message>
        <source>From the desktop&apos;s menu, the game&apos;s entry offers &quot;Reset settings&quot; (right-click it): it asks first, then does the same.</source>
        <translation>Nel menu del desktop, la voce del gioco offre «Ripristina le impostazioni» (con il tasto destro): prima chiede, poi fa lo stesso.</translation>
    </message>
    <message>
        <source>Right-click the window&apos;s background for its menu: %1.</source>
        <translation>Con il tasto destro sullo sfondo della finestra si apre il suo menu: %1.</translation>
    </message>
</context>
<context>
    <name>quorvale::LevelsDialog</name>
    <message>
        <source>Levels</source>
        <translation>Livelli</translation>
    </message>
    <message>
        <source>Choose a level. It sets the operations and the largest value; Options shows them, and you can still change them there.</source>
        <translation>Scegli un livello. Imposta le operazioni e il numero massimo; Opzioni li mostra, e lì puoi ancora cambiarli.</translation>
    </message>
</context>
<context>
    <name>quorvale::SheetCodeDialog</name>
    <message>
        <source>Sheet code</source>
        <translation>Codice della scheda</translation>
    </message>
    <message>
        <source>Type the sheet code printed on your worksheet. You get its problems in its order, to check your work; your Options stay as they are.</source>
        <translation>Scrivi il codice della scheda stampato sulla tua scheda di esercizi. Avrai gli stessi problemi nello stesso ordine, per controllare il tuo lavoro; le tue Opzioni restano come sono.</translation>
    </message>
    <message>
        <source>Type the code first.</source>
        <translation>Scrivi prima il codice.</translation>
    </message>
    <message>
        <source>A sheet code has no &quot;%1&quot;: it uses the digits and the capital letters but I, L, O and U.</source>
        <translation>Un codice della scheda non contiene «%1»: usa le cifre e le lettere maiuscole tranne I, L, O e U.</translation>
    </message>
    <message>
        <source>This code is too short for a sheet code.</source>
        <translation>Questo codice è troppo corto per un codice della scheda.</translation>
    </message>
    <message>
        <source>This code is too long for a sheet code.</source>
        <translation>Questo codice è troppo lungo per un codice della scheda.</translation>
    </message>
    <message>
        <source>This is not a sheet code: a character is wrong, missing or extra. Check it against your worksheet.</source>
        <translation>Questo non è un codice della scheda: un carattere è sbagliato, manca o è di troppo. Confrontalo con la tua scheda di esercizi.</translation>
    </message>
    <message>
        <source>Seed %1</source>
        <translation>Numero della scheda %1</translation>
    </message>
    <message>
        <source>Sheet code %1: type it with &quot;Sheet code...&quot; in the menu of the right mouse button (or Ctrl+K) to get the same problems in the same order. Seed %2.</source>
        <translation>Codice della scheda %1: scrivilo con «Codice della scheda...» nel menu del tasto destro (o Ctrl+K) per avere gli stessi problemi nello stesso ordine. Numero della scheda %2.</translation>
    </message>
</context>
</TS>
