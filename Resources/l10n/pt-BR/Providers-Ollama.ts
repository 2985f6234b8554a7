<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Enter an Ollama API key below, or export OLLAMA_API_KEY in your shell.</source>
            <translation>Digite uma chave de API do Ollama abaixo ou exporte OLLAMA_API_KEY no seu shell.</translation>
        </message>
        <message>
            <source>Monthly usage</source>
            <translation>Uso mensal</translation>
        </message>
        <message>
            <source>Session usage</source>
            <translation>Uso da sessão</translation>
        </message>
        <message>
            <source>Weekly usage</source>
            <translation>Uso semanal</translation>
        </message>
        <message>
            <source>No Ollama usage recorded yet for this period.</source>
            <translation>Nenhum uso do Ollama registrado neste período ainda.</translation>
        </message>
        <message>
            <source>Check connection</source>
            <translation>Verificar conexão</translation>
        </message>
        <message>
            <source>Apply</source>
            <translation>Aplicar</translation>
        </message>
        <message>
            <source>Monitoring off.</source>
            <translation>Monitoramento desativado.</translation>
        </message>
        <message>
            <source>Checking Ollama…</source>
            <translation>Verificando o Ollama…</translation>
        </message>
        <message>
            <source>Connecting to Ollama…</source>
            <translation>Conectando ao Ollama…</translation>
        </message>
        <message>
            <source>Listening at %1</source>
            <translation>Escutando em %1</translation>
        </message>
        <message>
            <source>Generation speed received for %1 model(s).</source>
            <translation>Velocidade de geração recebida para %1 modelo(s).</translation>
        </message>
        <message>
            <source>Waiting for a completed response through this address.</source>
            <translation>Aguardando uma resposta completa por este endereço.</translation>
        </message>
        <message>
            <source>Set your chat client's Ollama address to the one above, or run this in a terminal:</source>
            <translation>Defina o endereço do Ollama no seu cliente de chat como o acima ou execute isto em um terminal:</translation>
        </message>
        <message>
            <source>Keep Quibcrest open. Speed appears after each completed native Ollama response. Requests sent directly to the server address only provide model detection here.</source>
            <translation>Mantenha o Quibcrest aberto. A velocidade aparece após cada resposta nativa do Ollama concluída. Solicitações enviadas diretamente ao endereço do servidor servem aqui apenas para detectar modelos.</translation>
        </message>
        <message>
            <source>Monitor Ollama</source>
            <translation>Monitorar o Ollama</translation>
        </message>
        <message>
            <source>Open Ollama</source>
            <translation>Abrir o Ollama</translation>
        </message>
        <message>
            <source>Server address</source>
            <translation>Endereço do servidor</translation>
        </message>
        <message>
            <source>Ollama server address</source>
            <translation>Endereço do servidor Ollama</translation>
        </message>
        <message>
            <source>Detected models appear in Accounts → Connected. Model loading and unloading is checked every second.</source>
            <translation>Os modelos detectados aparecem em Contas → Conectadas. O carregamento e o descarregamento de modelos são verificados a cada segundo.</translation>
        </message>
        <message>
            <source>Measure speed and thinking</source>
            <translation>Medir velocidade e raciocínio</translation>
        </message>
        <message>
            <source>To measure responses, point your chat client to http://127.0.0.1:11435 and keep Quibcrest open.</source>
            <translation>Para medir as respostas, aponte seu cliente de chat para http://127.0.0.1:11435 e mantenha o Quibcrest aberto.</translation>
        </message>
        <message>
            <source>Speed and thinking</source>
            <translation>Velocidade e raciocínio</translation>
        </message>
        <message>
            <source>The saved Ollama API key could not be removed from the keyring.</source>
            <translation>Não foi possível remover do chaveiro a chave de API do Ollama salva.</translation>
        </message>
    </context>
</TS>
