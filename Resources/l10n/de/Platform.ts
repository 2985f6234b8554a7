<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>The file “%1” could not be saved.</source>
            <translation>Die Datei „%1“ konnte nicht gespeichert werden.</translation>
        </message>
        <message>
            <source>The keyring did what was asked.</source>
            <translation>Der Schlüsselbund hat ausgeführt, was verlangt war.</translation>
        </message>
        <message>
            <source>The keyring holds no such item.</source>
            <translation>Der Schlüsselbund enthält diesen Eintrag nicht.</translation>
        </message>
        <message>
            <source>The keyring is locked. Unlock it and try again.</source>
            <translation>Der Schlüsselbund ist gesperrt. Entsperre ihn und versuche es erneut.</translation>
        </message>
        <message>
            <source>The keyring refused access.</source>
            <translation>Der Schlüsselbund hat den Zugriff verweigert.</translation>
        </message>
        <message>
            <source>The keyring's unlock prompt was dismissed.</source>
            <translation>Die Entsperrabfrage des Schlüsselbunds wurde geschlossen.</translation>
        </message>
        <message>
            <source>No keyring is available: no Secret Service answers on the session bus.</source>
            <translation>Kein Schlüsselbund verfügbar: Auf dem Sitzungsbus antwortet kein Secret Service.</translation>
        </message>
        <message>
            <source>The keyring already holds this item.</source>
            <translation>Der Schlüsselbund enthält diesen Eintrag bereits.</translation>
        </message>
        <message>
            <source>The keyring could not make sense of the request.</source>
            <translation>Der Schlüsselbund konnte mit der Anfrage nichts anfangen.</translation>
        </message>
        <message>
            <source>The keyring service failed.</source>
            <translation>Der Dienst des Schlüsselbunds ist fehlgeschlagen.</translation>
        </message>
    </context>
</TS>
