<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Apply</source>
            <translation>Übernehmen</translation>
        </message>
        <message>
            <source>Check connection</source>
            <translation>Verbindung prüfen</translation>
        </message>
        <message>
            <source>Monitoring off.</source>
            <translation>Überwachung aus.</translation>
        </message>
        <message>
            <source>Checking LM Studio…</source>
            <translation>LM Studio wird geprüft…</translation>
        </message>
        <message>
            <source>Connecting to LM Studio…</source>
            <translation>Verbindung zu LM Studio wird hergestellt…</translation>
        </message>
        <message>
            <source>The token could not be saved in the keyring.</source>
            <translation>Das Token konnte nicht im Schlüsselbund gespeichert werden.</translation>
        </message>
        <message>
            <source>The token could not be removed from the keyring.</source>
            <translation>Das Token konnte nicht aus dem Schlüsselbund entfernt werden.</translation>
        </message>
        <message>
            <source>A token is stored and sent with every request.</source>
            <translation>Ein Token ist gespeichert und wird mit jeder Anfrage gesendet.</translation>
        </message>
        <message>
            <source>Only needed when LM Studio's server requires a token (Developer → Server Settings). Without one, requests are sent with no Authorization header.</source>
            <translation>Nur nötig, wenn der Server von LM Studio ein Token verlangt (Developer → Server Settings). Ohne Token werden Anfragen ohne Authorization-Header gesendet.</translation>
        </message>
    </context>
</TS>
