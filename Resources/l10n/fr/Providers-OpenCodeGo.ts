<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>No OpenCode Go subscription on this key</source>
            <translation>Aucun abonnement OpenCode Go pour cette clé</translation>
        </message>
        <message>
            <source>Usage rides on the opencode-go key OpenCode stores on sign-in — connect Go inside OpenCode (`opencode auth login`) and the notch reads it.</source>
            <translation>L’utilisation passe par la clé opencode-go qu’OpenCode enregistre à la connexion — connectez Go dans OpenCode (`opencode auth login`) et l’encoche la lit.</translation>
        </message>
        <message>
            <source>Monthly limit</source>
            <translation>Limite mensuelle</translation>
        </message>
    </context>
</TS>
