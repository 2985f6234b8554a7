<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Run grok login — it signs in and refreshes the token this reads.</source>
            <translation>Exécutez grok login — cela vous connecte et renouvelle le jeton lu ici.</translation>
        </message>
        <message>
            <source>Grok Build</source>
            <translation>Grok Build</translation>
        </message>
        <message>
            <source>Weekly limit</source>
            <translation>Limite hebdomadaire</translation>
        </message>
        <message>
            <source>Grok has nothing metered on this account yet</source>
            <translation>Grok n’a encore rien de mesuré sur ce compte</translation>
        </message>
    </context>
</TS>
