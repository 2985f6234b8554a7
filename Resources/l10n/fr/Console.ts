<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Close panel</source>
            <translation>Fermer le panneau</translation>
        </message>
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
            <source>%1 colour</source>
            <translation>Couleur %1</translation>
        </message>
        <message>
            <source>Accent</source>
            <translation>Accent</translation>
        </message>
        <message>
            <source>Folders</source>
            <translation>Dossiers</translation>
        </message>
        <message>
            <source>Background</source>
            <translation>Arrière-plan</translation>
        </message>
        <message>
            <source>Panels</source>
            <translation>Panneaux</translation>
        </message>
        <message>
            <source>Deep background</source>
            <translation>Arrière-plan profond</translation>
        </message>
        <message>
            <source>Cards</source>
            <translation>Cartes</translation>
        </message>
        <message>
            <source>Menus</source>
            <translation>Menus</translation>
        </message>
        <message>
            <source>Hover</source>
            <translation>Survol</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>Texte</translation>
        </message>
        <message>
            <source>Secondary text</source>
            <translation>Texte secondaire</translation>
        </message>
        <message>
            <source>Labels</source>
            <translation>Libellés</translation>
        </message>
        <message>
            <source>Muted text</source>
            <translation>Texte atténué</translation>
        </message>
        <message>
            <source>Terminal background</source>
            <translation>Arrière-plan du terminal</translation>
        </message>
        <message>
            <source>Terminal text</source>
            <translation>Texte du terminal</translation>
        </message>
        <message>
            <source>Success</source>
            <translation>Succès</translation>
        </message>
        <message>
            <source>Git branches</source>
            <translation>Branches Git</translation>
        </message>
        <message>
            <source>Added lines</source>
            <translation>Lignes ajoutées</translation>
        </message>
        <message>
            <source>Removed lines</source>
            <translation>Lignes supprimées</translation>
        </message>
        <message>
            <source>JavaScript files</source>
            <translation>Fichiers JavaScript</translation>
        </message>
        <message>
            <source>JSON files</source>
            <translation>Fichiers JSON</translation>
        </message>
        <message>
            <source>Markdown files</source>
            <translation>Fichiers Markdown</translation>
        </message>
        <message>
            <source>black</source>
            <translation>noir</translation>
        </message>
        <message>
            <source>red</source>
            <translation>rouge</translation>
        </message>
        <message>
            <source>green</source>
            <translation>vert</translation>
        </message>
        <message>
            <source>yellow</source>
            <translation>jaune</translation>
        </message>
        <message>
            <source>blue</source>
            <translation>bleu</translation>
        </message>
        <message>
            <source>magenta</source>
            <translation>magenta</translation>
        </message>
        <message>
            <source>cyan</source>
            <translation>cyan</translation>
        </message>
        <message>
            <source>white</source>
            <translation>blanc</translation>
        </message>
        <message>
            <source>Bright Black</source>
            <translation>Noir vif</translation>
        </message>
        <message>
            <source>Bright Red</source>
            <translation>Rouge vif</translation>
        </message>
        <message>
            <source>Bright Green</source>
            <translation>Vert vif</translation>
        </message>
        <message>
            <source>Bright Yellow</source>
            <translation>Jaune vif</translation>
        </message>
        <message>
            <source>Bright Blue</source>
            <translation>Bleu vif</translation>
        </message>
        <message>
            <source>Bright Magenta</source>
            <translation>Magenta vif</translation>
        </message>
        <message>
            <source>Bright Cyan</source>
            <translation>Cyan vif</translation>
        </message>
        <message>
            <source>Bright White</source>
            <translation>Blanc vif</translation>
        </message>
        <message>
            <source>Quibdeck</source>
            <translation>Quibdeck</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>Clair</translation>
        </message>
        <message>
            <source>Dark</source>
            <translation>Sombre</translation>
        </message>
        <message>
            <source>System</source>
            <translation>Système</translation>
        </message>
        <message>
            <source>Mode</source>
            <translation>Mode</translation>
        </message>
        <message>
            <source>Light themes</source>
            <translation>Thèmes clairs</translation>
        </message>
        <message>
            <source>Dark themes</source>
            <translation>Thèmes sombres</translation>
        </message>
        <message>
            <source>Glass</source>
            <translation>Verre</translation>
        </message>
        <message>
            <source>Let the desktop show through the window, the terminal included.</source>
            <translation>Laisser le bureau transparaître à travers la fenêtre, terminal compris.</translation>
        </message>
        <message>
            <source>Quibdeck colors</source>
            <translation>Couleurs de Quibdeck</translation>
        </message>
        <message>
            <source>Edit palette</source>
            <translation>Palette à modifier</translation>
        </message>
        <message>
            <source>All interface colors</source>
            <translation>Toutes les couleurs de l’interface</translation>
        </message>
        <message>
            <source>Terminal palette</source>
            <translation>Palette du terminal</translation>
        </message>
        <message>
            <source>Reset appearance</source>
            <translation>Réinitialiser l’apparence</translation>
        </message>
        <message>
            <source>Reset all appearance settings to the defaults?</source>
            <translation>Rétablir tous les réglages d’apparence par défaut ?</translation>
        </message>
        <message>
            <source>Reset</source>
            <translation>Réinitialiser</translation>
        </message>
        <message>
            <source>Saved on this computer. Kept across app updates.</source>
            <translation>Enregistré sur cet ordinateur. Conservé lors des mises à jour de l’app.</translation>
        </message>
        <message>
            <source>A valid absolute project path is required</source>
            <translation>Un chemin de projet absolu valide est requis</translation>
        </message>
        <message>
            <source>Project path must be a directory</source>
            <translation>Le chemin du projet doit être un dossier</translation>
        </message>
        <message>
            <source>Claude Commands</source>
            <translation>Commandes Claude</translation>
        </message>
        <message>
            <source>Codex Commands</source>
            <translation>Commandes Codex</translation>
        </message>
        <message>
            <source>Requires Node.js and npm</source>
            <translation>Nécessite Node.js et npm</translation>
        </message>
        <message>
            <source>Grok Commands</source>
            <translation>Commandes Grok</translation>
        </message>
        <message>
            <source>Gemini Commands</source>
            <translation>Commandes Gemini</translation>
        </message>
        <message>
            <source>Requires Node.js 20+ and npm</source>
            <translation>Nécessite Node.js 20+ et npm</translation>
        </message>
        <message>
            <source>Copilot Commands</source>
            <translation>Commandes Copilot</translation>
        </message>
        <message>
            <source>Requires Node.js 22+ and npm</source>
            <translation>Nécessite Node.js 22+ et npm</translation>
        </message>
        <message>
            <source>Cursor Commands</source>
            <translation>Commandes Cursor</translation>
        </message>
        <message>
            <source>Qwen Commands</source>
            <translation>Commandes Qwen</translation>
        </message>
        <message>
            <source>Kimi Commands</source>
            <translation>Commandes Kimi</translation>
        </message>
        <message>
            <source>Requires Node.js 22.19+ and npm</source>
            <translation>Nécessite Node.js 22.19+ et npm</translation>
        </message>
        <message>
            <source>New Terminal</source>
            <translation>Nouveau terminal</translation>
        </message>
        <message>
            <source>No terminals for this project</source>
            <translation>Aucun terminal pour ce projet</translation>
        </message>
        <message>
            <source>Press Ctrl+Shift+T to open one.</source>
            <translation>Appuyez sur Ctrl+Shift+T pour en ouvrir un.</translation>
        </message>
        <message>
            <source>Ctrl+Shift+%1</source>
            <translation>Ctrl+Shift+%1</translation>
        </message>
        <message>
            <source>Close %1 (Ctrl+Shift+W)</source>
            <translation>Fermer %1 (Ctrl+Shift+W)</translation>
        </message>
        <message>
            <source>Show Editor (%1 open)</source>
            <translation>Afficher l’éditeur (%1 ouvert(s))</translation>
        </message>
        <message>
            <source>%1 running</source>
            <translation>%1 en cours d’exécution</translation>
        </message>
        <message>
            <source>%1 idle</source>
            <translation>%1 inactif</translation>
        </message>
        <message>
            <source>Running</source>
            <translation>En cours d’exécution</translation>
        </message>
        <message>
            <source>Idle</source>
            <translation>Inactif</translation>
        </message>
        <message>
            <source>New Terminal (Ctrl+Shift+T). Hold for a shell.</source>
            <translation>Nouveau terminal (Ctrl+Shift+T). Maintenez pour choisir un shell.</translation>
        </message>
        <message>
            <source>Rename…</source>
            <translation>Renommer…</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>Start %1</source>
            <translation>Démarrer %1</translation>
        </message>
        <message>
            <source>Open a project first (Ctrl+Shift+O)</source>
            <translation>Ouvrez d’abord un projet (Ctrl+Maj+O)</translation>
        </message>
        <message>
            <source>Start %1 (%2)</source>
            <translation>Démarrer %1 (%2)</translation>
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
            <source>Choose AI coding tool</source>
            <translation>Choisir l’outil de code IA</translation>
        </message>
        <message>
            <source>Remove from List</source>
            <translation>Retirer de la liste</translation>
        </message>
        <message>
            <source>New Project</source>
            <translation>Nouveau projet</translation>
        </message>
        <message>
            <source>Add Project Folder</source>
            <translation>Ajouter un dossier de projet</translation>
        </message>
        <message>
            <source>Projects</source>
            <translation>Projets</translation>
        </message>
        <message>
            <source>No projects yet. Add a project to get started.</source>
            <translation>Aucun projet pour l’instant. Ajoutez un projet pour commencer.</translation>
        </message>
        <message>
            <source>Copied.</source>
            <translation>Copié.</translation>
        </message>
        <message>
            <source>Copy Path</source>
            <translation>Copier le chemin</translation>
        </message>
        <message>
            <source>Copy Project Name</source>
            <translation>Copier le nom du projet</translation>
        </message>
        <message>
            <source>Reveal in File Manager</source>
            <translation>Afficher dans le gestionnaire de fichiers</translation>
        </message>
        <message>
            <source>Remove from List…</source>
            <translation>Retirer de la liste…</translation>
        </message>
        <message>
            <source>Title</source>
            <translation>Titre</translation>
        </message>
        <message>
            <source>Category (optional)</source>
            <translation>Catégorie (facultatif)</translation>
        </message>
        <message>
            <source>Save to</source>
            <translation>Enregistrer dans</translation>
        </message>
        <message>
            <source>This project</source>
            <translation>Ce projet</translation>
        </message>
        <message>
            <source>All projects</source>
            <translation>Tous les projets</translation>
        </message>
        <message>
            <source>Edit Prompt</source>
            <translation>Modifier le prompt</translation>
        </message>
        <message>
            <source>New Prompt</source>
            <translation>Nouveau prompt</translation>
        </message>
        <message>
            <source>All</source>
            <translation>Tous</translation>
        </message>
        <message>
            <source>Global</source>
            <translation>Global</translation>
        </message>
        <message>
            <source>Project</source>
            <translation>Projet</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Ajouter</translation>
        </message>
        <message>
            <source>Select prompt scope</source>
            <translation>Choisir la portée des prompts</translation>
        </message>
        <message>
            <source>Search prompts</source>
            <translation>Rechercher des prompts</translation>
        </message>
        <message>
            <source>Saved Prompts</source>
            <translation>Prompts enregistrés</translation>
        </message>
        <message>
            <source>No saved prompts</source>
            <translation>Aucun prompt enregistré</translation>
        </message>
        <message>
            <source>Click Add to save your first prompt.</source>
            <translation>Cliquez sur Ajouter pour enregistrer votre premier prompt.</translation>
        </message>
        <message>
            <source>No prompts match</source>
            <translation>Aucun prompt ne correspond</translation>
        </message>
        <message>
            <source>Copied to clipboard</source>
            <translation>Copié dans le presse-papiers</translation>
        </message>
        <message>
            <source>Delete "%1"?</source>
            <translation>Supprimer « %1 » ?</translation>
        </message>
        <message>
            <source>This cannot be undone.</source>
            <translation>Cette action est irréversible.</translation>
        </message>
        <message>
            <source>Could not save the prompt</source>
            <translation>Impossible d’enregistrer le prompt</translation>
        </message>
        <message>
            <source>Prompt updated</source>
            <translation>Prompt mis à jour</translation>
        </message>
        <message>
            <source>Prompt saved</source>
            <translation>Prompt enregistré</translation>
        </message>
        <message>
            <source>Paste into Terminal</source>
            <translation>Coller dans le terminal</translation>
        </message>
        <message>
            <source>Favorite</source>
            <translation>Favori</translation>
        </message>
        <message>
            <source>Double-click to paste into the terminal</source>
            <translation>Double-cliquez pour coller dans le terminal</translation>
        </message>
        <message>
            <source>Unfavorite</source>
            <translation>Retirer des favoris</translation>
        </message>
        <message>
            <source>Edit…</source>
            <translation>Modifier…</translation>
        </message>
        <message>
            <source>Delete…</source>
            <translation>Supprimer…</translation>
        </message>
        <message>
            <source>Toggle Sidebar (Ctrl+Shift+B)</source>
            <translation>Afficher/masquer la barre latérale (Ctrl+Maj+B)</translation>
        </message>
        <message>
            <source>Show Tabs</source>
            <translation>Afficher les onglets</translation>
        </message>
        <message>
            <source>Show Grid</source>
            <translation>Afficher la grille</translation>
        </message>
        <message>
            <source>Grid Layout</source>
            <translation>Disposition de la grille</translation>
        </message>
        <message>
            <source>Skills</source>
            <translation>Compétences</translation>
        </message>
        <message>
            <source>Source Control (Ctrl+Shift+G)</source>
            <translation>Contrôle de source (Ctrl+Maj+G)</translation>
        </message>
        <message>
            <source>Saved Prompts (Ctrl+Shift+S)</source>
            <translation>Prompts enregistrés (Ctrl+Maj+S)</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Réglages</translation>
        </message>
        <message>
            <source>Quib Deck</source>
            <translation>Quib Deck</translation>
        </message>
        <message>
            <source>%1, %2 changed</source>
            <translation>%1, %2 modifiés</translation>
        </message>
        <message>
            <source>%1 command not found</source>
            <translation>Commande %1 introuvable</translation>
        </message>
        <message>
            <source>Install it below, or check PATH if already installed. %1. After installation, open a new terminal and start %2.</source>
            <translation>Installez-le ci-dessous, ou vérifiez PATH s’il est déjà installé. %1. Après l’installation, ouvrez un nouveau terminal et lancez %2.</translation>
        </message>
        <message>
            <source>Copy Install Command</source>
            <translation>Copier la commande d’installation</translation>
        </message>
        <message>
            <source>Setup Guide</source>
            <translation>Guide d’installation</translation>
        </message>
        <message>
            <source>Dismiss</source>
            <translation>Masquer</translation>
        </message>
        <message>
            <source>%1 installation</source>
            <translation>Installation de %1</translation>
        </message>
        <message>
            <source>Could not delete the prompt</source>
            <translation>Impossible de supprimer le prompt</translation>
        </message>
        <message>
            <source>Files refreshed.</source>
            <translation>Fichiers actualisés.</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>New File…</source>
            <translation>Nouveau fichier…</translation>
        </message>
        <message>
            <source>New File</source>
            <translation>Nouveau fichier</translation>
        </message>
        <message>
            <source>File name</source>
            <translation>Nom du fichier</translation>
        </message>
        <message>
            <source>New Folder…</source>
            <translation>Nouveau dossier…</translation>
        </message>
        <message>
            <source>New Folder</source>
            <translation>Nouveau dossier</translation>
        </message>
        <message>
            <source>Folder name</source>
            <translation>Nom du dossier</translation>
        </message>
        <message>
            <source>cd to Directory</source>
            <translation>cd vers le dossier</translation>
        </message>
        <message>
            <source>Open in New Terminal</source>
            <translation>Ouvrir dans un nouveau terminal</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Ouvrir</translation>
        </message>
        <message>
            <source>Rename "%1"</source>
            <translation>Renommer « %1 »</translation>
        </message>
        <message>
            <source>New name</source>
            <translation>Nouveau nom</translation>
        </message>
        <message>
            <source>Move to Trash…</source>
            <translation>Placer dans la corbeille…</translation>
        </message>
        <message>
            <source>Move "%1" to the Trash?</source>
            <translation>Placer « %1 » dans la corbeille ?</translation>
        </message>
        <message>
            <source>You can put it back from the Trash.</source>
            <translation>Vous pourrez le récupérer dans la corbeille.</translation>
        </message>
        <message>
            <source>Move to Trash</source>
            <translation>Placer dans la corbeille</translation>
        </message>
        <message>
            <source>Path copied.</source>
            <translation>Chemin copié.</translation>
        </message>
        <message>
            <source>Copy Relative Path</source>
            <translation>Copier le chemin relatif</translation>
        </message>
        <message>
            <source>Audit Context</source>
            <translation>Auditer le contexte</translation>
        </message>
        <message>
            <source>Initialize Context</source>
            <translation>Initialiser le contexte</translation>
        </message>
        <message>
            <source>Audit this project's Quibdeck context with the selected agent</source>
            <translation>Auditer le contexte Quibdeck de ce projet avec l’agent choisi</translation>
        </message>
        <message>
            <source>Set up this project's Quibdeck context with the selected agent</source>
            <translation>Créer le contexte Quibdeck de ce projet avec l’agent choisi</translation>
        </message>
        <message>
            <source>Refresh Files</source>
            <translation>Actualiser les fichiers</translation>
        </message>
        <message>
            <source>Files</source>
            <translation>Fichiers</translation>
        </message>
        <message>
            <source>Its unsaved changes stay in the editor, and saving them writes the file again. You can put it back from the Trash.</source>
            <translation>Ses modifications non enregistrées restent dans l’éditeur, et les enregistrer recrée le fichier. Vous pourrez le récupérer dans la corbeille.</translation>
        </message>
        <message>
            <source>Unsaved changes to %1 stay in the editor, and saving them asks where to put them. You can put it back from the Trash.</source>
            <translation>Les modifications non enregistrées de %1 restent dans l’éditeur, et les enregistrer demande où les mettre. Vous pourrez le récupérer dans la corbeille.</translation>
        </message>
    </context>
</TS>
