<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Right</source>
            <translation>Droite</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>Gauche</translation>
        </message>
        <message>
            <source>Top</source>
            <translation>Haut</translation>
        </message>
        <message>
            <source>Bottom</source>
            <translation>Bas</translation>
        </message>
        <message>
            <source>Attached to the right-hand screen edge. Alt-drag to move up or down.</source>
            <translation>Fixée au bord droit de l’écran. Faites glisser avec Alt pour la déplacer vers le haut ou le bas.</translation>
        </message>
        <message>
            <source>Attached to the left-hand screen edge. Alt-drag to move up or down.</source>
            <translation>Fixée au bord gauche de l’écran. Faites glisser avec Alt pour la déplacer vers le haut ou le bas.</translation>
        </message>
        <message>
            <source>A wide bar across the top, readings side by side. On a screen with a notch of its own it runs up to meet it, so the two read as one shape.</source>
            <translation>Une large barre en haut, les relevés côte à côte. Sur un écran doté de sa propre encoche, elle remonte jusqu’à elle, si bien que les deux forment une seule silhouette.</translation>
        </message>
        <message>
            <source>Attached to the bottom screen edge. Alt-drag to move left or right.</source>
            <translation>Fixée au bord inférieur de l’écran. Faites glisser avec Alt pour la déplacer vers la gauche ou la droite.</translation>
        </message>
        <message>
            <source>Keep open</source>
            <translation>Garder ouvert</translation>
        </message>
        <message>
            <source>Refresh now</source>
            <translation>Actualiser maintenant</translation>
        </message>
        <message>
            <source>Move to</source>
            <translation>Déplacer vers</translation>
        </message>
    </context>
</TS>
