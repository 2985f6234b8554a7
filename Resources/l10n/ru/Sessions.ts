<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Terminal</source>
            <translation>Терминал</translation>
        </message>
        <message>
            <source>Desktop</source>
            <translation>Приложение</translation>
        </message>
        <message>
            <source>VS Code</source>
            <translation>VS Code</translation>
        </message>
        <message>
            <source>Agent</source>
            <translation>Агент</translation>
        </message>
    </context>
</TS>
