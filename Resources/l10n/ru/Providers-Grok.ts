<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Run grok login — it signs in and refreshes the token this reads.</source>
            <translation>Выполните grok login — он выполнит вход и обновит токен, который здесь читается.</translation>
        </message>
        <message>
            <source>Grok Build</source>
            <translation>Grok Build</translation>
        </message>
        <message>
            <source>Weekly limit</source>
            <translation>Недельный лимит</translation>
        </message>
        <message>
            <source>Grok has nothing metered on this account yet</source>
            <translation>Grok пока ничего не учитывает в этом аккаунте</translation>
        </message>
    </context>
</TS>
