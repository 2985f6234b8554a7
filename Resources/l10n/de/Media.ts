<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>first %1 frames</source>
            <translation>erste %1 Bilder</translation>
        </message>
        <message>
            <source>%1 frames</source>
            <translation>%1 Bilder</translation>
        </message>
        <message>
            <source>Can't show this file</source>
            <translation>Diese Datei kann nicht angezeigt werden</translation>
        </message>
        <message>
            <source>Open in Default App</source>
            <translation>In Standard-App öffnen</translation>
        </message>
        <message>
            <source>Edit as Text</source>
            <translation>Als Text bearbeiten</translation>
        </message>
        <message>
            <source>Image, %1</source>
            <translation>Bild, %1</translation>
        </message>
        <message>
            <source>Zoom</source>
            <translation>Zoom</translation>
        </message>
        <message>
            <source>Pause Animation</source>
            <translation>Animation anhalten</translation>
        </message>
        <message>
            <source>Play Animation</source>
            <translation>Animation abspielen</translation>
        </message>
        <message>
            <source>%1 percent</source>
            <translation>%1 Prozent</translation>
        </message>
        <message>
            <source>Loading</source>
            <translation>Wird geladen</translation>
        </message>
        <message>
            <source>The file couldn't be read.</source>
            <translation>Die Datei konnte nicht gelesen werden.</translation>
        </message>
        <message>
            <source>This PDF couldn't be opened. The file may be damaged.</source>
            <translation>Dieses PDF konnte nicht geöffnet werden. Die Datei ist vielleicht beschädigt.</translation>
        </message>
        <message>
            <source>This PDF is password protected.</source>
            <translation>Dieses PDF ist passwortgeschützt.</translation>
        </message>
        <message>
            <source>PDF document</source>
            <translation>PDF-Dokument</translation>
        </message>
        <message>
            <source>Playback position</source>
            <translation>Wiedergabeposition</translation>
        </message>
        <message>
            <source>Volume</source>
            <translation>Lautstärke</translation>
        </message>
        <message>
            <source>%1 of %2</source>
            <translation>%1 von %2</translation>
        </message>
        <message>
            <source>Video player</source>
            <translation>Videoplayer</translation>
        </message>
        <message>
            <source>This isn't an image, video, audio file or PDF.</source>
            <translation>Das ist kein Bild, kein Video, keine Audiodatei und kein PDF.</translation>
        </message>
        <message>
            <source>This image is empty, or its format isn't supported.</source>
            <translation>Dieses Bild ist leer oder sein Format wird nicht unterstützt.</translation>
        </message>
        <message>
            <source>This image couldn't be decoded. The file may be damaged.</source>
            <translation>Dieses Bild konnte nicht dekodiert werden. Die Datei ist vielleicht beschädigt.</translation>
        </message>
        <message>
            <source>This SVG couldn't be drawn. It may use features Linux can't render.</source>
            <translation>Dieses SVG konnte nicht gezeichnet werden. Es nutzt vielleicht Funktionen, die Linux nicht darstellen kann.</translation>
        </message>
        <message>
            <source>Zoom Out (Ctrl-)</source>
            <translation>Verkleinern (Strg-)</translation>
        </message>
        <message>
            <source>Zoom In (Ctrl+)</source>
            <translation>Vergrößern (Strg+)</translation>
        </message>
        <message>
            <source>Actual Size</source>
            <translation>Originalgröße</translation>
        </message>
        <message>
            <source>Zoom to Fit (Ctrl+0)</source>
            <translation>An Fenster anpassen (Strg+0)</translation>
        </message>
        <message>
            <source>This image is too large to show (%1 pixels).</source>
            <translation>Dieses Bild ist zu groß zum Anzeigen (%1 Pixel).</translation>
        </message>
        <message>
            <source>Page %1 of %2</source>
            <translation>Seite %1 von %2</translation>
        </message>
        <message>
            <source>Picture in Picture</source>
            <translation>Bild im Bild</translation>
        </message>
        <message>
            <source>Full Screen</source>
            <translation>Vollbild</translation>
        </message>
        <message>
            <source>Exit Full Screen</source>
            <translation>Vollbild beenden</translation>
        </message>
        <message>
            <source>Back to the Tab</source>
            <translation>Zurück in den Tab</translation>
        </message>
        <message>
            <source>Playing in Picture in Picture</source>
            <translation>Läuft als Bild im Bild</translation>
        </message>
        <message>
            <source>Playing in Full Screen</source>
            <translation>Läuft im Vollbild</translation>
        </message>
    </context>
</TS>
