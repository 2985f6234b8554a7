<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>No Kimi Code plan on this account</source>
            <translation>Aucun forfait Kimi Code sur ce compte</translation>
        </message>
        <message>
            <source>Run kimi and sign in with /login — it writes and refreshes the token this reads.</source>
            <translation>Lancez kimi et connectez-vous avec /login — cela écrit et renouvelle le jeton lu ici.</translation>
        </message>
        <message>
            <source>5h limit</source>
            <translation>Limite de 5 h</translation>
        </message>
        <message>
            <source>No Kimi Code usage limits on this account</source>
            <translation>Aucune limite d’utilisation Kimi Code sur ce compte</translation>
        </message>
    </context>
</TS>
