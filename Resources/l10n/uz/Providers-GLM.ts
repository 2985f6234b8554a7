<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uz">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Z.ai does not publish usage for the GLM Start Plan yet, so there is nothing to read. The Coding Plan is supported.</source>
            <translation>Z.ai hozircha GLM Start Plan foydalanishini eʼlon qilmaydi, shuning uchun oʻqiladigan narsa yoʻq. Coding Plan qoʻllab-quvvatlanadi.</translation>
        </message>
        <message>
            <source>Usage rides on a Z.ai GLM Coding Plan key held by a coding tool — Claude Code's settings.json, ZCode or OpenCode. Set one up there and the notch reads it.</source>
            <translation>Foydalanish dasturlash vositasi saqlagan Z.ai GLM Coding Plan kaliti orqali oʻqiladi — Claude Code’ning settings.json fayli, ZCode yoki OpenCode. Kalitni oʻsha yerda sozlang, notch uni oʻqiydi.</translation>
        </message>
        <message>
            <source>GLM's quota answer could not be read: %1</source>
            <translation>GLM kvota javobini oʻqib boʻlmadi: %1</translation>
        </message>
        <message>
            <source>MCP (1 month)</source>
            <translation>MCP (1 oy)</translation>
        </message>
        <message>
            <source>Usage (%1 h)</source>
            <translation>Foydalanish (%1 soat)</translation>
        </message>
        <message>
            <source>Usage (%1 wk)</source>
            <translation>Foydalanish (%1 hafta)</translation>
        </message>
        <message>
            <source>Usage</source>
            <translation>Foydalanish</translation>
        </message>
    </context>
</TS>
