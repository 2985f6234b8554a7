<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Terminal</source>
            <translation>Terminal</translation>
        </message>
        <message>
            <source>Desktop</source>
            <translation>Desktop</translation>
        </message>
        <message>
            <source>VS Code</source>
            <translation>VS Code</translation>
        </message>
        <message>
            <source>Agent</source>
            <translation>Agente</translation>
        </message>
        <message>
            <source>Question</source>
            <translation>Pergunta</translation>
        </message>
        <message>
            <source>Approval</source>
            <translation>Aprovação</translation>
        </message>
        <message>
            <source>Permission</source>
            <translation>Permissão</translation>
        </message>
        <message>
            <source>Working</source>
            <translation>Trabalhando</translation>
        </message>
        <message>
            <source>Complete</source>
            <translation>Concluído</translation>
        </message>
        <message>
            <source>Waiting</source>
            <translation>Aguardando</translation>
        </message>
        <message>
            <source>Untitled chat</source>
            <translation>Conversa sem título</translation>
        </message>
        <message>
            <source>needs your input</source>
            <translation>precisa da sua resposta</translation>
        </message>
    </context>
</TS>
