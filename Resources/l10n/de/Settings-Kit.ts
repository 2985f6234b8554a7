<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Nothing saved: the field holds only spaces.</source>
            <translation>Nichts gesichert: Das Feld enthält nur Leerzeichen.</translation>
        </message>
        <message>
            <source>Nothing saved: no value was found in the pasted text.</source>
            <translation>Nichts gesichert: Im eingefügten Text wurde kein Wert gefunden.</translation>
        </message>
        <message>
            <source>Not saved: the keyring refused it. The text is still in the field.</source>
            <translation>Nicht gesichert: Der Schlüsselbund hat es abgelehnt. Der Text steht noch im Feld.</translation>
        </message>
    </context>
</TS>
