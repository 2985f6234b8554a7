<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Terminal is not ready</source>
            <translation>Le terminal n’est pas prêt</translation>
        </message>
        <message>
            <source>%1 is busy. Wait for it to finish.</source>
            <translation>%1 est occupé. Attendez que l’opération se termine.</translation>
        </message>
        <message>
            <source>Nothing was installed for %1.</source>
            <translation>Rien n’a été installé pour %1.</translation>
        </message>
        <message>
            <source>%1 installed. Setup options are now available.</source>
            <translation>%1 est installé. Les options de configuration sont maintenant disponibles.</translation>
        </message>
        <message>
            <source>%1 updated. Restart %2 to apply.</source>
            <translation>%1 a été modifié. Redémarrez %2 pour l’appliquer.</translation>
        </message>
        <message>
            <source>Command copied. Paste it into your agent conversation.</source>
            <translation>Commande copiée. Collez-la dans la conversation avec votre agent.</translation>
        </message>
        <message>
            <source>Could not copy the command.</source>
            <translation>Impossible de copier la commande.</translation>
        </message>
        <message>
            <source>Repository is already in your list.</source>
            <translation>Le dépôt figure déjà dans votre liste.</translation>
        </message>
        <message>
            <source>Repository saved. Choose skills to install.</source>
            <translation>Dépôt enregistré. Choisissez les skills à installer.</translation>
        </message>
        <message>
            <source>Removed from list. Installed skills are kept.</source>
            <translation>Retiré de la liste. Les skills installés sont conservés.</translation>
        </message>
        <message>
            <source>Key saved. Open a new terminal to use it.</source>
            <translation>Clé enregistrée. Ouvrez un nouveau terminal pour l’utiliser.</translation>
        </message>
        <message>
            <source>Key removed. Close existing terminals to stop using their previous key.</source>
            <translation>Clé supprimée. Fermez les terminaux ouverts pour qu’ils cessent d’utiliser l’ancienne clé.</translation>
        </message>
        <message>
            <source>Updated. Restart your agent to use the new version.</source>
            <translation>Mis à jour. Redémarrez votre agent pour utiliser la nouvelle version.</translation>
        </message>
        <message>
            <source>Previous files restored. Restart your agent.</source>
            <translation>Fichiers précédents restaurés. Redémarrez votre agent.</translation>
        </message>
        <message>
            <source>An interrupted update of %1 was undone. The previous files are back.</source>
            <translation>Une mise à jour interrompue de %1 a été annulée. Les fichiers précédents sont de retour.</translation>
        </message>
        <message>
            <source>The interrupted update could not be undone. Use Repair to settle it.</source>
            <translation>La mise à jour interrompue n’a pas pu être annulée. Utilisez Réparer pour la régler.</translation>
        </message>
        <message>
            <source>The files as they are now were kept. Copies are in the backup folder.</source>
            <translation>Les fichiers ont été conservés tels qu’ils sont. Des copies se trouvent dans le dossier de sauvegarde.</translation>
        </message>
    </context>
</TS>
