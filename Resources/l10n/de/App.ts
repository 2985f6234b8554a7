<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Resetting…</source>
            <translation>Wird zurückgesetzt…</translation>
        </message>
        <message>
            <source>Weekly Limit</source>
            <translation>Wochenlimit</translation>
        </message>
        <message>
            <source>No reading</source>
            <translation>Keine Werte</translation>
        </message>
        <message>
            <source>Waiting for the first reading…</source>
            <translation>Warte auf die ersten Werte…</translation>
        </message>
        <message>
            <source>5-hour limit</source>
            <translation>5-Stunden-Limit</translation>
        </message>
        <message>
            <source>5-hour</source>
            <translation>5 Stunden</translation>
        </message>
        <message>
            <source>Weekly</source>
            <translation>Wöchentlich</translation>
        </message>
        <message>
            <source>Show limit information in the tray</source>
            <translation>Limits im Infobereich anzeigen</translation>
        </message>
        <message>
            <source>Refresh all</source>
            <translation>Alle aktualisieren</translation>
        </message>
        <message>
            <source>Settings…</source>
            <translation>Einstellungen…</translation>
        </message>
        <message>
            <source>Quit Quibcrest</source>
            <translation>Quibcrest beenden</translation>
        </message>
        <message>
            <source>Thinking</source>
            <translation>Denkt nach</translation>
        </message>
        <message>
            <source>Context </source>
            <translation>Kontext </translation>
        </message>
        <message>
            <source>Today </source>
            <translation>Heute </translation>
        </message>
        <message>
            <source>Quibcrest</source>
            <translation>Quibcrest</translation>
        </message>
        <message>
            <source>Sign in %1…</source>
            <translation>Bei %1 anmelden…</translation>
        </message>
        <message>
            <source>Sign out of %1</source>
            <translation>Von %1 abmelden</translation>
        </message>
        <message>
            <source>Could not sign out of %1</source>
            <translation>Abmelden von %1 fehlgeschlagen</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Fehler</translation>
        </message>
        <message>
            <source>Log out</source>
            <translation>Abmelden</translation>
        </message>
        <message>
            <source>Message</source>
            <translation>Nachricht</translation>
        </message>
        <message>
            <source>Suspend failed</source>
            <translation>Ruhezustand fehlgeschlagen</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Warnung</translation>
        </message>
        <message>
            <source>Log in</source>
            <translation>Anmelden</translation>
        </message>
        <message>
            <source>Attention</source>
            <translation>Aufmerksamkeit</translation>
        </message>
        <message>
            <source>Bell</source>
            <translation>Glocke</translation>
        </message>
        <message>
            <source>Information</source>
            <translation>Information</translation>
        </message>
        <message>
            <source>Power plugged in</source>
            <translation>Netzteil angeschlossen</translation>
        </message>
        <message>
            <source>Network connected</source>
            <translation>Netzwerk verbunden</translation>
        </message>
        <message>
            <source>Volume change</source>
            <translation>Lautstärkeänderung</translation>
        </message>
        <message>
            <source>Quibcrest is already running but busy</source>
            <translation>Quibcrest läuft bereits, ist aber beschäftigt</translation>
        </message>
        <message>
            <source>It did not answer in time. It holds open terminals, so it was left running. Try again in a moment.</source>
            <translation>Es hat nicht rechtzeitig geantwortet. Es hat offene Terminals und läuft deshalb weiter. Versuche es gleich noch einmal.</translation>
        </message>
        <message>
            <source>Open Quib Deck</source>
            <translation>Quib Deck öffnen</translation>
        </message>
    </context>
</TS>
