<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Enter an Ollama API key below, or export OLLAMA_API_KEY in your shell.</source>
            <translation>Saisissez une clé d’API Ollama ci-dessous, ou exportez OLLAMA_API_KEY dans votre shell.</translation>
        </message>
        <message>
            <source>Monthly usage</source>
            <translation>Utilisation mensuelle</translation>
        </message>
        <message>
            <source>Session usage</source>
            <translation>Utilisation de la session</translation>
        </message>
        <message>
            <source>Weekly usage</source>
            <translation>Utilisation hebdomadaire</translation>
        </message>
        <message>
            <source>No Ollama usage recorded yet for this period.</source>
            <translation>Aucune utilisation d’Ollama enregistrée pour cette période.</translation>
        </message>
        <message>
            <source>Check connection</source>
            <translation>Vérifier la connexion</translation>
        </message>
        <message>
            <source>Apply</source>
            <translation>Appliquer</translation>
        </message>
        <message>
            <source>Monitoring off.</source>
            <translation>Surveillance désactivée.</translation>
        </message>
        <message>
            <source>Checking Ollama…</source>
            <translation>Vérification d’Ollama…</translation>
        </message>
        <message>
            <source>Connecting to Ollama…</source>
            <translation>Connexion à Ollama…</translation>
        </message>
        <message>
            <source>Listening at %1</source>
            <translation>À l’écoute sur %1</translation>
        </message>
        <message>
            <source>Generation speed received for %1 model(s).</source>
            <translation>Vitesse de génération reçue pour %1 modèle(s).</translation>
        </message>
        <message>
            <source>Waiting for a completed response through this address.</source>
            <translation>En attente d’une réponse complète via cette adresse.</translation>
        </message>
        <message>
            <source>Set your chat client's Ollama address to the one above, or run this in a terminal:</source>
            <translation>Indiquez l’adresse ci-dessus comme adresse Ollama de votre client de chat, ou exécutez ceci dans un terminal :</translation>
        </message>
        <message>
            <source>Keep Quibcrest open. Speed appears after each completed native Ollama response. Requests sent directly to the server address only provide model detection here.</source>
            <translation>Laissez Quibcrest ouvert. La vitesse apparaît après chaque réponse Ollama native terminée. Les requêtes envoyées directement à l’adresse du serveur ne servent ici qu’à détecter les modèles.</translation>
        </message>
        <message>
            <source>Monitor Ollama</source>
            <translation>Surveiller Ollama</translation>
        </message>
        <message>
            <source>Open Ollama</source>
            <translation>Ouvrir Ollama</translation>
        </message>
        <message>
            <source>Server address</source>
            <translation>Adresse du serveur</translation>
        </message>
        <message>
            <source>Ollama server address</source>
            <translation>Adresse du serveur Ollama</translation>
        </message>
        <message>
            <source>Detected models appear in Accounts → Connected. Model loading and unloading is checked every second.</source>
            <translation>Les modèles détectés apparaissent dans Comptes → Connectés. Le chargement et le déchargement des modèles sont vérifiés chaque seconde.</translation>
        </message>
        <message>
            <source>Measure speed and thinking</source>
            <translation>Mesurer la vitesse et la réflexion</translation>
        </message>
        <message>
            <source>To measure responses, point your chat client to http://127.0.0.1:11435 and keep Quibcrest open.</source>
            <translation>Pour mesurer les réponses, dirigez votre client de chat vers http://127.0.0.1:11435 et laissez Quibcrest ouvert.</translation>
        </message>
        <message>
            <source>Speed and thinking</source>
            <translation>Vitesse et réflexion</translation>
        </message>
        <message>
            <source>The saved Ollama API key could not be removed from the keyring.</source>
            <translation>La clé d’API Ollama enregistrée n’a pas pu être supprimée du trousseau.</translation>
        </message>
    </context>
</TS>
