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
            <source>Resetting…</source>
            <translation>Wird zurückgesetzt…</translation>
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
            <source>Matches this computer's preferred language.</source>
            <translation>Entspricht der bevorzugten Sprache dieses Computers.</translation>
        </message>
        <message>
            <source>Quibcrest uses this language even if this computer does not.</source>
            <translation>Quibcrest verwendet diese Sprache, auch wenn dieser Computer eine andere nutzt.</translation>
        </message>
        <message>
            <source>Follow System</source>
            <translation>Wie im System</translation>
        </message>
        <message>
            <source>Device accent color</source>
            <translation>Akzentfarbe des Geräts</translation>
        </message>
        <message>
            <source>Automatic</source>
            <translation>Automatisch</translation>
        </message>
        <message>
            <source>5-Hour Limit</source>
            <translation>5-Stunden-Limit</translation>
        </message>
        <message>
            <source>Weekly Limit</source>
            <translation>Wochenlimit</translation>
        </message>
        <message>
            <source>Gemini Models</source>
            <translation>Gemini-Modelle</translation>
        </message>
        <message>
            <source>Claude and GPT models</source>
            <translation>Claude- und GPT-Modelle</translation>
        </message>
        <message>
            <source>Taskbar</source>
            <translation>Taskleiste</translation>
        </message>
        <message>
            <source>A normal app icon in the taskbar while Quibcrest is running.</source>
            <translation>Ein normales App-Symbol in der Taskleiste, solange Quibcrest läuft.</translation>
        </message>
        <message>
            <source>Menu bar</source>
            <translation>Menüleiste</translation>
        </message>
        <message>
            <source>A small icon in the menu bar instead, and nothing in the taskbar.</source>
            <translation>Stattdessen ein kleines Symbol in der Menüleiste und nichts in der Taskleiste.</translation>
        </message>
        <message>
            <source>Neither</source>
            <translation>Keines</translation>
        </message>
        <message>
            <source>No icon anywhere. Open Quibcrest again from the applications menu to bring these settings back.</source>
            <translation>Nirgends ein Symbol. Öffne Quibcrest erneut über das Anwendungsmenü, um diese Einstellungen zurückzuholen.</translation>
        </message>
        <message>
            <source>Main display</source>
            <translation>Hauptbildschirm</translation>
        </message>
        <message>
            <source>The notch appears only on the display with the menu bar.</source>
            <translation>Die Notch erscheint nur auf dem Bildschirm mit der Menüleiste.</translation>
        </message>
        <message>
            <source>All displays</source>
            <translation>Alle Bildschirme</translation>
        </message>
        <message>
            <source>Each display gets its own notch, and hovering one opens only that one.</source>
            <translation>Jeder Bildschirm erhält seine eigene Notch, und wenn du mit dem Zeiger über eine fährst, öffnet sich nur diese.</translation>
        </message>
        <message>
            <source>Small</source>
            <translation>Klein</translation>
        </message>
        <message>
            <source>Takes the least room on the edge. Readable, but not from across the desk.</source>
            <translation>Braucht am Rand am wenigsten Platz. Lesbar, aber nicht vom anderen Ende des Schreibtischs.</translation>
        </message>
        <message>
            <source>Medium</source>
            <translation>Mittel</translation>
        </message>
        <message>
            <source>The size the notch was drawn at.</source>
            <translation>Die Größe, für die die Notch gestaltet wurde.</translation>
        </message>
        <message>
            <source>Large</source>
            <translation>Groß</translation>
        </message>
        <message>
            <source>Easier to read at a glance, and harder to ignore.</source>
            <translation>Auf einen Blick leichter lesbar und schwerer zu übersehen.</translation>
        </message>
        <message>
            <source>Liquid Glass</source>
            <translation>Liquid Glass</translation>
        </message>
        <message>
            <source>System Liquid Glass. Follows this computer's Appearance settings, including Clear or Tinted glass and light or dark mode.</source>
            <translation>Liquid Glass des Systems. Folgt dem Erscheinungsbild dieses Computers, einschließlich klarem oder getöntem Glas und hellem oder dunklem Modus.</translation>
        </message>
        <message>
            <source>Dark glass</source>
            <translation>Dunkles Glas</translation>
        </message>
        <message>
            <source>Liquid Glass tinted black. Always dark, whatever this computer's appearance.</source>
            <translation>Schwarz getöntes Liquid Glass. Immer dunkel, unabhängig vom Erscheinungsbild dieses Computers.</translation>
        </message>
        <message>
            <source>Solid black</source>
            <translation>Deckendes Schwarz</translation>
        </message>
        <message>
            <source>The original opaque black notch. Always dark, whatever this computer's appearance.</source>
            <translation>Die ursprüngliche, deckend schwarze Notch. Immer dunkel, unabhängig vom Erscheinungsbild dieses Computers.</translation>
        </message>
        <message>
            <source>Always show</source>
            <translation>Immer anzeigen</translation>
        </message>
        <message>
            <source>The notch stays open with every reading visible.</source>
            <translation>Die Notch bleibt geöffnet und zeigt alle Werte an.</translation>
        </message>
        <message>
            <source>Show on hover</source>
            <translation>Beim Überfahren anzeigen</translation>
        </message>
        <message>
            <source>A small pill at the screen edge that opens when you reach it.</source>
            <translation>Eine kleine Kapsel am Bildschirmrand, die sich öffnet, sobald der Zeiger sie erreicht.</translation>
        </message>
        <message>
            <source>Hide</source>
            <translation>Ausblenden</translation>
        </message>
        <message>
            <source>Nothing on screen. The readings stay in the menu bar menu when App icon is Menu bar. Otherwise, open Quibcrest again from the applications menu to bring these settings back.</source>
            <translation>Nichts auf dem Bildschirm. Die Werte bleiben im Menü der Menüleiste, wenn „App-Symbol“ auf „Menüleiste“ gesetzt ist. Andernfalls öffne Quibcrest erneut über das Anwendungsmenü, um diese Einstellungen zurückzuholen.</translation>
        </message>
        <message>
            <source>3 seconds</source>
            <translation>3 Sekunden</translation>
        </message>
        <message>
            <source>Long enough to notice, short enough to ignore.</source>
            <translation>Lang genug, um es zu bemerken, kurz genug, um es zu ignorieren.</translation>
        </message>
        <message>
            <source>5 seconds</source>
            <translation>5 Sekunden</translation>
        </message>
        <message>
            <source>Long enough to read the session's name and reach for it.</source>
            <translation>Lang genug, um den Namen der Sitzung zu lesen und sie anzuklicken.</translation>
        </message>
        <message>
            <source>10 seconds</source>
            <translation>10 Sekunden</translation>
        </message>
        <message>
            <source>Stays until you have had a chance to look up.</source>
            <translation>Bleibt, bis du Gelegenheit hattest aufzublicken.</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Aus</translation>
        </message>
        <message>
            <source>One ring per provider, showing the headline limit. The weekly allowance stays in the hover card.</source>
            <translation>Ein Ring pro Anbieter mit dem Hauptlimit. Das Wochenkontingent bleibt in der Karte, die beim Überfahren erscheint.</translation>
        </message>
        <message>
            <source>Inside</source>
            <translation>Innen</translation>
        </message>
        <message>
            <source>A thinner ring for the weekly limit, drawn inside the main one. It shares the gap with the working indicator.</source>
            <translation>Ein dünnerer Ring für das Wochenlimit, innerhalb des Hauptrings gezeichnet. Er teilt sich den Zwischenraum mit der Aktivitätsanzeige.</translation>
        </message>
        <message>
            <source>Outside</source>
            <translation>Außen</translation>
        </message>
        <message>
            <source>A thinner ring for the weekly limit, drawn around the main one, in the margin between the ring and the notch edge.</source>
            <translation>Ein dünnerer Ring für das Wochenlimit, um den Hauptring herum gezeichnet, im Rand zwischen dem Ring und der Kante der Notch.</translation>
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
            <source>Linux refused this — try moving Quibcrest to the applications folder.</source>
            <translation>Linux hat das abgelehnt – verschiebe Quibcrest in den Programmordner.</translation>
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
            <source>No reading</source>
            <translation>Keine Werte</translation>
        </message>
        <message>
            <source>%1 used</source>
            <translation>%1 genutzt</translation>
        </message>
        <message>
            <source>Waiting for the first reading…</source>
            <translation>Warte auf die ersten Werte…</translation>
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
            <source>Command not found: %1</source>
            <translation>Befehl nicht gefunden: %1</translation>
        </message>
        <message>
            <source>Could not start %1: %2</source>
            <translation>%1 konnte nicht gestartet werden: %2</translation>
        </message>
        <message>
            <source>%1 timed out after %2 seconds.</source>
            <translation>%1 hat nach %2 Sekunden das Zeitlimit überschritten.</translation>
        </message>
        <message>
            <source>%1 printed too much output.</source>
            <translation>%1 hat zu viel ausgegeben.</translation>
        </message>
        <message>
            <source>%1 was terminated by signal %2.</source>
            <translation>%1 wurde durch Signal %2 beendet.</translation>
        </message>
        <message>
            <source>%1 exited with status %2.</source>
            <translation>%1 wurde mit Status %2 beendet.</translation>
        </message>
        <message>
            <source>Opus</source>
            <translation>Opus</translation>
        </message>
        <message>
            <source>Sonnet</source>
            <translation>Sonnet</translation>
        </message>
        <message>
            <source>Scoped</source>
            <translation>Modellbezogen</translation>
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
            <source>Show limit information in menu bar</source>
            <translation>Limits in der Menüleiste anzeigen</translation>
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
            <source>Claude answered, but listed no usage limits for this account. Some Enterprise and team plans don't report them.</source>
            <translation>Claude hat geantwortet, aber keine Nutzungslimits für dieses Konto genannt. Manche Enterprise- und Team-Tarife melden sie nicht.</translation>
        </message>
        <message>
            <source>Run `%1` once — it signs in and is what these readings come from. Use /login there to change account.</source>
            <translation>Führe `%1` einmal aus – damit meldest du dich an, und daher kommen diese Werte. Mit /login wechselst du dort das Konto.</translation>
        </message>
        <message>
            <source>The service's answer was too large to read.</source>
            <translation>Die Antwort des Dienstes war zu groß, um sie zu lesen.</translation>
        </message>
    </context>
</TS>
