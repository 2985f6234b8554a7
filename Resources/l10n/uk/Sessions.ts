<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Terminal</source>
            <translation>Термінал</translation>
        </message>
        <message>
            <source>Desktop</source>
            <translation>Застосунок</translation>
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
            <translation>Запитання</translation>
        </message>
        <message>
            <source>Approval</source>
            <translation>Схвалення</translation>
        </message>
        <message>
            <source>Permission</source>
            <translation>Дозвіл</translation>
        </message>
        <message>
            <source>Working</source>
            <translation>Працює</translation>
        </message>
        <message>
            <source>Complete</source>
            <translation>Готово</translation>
        </message>
        <message>
            <source>Waiting</source>
            <translation>Очікує</translation>
        </message>
        <message>
            <source>Untitled chat</source>
            <translation>Чат без назви</translation>
        </message>
        <message>
            <source>needs your input</source>
            <translation>чекає на вашу відповідь</translation>
        </message>
    </context>
</TS>
