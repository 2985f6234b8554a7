<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Close panel</source>
            <translation>Bereich schließen</translation>
        </message>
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
            <source>%1 colour</source>
            <translation>Farbe %1</translation>
        </message>
        <message>
            <source>Accent</source>
            <translation>Akzent</translation>
        </message>
        <message>
            <source>Folders</source>
            <translation>Ordner</translation>
        </message>
        <message>
            <source>Background</source>
            <translation>Hintergrund</translation>
        </message>
        <message>
            <source>Panels</source>
            <translation>Bereiche</translation>
        </message>
        <message>
            <source>Deep background</source>
            <translation>Tiefer Hintergrund</translation>
        </message>
        <message>
            <source>Cards</source>
            <translation>Karten</translation>
        </message>
        <message>
            <source>Menus</source>
            <translation>Menüs</translation>
        </message>
        <message>
            <source>Hover</source>
            <translation>Hover</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>Text</translation>
        </message>
        <message>
            <source>Secondary text</source>
            <translation>Sekundärer Text</translation>
        </message>
        <message>
            <source>Labels</source>
            <translation>Beschriftungen</translation>
        </message>
        <message>
            <source>Muted text</source>
            <translation>Gedämpfter Text</translation>
        </message>
        <message>
            <source>Terminal background</source>
            <translation>Terminal-Hintergrund</translation>
        </message>
        <message>
            <source>Terminal text</source>
            <translation>Terminal-Text</translation>
        </message>
        <message>
            <source>Success</source>
            <translation>Erfolg</translation>
        </message>
        <message>
            <source>Git branches</source>
            <translation>Git-Branches</translation>
        </message>
        <message>
            <source>Added lines</source>
            <translation>Hinzugefügte Zeilen</translation>
        </message>
        <message>
            <source>Removed lines</source>
            <translation>Entfernte Zeilen</translation>
        </message>
        <message>
            <source>JavaScript files</source>
            <translation>JavaScript-Dateien</translation>
        </message>
        <message>
            <source>JSON files</source>
            <translation>JSON-Dateien</translation>
        </message>
        <message>
            <source>Markdown files</source>
            <translation>Markdown-Dateien</translation>
        </message>
        <message>
            <source>black</source>
            <translation>Schwarz</translation>
        </message>
        <message>
            <source>red</source>
            <translation>Rot</translation>
        </message>
        <message>
            <source>green</source>
            <translation>Grün</translation>
        </message>
        <message>
            <source>yellow</source>
            <translation>Gelb</translation>
        </message>
        <message>
            <source>blue</source>
            <translation>Blau</translation>
        </message>
        <message>
            <source>magenta</source>
            <translation>Magenta</translation>
        </message>
        <message>
            <source>cyan</source>
            <translation>Cyan</translation>
        </message>
        <message>
            <source>white</source>
            <translation>Weiß</translation>
        </message>
        <message>
            <source>Bright Black</source>
            <translation>Hellschwarz</translation>
        </message>
        <message>
            <source>Bright Red</source>
            <translation>Hellrot</translation>
        </message>
        <message>
            <source>Bright Green</source>
            <translation>Hellgrün</translation>
        </message>
        <message>
            <source>Bright Yellow</source>
            <translation>Hellgelb</translation>
        </message>
        <message>
            <source>Bright Blue</source>
            <translation>Hellblau</translation>
        </message>
        <message>
            <source>Bright Magenta</source>
            <translation>Hellmagenta</translation>
        </message>
        <message>
            <source>Bright Cyan</source>
            <translation>Hellcyan</translation>
        </message>
        <message>
            <source>Bright White</source>
            <translation>Hellweiß</translation>
        </message>
        <message>
            <source>Quibdeck</source>
            <translation>Quibdeck</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>Hell</translation>
        </message>
        <message>
            <source>Dark</source>
            <translation>Dunkel</translation>
        </message>
        <message>
            <source>System</source>
            <translation>System</translation>
        </message>
        <message>
            <source>Mode</source>
            <translation>Modus</translation>
        </message>
        <message>
            <source>Light themes</source>
            <translation>Helle Themen</translation>
        </message>
        <message>
            <source>Dark themes</source>
            <translation>Dunkle Themen</translation>
        </message>
        <message>
            <source>Glass</source>
            <translation>Glas</translation>
        </message>
        <message>
            <source>Let the desktop show through the window, the terminal included.</source>
            <translation>Lass den Schreibtisch durch das Fenster scheinen, auch durch das Terminal.</translation>
        </message>
        <message>
            <source>Quibdeck colors</source>
            <translation>Quibdeck-Farben</translation>
        </message>
        <message>
            <source>Edit palette</source>
            <translation>Palette bearbeiten</translation>
        </message>
        <message>
            <source>All interface colors</source>
            <translation>Alle Oberflächenfarben</translation>
        </message>
        <message>
            <source>Terminal palette</source>
            <translation>Terminal-Palette</translation>
        </message>
        <message>
            <source>Reset appearance</source>
            <translation>Darstellung zurücksetzen</translation>
        </message>
        <message>
            <source>Reset all appearance settings to the defaults?</source>
            <translation>Alle Darstellungseinstellungen auf die Standardwerte zurücksetzen?</translation>
        </message>
        <message>
            <source>Reset</source>
            <translation>Zurücksetzen</translation>
        </message>
        <message>
            <source>Saved on this computer. Kept across app updates.</source>
            <translation>Auf diesem Computer gespeichert. Bleibt bei App-Updates erhalten.</translation>
        </message>
        <message>
            <source>A valid absolute project path is required</source>
            <translation>Ein gültiger absoluter Projektpfad ist erforderlich</translation>
        </message>
        <message>
            <source>Project path must be a directory</source>
            <translation>Der Projektpfad muss ein Ordner sein</translation>
        </message>
        <message>
            <source>Claude Commands</source>
            <translation>Claude-Befehle</translation>
        </message>
        <message>
            <source>Codex Commands</source>
            <translation>Codex-Befehle</translation>
        </message>
        <message>
            <source>Requires Node.js and npm</source>
            <translation>Benötigt Node.js und npm</translation>
        </message>
        <message>
            <source>Grok Commands</source>
            <translation>Grok-Befehle</translation>
        </message>
        <message>
            <source>Gemini Commands</source>
            <translation>Gemini-Befehle</translation>
        </message>
        <message>
            <source>Requires Node.js 20+ and npm</source>
            <translation>Benötigt Node.js 20+ und npm</translation>
        </message>
        <message>
            <source>Copilot Commands</source>
            <translation>Copilot-Befehle</translation>
        </message>
        <message>
            <source>Requires Node.js 22+ and npm</source>
            <translation>Benötigt Node.js 22+ und npm</translation>
        </message>
        <message>
            <source>Cursor Commands</source>
            <translation>Cursor-Befehle</translation>
        </message>
        <message>
            <source>Qwen Commands</source>
            <translation>Qwen-Befehle</translation>
        </message>
        <message>
            <source>Kimi Commands</source>
            <translation>Kimi-Befehle</translation>
        </message>
        <message>
            <source>Requires Node.js 22.19+ and npm</source>
            <translation>Benötigt Node.js 22.19+ und npm</translation>
        </message>
        <message>
            <source>%1 command not found</source>
            <translation>Befehl von %1 nicht gefunden</translation>
        </message>
        <message>
            <source>Install it below, or check PATH if already installed. %1. After installation, open a new terminal and start %2.</source>
            <translation>Installiere es unten oder prüfe PATH, falls es schon installiert ist. %1. Öffne nach der Installation ein neues Terminal und starte %2.</translation>
        </message>
        <message>
            <source>Copy Install Command</source>
            <translation>Installationsbefehl kopieren</translation>
        </message>
        <message>
            <source>Setup Guide</source>
            <translation>Einrichtungsanleitung</translation>
        </message>
        <message>
            <source>Dismiss</source>
            <translation>Ausblenden</translation>
        </message>
        <message>
            <source>%1 installation</source>
            <translation>Installation von %1</translation>
        </message>
    </context>
</TS>
