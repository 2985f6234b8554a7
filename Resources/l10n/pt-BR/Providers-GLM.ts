<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Z.ai does not publish usage for the GLM Start Plan yet, so there is nothing to read. The Coding Plan is supported.</source>
            <translation>A Z.ai ainda não publica o uso do GLM Start Plan, então não há nada para ler. O Coding Plan é compatível.</translation>
        </message>
        <message>
            <source>Usage rides on a Z.ai GLM Coding Plan key held by a coding tool — Claude Code's settings.json, ZCode or OpenCode. Set one up there and the notch reads it.</source>
            <translation>O uso vem de uma chave Z.ai GLM Coding Plan guardada por uma ferramenta de programação — o settings.json do Claude Code, o ZCode ou o OpenCode. Configure uma lá e o notch a lê.</translation>
        </message>
        <message>
            <source>GLM's quota answer could not be read: %1</source>
            <translation>Não foi possível ler a resposta de cota do GLM: %1</translation>
        </message>
        <message>
            <source>MCP (1 month)</source>
            <translation>MCP (1 mês)</translation>
        </message>
        <message>
            <source>Usage (%1 h)</source>
            <translation>Uso (%1 h)</translation>
        </message>
        <message>
            <source>Usage (%1 wk)</source>
            <translation>Uso (%1 sem.)</translation>
        </message>
        <message>
            <source>Usage</source>
            <translation>Uso</translation>
        </message>
    </context>
</TS>
