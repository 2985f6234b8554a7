<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>just now</source>
            <translation>gerade eben</translation>
        </message>
        <message>
            <source>%1 hr %2 min</source>
            <translation>%1 Std. %2 Min.</translation>
        </message>
        <message>
            <source>%1 hr</source>
            <translation>%1 Std.</translation>
        </message>
        <message>
            <source>%1 min</source>
            <translation>%1 Min.</translation>
        </message>
        <message>
            <source>%1 ago</source>
            <translation>vor %1</translation>
        </message>
        <message>
            <source>Resets in %1 min</source>
            <translation>Zurücksetzung in %1 min</translation>
        </message>
        <message>
            <source>Resets %1</source>
            <translation>Zurücksetzung am %1</translation>
        </message>
        <message>
            <source>Resets in %1 Days %2h</source>
            <translation>Zurücksetzung in %1 Tagen %2 h</translation>
        </message>
        <message>
            <source>Resets in %1 Day %2h</source>
            <translation>Zurücksetzung in %1 Tag %2 h</translation>
        </message>
        <message>
            <source>Resets in %1h %2m</source>
            <translation>Zurücksetzung in %1 h %2 min</translation>
        </message>
        <message>
            <source>&lt;1m</source>
            <translation>&lt;1 min</translation>
        </message>
        <message>
            <source>%1h %2m</source>
            <translation>%1 h %2 min</translation>
        </message>
        <message>
            <source>%1m</source>
            <translation>%1 min</translation>
        </message>
        <message>
            <source>Reset date</source>
            <translation>Rücksetzdatum</translation>
        </message>
        <message>
            <source>Minutes under an hour; otherwise the reset date and time.</source>
            <translation>Unter einer Stunde die Minuten, sonst Datum und Uhrzeit der Zurücksetzung.</translation>
        </message>
        <message>
            <source>Time remaining</source>
            <translation>Verbleibende Zeit</translation>
        </message>
        <message>
            <source>Time until usage resets, such as 3 Days 3h or 3h 20m.</source>
            <translation>Die Zeit bis zur Zurücksetzung der Nutzung, etwa 3 Tage 3 h oder 3 h 20 min.</translation>
        </message>
        <message>
            <source>Online</source>
            <translation>Online</translation>
        </message>
        <message>
            <source>Slow</source>
            <translation>Langsam</translation>
        </message>
        <message>
            <source>Unreachable</source>
            <translation>Nicht erreichbar</translation>
        </message>
        <message>
            <source>Not Checked</source>
            <translation>Nicht geprüft</translation>
        </message>
        <message>
            <source>Generating</source>
            <translation>Generiert</translation>
        </message>
        <message>
            <source>Reading prompt</source>
            <translation>Liest Prompt</translation>
        </message>
        <message>
            <source>Prompt</source>
            <translation>Prompt</translation>
        </message>
        <message>
            <source>%1 · %2 queued</source>
            <translation>%1 · %2 in der Warteschlange</translation>
        </message>
        <message>
            <source>%1 tokens</source>
            <translation>%1 Tokens</translation>
        </message>
        <message>
            <source>%1 in · %2 out</source>
            <translation>%1 ein · %2 aus</translation>
        </message>
        <message>
            <source>via %1</source>
            <translation>über %1</translation>
        </message>
        <message>
            <source>Sign in to %1</source>
            <translation>Bei %1 anmelden</translation>
        </message>
        <message>
            <source>Open %1</source>
            <translation>%1 öffnen</translation>
        </message>
        <message>
            <source>Sign in to %1 to read this account.</source>
            <translation>Melde dich bei %1 an, um dieses Konto auszulesen.</translation>
        </message>
        <message>
            <source>Ensure Antigravity IDE is running to read this account.</source>
            <translation>Stelle sicher, dass Antigravity IDE läuft, um dieses Konto auszulesen.</translation>
        </message>
        <message>
            <source>Sign in with %1 to read this account.</source>
            <translation>Melde dich mit %1 an, um dieses Konto auszulesen.</translation>
        </message>
        <message>
            <source>Sign out in the %1 window to use another account.</source>
            <translation>Melde dich im %1-Fenster ab, um ein anderes Konto zu verwenden.</translation>
        </message>
        <message>
            <source>Switch accounts in %1; the notch follows.</source>
            <translation>Wechsle das Konto in %1; die Notch zieht mit.</translation>
        </message>
        <message>
            <source>Switch accounts in the tool that owns it; the notch follows.</source>
            <translation>Wechsle das Konto in dem Tool, zu dem es gehört; die Notch zieht mit.</translation>
        </message>
        <message>
            <source>Signs out of %1 — the session belongs to Quibcrest.</source>
            <translation>Meldet dich bei %1 ab – die Sitzung gehört Quibcrest.</translation>
        </message>
        <message>
            <source>You stay signed in to %1 — end that session in %1 itself.</source>
            <translation>Du bleibst bei %1 angemeldet – beende diese Sitzung direkt in %1.</translation>
        </message>
        <message>
            <source>You stay signed in to the tool that owns the account.</source>
            <translation>Du bleibst in dem Tool angemeldet, zu dem das Konto gehört.</translation>
        </message>
        <message>
            <source>Sign in to Claude Code to read your usage</source>
            <translation>Melde dich bei Claude Code an, um deine Nutzung anzuzeigen</translation>
        </message>
        <message>
            <source>Sign in to Claude Code in ~/.claude-%1 to read your usage</source>
            <translation>Melde dich in ~/.claude-%1 bei Claude Code an, um deine Nutzung anzuzeigen</translation>
        </message>
        <message>
            <source>Sign in to Cursor in the editor</source>
            <translation>Melde dich im Editor bei Cursor an</translation>
        </message>
        <message>
            <source>Sign in to Codex to read your usage</source>
            <translation>Melde dich bei Codex an, um deine Nutzung anzuzeigen</translation>
        </message>
        <message>
            <source>Sign in to DeepSeek Platform to read your usage</source>
            <translation>Melde dich bei DeepSeek Platform an, um deine Nutzung anzuzeigen</translation>
        </message>
        <message>
            <source>Sign in to QianwenAI to read your Token Plan usage</source>
            <translation>Melde dich bei QianwenAI an, um die Nutzung deines Token Plan anzuzeigen</translation>
        </message>
        <message>
            <source>Sign in to Codex in ~/.codex-%1 to read your usage</source>
            <translation>Melde dich in ~/.codex-%1 bei Codex an, um deine Nutzung anzuzeigen</translation>
        </message>
        <message>
            <source>Sign in to Antigravity to read your usage</source>
            <translation>Melde dich bei Antigravity an, um deine Nutzung anzuzeigen</translation>
        </message>
        <message>
            <source>Sign in to Antigravity in ~/.gemini/antigravity-%1 to read your usage</source>
            <translation>Melde dich in ~/.gemini/antigravity-%1 bei Antigravity an, um deine Nutzung anzuzeigen</translation>
        </message>
        <message>
            <source>Set up a GLM Coding Plan key for a coding tool to read your usage</source>
            <translation>Richte in einem Coding-Tool einen Schlüssel für den GLM Coding Plan ein, um deine Nutzung anzuzeigen</translation>
        </message>
        <message>
            <source>Sign in with GitHub CLI to read your Copilot usage</source>
            <translation>Melde dich mit GitHub CLI an, um deine Copilot-Nutzung anzuzeigen</translation>
        </message>
        <message>
            <source>Connect the Go plan in OpenCode to read your usage</source>
            <translation>Verbinde den Go-Tarif in OpenCode, um deine Nutzung anzuzeigen</translation>
        </message>
        <message>
            <source>Sign in with the Command Code app to read your usage</source>
            <translation>Melde dich mit der App Command Code an, um deine Nutzung anzuzeigen</translation>
        </message>
        <message>
            <source>Sign in with kiro-cli to read your usage</source>
            <translation>Melde dich mit kiro-cli an, um deine Nutzung anzuzeigen</translation>
        </message>
        <message>
            <source>Enter an Ollama API key in Settings, or export OLLAMA_API_KEY</source>
            <translation>Gib in den Einstellungen einen Ollama-API-Schlüssel ein oder exportiere OLLAMA_API_KEY</translation>
        </message>
        <message>
            <source>Start Ollama to monitor your local models</source>
            <translation>Starte Ollama, um deine lokalen Modelle zu überwachen</translation>
        </message>
        <message>
            <source>Start LM Studio's server to monitor your local models</source>
            <translation>Starte den Server von LM Studio, um deine lokalen Modelle zu überwachen</translation>
        </message>
        <message>
            <source>Sign in to %1 to read your usage</source>
            <translation>Melde dich bei %1 an, um deine Nutzung anzuzeigen</translation>
        </message>
        <message>
            <source>%1% Used · %2% left</source>
            <translation>%1 % genutzt · %2 % übrig</translation>
        </message>
        <message>
            <source>%1 left</source>
            <translation>%1 übrig</translation>
        </message>
        <message>
            <source>%1 used</source>
            <translation>%1 genutzt</translation>
        </message>
        <message>
            <source>Couldn't read usage — %1</source>
            <translation>Nutzung konnte nicht gelesen werden – %1</translation>
        </message>
        <message>
            <source>Claude Code emptied this profile's saved login — it does that to every profile at once after it updates itself. Sign in again to %1 to read your usage.</source>
            <translation>Claude Code hat die gespeicherte Anmeldung dieses Profils gelöscht – das passiert nach jedem Selbst-Update bei allen Profilen gleichzeitig. Melde dich erneut bei %1 an, um deine Nutzung anzuzeigen.</translation>
        </message>
        <message>
            <source>Linux refused Quibcrest access to %1's saved login. Use Allow access… in Settings to ask again.</source>
            <translation>Linux hat Quibcrest den Zugriff auf die gespeicherte Anmeldung von %1 verweigert. Nutze „Zugriff erlauben…“ in den Einstellungen, um erneut zu fragen.</translation>
        </message>
        <message>
            <source>%1 until %2</source>
            <translation>%1 bis %2</translation>
        </message>
        <message>
            <source>%1 limit reached</source>
            <translation>%1: Limit erreicht</translation>
        </message>
        <message>
            <source>Its %1 limit is spent — resets %2</source>
            <translation>Das Limit „%1“ ist aufgebraucht — Zurücksetzung um %2</translation>
        </message>
        <message>
            <source>Its %1 limit is spent.</source>
            <translation>Das Limit „%1“ ist aufgebraucht.</translation>
        </message>
        <message>
            <source>%1 is at %2%</source>
            <translation>%1 liegt bei %2 %</translation>
        </message>
        <message>
            <source>%1% of its %2 limit used.</source>
            <translation>%1 % des Limits „%2“ verbraucht.</translation>
        </message>
        <message>
            <source>%1 has reset</source>
            <translation>%1 wurde zurückgesetzt</translation>
        </message>
        <message>
            <source>Its %1 limit is available again.</source>
            <translation>Das Limit „%1“ ist wieder verfügbar.</translation>
        </message>
        <message>
            <source>Loaded in %1.</source>
            <translation>Geladen in %1.</translation>
        </message>
        <message>
            <source>Current session</source>
            <translation>Aktuelle Sitzung</translation>
        </message>
        <message>
            <source>All models</source>
            <translation>Alle Modelle</translation>
        </message>
        <message>
            <source>Daily quota</source>
            <translation>Tageskontingent</translation>
        </message>
        <message>
            <source>The service's answer was too large to read.</source>
            <translation>Die Antwort des Dienstes war zu groß, um sie zu lesen.</translation>
        </message>
        <message>
            <source>LM Studio returned HTTP %1. Check the server address and configuration.</source>
            <translation>LM Studio antwortete mit HTTP %1. Prüfe Serveradresse und Konfiguration.</translation>
        </message>
        <message>
            <source>Use an HTTP address on this computer, such as http://127.0.0.1:1234.</source>
            <translation>Verwende eine HTTP-Adresse auf diesem Computer, etwa http://127.0.0.1:1234.</translation>
        </message>
        <message>
            <source>LM Studio server unavailable. Start the server in LM Studio's Developer tab and check the address.</source>
            <translation>LM-Studio-Server nicht erreichbar. Starte den Server im Developer-Tab von LM Studio und prüfe die Adresse.</translation>
        </message>
        <message>
            <source>This server did not return an LM Studio model listing.</source>
            <translation>Dieser Server lieferte keine LM-Studio-Modellliste.</translation>
        </message>
        <message>
            <source>LM Studio requires an API token. Create one in LM Studio → Developer → Server Settings and paste it in Settings → LM Studio.</source>
            <translation>LM Studio verlangt ein API-Token. Erstelle eines unter LM Studio → Developer → Server Settings und füge es unter Einstellungen → LM Studio ein.</translation>
        </message>
        <message>
            <source>Server reachable · No models loaded</source>
            <translation>Server erreichbar · Keine Modelle geladen</translation>
        </message>
        <message>
            <source>1 model loaded</source>
            <translation>1 Modell geladen</translation>
        </message>
        <message>
            <source>%1 models loaded</source>
            <translation>%1 Modelle geladen</translation>
        </message>
        <message>
            <source>%1 %2 · Context limit %3 · Quantization %4</source>
            <translation>%1 %2 · Kontextgrenze %3 · Quantisierung %4</translation>
        </message>
        <message>
            <source>unavailable</source>
            <translation>nicht verfügbar</translation>
        </message>
        <message>
            <source>Ollama returned HTTP %1. Check the server address and configuration.</source>
            <translation>Ollama antwortete mit HTTP %1. Prüfe Serveradresse und Konfiguration.</translation>
        </message>
        <message>
            <source>Use an HTTP address on this computer, such as http://127.0.0.1:11434.</source>
            <translation>Verwende eine HTTP-Adresse auf diesem Computer, etwa http://127.0.0.1:11434.</translation>
        </message>
        <message>
            <source>Ollama server unavailable. Open Ollama and check the server address.</source>
            <translation>Ollama-Server nicht erreichbar. Öffne Ollama und prüfe die Serveradresse.</translation>
        </message>
        <message>
            <source>This server did not return an Ollama model listing.</source>
            <translation>Dieser Server lieferte keine Ollama-Modellliste.</translation>
        </message>
        <message>
            <source>Connecting to %1…</source>
            <translation>Verbinde mit %1…</translation>
        </message>
        <message>
            <source>no response</source>
            <translation>keine Antwort</translation>
        </message>
        <message>
            <source>Too many requests; Quibcrest asks again later.</source>
            <translation>Zu viele Anfragen; Quibcrest fragt später erneut.</translation>
        </message>
        <message>
            <source>Sign-in needed.</source>
            <translation>Anmeldung nötig.</translation>
        </message>
        <message>
            <source>Access to the saved login was refused.</source>
            <translation>Der Zugriff auf die gespeicherte Anmeldung wurde verweigert.</translation>
        </message>
        <message>
            <source>The saved login has expired.</source>
            <translation>Die gespeicherte Anmeldung ist abgelaufen.</translation>
        </message>
        <message>
            <source>The saved login was emptied by its owner.</source>
            <translation>Die gespeicherte Anmeldung wurde von ihrem Besitzer geleert.</translation>
        </message>
        <message>
            <source>The service could not be reached.</source>
            <translation>Der Dienst ist nicht erreichbar.</translation>
        </message>
        <message>
            <source>The request was cancelled.</source>
            <translation>Die Anfrage wurde abgebrochen.</translation>
        </message>
        <message>
            <source>unknown error</source>
            <translation>unbekannter Fehler</translation>
        </message>
    </context>
</TS>
