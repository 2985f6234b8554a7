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
    </context>
</TS>
