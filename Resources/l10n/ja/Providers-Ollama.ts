<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Enter an Ollama API key below, or export OLLAMA_API_KEY in your shell.</source>
            <translation>下に Ollama の API キーを入力するか、シェルで OLLAMA_API_KEY を export してください。</translation>
        </message>
        <message>
            <source>Monthly usage</source>
            <translation>月間使用量</translation>
        </message>
        <message>
            <source>Session usage</source>
            <translation>セッション使用量</translation>
        </message>
        <message>
            <source>Weekly usage</source>
            <translation>週間使用量</translation>
        </message>
        <message>
            <source>No Ollama usage recorded yet for this period.</source>
            <translation>この期間の Ollama の使用はまだ記録されていません。</translation>
        </message>
    </context>
</TS>
