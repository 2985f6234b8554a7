<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Run kiro-cli login — it writes and refreshes the session this reads.</source>
            <translation>Exécutez kiro-cli login — il écrit et renouvelle la session lue ici.</translation>
        </message>
        <message>
            <source>Kiro CLI is not installed</source>
            <translation>Kiro CLI n’est pas installé</translation>
        </message>
        <message>
            <source>Credits</source>
            <translation>Crédits</translation>
        </message>
        <message>
            <source>Overage</source>
            <translation>Dépassement</translation>
        </message>
        <message>
            <source>Kiro CLI reported no usage</source>
            <translation>Kiro CLI n’a signalé aucune utilisation</translation>
        </message>
        <message>
            <source>Bonus</source>
            <translation>Bonus</translation>
        </message>
    </context>
</TS>
