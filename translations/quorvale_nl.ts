<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>ClassReport</name>
    <message>
        <source>better</source>
        <translation>beter</translation>
    </message>
    <message>
        <source>worse</source>
        <translation>slechter</translation>
    </message>
    <message>
        <source>about the same</source>
        <translation>ongeveer gelijk</translation>
    </message>
    <message>
        <source>damaged at line %1, left out</source>
        <translation>beschadigd op regel %1, weggelaten</translation>
    </message>
    <message>
        <source>not a progress export, left out</source>
        <translation>geen export van de voortgang, weggelaten</translation>
    </message>
    <message>
        <source>Quorvale class report</source>
        <translation>Quorvale-klasoverzicht</translation>
    </message>
    <message>
        <source>Folder: %1</source>
        <translation>Map: %1</translation>
    </message>
    <message>
        <source>Made on %1</source>
        <translation>Gemaakt op %1</translation>
    </message>
    <message>
        <source>Learner</source>
        <translation>Leerling</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Reeksen</translation>
    </message>
    <message>
        <source>Average score</source>
        <translation>Gemiddelde punten</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>Verloop</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Class (learners: %1)</source>
        <translation>Klas (leerlingen: %1)</translation>
    </message>
    <message>
        <source>Files left out:</source>
        <translation>Weggelaten bestanden:</translation>
    </message>
    <message>
        <source>a named pipe (FIFO), not a file, left out</source>
        <translation>een benoemde pipe (FIFO), geen bestand, weggelaten</translation>
    </message>
    <message>
        <source>a device, not a file, left out</source>
        <translation>een apparaat, geen bestand, weggelaten</translation>
    </message>
    <message>
        <source>a socket, not a file, left out</source>
        <translation>een socket, geen bestand, weggelaten</translation>
    </message>
    <message>
        <source>its symbolic links form a loop, left out</source>
        <translation>de symbolische koppelingen vormen een lus, weggelaten</translation>
    </message>
    <message>
        <source>a symbolic link to nothing, left out</source>
        <translation>een symbolische koppeling naar niets, weggelaten</translation>
    </message>
    <message>
        <source>its name is not valid UTF-8, left out</source>
        <translation>de naam is geen geldige UTF-8, weggelaten</translation>
    </message>
    <message>
        <source>cannot be read (%1), left out</source>
        <translation>niet leesbaar (%1), weggelaten</translation>
    </message>
    <message>
        <source>it is one of the files the report reads</source>
        <translation>het is een van de bestanden die het overzicht leest</translation>
    </message>
    <message>
        <source>cannot read the folder %1: %2</source>
        <translation>de map %1 kan niet worden gelezen: %2</translation>
    </message>
</context>
<context>
    <name>Classroom</name>
    <message>
        <source>Class average score by set</source>
        <translation>Gemiddelde punten van de klas per reeks</translation>
    </message>
    <message>
        <source>No learner has finished a set yet.</source>
        <translation>Nog geen leerling heeft een reeks af.</translation>
    </message>
    <message>
        <source>set %1: %2 %</source>
        <translation>reeks %1: %2 %</translation>
    </message>
    <message>
        <source>Class report</source>
        <translation>Klasoverzicht</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Map:</translation>
    </message>
    <message>
        <source>C&amp;hoose folder...</source>
        <translation>Map &amp;kiezen...</translation>
    </message>
    <message>
        <source>Learners</source>
        <translation>Leerlingen</translation>
    </message>
    <message>
        <source>&amp;Save PDF/CSV...</source>
        <translation>&amp;Opslaan als PDF/CSV...</translation>
    </message>
    <message>
        <source>P&amp;rint...</source>
        <translation>&amp;Afdrukken...</translation>
    </message>
    <message>
        <source>The class report cannot be made: %1.</source>
        <translation>Het klasoverzicht kan niet worden gemaakt: %1.</translation>
    </message>
    <message>
        <source>Learners: %1    Sets: %2    Average score: %3</source>
        <translation>Leerlingen: %1    Reeksen: %2    Gemiddelde punten: %3</translation>
    </message>
    <message>
        <source>Choose the class folder</source>
        <translation>Kies de map van de klas</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-bestanden (*.pdf)</translation>
    </message>
    <message>
        <source>CSV files for a spreadsheet (*.csv)</source>
        <translation>CSV-bestanden voor een rekenblad (*.csv)</translation>
    </message>
    <message>
        <source>Save the class report</source>
        <translation>Klasoverzicht opslaan</translation>
    </message>
    <message>
        <source>class report</source>
        <translation>klasoverzicht</translation>
    </message>
    <message>
        <source>Saved as %1.</source>
        <translation>Opgeslagen als %1.</translation>
    </message>
    <message>
        <source>Sent to the printer.</source>
        <translation>Naar de printer gestuurd.</translation>
    </message>
    <message>
        <source>The window cannot be opened: %1</source>
        <translation>Het venster kan niet worden geopend: %1</translation>
    </message>
    <message>
        <source>the teacher&apos;s module &quot;%1&quot; does not belong to this version of the game</source>
        <translation>de leerkrachtmodule “%1” hoort niet bij deze versie van het spel</translation>
    </message>
    <message>
        <source>the teacher&apos;s module cannot be loaded (%1)</source>
        <translation>de leerkrachtmodule kan niet worden geladen (%1)</translation>
    </message>
    <message>
        <source>Make a worksheet</source>
        <translation>Werkblad maken</translation>
    </message>
    <message>
        <source>&amp;Problems:</source>
        <translation>&amp;Opgaven:</translation>
    </message>
    <message>
        <source>Your own choice</source>
        <translation>Eigen keuze</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>&amp;Niveau:</translation>
    </message>
    <message>
        <source>S&amp;eed:</source>
        <translation>&amp;Bladnummer:</translation>
    </message>
    <message>
        <source>Answer key:</source>
        <translation>Antwoorden:</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Bladnummer</translation>
    </message>
    <message>
        <source>&amp;New seed</source>
        <translation>Nie&amp;uw bladnummer</translation>
    </message>
    <message>
        <source>&amp;Apart: a file or print job of its own</source>
        <translation>A&amp;part: een eigen bestand of afdruk</translation>
    </message>
    <message>
        <source>&amp;Save PDF...</source>
        <translation>Op&amp;slaan als PDF...</translation>
    </message>
    <message>
        <source>Choose at least one operation.</source>
        <translation>Kies minstens één bewerking.</translation>
    </message>
    <message>
        <source>The seed is a whole number from 0 to 18446744073709551615.</source>
        <translation>Het bladnummer is een geheel getal van 0 tot 18446744073709551615.</translation>
    </message>
    <message>
        <source>Save the worksheet</source>
        <translation>Werkblad opslaan</translation>
    </message>
    <message>
        <source>worksheet</source>
        <translation>werkblad</translation>
    </message>
    <message>
        <source>Save the answer key</source>
        <translation>Antwoorden opslaan</translation>
    </message>
    <message>
        <source>Make a &amp;worksheet...</source>
        <translation>&amp;Werkblad maken...</translation>
    </message>
    <message>
        <source>&amp;Class report...</source>
        <translation>&amp;Klasoverzicht...</translation>
    </message>
    <message>
        <source>The printer did not take the pages.</source>
        <translation>De printer heeft de pagina’s niet aangenomen.</translation>
    </message>
    <message>
        <source>Choose the folder where your learners hand in their progress.</source>
        <translation>Kies de map waarin je leerlingen hun voortgang inleveren.</translation>
    </message>
    <message>
        <source>At the en&amp;d of the sheet</source>
        <translation>Aan het &amp;eind van het blad</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>An arithmetic puzzle: find the equation that holds in all four groups of numbers.</source>
        <translation>Een rekenpuzzel: vind de vergelijking die in alle vier groepen getallen klopt.</translation>
    </message>
    <message>
        <source>Quorvale: unexpected argument &apos;%1&apos;</source>
        <translation>Quorvale: onverwacht argument ‘%1’</translation>
    </message>
    <message>
        <source>the number of problems must be a whole number from 1 to %1, not &apos;%2&apos;</source>
        <translation>het aantal opgaven moet een geheel getal van 1 tot en met %1 zijn, niet ‘%2’</translation>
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
        <translation>onbekende bewerking ‘%1’ in ‘%2’ (gebruik + - x /)</translation>
    </message>
    <message>
        <source>--operations needs at least one of + - x /</source>
        <translation>--operations vereist minstens één van de tekens + - x /</translation>
    </message>
    <message>
        <source>the Max Value must be a whole number from %1 to %2, not &apos;%3&apos;</source>
        <translation>het grootste getal moet een geheel getal van %1 tot en met %2 zijn, niet ‘%3’</translation>
    </message>
    <message>
        <source>Lists the settings file and every reward picture and sound the game would use.</source>
        <translation>Toont het instellingenbestand en alle beloningsafbeeldingen en -geluiden die het spel zou gebruiken.</translation>
    </message>
    <message>
        <source>Start the random source from N instead of the clock: the same seed and settings give the same problems in the same order.</source>
        <translation>Start de toevalsgenerator met N in plaats van met de klok: hetzelfde bladnummer en dezelfde instellingen geven dezelfde opgaven in dezelfde volgorde.</translation>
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
        <translation>Met --worksheet: de toegestane bewerkingen in plaats van die uit het instellingenbestand, bijv. ‘+-x/’ of ‘+x’.</translation>
    </message>
    <message>
        <source>With --worksheet: the Max Value (%1 to %2) instead of the settings file&apos;s.</source>
        <translation>Met --worksheet: het grootste getal (%1 tot en met %2) in plaats van dat uit het instellingenbestand.</translation>
    </message>
    <message>
        <source>the seed must be a whole number from 0 to %1, not &apos;%2&apos;</source>
        <translation>het bladnummer moet een geheel getal van 0 tot en met %1 zijn, niet ‘%2’</translation>
    </message>
    <message>
        <source>--%1 is only used with --worksheet</source>
        <translation>--%1 wordt alleen met --worksheet gebruikt</translation>
    </message>
    <message>
        <source>Write your record of play to the file given by -o: FILE.csv for a spreadsheet, FILE.pdf for a printable report with the chart; then exit.</source>
        <translation>Schrijft je speelgeschiedenis naar het bestand dat -o noemt: FILE.csv voor een rekenblad, FILE.pdf voor een afdrukbaar verslag met de grafiek; stopt daarna.</translation>
    </message>
    <message>
        <source>--progress and --worksheet cannot be used together</source>
        <translation>--progress en --worksheet kunnen niet samen worden gebruikt</translation>
    </message>
    <message>
        <source>--progress needs -o FILE.csv or -o FILE.pdf</source>
        <translation>--progress vereist -o FILE.csv of -o FILE.pdf</translation>
    </message>
    <message>
        <source>Remove the settings file, after saying which file it is, so that the game starts with the defaults again; then exit.</source>
        <translation>Verwijdert het instellingenbestand, na te zeggen welk bestand het is, zodat het spel weer met de standaardinstellingen start; stopt daarna.</translation>
    </message>
    <message>
        <source>--level sets the operations and the Max Value; give it without --operations and --max-value</source>
        <translation>--level bepaalt de bewerkingen en het grootste getal; geef het zonder --operations en --max-value</translation>
    </message>
    <message>
        <source>unknown level &apos;%1&apos; (use %2)</source>
        <translation>onbekend niveau “%1” (gebruik %2)</translation>
    </message>
    <message>
        <source>--key needs the name of the PDF file to write</source>
        <translation>--key heeft de naam nodig van het PDF-bestand dat wordt geschreven</translation>
    </message>
    <message>
        <source>--key needs a file other than the sheet&apos;s</source>
        <translation>--key heeft een ander bestand nodig dan dat van het blad</translation>
    </message>
    <message>
        <source>With --worksheet: write the answer key to this PDF file instead of the sheet&apos;s last pages; both files are written, or neither.</source>
        <translation>Met --worksheet: schrijft de antwoorden naar dit PDF-bestand in plaats van op de laatste bladzijden van het blad; beide bestanden worden geschreven, of geen van beide.</translation>
    </message>
    <message>
        <source>Read the progress exports (--progress -o FILE.csv) in FOLDER and write a class report to the file given by -o: FILE.pdf or FILE.csv; then exit. The folder is only read.</source>
        <translation>Leest de exports van de voortgang (--progress -o BESTAND.csv) in MAP en schrijft een klasoverzicht naar het bestand van -o: BESTAND.pdf of BESTAND.csv; en stopt dan. De map wordt alleen gelezen.</translation>
    </message>
    <message>
        <source>--class-report cannot be used with --%1</source>
        <translation>--class-report kan niet samen met --%1</translation>
    </message>
    <message>
        <source>--class-report needs a folder and -o FILE.pdf or -o FILE.csv</source>
        <translation>--class-report heeft een map nodig en -o BESTAND.pdf of -o BESTAND.csv</translation>
    </message>
    <message>
        <source>With --worksheet: the operations and Max Value of a level (%1, %2 or %3) instead of the settings file&apos;s.</source>
        <translation>Met --worksheet: de bewerkingen en het grootste getal van een niveau (%1, %2 of %3) in plaats van die uit het instellingenbestand.</translation>
    </message>
    <message>
        <source>With --reset-settings: ask in a window before removing the file, and say there what was done.</source>
        <translation>Met --reset-settings: vraag het in een venster voordat het bestand wordt verwijderd, en zeg daar wat er is gedaan.</translation>
    </message>
    <message>
        <source>--ask is only used with --reset-settings</source>
        <translation>--ask wordt alleen met --reset-settings gebruikt</translation>
    </message>
</context>
<context>
    <name>Generator</name>
    <message>
        <source>No problem can be made with the allowed operations and a Max Value of %1.</source>
        <translation>Met de toegestane bewerkingen en %1 als grootste getal kan geen opgave worden gemaakt.</translation>
    </message>
    <message>
        <source>No problem could be made with these settings.</source>
        <translation>Met deze instellingen kon geen opgave worden gemaakt.</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>Starter</source>
        <translation>Beginner</translation>
    </message>
    <message>
        <source>Explorer</source>
        <translation>Ontdekker</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Meester</translation>
    </message>
    <message>
        <source>%1 — operations %2, numbers up to %3</source>
        <translation>%1 — bewerkingen %2, getallen tot %3</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>Cannot show the picture &quot;%1&quot;: %2</source>
        <translation>Kan de afbeelding “%1” niet tonen: %2</translation>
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
    <name>Progress</name>
    <message>
        <source>&amp;Progress...</source>
        <translation>&amp;Voortgang...</translation>
    </message>
    <message>
        <source>&amp;Levels...</source>
        <translation>&amp;Niveaus...</translation>
    </message>
    <message>
        <source>&amp;Forget my progress...</source>
        <translation>Voortgang &amp;vergeten...</translation>
    </message>
    <message>
        <source>Set finished: %1 of %2</source>
        <translation>Reeks klaar: %1 van %2</translation>
    </message>
    <message>
        <source>You earned the reward %1 sets in a row at the %2 level. Try the %3 level?</source>
        <translation>Je hebt %1 reeksen na elkaar de beloning verdiend op niveau %2. Niveau %3 proberen?</translation>
    </message>
    <message>
        <source>Your progress cannot be kept: the folder %1 cannot be made. The game goes on.</source>
        <translation>Je voortgang kan niet bewaard worden: de map %1 kan niet worden gemaakt. Het spel gaat door.</translation>
    </message>
    <message>
        <source>Your progress cannot be kept: its file cannot be written. The game goes on.</source>
        <translation>Je voortgang kan niet bewaard worden: het bestand kan niet worden geschreven. Het spel gaat door.</translation>
    </message>
    <message>
        <source>Your progress cannot be kept: the disk is full. The game goes on.</source>
        <translation>Je voortgang kan niet bewaard worden: de schijf is vol. Het spel gaat door.</translation>
    </message>
    <message>
        <source>Another game is writing your progress; this game&apos;s is kept and written later.</source>
        <translation>Een ander spel schrijft je voortgang; die van dit spel wordt bewaard en later geschreven.</translation>
    </message>
    <message>
        <source>Your progress was kept by a newer version of Quorvale; this one leaves it as it is.</source>
        <translation>Je voortgang is bewaard door een nieuwere versie van Quorvale; deze laat hem zoals hij is.</translation>
    </message>
    <message>
        <source>Your progress file was damaged. It is kept as %1, and a new one is begun.</source>
        <translation>Je voortgangsbestand was beschadigd. Het is bewaard als %1, en er is een nieuw begonnen.</translation>
    </message>
    <message>
        <source>Your progress cannot be kept (%1). The game goes on.</source>
        <translation>Je voortgang kan niet bewaard worden (%1). Het spel gaat door.</translation>
    </message>
    <message>
        <source>The Progress window cannot be opened: %1</source>
        <translation>Het voortgangsvenster kan niet worden geopend: %1</translation>
    </message>
    <message>
        <source>Level: %1</source>
        <translation>Niveau: %1</translation>
    </message>
    <message>
        <source>Forget all the progress recorded for you? This cannot be undone.</source>
        <translation>Alle opgeslagen voortgang vergeten? Dit kan niet ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <source>Your progress is forgotten.</source>
        <translation>Je voortgang is vergeten.</translation>
    </message>
    <message>
        <source>Quorvale progress report</source>
        <translation>Quorvale-voortgangsverslag</translation>
    </message>
    <message>
        <source>Made on %1</source>
        <translation>Gemaakt op %1</translation>
    </message>
    <message>
        <source>the report must be a .csv or a .pdf file, not &apos;%1&apos;</source>
        <translation>het verslag moet een .csv- of .pdf-bestand zijn, niet ‘%1’</translation>
    </message>
    <message>
        <source>cannot read the record %1: %2</source>
        <translation>de geschiedenis %1 kan niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>Addition (+)</source>
        <translation>Optellen (+)</translation>
    </message>
    <message>
        <source>Subtraction (-)</source>
        <translation>Aftrekken (-)</translation>
    </message>
    <message>
        <source>Multiplication (×)</source>
        <translation>Vermenigvuldigen (×)</translation>
    </message>
    <message>
        <source>Division (÷)</source>
        <translation>Delen (÷)</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1 of %2 (%3)</source>
        <translation>%1 van %2 (%3)</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Last set&apos;s score</source>
        <translation>Punten van de laatste reeks</translation>
    </message>
    <message>
        <source>no set finished yet</source>
        <translation>nog geen reeks klaar</translation>
    </message>
    <message>
        <source>Sets finished</source>
        <translation>Reeksen klaar</translation>
    </message>
    <message>
        <source>Problems recorded</source>
        <translation>Opgeslagen opgaven</translation>
    </message>
    <message>
        <source>Longest run of first-try answers</source>
        <translation>Langste reeks antwoorden in één keer goed</translation>
    </message>
    <message>
        <source>Set scores over time</source>
        <translation>Punten van de reeksen door de tijd</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punten</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Opgaven</translation>
    </message>
    <message>
        <source>Rewarded</source>
        <translation>Beloond</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nee</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Bewerking</translation>
    </message>
    <message>
        <source>Right at the first try</source>
        <translation>In één keer goed</translation>
    </message>
    <message>
        <source>Average time</source>
        <translation>Gemiddelde tijd</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Voortgang</translation>
    </message>
    <message>
        <source>The same scores are in the Sets table below.</source>
        <translation>Dezelfde punten staan hieronder in de tabel “Reeksen”.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Overzicht</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Bewerkingen</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Reeksen</translation>
    </message>
    <message>
        <source>Your progress cannot be read (%1).</source>
        <translation>Je voortgang kan niet worden gelezen (%1).</translation>
    </message>
    <message>
        <source>No set finished yet.</source>
        <translation>Nog geen reeks klaar.</translation>
    </message>
    <message>
        <source>Last set: %1</source>
        <translation>Laatste reeks: %1</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Gegeven</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Waarde</translation>
    </message>
    <message>
        <source>Score (%)</source>
        <translation>Punten (%)</translation>
    </message>
    <message>
        <source>it is the record of play itself</source>
        <translation>het is de geschiedenis zelf</translation>
    </message>
    <message>
        <source>the progress module &quot;%1&quot; does not belong to this version of the game</source>
        <translation>de voortgangsmodule “%1” hoort niet bij deze versie van het spel</translation>
    </message>
    <message>
        <source>the progress module cannot be loaded (%1)</source>
        <translation>de voortgangsmodule kan niet worden geladen (%1)</translation>
    </message>
    <message>
        <source>Some of this game&apos;s progress could not be written yet. It is kept in %1 and written into your progress the next time you play.</source>
        <translation>Een deel van de voortgang van dit spel kon nog niet worden geschreven. Het is bewaard in %1 en wordt de volgende keer dat je speelt in je voortgang geschreven.</translation>
    </message>
    <message>
        <source>Some of this game&apos;s progress was still being written when the game closed, and may be lost.</source>
        <translation>Een deel van de voortgang van dit spel werd nog geschreven toen het spel sloot, en is misschien verloren.</translation>
    </message>
    <message>
        <source>Some of this game&apos;s progress could neither be written nor kept, and is lost (%1).</source>
        <translation>Een deel van de voortgang van dit spel kon niet worden geschreven of bewaard, en is verloren (%1).</translation>
    </message>
    <message>
        <source>Your progress cannot be kept: %1 is not a Quorvale record and is left as it is. The game goes on.</source>
        <translation>Je voortgang kan niet bewaard worden: %1 is geen Quorvale-geschiedenis en blijft zoals hij is. Het spel gaat door.</translation>
    </message>
    <message>
        <source>made by a newer Quorvale; left as it is</source>
        <translation>gemaakt door een nieuwere Quorvale; blijft zoals hij is</translation>
    </message>
    <message>
        <source>made by an older Quorvale; brought up to date when you play</source>
        <translation>gemaakt door een oudere Quorvale; wordt bijgewerkt als je speelt</translation>
    </message>
    <message>
        <source>not a Quorvale record; left as it is</source>
        <translation>geen Quorvale-geschiedenis; blijft zoals hij is</translation>
    </message>
    <message>
        <source>damaged; set aside and begun anew when you play</source>
        <translation>beschadigd; wordt apart gezet en opnieuw begonnen als je speelt</translation>
    </message>
    <message>
        <source>another game is writing it</source>
        <translation>een ander spel schrijft erin</translation>
    </message>
    <message>
        <source>Your newest progress is still on its way to the record; it is shown here once written.</source>
        <translation>Je nieuwste voortgang is nog onderweg naar de geschiedenis; hij verschijnt hier zodra hij geschreven is.</translation>
    </message>
    <message>
        <source>Choose the class folder</source>
        <translation>Kies de klasmap</translation>
    </message>
    <message>
        <source>Your progress cannot be handed in (%1).</source>
        <translation>Je voortgang kan niet worden ingeleverd (%1).</translation>
    </message>
    <message>
        <source>Your school has chosen the class folder; tell your teacher.</source>
        <translation>Je school heeft de klasmap gekozen; zeg het tegen je leerkracht.</translation>
    </message>
    <message>
        <source>Choose another &amp;folder...</source>
        <translation>Andere &amp;map kiezen...</translation>
    </message>
    <message>
        <source>Your progress is handed in as %1.</source>
        <translation>Je voortgang is ingeleverd als %1.</translation>
    </message>
    <message>
        <source>Your progress cannot be handed in: %1</source>
        <translation>Je voortgang kan niet worden ingeleverd: %1</translation>
    </message>
    <message>
        <source>Finish a set of problems to see your scores here</source>
        <translation>Maak een reeks opgaven af om hier je punten te zien</translation>
    </message>
    <message>
        <source>No printer is set up on this computer. Save the report as a PDF to print it elsewhere?</source>
        <translation>Op deze computer is geen printer ingesteld. Het verslag als pdf opslaan om het ergens anders af te drukken?</translation>
    </message>
    <message>
        <source>Save as &amp;PDF...</source>
        <translation>Als &amp;pdf opslaan...</translation>
    </message>
    <message>
        <source>&amp;Hand in my progress...</source>
        <translation>Voortgang &amp;inleveren...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exporteren...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Af&amp;drukken...</translation>
    </message>
    <message>
        <source>CSV for a spreadsheet (*.csv)</source>
        <translation>CSV voor een rekenblad (*.csv)</translation>
    </message>
    <message>
        <source>PDF to print (*.pdf)</source>
        <translation>PDF om af te drukken (*.pdf)</translation>
    </message>
    <message>
        <source>Export my progress</source>
        <translation>Mijn voortgang exporteren</translation>
    </message>
    <message>
        <source>Your progress cannot be exported (%1).</source>
        <translation>Je voortgang kan niet worden geëxporteerd (%1).</translation>
    </message>
    <message>
        <source>The report cannot be printed.</source>
        <translation>Het verslag kan niet worden afgedrukt.</translation>
    </message>
    <message>
        <source>Set number</source>
        <translation>Reeks</translation>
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
    <name>ResetSettings</name>
    <message>
        <source>There is no settings file %1: the game already starts with the defaults.</source>
        <translation>Er is geen instellingenbestand %1: het spel start al met de standaardinstellingen.</translation>
    </message>
    <message>
        <source>Removing the settings file %1.</source>
        <translation>Het instellingenbestand %1 wordt verwijderd.</translation>
    </message>
    <message>
        <source>Quorvale: cannot remove %1: %2</source>
        <translation>Quorvale: %1 kan niet worden verwijderd: %2</translation>
    </message>
    <message>
        <source>Remove the settings file %1? The game then starts with the default settings.</source>
        <translation>Het instellingenbestand %1 verwijderen? Het spel start dan met de standaardinstellingen.</translation>
    </message>
    <message>
        <source>The settings file %1 is kept.</source>
        <translation>Het instellingenbestand %1 blijft bewaard.</translation>
    </message>
    <message>
        <source>Removed the settings file %1: the game starts with the default settings.</source>
        <translation>Het instellingenbestand %1 is verwijderd: het spel start met de standaardinstellingen.</translation>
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
        <translation>Elke letter mag maar één keer voorkomen</translation>
    </message>
    <message>
        <source>Sorry</source>
        <translation>Helaas, dat klopt niet</translation>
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
        <translation>Juist, maar na meerdere pogingen krijg je maar een half punt</translation>
    </message>
    <message>
        <source>Nice try on this set of problems, but I&apos;m sure you can do better.</source>
        <translation>Goed geprobeerd met deze reeks opgaven, maar ik weet zeker dat je het beter kunt.</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>Cannot play the sound &quot;%1&quot;: %2</source>
        <translation>Kan het geluid “%1” niet afspelen: %2</translation>
    </message>
    <message>
        <source>the sound module cannot be loaded (%1)</source>
        <translation>de geluidsmodule kan niet worden geladen (%1)</translation>
    </message>
    <message>
        <source>the sound module &quot;%1&quot; does not belong to this version of the game</source>
        <translation>de geluidsmodule “%1” hoort niet bij deze versie van het spel</translation>
    </message>
    <message>
        <source>the sound module &quot;%1&quot; gave no player</source>
        <translation>de geluidsmodule “%1” gaf geen speler</translation>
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
    <name>TForm1</name>
    <message>
        <source>Problem %1 of %2</source>
        <translation>Opgave %1 van %2</translation>
    </message>
    <message>
        <source> Score: 0 of 0</source>
        <translation> Punten: 0 van 0</translation>
    </message>
    <message>
        <source>No operations available, program halted</source>
        <translation>Geen bewerkingen beschikbaar, programma gestopt</translation>
    </message>
    <message>
        <source>SAMPLE, Click &quot;Generate&quot; button to start</source>
        <translation>VOORBEELD: klik op “Nieuwe opgave” om te beginnen</translation>
    </message>
    <message>
        <source>Click 4 variables and 2 operations to form an equation that is satisfied by the number sets above</source>
        <translation>Kies 4 letters en 2 bewerkingen voor een vergelijking die klopt in alle groepen hierboven</translation>
    </message>
    <message>
        <source>Range check error: group %1</source>
        <translation>Bereikfout: groep %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>‘%1’ is geen geldig geheel getal</translation>
    </message>
    <message>
        <source>Range check error: letter %1</source>
        <translation>Bereikfout: letter %1</translation>
    </message>
    <message>
        <source>Score: %1 of %2</source>
        <translation>Punten: %1 van %2</translation>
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
        <translation>Zo klopt de vergelijking in het vak rechts </translation>
    </message>
    <message>
        <source>satisfy  the equation shown in the box at right.</source>
        <translation>bijvoorbeeld voor de getallen hierboven.</translation>
    </message>
    <message>
        <source>Click the &quot;Generate New Problem&quot; button and </source>
        <translation>Klik op de knop “Nieuwe opgave” en stel dan </translation>
    </message>
    <message>
        <source>then enter your solution in the box by selecting </source>
        <translation>in het vak je oplossing samen: kies de vier </translation>
    </message>
    <message>
        <source>the four variables and the two operators.</source>
        <translation>letters en de twee bewerkingen.</translation>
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
        <translation>Vergelijking nakijken</translation>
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
        <translation>Laat een oplossing zien</translation>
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
        <translation>Punten</translation>
    </message>
    <message>
        <source>There is no problem on the board: no problem could be made with these settings. Choose others in Options.</source>
        <translation>Er is geen opgave: met deze instellingen kon geen opgave worden gemaakt. Kies andere bij Opties.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>About Quorvale</source>
        <translation>Over Quorvale</translation>
    </message>
    <message>
        <source>New problem</source>
        <translation>Nieuwe opgave</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergroten</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinen</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Normale grootte</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Go to the next control</source>
        <translation>Naar het volgende onderdeel</translation>
    </message>
    <message>
        <source>Choose in the column that has the focus</source>
        <translation>Kiezen in de actieve kolom</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Check the equation, in the blue panel</source>
        <translation>De vergelijking nakijken, in het blauwe vak</translation>
    </message>
    <message>
        <source>&amp;Sheet code...</source>
        <translation>&amp;Bladcode...</translation>
    </message>
    <message>
        <source>No problem can be made with this sheet code&apos;s settings.</source>
        <translation>Met de instellingen van deze bladcode kan geen opgave worden gemaakt.</translation>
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
        <translation>Grootste getal</translation>
    </message>
    <message>
        <source>Problems per set</source>
        <translation>Opgaven per reeks</translation>
    </message>
    <message>
        <source>% Correct for reward</source>
        <translation>% goed nodig</translation>
    </message>
    <message>
        <source>Allowed Operations</source>
        <translation>Toegestane bewerkingen</translation>
    </message>
    <message>
        <source>Note: any .jpg image files in the program folder are randomly displayed with the reward screen,  Any .wav sound files in the program folder  are randomly played with the reward screen.</source>
        <translation>Let op: bij de beloning verschijnt een willekeurige .jpg-afbeelding uit de programmamap en klinkt een willekeurig .wav-geluid uit die map.</translation>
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
        <translation>Let op: bij de beloning verschijnt een willekeurige .jpg-afbeelding uit %1 en klinkt een willekeurig .wav-geluid uit die map.</translation>
    </message>
    <message>
        <source>A folder has the name of the settings file.</source>
        <translation>Een map heeft de naam van het instellingenbestand.</translation>
    </message>
    <message>
        <source>The settings file is not an ordinary file but a device or a pipe.</source>
        <translation>Het instellingenbestand is geen gewoon bestand maar een apparaat of een pipe.</translation>
    </message>
    <message>
        <source>The settings file is too large.</source>
        <translation>Het instellingenbestand is te groot.</translation>
    </message>
    <message>
        <source>A file stands where the folder %1 should be.</source>
        <translation>Op de plaats van de map %1 staat een bestand.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>De map %1 bestaat niet.</translation>
    </message>
    <message>
        <source>You are not allowed to change the settings file or its folder.</source>
        <translation>Je mag het instellingenbestand of de map ervan niet wijzigen.</translation>
    </message>
    <message>
        <source>The settings file is on a disk that can only be read.</source>
        <translation>Het instellingenbestand staat op een schijf die alleen gelezen kan worden.</translation>
    </message>
    <message>
        <source>There is no room left on the disk.</source>
        <translation>Er is geen ruimte meer op de schijf.</translation>
    </message>
    <message>
        <source>Another program is using the settings file.</source>
        <translation>Een ander programma gebruikt het instellingenbestand.</translation>
    </message>
    <message>
        <source>The system reports: %1</source>
        <translation>Het systeem meldt: %1</translation>
    </message>
</context>
<context>
    <name>Trewarddlg</name>
    <message>
        <source>Problem solved, take a break!</source>
        <translation>Opgaven opgelost, tijd voor een pauze!</translation>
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
        <source>no problem can be made with these operations and a Max Value of %1</source>
        <translation>met deze bewerkingen en %1 als grootste getal kan geen opgave worden gemaakt</translation>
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
        <source>Seed: %1</source>
        <translation>Bladnummer: %1</translation>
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
    <message>
        <source>it is a device, not a regular file</source>
        <translation>het is een apparaat, geen gewoon bestand</translation>
    </message>
    <message>
        <source>it is a named pipe (FIFO), not a regular file</source>
        <translation>het is een benoemde pipe (FIFO), geen gewoon bestand</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>het is een socket, geen gewoon bestand</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>het is geen gewoon bestand</translation>
    </message>
    <message>
        <source>no space is left on the device</source>
        <translation>er is geen ruimte meer op het apparaat</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>de schijfquota is op</translation>
    </message>
    <message>
        <source>access is denied</source>
        <translation>toegang geweigerd</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>de map bestaat niet</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>een deel van het pad is geen map</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>het bestandssysteem is alleen-lezen</translation>
    </message>
    <message>
        <source>the symbolic links form a loop</source>
        <translation>de symbolische koppelingen vormen een lus</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>de naam is te lang</translation>
    </message>
    <message>
        <source>the device reported an input/output error</source>
        <translation>het apparaat meldde een invoer-/uitvoerfout</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Level: %1</source>
        <translation>Niveau: %1</translation>
    </message>
    <message>
        <source>Problems: %1</source>
        <translation>Opgaven: %1</translation>
    </message>
    <message>
        <source>Class:</source>
        <translation>Klas:</translation>
    </message>
    <message>
        <source>Sheet code: %1</source>
        <translation>Bladcode: %1</translation>
    </message>
    <message>
        <source>To check your work: in Quorvale, right-click and choose &quot;Sheet code...&quot; (or press Ctrl+K), then type the code.</source>
        <translation>Zo kijk je je werk na: klik in Quorvale met de rechtermuisknop, kies “Bladcode...” (of druk op Ctrl+K) en typ de code.</translation>
    </message>
    <message>
        <source>Working:</source>
        <translation>Uitwerking:</translation>
    </message>
    <message>
        <source>One equation for each problem, with every step a whole number up to the Max Value where one exists; other equations may hold as well.</source>
        <translation>Eén vergelijking voor elke opgave, met elke stap een heel getal tot het grootste getal waar die bestaat; andere vergelijkingen kunnen ook kloppen.</translation>
    </message>
    <message>
        <source>Answer key, sheet code %1, page %2 of %3</source>
        <translation>Antwoorden, bladcode %1, bladzijde %2 van %3</translation>
    </message>
    <message>
        <source>Quorvale worksheet, sheet code %1, page %2 of %3</source>
        <translation>Quorvale-werkblad, bladcode %1, bladzijde %2 van %3</translation>
    </message>
    <message>
        <source>Score: ______ of %1</source>
        <translation>Punten: ______ van %1</translation>
    </message>
    <message>
        <source>Example, solved:</source>
        <translation>Voorbeeld, opgelost:</translation>
    </message>
    <message>
        <source>it is the same file as the sheet %1</source>
        <translation>het is hetzelfde bestand als het werkblad %1</translation>
    </message>
</context>
<context>
    <name>quorvale::HelpWindow</name>
    <message>
        <source>How to play</source>
        <translation>Zo speel je</translation>
    </message>
    <message>
        <source>Each of the four pink panels holds four numbers, labelled A, B, C and D. Find one equation of the form (N1 op1 N2) op2 N3 = N4 that holds in all four groups at once.</source>
        <translation>Elk van de vier roze vakken heeft vier getallen, met de letters A, B, C en D. Zoek één vergelijking van de vorm (N1 op1 N2) op2 N3 = N4 die in alle vier groepen tegelijk klopt.</translation>
    </message>
    <message>
        <source>Build it in the blue panel: in each of its six columns pick one item, a letter, an operation, a letter, an operation, a letter and the letter of the answer. The line above the columns shows your equation. Then click &quot;Check this equation&quot;.</source>
        <translation>Maak hem in het blauwe vak: kies in elk van de zes kolommen een letter, een bewerking, een letter, een bewerking, een letter en de letter van het antwoord. De regel boven de kolommen laat je vergelijking zien. Klik dan op “Vergelijking nakijken”.</translation>
    </message>
    <message>
        <source>An example</source>
        <translation>Een voorbeeld</translation>
    </message>
    <message>
        <source>The groups are A = 2, B = 3, C = 4, D = 10; A = 3, B = 4, C = 5, D = 17; A = 5, B = 2, C = 1, D = 11 and A = 4, B = 4, C = 2, D = 18.</source>
        <translation>De groepen zijn A = 2, B = 3, C = 4, D = 10; A = 3, B = 4, C = 5, D = 17; A = 5, B = 2, C = 1, D = 11 en A = 4, B = 4, C = 2, D = 18.</translation>
    </message>
    <message>
        <source>(A × B) + C = D holds in every group: (2 × 3) + 4 = 10, (3 × 4) + 5 = 17, (5 × 2) + 1 = 11 and (4 × 4) + 2 = 18. So pick A, ×, B, +, C and D in the six columns.</source>
        <translation>(A × B) + C = D klopt in elke groep: (2 × 3) + 4 = 10, (3 × 4) + 5 = 17, (5 × 2) + 1 = 11 en (4 × 4) + 2 = 18. Kies dus A, ×, B, +, C en D in de zes kolommen.</translation>
    </message>
    <message>
        <source>How credit is given</source>
        <translation>Zo krijg je punten</translation>
    </message>
    <message>
        <source>A correct equation at the first try earns 1 point, after a wrong try ½ point. A problem whose solution was shown with &quot;Show  a solution&quot; earns nothing.</source>
        <translation>Een goede vergelijking in één keer levert 1 punt op, na een foute poging ½ punt. Een opgave waarvan de oplossing getoond is met “Laat een oplossing zien” levert niets op.</translation>
    </message>
    <message>
        <source>When a set of problems ends and your share of the credit reaches the reward level, a reward picture and sound appear. The first problem after the start is a sample, shown already solved: it does not count.</source>
        <translation>Als een reeks klaar is en je genoeg punten hebt voor de beloning, verschijnen een plaatje en een geluid als beloning. De eerste opgave na het starten is een voorbeeld, al opgelost: die telt niet mee.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Toetsen</translation>
    </message>
    <message>
        <source>&quot;Options&quot;, at the bottom right, chooses the allowed operations, the Max Value, the number of problems per set and the credit that earns the reward. They are kept in %1.</source>
        <translation>“Opties”, rechtsonder, kiest de toegestane bewerkingen, het grootste getal, het aantal opgaven per reeks en de punten die de beloning opleveren. Ze staan in %1.</translation>
    </message>
    <message>
        <source>Reward pictures (*.jpg) and sounds (*.wav) are taken from %1.</source>
        <translation>Plaatjes (*.jpg) en geluiden (*.wav) voor de beloning komen uit %1.</translation>
    </message>
    <message>
        <source>Quorvale Help</source>
        <translation>Quorvale-help</translation>
    </message>
    <message>
        <source>Quorvale %1</source>
        <translation>Quorvale %1</translation>
    </message>
    <message>
        <source>An arithmetic puzzle for learners.</source>
        <translation>Een rekenpuzzel om van te leren.</translation>
    </message>
    <message>
        <source>Free software under the MIT licence.</source>
        <translation>Vrije software onder de MIT-licentie.</translation>
    </message>
    <message>
        <source>Built with Qt %1 and libjpeg.</source>
        <translation>Gemaakt met Qt %1 en libjpeg.</translation>
    </message>
    <message>
        <source>About Quorvale</source>
        <translation>Over Quorvale</translation>
    </message>
    <message>
        <source>If every operation is switched off, the game stops at the start with &quot;No operations available&quot;. Start it once with --reset-settings: that removes the settings file, and the game starts with the defaults again.</source>
        <translation>Als alle bewerkingen uit staan, stopt het spel bij het starten met “Geen bewerkingen beschikbaar”. Start het één keer met --reset-settings: dat verwijdert het instellingenbestand en het spel start weer met de standaardinstellingen.</translation>
    </message>
    <message>
        <source>The four groups of numbers, each with A, B, C and D. Under each group, the equation of a solution once it is shown.</source>
        <translation>De vier groepen getallen, elk met A, B, C en D. Onder elke groep staat de vergelijking van een oplossing zodra die getoond wordt.</translation>
    </message>
    <message>
        <source>The rules of the game.</source>
        <translation>De spelregels.</translation>
    </message>
    <message>
        <source>What to do next.</source>
        <translation>Wat je nu moet doen.</translation>
    </message>
    <message>
        <source>The six columns where you build your equation: a letter, an operation, a letter, an operation, a letter and the letter of the answer.</source>
        <translation>De zes kolommen waarin je je vergelijking bouwt: een letter, een bewerking, een letter, een bewerking, een letter en de letter van de uitkomst.</translation>
    </message>
    <message>
        <source>Your equation as you build it.</source>
        <translation>Je vergelijking terwijl je hem bouwt.</translation>
    </message>
    <message>
        <source>Checks your equation.</source>
        <translation>Kijkt je vergelijking na.</translation>
    </message>
    <message>
        <source>Which problem of the set this is. Point at it to see the sheet code of the problems you are playing.</source>
        <translation>De hoeveelste opgave van de reeks dit is. Wijs ernaar met de muis om de bladcode te zien van de opgaven die je speelt.</translation>
    </message>
    <message>
        <source>Skips to a new problem.</source>
        <translation>Gaat naar een nieuwe opgave.</translation>
    </message>
    <message>
        <source>Shows a solution; the problem then earns no credit.</source>
        <translation>Laat een oplossing zien; de opgave levert dan geen punten op.</translation>
    </message>
    <message>
        <source>Your score in this set.</source>
        <translation>Je punten in deze reeks.</translation>
    </message>
    <message>
        <source>Starts a new set.</source>
        <translation>Begint een nieuwe reeks.</translation>
    </message>
    <message>
        <source>The operations, the Max Value, the problems per set and the reward level.</source>
        <translation>De bewerkingen, het grootste getal, de opgaven per reeks en wat nodig is voor de beloning.</translation>
    </message>
    <message>
        <source>The window</source>
        <translation>Het venster</translation>
    </message>
    <message>
        <source>The numbers in the picture mark these parts:</source>
        <translation>De nummers in de afbeelding wijzen deze delen aan:</translation>
    </message>
    <message>
        <source>&quot;Levels...&quot; (Ctrl+L) chooses the operations and the Max Value in one step: %1. After %2 sets in a row that earn the reward, the game offers the next level. Options shows what a level chose, and you can still change it there.</source>
        <translation>“Niveaus...” (Ctrl+L) kiest de bewerkingen en het grootste getal in één keer: %1. Na %2 reeksen achter elkaar met een beloning biedt het spel het volgende niveau aan. Je ziet de keuze bij Opties en kunt hem daar nog wijzigen.</translation>
    </message>
    <message>
        <source>For parents: progress and levels</source>
        <translation>Voor ouders: voortgang en niveaus</translation>
    </message>
    <message>
        <source>The game keeps a record of the sets each player plays on this computer. &quot;Progress...&quot; in the menu of the right mouse button (or Ctrl+P) shows them with their scores and a chart. There &quot;Export...&quot; saves the record as a spreadsheet file (CSV) or a PDF, and &quot;Print...&quot; prints it.</source>
        <translation>Het spel houdt de reeksen bij die elke speler op deze computer speelt. “Voortgang...” in het menu van de rechtermuisknop (of Ctrl+P) toont ze met hun punten en een grafiek. Daar slaat “Exporteren...” de voortgang op als rekenbladbestand (CSV) of als pdf, en “Afdrukken...” drukt hem af.</translation>
    </message>
    <message>
        <source>For teachers: worksheets and sheet codes</source>
        <translation>Voor leerkrachten: werkbladen en bladcodes</translation>
    </message>
    <message>
        <source>&quot;Make a worksheet...&quot; in the menu of the right mouse button makes a printable worksheet: choose the number of problems, and a level or the operations and the Max Value. It shows the seed, which you can change: the same seed and choices make the same sheet again. The answer key comes on pages of its own at the end or in a file of its own. Save the sheet as a PDF or print it.</source>
        <translation>“Werkblad maken...” in het menu van de rechtermuisknop maakt een werkblad om af te drukken: kies het aantal opgaven, en een niveau of de bewerkingen en het grootste getal. Het toont het bladnummer, dat je kunt wijzigen: hetzelfde bladnummer en dezelfde keuzes geven weer hetzelfde blad. De antwoorden staan op eigen pagina’s aan het eind of in een eigen bestand. Sla het blad op als pdf of druk het af.</translation>
    </message>
    <message>
        <source>Every sheet carries its sheet code. A pupil who types it with &quot;Sheet code...&quot; (Ctrl+K) gets the sheet&apos;s problems in the sheet&apos;s order, as one set as long as the sheet, to check the work; the pupil&apos;s Options stay as they are. The codes of sheets printed by earlier versions still work.</source>
        <translation>Elk blad draagt zijn bladcode. Een leerling die hem typt met “Bladcode...” (Ctrl+K) krijgt de opgaven van het blad in dezelfde volgorde, als één reeks zo lang als het blad, om het werk na te kijken; de Opties van de leerling blijven zoals ze zijn. De codes van bladen die oudere versies hebben afgedrukt, werken nog steeds.</translation>
    </message>
    <message>
        <source>The command line makes the same sheets with --worksheet; --help lists all its options.</source>
        <translation>De opdrachtregel maakt dezelfde bladen met --worksheet; --help noemt al zijn opties.</translation>
    </message>
    <message>
        <source>Handing in and the class report</source>
        <translation>Inleveren en het klasoverzicht</translation>
    </message>
    <message>
        <source>A pupil hands in the record with &quot;Hand in my progress...&quot; in the Progress window or in the menu of the right mouse button. It writes the pupil&apos;s export (the file of --progress -o NAME.csv) into the class folder, named after the pupil&apos;s login name, and replaces only that pupil&apos;s own earlier file. The class folder is chosen once and remembered; a school can set it for every pupil in %1, with the line HandInFolder= followed by the folder.</source>
        <translation>Een leerling levert de voortgang in met “Voortgang inleveren...” in het voortgangsvenster of in het menu van de rechtermuisknop. Dat schrijft de export van de leerling (het bestand van --progress -o NAAM.csv) in de klasmap, genoemd naar de inlognaam, en vervangt alleen het eigen eerdere bestand van die leerling. De klasmap wordt één keer gekozen en onthouden; een school kan hem voor alle leerlingen instellen in %1, met de regel HandInFolder= gevolgd door de map.</translation>
    </message>
    <message>
        <source>&quot;Class report...&quot; in the menu of the right mouse button reads the exports in a class folder: a table of the learners that sorts by any column, the class&apos;s chart, and the files left out with the reason. Save it as a PDF or a CSV file, or print it. The command line makes it too, with --class-report.</source>
        <translation>“Klasoverzicht...” in het menu van de rechtermuisknop leest de exports in een klasmap: een tabel van de leerlingen die op elke kolom sorteert, de grafiek van de klas, en de weggelaten bestanden met de reden. Sla het op als pdf- of csv-bestand, of druk het af. De opdrachtregel maakt het ook, met --class-report.</translation>
    </message>
    <message>
        <source>Where files live</source>
        <translation>Waar de bestanden staan</translation>
    </message>
    <message>
        <source>The record of play is kept in %1.</source>
        <translation>De voortgang wordt bijgehouden in %1.</translation>
    </message>
    <message>
        <source>The window&apos;s size is kept in %1.</source>
        <translation>De grootte van het venster wordt bewaard in %1.</translation>
    </message>
    <message>
        <source>From the desktop&apos;s menu, the game&apos;s entry offers &quot;Reset settings&quot; (right-click it): it asks first, then does the same.</source>
        <translation>In het menu van het bureaublad biedt het item van het spel “Instellingen herstellen” aan (met de rechtermuisknop): het vraagt eerst en doet dan hetzelfde.</translation>
    </message>
    <message>
        <source>Right-click the window&apos;s background for its menu: %1.</source>
        <translation>Klik met de rechtermuisknop op de achtergrond van het venster voor zijn menu: %1.</translation>
    </message>
</context>
<context>
    <name>quorvale::LevelsDialog</name>
    <message>
        <source>Levels</source>
        <translation>Niveaus</translation>
    </message>
    <message>
        <source>Choose a level. It sets the operations and the largest value; Options shows them, and you can still change them there.</source>
        <translation>Kies een niveau. Het stelt de bewerkingen en het grootste getal in. Je ziet ze bij Opties en kunt ze daar nog wijzigen.</translation>
    </message>
</context>
<context>
    <name>quorvale::SheetCodeDialog</name>
    <message>
        <source>Sheet code</source>
        <translation>Bladcode</translation>
    </message>
    <message>
        <source>Type the sheet code printed on your worksheet. You get its problems in its order, to check your work; your Options stay as they are.</source>
        <translation>Typ de bladcode die op je werkblad staat. Je krijgt de opgaven ervan in dezelfde volgorde, om je werk na te kijken; je Opties blijven zoals ze zijn.</translation>
    </message>
    <message>
        <source>Type the code first.</source>
        <translation>Typ eerst de code.</translation>
    </message>
    <message>
        <source>A sheet code has no &quot;%1&quot;: it uses the digits and the capital letters but I, L, O and U.</source>
        <translation>Een bladcode heeft geen “%1”: hij bestaat uit cijfers en hoofdletters behalve I, L, O en U.</translation>
    </message>
    <message>
        <source>This code is too short for a sheet code.</source>
        <translation>Deze code is te kort voor een bladcode.</translation>
    </message>
    <message>
        <source>This code is too long for a sheet code.</source>
        <translation>Deze code is te lang voor een bladcode.</translation>
    </message>
    <message>
        <source>This is not a sheet code: a character is wrong, missing or extra. Check it against your worksheet.</source>
        <translation>Dit is geen bladcode: een teken is fout, ontbreekt of is te veel. Vergelijk hem met je werkblad.</translation>
    </message>
    <message>
        <source>Seed %1</source>
        <translation>Bladnummer %1</translation>
    </message>
    <message>
        <source>Sheet code %1: type it with &quot;Sheet code...&quot; in the menu of the right mouse button (or Ctrl+K) to get the same problems in the same order. Seed %2.</source>
        <translation>Bladcode %1: typ hem met “Bladcode...” in het menu van de rechtermuisknop (of Ctrl+K) om dezelfde opgaven in dezelfde volgorde te krijgen. Bladnummer %2.</translation>
    </message>
</context>
</TS>
