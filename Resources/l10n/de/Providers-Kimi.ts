<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>No Kimi Code plan on this account</source>
            <translation>Kein Kimi-Code-Tarif auf diesem Konto</translation>
        </message>
        <message>
            <source>Run kimi and sign in with /login — it writes and refreshes the token this reads.</source>
            <translation>Starte kimi und melde dich mit /login an — es schreibt und erneuert das Token, das hier gelesen wird.</translation>
        </message>
        <message>
            <source>5h limit</source>
            <translation>5-Std.-Limit</translation>
        </message>
        <message>
            <source>No Kimi Code usage limits on this account</source>
            <translation>Keine Kimi-Code-Nutzungslimits auf diesem Konto</translation>
        </message>
    </context>
</TS>
