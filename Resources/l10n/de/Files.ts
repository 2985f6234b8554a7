<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Could not create a folder for the drop (%1).</source>
            <translation>Für das Abgelegte konnte kein Ordner angelegt werden (%1).</translation>
        </message>
        <message>
            <source>The folder %1 is not private to you, so nothing was dropped into it.</source>
            <translation>Der Ordner %1 gehört nicht dir allein, darum wurde nichts darin abgelegt.</translation>
        </message>
        <message>
            <source>Could not write %1 (%2).</source>
            <translation>%1 konnte nicht geschrieben werden (%2).</translation>
        </message>
        <message>
            <source>Empty file</source>
            <translation>Leere Datei</translation>
        </message>
        <message>
            <source>Dropped file too large</source>
            <translation>Abgelegte Datei zu groß</translation>
        </message>
        <message>
            <source>Could not resolve %1</source>
            <translation>%1 konnte nicht aufgelöst werden</translation>
        </message>
        <message>
            <source>Only http(s) URLs are supported</source>
            <translation>Nur http(s)-URLs werden unterstützt</translation>
        </message>
        <message>
            <source>Empty download</source>
            <translation>Leerer Download</translation>
        </message>
        <message>
            <source>Too many redirects</source>
            <translation>Zu viele Weiterleitungen</translation>
        </message>
        <message>
            <source>Invalid URL</source>
            <translation>Ungültige URL</translation>
        </message>
        <message>
            <source>Blocked host</source>
            <translation>Gesperrter Host</translation>
        </message>
        <message>
            <source>Download timed out</source>
            <translation>Zeitüberschreitung beim Download</translation>
        </message>
        <message>
            <source>Download failed (HTTP %1)</source>
            <translation>Download fehlgeschlagen (HTTP %1)</translation>
        </message>
        <message>
            <source>Download too large</source>
            <translation>Download zu groß</translation>
        </message>
        <message>
            <source>File target changed; reopen it before saving</source>
            <translation>Das Ziel der Datei hat sich geändert; öffne sie erneut, bevor du speicherst</translation>
        </message>
        <message>
            <source>File too large to save (max %1MB)</source>
            <translation>Datei zu groß zum Speichern (max. %1 MB)</translation>
        </message>
        <message>
            <source>File too large to open (max %1MB)</source>
            <translation>Datei zu groß zum Öffnen (max. %1 MB)</translation>
        </message>
        <message>
            <source>Cannot open this file</source>
            <translation>Diese Datei kann nicht geöffnet werden</translation>
        </message>
        <message>
            <source>A file with that name already exists</source>
            <translation>Eine Datei mit diesem Namen existiert bereits</translation>
        </message>
        <message>
            <source>Name cannot be empty</source>
            <translation>Der Name darf nicht leer sein</translation>
        </message>
        <message>
            <source>Name contains invalid characters</source>
            <translation>Der Name enthält ungültige Zeichen</translation>
        </message>
        <message>
            <source>Folder already exists</source>
            <translation>Der Ordner existiert bereits</translation>
        </message>
        <message>
            <source>File already exists</source>
            <translation>Die Datei existiert bereits</translation>
        </message>
        <message>
            <source>Could not move %1 to the trash: %2</source>
            <translation>%1 konnte nicht in den Papierkorb verschoben werden: %2</translation>
        </message>
        <message>
            <source>Unknown error</source>
            <translation>Unbekannter Fehler</translation>
        </message>
        <message>
            <source>Could not list "%1": %2</source>
            <translation>„%1“ konnte nicht aufgelistet werden: %2</translation>
        </message>
        <message>
            <source>The folder of this file no longer exists</source>
            <translation>Der Ordner dieser Datei existiert nicht mehr</translation>
        </message>
        <message>
            <source>%1 is on another file system than the trash (%2), so it cannot be moved there. It is still where it was: delete it in the file manager or a terminal if it should go.</source>
            <translation>%1 liegt auf einem anderen Dateisystem als der Papierkorb (%2) und kann deshalb nicht dorthin verschoben werden. Es ist noch, wo es war: Lösche es im Dateimanager oder in einem Terminal, wenn es weg soll.</translation>
        </message>
    </context>
</TS>
