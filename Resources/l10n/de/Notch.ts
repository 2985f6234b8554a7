<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Right</source>
            <translation>Rechts</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>Links</translation>
        </message>
        <message>
            <source>Top</source>
            <translation>Oben</translation>
        </message>
        <message>
            <source>Bottom</source>
            <translation>Unten</translation>
        </message>
        <message>
            <source>Attached to the right-hand screen edge. Alt-drag to move up or down.</source>
            <translation>Am rechten Bildschirmrand angedockt. Mit Alt ziehen, um sie nach oben oder unten zu verschieben.</translation>
        </message>
        <message>
            <source>Attached to the left-hand screen edge. Alt-drag to move up or down.</source>
            <translation>Am linken Bildschirmrand angedockt. Mit Alt ziehen, um sie nach oben oder unten zu verschieben.</translation>
        </message>
        <message>
            <source>A wide bar across the top, readings side by side. On a screen with a notch of its own it runs up to meet it, so the two read as one shape.</source>
            <translation>Eine breite Leiste oben, die Werte nebeneinander. Auf einem Bildschirm mit eigener Notch reicht sie bis an diese heran, sodass beide wie eine Form wirken.</translation>
        </message>
        <message>
            <source>Attached to the bottom screen edge. Alt-drag to move left or right.</source>
            <translation>Am unteren Bildschirmrand angedockt. Mit Alt ziehen, um sie nach links oder rechts zu verschieben.</translation>
        </message>
        <message>
            <source>Keep open</source>
            <translation>Geöffnet lassen</translation>
        </message>
        <message>
            <source>Refresh now</source>
            <translation>Jetzt aktualisieren</translation>
        </message>
        <message>
            <source>Move to</source>
            <translation>Verschieben nach</translation>
        </message>
    </context>
</TS>
