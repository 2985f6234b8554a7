<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Shell not allowed: %1</source>
            <translation>Shell não permitido: %1</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Copiar</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Colar</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>Selecionar tudo</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Limpar</translation>
        </message>
        <message>
            <source>Maximum terminal limit (%1) reached for this project</source>
            <translation>Limite máximo de terminais (%1) atingido para este projeto</translation>
        </message>
        <message>
            <source>Maximum terminal limit (%1) reached</source>
            <translation>Limite máximo de terminais (%1) atingido</translation>
        </message>
        <message>
            <source>The terminal could not start: %1</source>
            <translation>Não foi possível iniciar o terminal: %1</translation>
        </message>
    </context>
</TS>
