<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>A valid absolute project path is required</source>
            <translation>Un chemin de projet absolu valide est requis</translation>
        </message>
        <message>
            <source>Project path must be a directory</source>
            <translation>Le chemin du projet doit être un dossier</translation>
        </message>
    </context>
</TS>
