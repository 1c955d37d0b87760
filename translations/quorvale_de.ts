<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
        <translation>unbekannte Rechenart „%1“ in „%2“ (verwende + - x /)</translation>
    </message>
    <message>
        <source>--operations needs at least one of + - x /</source>
        <translation>--operations erfordert mindestens eines der Zeichen + - x /</translation>
    </message>
    <message>
        <source>the largest value must be a whole number from %1 to %2, not &apos;%3&apos;</source>
        <translation>der Höchstwert muss eine ganze Zahl von %1 bis %2 sein, nicht „%3“</translation>
    </message>
    <message>
        <source>Lists the settings file and every reward picture and sound the game would use.</source>
        <translation>Listet die Einstellungsdatei und alle Belohnungsbilder und -klänge auf, die das Spiel verwenden würde.</translation>
    </message>
    <message>
        <source>Start the random source from N instead of the clock: the same seed and settings give the same problems in the same order.</source>
        <translation>Startet den Zufallsgenerator mit N statt mit der Uhrzeit: Derselbe Startwert und dieselben Einstellungen ergeben dieselben Aufgaben in derselben Reihenfolge.</translation>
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
        <translation>Mit --worksheet: die erlaubten Rechenarten statt derer aus der Einstellungsdatei, z.&#xa0;B. &quot;+-x/&quot; oder &quot;+x&quot;.</translation>
    </message>
    <message>
        <source>With --worksheet: the largest value (%1 to %2) instead of the settings file&apos;s.</source>
        <translation>Mit --worksheet: der Höchstwert (%1 bis %2) statt des Werts aus der Einstellungsdatei.</translation>
    </message>
    <message>
        <source>the seed must be a whole number from 0 to %1, not &apos;%2&apos;</source>
        <translation>der Startwert muss eine ganze Zahl von 0 bis %1 sein, nicht „%2“</translation>
    </message>
    <message>
        <source>--%1 is only used with --worksheet</source>
        <translation>--%1 gilt nur zusammen mit --worksheet</translation>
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
    <name>Scoring</name>
    <message>
        <source>Oh no, I&apos;m not going to fill in those blanks for you!</source>
        <translation>Oh nein, diese Lücken fülle ich nicht für dich aus!</translation>
    </message>
    <message>
        <source>Sorry, each variable must occur exactly one time</source>
        <translation>Schade, jede Variable darf nur genau einmal vorkommen</translation>
    </message>
    <message>
        <source>Sorry</source>
        <translation>Schade, leider falsch</translation>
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
        <translation>Gut gemacht in dieser Aufgabenreihe, aber ich bin sicher, du kannst es noch besser.</translation>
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
    <name>StartSeed</name>
    <message>
        <source>Seed %1: start Quorvale with --seed %1 and the same options to get the same problems in the same order.</source>
        <translation>Startwert %1: Starte Quorvale mit --seed %1 und denselben Optionen, dann kommen dieselben Aufgaben in derselben Reihenfolge.</translation>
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
        <translation>Keine Rechenarten erlaubt, Programm beendet</translation>
    </message>
    <message>
        <source>SAMPLE, Click &quot;Generate&quot; button to start</source>
        <translation>BEISPIEL, klicke auf „Neue Aufgabe“, um zu beginnen</translation>
    </message>
    <message>
        <source>Click 4 variables and 2 operations to form an equation that is satisfied by the number sets above</source>
        <translation>Wähle 4 Variablen und 2 Rechenarten für eine Gleichung, die für alle Zahlengruppen oben gilt</translation>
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
        <translation>Zahl einer Gruppe heißt A, B, C oder D. </translation>
    </message>
    <message>
        <source>D.  Combine some arrangement of the four </source>
        <translation>Ordne die vier Zahlen an und verbinde sie </translation>
    </message>
    <message>
        <source>numbers with two operands to form a valid </source>
        <translation>mit zwei Rechenarten zu einer Gleichung </translation>
    </message>
    <message>
        <source>equation of the form (N1 op1 N2) op2 N3 = </source>
        <translation>der Form (N1 op1 N2) op2 N3 = N4. </translation>
    </message>
    <message>
        <source>N4.   For example, numbers shown above </source>
        <translation>Die Zahlen oben erfüllen zum Beispiel die </translation>
    </message>
    <message>
        <source>satisfy  the equation shown in the box at right.</source>
        <translation>Gleichung, die im Kasten rechts steht.</translation>
    </message>
    <message>
        <source>Click the &quot;Generate New Problem&quot; button and </source>
        <translation>Klicke auf „Neue Aufgabe“ und gib dann </translation>
    </message>
    <message>
        <source>then enter your solution in the box by selecting </source>
        <translation>deine Lösung im Kasten ein: Wähle dazu die </translation>
    </message>
    <message>
        <source>the four variables and the two operators.</source>
        <translation>vier Variablen und die zwei Rechenarten.</translation>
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
        <translation>Erste Rechenart</translation>
    </message>
    <message>
        <source>Second number</source>
        <translation>Zweite Zahl</translation>
    </message>
    <message>
        <source>Second operation</source>
        <translation>Zweite Rechenart</translation>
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
        <translation>Neustart</translation>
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
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Max Value</source>
        <translation>Höchstwert</translation>
    </message>
    <message>
        <source>Problems per set</source>
        <translation>Aufgaben pro Reihe</translation>
    </message>
    <message>
        <source>% Correct for reward</source>
        <translation>% für Belohnung</translation>
    </message>
    <message>
        <source>Allowed Operations</source>
        <translation>Erlaubte Rechenarten</translation>
    </message>
    <message>
        <source>Note: any .jpg image files in the program folder are randomly displayed with the reward screen,  Any .wav sound files in the program folder  are randomly played with the reward screen.</source>
        <translation>Hinweis: .jpg-Bilder im Programmordner werden zufällig im Belohnungsfenster gezeigt, .wav-Klänge im Programmordner werden zufällig dazu abgespielt.</translation>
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
        <translation>Hinweis: .jpg-Bilder in %1 werden zufällig im Belohnungsfenster gezeigt, .wav-Klänge in diesem Ordner werden zufällig dazu abgespielt.</translation>
    </message>
</context>
<context>
    <name>Trewarddlg</name>
    <message>
        <source>Problem solved, take a break!</source>
        <translation>Aufgaben gelöst, mach eine Pause!</translation>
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
        <translation>Jubel</translation>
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
        <translation>Gemacht von den Quorvale-Entwicklern</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>no operations are allowed; name some with --operations</source>
        <translation>keine Rechenarten erlaubt; nenne welche mit --operations</translation>
    </message>
    <message>
        <source>no problem can be made with these operations and a largest value of %1</source>
        <translation>mit diesen Rechenarten und dem Höchstwert %1 lässt sich keine Aufgabe bilden</translation>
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
        <source>Operations: %1    Largest value: %2    Problems: %3</source>
        <translation>Rechenarten: %1    Höchstwert: %2    Aufgaben: %3</translation>
    </message>
    <message>
        <source>Seed: %1</source>
        <translation>Startwert: %1</translation>
    </message>
    <message>
        <source>To play these problems in this order, set these options and start: Quorvale --seed %1</source>
        <translation>Zum Nachspielen in dieser Reihenfolge stelle diese Optionen ein und starte: Quorvale --seed %1</translation>
    </message>
    <message>
        <source>Find one equation (N1 op1 N2) op2 N3 = N4 that holds in all four groups, and write it in letters.</source>
        <translation>Finde eine Gleichung (N1 op1 N2) op2 N3 = N4 für alle vier Gruppen und schreibe sie in Buchstaben.</translation>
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
        <source>The first equation the solution search finds; other equations may hold as well.</source>
        <translation>Die erste Gleichung, die die Lösungssuche findet; auch andere Gleichungen können gelten.</translation>
    </message>
    <message>
        <source>Quorvale worksheet, seed %1, page %2 of %3</source>
        <translation>Quorvale-Arbeitsblatt, Startwert %1, Seite %2 von %3</translation>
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
</context>
</TS>
