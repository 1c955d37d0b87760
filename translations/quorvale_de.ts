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
</TS>
