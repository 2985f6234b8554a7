<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>just now</source>
            <translation>agora mesmo</translation>
        </message>
        <message>
            <source>%1 hr %2 min</source>
            <translation>%1 h %2 min</translation>
        </message>
        <message>
            <source>%1 hr</source>
            <translation>%1 h</translation>
        </message>
        <message>
            <source>%1 min</source>
            <translation>%1 min</translation>
        </message>
        <message>
            <source>%1 ago</source>
            <translation>há %1</translation>
        </message>
        <message>
            <source>Resetting…</source>
            <translation>Redefinindo…</translation>
        </message>
        <message>
            <source>Resets in %1 min</source>
            <translation>Redefinição em %1 min</translation>
        </message>
        <message>
            <source>Resets %1</source>
            <translation>Redefinição: %1</translation>
        </message>
        <message>
            <source>Resets in %1 Days %2h</source>
            <translation>Redefinição em %1 dias %2 h</translation>
        </message>
        <message>
            <source>Resets in %1 Day %2h</source>
            <translation>Redefinição em %1 dia %2 h</translation>
        </message>
        <message>
            <source>Resets in %1h %2m</source>
            <translation>Redefinição em %1 h %2 min</translation>
        </message>
        <message>
            <source>&lt;1m</source>
            <translation>&lt;1 min</translation>
        </message>
        <message>
            <source>%1h %2m</source>
            <translation>%1 h %2 min</translation>
        </message>
        <message>
            <source>%1m</source>
            <translation>%1 min</translation>
        </message>
        <message>
            <source>Reset date</source>
            <translation>Data de redefinição</translation>
        </message>
        <message>
            <source>Minutes under an hour; otherwise the reset date and time.</source>
            <translation>Os minutos, se faltar menos de uma hora; caso contrário, a data e a hora da redefinição.</translation>
        </message>
        <message>
            <source>Time remaining</source>
            <translation>Tempo restante</translation>
        </message>
        <message>
            <source>Time until usage resets, such as 3 Days 3h or 3h 20m.</source>
            <translation>Tempo até a redefinição do uso, como 3 dias 3 h ou 3 h 20 min.</translation>
        </message>
        <message>
            <source>Matches this computer's preferred language.</source>
            <translation>Segue o idioma preferido deste computador.</translation>
        </message>
        <message>
            <source>Quibcrest uses this language even if this computer does not.</source>
            <translation>O Quibcrest usa este idioma mesmo que o computador use outro.</translation>
        </message>
        <message>
            <source>Follow System</source>
            <translation>Seguir o sistema</translation>
        </message>
        <message>
            <source>Device accent color</source>
            <translation>Cor de destaque do dispositivo</translation>
        </message>
        <message>
            <source>Automatic</source>
            <translation>Automático</translation>
        </message>
        <message>
            <source>5-Hour Limit</source>
            <translation>Limite de 5 horas</translation>
        </message>
        <message>
            <source>Weekly Limit</source>
            <translation>Limite semanal</translation>
        </message>
        <message>
            <source>Gemini Models</source>
            <translation>Modelos Gemini</translation>
        </message>
        <message>
            <source>Claude and GPT models</source>
            <translation>Modelos Claude e GPT</translation>
        </message>
        <message>
            <source>Taskbar</source>
            <translation>Barra de tarefas</translation>
        </message>
        <message>
            <source>A normal app icon in the taskbar while Quibcrest is running.</source>
            <translation>Um ícone de app normal na barra de tarefas enquanto o Quibcrest estiver em execução.</translation>
        </message>
        <message>
            <source>Menu bar</source>
            <translation>Barra de menus</translation>
        </message>
        <message>
            <source>A small icon in the menu bar instead, and nothing in the taskbar.</source>
            <translation>Em vez disso, um pequeno ícone na barra de menus e nada na barra de tarefas.</translation>
        </message>
        <message>
            <source>Neither</source>
            <translation>Nenhum</translation>
        </message>
        <message>
            <source>No icon anywhere. Open Quibcrest again from the applications menu to bring these settings back.</source>
            <translation>Nenhum ícone em lugar algum. Abra o Quibcrest novamente pelo menu de aplicativos para voltar a estas configurações.</translation>
        </message>
        <message>
            <source>Main display</source>
            <translation>Tela principal</translation>
        </message>
        <message>
            <source>The notch appears only on the display with the menu bar.</source>
            <translation>O notch aparece apenas na tela com a barra de menus.</translation>
        </message>
        <message>
            <source>All displays</source>
            <translation>Todas as telas</translation>
        </message>
        <message>
            <source>Each display gets its own notch, and hovering one opens only that one.</source>
            <translation>Cada tela tem seu próprio notch, e passar o cursor sobre um deles abre apenas aquele.</translation>
        </message>
        <message>
            <source>Small</source>
            <translation>Pequeno</translation>
        </message>
        <message>
            <source>Takes the least room on the edge. Readable, but not from across the desk.</source>
            <translation>Ocupa o mínimo de espaço na borda. Legível, mas não do outro lado da mesa.</translation>
        </message>
        <message>
            <source>Medium</source>
            <translation>Médio</translation>
        </message>
        <message>
            <source>The size the notch was drawn at.</source>
            <translation>O tamanho para o qual o notch foi desenhado.</translation>
        </message>
        <message>
            <source>Large</source>
            <translation>Grande</translation>
        </message>
        <message>
            <source>Easier to read at a glance, and harder to ignore.</source>
            <translation>Mais fácil de ler de relance e mais difícil de ignorar.</translation>
        </message>
        <message>
            <source>Liquid Glass</source>
            <translation>Liquid Glass</translation>
        </message>
        <message>
            <source>System Liquid Glass. Follows this computer's Appearance settings, including Clear or Tinted glass and light or dark mode.</source>
            <translation>Liquid Glass do sistema. Segue as configurações de aparência deste computador, incluindo vidro transparente ou tingido e modo claro ou escuro.</translation>
        </message>
        <message>
            <source>Dark glass</source>
            <translation>Vidro escuro</translation>
        </message>
        <message>
            <source>Liquid Glass tinted black. Always dark, whatever this computer's appearance.</source>
            <translation>Liquid Glass tingido de preto. Sempre escuro, independentemente da aparência deste computador.</translation>
        </message>
        <message>
            <source>Solid black</source>
            <translation>Preto sólido</translation>
        </message>
        <message>
            <source>The original opaque black notch. Always dark, whatever this computer's appearance.</source>
            <translation>O notch preto opaco original. Sempre escuro, independentemente da aparência deste computador.</translation>
        </message>
        <message>
            <source>Always show</source>
            <translation>Sempre mostrar</translation>
        </message>
        <message>
            <source>The notch stays open with every reading visible.</source>
            <translation>O notch fica aberto, com todos os valores visíveis.</translation>
        </message>
        <message>
            <source>Show on hover</source>
            <translation>Mostrar ao passar o cursor</translation>
        </message>
        <message>
            <source>A small pill at the screen edge that opens when you reach it.</source>
            <translation>Uma pequena pílula na borda da tela que se abre quando o cursor chega até ela.</translation>
        </message>
        <message>
            <source>Hide</source>
            <translation>Ocultar</translation>
        </message>
        <message>
            <source>Nothing on screen. The readings stay in the menu bar menu when App icon is Menu bar. Otherwise, open Quibcrest again from the applications menu to bring these settings back.</source>
            <translation>Nada na tela. Os valores continuam no menu da barra de menus quando “Ícone do app” está definido como “Barra de menus”. Caso contrário, abra o Quibcrest novamente pelo menu de aplicativos para voltar a estas configurações.</translation>
        </message>
        <message>
            <source>3 seconds</source>
            <translation>3 segundos</translation>
        </message>
        <message>
            <source>Long enough to notice, short enough to ignore.</source>
            <translation>Tempo suficiente para notar, curto o bastante para ignorar.</translation>
        </message>
        <message>
            <source>5 seconds</source>
            <translation>5 segundos</translation>
        </message>
        <message>
            <source>Long enough to read the session's name and reach for it.</source>
            <translation>Tempo suficiente para ler o nome da sessão e clicar nela.</translation>
        </message>
        <message>
            <source>10 seconds</source>
            <translation>10 segundos</translation>
        </message>
        <message>
            <source>Stays until you have had a chance to look up.</source>
            <translation>Fica visível até você ter a chance de levantar os olhos.</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Desativado</translation>
        </message>
        <message>
            <source>One ring per provider, showing the headline limit. The weekly allowance stays in the hover card.</source>
            <translation>Um anel por provedor, mostrando o limite principal. A cota semanal fica no cartão exibido ao passar o cursor.</translation>
        </message>
        <message>
            <source>Inside</source>
            <translation>Dentro</translation>
        </message>
        <message>
            <source>A thinner ring for the weekly limit, drawn inside the main one. It shares the gap with the working indicator.</source>
            <translation>Um anel mais fino para o limite semanal, desenhado dentro do anel principal. Ele divide o espaço com o indicador de atividade.</translation>
        </message>
        <message>
            <source>Outside</source>
            <translation>Fora</translation>
        </message>
        <message>
            <source>A thinner ring for the weekly limit, drawn around the main one, in the margin between the ring and the notch edge.</source>
            <translation>Um anel mais fino para o limite semanal, desenhado ao redor do anel principal, na margem entre o anel e a borda do notch.</translation>
        </message>
        <message>
            <source>Online</source>
            <translation>Online</translation>
        </message>
        <message>
            <source>Slow</source>
            <translation>Lento</translation>
        </message>
        <message>
            <source>Unreachable</source>
            <translation>Inacessível</translation>
        </message>
        <message>
            <source>Not Checked</source>
            <translation>Não verificado</translation>
        </message>
        <message>
            <source>Linux refused this — try moving Quibcrest to the applications folder.</source>
            <translation>O Linux recusou — tente mover o Quibcrest para a pasta de aplicativos.</translation>
        </message>
        <message>
            <source>Generating</source>
            <translation>Gerando</translation>
        </message>
        <message>
            <source>Reading prompt</source>
            <translation>Lendo o prompt</translation>
        </message>
        <message>
            <source>Prompt</source>
            <translation>Prompt</translation>
        </message>
        <message>
            <source>%1 · %2 queued</source>
            <translation>%1 · %2 na fila</translation>
        </message>
        <message>
            <source>%1 tokens</source>
            <translation>%1 tokens</translation>
        </message>
        <message>
            <source>%1 in · %2 out</source>
            <translation>%1 entrada · %2 saída</translation>
        </message>
        <message>
            <source>via %1</source>
            <translation>via %1</translation>
        </message>
        <message>
            <source>Sign in to %1</source>
            <translation>Entrar em %1</translation>
        </message>
        <message>
            <source>Open %1</source>
            <translation>Abrir %1</translation>
        </message>
        <message>
            <source>Sign in to %1 to read this account.</source>
            <translation>Entre em %1 para ler os dados desta conta.</translation>
        </message>
        <message>
            <source>Ensure Antigravity IDE is running to read this account.</source>
            <translation>Verifique se o Antigravity IDE está em execução para ler os dados desta conta.</translation>
        </message>
        <message>
            <source>Sign in with %1 to read this account.</source>
            <translation>Entre com %1 para ler os dados desta conta.</translation>
        </message>
        <message>
            <source>Sign out in the %1 window to use another account.</source>
            <translation>Saia da conta na janela do %1 para usar outra conta.</translation>
        </message>
        <message>
            <source>Switch accounts in %1; the notch follows.</source>
            <translation>Troque de conta no %1; o notch acompanha.</translation>
        </message>
        <message>
            <source>Switch accounts in the tool that owns it; the notch follows.</source>
            <translation>Troque de conta na ferramenta à qual ela pertence; o notch acompanha.</translation>
        </message>
        <message>
            <source>Signs out of %1 — the session belongs to Quibcrest.</source>
            <translation>Encerra a sessão em %1 — ela pertence ao Quibcrest.</translation>
        </message>
        <message>
            <source>You stay signed in to %1 — end that session in %1 itself.</source>
            <translation>Você continua conectado a %1 — encerre essa sessão no próprio %1.</translation>
        </message>
        <message>
            <source>You stay signed in to the tool that owns the account.</source>
            <translation>Você continua conectado à ferramenta dona da conta.</translation>
        </message>
        <message>
            <source>Sign in to Claude Code to read your usage</source>
            <translation>Entre no Claude Code para ver seu uso</translation>
        </message>
        <message>
            <source>Sign in to Claude Code in ~/.claude-%1 to read your usage</source>
            <translation>Entre no Claude Code em ~/.claude-%1 para ver seu uso</translation>
        </message>
        <message>
            <source>Sign in to Cursor in the editor</source>
            <translation>Entre no Cursor pelo editor</translation>
        </message>
        <message>
            <source>Sign in to Codex to read your usage</source>
            <translation>Entre no Codex para ver seu uso</translation>
        </message>
        <message>
            <source>Sign in to DeepSeek Platform to read your usage</source>
            <translation>Entre na DeepSeek Platform para ver seu uso</translation>
        </message>
        <message>
            <source>Sign in to QianwenAI to read your Token Plan usage</source>
            <translation>Entre no QianwenAI para ver o uso do seu Token Plan</translation>
        </message>
        <message>
            <source>Sign in to Codex in ~/.codex-%1 to read your usage</source>
            <translation>Entre no Codex em ~/.codex-%1 para ver seu uso</translation>
        </message>
        <message>
            <source>Sign in to Antigravity to read your usage</source>
            <translation>Entre no Antigravity para ver seu uso</translation>
        </message>
        <message>
            <source>Sign in to Antigravity in ~/.gemini/antigravity-%1 to read your usage</source>
            <translation>Entre no Antigravity em ~/.gemini/antigravity-%1 para ver seu uso</translation>
        </message>
        <message>
            <source>Set up a GLM Coding Plan key for a coding tool to read your usage</source>
            <translation>Configure uma chave do GLM Coding Plan em uma ferramenta de programação para ver seu uso</translation>
        </message>
        <message>
            <source>Sign in with GitHub CLI to read your Copilot usage</source>
            <translation>Entre com o GitHub CLI para ver seu uso do Copilot</translation>
        </message>
        <message>
            <source>Connect the Go plan in OpenCode to read your usage</source>
            <translation>Conecte o plano Go no OpenCode para ver seu uso</translation>
        </message>
        <message>
            <source>Sign in with the Command Code app to read your usage</source>
            <translation>Entre com o app Command Code para ver seu uso</translation>
        </message>
        <message>
            <source>Sign in with kiro-cli to read your usage</source>
            <translation>Entre com o kiro-cli para ver seu uso</translation>
        </message>
        <message>
            <source>Enter an Ollama API key in Settings, or export OLLAMA_API_KEY</source>
            <translation>Digite uma chave de API do Ollama nas Configurações ou exporte OLLAMA_API_KEY</translation>
        </message>
        <message>
            <source>Start Ollama to monitor your local models</source>
            <translation>Inicie o Ollama para monitorar seus modelos locais</translation>
        </message>
        <message>
            <source>Start LM Studio's server to monitor your local models</source>
            <translation>Inicie o servidor do LM Studio para monitorar seus modelos locais</translation>
        </message>
        <message>
            <source>Sign in to %1 to read your usage</source>
            <translation>Entre em %1 para ver seu uso</translation>
        </message>
        <message>
            <source>%1% Used · %2% left</source>
            <translation>%1% usado · %2% restante</translation>
        </message>
        <message>
            <source>%1 left</source>
            <translation>%1 restantes</translation>
        </message>
        <message>
            <source>No reading</source>
            <translation>Sem dados</translation>
        </message>
        <message>
            <source>%1 used</source>
            <translation>%1 usados</translation>
        </message>
        <message>
            <source>Waiting for the first reading…</source>
            <translation>Aguardando os primeiros dados…</translation>
        </message>
        <message>
            <source>Couldn't read usage — %1</source>
            <translation>Não foi possível ler o uso — %1</translation>
        </message>
        <message>
            <source>Claude Code emptied this profile's saved login — it does that to every profile at once after it updates itself. Sign in again to %1 to read your usage.</source>
            <translation>O Claude Code apagou o login salvo deste perfil — ele faz isso com todos os perfis de uma vez depois de se atualizar. Entre novamente em %1 para ver seu uso.</translation>
        </message>
        <message>
            <source>Linux refused Quibcrest access to %1's saved login. Use Allow access… in Settings to ask again.</source>
            <translation>O Linux negou ao Quibcrest o acesso ao login salvo de %1. Use “Permitir acesso…” nas Configurações para pedir novamente.</translation>
        </message>
        <message>
            <source>%1 until %2</source>
            <translation>%1 até %2</translation>
        </message>
        <message>
            <source>%1 limit reached</source>
            <translation>Limite do %1 atingido</translation>
        </message>
        <message>
            <source>Its %1 limit is spent — resets %2</source>
            <translation>O limite de %1 se esgotou — redefinição às %2</translation>
        </message>
        <message>
            <source>Its %1 limit is spent.</source>
            <translation>O limite de %1 se esgotou.</translation>
        </message>
        <message>
            <source>%1 is at %2%</source>
            <translation>%1 está em %2%</translation>
        </message>
        <message>
            <source>%1% of its %2 limit used.</source>
            <translation>%1% do limite de %2 usado.</translation>
        </message>
        <message>
            <source>%1 has reset</source>
            <translation>%1 foi redefinido</translation>
        </message>
        <message>
            <source>Its %1 limit is available again.</source>
            <translation>O limite de %1 está disponível novamente.</translation>
        </message>
        <message>
            <source>Loaded in %1.</source>
            <translation>Carregado no %1.</translation>
        </message>
        <message>
            <source>Current session</source>
            <translation>Sessão atual</translation>
        </message>
        <message>
            <source>All models</source>
            <translation>Todos os modelos</translation>
        </message>
        <message>
            <source>Daily quota</source>
            <translation>Cota diária</translation>
        </message>
        <message>
            <source>Command not found: %1</source>
            <translation>Comando não encontrado: %1</translation>
        </message>
        <message>
            <source>Could not start %1: %2</source>
            <translation>Não foi possível iniciar %1: %2</translation>
        </message>
        <message>
            <source>%1 timed out after %2 seconds.</source>
            <translation>%1 excedeu o tempo limite de %2 segundos.</translation>
        </message>
        <message>
            <source>%1 printed too much output.</source>
            <translation>%1 produziu saída demais.</translation>
        </message>
        <message>
            <source>%1 was terminated by signal %2.</source>
            <translation>%1 foi encerrado pelo sinal %2.</translation>
        </message>
        <message>
            <source>%1 exited with status %2.</source>
            <translation>%1 terminou com o status %2.</translation>
        </message>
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
            <source>5-hour limit</source>
            <translation>Limite de 5 horas</translation>
        </message>
        <message>
            <source>5-hour</source>
            <translation>5 horas</translation>
        </message>
        <message>
            <source>Weekly</source>
            <translation>Semanal</translation>
        </message>
        <message>
            <source>Show limit information in menu bar</source>
            <translation>Mostrar informações de limite na barra de menus</translation>
        </message>
        <message>
            <source>Refresh all</source>
            <translation>Atualizar tudo</translation>
        </message>
        <message>
            <source>Settings…</source>
            <translation>Configurações…</translation>
        </message>
        <message>
            <source>Quit Quibcrest</source>
            <translation>Encerrar Quibcrest</translation>
        </message>
        <message>
            <source>Thinking</source>
            <translation>Pensando</translation>
        </message>
        <message>
            <source>Context </source>
            <translation>Contexto </translation>
        </message>
        <message>
            <source>Today </source>
            <translation>Hoje </translation>
        </message>
        <message>
            <source>Quibcrest</source>
            <translation>Quibcrest</translation>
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
            <source>The service's answer was too large to read.</source>
            <translation>A resposta do serviço era grande demais para ser lida.</translation>
        </message>
    </context>
</TS>
