<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Line numbers</source>
            <translation>Zeilennummern</translation>
        </message>
        <message>
            <source>Unfold (Ctrl+Alt+])</source>
            <translation>Ausklappen (Strg+Alt+])</translation>
        </message>
    </context>
</TS>
