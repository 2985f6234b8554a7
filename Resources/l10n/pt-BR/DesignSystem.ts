<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Working</source>
            <translation>Em andamento</translation>
        </message>
        <message>
            <source>Clear search</source>
            <translation>Limpar busca</translation>
        </message>
        <message>
            <source>Unsaved</source>
            <translation>Não salvo</translation>
        </message>
        <message>
            <source>Move to Start</source>
            <translation>Mover para o início</translation>
        </message>
        <message>
            <source>Move to End</source>
            <translation>Mover para o fim</translation>
        </message>
        <message>
            <source>Collapse</source>
            <translation>Recolher</translation>
        </message>
        <message>
            <source>Expand</source>
            <translation>Expandir</translation>
        </message>
    </context>
</TS>
