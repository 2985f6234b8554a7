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
            <source>%1 used</source>
            <translation>%1 usados</translation>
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
            <source>The service's answer was too large to read.</source>
            <translation>A resposta do serviço era grande demais para ser lida.</translation>
        </message>
        <message>
            <source>LM Studio returned HTTP %1. Check the server address and configuration.</source>
            <translation>O LM Studio retornou HTTP %1. Verifique o endereço e a configuração do servidor.</translation>
        </message>
        <message>
            <source>Use an HTTP address on this computer, such as http://127.0.0.1:1234.</source>
            <translation>Use um endereço HTTP neste computador, como http://127.0.0.1:1234.</translation>
        </message>
        <message>
            <source>LM Studio server unavailable. Start the server in LM Studio's Developer tab and check the address.</source>
            <translation>Servidor do LM Studio indisponível. Inicie o servidor na aba Developer do LM Studio e verifique o endereço.</translation>
        </message>
        <message>
            <source>This server did not return an LM Studio model listing.</source>
            <translation>Este servidor não retornou uma lista de modelos do LM Studio.</translation>
        </message>
        <message>
            <source>LM Studio requires an API token. Create one in LM Studio → Developer → Server Settings and paste it in Settings → LM Studio.</source>
            <translation>O LM Studio exige um token de API. Crie um em LM Studio → Developer → Server Settings e cole-o em Ajustes → LM Studio.</translation>
        </message>
        <message>
            <source>Server reachable · No models loaded</source>
            <translation>Servidor acessível · Nenhum modelo carregado</translation>
        </message>
        <message>
            <source>1 model loaded</source>
            <translation>1 modelo carregado</translation>
        </message>
        <message>
            <source>%1 models loaded</source>
            <translation>%1 modelos carregados</translation>
        </message>
        <message>
            <source>%1 %2 · Context limit %3 · Quantization %4</source>
            <translation>%1 %2 · Limite de contexto %3 · Quantização %4</translation>
        </message>
        <message>
            <source>unavailable</source>
            <translation>indisponível</translation>
        </message>
        <message>
            <source>Ollama returned HTTP %1. Check the server address and configuration.</source>
            <translation>O Ollama retornou HTTP %1. Verifique o endereço e a configuração do servidor.</translation>
        </message>
        <message>
            <source>Use an HTTP address on this computer, such as http://127.0.0.1:11434.</source>
            <translation>Use um endereço HTTP neste computador, como http://127.0.0.1:11434.</translation>
        </message>
        <message>
            <source>Ollama server unavailable. Open Ollama and check the server address.</source>
            <translation>Servidor do Ollama indisponível. Abra o Ollama e verifique o endereço do servidor.</translation>
        </message>
        <message>
            <source>This server did not return an Ollama model listing.</source>
            <translation>Este servidor não retornou uma lista de modelos do Ollama.</translation>
        </message>
        <message>
            <source>Connecting to %1…</source>
            <translation>Conectando a %1…</translation>
        </message>
        <message>
            <source>no response</source>
            <translation>sem resposta</translation>
        </message>
        <message>
            <source>Too many requests; Quibcrest asks again later.</source>
            <translation>Solicitações demais; o Quibcrest tentará de novo mais tarde.</translation>
        </message>
        <message>
            <source>Sign-in needed.</source>
            <translation>É preciso entrar.</translation>
        </message>
        <message>
            <source>Access to the saved login was refused.</source>
            <translation>O acesso ao login salvo foi recusado.</translation>
        </message>
        <message>
            <source>The saved login has expired.</source>
            <translation>O login salvo expirou.</translation>
        </message>
        <message>
            <source>The saved login was emptied by its owner.</source>
            <translation>O login salvo foi esvaziado pelo dono.</translation>
        </message>
        <message>
            <source>The service could not be reached.</source>
            <translation>Não foi possível alcançar o serviço.</translation>
        </message>
        <message>
            <source>The request was cancelled.</source>
            <translation>A solicitação foi cancelada.</translation>
        </message>
        <message>
            <source>unknown error</source>
            <translation>erro desconhecido</translation>
        </message>
    </context>
</TS>
