<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>The %1 sign-in window cannot open: Quibcrest could not load its browser engine. Reinstalling Quibcrest brings it back.</source>
            <translation>La fenêtre de connexion de %1 ne peut pas s’ouvrir : Quibcrest n’a pas pu charger son moteur de navigateur. Réinstaller Quibcrest le rétablit.</translation>
        </message>
    </context>
</TS>
