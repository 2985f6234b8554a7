<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Resetting…</source>
            <translation>Réinitialisation…</translation>
        </message>
        <message>
            <source>Weekly Limit</source>
            <translation>Limite hebdomadaire</translation>
        </message>
        <message>
            <source>No reading</source>
            <translation>Aucune donnée</translation>
        </message>
        <message>
            <source>Waiting for the first reading…</source>
            <translation>En attente des premières données…</translation>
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
            <source>Show limit information in the tray</source>
            <translation>Afficher les limites dans la zone de notification</translation>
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
            <source>Sign in %1…</source>
            <translation>Se connecter à %1…</translation>
        </message>
        <message>
            <source>Sign out of %1</source>
            <translation>Se déconnecter de %1</translation>
        </message>
        <message>
            <source>Could not sign out of %1</source>
            <translation>Impossible de se déconnecter de %1</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Erreur</translation>
        </message>
        <message>
            <source>Log out</source>
            <translation>Déconnexion</translation>
        </message>
        <message>
            <source>Message</source>
            <translation>Message</translation>
        </message>
        <message>
            <source>Suspend failed</source>
            <translation>Échec de la mise en veille</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Avertissement</translation>
        </message>
        <message>
            <source>Log in</source>
            <translation>Connexion</translation>
        </message>
        <message>
            <source>Attention</source>
            <translation>Attention</translation>
        </message>
        <message>
            <source>Bell</source>
            <translation>Cloche</translation>
        </message>
        <message>
            <source>Information</source>
            <translation>Information</translation>
        </message>
        <message>
            <source>Power plugged in</source>
            <translation>Alimentation branchée</translation>
        </message>
        <message>
            <source>Network connected</source>
            <translation>Réseau connecté</translation>
        </message>
        <message>
            <source>Volume change</source>
            <translation>Changement de volume</translation>
        </message>
        <message>
            <source>Quibcrest is already running but busy</source>
            <translation>Quibcrest est déjà ouvert mais occupé</translation>
        </message>
        <message>
            <source>It did not answer in time. It holds open terminals, so it was left running. Try again in a moment.</source>
            <translation>Il n’a pas répondu à temps. Des terminaux y sont ouverts, il a donc été laissé en marche. Réessayez dans un instant.</translation>
        </message>
        <message>
            <source>Open Quib Deck</source>
            <translation>Ouvrir Quib Deck</translation>
        </message>
    </context>
</TS>
