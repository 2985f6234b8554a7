<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Enter an Ollama API key below, or export OLLAMA_API_KEY in your shell.</source>
            <translation>Gib unten einen Ollama-API-Schlüssel ein oder exportiere OLLAMA_API_KEY in deiner Shell.</translation>
        </message>
        <message>
            <source>Monthly usage</source>
            <translation>Monatliche Nutzung</translation>
        </message>
        <message>
            <source>Session usage</source>
            <translation>Sitzungsnutzung</translation>
        </message>
        <message>
            <source>Weekly usage</source>
            <translation>Wöchentliche Nutzung</translation>
        </message>
        <message>
            <source>No Ollama usage recorded yet for this period.</source>
            <translation>Für diesen Zeitraum ist noch keine Ollama-Nutzung erfasst.</translation>
        </message>
        <message>
            <source>Check connection</source>
            <translation>Verbindung prüfen</translation>
        </message>
        <message>
            <source>Apply</source>
            <translation>Anwenden</translation>
        </message>
        <message>
            <source>Monitoring off.</source>
            <translation>Überwachung aus.</translation>
        </message>
        <message>
            <source>Checking Ollama…</source>
            <translation>Ollama wird geprüft…</translation>
        </message>
        <message>
            <source>Connecting to Ollama…</source>
            <translation>Verbindung zu Ollama wird hergestellt…</translation>
        </message>
        <message>
            <source>Listening at %1</source>
            <translation>Wartet auf %1</translation>
        </message>
        <message>
            <source>Generation speed received for %1 model(s).</source>
            <translation>Generierungsgeschwindigkeit für %1 Modell(e) erhalten.</translation>
        </message>
        <message>
            <source>Waiting for a completed response through this address.</source>
            <translation>Warte auf eine vollständige Antwort über diese Adresse.</translation>
        </message>
        <message>
            <source>Set your chat client's Ollama address to the one above, or run this in a terminal:</source>
            <translation>Stell die Ollama-Adresse deines Chat-Clients auf die obige Adresse ein oder führe dies in einem Terminal aus:</translation>
        </message>
        <message>
            <source>Keep Quibcrest open. Speed appears after each completed native Ollama response. Requests sent directly to the server address only provide model detection here.</source>
            <translation>Lass Quibcrest geöffnet. Die Geschwindigkeit erscheint nach jeder abgeschlossenen nativen Ollama-Antwort. Direkt an die Serveradresse gesendete Anfragen dienen hier nur der Modellerkennung.</translation>
        </message>
        <message>
            <source>Monitor Ollama</source>
            <translation>Ollama überwachen</translation>
        </message>
        <message>
            <source>Open Ollama</source>
            <translation>Ollama öffnen</translation>
        </message>
        <message>
            <source>Server address</source>
            <translation>Serveradresse</translation>
        </message>
        <message>
            <source>Ollama server address</source>
            <translation>Ollama-Serveradresse</translation>
        </message>
        <message>
            <source>Detected models appear in Accounts → Connected. Model loading and unloading is checked every second.</source>
            <translation>Erkannte Modelle erscheinen unter Konten → Verbunden. Laden und Entladen von Modellen wird jede Sekunde geprüft.</translation>
        </message>
        <message>
            <source>Measure speed and thinking</source>
            <translation>Geschwindigkeit und Denken messen</translation>
        </message>
        <message>
            <source>To measure responses, point your chat client to http://127.0.0.1:11435 and keep Quibcrest open.</source>
            <translation>Um Antworten zu messen, richte deinen Chat-Client auf http://127.0.0.1:11435 und lass Quibcrest geöffnet.</translation>
        </message>
        <message>
            <source>Speed and thinking</source>
            <translation>Geschwindigkeit und Denken</translation>
        </message>
        <message>
            <source>The saved Ollama API key could not be removed from the keyring.</source>
            <translation>Der gespeicherte Ollama-API-Schlüssel konnte nicht aus dem Schlüsselbund entfernt werden.</translation>
        </message>
    </context>
</TS>
