<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Invalid update source.</source>
            <translation>Source de mise à jour non valide.</translation>
        </message>
        <message>
            <source>The update source redirected somewhere Quibdeck does not download from.</source>
            <translation>La source de mise à jour a redirigé vers un emplacement depuis lequel Quibdeck ne télécharge pas.</translation>
        </message>
        <message>
            <source>The update source sent more than Quibdeck accepts.</source>
            <translation>La source de mise à jour a envoyé plus que ce que Quibdeck accepte.</translation>
        </message>
        <message>
            <source>Update source returned HTTP %1. Retry later.</source>
            <translation>La source de mise à jour a renvoyé HTTP %1. Réessayez plus tard.</translation>
        </message>
        <message>
            <source>The download was empty. Retry later.</source>
            <translation>Le téléchargement était vide. Réessayez plus tard.</translation>
        </message>
        <message>
            <source>The downloaded bundle could not be read: %1</source>
            <translation>Impossible de lire le paquet téléchargé : %1</translation>
        </message>
        <message>
            <source>The expanded bundle is too large.</source>
            <translation>Le paquet décompressé est trop volumineux.</translation>
        </message>
        <message>
            <source>Unsafe archive path.</source>
            <translation>Chemin d’archive non sûr.</translation>
        </message>
        <message>
            <source>Symbolic links are not allowed in the downloaded bundle.</source>
            <translation>Les liens symboliques ne sont pas autorisés dans le paquet téléchargé.</translation>
        </message>
        <message>
            <source>The downloaded bundle holds an entry that is not a file or folder.</source>
            <translation>Le paquet téléchargé contient une entrée qui n’est ni un fichier ni un dossier.</translation>
        </message>
        <message>
            <source>Could not verify the source revision.</source>
            <translation>Impossible de vérifier la révision de la source.</translation>
        </message>
        <message>
            <source>The source is too large to check out for a review (over %1 MB). Use the repository’s installer.</source>
            <translation>La source est trop volumineuse pour être extraite en vue d’un examen (plus de %1 Mo). Utilisez l’installateur du dépôt.</translation>
        </message>
        <message>
            <source>The source is too large to download for a review (over %1 MB). Use the repository’s installer.</source>
            <translation>La source est trop volumineuse pour être téléchargée en vue d’un examen (plus de %1 Mo). Utilisez l’installateur du dépôt.</translation>
        </message>
        <message>
            <source>The update could not note the process it starts, so it did not start it.</source>
            <translation>La mise à jour n’a pas pu noter le processus qu’elle lance ; elle ne l’a donc pas lancé.</translation>
        </message>
        <message>
            <source>%1 (process %2), which the update started, is still running, so its backup was not put back. Once it has ended, use Repair.</source>
            <translation>%1 (processus %2), lancé par la mise à jour, est toujours en cours ; la sauvegarde n’a donc pas été remise en place. Une fois qu’il s’est terminé, utilisez Réparer.</translation>
        </message>
        <message>
            <source>There is not enough free space on the disk for this: it needs %1 MB, and %2 MB are free. Free some space, then try again.</source>
            <translation>Il n’y a pas assez d’espace libre sur le disque : il faut %1 Mo et %2 Mo sont libres. Libérez de l’espace, puis réessayez.</translation>
        </message>
        <message>
            <source>The disk ran out of space while the files were written. Free some space, then try again.</source>
            <translation>Le disque a manqué d’espace pendant l’écriture des fichiers. Libérez de l’espace, puis réessayez.</translation>
        </message>
        <message>
            <source>The source has too many files to check out for a review (over %1). Use the repository’s installer.</source>
            <translation>La source contient trop de fichiers pour être extraite en vue d’un examen (plus de %1). Utilisez l’installateur du dépôt.</translation>
        </message>
        <message>
            <source>The backup was put back, but %1 no longer matches it: something else changed it. The backup is in %2; copies of what stood there before are in %3.</source>
            <translation>La sauvegarde a été remise en place, mais %1 ne lui correspond plus : autre chose l’a modifié. La sauvegarde se trouve dans %2 ; des copies de ce qui s’y trouvait avant sont dans %3.</translation>
        </message>
    </context>
</TS>
