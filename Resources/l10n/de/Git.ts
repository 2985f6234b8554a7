<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Refused unsafe git argument: %1</source>
            <translation>Unsicheres Git-Argument abgelehnt: %1</translation>
        </message>
        <message>
            <source>Nothing to commit</source>
            <translation>Nichts zu committen</translation>
        </message>
        <message>
            <source>Git user name/email not configured</source>
            <translation>Git-Benutzername/E-Mail nicht eingerichtet</translation>
        </message>
        <message>
            <source>Pre-commit hook failed: %1</source>
            <translation>Pre-commit-Hook fehlgeschlagen: %1</translation>
        </message>
    </context>
</TS>
