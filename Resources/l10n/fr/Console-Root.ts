<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Terminal could not be created</source>
            <translation>Impossible de créer le terminal</translation>
        </message>
        <message>
            <source>Select Project Folder</source>
            <translation>Choisir le dossier du projet</translation>
        </message>
        <message>
            <source>New Project</source>
            <translation>Nouveau projet</translation>
        </message>
        <message>
            <source>Name the project folder.</source>
            <translation>Nommez le dossier du projet.</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Continuer</translation>
        </message>
        <message>
            <source>Project name contains invalid characters</source>
            <translation>Le nom du projet contient des caractères non valides</translation>
        </message>
        <message>
            <source>Select Parent Folder for New Project</source>
            <translation>Choisir le dossier parent du nouveau projet</translation>
        </message>
        <message>
            <source>Select Parent Folder</source>
            <translation>Choisir le dossier parent</translation>
        </message>
        <message>
            <source>A folder with this name already exists in the selected location</source>
            <translation>Un dossier portant ce nom existe déjà à l’emplacement choisi</translation>
        </message>
        <message>
            <source>Failed to create project folder: %1</source>
            <translation>Impossible de créer le dossier du projet : %1</translation>
        </message>
        <message>
            <source>The folder and its files stay where they are.</source>
            <translation>Le dossier et ses fichiers restent où ils sont.</translation>
        </message>
        <message>
            <source>Its running terminal will be closed.</source>
            <translation>Son terminal ouvert sera fermé.</translation>
        </message>
        <message>
            <source>Its %1 running terminals will be closed.</source>
            <translation>Ses %1 terminaux ouverts seront fermés.</translation>
        </message>
        <message>
            <source>Agents running in them will be stopped.</source>
            <translation>Les agents qui y tournent seront arrêtés.</translation>
        </message>
        <message>
            <source>Remove %1 from the list?</source>
            <translation>Retirer %1 de la liste ?</translation>
        </message>
        <message>
            <source>%1 is not running in this project. Start it first.</source>
            <translation>%1 ne tourne pas dans ce projet. Lancez-le d’abord.</translation>
        </message>
        <message>
            <source>Close %1?</source>
            <translation>Fermer %1 ?</translation>
        </message>
        <message>
            <source>An agent is still running in it and will be stopped.</source>
            <translation>Un agent y tourne encore et sera arrêté.</translation>
        </message>
        <message>
            <source>A program is still running in it and will be stopped.</source>
            <translation>Un programme y tourne encore et sera arrêté.</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>Path is outside project directory or targets protected metadata</source>
            <translation>Le chemin est hors du dossier du projet ou vise des métadonnées protégées</translation>
        </message>
        <message>
            <source>Starting %1…</source>
            <translation>Démarrage de %1…</translation>
        </message>
        <message>
            <source>%1 was not found. Install it, then retry.</source>
            <translation>%1 est introuvable. Installez-le, puis réessayez.</translation>
        </message>
        <message>
            <source>%1 started, but readiness could not be confirmed.</source>
            <translation>%1 a démarré, mais sa disponibilité n’a pas pu être confirmée.</translation>
        </message>
        <message>
            <source>Context prompt ready. Review it, then press Return.</source>
            <translation>Le prompt de contexte est prêt. Relisez-le, puis appuyez sur Entrée.</translation>
        </message>
        <message>
            <source>Review</source>
            <translation>Revue</translation>
        </message>
        <message>
            <source>Switch Model</source>
            <translation>Changer de modèle</translation>
        </message>
        <message>
            <source>Permissions</source>
            <translation>Autorisations</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Aide</translation>
        </message>
        <message>
            <source>Fold</source>
            <translation>Replier</translation>
        </message>
        <message>
            <source>Unfold</source>
            <translation>Déplier</translation>
        </message>
        <message>
            <source>Fold All</source>
            <translation>Tout replier</translation>
        </message>
        <message>
            <source>Unfold All</source>
            <translation>Tout déplier</translation>
        </message>
        <message>
            <source>Check for Updates…</source>
            <translation>Rechercher des mises à jour…</translation>
        </message>
        <message>
            <source>File</source>
            <translation>Fichier</translation>
        </message>
        <message>
            <source>New Terminal</source>
            <translation>Nouveau terminal</translation>
        </message>
        <message>
            <source>New Project…</source>
            <translation>Nouveau projet…</translation>
        </message>
        <message>
            <source>Add Project Folder…</source>
            <translation>Ajouter un dossier de projet…</translation>
        </message>
        <message>
            <source>Close Terminal</source>
            <translation>Fermer le terminal</translation>
        </message>
        <message>
            <source>Initialize Project (%1)</source>
            <translation>Initialiser le projet (%1)</translation>
        </message>
        <message>
            <source>Commit Changes (%1)</source>
            <translation>Valider les modifications (%1)</translation>
        </message>
        <message>
            <source>Start %1</source>
            <translation>Démarrer %1</translation>
        </message>
        <message>
            <source>%1 Setup Guide…</source>
            <translation>Guide de configuration de %1…</translation>
        </message>
        <message>
            <source>Switch AI Tool</source>
            <translation>Changer d’outil d’IA</translation>
        </message>
        <message>
            <source>Usage not tracked</source>
            <translation>Utilisation non suivie</translation>
        </message>
        <message>
            <source>Local models</source>
            <translation>Modèles locaux</translation>
        </message>
        <message>
            <source>View</source>
            <translation>Présentation</translation>
        </message>
        <message>
            <source>Toggle Sidebar</source>
            <translation>Afficher/masquer la barre latérale</translation>
        </message>
        <message>
            <source>Toggle Grid</source>
            <translation>Basculer la grille</translation>
        </message>
        <message>
            <source>Source Control</source>
            <translation>Contrôle de version</translation>
        </message>
        <message>
            <source>Saved Prompts</source>
            <translation>Prompts enregistrés</translation>
        </message>
        <message>
            <source>Skills</source>
            <translation>Compétences</translation>
        </message>
        <message>
            <source>Previous Project</source>
            <translation>Projet précédent</translation>
        </message>
        <message>
            <source>Next Project</source>
            <translation>Projet suivant</translation>
        </message>
        <message>
            <source>Next Tab</source>
            <translation>Onglet suivant</translation>
        </message>
        <message>
            <source>Previous Tab</source>
            <translation>Onglet précédent</translation>
        </message>
        <message>
            <source>Terminal %1</source>
            <translation>Terminal %1</translation>
        </message>
        <message>
            <source>Editor</source>
            <translation>Éditeur</translation>
        </message>
        <message>
            <source>Show Editor</source>
            <translation>Afficher l’éditeur</translation>
        </message>
        <message>
            <source>An agent</source>
            <translation>Un agent</translation>
        </message>
        <message>
            <source>%1 in %2</source>
            <translation>%1 dans %2</translation>
        </message>
        <message>
            <source>%1 is still running and will be stopped.</source>
            <translation>%1 est encore en cours et sera arrêté.</translation>
        </message>
        <message>
            <source>These agents are still running and will be stopped: %1.</source>
            <translation>Ces agents sont encore en cours et seront arrêtés : %1.</translation>
        </message>
        <message>
            <source>Quit Quibcrest while agents are running?</source>
            <translation>Quitter Quibcrest alors que des agents sont en cours ?</translation>
        </message>
        <message>
            <source>Quit</source>
            <translation>Quitter</translation>
        </message>
    </context>
</TS>
