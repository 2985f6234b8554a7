<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Apply</source>
            <translation>Aplicar</translation>
        </message>
        <message>
            <source>Check connection</source>
            <translation>Verificar conexão</translation>
        </message>
        <message>
            <source>Monitoring off.</source>
            <translation>Monitoramento desativado.</translation>
        </message>
        <message>
            <source>Checking LM Studio…</source>
            <translation>Verificando o LM Studio…</translation>
        </message>
        <message>
            <source>Connecting to LM Studio…</source>
            <translation>Conectando ao LM Studio…</translation>
        </message>
        <message>
            <source>The token could not be saved in the keyring.</source>
            <translation>Não foi possível salvar o token no chaveiro.</translation>
        </message>
        <message>
            <source>The token could not be removed from the keyring.</source>
            <translation>Não foi possível remover o token do chaveiro.</translation>
        </message>
        <message>
            <source>A token is stored and sent with every request.</source>
            <translation>Um token está salvo e é enviado em cada solicitação.</translation>
        </message>
        <message>
            <source>Only needed when LM Studio's server requires a token (Developer → Server Settings). Without one, requests are sent with no Authorization header.</source>
            <translation>Necessário apenas quando o servidor do LM Studio exige um token (Developer → Server Settings). Sem ele, as solicitações são enviadas sem o cabeçalho Authorization.</translation>
        </message>
        <message>
            <source>Monitor LM Studio</source>
            <translation>Monitorar o LM Studio</translation>
        </message>
        <message>
            <source>Open LM Studio</source>
            <translation>Abrir o LM Studio</translation>
        </message>
        <message>
            <source>LM Studio server address</source>
            <translation>Endereço do servidor do LM Studio</translation>
        </message>
        <message>
            <source>API token</source>
            <translation>Token de API</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Salvar</translation>
        </message>
        <message>
            <source>Saved</source>
            <translation>Salvo</translation>
        </message>
        <message>
            <source>Activity, speed and tokens</source>
            <translation>Atividade, velocidade e tokens</translation>
        </message>
        <message>
            <source>What a model is doing comes from LM Studio's own status, polled several times a second. Speed, context use and token counts are read from ~/.lmstudio/server-logs; only the numbers are kept, never a prompt or a reply. Responses through the OpenAI-compatible endpoint carry no clock, so their speed is timed here and marked ~.</source>
            <translation>O que um modelo está fazendo vem do próprio status do LM Studio, consultado várias vezes por segundo. Velocidade, uso de contexto e contagem de tokens são lidos de ~/.lmstudio/server-logs; só os números são guardados, nunca um prompt ou uma resposta. Respostas pelo endpoint compatível com OpenAI não trazem relógio, então a velocidade delas é medida aqui e marcada com ~.</translation>
        </message>
        <message>
            <source>Loaded models appear in Accounts → Connected and are checked every second. Embedding models are not shown.</source>
            <translation>Os modelos carregados aparecem em Contas → Conectadas e são verificados a cada segundo. Modelos de embedding não são mostrados.</translation>
        </message>
        <message>
            <source>LM Studio sent a frame this version does not understand.</source>
            <translation>O LM Studio enviou um quadro que esta versão não entende.</translation>
        </message>
        <message>
            <source>LM Studio did not answer in time.</source>
            <translation>O LM Studio não respondeu a tempo.</translation>
        </message>
    </context>
</TS>
