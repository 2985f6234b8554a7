<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Token Saver</source>
            <translation>Économie de jetons</translation>
        </message>
        <message>
            <source>UI</source>
            <translation>Interface</translation>
        </message>
        <message>
            <source>Brain</source>
            <translation>Mémoire</translation>
        </message>
        <message>
            <source>Security</source>
            <translation>Sécurité</translation>
        </message>
        <message>
            <source>Development</source>
            <translation>Développement</translation>
        </message>
        <message>
            <source>My Skills</source>
            <translation>Mes skills</translation>
        </message>
        <message>
            <source>Use https://%1/owner/repository or owner/repository.</source>
            <translation>Utilisez https://%1/owner/repository ou owner/repository.</translation>
        </message>
        <message>
            <source>Could not read saved skill repositories. The original file has been preserved.</source>
            <translation>Impossible de lire les dépôts de skills enregistrés. Le fichier d’origine a été conservé.</translation>
        </message>
        <message>
            <source>Only your added repositories can be removed from this list.</source>
            <translation>Seuls les dépôts que vous avez ajoutés peuvent être retirés de cette liste.</translation>
        </message>
        <message>
            <source>Could not create the folder %1: %2</source>
            <translation>Impossible de créer le dossier %1 : %2</translation>
        </message>
        <message>
            <source>Could not read the saved TypeSafe key. Check disk permissions, or replace or remove the key.</source>
            <translation>Impossible de lire la clé TypeSafe enregistrée. Vérifiez les autorisations du disque, ou remplacez ou supprimez la clé.</translation>
        </message>
        <message>
            <source>Enter a TypeSafe API key beginning with %1 (up to 512 characters).</source>
            <translation>Saisissez une clé d’API TypeSafe commençant par %1 (512 caractères au plus).</translation>
        </message>
        <message>
            <source>Could not save the TypeSafe key. Check disk permissions, then retry.</source>
            <translation>Impossible d’enregistrer la clé TypeSafe. Vérifiez les autorisations du disque, puis réessayez.</translation>
        </message>
        <message>
            <source>Could not remove the TypeSafe key. Check disk permissions and retry.</source>
            <translation>Impossible de supprimer la clé TypeSafe. Vérifiez les autorisations du disque et réessayez.</translation>
        </message>
        <message>
            <source>"%1" cannot be passed to %2.</source>
            <translation>« %1 » ne peut pas être transmis à %2.</translation>
        </message>
        <message>
            <source>Peekaboo, the desktop-control tool, has no Linux version, so it cannot be installed here.</source>
            <translation>Peekaboo, l’outil de contrôle du bureau, n’existe pas pour Linux ; il ne peut donc pas être installé ici.</translation>
        </message>
        <message>
            <source>Could not read %1.</source>
            <translation>Impossible de lire %1.</translation>
        </message>
        <message>
            <source>%1 is not valid JSON.</source>
            <translation>%1 n’est pas un JSON valide.</translation>
        </message>
        <message>
            <source>Update Codex to read plugin status.</source>
            <translation>Mettez à jour Codex pour lire l’état des plugins.</translation>
        </message>
        <message>
            <source>An existing %1 skill could not be matched to %2. Its files have been preserved.</source>
            <translation>Un skill %1 existant n’a pas pu être associé à %2. Ses fichiers ont été conservés.</translation>
        </message>
        <message>
            <source>Install Codex CLI first, then refresh.</source>
            <translation>Installez d’abord la CLI Codex, puis actualisez.</translation>
        </message>
        <message>
            <source>Another skill operation is running. Wait for it to finish.</source>
            <translation>Une autre opération sur les skills est en cours. Attendez qu’elle se termine.</translation>
        </message>
        <message>
            <source>Install %1 first, then retry %2.</source>
            <translation>Installez d’abord %1, puis réessayez %2.</translation>
        </message>
        <message>
            <source>Install Homebrew first (it runs on Linux too, see brew.sh), then retry RTK.</source>
            <translation>Installez d’abord Homebrew (il fonctionne aussi sous Linux, voir brew.sh), puis réessayez RTK.</translation>
        </message>
        <message>
            <source>Install uv first, then retry Headroom.</source>
            <translation>Installez d’abord uv, puis réessayez Headroom.</translation>
        </message>
        <message>
            <source>Invalid skill or provider</source>
            <translation>Skill ou fournisseur non valide</translation>
        </message>
        <message>
            <source>Use this tool’s setup action.</source>
            <translation>Utilisez l’action de configuration de cet outil.</translation>
        </message>
        <message>
            <source>Unknown skill.</source>
            <translation>Skill inconnu.</translation>
        </message>
        <message>
            <source>Could not link %1 to %2: %3</source>
            <translation>Impossible de lier %1 à %2 : %3</translation>
        </message>
        <message>
            <source>The install changed since it was shown. Check it and confirm again.</source>
            <translation>L’installation a changé depuis son affichage. Vérifiez-la et confirmez à nouveau.</translation>
        </message>
        <message>
            <source>The installer finished, but installation could not be verified. Refresh to check again.</source>
            <translation>Le programme d’installation est terminé, mais l’installation n’a pas pu être vérifiée. Actualisez pour vérifier à nouveau.</translation>
        </message>
        <message>
            <source>Unsupported skill action</source>
            <translation>Action de compétence non prise en charge</translation>
        </message>
        <message>
            <source>Update your CLI and retry: unexpected marketplace list format.</source>
            <translation>Mettez à jour votre outil en ligne de commande et réessayez : format inattendu de la liste des marketplaces.</translation>
        </message>
        <message>
            <source>The %1 marketplace has a different source. Remove it in your CLI and retry.</source>
            <translation>La marketplace %1 a une autre source. Supprimez-la dans votre outil en ligne de commande et réessayez.</translation>
        </message>
        <message>
            <source>Unsupported skill toggle</source>
            <translation>Activation de compétence non prise en charge</translation>
        </message>
        <message>
            <source>This build does not know where %1 comes from, so it cannot install it.</source>
            <translation>Cette version ne sait pas d’où vient %1, elle ne peut donc pas l’installer.</translation>
        </message>
        <message>
            <source>GitHub repository</source>
            <translation>Dépôt GitHub</translation>
        </message>
        <message>
            <source>Add a skill repository, then choose what to install. Saved repositories stay here across app updates.</source>
            <translation>Ajoutez un dépôt de skills, puis choisissez quoi installer. Les dépôts enregistrés restent ici après les mises à jour de l’app.</translation>
        </message>
        <message>
            <source>Adding…</source>
            <translation>Ajout…</translation>
        </message>
        <message>
            <source>Add repository</source>
            <translation>Ajouter le dépôt</translation>
        </message>
        <message>
            <source>Already installed: nothing runs.</source>
            <translation>Déjà installé : rien ne sera exécuté.</translation>
        </message>
        <message>
            <source>Links %1 to the copy in %2; nothing runs.</source>
            <translation>Crée le lien %1 vers la copie de %2 ; rien ne sera exécuté.</translation>
        </message>
        <message>
            <source>The marketplace is added only when the agent does not know it yet.</source>
            <translation>La marketplace n’est ajoutée que si l’agent ne la connaît pas encore.</translation>
        </message>
        <message>
            <source>Install %1</source>
            <translation>Installer %1</translation>
        </message>
        <message>
            <source>Install %1?</source>
            <translation>Installer %1 ?</translation>
        </message>
        <message>
            <source>Nothing runs until you choose Install.</source>
            <translation>Rien n’est exécuté tant que vous n’avez pas choisi Installer.</translation>
        </message>
        <message>
            <source>%1:</source>
            <translation>%1 :</translation>
        </message>
        <message>
            <source>Granted</source>
            <translation>Accordée</translation>
        </message>
        <message>
            <source>Not granted</source>
            <translation>Non accordée</translation>
        </message>
        <message>
            <source>Allow</source>
            <translation>Autoriser</translation>
        </message>
        <message>
            <source>Install for %1</source>
            <translation>Installer pour %1</translation>
        </message>
        <message>
            <source>Copy command</source>
            <translation>Copier la commande</translation>
        </message>
        <message>
            <source>Set up connection</source>
            <translation>Configurer la connexion</translation>
        </message>
        <message>
            <source>Configure</source>
            <translation>Configurer</translation>
        </message>
        <message>
            <source>Remove integration</source>
            <translation>Retirer l’intégration</translation>
        </message>
        <message>
            <source>Start session</source>
            <translation>Démarrer une session</translation>
        </message>
        <message>
            <source>Unwrap</source>
            <translation>Désenvelopper</translation>
        </message>
        <message>
            <source>Enable %1 for %2</source>
            <translation>Activer %1 pour %2</translation>
        </message>
        <message>
            <source>Lite</source>
            <translation>Lite</translation>
        </message>
        <message>
            <source>Full</source>
            <translation>Full</translation>
        </message>
        <message>
            <source>Ultra</source>
            <translation>Ultra</translation>
        </message>
        <message>
            <source>Working…</source>
            <translation>En cours…</translation>
        </message>
        <message>
            <source>Status unavailable</source>
            <translation>État indisponible</translation>
        </message>
        <message>
            <source>External setup</source>
            <translation>Configuration externe</translation>
        </message>
        <message>
            <source>%1 skills installed</source>
            <translation>%1 skills installés</translation>
        </message>
        <message>
            <source>Not detected</source>
            <translation>Non détecté</translation>
        </message>
        <message>
            <source>Not available on Linux</source>
            <translation>Non disponible sous Linux</translation>
        </message>
        <message>
            <source>Not installed</source>
            <translation>Non installé</translation>
        </message>
        <message>
            <source>%1 only</source>
            <translation>%1 uniquement</translation>
        </message>
        <message>
            <source>CLI installed</source>
            <translation>CLI installée</translation>
        </message>
        <message>
            <source>Installed</source>
            <translation>Installé</translation>
        </message>
        <message>
            <source>Enabled</source>
            <translation>Activé</translation>
        </message>
        <message>
            <source>Disabled</source>
            <translation>Désactivé</translation>
        </message>
        <message>
            <source>Opens the skills CLI, which asks which skills and which of your agents to install for. Review existing files there, then refresh this panel.</source>
            <translation>Ouvre la CLI des skills, qui demande quels skills installer et pour lesquels de vos agents. Vérifiez-y les fichiers existants, puis actualisez ce panneau.</translation>
        </message>
        <message>
            <source>Ready. Ask your agent in any terminal to use your computer: open apps, browse, click, type and verify.</source>
            <translation>Prêt. Demandez à votre agent, dans n’importe quel terminal, d’utiliser votre ordinateur : ouvrir des apps, naviguer, cliquer, saisir et vérifier.</translation>
        </message>
        <message>
            <source>Grant these to Quibdeck once. Linux may ask to quit and reopen the app. Then any agent in any terminal can use your computer.</source>
            <translation>Accordez-les une fois à Quibdeck. Linux peut demander de quitter puis de rouvrir l’app. Ensuite, tout agent dans n’importe quel terminal peut utiliser votre ordinateur.</translation>
        </message>
        <message>
            <source>Open a new terminal, start your agent, then paste the command with your task. For example: “Use TypeSafe to classify these customer comments.”</source>
            <translation>Ouvrez un nouveau terminal, démarrez votre agent, puis collez la commande avec votre tâche. Par exemple : « Utilise TypeSafe pour classer ces commentaires clients. »</translation>
        </message>
        <message>
            <source>RTK is installed. Configure adds or updates the %1 integration; it does not reinstall RTK.</source>
            <translation>RTK est installé. Configurer ajoute ou met à jour l’intégration %1 ; RTK n’est pas réinstallé.</translation>
        </message>
        <message>
            <source>Starts a new agent session through a local proxy. Stop that session with Ctrl+C; Unwrap restores the tool configuration.</source>
            <translation>Démarre une nouvelle session d’agent via un proxy local. Arrêtez cette session avec Ctrl+C ; Désenvelopper restaure la configuration de l’outil.</translation>
        </message>
        <message>
            <source>Start a new session after installation. Lite / Full / Ultra / Off copy a mode command to send in your agent conversation.</source>
            <translation>Démarrez une nouvelle session après l’installation. Lite / Full / Ultra / Désactivé copient une commande de mode à envoyer dans la conversation avec votre agent.</translation>
        </message>
        <message>
            <source>Start a new agent session, then paste the command with your task or reference.</source>
            <translation>Démarrez une nouvelle session d’agent, puis collez la commande avec votre tâche ou votre référence.</translation>
        </message>
        <message>
            <source>In Codex, start commands with $ instead of /.</source>
            <translation>Dans Codex, commencez les commandes par $ au lieu de /.</translation>
        </message>
        <message>
            <source>Codex project hooks are optional and require separate setup and trust in Codex.</source>
            <translation>Les hooks de projet de Codex sont facultatifs et demandent une configuration et une approbation distinctes dans Codex.</translation>
        </message>
        <message>
            <source>In Codex, manage it with /plugins and review it in /hooks.</source>
            <translation>Dans Codex, gérez-le avec /plugins et examinez-le dans /hooks.</translation>
        </message>
        <message>
            <source>Choose skills</source>
            <translation>Choisir des skills</translation>
        </message>
        <message>
            <source>Remove from list</source>
            <translation>Retirer de la liste</translation>
        </message>
        <message>
            <source>Set up</source>
            <translation>Configurer</translation>
        </message>
        <message>
            <source>Installing…</source>
            <translation>Installation…</translation>
        </message>
        <message>
            <source>Install</source>
            <translation>Installer</translation>
        </message>
        <message>
            <source>Refresh installed skills</source>
            <translation>Actualiser les skills installés</translation>
        </message>
        <message>
            <source>Installed skills refreshed.</source>
            <translation>Skills installés actualisés.</translation>
        </message>
        <message>
            <source>Search skills</source>
            <translation>Rechercher des skills</translation>
        </message>
        <message>
            <source>Checking installed skills…</source>
            <translation>Vérification des skills installés…</translation>
        </message>
        <message>
            <source>Installs go to every supported agent on this computer (Claude Code, Codex); repositories can go to any agent the skills CLI knows. Your tools and settings stay in your user profile across Quibdeck updates.</source>
            <translation>Les installations vont à chaque agent pris en charge sur cet ordinateur (Claude Code, Codex) ; les dépôts peuvent aller à tout agent que connaît le CLI skills. Vos outils et réglages restent dans votre profil utilisateur après les mises à jour de Quibdeck.</translation>
        </message>
        <message>
            <source>Checking all tools…</source>
            <translation>Vérification de tous les outils…</translation>
        </message>
        <message>
            <source>Check all updates</source>
            <translation>Rechercher toutes les mises à jour</translation>
        </message>
        <message>
            <source>The tool configuration is restored.</source>
            <translation>La configuration de l’outil est restaurée.</translation>
        </message>
        <message>
            <source>API key saved on this device.</source>
            <translation>Clé d’API enregistrée sur cet appareil.</translation>
        </message>
        <message>
            <source>No API key saved. Add your own to enable API access.</source>
            <translation>Aucune clé d’API enregistrée. Ajoutez la vôtre pour activer l’accès à l’API.</translation>
        </message>
        <message>
            <source>Save replacement</source>
            <translation>Enregistrer la nouvelle clé</translation>
        </message>
        <message>
            <source>Save key</source>
            <translation>Enregistrer la clé</translation>
        </message>
        <message>
            <source>TypeSafe API key</source>
            <translation>Clé d’API TypeSafe</translation>
        </message>
        <message>
            <source>Replace key</source>
            <translation>Remplacer la clé</translation>
        </message>
        <message>
            <source>Remove key</source>
            <translation>Supprimer la clé</translation>
        </message>
        <message>
            <source>Get API key</source>
            <translation>Obtenir une clé d’API</translation>
        </message>
        <message>
            <source>Stored on this device in a file only your user account can read, and shared across projects and agents in new Quibdeck terminals. Open a new terminal after changes; existing terminals keep their previous key until closed. API requests use your TypeSafe account.</source>
            <translation>Enregistrée sur cet appareil dans un fichier que seul votre compte utilisateur peut lire, et partagée entre projets et agents dans les nouveaux terminaux Quibdeck. Ouvrez un nouveau terminal après une modification ; les terminaux existants gardent leur ancienne clé jusqu’à leur fermeture. Les requêtes d’API utilisent votre compte TypeSafe.</translation>
        </message>
        <message>
            <source>Remove the TypeSafe API key?</source>
            <translation>Supprimer la clé d’API TypeSafe ?</translation>
        </message>
        <message>
            <source>New terminals stop using it. Existing terminals keep their previous key until closed.</source>
            <translation>Les nouveaux terminaux cessent de l’utiliser. Les terminaux existants gardent leur ancienne clé jusqu’à leur fermeture.</translation>
        </message>
        <message>
            <source>Recovery needed</source>
            <translation>Récupération nécessaire</translation>
        </message>
        <message>
            <source>Source differs — review changes</source>
            <translation>La source diffère — vérifiez les modifications</translation>
        </message>
        <message>
            <source>Update available</source>
            <translation>Mise à jour disponible</translation>
        </message>
        <message>
            <source>Release information</source>
            <translation>Informations de version</translation>
        </message>
        <message>
            <source>Up to date</source>
            <translation>À jour</translation>
        </message>
        <message>
            <source>Updates</source>
            <translation>Mises à jour</translation>
        </message>
        <message>
            <source>Update completed. Previous files are available in the backup.</source>
            <translation>Mise à jour terminée. Les fichiers précédents sont disponibles dans la sauvegarde.</translation>
        </message>
        <message>
            <source>Previous files restored.</source>
            <translation>Fichiers précédents restaurés.</translation>
        </message>
        <message>
            <source>Checking…</source>
            <translation>Vérification…</translation>
        </message>
        <message>
            <source>Check updates</source>
            <translation>Rechercher des mises à jour</translation>
        </message>
        <message>
            <source>Back up &amp; update</source>
            <translation>Sauvegarder et mettre à jour</translation>
        </message>
        <message>
            <source>Open full review</source>
            <translation>Ouvrir la revue complète</translation>
        </message>
        <message>
            <source>Roll back</source>
            <translation>Revenir en arrière</translation>
        </message>
        <message>
            <source>Open backup</source>
            <translation>Ouvrir la sauvegarde</translation>
        </message>
        <message>
            <source>Roll back %1 for %2?</source>
            <translation>Revenir à la version précédente de %1 pour %2 ?</translation>
        </message>
        <message>
            <source>The files from before the last update are restored.</source>
            <translation>Les fichiers d’avant la dernière mise à jour sont restaurés.</translation>
        </message>
        <message>
            <source>Roll Back</source>
            <translation>Revenir en arrière</translation>
        </message>
        <message>
            <source>Release / source changes</source>
            <translation>Modifications de version / de source</translation>
        </message>
        <message>
            <source>Review file changes</source>
            <translation>Vérifier les modifications de fichiers</translation>
        </message>
        <message>
            <source>Remove the %1 integration?</source>
            <translation>Retirer l’intégration %1 ?</translation>
        </message>
        <message>
            <source>RTK stays installed.</source>
            <translation>RTK reste installé.</translation>
        </message>
        <message>
            <source>Unwrap %1?</source>
            <translation>Désenvelopper %1 ?</translation>
        </message>
        <message>
            <source>The tool configuration is restored.</source>
            <translation>La configuration de l’outil est restaurée.</translation>
        </message>
        <message>
            <source>%1:</source>
            <translation>%1 :</translation>
        </message>
        <message>
            <source>Remove the %1 integration?</source>
            <translation>Retirer l’intégration %1 ?</translation>
        </message>
        <message>
            <source>First reads, changing nothing:</source>
            <translation>Lit d’abord, sans rien modifier :</translation>
        </message>
        <message>
            <source>(in the folder of each marketplace the agent lists)</source>
            <translation>(dans le dossier de chaque marketplace listée par l’agent)</translation>
        </message>
        <message>
            <source>Then runs:</source>
            <translation>Puis exécute :</translation>
        </message>
        <message>
            <source>Run the set-up of %1 in a new terminal?</source>
            <translation>Lancer la configuration de %1 dans un nouveau terminal ?</translation>
        </message>
        <message>
            <source>Run</source>
            <translation>Lancer</translation>
        </message>
        <message>
            <source>The files as they were after the interruption were kept. Copies are in the backup.</source>
            <translation>Les fichiers ont été conservés tels qu’ils étaient après l’interruption. Des copies se trouvent dans la sauvegarde.</translation>
        </message>
        <message>
            <source>Repair</source>
            <translation>Réparer</translation>
        </message>
        <message>
            <source>Repair the interrupted update of %1 for %2?</source>
            <translation>Réparer la mise à jour interrompue de %1 pour %2 ?</translation>
        </message>
        <message>
            <source>The files from before the update are restored from the backup. If the backup cannot be used, the files as they are now are kept. Copies of both stay in the backup folder.</source>
            <translation>Les fichiers d’avant la mise à jour sont restaurés depuis la sauvegarde. Si la sauvegarde est inutilisable, les fichiers sont conservés tels qu’ils sont. Des copies des deux restent dans le dossier de sauvegarde.</translation>
        </message>
        <message>
            <source>A tool or file gave an answer in a form Quibdeck cannot read. Update the tool, then try again.</source>
            <translation>Un outil ou un fichier a donné une réponse dans une forme que Quibdeck ne sait pas lire. Mettez l’outil à jour, puis réessayez.</translation>
        </message>
        <message>
            <source>Install skills from this repository for the selected agent. Your saved repository and installed files survive app updates.</source>
            <translation>Installez des skills de ce dépôt pour l’agent choisi. Votre dépôt enregistré et les fichiers installés sont conservés lors des mises à jour de l’app.</translation>
        </message>
        <message>
            <source>there is no space left on the disk</source>
            <translation>il n’y a plus d’espace libre sur le disque</translation>
        </message>
        <message>
            <source>your disk quota is used up</source>
            <translation>votre quota de disque est épuisé</translation>
        </message>
        <message>
            <source>permission denied</source>
            <translation>accès refusé</translation>
        </message>
        <message>
            <source>the disk is read-only</source>
            <translation>le disque est en lecture seule</translation>
        </message>
        <message>
            <source>an item of that name already exists</source>
            <translation>un élément portant ce nom existe déjà</translation>
        </message>
        <message>
            <source>it does not exist</source>
            <translation>il n’existe pas</translation>
        </message>
        <message>
            <source>a part of the path is not a folder</source>
            <translation>une partie du chemin n’est pas un dossier</translation>
        </message>
        <message>
            <source>the folder is not empty</source>
            <translation>le dossier n’est pas vide</translation>
        </message>
        <message>
            <source>the disk could not be read or written</source>
            <translation>le disque n’a pas pu être lu ni écrit</translation>
        </message>
        <message>
            <source>this kind of item is not supported</source>
            <translation>ce type d’élément n’est pas pris en charge</translation>
        </message>
        <message>
            <source>system error %1</source>
            <translation>erreur système %1</translation>
        </message>
        <message>
            <source>Could not create the folder %1: %2. Check that item, then try again.</source>
            <translation>Impossible de créer le dossier %1 : %2. Vérifiez cet élément, puis réessayez.</translation>
        </message>
        <message>
            <source>Could not list the folder %1: %2. Check that item, then try again.</source>
            <translation>Impossible de lister le dossier %1 : %2. Vérifiez cet élément, puis réessayez.</translation>
        </message>
        <message>
            <source>Could not copy the file %1: %2. Check that item, then try again.</source>
            <translation>Impossible de copier le fichier %1 : %2. Vérifiez cet élément, puis réessayez.</translation>
        </message>
        <message>
            <source>Could not copy %1: %2. Check that item, then try again.</source>
            <translation>Impossible de copier %1 : %2. Vérifiez cet élément, puis réessayez.</translation>
        </message>
        <message>
            <source>Could not create the link %1: %2. Check that item, then try again.</source>
            <translation>Impossible de créer le lien %1 : %2. Vérifiez cet élément, puis réessayez.</translation>
        </message>
        <message>
            <source>Could not set the permissions of the folder %1: %2. Check that item, then try again.</source>
            <translation>Impossible de définir les autorisations du dossier %1 : %2. Vérifiez cet élément, puis réessayez.</translation>
        </message>
        <message>
            <source>Could not read the link %1: %2. Check that item, then try again.</source>
            <translation>Impossible de lire le lien %1 : %2. Vérifiez cet élément, puis réessayez.</translation>
        </message>
        <message>
            <source>Could not read the file %1: %2. Check that item, then try again.</source>
            <translation>Impossible de lire le fichier %1 : %2. Vérifiez cet élément, puis réessayez.</translation>
        </message>
        <message>
            <source>A file step failed on %1: %2. Check that item, then try again.</source>
            <translation>Une opération sur les fichiers a échoué pour %1 : %2. Vérifiez cet élément, puis réessayez.</translation>
        </message>
        <message>
            <source>Could not move %1: %2.</source>
            <translation>Impossible de déplacer %1 : %2.</translation>
        </message>
        <message>
            <source>Compress tool output</source>
            <translation>Compresser la sortie des outils</translation>
        </message>
        <message>
            <source>Trim noisy git, search, file listings and build logs before they reach the model.</source>
            <translation>Allège les sorties verbeuses de git, des recherches, des listes de fichiers et des journaux de build avant qu’elles n’atteignent le modèle.</translation>
        </message>
        <message>
            <source>Compress context</source>
            <translation>Compresser le contexte</translation>
        </message>
        <message>
            <source>Run your coding agent through a local context-compression proxy.</source>
            <translation>Faites passer votre agent de code par un proxy local qui compresse le contexte.</translation>
        </message>
        <message>
            <source>Compress replies</source>
            <translation>Compresser les réponses</translation>
        </message>
        <message>
            <source>Shorter replies while keeping code and commands intact.</source>
            <translation>Des réponses plus courtes, avec le code et les commandes intacts.</translation>
        </message>
        <message>
            <source>Write less code</source>
            <translation>Écrire moins de code</translation>
        </message>
        <message>
            <source>Reuse existing solutions and avoid over-engineering.</source>
            <translation>Réutilisez les solutions existantes et évitez la surconception.</translation>
        </message>
        <message>
            <source>Give your UI a clear direction</source>
            <translation>Donner une direction claire à votre interface</translation>
        </message>
        <message>
            <source>Design distinctive landing pages and portfolios with intentional typography, layout, motion and visual style.</source>
            <translation>Concevez des pages d’accueil et des portfolios singuliers, avec une typographie, une mise en page, des animations et un style visuel réfléchis.</translation>
        </message>
        <message>
            <source>Polish your interface</source>
            <translation>Peaufiner votre interface</translation>
        </message>
        <message>
            <source>Shape, critique, audit and refine interfaces with typography, color, layout and accessibility guidance.</source>
            <translation>Façonnez, critiquez, auditez et affinez vos interfaces, avec des conseils de typographie, de couleur, de mise en page et d’accessibilité.</translation>
        </message>
        <message>
            <source>Build scroll-driven websites</source>
            <translation>Créer des sites pilotés par le défilement</translation>
        </message>
        <message>
            <source>Plan and build interactive landing pages with scroll-driven video, layered scenes and responsive motion.</source>
            <translation>Planifiez et créez des pages d’accueil interactives avec de la vidéo pilotée par le défilement, des scènes en couches et des animations adaptatives.</translation>
        </message>
        <message>
            <source>Extract a design language</source>
            <translation>Extraire un langage de design</translation>
        </message>
        <message>
            <source>Turn screenshots and reference sites into design tokens, style and visual effects, then build from that profile.</source>
            <translation>Transformez des captures d’écran et des sites de référence en jetons de design, en style et en effets visuels, puis construisez à partir de ce profil.</translation>
        </message>
        <message>
            <source>Skills for design engineers</source>
            <translation>Des skills pour les design engineers</translation>
        </message>
        <message>
            <source>Choose skills for baseline UI quality, accessibility, motion performance, metadata and DESIGN.md generation.</source>
            <translation>Choisissez des skills pour la qualité de base de l’interface, l’accessibilité, la performance des animations, les métadonnées et la génération de DESIGN.md.</translation>
        </message>
        <message>
            <source>Review application security</source>
            <translation>Examiner la sécurité de l’application</translation>
        </message>
        <message>
            <source>Review authentication, API endpoints, input validation, secrets and sensitive data handling. Installs only the Security Review skill from ECC.</source>
            <translation>Examine l’authentification, les points de terminaison de l’API, la validation des entrées, les secrets et le traitement des données sensibles. N’installe que le skill Security Review d’ECC.</translation>
        </message>
        <message>
            <source>Control your Mac</source>
            <translation>Piloter votre Mac</translation>
        </message>
        <message>
            <source>Ask your agent to use your Mac: it sees the screen, opens apps and browsers, clicks, types and verifies. Install adds the Peekaboo CLI and its skill.</source>
            <translation>Demandez à votre agent d’utiliser votre Mac : il voit l’écran, ouvre des apps et des navigateurs, clique, tape et vérifie. L’installation ajoute la CLI Peekaboo et son skill.</translation>
        </message>
        <message>
            <source>Plan, test and review your work</source>
            <translation>Planifier, tester et relire votre travail</translation>
        </message>
        <message>
            <source>Choose skills for planning, test-driven development, systematic debugging and code review.</source>
            <translation>Choisissez des skills pour la planification, le développement piloté par les tests, le débogage méthodique et la revue de code.</translation>
        </message>
        <message>
            <source>Build AI features with typed decisions</source>
            <translation>Créer des fonctions d’IA aux décisions typées</translation>
        </message>
        <message>
            <source>Give your agent TypeSafe guidance for classification, ranking, extraction and verification. Optional: use your own TypeSafe API key.</source>
            <translation>Donnez à votre agent les conseils de TypeSafe pour la classification, le classement, l’extraction et la vérification. En option : utilisez votre propre clé d’API TypeSafe.</translation>
        </message>
        <message>
            <source>Work with your Obsidian vault</source>
            <translation>Travailler avec votre coffre Obsidian</translation>
        </message>
        <message>
            <source>A complete skill pack for Obsidian Markdown, Bases, Canvas, the Obsidian CLI and clean web-page extraction.</source>
            <translation>Un ensemble complet de skills pour le Markdown d’Obsidian, Bases, Canvas, la CLI d’Obsidian et l’extraction propre de pages web.</translation>
        </message>
        <message>
            <source>Search your local knowledge</source>
            <translation>Rechercher dans vos connaissances locales</translation>
        </message>
        <message>
            <source>Search notes and documents with keywords, semantic search and local model reranking.</source>
            <translation>Recherchez dans vos notes et documents par mots-clés, par recherche sémantique et avec un reclassement par un modèle local.</translation>
        </message>
        <message>
            <source>Keep memory across sessions</source>
            <translation>Garder la mémoire d’une session à l’autre</translation>
        </message>
        <message>
            <source>Store reusable knowledge in local Markdown files that your agents and Obsidian can share.</source>
            <translation>Conservez des connaissances réutilisables dans des fichiers Markdown locaux que vos agents et Obsidian peuvent partager.</translation>
        </message>
        <message>
            <source>Build a linked digital brain</source>
            <translation>Bâtir un second cerveau relié</translation>
        </message>
        <message>
            <source>Turn documents, research and agent conversations into a maintained, cross-linked Obsidian wiki.</source>
            <translation>Transformez documents, recherches et conversations avec les agents en un wiki Obsidian entretenu et relié.</translation>
        </message>
        <message>
            <source>Connect facts over time</source>
            <translation>Relier les faits dans le temps</translation>
        </message>
        <message>
            <source>Build a searchable knowledge graph of facts, relationships and how they change over time.</source>
            <translation>Construisez un graphe de connaissances consultable, fait de faits, de relations et de leur évolution dans le temps.</translation>
        </message>
        <message>
            <source>Give agents long-term memory</source>
            <translation>Donner aux agents une mémoire à long terme</translation>
        </message>
        <message>
            <source>Extract connected knowledge from your data and recall it across coding-agent sessions.</source>
            <translation>Extrayez des connaissances reliées de vos données et retrouvez-les d’une session d’agent de code à l’autre.</translation>
        </message>
        <message>
            <source>Choose the skills you want to install. Start a new agent session and invoke using-superpowers to begin the workflow. This installs skill files; automatic session-start hooks are not included.</source>
            <translation>Choisissez les skills à installer. Ouvrez une nouvelle session d’agent et invoquez using-superpowers pour lancer le processus. Cela installe des fichiers de skills ; les hooks automatiques au démarrage de session ne sont pas inclus.</translation>
        </message>
        <message>
            <source>Add your own document collections, then connect the MCP server or use the CLI from your agent.</source>
            <translation>Ajoutez vos propres collections de documents, puis connectez le serveur MCP ou utilisez la CLI depuis votre agent.</translation>
        </message>
        <message>
            <source>Connect Basic Memory to Claude or Codex through MCP and choose which note project to use.</source>
            <translation>Connectez Basic Memory à Claude ou à Codex via MCP et choisissez le projet de notes à utiliser.</translation>
        </message>
        <message>
            <source>Choose a vault and agent targets in the setup guide. Installing the CLI does not import conversations or change agent configuration.</source>
            <translation>Choisissez un coffre et les agents cibles dans le guide de configuration. L’installation de la CLI n’importe aucune conversation et ne modifie pas la configuration des agents.</translation>
        </message>
        <message>
            <source>Requires a graph database, an LLM provider and MCP connection setup. Follow the project’s setup guide.</source>
            <translation>Nécessite une base de données orientée graphe, un fournisseur de LLM et une connexion MCP configurée. Suivez le guide de configuration du projet.</translation>
        </message>
        <message>
            <source>Set up the memory service and its Claude or Codex integration. The project’s guide covers local and hosted configurations.</source>
            <translation>Configurez le service de mémoire et son intégration à Claude ou à Codex. Le guide du projet couvre les configurations locales et hébergées.</translation>
        </message>
    </context>
</TS>
