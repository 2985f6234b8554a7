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
    </context>
</TS>
