<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ClassReport</name>
    <message>
        <source>better</source>
        <translation>besser</translation>
    </message>
    <message>
        <source>worse</source>
        <translation>schlechter</translation>
    </message>
    <message>
        <source>about the same</source>
        <translation>etwa gleich</translation>
    </message>
    <message>
        <source>damaged at line %1, left out</source>
        <translation>in Zeile %1 beschädigt, ausgelassen</translation>
    </message>
    <message>
        <source>not a progress export, left out</source>
        <translation>kein Fortschritts-Export, ausgelassen</translation>
    </message>
    <message>
        <source>Quorvale class report</source>
        <translation>Quorvale-Klassenbericht</translation>
    </message>
    <message>
        <source>Folder: %1</source>
        <translation>Ordner: %1</translation>
    </message>
    <message>
        <source>Made on %1</source>
        <translation>Erstellt am %1</translation>
    </message>
    <message>
        <source>Learner</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Runden</translation>
    </message>
    <message>
        <source>Average score</source>
        <translation>Punkte im Schnitt</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Class (learners: %1)</source>
        <translation>Klasse (Kinder: %1)</translation>
    </message>
    <message>
        <source>Files left out:</source>
        <translation>Ausgelassene Dateien:</translation>
    </message>
    <message>
        <source>a named pipe (FIFO), not a file, left out</source>
        <translation>eine benannte Pipe (FIFO), keine Datei, ausgelassen</translation>
    </message>
    <message>
        <source>a device, not a file, left out</source>
        <translation>ein Gerät, keine Datei, ausgelassen</translation>
    </message>
    <message>
        <source>a socket, not a file, left out</source>
        <translation>ein Socket, keine Datei, ausgelassen</translation>
    </message>
    <message>
        <source>its symbolic links form a loop, left out</source>
        <translation>seine symbolischen Links bilden eine Schleife, ausgelassen</translation>
    </message>
    <message>
        <source>a symbolic link to nothing, left out</source>
        <translation>ein symbolischer Link ins Leere, ausgelassen</translation>
    </message>
    <message>
        <source>its name is not valid UTF-8, left out</source>
        <translation>der Name ist kein gültiges UTF-8, ausgelassen</translation>
    </message>
    <message>
        <source>cannot be read (%1), left out</source>
        <translation>nicht lesbar (%1), ausgelassen</translation>
    </message>
    <message>
        <source>it is one of the files the report reads</source>
        <translation>das ist eine der Dateien, die der Bericht liest</translation>
    </message>
    <message>
        <source>cannot read the folder %1: %2</source>
        <translation>der Ordner %1 kann nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>Classroom</name>
    <message>
        <source>Class average score by set</source>
        <translation>Punkte der Klasse im Schnitt, Runde für Runde</translation>
    </message>
    <message>
        <source>No learner has finished a set yet.</source>
        <translation>Noch kein Kind hat eine Runde beendet.</translation>
    </message>
    <message>
        <source>set %1: %2 %</source>
        <translation>Runde %1: %2 %</translation>
    </message>
    <message>
        <source>Class report</source>
        <translation>Klassenbericht</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Ordner:</translation>
    </message>
    <message>
        <source>C&amp;hoose folder...</source>
        <translation>Ordner &amp;wählen...</translation>
    </message>
    <message>
        <source>Learners</source>
        <translation>Kinder</translation>
    </message>
    <message>
        <source>&amp;Save PDF/CSV...</source>
        <translation>Als PDF/CSV &amp;speichern...</translation>
    </message>
    <message>
        <source>P&amp;rint...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>The class report cannot be made: %1.</source>
        <translation>Der Klassenbericht lässt sich nicht erstellen: %1.</translation>
    </message>
    <message>
        <source>Learners: %1    Sets: %2    Average score: %3</source>
        <translation>Kinder: %1    Runden: %2    Punkte im Schnitt: %3</translation>
    </message>
    <message>
        <source>Choose the class folder</source>
        <translation>Ordner der Klasse wählen</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>CSV files for a spreadsheet (*.csv)</source>
        <translation>CSV-Dateien für eine Tabellenkalkulation (*.csv)</translation>
    </message>
    <message>
        <source>Save the class report</source>
        <translation>Klassenbericht speichern</translation>
    </message>
    <message>
        <source>class report</source>
        <translation>Klassenbericht</translation>
    </message>
    <message>
        <source>Saved as %1.</source>
        <translation>Gespeichert als %1.</translation>
    </message>
    <message>
        <source>Sent to the printer.</source>
        <translation>An den Drucker geschickt.</translation>
    </message>
    <message>
        <source>The window cannot be opened: %1</source>
        <translation>Das Fenster lässt sich nicht öffnen: %1</translation>
    </message>
    <message>
        <source>the teacher&apos;s module &quot;%1&quot; does not belong to this version of the game</source>
        <translation>das Lehrkräftemodul „%1“ gehört nicht zu dieser Version des Spiels</translation>
    </message>
    <message>
        <source>the teacher&apos;s module cannot be loaded (%1)</source>
        <translation>das Lehrkräftemodul kann nicht geladen werden (%1)</translation>
    </message>
    <message>
        <source>Make a worksheet</source>
        <translation>Arbeitsblatt erstellen</translation>
    </message>
    <message>
        <source>&amp;Problems:</source>
        <translation>&amp;Aufgaben:</translation>
    </message>
    <message>
        <source>Your own choice</source>
        <translation>Eigene Wahl</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>&amp;Stufe:</translation>
    </message>
    <message>
        <source>S&amp;eed:</source>
        <translation>&amp;Blattnummer:</translation>
    </message>
    <message>
        <source>Answer key:</source>
        <translation>Lösungen:</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Blattnummer</translation>
    </message>
    <message>
        <source>&amp;New seed</source>
        <translation>&amp;Neue Blattnummer</translation>
    </message>
    <message>
        <source>&amp;Apart: a file or print job of its own</source>
        <translation>&amp;Getrennt: eigene Datei oder eigener Druckauftrag</translation>
    </message>
    <message>
        <source>&amp;Save PDF...</source>
        <translation>Als PDF s&amp;peichern...</translation>
    </message>
    <message>
        <source>Choose at least one operation.</source>
        <translation>Mindestens ein Rechenzeichen wählen.</translation>
    </message>
    <message>
        <source>The seed is a whole number from 0 to 18446744073709551615.</source>
        <translation>Die Blattnummer ist eine ganze Zahl von 0 bis 18446744073709551615.</translation>
    </message>
    <message>
        <source>Save the worksheet</source>
        <translation>Arbeitsblatt speichern</translation>
    </message>
    <message>
        <source>worksheet</source>
        <translation>Arbeitsblatt</translation>
    </message>
    <message>
        <source>Save the answer key</source>
        <translation>Lösungen speichern</translation>
    </message>
    <message>
        <source>Make a &amp;worksheet...</source>
        <translation>&amp;Arbeitsblatt erstellen...</translation>
    </message>
    <message>
        <source>&amp;Class report...</source>
        <translation>&amp;Klassenbericht...</translation>
    </message>
    <message>
        <source>The printer did not take the pages.</source>
        <translation>Der Drucker hat die Seiten nicht angenommen.</translation>
    </message>
    <message>
        <source>Choose the folder where your learners hand in their progress.</source>
        <translation>Den Ordner wählen, in den die Kinder ihren Fortschritt abgeben.</translation>
    </message>
    <message>
        <source>At the en&amp;d of the sheet</source>
        <translation>Am &amp;Ende des Blatts</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>An arithmetic puzzle: find the equation that holds in all four groups of numbers.</source>
        <translation>Ein Rechenrätsel: Finde die Gleichung, die in allen vier Zahlengruppen gilt.</translation>
    </message>
    <message>
        <source>Quorvale: unexpected argument &apos;%1&apos;</source>
        <translation>Quorvale: unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <source>the number of problems must be a whole number from 1 to %1, not &apos;%2&apos;</source>
        <translation>die Anzahl der Aufgaben muss eine ganze Zahl von 1 bis %1 sein, nicht „%2“</translation>
    </message>
    <message>
        <source>--worksheet needs -o FILE.pdf</source>
        <translation>--worksheet erfordert -o FILE.pdf</translation>
    </message>
    <message>
        <source>-o needs the name of the PDF file to write</source>
        <translation>-o erfordert den Namen der zu schreibenden PDF-Datei</translation>
    </message>
    <message>
        <source>unknown operation &apos;%1&apos; in &apos;%2&apos; (use + - x /)</source>
        <translation>unbekanntes Rechenzeichen „%1“ in „%2“ (verwende + - x /)</translation>
    </message>
    <message>
        <source>--operations needs at least one of + - x /</source>
        <translation>--operations erfordert mindestens eines der Zeichen + - x /</translation>
    </message>
    <message>
        <source>the Max Value must be a whole number from %1 to %2, not &apos;%3&apos;</source>
        <translation>die größte Zahl muss eine ganze Zahl von %1 bis %2 sein, nicht „%3“</translation>
    </message>
    <message>
        <source>Lists the settings file and every reward picture and sound the game would use.</source>
        <translation>Listet die Einstellungsdatei und alle Belohnungsbilder und -klänge auf, die das Spiel verwenden würde.</translation>
    </message>
    <message>
        <source>Start the random source from N instead of the clock: the same seed and settings give the same problems in the same order.</source>
        <translation>Startet den Zufallsgenerator mit N statt mit der Uhrzeit: Dieselbe Blattnummer und dieselben Einstellungen ergeben dieselben Aufgaben in derselben Reihenfolge.</translation>
    </message>
    <message>
        <source>Write a printable worksheet of COUNT problems (1 to %1) with its answer key to the PDF file given by -o, and exit.</source>
        <translation>Schreibt ein druckbares Arbeitsblatt mit COUNT Aufgaben (1 bis %1) samt Lösungen in die mit -o angegebene PDF-Datei und beendet sich.</translation>
    </message>
    <message>
        <source>The PDF file that --worksheet writes.</source>
        <translation>Die PDF-Datei, die --worksheet schreibt.</translation>
    </message>
    <message>
        <source>With --worksheet: the allowed operations instead of the settings file&apos;s, e.g. &quot;+-x/&quot; or &quot;+x&quot;.</source>
        <translation>Mit --worksheet: die erlaubten Rechenzeichen statt derer aus der Einstellungsdatei, z.&#xa0;B. „+-x/“ oder „+x“.</translation>
    </message>
    <message>
        <source>With --worksheet: the Max Value (%1 to %2) instead of the settings file&apos;s.</source>
        <translation>Mit --worksheet: die größte Zahl (%1 bis %2) statt der aus der Einstellungsdatei.</translation>
    </message>
    <message>
        <source>the seed must be a whole number from 0 to %1, not &apos;%2&apos;</source>
        <translation>die Blattnummer muss eine ganze Zahl von 0 bis %1 sein, nicht „%2“</translation>
    </message>
    <message>
        <source>--%1 is only used with --worksheet</source>
        <translation>--%1 gilt nur zusammen mit --worksheet</translation>
    </message>
    <message>
        <source>Write your record of play to the file given by -o: FILE.csv for a spreadsheet, FILE.pdf for a printable report with the chart; then exit.</source>
        <translation>Schreibt deine Spielaufzeichnung in die mit -o angegebene Datei: FILE.csv für eine Tabellenkalkulation, FILE.pdf für einen druckbaren Bericht mit Diagramm, und beendet sich.</translation>
    </message>
    <message>
        <source>--progress and --worksheet cannot be used together</source>
        <translation>--progress und --worksheet können nicht zusammen verwendet werden</translation>
    </message>
    <message>
        <source>--progress needs -o FILE.csv or -o FILE.pdf</source>
        <translation>--progress erfordert -o FILE.csv oder -o FILE.pdf</translation>
    </message>
    <message>
        <source>Remove the settings file, after saying which file it is, so that the game starts with the defaults again; then exit.</source>
        <translation>Löscht die Einstellungsdatei, nachdem es sie genannt hat, damit das Spiel wieder mit den Grundeinstellungen startet; dann beendet es sich.</translation>
    </message>
    <message>
        <source>--level sets the operations and the Max Value; give it without --operations and --max-value</source>
        <translation>--level legt die Rechenzeichen und die größte Zahl fest; gib es ohne --operations und --max-value an</translation>
    </message>
    <message>
        <source>unknown level &apos;%1&apos; (use %2)</source>
        <translation>unbekannte Stufe „%1“ (nimm %2)</translation>
    </message>
    <message>
        <source>--key needs the name of the PDF file to write</source>
        <translation>--key braucht den Namen der PDF-Datei, die geschrieben werden soll</translation>
    </message>
    <message>
        <source>--key needs a file other than the sheet&apos;s</source>
        <translation>--key braucht eine andere Datei als das Arbeitsblatt</translation>
    </message>
    <message>
        <source>With --worksheet: write the answer key to this PDF file instead of the sheet&apos;s last pages; both files are written, or neither.</source>
        <translation>Mit --worksheet: die Lösungen in diese PDF-Datei schreiben statt auf die letzten Seiten des Blatts; beide Dateien werden geschrieben oder keine.</translation>
    </message>
    <message>
        <source>Read the progress exports (--progress -o FILE.csv) in FOLDER and write a class report to the file given by -o: FILE.pdf or FILE.csv; then exit. The folder is only read.</source>
        <translation>Die Fortschritts-Exporte (--progress -o DATEI.csv) im ORDNER lesen und einen Klassenbericht in die Datei von -o schreiben: DATEI.pdf oder DATEI.csv; dann beenden. Der Ordner wird nur gelesen.</translation>
    </message>
    <message>
        <source>--class-report cannot be used with --%1</source>
        <translation>--class-report geht nicht zusammen mit --%1</translation>
    </message>
    <message>
        <source>--class-report needs a folder and -o FILE.pdf or -o FILE.csv</source>
        <translation>--class-report braucht einen Ordner und -o DATEI.pdf oder -o DATEI.csv</translation>
    </message>
    <message>
        <source>With --worksheet: the operations and Max Value of a level (%1, %2 or %3) instead of the settings file&apos;s.</source>
        <translation>Mit --worksheet: die Rechenzeichen und die größte Zahl einer Stufe (%1, %2 oder %3) statt der aus der Einstellungsdatei.</translation>
    </message>
    <message>
        <source>With --reset-settings: ask in a window before removing the file, and say there what was done.</source>
        <translation>Mit --reset-settings: vor dem Löschen in einem Fenster fragen und dort sagen, was geschehen ist.</translation>
    </message>
    <message>
        <source>--ask is only used with --reset-settings</source>
        <translation>--ask gilt nur zusammen mit --reset-settings</translation>
    </message>
</context>
<context>
    <name>Generator</name>
    <message>
        <source>No problem can be made with the allowed operations and a Max Value of %1.</source>
        <translation>Mit den erlaubten Rechenzeichen und %1 als größter Zahl lässt sich keine Aufgabe bilden.</translation>
    </message>
    <message>
        <source>No problem could be made with these settings.</source>
        <translation>Mit diesen Einstellungen ließ sich keine Aufgabe bilden.</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>Starter</source>
        <translation>Einsteiger</translation>
    </message>
    <message>
        <source>Explorer</source>
        <translation>Entdecker</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Meister</translation>
    </message>
    <message>
        <source>%1 — operations %2, numbers up to %3</source>
        <translation>%1 — Rechenzeichen %2, Zahlen bis %3</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>Cannot show the picture &quot;%1&quot;: %2</source>
        <translation>Das Bild „%1“ kann nicht angezeigt werden: %2</translation>
    </message>
    <message>
        <source>the picture is too large</source>
        <translation>das Bild ist zu groß</translation>
    </message>
    <message>
        <source>not enough memory for the picture</source>
        <translation>nicht genug Speicher für das Bild</translation>
    </message>
    <message>
        <source>unknown picture format</source>
        <translation>unbekanntes Bildformat</translation>
    </message>
    <message>
        <source>the picture has too many scans</source>
        <translation>das Bild hat zu viele Durchläufe</translation>
    </message>
</context>
<context>
    <name>ProgramFolder</name>
    <message>
        <source>cannot find the folder that holds the game (%1).</source>
        <translation>der Ordner, in dem das Spiel liegt, ist nicht zu finden (%1).</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>&amp;Progress...</source>
        <translation>&amp;Fortschritt...</translation>
    </message>
    <message>
        <source>&amp;Levels...</source>
        <translation>&amp;Stufen...</translation>
    </message>
    <message>
        <source>&amp;Forget my progress...</source>
        <translation>Fortschritt &amp;vergessen...</translation>
    </message>
    <message>
        <source>Set finished: %1 of %2</source>
        <translation>Runde beendet: %1 von %2</translation>
    </message>
    <message>
        <source>You earned the reward %1 sets in a row at the %2 level. Try the %3 level?</source>
        <translation>Du hast %1 Runden hintereinander die Belohnung bekommen, auf der Stufe %2. Möchtest du die Stufe %3 ausprobieren?</translation>
    </message>
    <message>
        <source>Your progress cannot be kept: the folder %1 cannot be made. The game goes on.</source>
        <translation>Dein Fortschritt kann nicht gespeichert werden: Der Ordner %1 lässt sich nicht anlegen. Das Spiel geht weiter.</translation>
    </message>
    <message>
        <source>Your progress cannot be kept: its file cannot be written. The game goes on.</source>
        <translation>Dein Fortschritt kann nicht gespeichert werden: Die Datei lässt sich nicht schreiben. Das Spiel geht weiter.</translation>
    </message>
    <message>
        <source>Your progress cannot be kept: the disk is full. The game goes on.</source>
        <translation>Dein Fortschritt kann nicht gespeichert werden: Der Datenträger ist voll. Das Spiel geht weiter.</translation>
    </message>
    <message>
        <source>Another game is writing your progress; this game&apos;s is kept and written later.</source>
        <translation>Ein anderes Spiel schreibt gerade deinen Fortschritt; der Fortschritt dieses Spiels wird aufbewahrt und später geschrieben.</translation>
    </message>
    <message>
        <source>Your progress was kept by a newer version of Quorvale; this one leaves it as it is.</source>
        <translation>Dein Fortschritt stammt von einer neueren Version von Quorvale; diese lässt ihn, wie er ist.</translation>
    </message>
    <message>
        <source>Your progress file was damaged. It is kept as %1, and a new one is begun.</source>
        <translation>Deine Fortschrittsdatei war beschädigt. Sie wird als %1 aufbewahrt, und eine neue wird begonnen.</translation>
    </message>
    <message>
        <source>Your progress cannot be kept (%1). The game goes on.</source>
        <translation>Dein Fortschritt kann nicht gespeichert werden (%1). Das Spiel geht weiter.</translation>
    </message>
    <message>
        <source>The Progress window cannot be opened: %1</source>
        <translation>Das Fortschrittsfenster lässt sich nicht öffnen: %1</translation>
    </message>
    <message>
        <source>Level: %1</source>
        <translation>Stufe: %1</translation>
    </message>
    <message>
        <source>Forget all the progress recorded for you? This cannot be undone.</source>
        <translation>Deinen ganzen aufgezeichneten Fortschritt vergessen? Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>Your progress is forgotten.</source>
        <translation>Dein Fortschritt ist vergessen.</translation>
    </message>
    <message>
        <source>Quorvale progress report</source>
        <translation>Quorvale-Fortschrittsbericht</translation>
    </message>
    <message>
        <source>Made on %1</source>
        <translation>Erstellt am %1</translation>
    </message>
    <message>
        <source>the report must be a .csv or a .pdf file, not &apos;%1&apos;</source>
        <translation>der Bericht muss eine .csv- oder .pdf-Datei sein, nicht „%1“</translation>
    </message>
    <message>
        <source>cannot read the record %1: %2</source>
        <translation>die Aufzeichnung %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Addition (+)</source>
        <translation>Addition (+)</translation>
    </message>
    <message>
        <source>Subtraction (-)</source>
        <translation>Subtraktion (-)</translation>
    </message>
    <message>
        <source>Multiplication (×)</source>
        <translation>Multiplikation (×)</translation>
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
        <translation>%1 von %2 (%3)</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Last set&apos;s score</source>
        <translation>Punkte der letzten Runde</translation>
    </message>
    <message>
        <source>no set finished yet</source>
        <translation>noch keine Runde beendet</translation>
    </message>
    <message>
        <source>Sets finished</source>
        <translation>Beendete Runden</translation>
    </message>
    <message>
        <source>Problems recorded</source>
        <translation>Aufgezeichnete Aufgaben</translation>
    </message>
    <message>
        <source>Longest run of first-try answers</source>
        <translation>Längste Folge von Antworten, die beim ersten Versuch stimmten</translation>
    </message>
    <message>
        <source>Set scores over time</source>
        <translation>Punkte der Runden im Lauf der Zeit</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Beendet</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>Rewarded</source>
        <translation>Belohnt</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Rechenzeichen</translation>
    </message>
    <message>
        <source>Right at the first try</source>
        <translation>Beim ersten Versuch richtig</translation>
    </message>
    <message>
        <source>Average time</source>
        <translation>Durchschnittliche Zeit</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>The same scores are in the Sets table below.</source>
        <translation>Dieselben Punkte stehen unten in der Tabelle „Runden“.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Rechenzeichen</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Runden</translation>
    </message>
    <message>
        <source>Your progress cannot be read (%1).</source>
        <translation>Dein Fortschritt kann nicht gelesen werden (%1).</translation>
    </message>
    <message>
        <source>No set finished yet.</source>
        <translation>Noch keine Runde beendet.</translation>
    </message>
    <message>
        <source>Last set: %1</source>
        <translation>Letzte Runde: %1</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Kennzahl</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Score (%)</source>
        <translation>Punkte (%)</translation>
    </message>
    <message>
        <source>it is the record of play itself</source>
        <translation>das ist die Aufzeichnung selbst</translation>
    </message>
    <message>
        <source>the progress module &quot;%1&quot; does not belong to this version of the game</source>
        <translation>das Fortschrittsmodul „%1“ gehört nicht zu dieser Version des Spiels</translation>
    </message>
    <message>
        <source>the progress module cannot be loaded (%1)</source>
        <translation>das Fortschrittsmodul kann nicht geladen werden (%1)</translation>
    </message>
    <message>
        <source>Some of this game&apos;s progress could not be written yet. It is kept in %1 and written into your progress the next time you play.</source>
        <translation>Ein Teil des Fortschritts dieses Spiels konnte noch nicht geschrieben werden. Er wird in %1 aufbewahrt und beim nächsten Spielen in deinen Fortschritt geschrieben.</translation>
    </message>
    <message>
        <source>Some of this game&apos;s progress was still being written when the game closed, and may be lost.</source>
        <translation>Ein Teil des Fortschritts dieses Spiels wurde beim Beenden noch geschrieben und ist vielleicht verloren.</translation>
    </message>
    <message>
        <source>Some of this game&apos;s progress could neither be written nor kept, and is lost (%1).</source>
        <translation>Ein Teil des Fortschritts dieses Spiels konnte weder geschrieben noch aufbewahrt werden und ist verloren (%1).</translation>
    </message>
    <message>
        <source>Your progress cannot be kept: %1 is not a Quorvale record and is left as it is. The game goes on.</source>
        <translation>Dein Fortschritt kann nicht gespeichert werden: %1 ist keine Quorvale-Aufzeichnung und bleibt, wie sie ist. Das Spiel geht weiter.</translation>
    </message>
    <message>
        <source>made by a newer Quorvale; left as it is</source>
        <translation>von einem neueren Quorvale angelegt; bleibt, wie sie ist</translation>
    </message>
    <message>
        <source>made by an older Quorvale; brought up to date when you play</source>
        <translation>von einem älteren Quorvale angelegt; wird beim nächsten Spielen auf den neuesten Stand gebracht</translation>
    </message>
    <message>
        <source>not a Quorvale record; left as it is</source>
        <translation>keine Quorvale-Aufzeichnung; bleibt, wie sie ist</translation>
    </message>
    <message>
        <source>damaged; set aside and begun anew when you play</source>
        <translation>beschädigt; wird beim nächsten Spielen beiseitegelegt und neu begonnen</translation>
    </message>
    <message>
        <source>another game is writing it</source>
        <translation>ein anderes Spiel schreibt gerade hinein</translation>
    </message>
    <message>
        <source>Your newest progress is still on its way to the record; it is shown here once written.</source>
        <translation>Dein neuester Fortschritt ist noch auf dem Weg in die Aufzeichnung; er erscheint hier, sobald er geschrieben ist.</translation>
    </message>
    <message>
        <source>Choose the class folder</source>
        <translation>Klassenordner wählen</translation>
    </message>
    <message>
        <source>Your progress cannot be handed in (%1).</source>
        <translation>Dein Fortschritt kann nicht abgegeben werden (%1).</translation>
    </message>
    <message>
        <source>Your school has chosen the class folder; tell your teacher.</source>
        <translation>Deine Schule hat den Klassenordner festgelegt; sag es deiner Lehrerin oder deinem Lehrer.</translation>
    </message>
    <message>
        <source>Choose another &amp;folder...</source>
        <translation>Anderen &amp;Ordner wählen...</translation>
    </message>
    <message>
        <source>Your progress is handed in as %1.</source>
        <translation>Dein Fortschritt wurde als %1 abgegeben.</translation>
    </message>
    <message>
        <source>Your progress cannot be handed in: %1</source>
        <translation>Dein Fortschritt kann nicht abgegeben werden: %1</translation>
    </message>
    <message>
        <source>Finish a set of problems to see your scores here</source>
        <translation>Beende eine Runde, um hier deine Punkte zu sehen</translation>
    </message>
    <message>
        <source>No printer is set up on this computer. Save the report as a PDF to print it elsewhere?</source>
        <translation>Auf diesem Computer ist kein Drucker eingerichtet. Den Bericht als PDF speichern, um ihn anderswo zu drucken?</translation>
    </message>
    <message>
        <source>Save as &amp;PDF...</source>
        <translation>Als &amp;PDF speichern...</translation>
    </message>
    <message>
        <source>&amp;Hand in my progress...</source>
        <translation>Fortschritt &amp;abgeben...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>CSV for a spreadsheet (*.csv)</source>
        <translation>CSV für eine Tabellenkalkulation (*.csv)</translation>
    </message>
    <message>
        <source>PDF to print (*.pdf)</source>
        <translation>PDF zum Drucken (*.pdf)</translation>
    </message>
    <message>
        <source>Export my progress</source>
        <translation>Meinen Fortschritt exportieren</translation>
    </message>
    <message>
        <source>Your progress cannot be exported (%1).</source>
        <translation>Dein Fortschritt kann nicht exportiert werden (%1).</translation>
    </message>
    <message>
        <source>The report cannot be printed.</source>
        <translation>Der Bericht kann nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>Set number</source>
        <translation>Runde</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>the file does not exist</source>
        <translation>die Datei existiert nicht</translation>
    </message>
    <message>
        <source>access is denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>das ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>das ist keine normale Datei</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>die Datei ist zu groß</translation>
    </message>
</context>
<context>
    <name>ResetSettings</name>
    <message>
        <source>There is no settings file %1: the game already starts with the defaults.</source>
        <translation>Es gibt keine Einstellungsdatei %1: Das Spiel startet schon mit den Grundeinstellungen.</translation>
    </message>
    <message>
        <source>Removing the settings file %1.</source>
        <translation>Die Einstellungsdatei %1 wird gelöscht.</translation>
    </message>
    <message>
        <source>Quorvale: cannot remove %1: %2</source>
        <translation>Quorvale: %1 kann nicht gelöscht werden: %2</translation>
    </message>
    <message>
        <source>Remove the settings file %1? The game then starts with the default settings.</source>
        <translation>Die Einstellungsdatei %1 löschen? Das Spiel startet dann mit den Grundeinstellungen.</translation>
    </message>
    <message>
        <source>The settings file %1 is kept.</source>
        <translation>Die Einstellungsdatei %1 bleibt erhalten.</translation>
    </message>
    <message>
        <source>Removed the settings file %1: the game starts with the default settings.</source>
        <translation>Die Einstellungsdatei %1 ist gelöscht: Das Spiel startet mit den Grundeinstellungen.</translation>
    </message>
</context>
<context>
    <name>Scoring</name>
    <message>
        <source>Oh no, I&apos;m not going to fill in those blanks for you!</source>
        <translation>Oh nein, diese Lücken fülle ich nicht für dich aus!</translation>
    </message>
    <message>
        <source>Sorry, each variable must occur exactly one time</source>
        <translation>Jeder Buchstabe darf nur einmal vorkommen</translation>
    </message>
    <message>
        <source>Sorry</source>
        <translation>Schade, das stimmt nicht</translation>
    </message>
    <message>
        <source>Hey! No extra credit for solving twice!</source>
        <translation>He! Zweimal lösen gibt keine Extrapunkte!</translation>
    </message>
    <message>
        <source>You got it!</source>
        <translation>Richtig, geschafft!</translation>
    </message>
    <message>
        <source>Correct, but only half credit for multiple guesses</source>
        <translation>Richtig, aber nach mehreren Versuchen nur ein halber Punkt</translation>
    </message>
    <message>
        <source>Nice try on this set of problems, but I&apos;m sure you can do better.</source>
        <translation>Gut versucht in dieser Runde, aber ich bin sicher, du kannst es noch besser.</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>Cannot play the sound &quot;%1&quot;: %2</source>
        <translation>Der Klang „%1“ kann nicht abgespielt werden: %2</translation>
    </message>
    <message>
        <source>the sound module cannot be loaded (%1)</source>
        <translation>das Klangmodul kann nicht geladen werden (%1)</translation>
    </message>
    <message>
        <source>the sound module &quot;%1&quot; does not belong to this version of the game</source>
        <translation>das Klangmodul „%1“ gehört nicht zu dieser Version des Spiels</translation>
    </message>
    <message>
        <source>the sound module &quot;%1&quot; gave no player</source>
        <translation>das Klangmodul „%1“ hat keine Wiedergabe geliefert</translation>
    </message>
    <message>
        <source>the file is not a WAV sound</source>
        <translation>die Datei ist kein WAV-Klang</translation>
    </message>
    <message>
        <source>the sound has no channels</source>
        <translation>der Klang hat keine Kanäle</translation>
    </message>
    <message>
        <source>the sound is too long</source>
        <translation>der Klang ist zu lang</translation>
    </message>
    <message>
        <source>no sound device</source>
        <translation>kein Audiogerät</translation>
    </message>
    <message>
        <source>the sound&apos;s rate of %1 Hz is too low</source>
        <translation>die Abtastrate des Klangs von %1 Hz ist zu niedrig</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Problem %1 of %2</source>
        <translation>Aufgabe %1 von %2</translation>
    </message>
    <message>
        <source> Score: 0 of 0</source>
        <translation> Punkte: 0 von 0</translation>
    </message>
    <message>
        <source>No operations available, program halted</source>
        <translation>Keine Rechenzeichen erlaubt, Programm beendet</translation>
    </message>
    <message>
        <source>SAMPLE, Click &quot;Generate&quot; button to start</source>
        <translation>BEISPIEL: Klicke auf „Neue Aufgabe“, um zu beginnen</translation>
    </message>
    <message>
        <source>Click 4 variables and 2 operations to form an equation that is satisfied by the number sets above</source>
        <translation>Wähle 4 Buchstaben und 2 Rechenzeichen für eine Gleichung, die in allen Zahlengruppen oben gilt</translation>
    </message>
    <message>
        <source>Range check error: group %1</source>
        <translation>Bereichsfehler: Gruppe %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <source>Range check error: letter %1</source>
        <translation>Bereichsfehler: Buchstabe %1</translation>
    </message>
    <message>
        <source>Score: %1 of %2</source>
        <translation>Punkte: %1 von %2</translation>
    </message>
    <message>
        <source>No solution found</source>
        <translation>Keine Lösung gefunden</translation>
    </message>
    <message>
        <source>Range check error: answer column %1</source>
        <translation>Bereichsfehler: Antwortspalte %1</translation>
    </message>
    <message>
        <source>Above are 4 groups of 4 numbers.  Each </source>
        <translation>Oben stehen 4 Gruppen mit je 4 Zahlen. Jede </translation>
    </message>
    <message>
        <source>number within a group is labeled as A, B, C, or </source>
        <translation>Zahl trägt einen Buchstaben: A, B, C oder D. </translation>
    </message>
    <message>
        <source>D.  Combine some arrangement of the four </source>
        <translation>Ordne die vier Zahlen an und verbinde sie </translation>
    </message>
    <message>
        <source>numbers with two operands to form a valid </source>
        <translation>mit zwei Rechenzeichen zu einer Gleichung </translation>
    </message>
    <message>
        <source>equation of the form (N1 op1 N2) op2 N3 = </source>
        <translation>der Form (N1 op1 N2) op2 N3 = N4. </translation>
    </message>
    <message>
        <source>N4.   For example, numbers shown above </source>
        <translation>Für die Zahlen oben gilt zum Beispiel die </translation>
    </message>
    <message>
        <source>satisfy  the equation shown in the box at right.</source>
        <translation>Gleichung im Kasten rechts.</translation>
    </message>
    <message>
        <source>Click the &quot;Generate New Problem&quot; button and </source>
        <translation>Klicke auf „Neue Aufgabe“ und stelle dann </translation>
    </message>
    <message>
        <source>then enter your solution in the box by selecting </source>
        <translation>im Kasten deine Lösung zusammen: Klicke </translation>
    </message>
    <message>
        <source>the four variables and the two operators.</source>
        <translation>vier Buchstaben und zwei Rechenzeichen an.</translation>
    </message>
    <message>
        <source>Get enough equations correct and you&apos;ll get a </source>
        <translation>Löse genug Gleichungen richtig, dann gibt es </translation>
    </message>
    <message>
        <source>reward.</source>
        <translation>eine Belohnung.</translation>
    </message>
    <message>
        <source>(Click Options button for more problem </source>
        <translation>(Unter „Optionen“ kannst du die Aufgaben </translation>
    </message>
    <message>
        <source>choices.)</source>
        <translation>anpassen.)</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Gruppe %1</translation>
    </message>
    <message>
        <source>Group %1, %2</source>
        <translation>Gruppe %1, %2</translation>
    </message>
    <message>
        <source>Solution of group %1</source>
        <translation>Lösung der Gruppe %1</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regeln</translation>
    </message>
    <message>
        <source>Your equation</source>
        <translation>Deine Gleichung</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>Equation</source>
        <translation>Gleichung</translation>
    </message>
    <message>
        <source>First number</source>
        <translation>Erste Zahl</translation>
    </message>
    <message>
        <source>First operation</source>
        <translation>Erstes Rechenzeichen</translation>
    </message>
    <message>
        <source>Second number</source>
        <translation>Zweite Zahl</translation>
    </message>
    <message>
        <source>Second operation</source>
        <translation>Zweites Rechenzeichen</translation>
    </message>
    <message>
        <source>Third number</source>
        <translation>Dritte Zahl</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Check this equation</source>
        <translation>Gleichung prüfen</translation>
    </message>
    <message>
        <source>Problem count</source>
        <translation>Aufgabenzähler</translation>
    </message>
    <message>
        <source>Generate a new problem</source>
        <translation>Neue Aufgabe</translation>
    </message>
    <message>
        <source>Show  a solution</source>
        <translation>Lösung zeigen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Neue Runde</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punktestand</translation>
    </message>
    <message>
        <source>There is no problem on the board: no problem could be made with these settings. Choose others in Options.</source>
        <translation>Es gibt keine Aufgabe: Mit diesen Einstellungen ließ sich keine Aufgabe bilden. Wähle unter „Optionen“ andere.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>About Quorvale</source>
        <translation>Über Quorvale</translation>
    </message>
    <message>
        <source>New problem</source>
        <translation>Neue Aufgabe</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Normale Größe</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Go to the next control</source>
        <translation>Zum nächsten Bedienelement</translation>
    </message>
    <message>
        <source>Choose in the column that has the focus</source>
        <translation>In der ausgewählten Spalte wählen</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Check the equation, in the blue panel</source>
        <translation>Die Gleichung prüfen, im blauen Feld</translation>
    </message>
    <message>
        <source>&amp;Sheet code...</source>
        <translation>&amp;Blattcode...</translation>
    </message>
    <message>
        <source>No problem can be made with this sheet code&apos;s settings.</source>
        <translation>Mit den Einstellungen dieses Blattcodes lässt sich keine Aufgabe bilden.</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Max Value</source>
        <translation>Größte Zahl</translation>
    </message>
    <message>
        <source>Problems per set</source>
        <translation>Aufgaben je Runde</translation>
    </message>
    <message>
        <source>% Correct for reward</source>
        <translation>% richtig nötig</translation>
    </message>
    <message>
        <source>Allowed Operations</source>
        <translation>Erlaubte Rechenzeichen</translation>
    </message>
    <message>
        <source>Note: any .jpg image files in the program folder are randomly displayed with the reward screen,  Any .wav sound files in the program folder  are randomly played with the reward screen.</source>
        <translation>Hinweis: Zur Belohnung zeigt das Spiel ein zufällig gewähltes .jpg-Bild aus dem Programmordner und spielt einen zufällig gewählten .wav-Klang von dort ab.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Unable to write to %1.</source>
        <translation>%1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Note: any .jpg image files in %1 are randomly displayed with the reward screen,  Any .wav sound files in that folder  are randomly played with the reward screen.</source>
        <translation>Hinweis: Zur Belohnung zeigt das Spiel ein zufällig gewähltes .jpg-Bild aus %1 und spielt einen zufällig gewählten .wav-Klang aus diesem Ordner ab.</translation>
    </message>
    <message>
        <source>A folder has the name of the settings file.</source>
        <translation>Ein Ordner trägt den Namen der Einstellungsdatei.</translation>
    </message>
    <message>
        <source>The settings file is not an ordinary file but a device or a pipe.</source>
        <translation>Die Einstellungsdatei ist keine gewöhnliche Datei, sondern ein Gerät oder eine Pipe.</translation>
    </message>
    <message>
        <source>The settings file is too large.</source>
        <translation>Die Einstellungsdatei ist zu groß.</translation>
    </message>
    <message>
        <source>A file stands where the folder %1 should be.</source>
        <translation>Wo der Ordner %1 sein sollte, steht eine Datei.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Der Ordner %1 existiert nicht.</translation>
    </message>
    <message>
        <source>You are not allowed to change the settings file or its folder.</source>
        <translation>Du darfst die Einstellungsdatei oder ihren Ordner nicht ändern.</translation>
    </message>
    <message>
        <source>The settings file is on a disk that can only be read.</source>
        <translation>Die Einstellungsdatei liegt auf einem Datenträger, der nur gelesen werden kann.</translation>
    </message>
    <message>
        <source>There is no room left on the disk.</source>
        <translation>Auf dem Datenträger ist kein Platz mehr.</translation>
    </message>
    <message>
        <source>Another program is using the settings file.</source>
        <translation>Ein anderes Programm verwendet die Einstellungsdatei.</translation>
    </message>
    <message>
        <source>The system reports: %1</source>
        <translation>Das System meldet: %1</translation>
    </message>
</context>
<context>
    <name>Trewarddlg</name>
    <message>
        <source>Problem solved, take a break!</source>
        <translation>Alle Aufgaben gelöst – mach eine Pause!</translation>
    </message>
    <message>
        <source>Winner!  Hooray!</source>
        <translation>Gewonnen!  Hurra!</translation>
    </message>
    <message>
        <source>Yippie!</source>
        <translation>Juhu!</translation>
    </message>
    <message>
        <source>Way to go !</source>
        <translation>Weiter so!</translation>
    </message>
    <message>
        <source>Hot dog!</source>
        <translation>Spitze!</translation>
    </message>
    <message>
        <source>Whoopie!</source>
        <translation>Juchhe!</translation>
    </message>
    <message>
        <source>Cheers</source>
        <translation>Jubelrufe</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>Reward picture</source>
        <translation>Belohnungsbild</translation>
    </message>
</context>
<context>
    <name>UMakeCaption</name>
    <message>
        <source>Made by the Quorvale developers</source>
        <translation>Ein Spiel der Quorvale-Entwickler</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>no operations are allowed; name some with --operations</source>
        <translation>keine Rechenzeichen erlaubt; nenne welche mit --operations</translation>
    </message>
    <message>
        <source>no problem can be made with these operations and a Max Value of %1</source>
        <translation>mit diesen Rechenzeichen und der größten Zahl %1 lässt sich keine Aufgabe bilden</translation>
    </message>
    <message>
        <source>Quorvale worksheet</source>
        <translation>Quorvale-Arbeitsblatt</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Seed: %1</source>
        <translation>Blattnummer: %1</translation>
    </message>
    <message>
        <source>Find one equation (N1 op1 N2) op2 N3 = N4 that holds in all four groups, and write it in letters.</source>
        <translation>Finde eine Gleichung (N1 op1 N2) op2 N3 = N4, die in allen vier Gruppen gilt, und schreibe sie mit Buchstaben.</translation>
    </message>
    <message>
        <source>Problem %1</source>
        <translation>Aufgabe %1</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>Lösungen</translation>
    </message>
    <message>
        <source>Answer key (continued)</source>
        <translation>Lösungen (Fortsetzung)</translation>
    </message>
    <message>
        <source>Equation:</source>
        <translation>Gleichung:</translation>
    </message>
    <message>
        <source>cannot start a new page</source>
        <translation>keine neue Seite möglich</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>das ist ein Ordner</translation>
    </message>
    <message>
        <source>the PDF writer did not start</source>
        <translation>die PDF-Ausgabe ließ sich nicht starten</translation>
    </message>
    <message>
        <source>the PDF writer failed</source>
        <translation>die PDF-Ausgabe ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>das ist ein Gerät, keine normale Datei</translation>
    </message>
    <message>
        <source>it is a named pipe (FIFO), not a regular file</source>
        <translation>das ist eine benannte Pipe (FIFO), keine normale Datei</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>das ist ein Socket, keine normale Datei</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>das ist keine normale Datei</translation>
    </message>
    <message>
        <source>no space is left on the device</source>
        <translation>auf dem Datenträger ist kein Platz mehr frei</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>das Speicherkontingent ist aufgebraucht</translation>
    </message>
    <message>
        <source>access is denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>der Ordner existiert nicht</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>ein Teil des Pfads ist kein Ordner</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>das Dateisystem ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the symbolic links form a loop</source>
        <translation>die symbolischen Links bilden eine Schleife</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>der Name ist zu lang</translation>
    </message>
    <message>
        <source>the device reported an input/output error</source>
        <translation>der Datenträger meldete einen Ein-/Ausgabefehler</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Level: %1</source>
        <translation>Stufe: %1</translation>
    </message>
    <message>
        <source>Problems: %1</source>
        <translation>Aufgaben: %1</translation>
    </message>
    <message>
        <source>Class:</source>
        <translation>Klasse:</translation>
    </message>
    <message>
        <source>Sheet code: %1</source>
        <translation>Blattcode: %1</translation>
    </message>
    <message>
        <source>To check your work: in Quorvale, right-click and choose &quot;Sheet code...&quot; (or press Ctrl+K), then type the code.</source>
        <translation>So prüfst du deine Arbeit: Klicke in Quorvale mit der rechten Maustaste, wähle „Blattcode...“ (oder drücke Strg+K) und tippe den Code ein.</translation>
    </message>
    <message>
        <source>Working:</source>
        <translation>Nebenrechnung:</translation>
    </message>
    <message>
        <source>One equation for each problem, with every step a whole number up to the Max Value where one exists; other equations may hold as well.</source>
        <translation>Eine Gleichung für jede Aufgabe, bei der jeder Schritt eine ganze Zahl bis zur größten Zahl ist, wo es eine solche gibt; andere Gleichungen können auch stimmen.</translation>
    </message>
    <message>
        <source>Answer key, sheet code %1, page %2 of %3</source>
        <translation>Lösungen, Blattcode %1, Seite %2 von %3</translation>
    </message>
    <message>
        <source>Quorvale worksheet, sheet code %1, page %2 of %3</source>
        <translation>Quorvale-Arbeitsblatt, Blattcode %1, Seite %2 von %3</translation>
    </message>
    <message>
        <source>Score: ______ of %1</source>
        <translation>Punkte: ______ von %1</translation>
    </message>
    <message>
        <source>Example, solved:</source>
        <translation>Beispiel, gelöst:</translation>
    </message>
    <message>
        <source>it is the same file as the sheet %1</source>
        <translation>das ist dieselbe Datei wie das Arbeitsblatt %1</translation>
    </message>
</context>
<context>
    <name>quorvale::HelpWindow</name>
    <message>
        <source>How to play</source>
        <translation>So wird gespielt</translation>
    </message>
    <message>
        <source>Each of the four pink panels holds four numbers, labelled A, B, C and D. Find one equation of the form (N1 op1 N2) op2 N3 = N4 that holds in all four groups at once.</source>
        <translation>Jedes der vier rosa Felder enthält vier Zahlen mit den Buchstaben A, B, C und D. Finde eine Gleichung der Form (N1 op1 N2) op2 N3 = N4, die in allen vier Gruppen zugleich gilt.</translation>
    </message>
    <message>
        <source>Build it in the blue panel: in each of its six columns pick one item, a letter, an operation, a letter, an operation, a letter and the letter of the answer. The line above the columns shows your equation. Then click &quot;Check this equation&quot;.</source>
        <translation>Stelle sie im blauen Feld zusammen: Wähle in jeder seiner sechs Spalten eins aus, einen Buchstaben, ein Rechenzeichen, einen Buchstaben, ein Rechenzeichen, einen Buchstaben und den Buchstaben des Ergebnisses. Die Zeile über den Spalten zeigt deine Gleichung. Dann klicke auf „Gleichung prüfen“.</translation>
    </message>
    <message>
        <source>An example</source>
        <translation>Ein Beispiel</translation>
    </message>
    <message>
        <source>The groups are A = 2, B = 3, C = 4, D = 10; A = 3, B = 4, C = 5, D = 17; A = 5, B = 2, C = 1, D = 11 and A = 4, B = 4, C = 2, D = 18.</source>
        <translation>Die Gruppen sind A = 2, B = 3, C = 4, D = 10; A = 3, B = 4, C = 5, D = 17; A = 5, B = 2, C = 1, D = 11 und A = 4, B = 4, C = 2, D = 18.</translation>
    </message>
    <message>
        <source>(A × B) + C = D holds in every group: (2 × 3) + 4 = 10, (3 × 4) + 5 = 17, (5 × 2) + 1 = 11 and (4 × 4) + 2 = 18. So pick A, ×, B, +, C and D in the six columns.</source>
        <translation>(A × B) + C = D gilt in jeder Gruppe: (2 × 3) + 4 = 10, (3 × 4) + 5 = 17, (5 × 2) + 1 = 11 und (4 × 4) + 2 = 18. Wähle also A, ×, B, +, C und D in den sechs Spalten.</translation>
    </message>
    <message>
        <source>How credit is given</source>
        <translation>So gibt es Punkte</translation>
    </message>
    <message>
        <source>A correct equation at the first try earns 1 point, after a wrong try ½ point. A problem whose solution was shown with &quot;Show  a solution&quot; earns nothing.</source>
        <translation>Eine richtige Gleichung im ersten Versuch bringt 1 Punkt, nach einem falschen Versuch einen halben Punkt (½). Eine Aufgabe, deren Lösung mit „Lösung zeigen“ gezeigt wurde, bringt nichts.</translation>
    </message>
    <message>
        <source>When a set of problems ends and your share of the credit reaches the reward level, a reward picture and sound appear. The first problem after the start is a sample, shown already solved: it does not count.</source>
        <translation>Wenn eine Runde zu Ende ist und du genug Punkte für die Belohnung hast, erscheinen ein Belohnungsbild und ein Klang. Die erste Aufgabe nach dem Start ist ein Beispiel und schon gelöst: Sie zählt nicht.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>&quot;Options&quot;, at the bottom right, chooses the allowed operations, the Max Value, the number of problems per set and the credit that earns the reward. They are kept in %1.</source>
        <translation>„Optionen“ unten rechts legt die erlaubten Rechenzeichen fest, die größte Zahl, die Anzahl der Aufgaben pro Runde und die Punkte, die für die Belohnung nötig sind. Sie stehen in %1.</translation>
    </message>
    <message>
        <source>Reward pictures (*.jpg) and sounds (*.wav) are taken from %1.</source>
        <translation>Belohnungsbilder (*.jpg) und -klänge (*.wav) kommen aus %1.</translation>
    </message>
    <message>
        <source>Quorvale Help</source>
        <translation>Quorvale-Hilfe</translation>
    </message>
    <message>
        <source>Quorvale %1</source>
        <translation>Quorvale %1</translation>
    </message>
    <message>
        <source>An arithmetic puzzle for learners.</source>
        <translation>Ein Rechenrätsel zum Lernen.</translation>
    </message>
    <message>
        <source>Free software under the MIT licence.</source>
        <translation>Freie Software unter der MIT-Lizenz.</translation>
    </message>
    <message>
        <source>Built with Qt %1 and libjpeg.</source>
        <translation>Erstellt mit Qt %1 und libjpeg.</translation>
    </message>
    <message>
        <source>About Quorvale</source>
        <translation>Über Quorvale</translation>
    </message>
    <message>
        <source>If every operation is switched off, the game stops at the start with &quot;No operations available&quot;. Start it once with --reset-settings: that removes the settings file, and the game starts with the defaults again.</source>
        <translation>Wenn alle Rechenzeichen ausgeschaltet sind, hört das Spiel beim Start mit „Keine Rechenzeichen erlaubt“ auf. Starte es einmal mit --reset-settings: Das löscht die Einstellungsdatei, und das Spiel startet wieder mit den Grundeinstellungen.</translation>
    </message>
    <message>
        <source>The four groups of numbers, each with A, B, C and D. Under each group, the equation of a solution once it is shown.</source>
        <translation>Die vier Zahlengruppen, jede mit A, B, C und D. Unter jeder Gruppe steht die Gleichung einer Lösung, sobald sie gezeigt wird.</translation>
    </message>
    <message>
        <source>The rules of the game.</source>
        <translation>Die Spielregeln.</translation>
    </message>
    <message>
        <source>What to do next.</source>
        <translation>Was als Nächstes zu tun ist.</translation>
    </message>
    <message>
        <source>The six columns where you build your equation: a letter, an operation, a letter, an operation, a letter and the letter of the answer.</source>
        <translation>Die sechs Spalten, in denen du deine Gleichung baust: ein Buchstabe, ein Rechenzeichen, ein Buchstabe, ein Rechenzeichen, ein Buchstabe und der Buchstabe des Ergebnisses.</translation>
    </message>
    <message>
        <source>Your equation as you build it.</source>
        <translation>Deine Gleichung, während du sie baust.</translation>
    </message>
    <message>
        <source>Checks your equation.</source>
        <translation>Prüft deine Gleichung.</translation>
    </message>
    <message>
        <source>Which problem of the set this is. Point at it to see the sheet code of the problems you are playing.</source>
        <translation>Die wievielte Aufgabe der Runde das ist. Zeig mit der Maus darauf, dann siehst du den Blattcode der Aufgaben, die du spielst.</translation>
    </message>
    <message>
        <source>Skips to a new problem.</source>
        <translation>Springt zu einer neuen Aufgabe.</translation>
    </message>
    <message>
        <source>Shows a solution; the problem then earns no credit.</source>
        <translation>Zeigt eine Lösung; die Aufgabe bringt dann keine Punkte.</translation>
    </message>
    <message>
        <source>Your score in this set.</source>
        <translation>Deine Punkte in dieser Runde.</translation>
    </message>
    <message>
        <source>Starts a new set.</source>
        <translation>Beginnt eine neue Runde.</translation>
    </message>
    <message>
        <source>The operations, the Max Value, the problems per set and the reward level.</source>
        <translation>Die Rechenzeichen, die größte Zahl, die Aufgaben pro Runde und was für die Belohnung nötig ist.</translation>
    </message>
    <message>
        <source>The window</source>
        <translation>Das Fenster</translation>
    </message>
    <message>
        <source>The numbers in the picture mark these parts:</source>
        <translation>Die Zahlen im Bild zeigen diese Teile:</translation>
    </message>
    <message>
        <source>&quot;Levels...&quot; (Ctrl+L) chooses the operations and the Max Value in one step: %1. After %2 sets in a row that earn the reward, the game offers the next level. Options shows what a level chose, and you can still change it there.</source>
        <translation>„Stufen...“ (Strg+L) wählt die Rechenzeichen und die größte Zahl in einem Schritt: %1. Nach %2 Runden hintereinander mit Belohnung bietet das Spiel die nächste Stufe an. „Optionen“ zeigt, was eine Stufe gewählt hat, und dort lässt es sich noch ändern.</translation>
    </message>
    <message>
        <source>For parents: progress and levels</source>
        <translation>Für Eltern: Fortschritt und Stufen</translation>
    </message>
    <message>
        <source>The game keeps a record of the sets each player plays on this computer. &quot;Progress...&quot; in the menu of the right mouse button (or Ctrl+P) shows them with their scores and a chart. There &quot;Export...&quot; saves the record as a spreadsheet file (CSV) or a PDF, and &quot;Print...&quot; prints it.</source>
        <translation>Das Spiel zeichnet die Runden auf, die jedes Kind an diesem Computer spielt. „Fortschritt...“ im Menü der rechten Maustaste (oder Strg+P) zeigt sie mit ihren Punkten und einem Diagramm. Dort speichert „Exportieren...“ den Fortschritt als Tabellendatei (CSV) oder als PDF, und „Drucken...“ druckt ihn.</translation>
    </message>
    <message>
        <source>For teachers: worksheets and sheet codes</source>
        <translation>Für Lehrkräfte: Arbeitsblätter und Blattcodes</translation>
    </message>
    <message>
        <source>&quot;Make a worksheet...&quot; in the menu of the right mouse button makes a printable worksheet: choose the number of problems, and a level or the operations and the Max Value. It shows the seed, which you can change: the same seed and choices make the same sheet again. The answer key comes on pages of its own at the end or in a file of its own. Save the sheet as a PDF or print it.</source>
        <translation>„Arbeitsblatt erstellen...“ im Menü der rechten Maustaste erstellt ein druckbares Arbeitsblatt mit der gewählten Anzahl von Aufgaben und einer Stufe oder den gewählten Rechenzeichen und der größten Zahl. Es zeigt die Blattnummer, die sich ändern lässt: Dieselbe Blattnummer und dieselbe Wahl ergeben wieder dasselbe Blatt. Die Lösungen stehen auf eigenen Seiten am Ende oder in einer eigenen Datei. Das Blatt lässt sich als PDF speichern oder drucken.</translation>
    </message>
    <message>
        <source>Every sheet carries its sheet code. A pupil who types it with &quot;Sheet code...&quot; (Ctrl+K) gets the sheet&apos;s problems in the sheet&apos;s order, as one set as long as the sheet, to check the work; the pupil&apos;s Options stay as they are. The codes of sheets printed by earlier versions still work.</source>
        <translation>Jedes Blatt trägt seinen Blattcode. Ein Kind, das ihn mit „Blattcode...“ (Strg+K) eintippt, bekommt die Aufgaben des Blatts in derselben Reihenfolge, als eine Runde so lang wie das Blatt, und kann seine Arbeit prüfen; seine Optionen bleiben, wie sie sind. Die Codes von Blättern, die ältere Versionen gedruckt haben, gelten weiter.</translation>
    </message>
    <message>
        <source>The command line makes the same sheets with --worksheet; --help lists all its options.</source>
        <translation>Die Kommandozeile erstellt dieselben Blätter mit --worksheet; --help zeigt alle ihre Optionen.</translation>
    </message>
    <message>
        <source>Handing in and the class report</source>
        <translation>Abgeben und der Klassenbericht</translation>
    </message>
    <message>
        <source>A pupil hands in the record with &quot;Hand in my progress...&quot; in the Progress window or in the menu of the right mouse button. It writes the pupil&apos;s export (the file of --progress -o NAME.csv) into the class folder, named after the pupil&apos;s login name, and replaces only that pupil&apos;s own earlier file. The class folder is chosen once and remembered; a school can set it for every pupil in %1, with the line HandInFolder= followed by the folder.</source>
        <translation>Ein Kind gibt seinen Fortschritt mit „Fortschritt abgeben...“ im Fortschrittsfenster oder im Menü der rechten Maustaste ab. Das schreibt seinen Export (die Datei von --progress -o NAME.csv) in den Klassenordner, benannt nach seinem Anmeldenamen, und ersetzt nur seine eigene frühere Datei. Der Klassenordner wird einmal gewählt und gemerkt; eine Schule kann ihn für alle Kinder in %1 festlegen, mit der Zeile HandInFolder= und dem Ordner dahinter.</translation>
    </message>
    <message>
        <source>&quot;Class report...&quot; in the menu of the right mouse button reads the exports in a class folder: a table of the learners that sorts by any column, the class&apos;s chart, and the files left out with the reason. Save it as a PDF or a CSV file, or print it. The command line makes it too, with --class-report.</source>
        <translation>„Klassenbericht...“ im Menü der rechten Maustaste liest die Exporte in einem Klassenordner: eine Tabelle der Kinder, die sich nach jeder Spalte sortieren lässt, das Diagramm der Klasse und die ausgelassenen Dateien mit dem Grund. Er lässt sich als PDF- oder CSV-Datei speichern oder drucken. Die Kommandozeile erstellt ihn auch, mit --class-report.</translation>
    </message>
    <message>
        <source>Where files live</source>
        <translation>Wo die Dateien liegen</translation>
    </message>
    <message>
        <source>The record of play is kept in %1.</source>
        <translation>Der Fortschritt wird in %1 aufgezeichnet.</translation>
    </message>
    <message>
        <source>The window&apos;s size is kept in %1.</source>
        <translation>Die Größe des Fensters steht in %1.</translation>
    </message>
    <message>
        <source>From the desktop&apos;s menu, the game&apos;s entry offers &quot;Reset settings&quot; (right-click it): it asks first, then does the same.</source>
        <translation>Im Menü des Desktops bietet der Eintrag des Spiels „Einstellungen zurücksetzen“ an (mit der rechten Maustaste): Es fragt erst und tut dann dasselbe.</translation>
    </message>
    <message>
        <source>Right-click the window&apos;s background for its menu: %1.</source>
        <translation>Ein Klick mit der rechten Maustaste auf den Hintergrund des Fensters öffnet sein Menü: %1.</translation>
    </message>
</context>
<context>
    <name>quorvale::LevelsDialog</name>
    <message>
        <source>Levels</source>
        <translation>Stufen</translation>
    </message>
    <message>
        <source>Choose a level. It sets the operations and the largest value; Options shows them, and you can still change them there.</source>
        <translation>Wähle eine Stufe. Sie legt die Rechenzeichen und die größte Zahl fest; unter „Optionen“ siehst du sie und kannst sie dort noch ändern.</translation>
    </message>
</context>
<context>
    <name>quorvale::SheetCodeDialog</name>
    <message>
        <source>Sheet code</source>
        <translation>Blattcode</translation>
    </message>
    <message>
        <source>Type the sheet code printed on your worksheet. You get its problems in its order, to check your work; your Options stay as they are.</source>
        <translation>Tippe den Blattcode ein, der auf deinem Arbeitsblatt steht. Du bekommst die Aufgaben des Blatts in derselben Reihenfolge und kannst deine Arbeit prüfen; deine Optionen bleiben, wie sie sind.</translation>
    </message>
    <message>
        <source>Type the code first.</source>
        <translation>Tippe zuerst den Code ein.</translation>
    </message>
    <message>
        <source>A sheet code has no &quot;%1&quot;: it uses the digits and the capital letters but I, L, O and U.</source>
        <translation>Ein Blattcode hat kein „%1“: Er besteht aus Ziffern und großen Buchstaben außer I, L, O und U.</translation>
    </message>
    <message>
        <source>This code is too short for a sheet code.</source>
        <translation>Dieser Code ist zu kurz für einen Blattcode.</translation>
    </message>
    <message>
        <source>This code is too long for a sheet code.</source>
        <translation>Dieser Code ist zu lang für einen Blattcode.</translation>
    </message>
    <message>
        <source>This is not a sheet code: a character is wrong, missing or extra. Check it against your worksheet.</source>
        <translation>Das ist kein Blattcode: Ein Zeichen ist falsch, fehlt oder ist zu viel. Vergleiche ihn mit deinem Arbeitsblatt.</translation>
    </message>
    <message>
        <source>Seed %1</source>
        <translation>Blattnummer %1</translation>
    </message>
    <message>
        <source>Sheet code %1: type it with &quot;Sheet code...&quot; in the menu of the right mouse button (or Ctrl+K) to get the same problems in the same order. Seed %2.</source>
        <translation>Blattcode %1: Tippe ihn mit „Blattcode...“ im Menü der rechten Maustaste ein (oder Strg+K), um dieselben Aufgaben in derselben Reihenfolge zu bekommen. Blattnummer %2.</translation>
    </message>
</context>
</TS>
