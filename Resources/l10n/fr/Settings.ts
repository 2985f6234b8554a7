<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Device accent color</source>
            <translation>Couleur d’accentuation de l’appareil</translation>
        </message>
        <message>
            <source>Automatic</source>
            <translation>Automatique</translation>
        </message>
        <message>
            <source>5-Hour Limit</source>
            <translation>Limite de 5 heures</translation>
        </message>
        <message>
            <source>Gemini Models</source>
            <translation>Modèles Gemini</translation>
        </message>
        <message>
            <source>Claude and GPT models</source>
            <translation>Modèles Claude et GPT</translation>
        </message>
        <message>
            <source>Taskbar</source>
            <translation>Barre des tâches</translation>
        </message>
        <message>
            <source>A normal app icon in the taskbar while Quibcrest is running.</source>
            <translation>Une icône d’application normale dans la barre des tâches tant que Quibcrest est ouvert.</translation>
        </message>
        <message>
            <source>Menu bar</source>
            <translation>Barre des menus</translation>
        </message>
        <message>
            <source>A small icon in the menu bar instead, and nothing in the taskbar.</source>
            <translation>Une petite icône dans la barre des menus à la place, et rien dans la barre des tâches.</translation>
        </message>
        <message>
            <source>Neither</source>
            <translation>Aucun des deux</translation>
        </message>
        <message>
            <source>No icon anywhere. Open Quibcrest again from the applications menu to bring these settings back.</source>
            <translation>Aucune icône nulle part. Rouvrez Quibcrest depuis le menu des applications pour retrouver ces réglages.</translation>
        </message>
        <message>
            <source>Main display</source>
            <translation>Écran principal</translation>
        </message>
        <message>
            <source>The notch appears only on the display with the menu bar.</source>
            <translation>L’encoche n’apparaît que sur l’écran doté de la barre des menus.</translation>
        </message>
        <message>
            <source>All displays</source>
            <translation>Tous les écrans</translation>
        </message>
        <message>
            <source>Each display gets its own notch, and hovering one opens only that one.</source>
            <translation>Chaque écran a sa propre encoche ; survoler l’une d’elles n’ouvre que celle-là.</translation>
        </message>
        <message>
            <source>Small</source>
            <translation>Petite</translation>
        </message>
        <message>
            <source>Takes the least room on the edge. Readable, but not from across the desk.</source>
            <translation>Prend le moins de place possible sur le bord. Lisible, mais pas depuis l’autre bout du bureau.</translation>
        </message>
        <message>
            <source>Medium</source>
            <translation>Moyenne</translation>
        </message>
        <message>
            <source>The size the notch was drawn at.</source>
            <translation>La taille pour laquelle l’encoche a été conçue.</translation>
        </message>
        <message>
            <source>Large</source>
            <translation>Grande</translation>
        </message>
        <message>
            <source>Easier to read at a glance, and harder to ignore.</source>
            <translation>Plus facile à lire d’un coup d’œil, et plus difficile à ignorer.</translation>
        </message>
        <message>
            <source>Liquid Glass</source>
            <translation>Liquid Glass</translation>
        </message>
        <message>
            <source>System Liquid Glass. Follows this computer's Appearance settings, including Clear or Tinted glass and light or dark mode.</source>
            <translation>Liquid Glass du système. Suit les réglages d’apparence de cet ordinateur, y compris le verre transparent ou teinté et le mode clair ou sombre.</translation>
        </message>
        <message>
            <source>Dark glass</source>
            <translation>Verre sombre</translation>
        </message>
        <message>
            <source>Liquid Glass tinted black. Always dark, whatever this computer's appearance.</source>
            <translation>Liquid Glass teinté de noir. Toujours sombre, quelle que soit l’apparence de cet ordinateur.</translation>
        </message>
        <message>
            <source>Solid black</source>
            <translation>Noir uni</translation>
        </message>
        <message>
            <source>The original opaque black notch. Always dark, whatever this computer's appearance.</source>
            <translation>L’encoche noire opaque d’origine. Toujours sombre, quelle que soit l’apparence de cet ordinateur.</translation>
        </message>
        <message>
            <source>Always show</source>
            <translation>Toujours afficher</translation>
        </message>
        <message>
            <source>The notch stays open with every reading visible.</source>
            <translation>L’encoche reste ouverte, avec toutes les valeurs affichées.</translation>
        </message>
        <message>
            <source>Show on hover</source>
            <translation>Afficher au survol</translation>
        </message>
        <message>
            <source>A small pill at the screen edge that opens when you reach it.</source>
            <translation>Une petite pastille au bord de l’écran, qui s’ouvre quand le pointeur l’atteint.</translation>
        </message>
        <message>
            <source>Hide</source>
            <translation>Masquer</translation>
        </message>
        <message>
            <source>Nothing on screen. The readings stay in the menu bar menu when App icon is Menu bar. Otherwise, open Quibcrest again from the applications menu to bring these settings back.</source>
            <translation>Rien à l’écran. Les valeurs restent dans le menu de la barre des menus lorsque « Icône de l’app » est réglé sur « Barre des menus ». Sinon, rouvrez Quibcrest depuis le menu des applications pour retrouver ces réglages.</translation>
        </message>
        <message>
            <source>3 seconds</source>
            <translation>3 secondes</translation>
        </message>
        <message>
            <source>Long enough to notice, short enough to ignore.</source>
            <translation>Assez long pour être remarqué, assez court pour être ignoré.</translation>
        </message>
        <message>
            <source>5 seconds</source>
            <translation>5 secondes</translation>
        </message>
        <message>
            <source>Long enough to read the session's name and reach for it.</source>
            <translation>Assez long pour lire le nom de la session et cliquer dessus.</translation>
        </message>
        <message>
            <source>10 seconds</source>
            <translation>10 secondes</translation>
        </message>
        <message>
            <source>Stays until you have had a chance to look up.</source>
            <translation>Reste affichée jusqu’à ce que vous ayez eu le temps de lever les yeux.</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Désactivé</translation>
        </message>
        <message>
            <source>One ring per provider, showing the headline limit. The weekly allowance stays in the hover card.</source>
            <translation>Un anneau par fournisseur, qui indique la limite principale. Le quota hebdomadaire reste dans la fiche affichée au survol.</translation>
        </message>
        <message>
            <source>Inside</source>
            <translation>Intérieur</translation>
        </message>
        <message>
            <source>A thinner ring for the weekly limit, drawn inside the main one. It shares the gap with the working indicator.</source>
            <translation>Un anneau plus fin pour la limite hebdomadaire, tracé à l’intérieur de l’anneau principal. Il partage l’espace avec l’indicateur d’activité.</translation>
        </message>
        <message>
            <source>Outside</source>
            <translation>Extérieur</translation>
        </message>
        <message>
            <source>A thinner ring for the weekly limit, drawn around the main one, in the margin between the ring and the notch edge.</source>
            <translation>Un anneau plus fin pour la limite hebdomadaire, tracé autour de l’anneau principal, dans la marge entre l’anneau et le bord de l’encoche.</translation>
        </message>
        <message>
            <source>Linux refused this — try moving Quibcrest to the applications folder.</source>
            <translation>Linux a refusé — essayez de déplacer Quibcrest dans le dossier des applications.</translation>
        </message>
        <message>
            <source>Sun</source>
            <translation>dim.</translation>
        </message>
        <message>
            <source>Mon</source>
            <translation>lun.</translation>
        </message>
        <message>
            <source>Tue</source>
            <translation>mar.</translation>
        </message>
        <message>
            <source>Wed</source>
            <translation>mer.</translation>
        </message>
        <message>
            <source>Thu</source>
            <translation>jeu.</translation>
        </message>
        <message>
            <source>Fri</source>
            <translation>ven.</translation>
        </message>
        <message>
            <source>Sat</source>
            <translation>sam.</translation>
        </message>
        <message>
            <source>Window %1</source>
            <translation>Plage %1</translation>
        </message>
    </context>
</TS>
