<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Run kiro-cli login — it writes and refreshes the session this reads.</source>
            <translation>Führe kiro-cli login aus — es schreibt und erneuert die Sitzung, die hier gelesen wird.</translation>
        </message>
        <message>
            <source>Kiro CLI is not installed</source>
            <translation>Kiro CLI ist nicht installiert</translation>
        </message>
        <message>
            <source>Credits</source>
            <translation>Guthaben</translation>
        </message>
        <message>
            <source>Overage</source>
            <translation>Mehrverbrauch</translation>
        </message>
        <message>
            <source>Kiro CLI reported no usage</source>
            <translation>Kiro CLI hat keine Nutzung gemeldet</translation>
        </message>
        <message>
            <source>Bonus</source>
            <translation>Bonus</translation>
        </message>
    </context>
</TS>
