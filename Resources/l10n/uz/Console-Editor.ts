<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uz">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Line numbers</source>
            <translation>Qator raqamlari</translation>
        </message>
        <message>
            <source>Unfold (Ctrl+Alt+])</source>
            <translation>Yoyish (Ctrl+Alt+])</translation>
        </message>
    </context>
</TS>
