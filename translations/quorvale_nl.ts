<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>CommandLine</name>
    <message>
        <source>An arithmetic puzzle: find the equation that holds in all four groups of numbers.</source>
        <translation>Een rekenpuzzel: vind de vergelijking die in alle vier groepen getallen klopt.</translation>
    </message>
    <message>
        <source>Quorvale: unexpected argument &apos;%1&apos;</source>
        <translation>Quorvale: onverwacht argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the number of problems must be a whole number from 1 to %1, not &apos;%2&apos;</source>
        <translation>het aantal opgaven moet een geheel getal van 1 tot en met %1 zijn, niet &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--worksheet needs -o FILE.pdf</source>
        <translation>--worksheet vereist -o FILE.pdf</translation>
    </message>
    <message>
        <source>-o needs the name of the PDF file to write</source>
        <translation>-o vereist de naam van het te schrijven PDF-bestand</translation>
    </message>
    <message>
        <source>unknown operation &apos;%1&apos; in &apos;%2&apos; (use + - x /)</source>
        <translation>onbekende bewerking &apos;%1&apos; in &apos;%2&apos; (gebruik + - x /)</translation>
    </message>
    <message>
        <source>--operations needs at least one of + - x /</source>
        <translation>--operations vereist minstens één van de tekens + - x /</translation>
    </message>
    <message>
        <source>the largest value must be a whole number from %1 to %2, not &apos;%3&apos;</source>
        <translation>de maximumwaarde moet een geheel getal van %1 tot en met %2 zijn, niet &apos;%3&apos;</translation>
    </message>
    <message>
        <source>Lists the settings file and every reward picture and sound the game would use.</source>
        <translation>Toont het instellingenbestand en alle beloningsafbeeldingen en -geluiden die het spel zou gebruiken.</translation>
    </message>
    <message>
        <source>Start the random source from N instead of the clock: the same seed and settings give the same problems in the same order.</source>
        <translation>Start de toevalsgenerator met N in plaats van met de klok: hetzelfde startgetal en dezelfde instellingen geven dezelfde opgaven in dezelfde volgorde.</translation>
    </message>
    <message>
        <source>Write a printable worksheet of COUNT problems (1 to %1) with its answer key to the PDF file given by -o, and exit.</source>
        <translation>Schrijft een afdrukbaar werkblad met COUNT opgaven (1 tot en met %1) en de antwoorden naar het met -o opgegeven PDF-bestand, en stopt dan.</translation>
    </message>
    <message>
        <source>The PDF file that --worksheet writes.</source>
        <translation>Het PDF-bestand dat --worksheet schrijft.</translation>
    </message>
    <message>
        <source>With --worksheet: the allowed operations instead of the settings file&apos;s, e.g. &quot;+-x/&quot; or &quot;+x&quot;.</source>
        <translation>Met --worksheet: de toegestane bewerkingen in plaats van die uit het instellingenbestand, bijv. &quot;+-x/&quot; of &quot;+x&quot;.</translation>
    </message>
    <message>
        <source>With --worksheet: the largest value (%1 to %2) instead of the settings file&apos;s.</source>
        <translation>Met --worksheet: de maximumwaarde (%1 tot en met %2) in plaats van die uit het instellingenbestand.</translation>
    </message>
    <message>
        <source>the seed must be a whole number from 0 to %1, not &apos;%2&apos;</source>
        <translation>het startgetal moet een geheel getal van 0 tot en met %1 zijn, niet &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--%1 is only used with --worksheet</source>
        <translation>--%1 wordt alleen met --worksheet gebruikt</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>Cannot show the picture &quot;%1&quot;: %2</source>
        <translation>Kan de afbeelding &quot;%1&quot; niet tonen: %2</translation>
    </message>
    <message>
        <source>the picture is too large</source>
        <translation>de afbeelding is te groot</translation>
    </message>
    <message>
        <source>not enough memory for the picture</source>
        <translation>niet genoeg geheugen voor de afbeelding</translation>
    </message>
    <message>
        <source>unknown picture format</source>
        <translation>onbekend afbeeldingsformaat</translation>
    </message>
    <message>
        <source>the picture has too many scans</source>
        <translation>de afbeelding heeft te veel doorgangen</translation>
    </message>
</context>
<context>
    <name>ProgramFolder</name>
    <message>
        <source>cannot find the folder that holds the game (%1).</source>
        <translation>de map waarin het spel staat, is niet te vinden (%1).</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>the file does not exist</source>
        <translation>het bestand bestaat niet</translation>
    </message>
    <message>
        <source>access is denied</source>
        <translation>toegang geweigerd</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>het is een map, geen bestand</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>het is geen gewoon bestand</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>het bestand is te groot</translation>
    </message>
</context>
<context>
    <name>Scoring</name>
    <message>
        <source>Oh no, I&apos;m not going to fill in those blanks for you!</source>
        <translation>O nee, die lege plekken ga ik niet voor je invullen!</translation>
    </message>
    <message>
        <source>Sorry, each variable must occur exactly one time</source>
        <translation>Helaas, elke variabele moet precies één keer voorkomen</translation>
    </message>
    <message>
        <source>Sorry</source>
        <translation>Helaas</translation>
    </message>
    <message>
        <source>Hey! No extra credit for solving twice!</source>
        <translation>Hé! Twee keer oplossen levert geen extra punten op!</translation>
    </message>
    <message>
        <source>You got it!</source>
        <translation>Goed zo!</translation>
    </message>
    <message>
        <source>Correct, but only half credit for multiple guesses</source>
        <translation>Juist, maar slechts een half punt na meerdere pogingen</translation>
    </message>
    <message>
        <source>Nice try on this set of problems, but I&apos;m sure you can do better.</source>
        <translation>Mooi geprobeerd bij deze reeks opgaven, maar ik weet zeker dat je het beter kunt.</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>Cannot play the sound &quot;%1&quot;: %2</source>
        <translation>Kan het geluid &quot;%1&quot; niet afspelen: %2</translation>
    </message>
    <message>
        <source>the sound module cannot be loaded (%1)</source>
        <translation>de geluidsmodule kan niet worden geladen (%1)</translation>
    </message>
    <message>
        <source>the sound module &quot;%1&quot; does not belong to this version of the game</source>
        <translation>de geluidsmodule &quot;%1&quot; hoort niet bij deze versie van het spel</translation>
    </message>
    <message>
        <source>the sound module &quot;%1&quot; gave no player</source>
        <translation>de geluidsmodule &quot;%1&quot; gaf geen speler</translation>
    </message>
    <message>
        <source>the file is not a WAV sound</source>
        <translation>het bestand is geen WAV-geluid</translation>
    </message>
    <message>
        <source>the sound has no channels</source>
        <translation>het geluid heeft geen kanalen</translation>
    </message>
    <message>
        <source>the sound is too long</source>
        <translation>het geluid is te lang</translation>
    </message>
    <message>
        <source>no sound device</source>
        <translation>geen geluidsapparaat</translation>
    </message>
    <message>
        <source>the sound&apos;s rate of %1 Hz is too low</source>
        <translation>de samplefrequentie van het geluid, %1 Hz, is te laag</translation>
    </message>
</context>
<context>
    <name>StartSeed</name>
    <message>
        <source>Seed %1: start Quorvale with --seed %1 and the same options to get the same problems in the same order.</source>
        <translation>Startgetal %1: start Quorvale met --seed %1 en dezelfde opties om dezelfde opgaven in dezelfde volgorde te krijgen.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Problem %1 of %2</source>
        <translation>Opgave %1 van %2</translation>
    </message>
    <message>
        <source> Score: 0 of 0</source>
        <translation> Score: 0 van 0</translation>
    </message>
    <message>
        <source>No operations available, program halted</source>
        <translation>Geen bewerkingen beschikbaar, programma gestopt</translation>
    </message>
    <message>
        <source>SAMPLE, Click &quot;Generate&quot; button to start</source>
        <translation>VOORBEELD, klik op &quot;Nieuwe opgave&quot; om te beginnen</translation>
    </message>
    <message>
        <source>Click 4 variables and 2 operations to form an equation that is satisfied by the number sets above</source>
        <translation>Kies 4 variabelen en 2 bewerkingen voor een vergelijking die klopt in alle groepen hierboven</translation>
    </message>
    <message>
        <source>Range check error: group %1</source>
        <translation>Bereikfout: groep %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; is geen geldig geheel getal</translation>
    </message>
    <message>
        <source>Range check error: letter %1</source>
        <translation>Bereikfout: letter %1</translation>
    </message>
    <message>
        <source>Score: %1 of %2</source>
        <translation>Score: %1 van %2</translation>
    </message>
    <message>
        <source>No solution found</source>
        <translation>Geen oplossing gevonden</translation>
    </message>
    <message>
        <source>Range check error: answer column %1</source>
        <translation>Bereikfout: antwoordkolom %1</translation>
    </message>
    <message>
        <source>Above are 4 groups of 4 numbers.  Each </source>
        <translation>Hierboven staan 4 groepen van 4 getallen. Elk </translation>
    </message>
    <message>
        <source>number within a group is labeled as A, B, C, or </source>
        <translation>getal in een groep heeft de letter A, B, C of </translation>
    </message>
    <message>
        <source>D.  Combine some arrangement of the four </source>
        <translation>D. Zet de vier getallen in een volgorde en </translation>
    </message>
    <message>
        <source>numbers with two operands to form a valid </source>
        <translation>verbind ze met twee bewerkingen tot een </translation>
    </message>
    <message>
        <source>equation of the form (N1 op1 N2) op2 N3 = </source>
        <translation>vergelijking (N1 op1 N2) op2 N3 = N4. </translation>
    </message>
    <message>
        <source>N4.   For example, numbers shown above </source>
        <translation>De getallen hierboven kloppen bijvoorbeeld </translation>
    </message>
    <message>
        <source>satisfy  the equation shown in the box at right.</source>
        <translation>met de vergelijking in het vak rechts.</translation>
    </message>
    <message>
        <source>Click the &quot;Generate New Problem&quot; button and </source>
        <translation>Klik op de knop &quot;Nieuwe opgave&quot; en vul dan </translation>
    </message>
    <message>
        <source>then enter your solution in the box by selecting </source>
        <translation>je oplossing in het vak in door de vier </translation>
    </message>
    <message>
        <source>the four variables and the two operators.</source>
        <translation>variabelen en de twee bewerkingen te kiezen.</translation>
    </message>
    <message>
        <source>Get enough equations correct and you&apos;ll get a </source>
        <translation>Maak genoeg vergelijkingen goed en je krijgt </translation>
    </message>
    <message>
        <source>reward.</source>
        <translation>een beloning.</translation>
    </message>
    <message>
        <source>(Click Options button for more problem </source>
        <translation>(Klik op Opties voor meer keuzes voor de </translation>
    </message>
    <message>
        <source>choices.)</source>
        <translation>opgaven.)</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Groep %1</translation>
    </message>
    <message>
        <source>Group %1, %2</source>
        <translation>Groep %1, %2</translation>
    </message>
    <message>
        <source>Solution of group %1</source>
        <translation>Oplossing van groep %1</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regels</translation>
    </message>
    <message>
        <source>Your equation</source>
        <translation>Jouw vergelijking</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Instructie</translation>
    </message>
    <message>
        <source>Equation</source>
        <translation>Vergelijking</translation>
    </message>
    <message>
        <source>First number</source>
        <translation>Eerste getal</translation>
    </message>
    <message>
        <source>First operation</source>
        <translation>Eerste bewerking</translation>
    </message>
    <message>
        <source>Second number</source>
        <translation>Tweede getal</translation>
    </message>
    <message>
        <source>Second operation</source>
        <translation>Tweede bewerking</translation>
    </message>
    <message>
        <source>Third number</source>
        <translation>Derde getal</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwoord</translation>
    </message>
    <message>
        <source>Check this equation</source>
        <translation>Controleer dit</translation>
    </message>
    <message>
        <source>Problem count</source>
        <translation>Opgaventeller</translation>
    </message>
    <message>
        <source>Generate a new problem</source>
        <translation>Nieuwe opgave</translation>
    </message>
    <message>
        <source>Show  a solution</source>
        <translation>Toon een oplossing</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>There is no problem on the board: no problem could be made with these settings. Choose others in Options.</source>
        <translation>Er is geen opgave: met deze instellingen kon geen opgave worden gemaakt. Kies andere bij Opties.</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Max Value</source>
        <translation>Maximumwaarde</translation>
    </message>
    <message>
        <source>Problems per set</source>
        <translation>Opgaven per reeks</translation>
    </message>
    <message>
        <source>% Correct for reward</source>
        <translation>% voor beloning</translation>
    </message>
    <message>
        <source>Allowed Operations</source>
        <translation>Toegestane bewerkingen</translation>
    </message>
    <message>
        <source>Note: any .jpg image files in the program folder are randomly displayed with the reward screen,  Any .wav sound files in the program folder  are randomly played with the reward screen.</source>
        <translation>Let op: .jpg-afbeeldingen in de programmamap worden willekeurig getoond bij het beloningsscherm, .wav-geluiden in de programmamap worden er willekeurig bij afgespeeld.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Unable to write to %1.</source>
        <translation>Kan niet schrijven naar %1.</translation>
    </message>
    <message>
        <source>Note: any .jpg image files in %1 are randomly displayed with the reward screen,  Any .wav sound files in that folder  are randomly played with the reward screen.</source>
        <translation>Let op: .jpg-afbeeldingen in %1 worden willekeurig getoond bij het beloningsscherm, .wav-geluiden in die map worden er willekeurig bij afgespeeld.</translation>
    </message>
</context>
<context>
    <name>Trewarddlg</name>
    <message>
        <source>Problem solved, take a break!</source>
        <translation>Opgaven opgelost, neem een pauze!</translation>
    </message>
    <message>
        <source>Winner!  Hooray!</source>
        <translation>Gewonnen!  Hoera!</translation>
    </message>
    <message>
        <source>Yippie!</source>
        <translation>Joepie!</translation>
    </message>
    <message>
        <source>Way to go !</source>
        <translation>Goed gedaan!</translation>
    </message>
    <message>
        <source>Hot dog!</source>
        <translation>Super!</translation>
    </message>
    <message>
        <source>Whoopie!</source>
        <translation>Jippie!</translation>
    </message>
    <message>
        <source>Cheers</source>
        <translation>Gejuich</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Doorgaan</translation>
    </message>
    <message>
        <source>Reward picture</source>
        <translation>Beloningsafbeelding</translation>
    </message>
</context>
<context>
    <name>UMakeCaption</name>
    <message>
        <source>Made by the Quorvale developers</source>
        <translation>Gemaakt door de ontwikkelaars van Quorvale</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>no operations are allowed; name some with --operations</source>
        <translation>geen bewerkingen toegestaan; geef er een of meer op met --operations</translation>
    </message>
    <message>
        <source>no problem can be made with these operations and a largest value of %1</source>
        <translation>met deze bewerkingen en een maximumwaarde van %1 kan geen opgave worden gemaakt</translation>
    </message>
    <message>
        <source>Quorvale worksheet</source>
        <translation>Quorvale-werkblad</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Operations: %1    Largest value: %2    Problems: %3</source>
        <translation>Bewerkingen: %1    Maximumwaarde: %2    Opgaven: %3</translation>
    </message>
    <message>
        <source>Seed: %1</source>
        <translation>Startgetal: %1</translation>
    </message>
    <message>
        <source>To play these problems in this order, set these options and start: Quorvale --seed %1</source>
        <translation>Voor deze opgaven in deze volgorde in het spel stel je deze opties in en start je: Quorvale --seed %1</translation>
    </message>
    <message>
        <source>Find one equation (N1 op1 N2) op2 N3 = N4 that holds in all four groups, and write it in letters.</source>
        <translation>Vind een vergelijking (N1 op1 N2) op2 N3 = N4 die in alle vier groepen klopt en schrijf die in letters.</translation>
    </message>
    <message>
        <source>Problem %1</source>
        <translation>Opgave %1</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>Antwoorden</translation>
    </message>
    <message>
        <source>Answer key (continued)</source>
        <translation>Antwoorden (vervolg)</translation>
    </message>
    <message>
        <source>The first equation the solution search finds; other equations may hold as well.</source>
        <translation>De eerste vergelijking die het zoeken naar een oplossing vindt; andere vergelijkingen kunnen ook kloppen.</translation>
    </message>
    <message>
        <source>Quorvale worksheet, seed %1, page %2 of %3</source>
        <translation>Quorvale-werkblad, startgetal %1, pagina %2 van %3</translation>
    </message>
    <message>
        <source>Equation:</source>
        <translation>Vergelijking:</translation>
    </message>
    <message>
        <source>cannot start a new page</source>
        <translation>kan geen nieuwe pagina beginnen</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>kan %1 niet schrijven: %2</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>het is een map</translation>
    </message>
    <message>
        <source>the PDF writer did not start</source>
        <translation>het schrijven van de PDF kon niet beginnen</translation>
    </message>
    <message>
        <source>the PDF writer failed</source>
        <translation>het schrijven van de PDF is mislukt</translation>
    </message>
</context>
</TS>
