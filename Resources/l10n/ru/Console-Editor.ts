<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Line numbers</source>
            <translation>Номера строк</translation>
        </message>
        <message>
            <source>Unfold (Ctrl+Alt+])</source>
            <translation>Развернуть (Ctrl+Alt+])</translation>
        </message>
    </context>
</TS>
