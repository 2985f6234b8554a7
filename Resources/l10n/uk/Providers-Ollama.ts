<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Enter an Ollama API key below, or export OLLAMA_API_KEY in your shell.</source>
            <translation>Введіть нижче ключ API Ollama або задайте OLLAMA_API_KEY через export в оболонці.</translation>
        </message>
        <message>
            <source>Monthly usage</source>
            <translation>Використання за місяць</translation>
        </message>
        <message>
            <source>Session usage</source>
            <translation>Використання за сеанс</translation>
        </message>
        <message>
            <source>Weekly usage</source>
            <translation>Використання за тиждень</translation>
        </message>
        <message>
            <source>No Ollama usage recorded yet for this period.</source>
            <translation>За цей період використання Ollama ще не зафіксовано.</translation>
        </message>
    </context>
</TS>
