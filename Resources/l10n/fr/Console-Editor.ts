<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>This file is too large to edit here</source>
            <translation>Ce fichier est trop volumineux pour être modifié ici</translation>
        </message>
        <message>
            <source>It is %1. Open it in its default app instead.</source>
            <translation>Il fait %1. Ouvrez-le plutôt dans son app par défaut.</translation>
        </message>
        <message>
            <source>This looks like a binary file</source>
            <translation>Cela ressemble à un fichier binaire</translation>
        </message>
        <message>
            <source>It can't be shown as text. Open it in its default app instead.</source>
            <translation>Il ne peut pas être affiché comme texte. Ouvrez-le plutôt dans son app par défaut.</translation>
        </message>
        <message>
            <source>Not UTF-8</source>
            <translation>Pas en UTF-8</translation>
        </message>
        <message>
            <source>UTF-8 with BOM</source>
            <translation>UTF-8 avec BOM</translation>
        </message>
        <message>
            <source>Line numbers</source>
            <translation>Numéros de ligne</translation>
        </message>
        <message>
            <source>Unfold (Ctrl+Alt+])</source>
            <translation>Déplier (Ctrl+Alt+])</translation>
        </message>
        <message>
            <source>Ln %1, Col %2</source>
            <translation>Ligne %1, col. %2</translation>
        </message>
        <message>
            <source>%1 selected</source>
            <translation>%1 sélectionné(s)</translation>
        </message>
        <message>
            <source>Go to Line (Ctrl+L)</source>
            <translation>Aller à la ligne (Ctrl+L)</translation>
        </message>
        <message>
            <source>Go to line</source>
            <translation>Aller à la ligne</translation>
        </message>
        <message>
            <source>Loading</source>
            <translation>Chargement</translation>
        </message>
        <message>
            <source>This file could not be opened</source>
            <translation>Impossible d’ouvrir ce fichier</translation>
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
            <source>No application can open this file</source>
            <translation>Aucune application ne peut ouvrir ce fichier</translation>
        </message>
        <message>
            <source>Line</source>
            <translation>Ligne</translation>
        </message>
        <message>
            <source>Line number</source>
            <translation>Numéro de ligne</translation>
        </message>
    </context>
</TS>
