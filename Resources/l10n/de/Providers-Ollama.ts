<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Enter an Ollama API key below, or export OLLAMA_API_KEY in your shell.</source>
            <translation>Geben Sie unten einen Ollama-API-Schlüssel ein oder exportieren Sie OLLAMA_API_KEY in Ihrer Shell.</translation>
        </message>
        <message>
            <source>Monthly usage</source>
            <translation>Monatliche Nutzung</translation>
        </message>
        <message>
            <source>Session usage</source>
            <translation>Sitzungsnutzung</translation>
        </message>
        <message>
            <source>Weekly usage</source>
            <translation>Wöchentliche Nutzung</translation>
        </message>
        <message>
            <source>No Ollama usage recorded yet for this period.</source>
            <translation>Für diesen Zeitraum ist noch keine Ollama-Nutzung erfasst.</translation>
        </message>
    </context>
</TS>
