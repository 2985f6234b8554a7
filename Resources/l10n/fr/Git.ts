<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Refused unsafe git argument: %1</source>
            <translation>Argument git dangereux refusé : %1</translation>
        </message>
        <message>
            <source>Nothing to commit</source>
            <translation>Rien à valider</translation>
        </message>
        <message>
            <source>Git user name/email not configured</source>
            <translation>Nom d’utilisateur/e-mail Git non configuré</translation>
        </message>
        <message>
            <source>Pre-commit hook failed: %1</source>
            <translation>Le hook pre-commit a échoué : %1</translation>
        </message>
        <message>
            <source>(No diff available)</source>
            <translation>(Aucune différence disponible)</translation>
        </message>
        <message>
            <source>Cannot read file</source>
            <translation>Impossible de lire le fichier</translation>
        </message>
        <message>
            <source>Cannot preview this file: it is a link, a special file or larger than 2 MB</source>
            <translation>Impossible d’afficher ce fichier : c’est un lien, un fichier spécial ou il dépasse 2 Mo</translation>
        </message>
        <message>
            <source>Image content unavailable</source>
            <translation>Contenu de l’image indisponible</translation>
        </message>
        <message>
            <source>Invalid commit hash</source>
            <translation>Hash de commit non valide</translation>
        </message>
        <message>
            <source>Invalid stash reference</source>
            <translation>Référence de remise non valide</translation>
        </message>
        <message>
            <source>Invalid hunk patch</source>
            <translation>Correctif de bloc non valide</translation>
        </message>
        <message>
            <source>This hunk action is not available here</source>
            <translation>Cette action sur le bloc n’est pas disponible ici</translation>
        </message>
        <message>
            <source>File is not in conflict state</source>
            <translation>Le fichier n’est pas en conflit</translation>
        </message>
        <message>
            <source>Resolved content too large</source>
            <translation>Contenu résolu trop volumineux</translation>
        </message>
        <message>
            <source>File is no longer in conflict state; reload changes</source>
            <translation>Le fichier n’est plus en conflit ; rechargez les modifications</translation>
        </message>
    </context>
</TS>
