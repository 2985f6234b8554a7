<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>just now</source>
            <translation>à l’instant</translation>
        </message>
        <message>
            <source>%1 hr %2 min</source>
            <translation>%1 h %2 min</translation>
        </message>
        <message>
            <source>%1 hr</source>
            <translation>%1 h</translation>
        </message>
        <message>
            <source>%1 min</source>
            <translation>%1 min</translation>
        </message>
        <message>
            <source>%1 ago</source>
            <translation>il y a %1</translation>
        </message>
        <message>
            <source>Resetting…</source>
            <translation>Réinitialisation…</translation>
        </message>
        <message>
            <source>Resets in %1 min</source>
            <translation>Réinitialisation dans %1 min</translation>
        </message>
        <message>
            <source>Resets %1</source>
            <translation>Réinitialisation le %1</translation>
        </message>
        <message>
            <source>Resets in %1 Days %2h</source>
            <translation>Réinitialisation dans %1 jours %2 h</translation>
        </message>
        <message>
            <source>Resets in %1 Day %2h</source>
            <translation>Réinitialisation dans %1 jour %2 h</translation>
        </message>
        <message>
            <source>Resets in %1h %2m</source>
            <translation>Réinitialisation dans %1 h %2 min</translation>
        </message>
        <message>
            <source>&lt;1m</source>
            <translation>&lt;1 min</translation>
        </message>
        <message>
            <source>%1h %2m</source>
            <translation>%1 h %2 min</translation>
        </message>
        <message>
            <source>%1m</source>
            <translation>%1 min</translation>
        </message>
        <message>
            <source>Reset date</source>
            <translation>Date de réinitialisation</translation>
        </message>
        <message>
            <source>Minutes under an hour; otherwise the reset date and time.</source>
            <translation>Le nombre de minutes s’il reste moins d’une heure ; sinon, la date et l’heure de réinitialisation.</translation>
        </message>
        <message>
            <source>Time remaining</source>
            <translation>Temps restant</translation>
        </message>
        <message>
            <source>Time until usage resets, such as 3 Days 3h or 3h 20m.</source>
            <translation>Le temps restant avant la réinitialisation de l’utilisation, par exemple 3 jours 3 h ou 3 h 20 min.</translation>
        </message>
        <message>
            <source>Matches this computer's preferred language.</source>
            <translation>Suit la langue préférée de cet ordinateur.</translation>
        </message>
        <message>
            <source>Quibcrest uses this language even if this computer does not.</source>
            <translation>Quibcrest utilise cette langue même si cet ordinateur en utilise une autre.</translation>
        </message>
        <message>
            <source>Follow System</source>
            <translation>Suivre le système</translation>
        </message>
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
            <source>Weekly Limit</source>
            <translation>Limite hebdomadaire</translation>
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
            <source>Online</source>
            <translation>En ligne</translation>
        </message>
        <message>
            <source>Slow</source>
            <translation>Lent</translation>
        </message>
        <message>
            <source>Unreachable</source>
            <translation>Injoignable</translation>
        </message>
        <message>
            <source>Not Checked</source>
            <translation>Non vérifié</translation>
        </message>
        <message>
            <source>Linux refused this — try moving Quibcrest to the applications folder.</source>
            <translation>Linux a refusé — essayez de déplacer Quibcrest dans le dossier des applications.</translation>
        </message>
        <message>
            <source>Generating</source>
            <translation>Génération</translation>
        </message>
        <message>
            <source>Reading prompt</source>
            <translation>Lecture du prompt</translation>
        </message>
        <message>
            <source>Prompt</source>
            <translation>Prompt</translation>
        </message>
        <message>
            <source>%1 · %2 queued</source>
            <translation>%1 · %2 en file d’attente</translation>
        </message>
        <message>
            <source>%1 tokens</source>
            <translation>%1 jetons</translation>
        </message>
        <message>
            <source>%1 in · %2 out</source>
            <translation>%1 entrée · %2 sortie</translation>
        </message>
        <message>
            <source>via %1</source>
            <translation>via %1</translation>
        </message>
        <message>
            <source>Sign in to %1</source>
            <translation>Se connecter à %1</translation>
        </message>
        <message>
            <source>Open %1</source>
            <translation>Ouvrir %1</translation>
        </message>
        <message>
            <source>Sign in to %1 to read this account.</source>
            <translation>Connectez-vous à %1 pour afficher ce compte.</translation>
        </message>
        <message>
            <source>Ensure Antigravity IDE is running to read this account.</source>
            <translation>Vérifiez qu’Antigravity IDE est lancé pour afficher ce compte.</translation>
        </message>
        <message>
            <source>Sign in with %1 to read this account.</source>
            <translation>Connectez-vous avec %1 pour afficher ce compte.</translation>
        </message>
        <message>
            <source>Sign out in the %1 window to use another account.</source>
            <translation>Déconnectez-vous dans la fenêtre %1 pour utiliser un autre compte.</translation>
        </message>
        <message>
            <source>Switch accounts in %1; the notch follows.</source>
            <translation>Changez de compte dans %1 ; l’encoche suit.</translation>
        </message>
        <message>
            <source>Switch accounts in the tool that owns it; the notch follows.</source>
            <translation>Changez de compte dans l’outil auquel il appartient ; l’encoche suit.</translation>
        </message>
        <message>
            <source>Signs out of %1 — the session belongs to Quibcrest.</source>
            <translation>Déconnexion de %1 — la session appartient à Quibcrest.</translation>
        </message>
        <message>
            <source>You stay signed in to %1 — end that session in %1 itself.</source>
            <translation>Votre session %1 reste ouverte — fermez-la directement dans %1.</translation>
        </message>
        <message>
            <source>You stay signed in to the tool that owns the account.</source>
            <translation>Votre session reste ouverte dans l’outil auquel appartient le compte.</translation>
        </message>
        <message>
            <source>Sign in to Claude Code to read your usage</source>
            <translation>Connectez-vous à Claude Code pour afficher votre utilisation</translation>
        </message>
        <message>
            <source>Sign in to Claude Code in ~/.claude-%1 to read your usage</source>
            <translation>Connectez-vous à Claude Code dans ~/.claude-%1 pour afficher votre utilisation</translation>
        </message>
        <message>
            <source>Sign in to Cursor in the editor</source>
            <translation>Connectez-vous à Cursor dans l’éditeur</translation>
        </message>
        <message>
            <source>Sign in to Codex to read your usage</source>
            <translation>Connectez-vous à Codex pour afficher votre utilisation</translation>
        </message>
        <message>
            <source>Sign in to DeepSeek Platform to read your usage</source>
            <translation>Connectez-vous à DeepSeek Platform pour afficher votre utilisation</translation>
        </message>
        <message>
            <source>Sign in to QianwenAI to read your Token Plan usage</source>
            <translation>Connectez-vous à QianwenAI pour afficher votre utilisation du Token Plan</translation>
        </message>
        <message>
            <source>Sign in to Codex in ~/.codex-%1 to read your usage</source>
            <translation>Connectez-vous à Codex dans ~/.codex-%1 pour afficher votre utilisation</translation>
        </message>
        <message>
            <source>Sign in to Antigravity to read your usage</source>
            <translation>Connectez-vous à Antigravity pour afficher votre utilisation</translation>
        </message>
        <message>
            <source>Sign in to Antigravity in ~/.gemini/antigravity-%1 to read your usage</source>
            <translation>Connectez-vous à Antigravity dans ~/.gemini/antigravity-%1 pour afficher votre utilisation</translation>
        </message>
        <message>
            <source>Set up a GLM Coding Plan key for a coding tool to read your usage</source>
            <translation>Configurez une clé GLM Coding Plan dans un outil de programmation pour afficher votre utilisation</translation>
        </message>
        <message>
            <source>Sign in with GitHub CLI to read your Copilot usage</source>
            <translation>Connectez-vous avec GitHub CLI pour afficher votre utilisation de Copilot</translation>
        </message>
        <message>
            <source>Connect the Go plan in OpenCode to read your usage</source>
            <translation>Connectez le forfait Go dans OpenCode pour afficher votre utilisation</translation>
        </message>
        <message>
            <source>Sign in with the Command Code app to read your usage</source>
            <translation>Connectez-vous avec l’app Command Code pour afficher votre utilisation</translation>
        </message>
        <message>
            <source>Sign in with kiro-cli to read your usage</source>
            <translation>Connectez-vous avec kiro-cli pour afficher votre utilisation</translation>
        </message>
        <message>
            <source>Enter an Ollama API key in Settings, or export OLLAMA_API_KEY</source>
            <translation>Saisissez une clé API Ollama dans les Réglages, ou exportez OLLAMA_API_KEY</translation>
        </message>
        <message>
            <source>Start Ollama to monitor your local models</source>
            <translation>Lancez Ollama pour surveiller vos modèles locaux</translation>
        </message>
        <message>
            <source>Start LM Studio's server to monitor your local models</source>
            <translation>Lancez le serveur de LM Studio pour surveiller vos modèles locaux</translation>
        </message>
        <message>
            <source>Sign in to %1 to read your usage</source>
            <translation>Connectez-vous à %1 pour afficher votre utilisation</translation>
        </message>
        <message>
            <source>%1% Used · %2% left</source>
            <translation>%1 % utilisés · %2 % restants</translation>
        </message>
        <message>
            <source>%1 left</source>
            <translation>%1 restants</translation>
        </message>
        <message>
            <source>No reading</source>
            <translation>Aucune donnée</translation>
        </message>
        <message>
            <source>%1 used</source>
            <translation>%1 utilisés</translation>
        </message>
        <message>
            <source>Waiting for the first reading…</source>
            <translation>En attente des premières données…</translation>
        </message>
        <message>
            <source>Couldn't read usage — %1</source>
            <translation>Impossible de lire l’utilisation — %1</translation>
        </message>
        <message>
            <source>Claude Code emptied this profile's saved login — it does that to every profile at once after it updates itself. Sign in again to %1 to read your usage.</source>
            <translation>Claude Code a effacé la connexion enregistrée de ce profil — il le fait pour tous les profils à la fois après s’être mis à jour. Reconnectez-vous à %1 pour afficher votre utilisation.</translation>
        </message>
        <message>
            <source>Linux refused Quibcrest access to %1's saved login. Use Allow access… in Settings to ask again.</source>
            <translation>Linux a refusé à Quibcrest l’accès à la connexion enregistrée de %1. Utilisez « Autoriser l’accès… » dans les Réglages pour redemander.</translation>
        </message>
        <message>
            <source>%1 until %2</source>
            <translation>%1 jusqu’à %2</translation>
        </message>
        <message>
            <source>%1 limit reached</source>
            <translation>Limite de %1 atteinte</translation>
        </message>
        <message>
            <source>Its %1 limit is spent — resets %2</source>
            <translation>Sa limite « %1 » est épuisée — réinitialisation à %2</translation>
        </message>
        <message>
            <source>Its %1 limit is spent.</source>
            <translation>Sa limite « %1 » est épuisée.</translation>
        </message>
        <message>
            <source>%1 is at %2%</source>
            <translation>%1 est à %2 %</translation>
        </message>
        <message>
            <source>%1% of its %2 limit used.</source>
            <translation>%1 % de sa limite « %2 » utilisés.</translation>
        </message>
        <message>
            <source>%1 has reset</source>
            <translation>%1 a été réinitialisé</translation>
        </message>
        <message>
            <source>Its %1 limit is available again.</source>
            <translation>Sa limite « %1 » est de nouveau disponible.</translation>
        </message>
        <message>
            <source>Loaded in %1.</source>
            <translation>Chargé dans %1.</translation>
        </message>
        <message>
            <source>Current session</source>
            <translation>Session en cours</translation>
        </message>
        <message>
            <source>All models</source>
            <translation>Tous les modèles</translation>
        </message>
        <message>
            <source>Daily quota</source>
            <translation>Quota quotidien</translation>
        </message>
        <message>
            <source>Command not found: %1</source>
            <translation>Commande introuvable : %1</translation>
        </message>
        <message>
            <source>Could not start %1: %2</source>
            <translation>Impossible de lancer %1 : %2</translation>
        </message>
        <message>
            <source>%1 timed out after %2 seconds.</source>
            <translation>%1 a dépassé le délai de %2 secondes.</translation>
        </message>
        <message>
            <source>%1 printed too much output.</source>
            <translation>%1 a produit une sortie trop volumineuse.</translation>
        </message>
        <message>
            <source>%1 was terminated by signal %2.</source>
            <translation>%1 a été arrêté par le signal %2.</translation>
        </message>
        <message>
            <source>%1 exited with status %2.</source>
            <translation>%1 s’est terminé avec le code %2.</translation>
        </message>
        <message>
            <source>Opus</source>
            <translation>Opus</translation>
        </message>
        <message>
            <source>Sonnet</source>
            <translation>Sonnet</translation>
        </message>
        <message>
            <source>Scoped</source>
            <translation>Par modèle</translation>
        </message>
        <message>
            <source>5-hour limit</source>
            <translation>Limite de 5 heures</translation>
        </message>
        <message>
            <source>5-hour</source>
            <translation>5 heures</translation>
        </message>
        <message>
            <source>Weekly</source>
            <translation>Hebdomadaire</translation>
        </message>
        <message>
            <source>Show limit information in menu bar</source>
            <translation>Afficher les limites dans la barre des menus</translation>
        </message>
        <message>
            <source>Refresh all</source>
            <translation>Tout actualiser</translation>
        </message>
        <message>
            <source>Settings…</source>
            <translation>Réglages…</translation>
        </message>
        <message>
            <source>Quit Quibcrest</source>
            <translation>Quitter Quibcrest</translation>
        </message>
        <message>
            <source>Thinking</source>
            <translation>Réflexion</translation>
        </message>
        <message>
            <source>Context </source>
            <translation>Contexte </translation>
        </message>
        <message>
            <source>Today </source>
            <translation>Aujourd’hui </translation>
        </message>
        <message>
            <source>Quibcrest</source>
            <translation>Quibcrest</translation>
        </message>
        <message>
            <source>Claude answered, but listed no usage limits for this account. Some Enterprise and team plans don't report them.</source>
            <translation>Claude a répondu, mais n’indique aucune limite d’utilisation pour ce compte. Certains forfaits Enterprise et d’équipe ne les communiquent pas.</translation>
        </message>
        <message>
            <source>Run `%1` once — it signs in and is what these readings come from. Use /login there to change account.</source>
            <translation>Exécutez `%1` une fois — cela vous connecte et c’est de là que viennent ces relevés. Utilisez /login pour changer de compte.</translation>
        </message>
        <message>
            <source>The service's answer was too large to read.</source>
            <translation>La réponse du service était trop volumineuse pour être lue.</translation>
        </message>
    </context>
</TS>
