<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hant">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Enter an Ollama API key below, or export OLLAMA_API_KEY in your shell.</source>
            <translation>請在下方輸入 Ollama API 金鑰，或在 shell 中 export OLLAMA_API_KEY。</translation>
        </message>
        <message>
            <source>Monthly usage</source>
            <translation>每月用量</translation>
        </message>
        <message>
            <source>Session usage</source>
            <translation>工作階段用量</translation>
        </message>
        <message>
            <source>Weekly usage</source>
            <translation>每週用量</translation>
        </message>
        <message>
            <source>No Ollama usage recorded yet for this period.</source>
            <translation>此期間尚無 Ollama 用量紀錄。</translation>
        </message>
    </context>
</TS>
