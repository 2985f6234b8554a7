<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Terminal could not be created</source>
            <translation>Não foi possível criar o terminal</translation>
        </message>
        <message>
            <source>Select Project Folder</source>
            <translation>Selecionar pasta do projeto</translation>
        </message>
        <message>
            <source>New Project</source>
            <translation>Novo projeto</translation>
        </message>
        <message>
            <source>Name the project folder.</source>
            <translation>Dê um nome à pasta do projeto.</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Continuar</translation>
        </message>
        <message>
            <source>Project name contains invalid characters</source>
            <translation>O nome do projeto contém caracteres inválidos</translation>
        </message>
        <message>
            <source>Select Parent Folder for New Project</source>
            <translation>Selecionar pasta pai do novo projeto</translation>
        </message>
        <message>
            <source>Select Parent Folder</source>
            <translation>Selecionar pasta pai</translation>
        </message>
        <message>
            <source>A folder with this name already exists in the selected location</source>
            <translation>Já existe uma pasta com esse nome no local selecionado</translation>
        </message>
        <message>
            <source>Failed to create project folder: %1</source>
            <translation>Não foi possível criar a pasta do projeto: %1</translation>
        </message>
        <message>
            <source>The folder and its files stay where they are.</source>
            <translation>A pasta e seus arquivos continuam onde estão.</translation>
        </message>
        <message>
            <source>Its running terminal will be closed.</source>
            <translation>O terminal em execução será fechado.</translation>
        </message>
        <message>
            <source>Its %1 running terminals will be closed.</source>
            <translation>Os %1 terminais em execução serão fechados.</translation>
        </message>
        <message>
            <source>Agents running in them will be stopped.</source>
            <translation>Os agentes em execução neles serão parados.</translation>
        </message>
        <message>
            <source>Remove %1 from the list?</source>
            <translation>Remover %1 da lista?</translation>
        </message>
        <message>
            <source>%1 is not running in this project. Start it first.</source>
            <translation>%1 não está em execução neste projeto. Inicie-o primeiro.</translation>
        </message>
        <message>
            <source>Close %1?</source>
            <translation>Fechar %1?</translation>
        </message>
        <message>
            <source>An agent is still running in it and will be stopped.</source>
            <translation>Um agente ainda está em execução nele e será parado.</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fechar</translation>
        </message>
        <message>
            <source>Path is outside project directory or targets protected metadata</source>
            <translation>O caminho está fora da pasta do projeto ou aponta para metadados protegidos</translation>
        </message>
        <message>
            <source>Starting %1…</source>
            <translation>Iniciando %1…</translation>
        </message>
        <message>
            <source>%1 was not found. Install it, then retry.</source>
            <translation>%1 não foi encontrado. Instale-o e tente novamente.</translation>
        </message>
        <message>
            <source>%1 started, but readiness could not be confirmed.</source>
            <translation>%1 foi iniciado, mas não foi possível confirmar que está pronto.</translation>
        </message>
        <message>
            <source>Context prompt ready. Review it, then press Return.</source>
            <translation>O prompt de contexto está pronto. Revise-o e pressione Return.</translation>
        </message>
    </context>
</TS>
