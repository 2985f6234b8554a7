<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>first %1 frames</source>
            <translation>%1 premières images</translation>
        </message>
        <message>
            <source>%1 frames</source>
            <translation>%1 images</translation>
        </message>
        <message>
            <source>Can't show this file</source>
            <translation>Impossible d’afficher ce fichier</translation>
        </message>
        <message>
            <source>Open in Default App</source>
            <translation>Ouvrir dans l’app par défaut</translation>
        </message>
        <message>
            <source>Edit as Text</source>
            <translation>Modifier comme texte</translation>
        </message>
        <message>
            <source>Image, %1</source>
            <translation>Image, %1</translation>
        </message>
        <message>
            <source>Zoom</source>
            <translation>Zoom</translation>
        </message>
        <message>
            <source>Pause Animation</source>
            <translation>Mettre l’animation en pause</translation>
        </message>
        <message>
            <source>Play Animation</source>
            <translation>Lire l’animation</translation>
        </message>
        <message>
            <source>%1 percent</source>
            <translation>%1 pour cent</translation>
        </message>
        <message>
            <source>Loading</source>
            <translation>Chargement</translation>
        </message>
        <message>
            <source>The file couldn't be read.</source>
            <translation>Le fichier n’a pas pu être lu.</translation>
        </message>
        <message>
            <source>This PDF couldn't be opened. The file may be damaged.</source>
            <translation>Ce PDF n’a pas pu être ouvert. Le fichier est peut-être endommagé.</translation>
        </message>
        <message>
            <source>This PDF is password protected.</source>
            <translation>Ce PDF est protégé par un mot de passe.</translation>
        </message>
        <message>
            <source>PDF document</source>
            <translation>Document PDF</translation>
        </message>
        <message>
            <source>Playback position</source>
            <translation>Position de lecture</translation>
        </message>
        <message>
            <source>Volume</source>
            <translation>Volume</translation>
        </message>
        <message>
            <source>%1 of %2</source>
            <translation>%1 sur %2</translation>
        </message>
        <message>
            <source>Video player</source>
            <translation>Lecteur vidéo</translation>
        </message>
        <message>
            <source>This isn't an image, video, audio file or PDF.</source>
            <translation>Ce n’est ni une image, ni une vidéo, ni un fichier audio, ni un PDF.</translation>
        </message>
        <message>
            <source>This image is empty, or its format isn't supported.</source>
            <translation>Cette image est vide ou son format n’est pas pris en charge.</translation>
        </message>
        <message>
            <source>This image couldn't be decoded. The file may be damaged.</source>
            <translation>Cette image n’a pas pu être décodée. Le fichier est peut-être endommagé.</translation>
        </message>
        <message>
            <source>This SVG couldn't be drawn. It may use features Linux can't render.</source>
            <translation>Ce SVG n’a pas pu être dessiné. Il utilise peut-être des fonctions que Linux ne sait pas afficher.</translation>
        </message>
        <message>
            <source>Zoom Out (Ctrl-)</source>
            <translation>Zoom arrière (Ctrl-)</translation>
        </message>
        <message>
            <source>Zoom In (Ctrl+)</source>
            <translation>Zoom avant (Ctrl+)</translation>
        </message>
        <message>
            <source>Actual Size</source>
            <translation>Taille réelle</translation>
        </message>
        <message>
            <source>Zoom to Fit (Ctrl+0)</source>
            <translation>Ajuster à la fenêtre (Ctrl+0)</translation>
        </message>
        <message>
            <source>This image is too large to show (%1 pixels).</source>
            <translation>Cette image est trop grande pour être affichée (%1 pixels).</translation>
        </message>
        <message>
            <source>Page %1 of %2</source>
            <translation>Page %1 sur %2</translation>
        </message>
        <message>
            <source>Picture in Picture</source>
            <translation>Image dans l’image</translation>
        </message>
        <message>
            <source>Full Screen</source>
            <translation>Plein écran</translation>
        </message>
        <message>
            <source>Exit Full Screen</source>
            <translation>Quitter le plein écran</translation>
        </message>
        <message>
            <source>Back to the Tab</source>
            <translation>Revenir dans l’onglet</translation>
        </message>
        <message>
            <source>Playing in Picture in Picture</source>
            <translation>Lecture en image dans l’image</translation>
        </message>
        <message>
            <source>Playing in Full Screen</source>
            <translation>Lecture en plein écran</translation>
        </message>
    </context>
</TS>
