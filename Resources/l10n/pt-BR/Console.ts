<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Unsupported appearance settings. The saved file was preserved.</source>
            <translation>Configurações de aparência não suportadas. O arquivo salvo foi preservado.</translation>
        </message>
        <message>
            <source>Invalid appearance mode.</source>
            <translation>Modo de aparência inválido.</translation>
        </message>
        <message>
            <source>Invalid saved palette.</source>
            <translation>Paleta salva inválida.</translation>
        </message>
        <message>
            <source>Use six-digit HEX colors.</source>
            <translation>Use cores HEX de seis dígitos.</translation>
        </message>
        <message>
            <source>Invalid theme style.</source>
            <translation>Estilo de tema inválido.</translation>
        </message>
        <message>
            <source>Invalid theme style value.</source>
            <translation>Valor de estilo de tema inválido.</translation>
        </message>
        <message>
            <source>Invalid glass setting.</source>
            <translation>Configuração de vidro inválida.</translation>
        </message>
        <message>
            <source>Could not read appearance.json. The original file is preserved.</source>
            <translation>Não foi possível ler appearance.json. O arquivo original foi preservado.</translation>
        </message>
        <message>
            <source>Unknown appearance change.</source>
            <translation>Alteração de aparência desconhecida.</translation>
        </message>
        <message>
            <source>Unknown theme.</source>
            <translation>Tema desconhecido.</translation>
        </message>
        <message>
            <source>Unknown color.</source>
            <translation>Cor desconhecida.</translation>
        </message>
        <message>
            <source>A valid absolute project path is required</source>
            <translation>É necessário um caminho de projeto absoluto válido</translation>
        </message>
        <message>
            <source>Project path must be a directory</source>
            <translation>O caminho do projeto deve ser uma pasta</translation>
        </message>
    </context>
</TS>
