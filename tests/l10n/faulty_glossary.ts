<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- One entry per fault the glossary check must report; the sound entries
     come first: a paragraph whose term moved to the next line, an
     apostrophe, quotes as the language writes them. -->
<TS version="2.1" language="fr">
<context>
    <name>TForm1</name>
    <message>
        <source>numbers with two operands to form a valid </source>
        <translation>nombres et relie-les par deux </translation>
    </message>
    <message>
        <source>equation.</source>
        <translation>opérations pour former l’équation.</translation>
    </message>
    <message>
        <source>Click &quot;Generate&quot; to start</source>
        <translation>Clique sur «&#xa0;Nouveau&#xa0;» pour commencer</translation>
    </message>
    <message>
        <source>Seed: %1</source>
        <translation>Graine&#xa0;: %1</translation>
    </message>
    <message>
        <source>Allowed Operations</source>
        <translation>Signes permis</translation>
    </message>
    <message>
        <source>e.g. &quot;+-x/&quot;</source>
        <translation>par exemple &quot;+-x/&quot;</translation>
    </message>
    <message>
        <source>Click the &quot;Generate New Problem&quot; button</source>
        <translation>Clique sur “Nouveau problème”</translation>
    </message>
    <message>
        <source>not &apos;%1&apos;</source>
        <translation>pas «%1»</translation>
    </message>
    <message>
        <source>You got it!</source>
        <translation>Bravo, tu as trouvé!</translation>
    </message>
</context>
</TS>
