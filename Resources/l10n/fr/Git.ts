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
    </context>
</TS>
