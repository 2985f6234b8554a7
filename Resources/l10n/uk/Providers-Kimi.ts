<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>No Kimi Code plan on this account</source>
            <translation>У цьому обліковому записі немає тарифу Kimi Code</translation>
        </message>
        <message>
            <source>Run kimi and sign in with /login — it writes and refreshes the token this reads.</source>
            <translation>Запустіть kimi й увійдіть через /login — він запише й оновить токен, який тут читається.</translation>
        </message>
        <message>
            <source>5h limit</source>
            <translation>Ліміт на 5 год</translation>
        </message>
        <message>
            <source>No Kimi Code usage limits on this account</source>
            <translation>У цьому обліковому записі немає лімітів використання Kimi Code</translation>
        </message>
    </context>
</TS>
