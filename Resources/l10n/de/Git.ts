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
        <message>
            <source>(No diff available)</source>
            <translation>(Kein Diff verfügbar)</translation>
        </message>
        <message>
            <source>Cannot read file</source>
            <translation>Datei kann nicht gelesen werden</translation>
        </message>
        <message>
            <source>Cannot preview this file: it is a link, a special file or larger than 2 MB</source>
            <translation>Vorschau nicht möglich: Die Datei ist ein Link, eine Spezialdatei oder größer als 2 MB</translation>
        </message>
        <message>
            <source>Image content unavailable</source>
            <translation>Bildinhalt nicht verfügbar</translation>
        </message>
        <message>
            <source>Invalid commit hash</source>
            <translation>Ungültiger Commit-Hash</translation>
        </message>
        <message>
            <source>Invalid stash reference</source>
            <translation>Ungültige Stash-Referenz</translation>
        </message>
        <message>
            <source>Invalid hunk patch</source>
            <translation>Ungültiger Hunk-Patch</translation>
        </message>
        <message>
            <source>This hunk action is not available here</source>
            <translation>Diese Hunk-Aktion ist hier nicht verfügbar</translation>
        </message>
        <message>
            <source>File is not in conflict state</source>
            <translation>Die Datei hat keinen Konflikt</translation>
        </message>
        <message>
            <source>Resolved content too large</source>
            <translation>Aufgelöster Inhalt ist zu groß</translation>
        </message>
        <message>
            <source>File is no longer in conflict state; reload changes</source>
            <translation>Die Datei hat keinen Konflikt mehr; lade die Änderungen neu</translation>
        </message>
    </context>
</TS>
