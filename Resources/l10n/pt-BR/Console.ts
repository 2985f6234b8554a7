<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Close panel</source>
            <translation>Fechar painel</translation>
        </message>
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
            <source>%1 colour</source>
            <translation>Cor de %1</translation>
        </message>
        <message>
            <source>Accent</source>
            <translation>Destaque</translation>
        </message>
        <message>
            <source>Folders</source>
            <translation>Pastas</translation>
        </message>
        <message>
            <source>Background</source>
            <translation>Fundo</translation>
        </message>
        <message>
            <source>Panels</source>
            <translation>Painéis</translation>
        </message>
        <message>
            <source>Deep background</source>
            <translation>Fundo profundo</translation>
        </message>
        <message>
            <source>Cards</source>
            <translation>Cartões</translation>
        </message>
        <message>
            <source>Menus</source>
            <translation>Menus</translation>
        </message>
        <message>
            <source>Hover</source>
            <translation>Foco</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>Texto</translation>
        </message>
        <message>
            <source>Secondary text</source>
            <translation>Texto secundário</translation>
        </message>
        <message>
            <source>Labels</source>
            <translation>Rótulos</translation>
        </message>
        <message>
            <source>Muted text</source>
            <translation>Texto atenuado</translation>
        </message>
        <message>
            <source>Terminal background</source>
            <translation>Fundo do terminal</translation>
        </message>
        <message>
            <source>Terminal text</source>
            <translation>Texto do terminal</translation>
        </message>
        <message>
            <source>Success</source>
            <translation>Sucesso</translation>
        </message>
        <message>
            <source>Git branches</source>
            <translation>Branches do Git</translation>
        </message>
        <message>
            <source>Added lines</source>
            <translation>Linhas adicionadas</translation>
        </message>
        <message>
            <source>Removed lines</source>
            <translation>Linhas removidas</translation>
        </message>
        <message>
            <source>JavaScript files</source>
            <translation>Arquivos JavaScript</translation>
        </message>
        <message>
            <source>JSON files</source>
            <translation>Arquivos JSON</translation>
        </message>
        <message>
            <source>Markdown files</source>
            <translation>Arquivos Markdown</translation>
        </message>
        <message>
            <source>black</source>
            <translation>preto</translation>
        </message>
        <message>
            <source>red</source>
            <translation>vermelho</translation>
        </message>
        <message>
            <source>green</source>
            <translation>verde</translation>
        </message>
        <message>
            <source>yellow</source>
            <translation>amarelo</translation>
        </message>
        <message>
            <source>blue</source>
            <translation>azul</translation>
        </message>
        <message>
            <source>magenta</source>
            <translation>magenta</translation>
        </message>
        <message>
            <source>cyan</source>
            <translation>ciano</translation>
        </message>
        <message>
            <source>white</source>
            <translation>branco</translation>
        </message>
        <message>
            <source>Bright Black</source>
            <translation>Preto claro</translation>
        </message>
        <message>
            <source>Bright Red</source>
            <translation>Vermelho claro</translation>
        </message>
        <message>
            <source>Bright Green</source>
            <translation>Verde claro</translation>
        </message>
        <message>
            <source>Bright Yellow</source>
            <translation>Amarelo claro</translation>
        </message>
        <message>
            <source>Bright Blue</source>
            <translation>Azul claro</translation>
        </message>
        <message>
            <source>Bright Magenta</source>
            <translation>Magenta claro</translation>
        </message>
        <message>
            <source>Bright Cyan</source>
            <translation>Ciano claro</translation>
        </message>
        <message>
            <source>Bright White</source>
            <translation>Branco claro</translation>
        </message>
        <message>
            <source>Quibdeck</source>
            <translation>Quibdeck</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>Claro</translation>
        </message>
        <message>
            <source>Dark</source>
            <translation>Escuro</translation>
        </message>
        <message>
            <source>System</source>
            <translation>Sistema</translation>
        </message>
        <message>
            <source>Mode</source>
            <translation>Modo</translation>
        </message>
        <message>
            <source>Light themes</source>
            <translation>Temas claros</translation>
        </message>
        <message>
            <source>Dark themes</source>
            <translation>Temas escuros</translation>
        </message>
        <message>
            <source>Glass</source>
            <translation>Vidro</translation>
        </message>
        <message>
            <source>Let the desktop show through the window, the terminal included.</source>
            <translation>Deixa a área de trabalho aparecer através da janela, inclusive no terminal.</translation>
        </message>
        <message>
            <source>Quibdeck colors</source>
            <translation>Cores do Quibdeck</translation>
        </message>
        <message>
            <source>Edit palette</source>
            <translation>Paleta a editar</translation>
        </message>
        <message>
            <source>All interface colors</source>
            <translation>Todas as cores da interface</translation>
        </message>
        <message>
            <source>Terminal palette</source>
            <translation>Paleta do terminal</translation>
        </message>
        <message>
            <source>Reset appearance</source>
            <translation>Redefinir aparência</translation>
        </message>
        <message>
            <source>Reset all appearance settings to the defaults?</source>
            <translation>Redefinir todos os ajustes de aparência para o padrão?</translation>
        </message>
        <message>
            <source>Reset</source>
            <translation>Redefinir</translation>
        </message>
        <message>
            <source>Saved on this computer. Kept across app updates.</source>
            <translation>Salvo neste computador. Mantido nas atualizações do app.</translation>
        </message>
        <message>
            <source>A valid absolute project path is required</source>
            <translation>É necessário um caminho de projeto absoluto válido</translation>
        </message>
        <message>
            <source>Project path must be a directory</source>
            <translation>O caminho do projeto deve ser uma pasta</translation>
        </message>
        <message>
            <source>Claude Commands</source>
            <translation>Comandos do Claude</translation>
        </message>
        <message>
            <source>Codex Commands</source>
            <translation>Comandos do Codex</translation>
        </message>
        <message>
            <source>Requires Node.js and npm</source>
            <translation>Requer Node.js e npm</translation>
        </message>
        <message>
            <source>Grok Commands</source>
            <translation>Comandos do Grok</translation>
        </message>
        <message>
            <source>Gemini Commands</source>
            <translation>Comandos do Gemini</translation>
        </message>
        <message>
            <source>Requires Node.js 20+ and npm</source>
            <translation>Requer Node.js 20+ e npm</translation>
        </message>
        <message>
            <source>Copilot Commands</source>
            <translation>Comandos do Copilot</translation>
        </message>
        <message>
            <source>Requires Node.js 22+ and npm</source>
            <translation>Requer Node.js 22+ e npm</translation>
        </message>
        <message>
            <source>Cursor Commands</source>
            <translation>Comandos do Cursor</translation>
        </message>
        <message>
            <source>Qwen Commands</source>
            <translation>Comandos do Qwen</translation>
        </message>
        <message>
            <source>Kimi Commands</source>
            <translation>Comandos do Kimi</translation>
        </message>
        <message>
            <source>Requires Node.js 22.19+ and npm</source>
            <translation>Requer Node.js 22.19+ e npm</translation>
        </message>
        <message>
            <source>New Terminal</source>
            <translation>Novo terminal</translation>
        </message>
        <message>
            <source>No terminals for this project</source>
            <translation>Nenhum terminal para este projeto</translation>
        </message>
        <message>
            <source>Press Ctrl+Shift+T to open one.</source>
            <translation>Pressione Ctrl+Shift+T para abrir um.</translation>
        </message>
        <message>
            <source>Ctrl+Shift+%1</source>
            <translation>Ctrl+Shift+%1</translation>
        </message>
        <message>
            <source>Close %1 (Ctrl+Shift+W)</source>
            <translation>Fechar %1 (Ctrl+Shift+W)</translation>
        </message>
        <message>
            <source>Show Editor (%1 open)</source>
            <translation>Mostrar editor (%1 aberto(s))</translation>
        </message>
        <message>
            <source>%1 running</source>
            <translation>%1 em execução</translation>
        </message>
        <message>
            <source>%1 idle</source>
            <translation>%1 ocioso</translation>
        </message>
        <message>
            <source>Running</source>
            <translation>Em execução</translation>
        </message>
        <message>
            <source>Idle</source>
            <translation>Ocioso</translation>
        </message>
        <message>
            <source>New Terminal (Ctrl+Shift+T). Hold for a shell.</source>
            <translation>Novo terminal (Ctrl+Shift+T). Mantenha pressionado para escolher um shell.</translation>
        </message>
        <message>
            <source>Rename…</source>
            <translation>Renomear…</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fechar</translation>
        </message>
        <message>
            <source>Start %1</source>
            <translation>Iniciar %1</translation>
        </message>
        <message>
            <source>Open a project first (Ctrl+Shift+O)</source>
            <translation>Abra um projeto primeiro (Ctrl+Shift+O)</translation>
        </message>
        <message>
            <source>Start %1 (%2)</source>
            <translation>Iniciar %1 (%2)</translation>
        </message>
        <message>
            <source>Usage not tracked</source>
            <translation>Uso não acompanhado</translation>
        </message>
        <message>
            <source>Local models</source>
            <translation>Modelos locais</translation>
        </message>
        <message>
            <source>Choose AI coding tool</source>
            <translation>Escolher ferramenta de código com IA</translation>
        </message>
        <message>
            <source>Remove from List</source>
            <translation>Remover da lista</translation>
        </message>
        <message>
            <source>New Project</source>
            <translation>Novo projeto</translation>
        </message>
        <message>
            <source>Add Project Folder</source>
            <translation>Adicionar pasta de projeto</translation>
        </message>
        <message>
            <source>Projects</source>
            <translation>Projetos</translation>
        </message>
        <message>
            <source>No projects yet. Add a project to get started.</source>
            <translation>Ainda não há projetos. Adicione um projeto para começar.</translation>
        </message>
        <message>
            <source>Copied.</source>
            <translation>Copiado.</translation>
        </message>
        <message>
            <source>Copy Path</source>
            <translation>Copiar caminho</translation>
        </message>
        <message>
            <source>Copy Project Name</source>
            <translation>Copiar nome do projeto</translation>
        </message>
        <message>
            <source>Reveal in File Manager</source>
            <translation>Mostrar no gerenciador de arquivos</translation>
        </message>
        <message>
            <source>Remove from List…</source>
            <translation>Remover da lista…</translation>
        </message>
        <message>
            <source>Title</source>
            <translation>Título</translation>
        </message>
        <message>
            <source>Category (optional)</source>
            <translation>Categoria (opcional)</translation>
        </message>
        <message>
            <source>Save to</source>
            <translation>Salvar em</translation>
        </message>
        <message>
            <source>This project</source>
            <translation>Este projeto</translation>
        </message>
        <message>
            <source>All projects</source>
            <translation>Todos os projetos</translation>
        </message>
        <message>
            <source>Edit Prompt</source>
            <translation>Editar prompt</translation>
        </message>
        <message>
            <source>New Prompt</source>
            <translation>Novo prompt</translation>
        </message>
        <message>
            <source>All</source>
            <translation>Todos</translation>
        </message>
        <message>
            <source>Global</source>
            <translation>Global</translation>
        </message>
        <message>
            <source>Project</source>
            <translation>Projeto</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Adicionar</translation>
        </message>
        <message>
            <source>Select prompt scope</source>
            <translation>Selecionar escopo dos prompts</translation>
        </message>
        <message>
            <source>Search prompts</source>
            <translation>Pesquisar prompts</translation>
        </message>
        <message>
            <source>Saved Prompts</source>
            <translation>Prompts salvos</translation>
        </message>
        <message>
            <source>No saved prompts</source>
            <translation>Nenhum prompt salvo</translation>
        </message>
        <message>
            <source>Click Add to save your first prompt.</source>
            <translation>Clique em Adicionar para salvar seu primeiro prompt.</translation>
        </message>
        <message>
            <source>No prompts match</source>
            <translation>Nenhum prompt corresponde</translation>
        </message>
        <message>
            <source>Copied to clipboard</source>
            <translation>Copiado para a área de transferência</translation>
        </message>
        <message>
            <source>Delete "%1"?</source>
            <translation>Apagar “%1”?</translation>
        </message>
        <message>
            <source>This cannot be undone.</source>
            <translation>Isso não pode ser desfeito.</translation>
        </message>
        <message>
            <source>Could not save the prompt</source>
            <translation>Não foi possível salvar o prompt</translation>
        </message>
        <message>
            <source>Prompt updated</source>
            <translation>Prompt atualizado</translation>
        </message>
        <message>
            <source>Prompt saved</source>
            <translation>Prompt salvo</translation>
        </message>
        <message>
            <source>Paste into Terminal</source>
            <translation>Colar no terminal</translation>
        </message>
        <message>
            <source>Favorite</source>
            <translation>Favoritar</translation>
        </message>
        <message>
            <source>Double-click to paste into the terminal</source>
            <translation>Clique duas vezes para colar no terminal</translation>
        </message>
        <message>
            <source>Unfavorite</source>
            <translation>Desfavoritar</translation>
        </message>
        <message>
            <source>Edit…</source>
            <translation>Editar…</translation>
        </message>
        <message>
            <source>Delete…</source>
            <translation>Apagar…</translation>
        </message>
        <message>
            <source>Toggle Sidebar (Ctrl+Shift+B)</source>
            <translation>Mostrar/ocultar barra lateral (Ctrl+Shift+B)</translation>
        </message>
        <message>
            <source>Show Tabs</source>
            <translation>Mostrar abas</translation>
        </message>
        <message>
            <source>Show Grid</source>
            <translation>Mostrar grade</translation>
        </message>
        <message>
            <source>Grid Layout</source>
            <translation>Layout da grade</translation>
        </message>
        <message>
            <source>Skills</source>
            <translation>Habilidades</translation>
        </message>
        <message>
            <source>Source Control (Ctrl+Shift+G)</source>
            <translation>Controle de código-fonte (Ctrl+Shift+G)</translation>
        </message>
        <message>
            <source>Saved Prompts (Ctrl+Shift+S)</source>
            <translation>Prompts salvos (Ctrl+Shift+S)</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Configurações</translation>
        </message>
        <message>
            <source>Quib Deck</source>
            <translation>Quib Deck</translation>
        </message>
        <message>
            <source>%1, %2 changed</source>
            <translation>%1, %2 alterados</translation>
        </message>
        <message>
            <source>%1 command not found</source>
            <translation>Comando do %1 não encontrado</translation>
        </message>
        <message>
            <source>Install it below, or check PATH if already installed. %1. After installation, open a new terminal and start %2.</source>
            <translation>Instale-o abaixo ou verifique o PATH se já estiver instalado. %1. Após a instalação, abra um novo terminal e inicie o %2.</translation>
        </message>
        <message>
            <source>Copy Install Command</source>
            <translation>Copiar comando de instalação</translation>
        </message>
        <message>
            <source>Setup Guide</source>
            <translation>Guia de configuração</translation>
        </message>
        <message>
            <source>Dismiss</source>
            <translation>Dispensar</translation>
        </message>
        <message>
            <source>%1 installation</source>
            <translation>Instalação do %1</translation>
        </message>
        <message>
            <source>Could not delete the prompt</source>
            <translation>Não foi possível excluir o prompt</translation>
        </message>
        <message>
            <source>Files refreshed.</source>
            <translation>Arquivos atualizados.</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>New File…</source>
            <translation>Novo arquivo…</translation>
        </message>
        <message>
            <source>New File</source>
            <translation>Novo arquivo</translation>
        </message>
        <message>
            <source>File name</source>
            <translation>Nome do arquivo</translation>
        </message>
        <message>
            <source>New Folder…</source>
            <translation>Nova pasta…</translation>
        </message>
        <message>
            <source>New Folder</source>
            <translation>Nova pasta</translation>
        </message>
        <message>
            <source>Folder name</source>
            <translation>Nome da pasta</translation>
        </message>
        <message>
            <source>cd to Directory</source>
            <translation>cd para a pasta</translation>
        </message>
        <message>
            <source>Open in New Terminal</source>
            <translation>Abrir em novo terminal</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Abrir</translation>
        </message>
        <message>
            <source>Rename "%1"</source>
            <translation>Renomear "%1"</translation>
        </message>
        <message>
            <source>New name</source>
            <translation>Novo nome</translation>
        </message>
        <message>
            <source>Move to Trash…</source>
            <translation>Mover para o Lixo…</translation>
        </message>
        <message>
            <source>Move "%1" to the Trash?</source>
            <translation>Mover "%1" para o Lixo?</translation>
        </message>
        <message>
            <source>You can put it back from the Trash.</source>
            <translation>Você pode recuperá-lo no Lixo.</translation>
        </message>
        <message>
            <source>Move to Trash</source>
            <translation>Mover para o Lixo</translation>
        </message>
        <message>
            <source>Path copied.</source>
            <translation>Caminho copiado.</translation>
        </message>
        <message>
            <source>Copy Relative Path</source>
            <translation>Copiar caminho relativo</translation>
        </message>
        <message>
            <source>Audit Context</source>
            <translation>Auditar contexto</translation>
        </message>
        <message>
            <source>Initialize Context</source>
            <translation>Inicializar contexto</translation>
        </message>
        <message>
            <source>Audit this project's Quibdeck context with the selected agent</source>
            <translation>Auditar o contexto Quibdeck deste projeto com o agente selecionado</translation>
        </message>
        <message>
            <source>Set up this project's Quibdeck context with the selected agent</source>
            <translation>Configurar o contexto Quibdeck deste projeto com o agente selecionado</translation>
        </message>
        <message>
            <source>Refresh Files</source>
            <translation>Atualizar arquivos</translation>
        </message>
        <message>
            <source>Files</source>
            <translation>Arquivos</translation>
        </message>
        <message>
            <source>Its unsaved changes stay in the editor, and saving them writes the file again. You can put it back from the Trash.</source>
            <translation>As alterações não salvas ficam no editor, e salvá-las grava o arquivo de novo. Você pode recuperá-lo no Lixo.</translation>
        </message>
        <message>
            <source>Unsaved changes to %1 stay in the editor, and saving them asks where to put them. You can put it back from the Trash.</source>
            <translation>As alterações não salvas em %1 ficam no editor, e ao salvá-las você escolhe onde colocá-las. Você pode recuperá-lo no Lixo.</translation>
        </message>
    </context>
</TS>
