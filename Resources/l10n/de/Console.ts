<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Unsupported appearance settings. The saved file was preserved.</source>
            <translation>Nicht unterstützte Darstellungseinstellungen. Die gespeicherte Datei wurde beibehalten.</translation>
        </message>
        <message>
            <source>Invalid appearance mode.</source>
            <translation>Ungültiger Darstellungsmodus.</translation>
        </message>
        <message>
            <source>Invalid saved palette.</source>
            <translation>Ungültige gespeicherte Palette.</translation>
        </message>
        <message>
            <source>Use six-digit HEX colors.</source>
            <translation>Verwende sechsstellige HEX-Farben.</translation>
        </message>
        <message>
            <source>Invalid theme style.</source>
            <translation>Ungültiger Themenstil.</translation>
        </message>
        <message>
            <source>Invalid theme style value.</source>
            <translation>Ungültiger Wert des Themenstils.</translation>
        </message>
        <message>
            <source>Invalid glass setting.</source>
            <translation>Ungültige Glas-Einstellung.</translation>
        </message>
        <message>
            <source>Could not read appearance.json. The original file is preserved.</source>
            <translation>appearance.json konnte nicht gelesen werden. Die ursprüngliche Datei bleibt erhalten.</translation>
        </message>
        <message>
            <source>Unknown appearance change.</source>
            <translation>Unbekannte Änderung der Darstellung.</translation>
        </message>
        <message>
            <source>Unknown theme.</source>
            <translation>Unbekanntes Thema.</translation>
        </message>
        <message>
            <source>Unknown color.</source>
            <translation>Unbekannte Farbe.</translation>
        </message>
        <message>
            <source>A valid absolute project path is required</source>
            <translation>Ein gültiger absoluter Projektpfad ist erforderlich</translation>
        </message>
        <message>
            <source>Project path must be a directory</source>
            <translation>Der Projektpfad muss ein Ordner sein</translation>
        </message>
    </context>
</TS>
