<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Daily pace</source>
            <translation>Rythme quotidien</translation>
        </message>
        <message>
            <source>%1% deficit</source>
            <translation>%1 % de déficit</translation>
        </message>
        <message>
            <source>%1% reserved</source>
            <translation>%1 % en réserve</translation>
        </message>
        <message>
            <source>%1% used</source>
            <translation>%1 % utilisé</translation>
        </message>
        <message>
            <source>Spent</source>
            <translation>Dépensé</translation>
        </message>
        <message>
            <source>Remaining</source>
            <translation>Restant</translation>
        </message>
        <message>
            <source>Funded</source>
            <translation>Financé</translation>
        </message>
        <message>
            <source>Very slow</source>
            <translation>Très lent</translation>
        </message>
        <message>
            <source>Smooth</source>
            <translation>Fluide</translation>
        </message>
        <message>
            <source>Very fast</source>
            <translation>Très rapide</translation>
        </message>
        <message>
            <source>Model size</source>
            <translation>Taille du modèle</translation>
        </message>
        <message>
            <source>Memory</source>
            <translation>Mémoire</translation>
        </message>
        <message>
            <source>VRAM</source>
            <translation>VRAM</translation>
        </message>
        <message>
            <source>RAM</source>
            <translation>RAM</translation>
        </message>
        <message>
            <source>Unavailable</source>
            <translation>Indisponible</translation>
        </message>
        <message>
            <source>Last speed (derived)</source>
            <translation>Dernière vitesse (dérivée)</translation>
        </message>
        <message>
            <source>Not measured</source>
            <translation>Non mesurée</translation>
        </message>
        <message>
            <source>Speed band</source>
            <translation>Plage de vitesse</translation>
        </message>
        <message>
            <source>Context limit</source>
            <translation>Limite de contexte</translation>
        </message>
        <message>
            <source>Quantization</source>
            <translation>Quantification</translation>
        </message>
        <message>
            <source>Pending</source>
            <translation>En attente</translation>
        </message>
        <message>
            <source>Unloads</source>
            <translation>Déchargement</translation>
        </message>
        <message>
            <source>Measured</source>
            <translation>Mesurée</translation>
        </message>
        <message>
            <source>Context used</source>
            <translation>Contexte utilisé</translation>
        </message>
        <message>
            <source>Tokens today</source>
            <translation>Jetons aujourd’hui</translation>
        </message>
        <message>
            <source>Requests today</source>
            <translation>Requêtes aujourd’hui</translation>
        </message>
        <message>
            <source>Reasoning share</source>
            <translation>Part de raisonnement</translation>
        </message>
        <message>
            <source>Draft accepted</source>
            <translation>Brouillon accepté</translation>
        </message>
    </context>
</TS>
