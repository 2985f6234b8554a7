<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Enter an Ollama API key below, or export OLLAMA_API_KEY in your shell.</source>
            <translation>请在下方输入 Ollama API 密钥，或在 shell 中 export OLLAMA_API_KEY。</translation>
        </message>
        <message>
            <source>Monthly usage</source>
            <translation>每月用量</translation>
        </message>
        <message>
            <source>Session usage</source>
            <translation>会话用量</translation>
        </message>
        <message>
            <source>Weekly usage</source>
            <translation>每周用量</translation>
        </message>
        <message>
            <source>No Ollama usage recorded yet for this period.</source>
            <translation>此期间尚无 Ollama 用量记录。</translation>
        </message>
    </context>
</TS>
