<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Opus</source>
            <translation>Opus</translation>
        </message>
        <message>
            <source>Sonnet</source>
            <translation>Sonnet</translation>
        </message>
        <message>
            <source>Scoped</source>
            <translation>Por modelo</translation>
        </message>
        <message>
            <source>Claude answered, but listed no usage limits for this account. Some Enterprise and team plans don't report them.</source>
            <translation>O Claude respondeu, mas não listou limites de uso para esta conta. Alguns planos Enterprise e de equipe não os informam.</translation>
        </message>
        <message>
            <source>Run `%1` once — it signs in and is what these readings come from. Use /login there to change account.</source>
            <translation>Execute `%1` uma vez — isso faz o login e é de lá que vêm essas leituras. Use /login lá para trocar de conta.</translation>
        </message>
        <message>
            <source>Claude's usage answer could not be read: %1</source>
            <translation>Não foi possível ler a resposta de uso do Claude: %1</translation>
        </message>
    </context>
</TS>
