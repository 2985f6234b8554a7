<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Invalid update source.</source>
            <translation>Ungültige Update-Quelle.</translation>
        </message>
        <message>
            <source>The update source redirected somewhere Quibdeck does not download from.</source>
            <translation>Die Update-Quelle hat an eine Adresse weitergeleitet, von der Quibdeck nicht herunterlädt.</translation>
        </message>
        <message>
            <source>The update source sent more than Quibdeck accepts.</source>
            <translation>Die Update-Quelle hat mehr gesendet, als Quibdeck annimmt.</translation>
        </message>
        <message>
            <source>Update source returned HTTP %1. Retry later.</source>
            <translation>Die Update-Quelle hat HTTP %1 geantwortet. Versuch es später noch einmal.</translation>
        </message>
        <message>
            <source>The download was empty. Retry later.</source>
            <translation>Der Download war leer. Versuch es später noch einmal.</translation>
        </message>
        <message>
            <source>The downloaded bundle could not be read: %1</source>
            <translation>Das heruntergeladene Paket konnte nicht gelesen werden: %1</translation>
        </message>
        <message>
            <source>The expanded bundle is too large.</source>
            <translation>Das entpackte Paket ist zu groß.</translation>
        </message>
        <message>
            <source>Unsafe archive path.</source>
            <translation>Unsicherer Pfad im Archiv.</translation>
        </message>
        <message>
            <source>Symbolic links are not allowed in the downloaded bundle.</source>
            <translation>Symbolische Links sind im heruntergeladenen Paket nicht erlaubt.</translation>
        </message>
        <message>
            <source>The downloaded bundle holds an entry that is not a file or folder.</source>
            <translation>Das heruntergeladene Paket enthält einen Eintrag, der weder Datei noch Ordner ist.</translation>
        </message>
        <message>
            <source>Could not verify the source revision.</source>
            <translation>Die Revision der Quelle konnte nicht geprüft werden.</translation>
        </message>
        <message>
            <source>The source is too large to check out for a review (over %1 MB). Use the repository’s installer.</source>
            <translation>Die Quelle ist zu groß, um sie für eine Prüfung auszuchecken (über %1 MB). Nutze das Installationsprogramm des Repositorys.</translation>
        </message>
        <message>
            <source>The source is too large to download for a review (over %1 MB). Use the repository’s installer.</source>
            <translation>Die Quelle ist zu groß, um sie für eine Prüfung herunterzuladen (über %1 MB). Nutze das Installationsprogramm des Repositorys.</translation>
        </message>
        <message>
            <source>The update could not note the process it starts, so it did not start it.</source>
            <translation>Das Update konnte den Prozess, den es startet, nicht vermerken, und hat ihn deshalb nicht gestartet.</translation>
        </message>
        <message>
            <source>%1 (process %2), which the update started, is still running, so its backup was not put back. Once it has ended, use Repair.</source>
            <translation>%1 (Prozess %2), vom Update gestartet, läuft noch, daher wurde die Sicherung nicht zurückgespielt. Sobald es beendet ist, nutze „Reparieren“.</translation>
        </message>
        <message>
            <source>There is not enough free space on the disk for this: it needs %1 MB, and %2 MB are free. Free some space, then try again.</source>
            <translation>Auf dem Datenträger ist dafür nicht genug Platz frei: Nötig sind %1 MB, frei sind %2 MB. Schaffe Platz und versuche es dann erneut.</translation>
        </message>
        <message>
            <source>The disk ran out of space while the files were written. Free some space, then try again.</source>
            <translation>Beim Schreiben der Dateien ist der Datenträger voll geworden. Schaffe Platz und versuche es dann erneut.</translation>
        </message>
        <message>
            <source>The source has too many files to check out for a review (over %1). Use the repository’s installer.</source>
            <translation>Die Quelle hat zu viele Dateien, um sie für eine Prüfung auszuchecken (über %1). Nutze das Installationsprogramm des Repositorys.</translation>
        </message>
        <message>
            <source>The backup was put back, but %1 no longer matches it: something else changed it. The backup is in %2; copies of what stood there before are in %3.</source>
            <translation>Die Sicherung wurde zurückgespielt, aber %1 stimmt nicht mehr mit ihr überein: Etwas anderes hat es verändert. Die Sicherung liegt in %2; Kopien dessen, was vorher dort war, liegen in %3.</translation>
        </message>
    </context>
</TS>
