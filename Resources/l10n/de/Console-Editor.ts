<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>This file is too large to edit here</source>
            <translation>Diese Datei ist zu groß, um sie hier zu bearbeiten</translation>
        </message>
        <message>
            <source>It is %1. Open it in its default app instead.</source>
            <translation>Die Datei ist %1 groß. Öffne sie stattdessen in ihrer Standard-App.</translation>
        </message>
        <message>
            <source>This looks like a binary file</source>
            <translation>Das sieht nach einer Binärdatei aus</translation>
        </message>
        <message>
            <source>It can't be shown as text. Open it in its default app instead.</source>
            <translation>Die Datei kann nicht als Text angezeigt werden. Öffne sie stattdessen in ihrer Standard-App.</translation>
        </message>
        <message>
            <source>Not UTF-8</source>
            <translation>Kein UTF-8</translation>
        </message>
        <message>
            <source>UTF-8 with BOM</source>
            <translation>UTF-8 mit BOM</translation>
        </message>
        <message>
            <source>Line numbers</source>
            <translation>Zeilennummern</translation>
        </message>
        <message>
            <source>Unfold (Ctrl+Alt+])</source>
            <translation>Ausklappen (Strg+Alt+])</translation>
        </message>
        <message>
            <source>Close %1 (Ctrl+W)</source>
            <translation>%1 schließen (Ctrl+W)</translation>
        </message>
        <message>
            <source>Ctrl+Tab next file, Ctrl+Shift+Tab previous</source>
            <translation>Ctrl+Tab nächste Datei, Ctrl+Shift+Tab vorherige</translation>
        </message>
        <message>
            <source>Close Others</source>
            <translation>Andere schließen</translation>
        </message>
        <message>
            <source>Close All</source>
            <translation>Alle schließen</translation>
        </message>
        <message>
            <source>Deleted on disk</source>
            <translation>Auf der Festplatte gelöscht</translation>
        </message>
        <message>
            <source>Another app deleted this file.</source>
            <translation>Eine andere App hat diese Datei gelöscht.</translation>
        </message>
        <message>
            <source>Another app deleted this file</source>
            <translation>Eine andere App hat diese Datei gelöscht</translation>
        </message>
        <message>
            <source>Changed on disk</source>
            <translation>Auf der Festplatte geändert</translation>
        </message>
        <message>
            <source>Read only</source>
            <translation>Schreibgeschützt</translation>
        </message>
        <message>
            <source>Wrap Lines</source>
            <translation>Zeilen umbrechen</translation>
        </message>
        <message>
            <source>Find (Ctrl+F)</source>
            <translation>Suchen (Ctrl+F)</translation>
        </message>
        <message>
            <source>Ln %1, Col %2</source>
            <translation>Z. %1, Sp. %2</translation>
        </message>
        <message>
            <source>%1 selected</source>
            <translation>%1 ausgewählt</translation>
        </message>
        <message>
            <source>Go to Line (Ctrl+L)</source>
            <translation>Gehe zu Zeile (Strg+L)</translation>
        </message>
        <message>
            <source>Go to line</source>
            <translation>Gehe zu Zeile</translation>
        </message>
        <message>
            <source>Loading</source>
            <translation>Wird geladen</translation>
        </message>
        <message>
            <source>This file could not be opened</source>
            <translation>Diese Datei konnte nicht geöffnet werden</translation>
        </message>
        <message>
            <source>Open in Default App</source>
            <translation>In Standard-App öffnen</translation>
        </message>
        <message>
            <source>Save (Ctrl+S)</source>
            <translation>Sichern (Ctrl+S)</translation>
        </message>
        <message>
            <source>Close All Editors</source>
            <translation>Alle Editoren schließen</translation>
        </message>
        <message>
            <source>On</source>
            <translation>Ein</translation>
        </message>
        <message>
            <source>Edit as Text</source>
            <translation>Als Text bearbeiten</translation>
        </message>
        <message>
            <source>No application can open this file</source>
            <translation>Keine App kann diese Datei öffnen</translation>
        </message>
        <message>
            <source>Line</source>
            <translation>Zeile</translation>
        </message>
        <message>
            <source>Line number</source>
            <translation>Zeilennummer</translation>
        </message>
        <message>
            <source>Find</source>
            <translation>Suchen</translation>
        </message>
        <message>
            <source>Previous</source>
            <translation>Zurück</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>Weiter</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Fertig</translation>
        </message>
        <message>
            <source>Replace</source>
            <translation>Ersetzen</translation>
        </message>
        <message>
            <source>Replace All</source>
            <translation>Alle ersetzen</translation>
        </message>
        <message>
            <source>This file has lines too long to edit here</source>
            <translation>Diese Datei hat zu lange Zeilen, um sie hier zu bearbeiten</translation>
        </message>
        <message>
            <source>Its longest line has %1 characters. Open it in its default app instead.</source>
            <translation>Die längste Zeile hat %1 Zeichen. Öffne die Datei stattdessen in ihrer Standard-App.</translation>
        </message>
        <message>
            <source>No results</source>
            <translation>Keine Treffer</translation>
        </message>
        <message>
            <source>Another app changed "%1"</source>
            <translation>Eine andere App hat „%1“ geändert</translation>
        </message>
        <message>
            <source>Saving now replaces its version with yours.</source>
            <translation>Speichern ersetzt jetzt ihre Version durch deine.</translation>
        </message>
        <message>
            <source>Keep Mine</source>
            <translation>Meine behalten</translation>
        </message>
        <message>
            <source>Take Theirs</source>
            <translation>Die andere übernehmen</translation>
        </message>
        <message>
            <source>Compare</source>
            <translation>Vergleichen</translation>
        </message>
        <message>
            <source>The marks show where your text differs from the file on disk</source>
            <translation>Die Markierungen zeigen, wo dein Text von der Datei auf dem Datenträger abweicht</translation>
        </message>
        <message>
            <source>Another app changed this file. Saving asks which version to keep.</source>
            <translation>Eine andere App hat diese Datei geändert. Beim Speichern wirst du gefragt, welche Version bleibt.</translation>
        </message>
        <message>
            <source>Save "%1" As</source>
            <translation>„%1“ sichern unter</translation>
        </message>
        <message>
            <source>Its folder no longer exists. Enter a path in the project; missing folders are made.</source>
            <translation>Sein Ordner existiert nicht mehr. Gib einen Pfad im Projekt ein; fehlende Ordner werden angelegt.</translation>
        </message>
        <message>
            <source>Path in the project</source>
            <translation>Pfad im Projekt</translation>
        </message>
    </context>
</TS>
