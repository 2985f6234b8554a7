<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>No Kimi Code plan on this account</source>
            <translation>В этом аккаунте нет тарифа Kimi Code</translation>
        </message>
        <message>
            <source>Run kimi and sign in with /login — it writes and refreshes the token this reads.</source>
            <translation>Запустите kimi и войдите через /login — он запишет и обновит токен, который здесь читается.</translation>
        </message>
        <message>
            <source>5h limit</source>
            <translation>Лимит на 5 ч</translation>
        </message>
        <message>
            <source>No Kimi Code usage limits on this account</source>
            <translation>В этом аккаунте нет лимитов использования Kimi Code</translation>
        </message>
    </context>
</TS>
