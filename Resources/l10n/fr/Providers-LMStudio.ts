<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Apply</source>
            <translation>Appliquer</translation>
        </message>
        <message>
            <source>Check connection</source>
            <translation>Vérifier la connexion</translation>
        </message>
        <message>
            <source>Monitoring off.</source>
            <translation>Surveillance désactivée.</translation>
        </message>
        <message>
            <source>Checking LM Studio…</source>
            <translation>Vérification de LM Studio…</translation>
        </message>
        <message>
            <source>Connecting to LM Studio…</source>
            <translation>Connexion à LM Studio…</translation>
        </message>
        <message>
            <source>The token could not be saved in the keyring.</source>
            <translation>Le jeton n’a pas pu être enregistré dans le trousseau.</translation>
        </message>
        <message>
            <source>The token could not be removed from the keyring.</source>
            <translation>Le jeton n’a pas pu être supprimé du trousseau.</translation>
        </message>
        <message>
            <source>A token is stored and sent with every request.</source>
            <translation>Un jeton est enregistré et envoyé avec chaque requête.</translation>
        </message>
        <message>
            <source>Only needed when LM Studio's server requires a token (Developer → Server Settings). Without one, requests are sent with no Authorization header.</source>
            <translation>Nécessaire uniquement si le serveur de LM Studio exige un jeton (Developer → Server Settings). Sans jeton, les requêtes sont envoyées sans en-tête Authorization.</translation>
        </message>
        <message>
            <source>Monitor LM Studio</source>
            <translation>Surveiller LM Studio</translation>
        </message>
        <message>
            <source>Open LM Studio</source>
            <translation>Ouvrir LM Studio</translation>
        </message>
        <message>
            <source>LM Studio server address</source>
            <translation>Adresse du serveur LM Studio</translation>
        </message>
        <message>
            <source>API token</source>
            <translation>Jeton d’API</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Enregistrer</translation>
        </message>
        <message>
            <source>Saved</source>
            <translation>Enregistré</translation>
        </message>
        <message>
            <source>Activity, speed and tokens</source>
            <translation>Activité, vitesse et jetons</translation>
        </message>
        <message>
            <source>What a model is doing comes from LM Studio's own status, polled several times a second. Speed, context use and token counts are read from ~/.lmstudio/server-logs; only the numbers are kept, never a prompt or a reply. Responses through the OpenAI-compatible endpoint carry no clock, so their speed is timed here and marked ~.</source>
            <translation>Ce que fait un modèle provient de l’état de LM Studio, interrogé plusieurs fois par seconde. La vitesse, l’usage du contexte et le nombre de jetons sont lus dans ~/.lmstudio/server-logs ; seuls les chiffres sont conservés, jamais une invite ni une réponse. Les réponses du point d’accès compatible OpenAI ne portent pas d’horloge : leur vitesse est mesurée ici et marquée ~.</translation>
        </message>
        <message>
            <source>Loaded models appear in Accounts → Connected and are checked every second. Embedding models are not shown.</source>
            <translation>Les modèles chargés apparaissent dans Comptes → Connectés et sont vérifiés chaque seconde. Les modèles d’embedding ne sont pas affichés.</translation>
        </message>
        <message>
            <source>LM Studio sent a frame this version does not understand.</source>
            <translation>LM Studio a envoyé une trame que cette version ne comprend pas.</translation>
        </message>
        <message>
            <source>LM Studio did not answer in time.</source>
            <translation>LM Studio n’a pas répondu à temps.</translation>
        </message>
    </context>
</TS>
