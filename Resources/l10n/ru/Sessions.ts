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
        <message>
            <source>Question</source>
            <translation>Вопрос</translation>
        </message>
        <message>
            <source>Approval</source>
            <translation>Одобрение</translation>
        </message>
        <message>
            <source>Permission</source>
            <translation>Разрешение</translation>
        </message>
        <message>
            <source>Working</source>
            <translation>Работает</translation>
        </message>
        <message>
            <source>Complete</source>
            <translation>Готово</translation>
        </message>
        <message>
            <source>Waiting</source>
            <translation>Ожидает</translation>
        </message>
        <message>
            <source>Untitled chat</source>
            <translation>Чат без названия</translation>
        </message>
        <message>
            <source>needs your input</source>
            <translation>ждёт вашего ответа</translation>
        </message>
    </context>
</TS>
