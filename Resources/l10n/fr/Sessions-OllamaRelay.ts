<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Starting…</source>
            <translation>Démarrage…</translation>
        </message>
        <message>
            <source>Ready · %1</source>
            <translation>Prêt · %1</translation>
        </message>
        <message>
            <source>Cannot start relay. Check that port 11435 is free and the server uses a different port.</source>
            <translation>Impossible de démarrer le relais. Vérifiez que le port 11435 est libre et que le serveur utilise un autre port.</translation>
        </message>
    </context>
</TS>
