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
        <message>
            <source>No unused resets</source>
            <translation>Aucune réinitialisation inutilisée</translation>
        </message>
        <message>
            <source>1 unused reset</source>
            <translation>1 réinitialisation inutilisée</translation>
        </message>
        <message>
            <source>%1 unused resets</source>
            <translation>%1 réinitialisations inutilisées</translation>
        </message>
        <message>
            <source>Expires %1</source>
            <translation>Expire %1</translation>
        </message>
        <message>
            <source>Next expires %1</source>
            <translation>Prochaine expiration %1</translation>
        </message>
        <message>
            <source>Unused resets</source>
            <translation>Réinitialisations inutilisées</translation>
        </message>
        <message>
            <source>Lifetime tokens</source>
            <translation>Jetons au total</translation>
        </message>
        <message>
            <source>Peak tokens</source>
            <translation>Pic de jetons</translation>
        </message>
        <message>
            <source>Longest chat</source>
            <translation>Plus longue discussion</translation>
        </message>
        <message>
            <source>Current streak</source>
            <translation>Série actuelle</translation>
        </message>
        <message>
            <source>Longest streak</source>
            <translation>Plus longue série</translation>
        </message>
        <message>
            <source>Today</source>
            <translation>Aujourd’hui</translation>
        </message>
        <message>
            <source>30-day tokens</source>
            <translation>Jetons sur 30 jours</translation>
        </message>
        <message>
            <source>peak %1</source>
            <translation>pic %1</translation>
        </message>
        <message>
            <source>Tokens</source>
            <translation>Jetons</translation>
        </message>
        <message>
            <source>Cost</source>
            <translation>Coût</translation>
        </message>
        <message>
            <source>Requests</source>
            <translation>Requêtes</translation>
        </message>
        <message>
            <source>API keys</source>
            <translation>Clés d’API</translation>
        </message>
        <message>
            <source>Off-peak pricing · baseline</source>
            <translation>Tarif creux · de base</translation>
        </message>
        <message>
            <source>Peak pricing · 2× off-peak</source>
            <translation>Tarif de pointe · 2× le tarif creux</translation>
        </message>
        <message>
            <source>Next off-peak</source>
            <translation>Prochain tarif creux</translation>
        </message>
        <message>
            <source>Next peak</source>
            <translation>Prochaine pointe</translation>
        </message>
        <message>
            <source>Usage details</source>
            <translation>Détails d’utilisation</translation>
        </message>
        <message>
            <source>Pricing</source>
            <translation>Tarif</translation>
        </message>
        <message>
            <source>Daily tokens</source>
            <translation>Jetons par jour</translation>
        </message>
        <message>
            <source>Daily cost</source>
            <translation>Coût par jour</translation>
        </message>
        <message>
            <source>%1 · Local</source>
            <translation>%1 · Local</translation>
        </message>
        <message>
            <source>%1 Usage</source>
            <translation>Utilisation de %1</translation>
        </message>
        <message>
            <source>working</source>
            <translation>en cours</translation>
        </message>
        <message>
            <source>waiting</source>
            <translation>en attente</translation>
        </message>
        <message>
            <source>complete</source>
            <translation>terminé</translation>
        </message>
        <message>
            <source>idle</source>
            <translation>inactif</translation>
        </message>
        <message>
            <source>and %1 more</source>
            <translation>et %1 de plus</translation>
        </message>
        <message>
            <source>%1 Reset</source>
            <translation>%1 réinitialisé</translation>
        </message>
        <message>
            <source>%1 Limit Reached</source>
            <translation>%1 : limite atteinte</translation>
        </message>
        <message>
            <source>%1 Weekly Limit</source>
            <translation>%1 : limite hebdo</translation>
        </message>
        <message>
            <source>%1 limit refreshed</source>
            <translation>%1 : limite renouvelée</translation>
        </message>
        <message>
            <source>%1 limit is spent</source>
            <translation>%1 : limite épuisée</translation>
        </message>
        <message>
            <source>Quota is available (0% used)</source>
            <translation>Quota disponible (0 % utilisé)</translation>
        </message>
        <message>
            <source>Session limit reached (100% used)</source>
            <translation>Limite de session atteinte (100 % utilisé)</translation>
        </message>
        <message>
            <source>Weekly limit reached (100% used)</source>
            <translation>Limite hebdomadaire atteinte (100 % utilisé)</translation>
        </message>
        <message>
            <source>Next reset</source>
            <translation>Prochaine réinitialisation</translation>
        </message>
        <message>
            <source>Resets at</source>
            <translation>Réinitialisation à</translation>
        </message>
    </context>
</TS>
