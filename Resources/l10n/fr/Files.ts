<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Could not create a folder for the drop (%1).</source>
            <translation>Impossible de créer un dossier pour le dépôt (%1).</translation>
        </message>
        <message>
            <source>The folder %1 is not private to you, so nothing was dropped into it.</source>
            <translation>Le dossier %1 ne vous est pas réservé ; rien n’y a été déposé.</translation>
        </message>
        <message>
            <source>Could not write %1 (%2).</source>
            <translation>Impossible d’écrire %1 (%2).</translation>
        </message>
        <message>
            <source>Empty file</source>
            <translation>Fichier vide</translation>
        </message>
        <message>
            <source>Dropped file too large</source>
            <translation>Fichier déposé trop volumineux</translation>
        </message>
        <message>
            <source>Could not resolve %1</source>
            <translation>Impossible de résoudre %1</translation>
        </message>
        <message>
            <source>Only http(s) URLs are supported</source>
            <translation>Seules les URL http(s) sont prises en charge</translation>
        </message>
        <message>
            <source>Empty download</source>
            <translation>Téléchargement vide</translation>
        </message>
        <message>
            <source>Too many redirects</source>
            <translation>Trop de redirections</translation>
        </message>
        <message>
            <source>Invalid URL</source>
            <translation>URL non valide</translation>
        </message>
        <message>
            <source>Blocked host</source>
            <translation>Hôte bloqué</translation>
        </message>
        <message>
            <source>Download timed out</source>
            <translation>Le téléchargement a expiré</translation>
        </message>
        <message>
            <source>Download failed (HTTP %1)</source>
            <translation>Échec du téléchargement (HTTP %1)</translation>
        </message>
        <message>
            <source>Download too large</source>
            <translation>Téléchargement trop volumineux</translation>
        </message>
    </context>
</TS>
