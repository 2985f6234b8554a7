<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>QianwenAI refused the request.</source>
            <translation>QianwenAI a refusé la requête.</translation>
        </message>
        <message>
            <source>QianwenAI reported no Token Plan usage</source>
            <translation>QianwenAI n’a indiqué aucune utilisation du Token Plan</translation>
        </message>
        <message>
            <source>Weekly limit</source>
            <translation>Limite hebdomadaire</translation>
        </message>
    </context>
</TS>
