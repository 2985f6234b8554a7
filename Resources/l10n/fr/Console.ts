<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Unsupported appearance settings. The saved file was preserved.</source>
            <translation>Réglages d’apparence non pris en charge. Le fichier enregistré a été conservé.</translation>
        </message>
        <message>
            <source>Invalid appearance mode.</source>
            <translation>Mode d’apparence non valide.</translation>
        </message>
        <message>
            <source>Invalid saved palette.</source>
            <translation>Palette enregistrée non valide.</translation>
        </message>
        <message>
            <source>Use six-digit HEX colors.</source>
            <translation>Utilisez des couleurs HEX à six chiffres.</translation>
        </message>
        <message>
            <source>Invalid theme style.</source>
            <translation>Style de thème non valide.</translation>
        </message>
        <message>
            <source>Invalid theme style value.</source>
            <translation>Valeur de style de thème non valide.</translation>
        </message>
        <message>
            <source>Invalid glass setting.</source>
            <translation>Réglage de verre non valide.</translation>
        </message>
        <message>
            <source>Could not read appearance.json. The original file is preserved.</source>
            <translation>Impossible de lire appearance.json. Le fichier d’origine est conservé.</translation>
        </message>
        <message>
            <source>Unknown appearance change.</source>
            <translation>Modification d’apparence inconnue.</translation>
        </message>
        <message>
            <source>Unknown theme.</source>
            <translation>Thème inconnu.</translation>
        </message>
        <message>
            <source>Unknown color.</source>
            <translation>Couleur inconnue.</translation>
        </message>
        <message>
            <source>A valid absolute project path is required</source>
            <translation>Un chemin de projet absolu valide est requis</translation>
        </message>
        <message>
            <source>Project path must be a directory</source>
            <translation>Le chemin du projet doit être un dossier</translation>
        </message>
    </context>
</TS>
