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
    </context>
</TS>
