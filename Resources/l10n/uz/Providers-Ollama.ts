<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uz">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Enter an Ollama API key below, or export OLLAMA_API_KEY in your shell.</source>
            <translation>Quyida Ollama API kalitini kiriting yoki shell’da OLLAMA_API_KEY ni export qiling.</translation>
        </message>
        <message>
            <source>Monthly usage</source>
            <translation>Oylik foydalanish</translation>
        </message>
        <message>
            <source>Session usage</source>
            <translation>Seans bo‘yicha foydalanish</translation>
        </message>
        <message>
            <source>Weekly usage</source>
            <translation>Haftalik foydalanish</translation>
        </message>
        <message>
            <source>No Ollama usage recorded yet for this period.</source>
            <translation>Bu davr uchun Ollama’dan foydalanish hali qayd etilmagan.</translation>
        </message>
    </context>
</TS>
