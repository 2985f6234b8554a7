<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Enter an Ollama API key below, or export OLLAMA_API_KEY in your shell.</source>
            <translation>Digite uma chave de API do Ollama abaixo ou exporte OLLAMA_API_KEY no seu shell.</translation>
        </message>
        <message>
            <source>Monthly usage</source>
            <translation>Uso mensal</translation>
        </message>
        <message>
            <source>Session usage</source>
            <translation>Uso da sessão</translation>
        </message>
        <message>
            <source>Weekly usage</source>
            <translation>Uso semanal</translation>
        </message>
        <message>
            <source>No Ollama usage recorded yet for this period.</source>
            <translation>Nenhum uso do Ollama registrado neste período ainda.</translation>
        </message>
    </context>
</TS>
