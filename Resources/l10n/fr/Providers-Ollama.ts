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
    </context>
</TS>
