<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Enter an Ollama API key below, or export OLLAMA_API_KEY in your shell.</source>
            <translation>Введите ниже ключ API Ollama или задайте OLLAMA_API_KEY через export в оболочке.</translation>
        </message>
        <message>
            <source>Monthly usage</source>
            <translation>Использование за месяц</translation>
        </message>
        <message>
            <source>Session usage</source>
            <translation>Использование за сеанс</translation>
        </message>
        <message>
            <source>Weekly usage</source>
            <translation>Использование за неделю</translation>
        </message>
        <message>
            <source>No Ollama usage recorded yet for this period.</source>
            <translation>За этот период использование Ollama ещё не зафиксировано.</translation>
        </message>
    </context>
</TS>
