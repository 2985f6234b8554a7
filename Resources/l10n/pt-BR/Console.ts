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
    </context>
</TS>
