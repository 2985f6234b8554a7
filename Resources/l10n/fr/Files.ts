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
        <message>
            <source>File target changed; reopen it before saving</source>
            <translation>La cible du fichier a changé ; rouvrez-le avant d’enregistrer</translation>
        </message>
        <message>
            <source>File too large to save (max %1MB)</source>
            <translation>Fichier trop volumineux pour être enregistré (max. %1 Mo)</translation>
        </message>
        <message>
            <source>File too large to open (max %1MB)</source>
            <translation>Fichier trop volumineux pour être ouvert (max. %1 Mo)</translation>
        </message>
        <message>
            <source>Cannot open this file</source>
            <translation>Impossible d’ouvrir ce fichier</translation>
        </message>
        <message>
            <source>A file with that name already exists</source>
            <translation>Un fichier portant ce nom existe déjà</translation>
        </message>
        <message>
            <source>Name cannot be empty</source>
            <translation>Le nom ne peut pas être vide</translation>
        </message>
        <message>
            <source>Name contains invalid characters</source>
            <translation>Le nom contient des caractères non valides</translation>
        </message>
        <message>
            <source>Folder already exists</source>
            <translation>Le dossier existe déjà</translation>
        </message>
        <message>
            <source>File already exists</source>
            <translation>Le fichier existe déjà</translation>
        </message>
        <message>
            <source>Could not move %1 to the trash: %2</source>
            <translation>Impossible de placer %1 dans la corbeille : %2</translation>
        </message>
        <message>
            <source>Unknown error</source>
            <translation>Erreur inconnue</translation>
        </message>
        <message>
            <source>Could not list "%1": %2</source>
            <translation>Impossible de lister « %1 » : %2</translation>
        </message>
        <message>
            <source>The folder of this file no longer exists</source>
            <translation>Le dossier de ce fichier n’existe plus</translation>
        </message>
        <message>
            <source>%1 is on another file system than the trash (%2), so it cannot be moved there. It is still where it was: delete it in the file manager or a terminal if it should go.</source>
            <translation>%1 se trouve sur un autre système de fichiers que la corbeille (%2) et ne peut donc pas y être déplacé. Il est toujours à sa place : supprimez-le dans le gestionnaire de fichiers ou dans un terminal s’il doit disparaître.</translation>
        </message>
    </context>
</TS>
