<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- One entry per fault the check must report, and one sound entry. -->
<TS version="2.1" language="de">
<context>
    <name>TForm1</name>
    <message>
        <source>Problem %1 of %2</source>
        <translation>Aufgabe %1 von %2</translation>
    </message>
    <message>
        <source>Score: %1 of %2</source>
        <translation>Punkte: %1 von %1</translation>
    </message>
    <message>
        <source>Score: %4.1f of %2d</source>
        <translation>Punkte: %4.1f von %d</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gone from the code</source>
        <translation type="vanished">Nicht mehr da</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation></translation>
    </message>
</context>
</TS>
