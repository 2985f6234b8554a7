<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Line numbers</source>
            <translation>Números de linha</translation>
        </message>
        <message>
            <source>Unfold (Ctrl+Alt+])</source>
            <translation>Expandir (Ctrl+Alt+])</translation>
        </message>
    </context>
</TS>
