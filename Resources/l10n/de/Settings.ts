<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
    <context>
        <name>Quibcrest</name>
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
            <source>Tray</source>
            <translation>Infobereich</translation>
        </message>
        <message>
            <source>A small icon in the tray instead, and nothing in the taskbar.</source>
            <translation>Stattdessen ein kleines Symbol im Infobereich und nichts in der Taskleiste.</translation>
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
            <source>The notch appears on one display only.</source>
            <translation>Die Notch erscheint nur auf einem Bildschirm.</translation>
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
            <source>Nothing on screen. The readings stay in the tray menu when App icon is Tray. Otherwise, open Quibcrest again from the applications menu to bring these settings back.</source>
            <translation>Nichts auf dem Bildschirm. Die Werte bleiben im Menü des Infobereichs, wenn „App-Symbol“ auf „Infobereich“ gesetzt ist. Andernfalls öffne Quibcrest erneut über das Anwendungsmenü, um diese Einstellungen zurückzuholen.</translation>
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
            <source>Linux refused this — try moving Quibcrest to the applications folder.</source>
            <translation>Linux hat das abgelehnt – verschiebe Quibcrest in den Programmordner.</translation>
        </message>
        <message>
            <source>Sun</source>
            <translation>So</translation>
        </message>
        <message>
            <source>Mon</source>
            <translation>Mo</translation>
        </message>
        <message>
            <source>Tue</source>
            <translation>Di</translation>
        </message>
        <message>
            <source>Wed</source>
            <translation>Mi</translation>
        </message>
        <message>
            <source>Thu</source>
            <translation>Do</translation>
        </message>
        <message>
            <source>Fri</source>
            <translation>Fr</translation>
        </message>
        <message>
            <source>Sat</source>
            <translation>Sa</translation>
        </message>
        <message>
            <source>Window %1</source>
            <translation>Zeitfenster %1</translation>
        </message>
        <message>
            <source>Selected</source>
            <translation>Ausgewählt</translation>
        </message>
        <message>
            <source>Not selected</source>
            <translation>Nicht ausgewählt</translation>
        </message>
        <message>
            <source>Opens %1, which is where this account is signed in.</source>
            <translation>Öffnet %1, wo dieses Konto angemeldet ist.</translation>
        </message>
        <message>
            <source>Opens %1 in your browser. That site has its own sign-in, separate from the credential read here.</source>
            <translation>Öffnet %1 im Browser. Diese Website hat eine eigene Anmeldung, getrennt von den hier gelesenen Zugangsdaten.</translation>
        </message>
        <message>
            <source>Allow access…</source>
            <translation>Zugriff erlauben …</translation>
        </message>
        <message>
            <source>Switch…</source>
            <translation>Wechseln …</translation>
        </message>
        <message>
            <source>Notch reads</source>
            <translation>Notch zeigt</translation>
        </message>
        <message>
            <source>Model data</source>
            <translation>Modelldaten</translation>
        </message>
        <message>
            <source>Choose which limit appears in the main notch for Antigravity.</source>
            <translation>Wähle, welches Limit in der Haupt-Notch für Antigravity erscheint.</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Keins</translation>
        </message>
        <message>
            <source>Monthly budget</source>
            <translation>Monatsbudget</translation>
        </message>
        <message>
            <source>tokens</source>
            <translation>Tokens</translation>
        </message>
        <message>
            <source>Fills the ring against a ceiling you choose; Google publishes none for an API key.</source>
            <translation>Füllt den Ring gegen eine Obergrenze deiner Wahl; Google nennt für einen API-Schlüssel keine.</translation>
        </message>
        <message>
            <source>Ollama API key</source>
            <translation>Ollama-API-Schlüssel</translation>
        </message>
        <message>
            <source>Paste your key</source>
            <translation>Schlüssel einfügen</translation>
        </message>
        <message>
            <source>International</source>
            <translation>International</translation>
        </message>
        <message>
            <source>China mainland</source>
            <translation>Festland-China</translation>
        </message>
        <message>
            <source>Region</source>
            <translation>Region</translation>
        </message>
        <message>
            <source>MiniMax Coding Plan key</source>
            <translation>MiniMax-Coding-Plan-Schlüssel</translation>
        </message>
        <message>
            <source>Cookie header (optional)</source>
            <translation>Cookie-Header (optional)</translation>
        </message>
        <message>
            <source>Cookie: …</source>
            <translation>Cookie: …</translation>
        </message>
        <message>
            <source>Sign in to MiniMax in Quibcrest, or paste a Coding Plan key. A Cookie header is optional. Quibcrest never reads a browser's cookies.</source>
            <translation>Melde dich in Quibcrest bei MiniMax an oder füge einen Coding-Plan-Schlüssel ein. Ein Cookie-Header ist optional. Quibcrest liest nie die Cookies eines Browsers.</translation>
        </message>
        <message>
            <source>Quibcrest cannot read %1 in this version yet.</source>
            <translation>Quibcrest kann %1 in dieser Version noch nicht lesen.</translation>
        </message>
        <message>
            <source>Show or hide this model in the notch. It stays loaded in %1.</source>
            <translation>Dieses Modell in der Notch zeigen oder ausblenden. Es bleibt in %1 geladen.</translation>
        </message>
        <message>
            <source>Switch off to stop reading %1 and forget its readings. %2</source>
            <translation>Ausschalten, um %1 nicht mehr zu lesen und seine Messwerte zu vergessen. %2</translation>
        </message>
        <message>
            <source>Switch on to sign in and read %1 again.</source>
            <translation>Einschalten, um dich anzumelden und %1 wieder zu lesen.</translation>
        </message>
        <message>
            <source>Drag to reorder. The notch draws the rings in this order.</source>
            <translation>Zum Umsortieren ziehen. Die Notch zeichnet die Ringe in dieser Reihenfolge.</translation>
        </message>
        <message>
            <source>Switch this on to give it a ring in the notch.</source>
            <translation>Schalte dies ein, um ihm einen Ring in der Notch zu geben.</translation>
        </message>
        <message>
            <source>Alerts for %1 are muted. Click to unmute.</source>
            <translation>Warnungen für %1 sind stummgeschaltet. Zum Aufheben klicken.</translation>
        </message>
        <message>
            <source>Alert when %1 crosses 80% and 100% of a limit.</source>
            <translation>Warnen, wenn %1 80 % und 100 % eines Limits überschreitet.</translation>
        </message>
        <message>
            <source>Asks the keyring for %1's saved login again. Deny stops Quibcrest reading it until you ask again.</source>
            <translation>Fragt den Schlüsselbund erneut nach der gespeicherten Anmeldung von %1. „Ablehnen“ hält Quibcrest vom Lesen ab, bis du wieder fragst.</translation>
        </message>
        <message>
            <source>%1 %2 · via %3</source>
            <translation>%1 %2 · über %3</translation>
        </message>
        <message>
            <source>Hidden from the notch · Loaded in %1</source>
            <translation>In der Notch ausgeblendet · Geladen in %1</translation>
        </message>
        <message>
            <source>Not available in this version of Quibcrest yet.</source>
            <translation>In dieser Version von Quibcrest noch nicht verfügbar.</translation>
        </message>
        <message>
            <source>Signed out — nothing is read, and no readings are kept.</source>
            <translation>Abgemeldet – nichts wird gelesen und keine Messwerte werden behalten.</translation>
        </message>
        <message>
            <source>Quibcrest is not reading %1's saved login. Choose Allow access… above and answer Allow.</source>
            <translation>Quibcrest liest die gespeicherte Anmeldung von %1 nicht. Wähle oben „Zugriff erlauben …“ und antworte mit „Erlauben“.</translation>
        </message>
        <message>
            <source>%1 usage needs its sign-in renewed — run `claude` once in a terminal.</source>
            <translation>Die Anmeldung für %1 muss erneuert werden – führe `claude` einmal in einem Terminal aus.</translation>
        </message>
        <message>
            <source>Connect an assistant to get started</source>
            <translation>Verbinde einen Assistenten, um loszulegen</translation>
        </message>
        <message>
            <source>Quibcrest reads usage from tools already signed in on this computer — it never asks for your password. Install and sign in to any of Claude Code (the terminal tool, not the Claude app), Cursor (the editor or cursor-agent), Codex, Antigravity, GLM, Grok, OpenCode, Command Code, GitHub Copilot, Kimi Code, Kiro or a Gemini API key (via Gemini CLI, OpenCode or Hermes), and its ring appears in the notch.</source>
            <translation>Quibcrest liest die Nutzung aus Werkzeugen, die auf diesem Computer bereits angemeldet sind – es fragt nie nach deinem Passwort. Installiere eines der folgenden und melde dich an: Claude Code (das Terminal-Werkzeug, nicht die Claude-App), Cursor (der Editor oder cursor-agent), Codex, Antigravity, GLM, Grok, OpenCode, Command Code, GitHub Copilot, Kimi Code, Kiro oder einen Gemini-API-Schlüssel (über Gemini CLI, OpenCode oder Hermes), und sein Ring erscheint in der Notch.</translation>
        </message>
        <message>
            <source>Linux may ask before Quibcrest reads Claude Code's, Antigravity's or cursor-agent's saved login. Background refreshes never show that question; it appears only when you click Allow access…, and Deny stops Quibcrest reading that login until you ask again.</source>
            <translation>Linux fragt womöglich nach, bevor Quibcrest die gespeicherte Anmeldung von Claude Code, Antigravity oder cursor-agent liest. Hintergrundaktualisierungen stellen diese Frage nie; sie erscheint nur, wenn du auf „Zugriff erlauben …“ klickst, und „Ablehnen“ hält Quibcrest vom Lesen dieser Anmeldung ab, bis du wieder fragst.</translation>
        </message>
        <message>
            <source>Connected</source>
            <translation>Verbunden</translation>
        </message>
        <message>
            <source>Not connected</source>
            <translation>Nicht verbunden</translation>
        </message>
        <message>
            <source>Most readings are borrowed from a tool that already holds the account. DeepSeek and MiniMax are the exceptions: clicking Sign in opens a Quibcrest window for that account, and signing out here clears only that session and its saved reading.</source>
            <translation>Die meisten Messwerte stammen aus einem Werkzeug, das das Konto bereits hält. DeepSeek und MiniMax sind die Ausnahmen: Ein Klick auf „Anmelden“ öffnet ein Quibcrest-Fenster für dieses Konto, und die Abmeldung hier löscht nur diese Sitzung und ihren gespeicherten Messwert.</translation>
        </message>
        <message>
            <source>These have no ring to place. Switch one on and it joins the end of the list above.</source>
            <translation>Diese haben keinen Ring zum Platzieren. Schalte einen ein, und er kommt ans Ende der Liste oben.</translation>
        </message>
        <message>
            <source>Nothing is connected, so the notch has no rings to draw.</source>
            <translation>Nichts ist verbunden, daher hat die Notch keine Ringe zu zeichnen.</translation>
        </message>
        <message>
            <source>The notch draws these in this order. Drag one by its handle to move it.</source>
            <translation>Die Notch zeichnet diese in dieser Reihenfolge. Zieh einen am Griff, um ihn zu verschieben.</translation>
        </message>
        <message>
            <source>Moves to the display containing the window receiving keyboard input.</source>
            <translation>Wechselt auf den Bildschirm mit dem Fenster, das die Tastatureingaben erhält.</translation>
        </message>
        <message>
            <source>Pinned to %1.</source>
            <translation>Fest auf %1.</translation>
        </message>
        <message>
            <source>That display is disconnected. Quibcrest follows the active window until it returns.</source>
            <translation>Dieser Bildschirm ist getrennt. Quibcrest folgt dem aktiven Fenster, bis er zurückkehrt.</translation>
        </message>
        <message>
            <source>Notch</source>
            <translation>Notch</translation>
        </message>
        <message>
            <source>Reset time</source>
            <translation>Zurücksetzungszeit</translation>
        </message>
        <message>
            <source>Show usage pace</source>
            <translation>Nutzungstempo anzeigen</translation>
        </message>
        <message>
            <source>Compares each timed allowance with the time left until reset, showing quota in deficit or held in reserve.</source>
            <translation>Vergleicht jedes zeitlich begrenzte Kontingent mit der Zeit bis zur Zurücksetzung und zeigt Kontingent im Defizit oder in Reserve.</translation>
        </message>
        <message>
            <source>Show Spark and code review</source>
            <translation>Spark und Code-Review anzeigen</translation>
        </message>
        <message>
            <source>The ring still follows the main Codex window. Spark and code review stay in the hover card.</source>
            <translation>Der Ring folgt weiterhin dem Haupt-Zeitfenster von Codex. Spark und Code-Review bleiben in der Hover-Karte.</translation>
        </message>
        <message>
            <source>Weekly ring</source>
            <translation>Wochenring</translation>
        </message>
        <message>
            <source>Dashed weekly ring</source>
            <translation>Gestrichelter Wochenring</translation>
        </message>
        <message>
            <source>Claude daily pace ring</source>
            <translation>Claude-Tagestempo-Ring</translation>
        </message>
        <message>
            <source>Claude's main ring shows today's share of the weekly limit — a seventh a day, counted from the weekly reset — instead of the session. The session moves to the thin ring and the card; alerts follow the daily ring.</source>
            <translation>Claudes Hauptring zeigt den heutigen Anteil am Wochenlimit – ein Siebtel pro Tag, gezählt ab der wöchentlichen Zurücksetzung – statt der Sitzung. Die Sitzung wandert in den dünnen Ring und die Karte; Warnungen folgen dem Tagesring.</translation>
        </message>
        <message>
            <source>Fold for full-screen apps</source>
            <translation>Bei Vollbild-Apps einklappen</translation>
        </message>
        <message>
            <source>The notch folds away while a full-screen app is frontmost, and returns when you leave it. Off keeps it in place over full-screen apps.</source>
            <translation>Die Notch klappt ein, solange eine Vollbild-App im Vordergrund ist, und kehrt zurück, wenn du sie verlässt. Aus lässt sie über Vollbild-Apps an ihrem Platz.</translation>
        </message>
        <message>
            <source>Edge</source>
            <translation>Rand</translation>
        </message>
        <message>
            <source>Preset</source>
            <translation>Vorgabe</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Eigene</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>Größe</translation>
        </message>
        <message>
            <source>Scales the whole surface — rings, text and tooltip together — so the proportions stay as drawn. 100% is the size the notch was designed at.</source>
            <translation>Skaliert die ganze Fläche – Ringe, Text und Tooltip zusammen –, damit die Proportionen wie gezeichnet bleiben. 100 % ist die Größe, für die die Notch entworfen wurde.</translation>
        </message>
        <message>
            <source>Preset size</source>
            <translation>Vorgegebene Größe</translation>
        </message>
        <message>
            <source>Recentre</source>
            <translation>Zentrieren</translation>
        </message>
        <message>
            <source>Hold Alt and drag the notch to slide it along its edge. Each edge remembers where you left it.</source>
            <translation>Halte Alt gedrückt und zieh die Notch, um sie entlang ihres Randes zu verschieben. Jeder Rand merkt sich, wo du sie gelassen hast.</translation>
        </message>
        <message>
            <source>Show move handle</source>
            <translation>Verschiebegriff anzeigen</translation>
        </message>
        <message>
            <source>The arc above the notch. Hold it to carry the notch to another edge — Edge above does the same.</source>
            <translation>Der Bogen über der Notch. Halte ihn, um die Notch an einen anderen Rand zu tragen – „Rand“ oben tut dasselbe.</translation>
        </message>
        <message>
            <source>Displays</source>
            <translation>Bildschirme</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>Bildschirm</translation>
        </message>
        <message>
            <source>Usage Limits</source>
            <translation>Nutzungslimits</translation>
        </message>
        <message>
            <source>Watch limit</source>
            <translation>Beobachtungsgrenze</translation>
        </message>
        <message>
            <source>Critical limit</source>
            <translation>Kritische Grenze</translation>
        </message>
        <message>
            <source>Reset to defaults</source>
            <translation>Auf Standard zurücksetzen</translation>
        </message>
        <message>
            <source>App</source>
            <translation>App</translation>
        </message>
        <message>
            <source>Accent color</source>
            <translation>Akzentfarbe</translation>
        </message>
        <message>
            <source>App icon</source>
            <translation>App-Symbol</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Sprache</translation>
        </message>
        <message>
            <source>Follow active window</source>
            <translation>Aktivem Fenster folgen</translation>
        </message>
        <message>
            <source>Unavailable display</source>
            <translation>Nicht verfügbarer Bildschirm</translation>
        </message>
        <message>
            <source>Peak/off-peak pricing</source>
            <translation>Spitzen-/Nebenzeitpreise</translation>
        </message>
        <message>
            <source>Show DeepSeek pricing</source>
            <translation>DeepSeek-Preise anzeigen</translation>
        </message>
        <message>
            <source>Shows the current billing phase and the next peak/off-peak change on the DeepSeek usage card.</source>
            <translation>Zeigt die aktuelle Abrechnungsphase und den nächsten Wechsel zwischen Spitzen- und Nebenzeit auf der DeepSeek-Nutzungskarte.</translation>
        </message>
        <message>
            <source>Peak rule</source>
            <translation>Spitzenzeitregel</translation>
        </message>
        <message>
            <source>The schedule is maintained locally because it cannot be read reliably from an official API. Times below are UTC; the card converts the next change to your local time.</source>
            <translation>Der Zeitplan wird lokal gepflegt, weil er sich nicht zuverlässig aus einer offiziellen API lesen lässt. Die Zeiten unten sind UTC; die Karte rechnet den nächsten Wechsel in deine Ortszeit um.</translation>
        </message>
        <message>
            <source>Peak days</source>
            <translation>Spitzentage</translation>
        </message>
        <message>
            <source>Add peak window</source>
            <translation>Spitzenzeitfenster hinzufügen</translation>
        </message>
        <message>
            <source>Restore current default rule</source>
            <translation>Aktuelle Standardregel wiederherstellen</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Beginn</translation>
        </message>
        <message>
            <source>End</source>
            <translation>Ende</translation>
        </message>
        <message>
            <source>to</source>
            <translation>bis</translation>
        </message>
        <message>
            <source>Remove peak window</source>
            <translation>Spitzenzeitfenster entfernen</translation>
        </message>
        <message>
            <source>Open Quibcrest at login</source>
            <translation>Quibcrest bei der Anmeldung öffnen</translation>
        </message>
        <message>
            <source>Swaps the icon for each chosen provider's five-hour limit — how much is used and how long until it resets.</source>
            <translation>Ersetzt das Symbol durch das Fünf-Stunden-Limit jedes gewählten Anbieters – wie viel verbraucht ist und wie lange bis zur Zurücksetzung.</translation>
        </message>
        <message>
            <source>Show weekly limit in the tray</source>
            <translation>Wochenlimit im Infobereich anzeigen</translation>
        </message>
        <message>
            <source>Adds a compact weekly-usage ring around each chosen provider that publishes it.</source>
            <translation>Fügt um jeden gewählten Anbieter, der es veröffentlicht, einen kompakten Ring der Wochennutzung hinzu.</translation>
        </message>
        <message>
            <source>Past two, each shows its share alone and the countdowns move to the tooltip. Past four, the rest are in the menu.</source>
            <translation>Ab drei zeigt jeder nur seinen Anteil, und die Countdowns wandern in den Tooltip. Ab fünf stehen die übrigen im Menü.</translation>
        </message>
        <message>
            <source>Shows %1's five-hour limit in the tray. Quibcrest reads it either way.</source>
            <translation>Zeigt das Fünf-Stunden-Limit von %1 im Infobereich. Quibcrest liest es so oder so.</translation>
        </message>
        <message>
            <source>Nothing Quibcrest reads has a five-hour limit to show yet. Claude and Codex do — switch one on in Accounts.</source>
            <translation>Nichts, was Quibcrest liest, hat bisher ein Fünf-Stunden-Limit zum Anzeigen. Claude und Codex haben eins – schalte einen unter Konten ein.</translation>
        </message>
        <message>
            <source>Leaving a provider out keeps it out of the tray only — Quibcrest still reads it. With none chosen, the icon comes back.</source>
            <translation>Einen Anbieter wegzulassen hält ihn nur aus dem Infobereich fern – Quibcrest liest ihn weiterhin. Ist keiner gewählt, kehrt das Symbol zurück.</translation>
        </message>
        <message>
            <source>Play %1</source>
            <translation>%1 abspielen</translation>
        </message>
        <message>
            <source>%1 (missing)</source>
            <translation>%1 (fehlt)</translation>
        </message>
        <message>
            <source>When a session ends</source>
            <translation>Wenn eine Sitzung endet</translation>
        </message>
        <message>
            <source>Open the notch for a moment</source>
            <translation>Die Notch kurz öffnen</translation>
        </message>
        <message>
            <source>For</source>
            <translation>Für</translation>
        </message>
        <message>
            <source>Play a sound</source>
            <translation>Einen Ton abspielen</translation>
        </message>
        <message>
            <source>Finished</source>
            <translation>Fertig</translation>
        </message>
        <message>
            <source>Waiting on you</source>
            <translation>Wartet auf dich</translation>
        </message>
        <message>
            <source>Quibcrest already knows the moment an agent stops working or stops to ask you something. Clicking the notch while it is open brings that session's app to the front — the app, not the tab: only some terminals let anything outside them choose a tab, so the tooltip names the session instead.</source>
            <translation>Quibcrest weiß bereits, wann ein Agent aufhört zu arbeiten oder innehält, um dich etwas zu fragen. Ein Klick auf die geöffnete Notch holt die App dieser Sitzung nach vorn – die App, nicht den Tab: Nur manche Terminals lassen etwas außerhalb von ihnen einen Tab wählen, daher nennt der Tooltip stattdessen die Sitzung.</translation>
        </message>
        <message>
            <source>The sound plays as a desktop event sound, so the system-sounds volume in the desktop's sound settings sets how loud it is.</source>
            <translation>Der Ton wird als Ereignisklang des Desktops abgespielt, daher bestimmt die Lautstärke der Systemklänge in den Toneinstellungen des Desktops, wie laut er ist.</translation>
        </message>
        <message>
            <source>When a limit is reached</source>
            <translation>Wenn ein Limit erreicht ist</translation>
        </message>
        <message>
            <source>Show notification for session limit</source>
            <translation>Benachrichtigung für das Sitzungslimit anzeigen</translation>
        </message>
        <message>
            <source>Show notification for weekly limit</source>
            <translation>Benachrichtigung für das Wochenlimit anzeigen</translation>
        </message>
        <message>
            <source>Alert sound</source>
            <translation>Warnton</translation>
        </message>
        <message>
            <source>Preview session limit alert</source>
            <translation>Warnung zum Sitzungslimit vorführen</translation>
        </message>
        <message>
            <source>Preview weekly limit alert</source>
            <translation>Warnung zum Wochenlimit vorführen</translation>
        </message>
        <message>
            <source>Displays a notification card from the side of the notch when a provider's session or weekly usage limit is reached.</source>
            <translation>Zeigt eine Benachrichtigungskarte an der Seite der Notch, wenn das Sitzungs- oder Wochenlimit eines Anbieters erreicht ist.</translation>
        </message>
        <message>
            <source>When a limit resets</source>
            <translation>Wenn ein Limit zurückgesetzt wird</translation>
        </message>
        <message>
            <source>Show notification from notch</source>
            <translation>Benachrichtigung aus der Notch anzeigen</translation>
        </message>
        <message>
            <source>Reset sound</source>
            <translation>Ton bei Zurücksetzung</translation>
        </message>
        <message>
            <source>Preview notification</source>
            <translation>Benachrichtigung vorführen</translation>
        </message>
        <message>
            <source>Displays a notification card from the side of the notch when a provider's usage limit resets.</source>
            <translation>Zeigt eine Benachrichtigungskarte an der Seite der Notch, wenn das Nutzungslimit eines Anbieters zurückgesetzt wird.</translation>
        </message>
        <message>
            <source>Threshold alerts</source>
            <translation>Schwellenwarnungen</translation>
        </message>
        <message>
            <source>A system notification the moment a provider's headline limit crosses 80%, and again at 100% — once per crossing, and again only after the window rolls over. Mute one from the bell beside its row in Accounts.</source>
            <translation>Eine Systembenachrichtigung in dem Moment, in dem das Hauptlimit eines Anbieters 80 % überschreitet, und erneut bei 100 % – einmal pro Überschreitung und erst wieder, wenn das Zeitfenster neu beginnt. Stummschalten über die Glocke neben seiner Zeile unter Konten.</translation>
        </message>
        <message>
            <source>%1%</source>
            <translation>%1 %</translation>
        </message>
        <message>
            <source>Accounts</source>
            <translation>Konten</translation>
        </message>
        <message>
            <source>Choose which providers the notch reads.</source>
            <translation>Wähle, welche Anbieter die Notch liest.</translation>
        </message>
        <message>
            <source>Peak and off-peak pricing for your DeepSeek spend.</source>
            <translation>Spitzen- und Nebenzeitpreise für deine DeepSeek-Ausgaben.</translation>
        </message>
        <message>
            <source>Models running in Ollama on this computer.</source>
            <translation>Modelle, die in Ollama auf diesem Computer laufen.</translation>
        </message>
        <message>
            <source>Models loaded in LM Studio on this computer.</source>
            <translation>In LM Studio auf diesem Computer geladene Modelle.</translation>
        </message>
        <message>
            <source>OpenAI-compatible APIs, local runtimes and custom proxies.</source>
            <translation>OpenAI-kompatible APIs, lokale Laufzeiten und eigene Proxys.</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>Darstellung</translation>
        </message>
        <message>
            <source>How the notch looks and where it sits.</source>
            <translation>Wie die Notch aussieht und wo sie sitzt.</translation>
        </message>
        <message>
            <source>Notifications</source>
            <translation>Mitteilungen</translation>
        </message>
        <message>
            <source>What Quibcrest tells you, and when.</source>
            <translation>Was Quibcrest dir mitteilt und wann.</translation>
        </message>
        <message>
            <source>General</source>
            <translation>Allgemein</translation>
        </message>
        <message>
            <source>Startup, updates and everything else.</source>
            <translation>Start, Aktualisierungen und alles Weitere.</translation>
        </message>
        <message>
            <source>Connection</source>
            <translation>Verbindung</translation>
        </message>
        <message>
            <source>Quibcrest Settings</source>
            <translation>Quibcrest-Einstellungen</translation>
        </message>
    </context>
</TS>
