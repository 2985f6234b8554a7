<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Token Saver</source>
            <translation>Token-Sparer</translation>
        </message>
        <message>
            <source>UI</source>
            <translation>UI</translation>
        </message>
        <message>
            <source>Brain</source>
            <translation>Wissen</translation>
        </message>
        <message>
            <source>Security</source>
            <translation>Sicherheit</translation>
        </message>
        <message>
            <source>Development</source>
            <translation>Entwicklung</translation>
        </message>
        <message>
            <source>My Skills</source>
            <translation>Meine Skills</translation>
        </message>
        <message>
            <source>Use https://%1/owner/repository or owner/repository.</source>
            <translation>Verwende https://%1/owner/repository oder owner/repository.</translation>
        </message>
        <message>
            <source>Could not read saved skill repositories. The original file has been preserved.</source>
            <translation>Die gespeicherten Skill-Repositorys konnten nicht gelesen werden. Die ursprüngliche Datei wurde beibehalten.</translation>
        </message>
        <message>
            <source>Only your added repositories can be removed from this list.</source>
            <translation>Nur von dir hinzugefügte Repositorys können aus dieser Liste entfernt werden.</translation>
        </message>
        <message>
            <source>Could not create the folder %1: %2</source>
            <translation>Der Ordner %1 konnte nicht erstellt werden: %2</translation>
        </message>
    </context>
</TS>
