<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>The MiniMax API key could not be saved in the keyring.</source>
            <translation>La clé d’API MiniMax n’a pas pu être enregistrée dans le trousseau.</translation>
        </message>
        <message>
            <source>No cookie was found in the pasted text.</source>
            <translation>Aucun cookie n’a été trouvé dans le texte collé.</translation>
        </message>
        <message>
            <source>The MiniMax cookie could not be saved in the keyring.</source>
            <translation>Le cookie MiniMax n’a pas pu être enregistré dans le trousseau.</translation>
        </message>
        <message>
            <source>The saved MiniMax key or cookie could not be removed from the keyring.</source>
            <translation>La clé ou le cookie MiniMax enregistré n’a pas pu être supprimé du trousseau.</translation>
        </message>
        <message>
            <source>MiniMax reported no usage windows</source>
            <translation>MiniMax n’a signalé aucune fenêtre d’utilisation</translation>
        </message>
        <message>
            <source>5h limit</source>
            <translation>Limite sur 5 h</translation>
        </message>
        <message>
            <source>Weekly limit</source>
            <translation>Limite hebdomadaire</translation>
        </message>
    </context>
</TS>
