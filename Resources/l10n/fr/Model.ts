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
            <source>Resets in %1 min</source>
            <translation>Réinitialisation dans %1 min</translation>
        </message>
        <message>
            <source>Resets %1</source>
            <translation>Réinit. %1</translation>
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
            <source>%1 used</source>
            <translation>%1 utilisés</translation>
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
            <source>The service's answer was too large to read.</source>
            <translation>La réponse du service était trop volumineuse pour être lue.</translation>
        </message>
        <message>
            <source>LM Studio returned HTTP %1. Check the server address and configuration.</source>
            <translation>LM Studio a répondu HTTP %1. Vérifie l’adresse et la configuration du serveur.</translation>
        </message>
        <message>
            <source>Use an HTTP address on this computer, such as http://127.0.0.1:1234.</source>
            <translation>Utilise une adresse HTTP sur cet ordinateur, par exemple http://127.0.0.1:1234.</translation>
        </message>
        <message>
            <source>LM Studio server unavailable. Start the server in LM Studio's Developer tab and check the address.</source>
            <translation>Serveur LM Studio indisponible. Démarre le serveur dans l’onglet Developer de LM Studio et vérifie l’adresse.</translation>
        </message>
        <message>
            <source>This server did not return an LM Studio model listing.</source>
            <translation>Ce serveur n’a pas renvoyé de liste de modèles LM Studio.</translation>
        </message>
        <message>
            <source>LM Studio requires an API token. Create one in LM Studio → Developer → Server Settings and paste it in Settings → LM Studio.</source>
            <translation>LM Studio exige un jeton d’API. Crée-en un dans LM Studio → Developer → Server Settings et colle-le dans Réglages → LM Studio.</translation>
        </message>
        <message>
            <source>Server reachable · No models loaded</source>
            <translation>Serveur joignable · Aucun modèle chargé</translation>
        </message>
        <message>
            <source>1 model loaded</source>
            <translation>1 modèle chargé</translation>
        </message>
        <message>
            <source>%1 models loaded</source>
            <translation>%1 modèles chargés</translation>
        </message>
        <message>
            <source>%1 %2 · Context limit %3 · Quantization %4</source>
            <translation>%1 %2 · Limite de contexte %3 · Quantification %4</translation>
        </message>
        <message>
            <source>unavailable</source>
            <translation>indisponible</translation>
        </message>
        <message>
            <source>Ollama returned HTTP %1. Check the server address and configuration.</source>
            <translation>Ollama a répondu HTTP %1. Vérifie l’adresse et la configuration du serveur.</translation>
        </message>
        <message>
            <source>Use an HTTP address on this computer, such as http://127.0.0.1:11434.</source>
            <translation>Utilise une adresse HTTP sur cet ordinateur, par exemple http://127.0.0.1:11434.</translation>
        </message>
        <message>
            <source>Ollama server unavailable. Open Ollama and check the server address.</source>
            <translation>Serveur Ollama indisponible. Ouvre Ollama et vérifie l’adresse du serveur.</translation>
        </message>
        <message>
            <source>This server did not return an Ollama model listing.</source>
            <translation>Ce serveur n’a pas renvoyé de liste de modèles Ollama.</translation>
        </message>
        <message>
            <source>Connecting to %1…</source>
            <translation>Connexion à %1…</translation>
        </message>
        <message>
            <source>no response</source>
            <translation>pas de réponse</translation>
        </message>
        <message>
            <source>Too many requests; Quibcrest asks again later.</source>
            <translation>Trop de requêtes ; Quibcrest redemandera plus tard.</translation>
        </message>
        <message>
            <source>Sign-in needed.</source>
            <translation>Connexion requise.</translation>
        </message>
        <message>
            <source>Access to the saved login was refused.</source>
            <translation>L’accès à la connexion enregistrée a été refusé.</translation>
        </message>
        <message>
            <source>The saved login has expired.</source>
            <translation>La connexion enregistrée a expiré.</translation>
        </message>
        <message>
            <source>The saved login was emptied by its owner.</source>
            <translation>La connexion enregistrée a été vidée par son propriétaire.</translation>
        </message>
        <message>
            <source>The service could not be reached.</source>
            <translation>Le service est injoignable.</translation>
        </message>
        <message>
            <source>The request was cancelled.</source>
            <translation>La requête a été annulée.</translation>
        </message>
        <message>
            <source>unknown error</source>
            <translation>erreur inconnue</translation>
        </message>
    </context>
</TS>
