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
            <source>Close %1 (Ctrl+W)</source>
            <translation>Fermer %1 (Ctrl+W)</translation>
        </message>
        <message>
            <source>Ctrl+Tab next file, Ctrl+Shift+Tab previous</source>
            <translation>Ctrl+Tab : fichier suivant, Ctrl+Shift+Tab : précédent</translation>
        </message>
        <message>
            <source>Close Others</source>
            <translation>Fermer les autres</translation>
        </message>
        <message>
            <source>Close All</source>
            <translation>Tout fermer</translation>
        </message>
        <message>
            <source>Deleted on disk</source>
            <translation>Supprimé sur le disque</translation>
        </message>
        <message>
            <source>Another app deleted this file.</source>
            <translation>Une autre app a supprimé ce fichier.</translation>
        </message>
        <message>
            <source>Another app deleted this file</source>
            <translation>Une autre app a supprimé ce fichier</translation>
        </message>
        <message>
            <source>Changed on disk</source>
            <translation>Modifié sur le disque</translation>
        </message>
        <message>
            <source>Read only</source>
            <translation>Lecture seule</translation>
        </message>
        <message>
            <source>Wrap Lines</source>
            <translation>Renvoi à la ligne</translation>
        </message>
        <message>
            <source>Find (Ctrl+F)</source>
            <translation>Rechercher (Ctrl+F)</translation>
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
            <source>Save (Ctrl+S)</source>
            <translation>Enregistrer (Ctrl+S)</translation>
        </message>
        <message>
            <source>Close All Editors</source>
            <translation>Fermer tous les éditeurs</translation>
        </message>
        <message>
            <source>On</source>
            <translation>Activé</translation>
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
        <message>
            <source>Find</source>
            <translation>Rechercher</translation>
        </message>
        <message>
            <source>Previous</source>
            <translation>Précédent</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>Suivant</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Terminé</translation>
        </message>
        <message>
            <source>Replace</source>
            <translation>Remplacer</translation>
        </message>
        <message>
            <source>Replace All</source>
            <translation>Tout remplacer</translation>
        </message>
        <message>
            <source>This file has lines too long to edit here</source>
            <translation>Ce fichier a des lignes trop longues pour être modifié ici</translation>
        </message>
        <message>
            <source>Its longest line has %1 characters. Open it in its default app instead.</source>
            <translation>Sa ligne la plus longue compte %1 caractères. Ouvrez-le plutôt dans son app par défaut.</translation>
        </message>
        <message>
            <source>No results</source>
            <translation>Aucun résultat</translation>
        </message>
        <message>
            <source>Another app changed "%1"</source>
            <translation>Une autre app a modifié « %1 »</translation>
        </message>
        <message>
            <source>Saving now replaces its version with yours.</source>
            <translation>Enregistrer maintenant remplace sa version par la vôtre.</translation>
        </message>
        <message>
            <source>Keep Mine</source>
            <translation>Garder la mienne</translation>
        </message>
        <message>
            <source>Take Theirs</source>
            <translation>Prendre la leur</translation>
        </message>
        <message>
            <source>Compare</source>
            <translation>Comparer</translation>
        </message>
        <message>
            <source>The marks show where your text differs from the file on disk</source>
            <translation>Les marques montrent où votre texte diffère du fichier sur le disque</translation>
        </message>
        <message>
            <source>Another app changed this file. Saving asks which version to keep.</source>
            <translation>Une autre app a modifié ce fichier. L’enregistrement vous demandera quelle version garder.</translation>
        </message>
        <message>
            <source>Save "%1" As</source>
            <translation>Enregistrer « %1 » sous</translation>
        </message>
        <message>
            <source>Its folder no longer exists. Enter a path in the project; missing folders are made.</source>
            <translation>Son dossier n’existe plus. Saisissez un chemin dans le projet ; les dossiers manquants seront créés.</translation>
        </message>
        <message>
            <source>Path in the project</source>
            <translation>Chemin dans le projet</translation>
        </message>
    </context>
</TS>
