<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
    <context>
        <name>Quibcrest</name>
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
            <source>Tray</source>
            <translation>Bandeja do sistema</translation>
        </message>
        <message>
            <source>A small icon in the tray instead, and nothing in the taskbar.</source>
            <translation>Em vez disso, um pequeno ícone na bandeja do sistema e nada na barra de tarefas.</translation>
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
            <source>The notch appears on one display only.</source>
            <translation>O notch aparece apenas em uma tela.</translation>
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
            <source>Nothing on screen. The readings stay in the tray menu when App icon is Tray. Otherwise, open Quibcrest again from the applications menu to bring these settings back.</source>
            <translation>Nada na tela. Os valores continuam no menu da bandeja do sistema quando “Ícone do app” está definido como “Bandeja do sistema”. Caso contrário, abra o Quibcrest novamente pelo menu de aplicativos para voltar a estas configurações.</translation>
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
            <source>Linux refused this — try moving Quibcrest to the applications folder.</source>
            <translation>O Linux recusou — tente mover o Quibcrest para a pasta de aplicativos.</translation>
        </message>
        <message>
            <source>Sun</source>
            <translation>dom</translation>
        </message>
        <message>
            <source>Mon</source>
            <translation>seg</translation>
        </message>
        <message>
            <source>Tue</source>
            <translation>ter</translation>
        </message>
        <message>
            <source>Wed</source>
            <translation>qua</translation>
        </message>
        <message>
            <source>Thu</source>
            <translation>qui</translation>
        </message>
        <message>
            <source>Fri</source>
            <translation>sex</translation>
        </message>
        <message>
            <source>Sat</source>
            <translation>sáb</translation>
        </message>
        <message>
            <source>Window %1</source>
            <translation>Janela %1</translation>
        </message>
        <message>
            <source>Selected</source>
            <translation>Selecionado</translation>
        </message>
        <message>
            <source>Not selected</source>
            <translation>Não selecionado</translation>
        </message>
        <message>
            <source>Opens %1, which is where this account is signed in.</source>
            <translation>Abre %1, onde esta conta está conectada.</translation>
        </message>
        <message>
            <source>Opens %1 in your browser. That site has its own sign-in, separate from the credential read here.</source>
            <translation>Abre %1 no navegador. Esse site tem login próprio, separado da credencial lida aqui.</translation>
        </message>
        <message>
            <source>Allow access…</source>
            <translation>Permitir acesso…</translation>
        </message>
        <message>
            <source>Switch…</source>
            <translation>Trocar…</translation>
        </message>
        <message>
            <source>Notch reads</source>
            <translation>O notch mostra</translation>
        </message>
        <message>
            <source>Model data</source>
            <translation>Dados do modelo</translation>
        </message>
        <message>
            <source>Choose which limit appears in the main notch for Antigravity.</source>
            <translation>Escolha qual limite aparece no notch principal para o Antigravity.</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Nenhum</translation>
        </message>
        <message>
            <source>Monthly budget</source>
            <translation>Orçamento mensal</translation>
        </message>
        <message>
            <source>tokens</source>
            <translation>tokens</translation>
        </message>
        <message>
            <source>Fills the ring against a ceiling you choose; Google publishes none for an API key.</source>
            <translation>Preenche o anel em relação a um teto que você escolhe; o Google não publica nenhum para uma chave de API.</translation>
        </message>
        <message>
            <source>Ollama API key</source>
            <translation>Chave de API do Ollama</translation>
        </message>
        <message>
            <source>Paste your key</source>
            <translation>Cole sua chave</translation>
        </message>
        <message>
            <source>International</source>
            <translation>Internacional</translation>
        </message>
        <message>
            <source>China mainland</source>
            <translation>China continental</translation>
        </message>
        <message>
            <source>Region</source>
            <translation>Região</translation>
        </message>
        <message>
            <source>MiniMax Coding Plan key</source>
            <translation>Chave do MiniMax Coding Plan</translation>
        </message>
        <message>
            <source>Cookie header (optional)</source>
            <translation>Cabeçalho Cookie (opcional)</translation>
        </message>
        <message>
            <source>Cookie: …</source>
            <translation>Cookie: …</translation>
        </message>
        <message>
            <source>Sign in to MiniMax in Quibcrest, or paste a Coding Plan key. A Cookie header is optional. Quibcrest never reads a browser's cookies.</source>
            <translation>Entre no MiniMax pelo Quibcrest ou cole uma chave do Coding Plan. Um cabeçalho Cookie é opcional. O Quibcrest nunca lê os cookies de um navegador.</translation>
        </message>
        <message>
            <source>Quibcrest cannot read %1 in this version yet.</source>
            <translation>O Quibcrest ainda não consegue ler %1 nesta versão.</translation>
        </message>
        <message>
            <source>Show or hide this model in the notch. It stays loaded in %1.</source>
            <translation>Mostra ou oculta este modelo no notch. Ele continua carregado no %1.</translation>
        </message>
        <message>
            <source>Switch off to stop reading %1 and forget its readings. %2</source>
            <translation>Desligue para parar de ler %1 e esquecer as leituras. %2</translation>
        </message>
        <message>
            <source>Switch on to sign in and read %1 again.</source>
            <translation>Ligue para entrar e ler %1 novamente.</translation>
        </message>
        <message>
            <source>Drag to reorder. The notch draws the rings in this order.</source>
            <translation>Arraste para reordenar. O notch desenha os anéis nesta ordem.</translation>
        </message>
        <message>
            <source>Switch this on to give it a ring in the notch.</source>
            <translation>Ligue para dar a ele um anel no notch.</translation>
        </message>
        <message>
            <source>Alerts for %1 are muted. Click to unmute.</source>
            <translation>Os alertas de %1 estão silenciados. Clique para reativar.</translation>
        </message>
        <message>
            <source>Alert when %1 crosses 80% and 100% of a limit.</source>
            <translation>Alertar quando %1 passar de 80% e 100% de um limite.</translation>
        </message>
        <message>
            <source>Asks the keyring for %1's saved login again. Deny stops Quibcrest reading it until you ask again.</source>
            <translation>Pede de novo ao chaveiro o login salvo de %1. Negar impede o Quibcrest de lê-lo até você pedir novamente.</translation>
        </message>
        <message>
            <source>%1 %2 · via %3</source>
            <translation>%1 %2 · via %3</translation>
        </message>
        <message>
            <source>Hidden from the notch · Loaded in %1</source>
            <translation>Oculto no notch · Carregado no %1</translation>
        </message>
        <message>
            <source>Not available in this version of Quibcrest yet.</source>
            <translation>Ainda não disponível nesta versão do Quibcrest.</translation>
        </message>
        <message>
            <source>Signed out — nothing is read, and no readings are kept.</source>
            <translation>Desconectado — nada é lido e nenhuma leitura é guardada.</translation>
        </message>
        <message>
            <source>Quibcrest is not reading %1's saved login. Choose Allow access… above and answer Allow.</source>
            <translation>O Quibcrest não está lendo o login salvo de %1. Escolha Permitir acesso… acima e responda Permitir.</translation>
        </message>
        <message>
            <source>%1 usage needs its sign-in renewed — run `claude` once in a terminal.</source>
            <translation>O login de %1 precisa ser renovado — execute `claude` uma vez em um terminal.</translation>
        </message>
        <message>
            <source>Connect an assistant to get started</source>
            <translation>Conecte um assistente para começar</translation>
        </message>
        <message>
            <source>Quibcrest reads usage from tools already signed in on this computer — it never asks for your password. Install and sign in to any of Claude Code (the terminal tool, not the Claude app), Cursor (the editor or cursor-agent), Codex, Antigravity, GLM, Grok, OpenCode, Command Code, GitHub Copilot, Kimi Code, Kiro or a Gemini API key (via Gemini CLI, OpenCode or Hermes), and its ring appears in the notch.</source>
            <translation>O Quibcrest lê o uso de ferramentas que já têm login neste computador — ele nunca pede sua senha. Instale e entre em qualquer um destes: Claude Code (a ferramenta de terminal, não o app Claude), Cursor (o editor ou cursor-agent), Codex, Antigravity, GLM, Grok, OpenCode, Command Code, GitHub Copilot, Kimi Code, Kiro ou uma chave de API do Gemini (via Gemini CLI, OpenCode ou Hermes), e o anel dele aparece no notch.</translation>
        </message>
        <message>
            <source>Linux may ask before Quibcrest reads Claude Code's, Antigravity's or cursor-agent's saved login. Background refreshes never show that question; it appears only when you click Allow access…, and Deny stops Quibcrest reading that login until you ask again.</source>
            <translation>O Linux pode perguntar antes de o Quibcrest ler o login salvo do Claude Code, do Antigravity ou do cursor-agent. Atualizações em segundo plano nunca mostram essa pergunta; ela só aparece quando você clica em Permitir acesso…, e Negar impede o Quibcrest de ler esse login até você pedir novamente.</translation>
        </message>
        <message>
            <source>Connected</source>
            <translation>Conectadas</translation>
        </message>
        <message>
            <source>Not connected</source>
            <translation>Não conectadas</translation>
        </message>
        <message>
            <source>Most readings are borrowed from a tool that already holds the account. DeepSeek and MiniMax are the exceptions: clicking Sign in opens a Quibcrest window for that account, and signing out here clears only that session and its saved reading.</source>
            <translation>A maioria das leituras vem de uma ferramenta que já tem a conta. DeepSeek e MiniMax são as exceções: clicar em Entrar abre uma janela do Quibcrest para essa conta, e sair aqui apaga apenas essa sessão e a leitura salva dela.</translation>
        </message>
        <message>
            <source>These have no ring to place. Switch one on and it joins the end of the list above.</source>
            <translation>Estes não têm anel para posicionar. Ligue um e ele vai para o fim da lista acima.</translation>
        </message>
        <message>
            <source>Nothing is connected, so the notch has no rings to draw.</source>
            <translation>Nada está conectado, então o notch não tem anéis para desenhar.</translation>
        </message>
        <message>
            <source>The notch draws these in this order. Drag one by its handle to move it.</source>
            <translation>O notch desenha estes nesta ordem. Arraste um pela alça para movê-lo.</translation>
        </message>
        <message>
            <source>Moves to the display containing the window receiving keyboard input.</source>
            <translation>Vai para a tela que contém a janela que recebe o teclado.</translation>
        </message>
        <message>
            <source>Pinned to %1.</source>
            <translation>Fixado em %1.</translation>
        </message>
        <message>
            <source>That display is disconnected. Quibcrest follows the active window until it returns.</source>
            <translation>Essa tela está desconectada. O Quibcrest segue a janela ativa até ela voltar.</translation>
        </message>
        <message>
            <source>Notch</source>
            <translation>Notch</translation>
        </message>
        <message>
            <source>Reset time</source>
            <translation>Horário de reinício</translation>
        </message>
        <message>
            <source>Show usage pace</source>
            <translation>Mostrar ritmo de uso</translation>
        </message>
        <message>
            <source>Compares each timed allowance with the time left until reset, showing quota in deficit or held in reserve.</source>
            <translation>Compara cada cota com prazo ao tempo restante até o reinício, mostrando a cota em déficit ou de reserva.</translation>
        </message>
        <message>
            <source>Show Spark and code review</source>
            <translation>Mostrar Spark e revisão de código</translation>
        </message>
        <message>
            <source>The ring still follows the main Codex window. Spark and code review stay in the hover card.</source>
            <translation>O anel continua seguindo a janela principal do Codex. Spark e revisão de código ficam no cartão ao passar o cursor.</translation>
        </message>
        <message>
            <source>Weekly ring</source>
            <translation>Anel semanal</translation>
        </message>
        <message>
            <source>Dashed weekly ring</source>
            <translation>Anel semanal tracejado</translation>
        </message>
        <message>
            <source>Claude daily pace ring</source>
            <translation>Anel de ritmo diário do Claude</translation>
        </message>
        <message>
            <source>Claude's main ring shows today's share of the weekly limit — a seventh a day, counted from the weekly reset — instead of the session. The session moves to the thin ring and the card; alerts follow the daily ring.</source>
            <translation>O anel principal do Claude mostra a parcela de hoje do limite semanal — um sétimo por dia, contado a partir do reinício semanal — em vez da sessão. A sessão passa para o anel fino e o cartão; os alertas seguem o anel diário.</translation>
        </message>
        <message>
            <source>Fold for full-screen apps</source>
            <translation>Recolher com apps em tela cheia</translation>
        </message>
        <message>
            <source>The notch folds away while a full-screen app is frontmost, and returns when you leave it. Off keeps it in place over full-screen apps.</source>
            <translation>O notch se recolhe enquanto um app em tela cheia está em primeiro plano e volta quando você sai dele. Desligado, ele fica no lugar sobre apps em tela cheia.</translation>
        </message>
        <message>
            <source>Edge</source>
            <translation>Borda</translation>
        </message>
        <message>
            <source>Preset</source>
            <translation>Predefinido</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Personalizado</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>Tamanho</translation>
        </message>
        <message>
            <source>Scales the whole surface — rings, text and tooltip together — so the proportions stay as drawn. 100% is the size the notch was designed at.</source>
            <translation>Ajusta a escala de toda a superfície — anéis, texto e dica juntos — para que as proporções fiquem como foram desenhadas. 100% é o tamanho para o qual o notch foi projetado.</translation>
        </message>
        <message>
            <source>Preset size</source>
            <translation>Tamanho predefinido</translation>
        </message>
        <message>
            <source>Recentre</source>
            <translation>Recentralizar</translation>
        </message>
        <message>
            <source>Hold Alt and drag the notch to slide it along its edge. Each edge remembers where you left it.</source>
            <translation>Segure Alt e arraste o notch para deslizá-lo pela borda. Cada borda lembra onde você o deixou.</translation>
        </message>
        <message>
            <source>Show move handle</source>
            <translation>Mostrar alça de mover</translation>
        </message>
        <message>
            <source>The arc above the notch. Hold it to carry the notch to another edge — Edge above does the same.</source>
            <translation>O arco acima do notch. Segure-o para levar o notch a outra borda — Borda, acima, faz o mesmo.</translation>
        </message>
        <message>
            <source>Displays</source>
            <translation>Telas</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>Tela</translation>
        </message>
        <message>
            <source>Usage Limits</source>
            <translation>Limites de uso</translation>
        </message>
        <message>
            <source>Watch limit</source>
            <translation>Limite de atenção</translation>
        </message>
        <message>
            <source>Critical limit</source>
            <translation>Limite crítico</translation>
        </message>
        <message>
            <source>Reset to defaults</source>
            <translation>Restaurar padrões</translation>
        </message>
        <message>
            <source>App</source>
            <translation>App</translation>
        </message>
        <message>
            <source>Accent color</source>
            <translation>Cor de destaque</translation>
        </message>
        <message>
            <source>App icon</source>
            <translation>Ícone do app</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Idioma</translation>
        </message>
        <message>
            <source>Follow active window</source>
            <translation>Seguir a janela ativa</translation>
        </message>
        <message>
            <source>Unavailable display</source>
            <translation>Tela indisponível</translation>
        </message>
        <message>
            <source>Peak/off-peak pricing</source>
            <translation>Preços de pico/fora de pico</translation>
        </message>
        <message>
            <source>Show DeepSeek pricing</source>
            <translation>Mostrar preços do DeepSeek</translation>
        </message>
        <message>
            <source>Shows the current billing phase and the next peak/off-peak change on the DeepSeek usage card.</source>
            <translation>Mostra a fase de cobrança atual e a próxima troca entre pico e fora de pico no cartão de uso do DeepSeek.</translation>
        </message>
        <message>
            <source>Peak rule</source>
            <translation>Regra de pico</translation>
        </message>
        <message>
            <source>The schedule is maintained locally because it cannot be read reliably from an official API. Times below are UTC; the card converts the next change to your local time.</source>
            <translation>O horário é mantido localmente porque não pode ser lido de forma confiável de uma API oficial. Os horários abaixo estão em UTC; o cartão converte a próxima troca para o seu horário local.</translation>
        </message>
        <message>
            <source>Peak days</source>
            <translation>Dias de pico</translation>
        </message>
        <message>
            <source>Add peak window</source>
            <translation>Adicionar janela de pico</translation>
        </message>
        <message>
            <source>Restore current default rule</source>
            <translation>Restaurar a regra padrão atual</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Início</translation>
        </message>
        <message>
            <source>End</source>
            <translation>Fim</translation>
        </message>
        <message>
            <source>to</source>
            <translation>até</translation>
        </message>
        <message>
            <source>Remove peak window</source>
            <translation>Remover janela de pico</translation>
        </message>
        <message>
            <source>Open Quibcrest at login</source>
            <translation>Abrir o Quibcrest ao iniciar a sessão</translation>
        </message>
        <message>
            <source>Swaps the icon for each chosen provider's five-hour limit — how much is used and how long until it resets.</source>
            <translation>Troca o ícone pelo limite de cinco horas de cada provedor escolhido — quanto foi usado e quanto falta para reiniciar.</translation>
        </message>
        <message>
            <source>Show weekly limit in the tray</source>
            <translation>Mostrar limite semanal na bandeja do sistema</translation>
        </message>
        <message>
            <source>Adds a compact weekly-usage ring around each chosen provider that publishes it.</source>
            <translation>Adiciona um anel compacto de uso semanal em volta de cada provedor escolhido que o publica.</translation>
        </message>
        <message>
            <source>Past two, each shows its share alone and the countdowns move to the tooltip. Past four, the rest are in the menu.</source>
            <translation>Acima de dois, cada um mostra só a sua parcela e as contagens regressivas vão para a dica. Acima de quatro, os demais ficam no menu.</translation>
        </message>
        <message>
            <source>Shows %1's five-hour limit in the tray. Quibcrest reads it either way.</source>
            <translation>Mostra o limite de cinco horas de %1 na bandeja do sistema. O Quibcrest o lê de qualquer forma.</translation>
        </message>
        <message>
            <source>Nothing Quibcrest reads has a five-hour limit to show yet. Claude and Codex do — switch one on in Accounts.</source>
            <translation>Nada do que o Quibcrest lê tem ainda um limite de cinco horas para mostrar. Claude e Codex têm — ligue um em Contas.</translation>
        </message>
        <message>
            <source>Leaving a provider out keeps it out of the tray only — Quibcrest still reads it. With none chosen, the icon comes back.</source>
            <translation>Deixar um provedor de fora o tira apenas da bandeja do sistema — o Quibcrest continua lendo. Sem nenhum escolhido, o ícone volta.</translation>
        </message>
        <message>
            <source>Play %1</source>
            <translation>Tocar %1</translation>
        </message>
        <message>
            <source>%1 (missing)</source>
            <translation>%1 (ausente)</translation>
        </message>
        <message>
            <source>When a session ends</source>
            <translation>Quando uma sessão termina</translation>
        </message>
        <message>
            <source>Open the notch for a moment</source>
            <translation>Abrir o notch por um instante</translation>
        </message>
        <message>
            <source>For</source>
            <translation>Por</translation>
        </message>
        <message>
            <source>Play a sound</source>
            <translation>Tocar um som</translation>
        </message>
        <message>
            <source>Finished</source>
            <translation>Concluída</translation>
        </message>
        <message>
            <source>Waiting on you</source>
            <translation>Esperando por você</translation>
        </message>
        <message>
            <source>Quibcrest already knows the moment an agent stops working or stops to ask you something. Clicking the notch while it is open brings that session's app to the front — the app, not the tab: only some terminals let anything outside them choose a tab, so the tooltip names the session instead.</source>
            <translation>O Quibcrest já sabe o momento em que um agente para de trabalhar ou para para perguntar algo. Clicar no notch aberto traz o app dessa sessão para a frente — o app, não a aba: só alguns terminais deixam algo de fora escolher uma aba, então a dica nomeia a sessão.</translation>
        </message>
        <message>
            <source>The sound plays as a desktop event sound, so the system-sounds volume in the desktop's sound settings sets how loud it is.</source>
            <translation>O som toca como um som de evento da área de trabalho, então o volume dos sons do sistema nas configurações de som define a altura.</translation>
        </message>
        <message>
            <source>When a limit is reached</source>
            <translation>Quando um limite é atingido</translation>
        </message>
        <message>
            <source>Show notification for session limit</source>
            <translation>Mostrar notificação do limite de sessão</translation>
        </message>
        <message>
            <source>Show notification for weekly limit</source>
            <translation>Mostrar notificação do limite semanal</translation>
        </message>
        <message>
            <source>Alert sound</source>
            <translation>Som de alerta</translation>
        </message>
        <message>
            <source>Preview session limit alert</source>
            <translation>Pré-visualizar alerta de limite de sessão</translation>
        </message>
        <message>
            <source>Preview weekly limit alert</source>
            <translation>Pré-visualizar alerta de limite semanal</translation>
        </message>
        <message>
            <source>Displays a notification card from the side of the notch when a provider's session or weekly usage limit is reached.</source>
            <translation>Mostra um cartão de notificação ao lado do notch quando o limite de sessão ou semanal de um provedor é atingido.</translation>
        </message>
        <message>
            <source>When a limit resets</source>
            <translation>Quando um limite reinicia</translation>
        </message>
        <message>
            <source>Show notification from notch</source>
            <translation>Mostrar notificação do notch</translation>
        </message>
        <message>
            <source>Reset sound</source>
            <translation>Som de reinício</translation>
        </message>
        <message>
            <source>Preview notification</source>
            <translation>Pré-visualizar notificação</translation>
        </message>
        <message>
            <source>Displays a notification card from the side of the notch when a provider's usage limit resets.</source>
            <translation>Mostra um cartão de notificação ao lado do notch quando o limite de uso de um provedor reinicia.</translation>
        </message>
        <message>
            <source>Threshold alerts</source>
            <translation>Alertas de limiar</translation>
        </message>
        <message>
            <source>A system notification the moment a provider's headline limit crosses 80%, and again at 100% — once per crossing, and again only after the window rolls over. Mute one from the bell beside its row in Accounts.</source>
            <translation>Uma notificação do sistema no momento em que o limite principal de um provedor passa de 80%, e de novo em 100% — uma vez por passagem, e de novo só depois que a janela se renova. Silencie um pelo sino ao lado da linha dele em Contas.</translation>
        </message>
        <message>
            <source>%1%</source>
            <translation>%1%</translation>
        </message>
        <message>
            <source>Accounts</source>
            <translation>Contas</translation>
        </message>
        <message>
            <source>Choose which providers the notch reads.</source>
            <translation>Escolha quais provedores o notch lê.</translation>
        </message>
        <message>
            <source>Peak and off-peak pricing for your DeepSeek spend.</source>
            <translation>Preços de pico e fora de pico para seus gastos com DeepSeek.</translation>
        </message>
        <message>
            <source>Models running in Ollama on this computer.</source>
            <translation>Modelos em execução no Ollama neste computador.</translation>
        </message>
        <message>
            <source>Models loaded in LM Studio on this computer.</source>
            <translation>Modelos carregados no LM Studio neste computador.</translation>
        </message>
        <message>
            <source>OpenAI-compatible APIs, local runtimes and custom proxies.</source>
            <translation>APIs compatíveis com OpenAI, runtimes locais e proxies personalizados.</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>Aparência</translation>
        </message>
        <message>
            <source>How the notch looks and where it sits.</source>
            <translation>Como o notch aparece e onde fica.</translation>
        </message>
        <message>
            <source>Notifications</source>
            <translation>Notificações</translation>
        </message>
        <message>
            <source>What Quibcrest tells you, and when.</source>
            <translation>O que o Quibcrest avisa, e quando.</translation>
        </message>
        <message>
            <source>General</source>
            <translation>Geral</translation>
        </message>
        <message>
            <source>Startup, updates and everything else.</source>
            <translation>Inicialização, atualizações e todo o resto.</translation>
        </message>
        <message>
            <source>Connection</source>
            <translation>Conexão</translation>
        </message>
        <message>
            <source>Quibcrest Settings</source>
            <translation>Configurações do Quibcrest</translation>
        </message>
    </context>
</TS>
