<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Z.ai does not publish usage for the GLM Start Plan yet, so there is nothing to read. The Coding Plan is supported.</source>
            <translation>Z.ai ne publie pas encore l’utilisation du GLM Start Plan, il n’y a donc rien à lire. Le Coding Plan est pris en charge.</translation>
        </message>
        <message>
            <source>Usage rides on a Z.ai GLM Coding Plan key held by a coding tool — Claude Code's settings.json, ZCode or OpenCode. Set one up there and the notch reads it.</source>
            <translation>L’utilisation passe par une clé Z.ai GLM Coding Plan qu’un outil de programmation détient — le settings.json de Claude Code, ZCode ou OpenCode. Configurez-en une là-bas et l’encoche la lit.</translation>
        </message>
        <message>
            <source>GLM's quota answer could not be read: %1</source>
            <translation>La réponse de quota de GLM n’a pas pu être lue : %1</translation>
        </message>
        <message>
            <source>MCP (1 month)</source>
            <translation>MCP (1 mois)</translation>
        </message>
        <message>
            <source>Usage (%1 h)</source>
            <translation>Utilisation (%1 h)</translation>
        </message>
        <message>
            <source>Usage (%1 wk)</source>
            <translation>Utilisation (%1 sem.)</translation>
        </message>
        <message>
            <source>Usage</source>
            <translation>Utilisation</translation>
        </message>
    </context>
</TS>
