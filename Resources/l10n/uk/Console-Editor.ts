<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Line numbers</source>
            <translation>Номери рядків</translation>
        </message>
        <message>
            <source>Unfold (Ctrl+Alt+])</source>
            <translation>Розгорнути (Ctrl+Alt+])</translation>
        </message>
    </context>
</TS>
