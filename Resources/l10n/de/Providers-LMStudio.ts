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
        <message>
            <source>Monitor LM Studio</source>
            <translation>LM Studio beobachten</translation>
        </message>
        <message>
            <source>Open LM Studio</source>
            <translation>LM Studio öffnen</translation>
        </message>
        <message>
            <source>LM Studio server address</source>
            <translation>Serveradresse von LM Studio</translation>
        </message>
        <message>
            <source>API token</source>
            <translation>API-Token</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Sichern</translation>
        </message>
        <message>
            <source>Saved</source>
            <translation>Gesichert</translation>
        </message>
        <message>
            <source>Activity, speed and tokens</source>
            <translation>Aktivität, Tempo und Tokens</translation>
        </message>
        <message>
            <source>What a model is doing comes from LM Studio's own status, polled several times a second. Speed, context use and token counts are read from ~/.lmstudio/server-logs; only the numbers are kept, never a prompt or a reply. Responses through the OpenAI-compatible endpoint carry no clock, so their speed is timed here and marked ~.</source>
            <translation>Was ein Modell gerade tut, stammt aus dem eigenen Status von LM Studio, mehrmals pro Sekunde abgefragt. Tempo, Kontextnutzung und Tokenzahlen werden aus ~/.lmstudio/server-logs gelesen; nur die Zahlen werden behalten, nie ein Prompt oder eine Antwort. Antworten über den OpenAI-kompatiblen Endpunkt tragen keine Zeitangabe, daher wird ihr Tempo hier gemessen und mit ~ markiert.</translation>
        </message>
        <message>
            <source>Loaded models appear in Accounts → Connected and are checked every second. Embedding models are not shown.</source>
            <translation>Geladene Modelle erscheinen unter Konten → Verbunden und werden jede Sekunde geprüft. Embedding-Modelle werden nicht angezeigt.</translation>
        </message>
        <message>
            <source>LM Studio sent a frame this version does not understand.</source>
            <translation>LM Studio sandte einen Frame, den diese Version nicht versteht.</translation>
        </message>
        <message>
            <source>LM Studio did not answer in time.</source>
            <translation>LM Studio hat nicht rechtzeitig geantwortet.</translation>
        </message>
    </context>
</TS>
