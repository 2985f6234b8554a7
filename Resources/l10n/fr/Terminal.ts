<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Shell not allowed: %1</source>
            <translation>Shell non autorisé : %1</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Copier</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Coller</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>Tout sélectionner</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Effacer</translation>
        </message>
        <message>
            <source>Maximum terminal limit (%1) reached for this project</source>
            <translation>Limite de terminaux (%1) atteinte pour ce projet</translation>
        </message>
        <message>
            <source>Maximum terminal limit (%1) reached</source>
            <translation>Limite de terminaux (%1) atteinte</translation>
        </message>
        <message>
            <source>The terminal could not start: %1</source>
            <translation>Le terminal n’a pas pu démarrer : %1</translation>
        </message>
    </context>
</TS>
