<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>The address must start with http:// or https://</source>
            <translation>L’adresse doit commencer par http:// ou https://</translation>
        </message>
        <message>
            <source>The endpoint did not answer in time</source>
            <translation>Le point d’accès n’a pas répondu à temps</translation>
        </message>
        <message>
            <source>Could not reach the endpoint</source>
            <translation>Impossible de joindre le point d’accès</translation>
        </message>
        <message>
            <source>Not an HTTP endpoint</source>
            <translation>Ce n’est pas un point d’accès HTTP</translation>
        </message>
        <message>
            <source>The endpoint answered %1</source>
            <translation>Le point d’accès a répondu %1</translation>
        </message>
        <message>
            <source>Custom Endpoint</source>
            <translation>Point d’accès personnalisé</translation>
        </message>
        <message>
            <source>Configure endpoint details and credentials in Settings.</source>
            <translation>Configurez les détails et les identifiants du point d’accès dans les Réglages.</translation>
        </message>
        <message>
            <source>Tokens Used</source>
            <translation>Jetons utilisés</translation>
        </message>
        <message>
            <source>Total Spend</source>
            <translation>Dépense totale</translation>
        </message>
        <message>
            <source>Remaining Tokens</source>
            <translation>Jetons restants</translation>
        </message>
        <message>
            <source>Remaining Budget</source>
            <translation>Budget restant</translation>
        </message>
        <message>
            <source>%1 / %2 tokens remaining</source>
            <translation>%1 / %2 jetons restants</translation>
        </message>
        <message>
            <source>%1 / %2 remaining</source>
            <translation>%1 / %2 restants</translation>
        </message>
        <message>
            <source>Monthly Tokens</source>
            <translation>Jetons mensuels</translation>
        </message>
        <message>
            <source>Monthly Budget</source>
            <translation>Budget mensuel</translation>
        </message>
        <message>
            <source>%1 / %2 tokens</source>
            <translation>%1 / %2 jetons</translation>
        </message>
        <message>
            <source>Tokens: %1</source>
            <translation>Jetons : %1</translation>
        </message>
        <message>
            <source>Spend: %1</source>
            <translation>Dépense : %1</translation>
        </message>
        <message>
            <source>%1 / %2 left</source>
            <translation>%1 / %2 restants</translation>
        </message>
        <message>
            <source>%1 ms</source>
            <translation>%1 ms</translation>
        </message>
        <message>
            <source>URL must start with http:// or https:// and have a valid host.</source>
            <translation>L’URL doit commencer par http:// ou https:// et avoir un hôte valide.</translation>
        </message>
        <message>
            <source>This endpoint was deleted while you were editing it, so nothing was saved.</source>
            <translation>Ce point d’accès a été supprimé pendant que vous le modifiiez ; rien n’a été enregistré.</translation>
        </message>
        <message>
            <source>The API key could not be saved in the keyring, so nothing was saved.</source>
            <translation>La clé d’API n’a pas pu être enregistrée dans le trousseau ; rien n’a été enregistré.</translation>
        </message>
        <message>
            <source>Test</source>
            <translation>Tester</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Modifier</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Supprimer</translation>
        </message>
        <message>
            <source>e.g. My OpenRouter, Local vLLM</source>
            <translation>ex. Mon OpenRouter, vLLM local</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nom</translation>
        </message>
        <message>
            <source>Base URL</source>
            <translation>URL de base</translation>
        </message>
        <message>
            <source>sk-... (optional for local)</source>
            <translation>sk-... (facultatif en local)</translation>
        </message>
        <message>
            <source>API Key</source>
            <translation>Clé d’API</translation>
        </message>
        <message>
            <source>Auth Header</source>
            <translation>En-tête d’authentification</translation>
        </message>
        <message>
            <source>Test Connection &amp; Fetch Models</source>
            <translation>Tester la connexion et récupérer les modèles</translation>
        </message>
        <message>
            <source>Model name (e.g. gpt-4o, llama-3.3)</source>
            <translation>Nom du modèle (ex. gpt-4o, llama-3.3)</translation>
        </message>
        <message>
            <source>Model</source>
            <translation>Modèle</translation>
        </message>
        <message>
            <source>Upload Custom Image...</source>
            <translation>Importer une image…</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>Retirer</translation>
        </message>
        <message>
            <source>Appearance &amp; Icon</source>
            <translation>Apparence et icône</translation>
        </message>
        <message>
            <source>Ring Accent</source>
            <translation>Accent de l’anneau</translation>
        </message>
        <message>
            <source>Icon</source>
            <translation>Icône</translation>
        </message>
        <message>
            <source>USD ($)</source>
            <translation>USD ($)</translation>
        </message>
        <message>
            <source>Tokens (Millions)</source>
            <translation>Jetons (millions)</translation>
        </message>
        <message>
            <source>e.g. 10.0 (leave empty for unlimited)</source>
            <translation>ex. 10.0 (vide pour illimité)</translation>
        </message>
        <message>
            <source>Monthly Budget (M tokens)</source>
            <translation>Budget mensuel (M jetons)</translation>
        </message>
        <message>
            <source>e.g. 2.5</source>
            <translation>ex. 2.5</translation>
        </message>
        <message>
            <source>Tokens Used (M tokens)</source>
            <translation>Jetons utilisés (M jetons)</translation>
        </message>
        <message>
            <source>e.g. 20.00 (leave empty for unlimited)</source>
            <translation>ex. 20.00 (vide pour illimité)</translation>
        </message>
        <message>
            <source>Monthly Budget ($)</source>
            <translation>Budget mensuel ($)</translation>
        </message>
        <message>
            <source>e.g. 4.25</source>
            <translation>ex. 4.25</translation>
        </message>
        <message>
            <source>Current Spend ($)</source>
            <translation>Dépense actuelle ($)</translation>
        </message>
        <message>
            <source>Show token count instead of percentage (%)</source>
            <translation>Afficher le nombre de jetons au lieu du pourcentage (%)</translation>
        </message>
        <message>
            <source>Show dollar amount ($) instead of percentage (%)</source>
            <translation>Afficher le montant en dollars ($) au lieu du pourcentage (%)</translation>
        </message>
        <message>
            <source>Show remaining budget instead of spent</source>
            <translation>Afficher le budget restant au lieu de la dépense</translation>
        </message>
        <message>
            <source>Reset Tokens</source>
            <translation>Remettre les jetons à zéro</translation>
        </message>
        <message>
            <source>Reset Spend</source>
            <translation>Remettre la dépense à zéro</translation>
        </message>
        <message>
            <source>Monthly Budget &amp; Spend Tracking</source>
            <translation>Budget mensuel et suivi des dépenses</translation>
        </message>
        <message>
            <source>Tracking Unit</source>
            <translation>Unité de suivi</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Save Endpoint</source>
            <translation>Enregistrer le point d’accès</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>Afficher</translation>
        </message>
        <message>
            <source>Testing…</source>
            <translation>Test en cours…</translation>
        </message>
        <message>
            <source>%1 (%2 ms)</source>
            <translation>%1 (%2 ms)</translation>
        </message>
        <message>
            <source>Select a model...</source>
            <translation>Choisir un modèle…</translation>
        </message>
        <message>
            <source>Images (*.png *.jpg *.jpeg *.svg *.gif *.bmp *.webp)</source>
            <translation>Images (*.png *.jpg *.jpeg *.svg *.gif *.bmp *.webp)</translation>
        </message>
        <message>
            <source>Add Endpoint</source>
            <translation>Ajouter un point d’accès</translation>
        </message>
        <message>
            <source>Custom Endpoints</source>
            <translation>Points d’accès personnalisés</translation>
        </message>
        <message>
            <source>Connect any OpenAI-compatible API, local inference runtime, or custom proxy.</source>
            <translation>Connectez n’importe quelle API compatible OpenAI, un moteur d’inférence local ou un proxy personnalisé.</translation>
        </message>
        <message>
            <source>Configured Endpoints</source>
            <translation>Points d’accès configurés</translation>
        </message>
        <message>
            <source>No custom endpoints yet. Click 'Add Endpoint' or pick a Quick Template to get started.</source>
            <translation>Aucun point d’accès personnalisé. Cliquez sur « Ajouter un point d’accès » ou choisissez un modèle rapide pour commencer.</translation>
        </message>
        <message>
            <source>Hide Templates</source>
            <translation>Masquer les modèles</translation>
        </message>
        <message>
            <source>Quick Templates</source>
            <translation>Modèles rapides</translation>
        </message>
        <message>
            <source>Scanning…</source>
            <translation>Recherche…</translation>
        </message>
        <message>
            <source>Scan Local Engines</source>
            <translation>Rechercher les moteurs locaux</translation>
        </message>
        <message>
            <source>New Custom Endpoint</source>
            <translation>Nouveau point d’accès personnalisé</translation>
        </message>
        <message>
            <source>Edit Endpoint</source>
            <translation>Modifier le point d’accès</translation>
        </message>
        <message>
            <source>Discovered Local Services:</source>
            <translation>Services locaux trouvés :</translation>
        </message>
        <message>
            <source>Add to Endpoints</source>
            <translation>Ajouter aux points d’accès</translation>
        </message>
        <message>
            <source>Choose a preset to pre-fill settings:</source>
            <translation>Choisissez un préréglage pour préremplir les réglages :</translation>
        </message>
        <message>
            <source>The API key of %1 could not be removed from the keyring.</source>
            <translation>La clé d’API de %1 n’a pas pu être supprimée du trousseau.</translation>
        </message>
    </context>
</TS>
