<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Line numbers</source>
            <translation>行番号</translation>
        </message>
        <message>
            <source>Unfold (Ctrl+Alt+])</source>
            <translation>展開 (Ctrl+Alt+])</translation>
        </message>
    </context>
</TS>
