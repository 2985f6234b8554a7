<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Working</source>
            <translation>En cours</translation>
        </message>
        <message>
            <source>Clear search</source>
            <translation>Effacer la recherche</translation>
        </message>
        <message>
            <source>Unsaved</source>
            <translation>Non enregistré</translation>
        </message>
        <message>
            <source>Move to Start</source>
            <translation>Déplacer au début</translation>
        </message>
        <message>
            <source>Move to End</source>
            <translation>Déplacer à la fin</translation>
        </message>
        <message>
            <source>Collapse</source>
            <translation>Replier</translation>
        </message>
        <message>
            <source>Expand</source>
            <translation>Déplier</translation>
        </message>
    </context>
</TS>
