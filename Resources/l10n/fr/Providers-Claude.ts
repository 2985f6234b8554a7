<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Opus</source>
            <translation>Opus</translation>
        </message>
        <message>
            <source>Sonnet</source>
            <translation>Sonnet</translation>
        </message>
        <message>
            <source>Scoped</source>
            <translation>Par modèle</translation>
        </message>
        <message>
            <source>Claude answered, but listed no usage limits for this account. Some Enterprise and team plans don't report them.</source>
            <translation>Claude a répondu, mais n’indique aucune limite d’utilisation pour ce compte. Certains forfaits Enterprise et d’équipe ne les communiquent pas.</translation>
        </message>
        <message>
            <source>Run `%1` once — it signs in and is what these readings come from. Use /login there to change account.</source>
            <translation>Exécutez `%1` une fois — cela vous connecte et c’est de là que viennent ces relevés. Utilisez /login pour changer de compte.</translation>
        </message>
        <message>
            <source>Claude's usage answer could not be read: %1</source>
            <translation>La réponse d’utilisation de Claude est illisible : %1</translation>
        </message>
    </context>
</TS>
