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
            <source>Tray</source>
            <translation>Zone de notification</translation>
        </message>
        <message>
            <source>A small icon in the tray instead, and nothing in the taskbar.</source>
            <translation>Une petite icône dans la zone de notification à la place, et rien dans la barre des tâches.</translation>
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
            <source>The notch appears on one display only.</source>
            <translation>L’encoche n’apparaît que sur un seul écran.</translation>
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
            <source>Nothing on screen. The readings stay in the tray menu when App icon is Tray. Otherwise, open Quibcrest again from the applications menu to bring these settings back.</source>
            <translation>Rien à l’écran. Les valeurs restent dans le menu de la zone de notification lorsque « Icône de l’app » est réglé sur « Zone de notification ». Sinon, rouvrez Quibcrest depuis le menu des applications pour retrouver ces réglages.</translation>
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
        <message>
            <source>Selected</source>
            <translation>Sélectionné</translation>
        </message>
        <message>
            <source>Not selected</source>
            <translation>Non sélectionné</translation>
        </message>
        <message>
            <source>Opens %1, which is where this account is signed in.</source>
            <translation>Ouvre %1, où ce compte est connecté.</translation>
        </message>
        <message>
            <source>Opens %1 in your browser. That site has its own sign-in, separate from the credential read here.</source>
            <translation>Ouvre %1 dans votre navigateur. Ce site a sa propre connexion, distincte des identifiants lus ici.</translation>
        </message>
        <message>
            <source>Allow access…</source>
            <translation>Autoriser l’accès…</translation>
        </message>
        <message>
            <source>Switch…</source>
            <translation>Changer…</translation>
        </message>
        <message>
            <source>Notch reads</source>
            <translation>L’encoche affiche</translation>
        </message>
        <message>
            <source>Model data</source>
            <translation>Données du modèle</translation>
        </message>
        <message>
            <source>Choose which limit appears in the main notch for Antigravity.</source>
            <translation>Choisissez la limite affichée dans l’encoche principale pour Antigravity.</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Aucune</translation>
        </message>
        <message>
            <source>Monthly budget</source>
            <translation>Budget mensuel</translation>
        </message>
        <message>
            <source>tokens</source>
            <translation>jetons</translation>
        </message>
        <message>
            <source>Fills the ring against a ceiling you choose; Google publishes none for an API key.</source>
            <translation>Remplit l’anneau par rapport à un plafond de votre choix ; Google n’en publie aucun pour une clé d’API.</translation>
        </message>
        <message>
            <source>Ollama API key</source>
            <translation>Clé d’API Ollama</translation>
        </message>
        <message>
            <source>Paste your key</source>
            <translation>Collez votre clé</translation>
        </message>
        <message>
            <source>International</source>
            <translation>International</translation>
        </message>
        <message>
            <source>China mainland</source>
            <translation>Chine continentale</translation>
        </message>
        <message>
            <source>Region</source>
            <translation>Région</translation>
        </message>
        <message>
            <source>MiniMax Coding Plan key</source>
            <translation>Clé MiniMax Coding Plan</translation>
        </message>
        <message>
            <source>Cookie header (optional)</source>
            <translation>En-tête Cookie (facultatif)</translation>
        </message>
        <message>
            <source>Cookie: …</source>
            <translation>Cookie: …</translation>
        </message>
        <message>
            <source>Sign in to MiniMax in Quibcrest, or paste a Coding Plan key. A Cookie header is optional. Quibcrest never reads a browser's cookies.</source>
            <translation>Connectez-vous à MiniMax dans Quibcrest ou collez une clé Coding Plan. Un en-tête Cookie est facultatif. Quibcrest ne lit jamais les cookies d’un navigateur.</translation>
        </message>
        <message>
            <source>Quibcrest cannot read %1 in this version yet.</source>
            <translation>Quibcrest ne peut pas encore lire %1 dans cette version.</translation>
        </message>
        <message>
            <source>Show or hide this model in the notch. It stays loaded in %1.</source>
            <translation>Afficher ou masquer ce modèle dans l’encoche. Il reste chargé dans %1.</translation>
        </message>
        <message>
            <source>Switch off to stop reading %1 and forget its readings. %2</source>
            <translation>Désactivez pour ne plus lire %1 et oublier ses relevés. %2</translation>
        </message>
        <message>
            <source>Switch on to sign in and read %1 again.</source>
            <translation>Activez pour vous connecter et lire %1 à nouveau.</translation>
        </message>
        <message>
            <source>Drag to reorder. The notch draws the rings in this order.</source>
            <translation>Faites glisser pour réordonner. L’encoche dessine les anneaux dans cet ordre.</translation>
        </message>
        <message>
            <source>Switch this on to give it a ring in the notch.</source>
            <translation>Activez-le pour lui donner un anneau dans l’encoche.</translation>
        </message>
        <message>
            <source>Alerts for %1 are muted. Click to unmute.</source>
            <translation>Les alertes de %1 sont coupées. Cliquez pour les réactiver.</translation>
        </message>
        <message>
            <source>Alert when %1 crosses 80% and 100% of a limit.</source>
            <translation>Alerter quand %1 dépasse 80 % et 100 % d’une limite.</translation>
        </message>
        <message>
            <source>Asks the keyring for %1's saved login again. Deny stops Quibcrest reading it until you ask again.</source>
            <translation>Redemande au trousseau la connexion enregistrée de %1. Refuser empêche Quibcrest de la lire jusqu’à ce que vous redemandiez.</translation>
        </message>
        <message>
            <source>%1 %2 · via %3</source>
            <translation>%1 %2 · via %3</translation>
        </message>
        <message>
            <source>Hidden from the notch · Loaded in %1</source>
            <translation>Masqué dans l’encoche · Chargé dans %1</translation>
        </message>
        <message>
            <source>Not available in this version of Quibcrest yet.</source>
            <translation>Pas encore disponible dans cette version de Quibcrest.</translation>
        </message>
        <message>
            <source>Signed out — nothing is read, and no readings are kept.</source>
            <translation>Déconnecté — rien n’est lu et aucun relevé n’est conservé.</translation>
        </message>
        <message>
            <source>Quibcrest is not reading %1's saved login. Choose Allow access… above and answer Allow.</source>
            <translation>Quibcrest ne lit pas la connexion enregistrée de %1. Choisissez Autoriser l’accès… ci-dessus et répondez Autoriser.</translation>
        </message>
        <message>
            <source>%1 usage needs its sign-in renewed — run `claude` once in a terminal.</source>
            <translation>La connexion de %1 doit être renouvelée — lancez `claude` une fois dans un terminal.</translation>
        </message>
        <message>
            <source>Connect an assistant to get started</source>
            <translation>Connectez un assistant pour commencer</translation>
        </message>
        <message>
            <source>Quibcrest reads usage from tools already signed in on this computer — it never asks for your password. Install and sign in to any of Claude Code (the terminal tool, not the Claude app), Cursor (the editor or cursor-agent), Codex, Antigravity, GLM, Grok, OpenCode, Command Code, GitHub Copilot, Kimi Code, Kiro or a Gemini API key (via Gemini CLI, OpenCode or Hermes), and its ring appears in the notch.</source>
            <translation>Quibcrest lit l’utilisation dans les outils déjà connectés sur cet ordinateur — il ne demande jamais votre mot de passe. Installez l’un de ces outils et connectez-vous : Claude Code (l’outil en terminal, pas l’app Claude), Cursor (l’éditeur ou cursor-agent), Codex, Antigravity, GLM, Grok, OpenCode, Command Code, GitHub Copilot, Kimi Code, Kiro ou une clé d’API Gemini (via Gemini CLI, OpenCode ou Hermes), et son anneau apparaît dans l’encoche.</translation>
        </message>
        <message>
            <source>Linux may ask before Quibcrest reads Claude Code's, Antigravity's or cursor-agent's saved login. Background refreshes never show that question; it appears only when you click Allow access…, and Deny stops Quibcrest reading that login until you ask again.</source>
            <translation>Linux peut demander avant que Quibcrest lise la connexion enregistrée de Claude Code, d’Antigravity ou de cursor-agent. Les actualisations en arrière-plan ne posent jamais cette question ; elle n’apparaît que lorsque vous cliquez sur Autoriser l’accès…, et Refuser empêche Quibcrest de lire cette connexion jusqu’à ce que vous redemandiez.</translation>
        </message>
        <message>
            <source>Connected</source>
            <translation>Connectés</translation>
        </message>
        <message>
            <source>Not connected</source>
            <translation>Non connectés</translation>
        </message>
        <message>
            <source>Most readings are borrowed from a tool that already holds the account. DeepSeek and MiniMax are the exceptions: clicking Sign in opens a Quibcrest window for that account, and signing out here clears only that session and its saved reading.</source>
            <translation>La plupart des relevés sont empruntés à un outil qui détient déjà le compte. DeepSeek et MiniMax font exception : cliquer sur Se connecter ouvre une fenêtre Quibcrest pour ce compte, et se déconnecter ici n’efface que cette session et son relevé enregistré.</translation>
        </message>
        <message>
            <source>These have no ring to place. Switch one on and it joins the end of the list above.</source>
            <translation>Ceux-ci n’ont pas d’anneau à placer. Activez-en un et il rejoint la fin de la liste ci-dessus.</translation>
        </message>
        <message>
            <source>Nothing is connected, so the notch has no rings to draw.</source>
            <translation>Rien n’est connecté : l’encoche n’a aucun anneau à dessiner.</translation>
        </message>
        <message>
            <source>The notch draws these in this order. Drag one by its handle to move it.</source>
            <translation>L’encoche les dessine dans cet ordre. Faites-en glisser un par sa poignée pour le déplacer.</translation>
        </message>
        <message>
            <source>Moves to the display containing the window receiving keyboard input.</source>
            <translation>Passe sur l’écran contenant la fenêtre qui reçoit le clavier.</translation>
        </message>
        <message>
            <source>Pinned to %1.</source>
            <translation>Épinglée à %1.</translation>
        </message>
        <message>
            <source>That display is disconnected. Quibcrest follows the active window until it returns.</source>
            <translation>Cet écran est déconnecté. Quibcrest suit la fenêtre active jusqu’à son retour.</translation>
        </message>
        <message>
            <source>Notch</source>
            <translation>Encoche</translation>
        </message>
        <message>
            <source>Reset time</source>
            <translation>Heure de réinitialisation</translation>
        </message>
        <message>
            <source>Show usage pace</source>
            <translation>Afficher le rythme d’utilisation</translation>
        </message>
        <message>
            <source>Compares each timed allowance with the time left until reset, showing quota in deficit or held in reserve.</source>
            <translation>Compare chaque quota temporisé au temps restant avant réinitialisation, en montrant le quota en déficit ou en réserve.</translation>
        </message>
        <message>
            <source>Show Spark and code review</source>
            <translation>Afficher Spark et la revue de code</translation>
        </message>
        <message>
            <source>The ring still follows the main Codex window. Spark and code review stay in the hover card.</source>
            <translation>L’anneau suit toujours la fenêtre principale de Codex. Spark et la revue de code restent dans la carte de survol.</translation>
        </message>
        <message>
            <source>Weekly ring</source>
            <translation>Anneau hebdomadaire</translation>
        </message>
        <message>
            <source>Dashed weekly ring</source>
            <translation>Anneau hebdomadaire en pointillés</translation>
        </message>
        <message>
            <source>Claude daily pace ring</source>
            <translation>Anneau de rythme quotidien Claude</translation>
        </message>
        <message>
            <source>Claude's main ring shows today's share of the weekly limit — a seventh a day, counted from the weekly reset — instead of the session. The session moves to the thin ring and the card; alerts follow the daily ring.</source>
            <translation>L’anneau principal de Claude montre la part du jour de la limite hebdomadaire — un septième par jour, compté depuis la réinitialisation hebdomadaire — au lieu de la session. La session passe dans l’anneau fin et la carte ; les alertes suivent l’anneau quotidien.</translation>
        </message>
        <message>
            <source>Fold for full-screen apps</source>
            <translation>Replier pour les apps en plein écran</translation>
        </message>
        <message>
            <source>The notch folds away while a full-screen app is frontmost, and returns when you leave it. Off keeps it in place over full-screen apps.</source>
            <translation>L’encoche se replie tant qu’une app en plein écran est au premier plan, et revient quand vous la quittez. Désactivé, elle reste en place au-dessus des apps en plein écran.</translation>
        </message>
        <message>
            <source>Edge</source>
            <translation>Bord</translation>
        </message>
        <message>
            <source>Preset</source>
            <translation>Préréglage</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Personnalisée</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>Taille</translation>
        </message>
        <message>
            <source>Scales the whole surface — rings, text and tooltip together — so the proportions stay as drawn. 100% is the size the notch was designed at.</source>
            <translation>Met à l’échelle toute la surface — anneaux, texte et info-bulle ensemble — pour garder les proportions dessinées. 100 % est la taille pour laquelle l’encoche a été conçue.</translation>
        </message>
        <message>
            <source>Preset size</source>
            <translation>Taille prédéfinie</translation>
        </message>
        <message>
            <source>Recentre</source>
            <translation>Recentrer</translation>
        </message>
        <message>
            <source>Hold Alt and drag the notch to slide it along its edge. Each edge remembers where you left it.</source>
            <translation>Maintenez Alt et faites glisser l’encoche le long de son bord. Chaque bord se souvient de l’endroit où vous l’avez laissée.</translation>
        </message>
        <message>
            <source>Show move handle</source>
            <translation>Afficher la poignée de déplacement</translation>
        </message>
        <message>
            <source>The arc above the notch. Hold it to carry the notch to another edge — Edge above does the same.</source>
            <translation>L’arc au-dessus de l’encoche. Maintenez-le pour porter l’encoche vers un autre bord — Bord ci-dessus fait de même.</translation>
        </message>
        <message>
            <source>Displays</source>
            <translation>Écrans</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>Écran</translation>
        </message>
        <message>
            <source>Usage Limits</source>
            <translation>Limites d’utilisation</translation>
        </message>
        <message>
            <source>Watch limit</source>
            <translation>Seuil de vigilance</translation>
        </message>
        <message>
            <source>Critical limit</source>
            <translation>Seuil critique</translation>
        </message>
        <message>
            <source>Reset to defaults</source>
            <translation>Rétablir les valeurs par défaut</translation>
        </message>
        <message>
            <source>App</source>
            <translation>App</translation>
        </message>
        <message>
            <source>Accent color</source>
            <translation>Couleur d’accent</translation>
        </message>
        <message>
            <source>App icon</source>
            <translation>Icône de l’app</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Langue</translation>
        </message>
        <message>
            <source>Follow active window</source>
            <translation>Suivre la fenêtre active</translation>
        </message>
        <message>
            <source>Unavailable display</source>
            <translation>Écran indisponible</translation>
        </message>
        <message>
            <source>Peak/off-peak pricing</source>
            <translation>Tarifs heures pleines/creuses</translation>
        </message>
        <message>
            <source>Show DeepSeek pricing</source>
            <translation>Afficher les tarifs DeepSeek</translation>
        </message>
        <message>
            <source>Shows the current billing phase and the next peak/off-peak change on the DeepSeek usage card.</source>
            <translation>Affiche la phase de facturation actuelle et le prochain passage heures pleines/creuses sur la carte d’utilisation DeepSeek.</translation>
        </message>
        <message>
            <source>Peak rule</source>
            <translation>Règle des heures pleines</translation>
        </message>
        <message>
            <source>The schedule is maintained locally because it cannot be read reliably from an official API. Times below are UTC; the card converts the next change to your local time.</source>
            <translation>Le calendrier est tenu localement car il ne peut pas être lu de façon fiable depuis une API officielle. Les heures ci-dessous sont en UTC ; la carte convertit le prochain changement dans votre heure locale.</translation>
        </message>
        <message>
            <source>Peak days</source>
            <translation>Jours de pointe</translation>
        </message>
        <message>
            <source>Add peak window</source>
            <translation>Ajouter une plage de pointe</translation>
        </message>
        <message>
            <source>Restore current default rule</source>
            <translation>Rétablir la règle par défaut actuelle</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Début</translation>
        </message>
        <message>
            <source>End</source>
            <translation>Fin</translation>
        </message>
        <message>
            <source>to</source>
            <translation>à</translation>
        </message>
        <message>
            <source>Remove peak window</source>
            <translation>Retirer la plage de pointe</translation>
        </message>
        <message>
            <source>Open Quibcrest at login</source>
            <translation>Ouvrir Quibcrest à la connexion</translation>
        </message>
        <message>
            <source>Swaps the icon for each chosen provider's five-hour limit — how much is used and how long until it resets.</source>
            <translation>Remplace l’icône par la limite de cinq heures de chaque fournisseur choisi — la part utilisée et le temps avant réinitialisation.</translation>
        </message>
        <message>
            <source>Show weekly limit in the tray</source>
            <translation>Afficher la limite hebdomadaire dans la zone de notification</translation>
        </message>
        <message>
            <source>Adds a compact weekly-usage ring around each chosen provider that publishes it.</source>
            <translation>Ajoute un anneau compact d’utilisation hebdomadaire autour de chaque fournisseur choisi qui la publie.</translation>
        </message>
        <message>
            <source>Past two, each shows its share alone and the countdowns move to the tooltip. Past four, the rest are in the menu.</source>
            <translation>Au-delà de deux, chacun ne montre que sa part et les comptes à rebours passent dans l’info-bulle. Au-delà de quatre, les autres sont dans le menu.</translation>
        </message>
        <message>
            <source>Shows %1's five-hour limit in the tray. Quibcrest reads it either way.</source>
            <translation>Affiche la limite de cinq heures de %1 dans la zone de notification. Quibcrest la lit de toute façon.</translation>
        </message>
        <message>
            <source>Nothing Quibcrest reads has a five-hour limit to show yet. Claude and Codex do — switch one on in Accounts.</source>
            <translation>Rien de ce que lit Quibcrest n’a encore de limite de cinq heures à afficher. Claude et Codex en ont une — activez-en un dans Comptes.</translation>
        </message>
        <message>
            <source>Leaving a provider out keeps it out of the tray only — Quibcrest still reads it. With none chosen, the icon comes back.</source>
            <translation>Écarter un fournisseur le retire seulement de la zone de notification — Quibcrest le lit toujours. Si aucun n’est choisi, l’icône revient.</translation>
        </message>
        <message>
            <source>Play %1</source>
            <translation>Lire %1</translation>
        </message>
        <message>
            <source>%1 (missing)</source>
            <translation>%1 (manquant)</translation>
        </message>
        <message>
            <source>When a session ends</source>
            <translation>À la fin d’une session</translation>
        </message>
        <message>
            <source>Open the notch for a moment</source>
            <translation>Ouvrir l’encoche un instant</translation>
        </message>
        <message>
            <source>For</source>
            <translation>Pendant</translation>
        </message>
        <message>
            <source>Play a sound</source>
            <translation>Jouer un son</translation>
        </message>
        <message>
            <source>Finished</source>
            <translation>Terminé</translation>
        </message>
        <message>
            <source>Waiting on you</source>
            <translation>Vous attend</translation>
        </message>
        <message>
            <source>Quibcrest already knows the moment an agent stops working or stops to ask you something. Clicking the notch while it is open brings that session's app to the front — the app, not the tab: only some terminals let anything outside them choose a tab, so the tooltip names the session instead.</source>
            <translation>Quibcrest sait déjà quand un agent cesse de travailler ou s’arrête pour vous demander quelque chose. Cliquer sur l’encoche ouverte met l’app de cette session au premier plan — l’app, pas l’onglet : seuls certains terminaux laissent un programme extérieur choisir un onglet, l’info-bulle nomme donc la session.</translation>
        </message>
        <message>
            <source>The sound plays as a desktop event sound, so the system-sounds volume in the desktop's sound settings sets how loud it is.</source>
            <translation>Le son est joué comme un son d’événement du bureau : le volume des sons système dans les réglages son du bureau en fixe l’intensité.</translation>
        </message>
        <message>
            <source>When a limit is reached</source>
            <translation>Quand une limite est atteinte</translation>
        </message>
        <message>
            <source>Show notification for session limit</source>
            <translation>Afficher une notification pour la limite de session</translation>
        </message>
        <message>
            <source>Show notification for weekly limit</source>
            <translation>Afficher une notification pour la limite hebdomadaire</translation>
        </message>
        <message>
            <source>Alert sound</source>
            <translation>Son d’alerte</translation>
        </message>
        <message>
            <source>Preview session limit alert</source>
            <translation>Aperçu de l’alerte de limite de session</translation>
        </message>
        <message>
            <source>Preview weekly limit alert</source>
            <translation>Aperçu de l’alerte de limite hebdomadaire</translation>
        </message>
        <message>
            <source>Displays a notification card from the side of the notch when a provider's session or weekly usage limit is reached.</source>
            <translation>Affiche une carte de notification sur le côté de l’encoche quand la limite de session ou hebdomadaire d’un fournisseur est atteinte.</translation>
        </message>
        <message>
            <source>When a limit resets</source>
            <translation>Quand une limite se réinitialise</translation>
        </message>
        <message>
            <source>Show notification from notch</source>
            <translation>Afficher une notification depuis l’encoche</translation>
        </message>
        <message>
            <source>Reset sound</source>
            <translation>Son de réinitialisation</translation>
        </message>
        <message>
            <source>Preview notification</source>
            <translation>Aperçu de la notification</translation>
        </message>
        <message>
            <source>Displays a notification card from the side of the notch when a provider's usage limit resets.</source>
            <translation>Affiche une carte de notification sur le côté de l’encoche quand la limite d’utilisation d’un fournisseur se réinitialise.</translation>
        </message>
        <message>
            <source>Threshold alerts</source>
            <translation>Alertes de seuil</translation>
        </message>
        <message>
            <source>A system notification the moment a provider's headline limit crosses 80%, and again at 100% — once per crossing, and again only after the window rolls over. Mute one from the bell beside its row in Accounts.</source>
            <translation>Une notification système dès que la limite principale d’un fournisseur dépasse 80 %, puis à 100 % — une fois par franchissement, et de nouveau seulement après le renouvellement de la période. Coupez-en une avec la cloche à côté de sa ligne dans Comptes.</translation>
        </message>
        <message>
            <source>%1%</source>
            <translation>%1 %</translation>
        </message>
        <message>
            <source>Accounts</source>
            <translation>Comptes</translation>
        </message>
        <message>
            <source>Choose which providers the notch reads.</source>
            <translation>Choisissez les fournisseurs que lit l’encoche.</translation>
        </message>
        <message>
            <source>Peak and off-peak pricing for your DeepSeek spend.</source>
            <translation>Tarifs heures pleines et creuses de vos dépenses DeepSeek.</translation>
        </message>
        <message>
            <source>Models running in Ollama on this computer.</source>
            <translation>Modèles exécutés dans Ollama sur cet ordinateur.</translation>
        </message>
        <message>
            <source>Models loaded in LM Studio on this computer.</source>
            <translation>Modèles chargés dans LM Studio sur cet ordinateur.</translation>
        </message>
        <message>
            <source>OpenAI-compatible APIs, local runtimes and custom proxies.</source>
            <translation>API compatibles OpenAI, moteurs locaux et proxys personnalisés.</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>Apparence</translation>
        </message>
        <message>
            <source>How the notch looks and where it sits.</source>
            <translation>L’aspect de l’encoche et son emplacement.</translation>
        </message>
        <message>
            <source>Notifications</source>
            <translation>Notifications</translation>
        </message>
        <message>
            <source>What Quibcrest tells you, and when.</source>
            <translation>Ce que Quibcrest vous signale, et quand.</translation>
        </message>
        <message>
            <source>General</source>
            <translation>Général</translation>
        </message>
        <message>
            <source>Startup, updates and everything else.</source>
            <translation>Démarrage, mises à jour et tout le reste.</translation>
        </message>
        <message>
            <source>Connection</source>
            <translation>Connexion</translation>
        </message>
        <message>
            <source>Quibcrest Settings</source>
            <translation>Réglages de Quibcrest</translation>
        </message>
    </context>
</TS>
