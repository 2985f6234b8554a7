<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Connecting…</source>
            <translation>Connexion…</translation>
        </message>
        <message>
            <source>Connected · %1 loaded</source>
            <translation>Connecté · %1 chargé(s)</translation>
        </message>
        <message>
            <source>Reading LM Studio's server log…</source>
            <translation>Lecture du journal du serveur de LM Studio…</translation>
        </message>
        <message>
            <source>No requests found in LM Studio's server log yet.</source>
            <translation>Aucune requête dans le journal du serveur de LM Studio pour l’instant.</translation>
        </message>
        <message>
            <source>Today: %1 requests · %2 tokens in · %3 out, across %4 model(s) with history.</source>
            <translation>Aujourd’hui : %1 requêtes · %2 jetons en entrée · %3 en sortie, sur %4 modèle(s) avec historique.</translation>
        </message>
    </context>
</TS>
