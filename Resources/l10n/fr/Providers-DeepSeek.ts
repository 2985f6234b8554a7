<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>DeepSeek reported no wallet for this account.</source>
            <translation>DeepSeek n’a indiqué aucun portefeuille pour ce compte.</translation>
        </message>
        <message>
            <source>DeepSeek's answer could not be read.</source>
            <translation>La réponse de DeepSeek n’a pas pu être lue.</translation>
        </message>
        <message>
            <source>Unnamed API key</source>
            <translation>Clé d’API sans nom</translation>
        </message>
        <message>
            <source>Account usage (%1)</source>
            <translation>Utilisation du compte (%1)</translation>
        </message>
        <message>
            <source>Available tokens (estimate)</source>
            <translation>Jetons disponibles (estimation)</translation>
        </message>
        <message>
            <source>%1 available</source>
            <translation>%1 disponibles</translation>
        </message>
    </context>
</TS>
