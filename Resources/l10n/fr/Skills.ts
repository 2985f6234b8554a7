<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Token Saver</source>
            <translation>Économie de jetons</translation>
        </message>
        <message>
            <source>UI</source>
            <translation>Interface</translation>
        </message>
        <message>
            <source>Brain</source>
            <translation>Mémoire</translation>
        </message>
        <message>
            <source>Security</source>
            <translation>Sécurité</translation>
        </message>
        <message>
            <source>Development</source>
            <translation>Développement</translation>
        </message>
        <message>
            <source>My Skills</source>
            <translation>Mes skills</translation>
        </message>
        <message>
            <source>Use https://%1/owner/repository or owner/repository.</source>
            <translation>Utilisez https://%1/owner/repository ou owner/repository.</translation>
        </message>
        <message>
            <source>Could not read saved skill repositories. The original file has been preserved.</source>
            <translation>Impossible de lire les dépôts de skills enregistrés. Le fichier d’origine a été conservé.</translation>
        </message>
        <message>
            <source>Only your added repositories can be removed from this list.</source>
            <translation>Seuls les dépôts que vous avez ajoutés peuvent être retirés de cette liste.</translation>
        </message>
        <message>
            <source>Could not create the folder %1: %2</source>
            <translation>Impossible de créer le dossier %1 : %2</translation>
        </message>
    </context>
</TS>
