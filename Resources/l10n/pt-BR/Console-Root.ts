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
            <source>A program is still running in it and will be stopped.</source>
            <translation>Um programa ainda está em execução nele e será parado.</translation>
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
        <message>
            <source>Review</source>
            <translation>Revisão</translation>
        </message>
        <message>
            <source>Switch Model</source>
            <translation>Trocar modelo</translation>
        </message>
        <message>
            <source>Permissions</source>
            <translation>Permissões</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Ajuda</translation>
        </message>
        <message>
            <source>Fold</source>
            <translation>Recolher</translation>
        </message>
        <message>
            <source>Unfold</source>
            <translation>Expandir</translation>
        </message>
        <message>
            <source>Fold All</source>
            <translation>Recolher tudo</translation>
        </message>
        <message>
            <source>Unfold All</source>
            <translation>Expandir tudo</translation>
        </message>
        <message>
            <source>Check for Updates…</source>
            <translation>Procurar atualizações…</translation>
        </message>
        <message>
            <source>File</source>
            <translation>Arquivo</translation>
        </message>
        <message>
            <source>New Terminal</source>
            <translation>Novo terminal</translation>
        </message>
        <message>
            <source>New Project…</source>
            <translation>Novo projeto…</translation>
        </message>
        <message>
            <source>Add Project Folder…</source>
            <translation>Adicionar pasta de projeto…</translation>
        </message>
        <message>
            <source>Close Terminal</source>
            <translation>Fechar terminal</translation>
        </message>
        <message>
            <source>Initialize Project (%1)</source>
            <translation>Inicializar projeto (%1)</translation>
        </message>
        <message>
            <source>Commit Changes (%1)</source>
            <translation>Fazer commit das alterações (%1)</translation>
        </message>
        <message>
            <source>Start %1</source>
            <translation>Iniciar %1</translation>
        </message>
        <message>
            <source>%1 Setup Guide…</source>
            <translation>Guia de configuração do %1…</translation>
        </message>
        <message>
            <source>Switch AI Tool</source>
            <translation>Trocar ferramenta de IA</translation>
        </message>
        <message>
            <source>Usage not tracked</source>
            <translation>Uso não monitorado</translation>
        </message>
        <message>
            <source>Local models</source>
            <translation>Modelos locais</translation>
        </message>
        <message>
            <source>View</source>
            <translation>Visualizar</translation>
        </message>
        <message>
            <source>Toggle Sidebar</source>
            <translation>Mostrar/ocultar barra lateral</translation>
        </message>
        <message>
            <source>Toggle Grid</source>
            <translation>Alternar grade</translation>
        </message>
        <message>
            <source>Source Control</source>
            <translation>Controle de versão</translation>
        </message>
        <message>
            <source>Saved Prompts</source>
            <translation>Prompts salvos</translation>
        </message>
        <message>
            <source>Skills</source>
            <translation>Habilidades</translation>
        </message>
        <message>
            <source>Previous Project</source>
            <translation>Projeto anterior</translation>
        </message>
        <message>
            <source>Next Project</source>
            <translation>Próximo projeto</translation>
        </message>
        <message>
            <source>Next Tab</source>
            <translation>Próxima aba</translation>
        </message>
        <message>
            <source>Previous Tab</source>
            <translation>Aba anterior</translation>
        </message>
        <message>
            <source>Terminal %1</source>
            <translation>Terminal %1</translation>
        </message>
        <message>
            <source>Editor</source>
            <translation>Editor</translation>
        </message>
        <message>
            <source>Show Editor</source>
            <translation>Mostrar editor</translation>
        </message>
        <message>
            <source>An agent</source>
            <translation>Um agente</translation>
        </message>
        <message>
            <source>%1 in %2</source>
            <translation>%1 em %2</translation>
        </message>
        <message>
            <source>%1 is still running and will be stopped.</source>
            <translation>%1 ainda está em execução e será interrompido.</translation>
        </message>
        <message>
            <source>These agents are still running and will be stopped: %1.</source>
            <translation>Estes agentes ainda estão em execução e serão interrompidos: %1.</translation>
        </message>
        <message>
            <source>Quit Quibcrest while agents are running?</source>
            <translation>Encerrar o Quibcrest com agentes em execução?</translation>
        </message>
        <message>
            <source>Quit</source>
            <translation>Encerrar</translation>
        </message>
    </context>
</TS>
