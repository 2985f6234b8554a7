<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>The address must start with http:// or https://</source>
            <translation>O endereço deve começar com http:// ou https://</translation>
        </message>
        <message>
            <source>The endpoint did not answer in time</source>
            <translation>O endpoint não respondeu a tempo</translation>
        </message>
        <message>
            <source>Could not reach the endpoint</source>
            <translation>Não foi possível acessar o endpoint</translation>
        </message>
        <message>
            <source>Not an HTTP endpoint</source>
            <translation>Não é um endpoint HTTP</translation>
        </message>
        <message>
            <source>The endpoint answered %1</source>
            <translation>O endpoint respondeu %1</translation>
        </message>
        <message>
            <source>Custom Endpoint</source>
            <translation>Endpoint personalizado</translation>
        </message>
        <message>
            <source>Configure endpoint details and credentials in Settings.</source>
            <translation>Configure os detalhes e as credenciais do endpoint nos Ajustes.</translation>
        </message>
        <message>
            <source>Tokens Used</source>
            <translation>Tokens usados</translation>
        </message>
        <message>
            <source>Total Spend</source>
            <translation>Gasto total</translation>
        </message>
        <message>
            <source>Remaining Tokens</source>
            <translation>Tokens restantes</translation>
        </message>
        <message>
            <source>Remaining Budget</source>
            <translation>Orçamento restante</translation>
        </message>
        <message>
            <source>%1 / %2 tokens remaining</source>
            <translation>%1 / %2 tokens restantes</translation>
        </message>
        <message>
            <source>%1 / %2 remaining</source>
            <translation>%1 / %2 restantes</translation>
        </message>
        <message>
            <source>Monthly Tokens</source>
            <translation>Tokens mensais</translation>
        </message>
        <message>
            <source>Monthly Budget</source>
            <translation>Orçamento mensal</translation>
        </message>
        <message>
            <source>%1 / %2 tokens</source>
            <translation>%1 / %2 tokens</translation>
        </message>
        <message>
            <source>Tokens: %1</source>
            <translation>Tokens: %1</translation>
        </message>
        <message>
            <source>Spend: %1</source>
            <translation>Gasto: %1</translation>
        </message>
        <message>
            <source>%1 / %2 left</source>
            <translation>%1 / %2 restantes</translation>
        </message>
        <message>
            <source>%1 ms</source>
            <translation>%1 ms</translation>
        </message>
        <message>
            <source>URL must start with http:// or https:// and have a valid host.</source>
            <translation>A URL deve começar com http:// ou https:// e ter um host válido.</translation>
        </message>
        <message>
            <source>This endpoint was deleted while you were editing it, so nothing was saved.</source>
            <translation>Este endpoint foi excluído enquanto você o editava, então nada foi salvo.</translation>
        </message>
        <message>
            <source>The API key could not be saved in the keyring, so nothing was saved.</source>
            <translation>Não foi possível salvar a chave de API no chaveiro, então nada foi salvo.</translation>
        </message>
        <message>
            <source>Test</source>
            <translation>Testar</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Editar</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Excluir</translation>
        </message>
        <message>
            <source>e.g. My OpenRouter, Local vLLM</source>
            <translation>ex.: Meu OpenRouter, vLLM local</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nome</translation>
        </message>
        <message>
            <source>Base URL</source>
            <translation>URL base</translation>
        </message>
        <message>
            <source>sk-... (optional for local)</source>
            <translation>sk-... (opcional para uso local)</translation>
        </message>
        <message>
            <source>API Key</source>
            <translation>Chave de API</translation>
        </message>
        <message>
            <source>Auth Header</source>
            <translation>Cabeçalho de autenticação</translation>
        </message>
        <message>
            <source>Test Connection &amp; Fetch Models</source>
            <translation>Testar conexão e buscar modelos</translation>
        </message>
        <message>
            <source>Model name (e.g. gpt-4o, llama-3.3)</source>
            <translation>Nome do modelo (ex.: gpt-4o, llama-3.3)</translation>
        </message>
        <message>
            <source>Model</source>
            <translation>Modelo</translation>
        </message>
        <message>
            <source>Upload Custom Image...</source>
            <translation>Enviar imagem personalizada…</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>Remover</translation>
        </message>
        <message>
            <source>Appearance &amp; Icon</source>
            <translation>Aparência e ícone</translation>
        </message>
        <message>
            <source>Ring Accent</source>
            <translation>Destaque do anel</translation>
        </message>
        <message>
            <source>Icon</source>
            <translation>Ícone</translation>
        </message>
        <message>
            <source>USD ($)</source>
            <translation>USD ($)</translation>
        </message>
        <message>
            <source>Tokens (Millions)</source>
            <translation>Tokens (milhões)</translation>
        </message>
        <message>
            <source>e.g. 10.0 (leave empty for unlimited)</source>
            <translation>ex.: 10.0 (deixe vazio para ilimitado)</translation>
        </message>
        <message>
            <source>Monthly Budget (M tokens)</source>
            <translation>Orçamento mensal (M tokens)</translation>
        </message>
        <message>
            <source>e.g. 2.5</source>
            <translation>ex.: 2.5</translation>
        </message>
        <message>
            <source>Tokens Used (M tokens)</source>
            <translation>Tokens usados (M tokens)</translation>
        </message>
        <message>
            <source>e.g. 20.00 (leave empty for unlimited)</source>
            <translation>ex.: 20.00 (deixe vazio para ilimitado)</translation>
        </message>
        <message>
            <source>Monthly Budget ($)</source>
            <translation>Orçamento mensal ($)</translation>
        </message>
        <message>
            <source>e.g. 4.25</source>
            <translation>ex.: 4.25</translation>
        </message>
        <message>
            <source>Current Spend ($)</source>
            <translation>Gasto atual ($)</translation>
        </message>
        <message>
            <source>Show token count instead of percentage (%)</source>
            <translation>Mostrar contagem de tokens em vez de porcentagem (%)</translation>
        </message>
        <message>
            <source>Show dollar amount ($) instead of percentage (%)</source>
            <translation>Mostrar valor em dólares ($) em vez de porcentagem (%)</translation>
        </message>
        <message>
            <source>Show remaining budget instead of spent</source>
            <translation>Mostrar orçamento restante em vez do gasto</translation>
        </message>
        <message>
            <source>Reset Tokens</source>
            <translation>Zerar tokens</translation>
        </message>
        <message>
            <source>Reset Spend</source>
            <translation>Zerar gasto</translation>
        </message>
        <message>
            <source>Monthly Budget &amp; Spend Tracking</source>
            <translation>Orçamento mensal e acompanhamento de gastos</translation>
        </message>
        <message>
            <source>Tracking Unit</source>
            <translation>Unidade de acompanhamento</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Save Endpoint</source>
            <translation>Salvar endpoint</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>Mostrar</translation>
        </message>
        <message>
            <source>Testing…</source>
            <translation>Testando…</translation>
        </message>
        <message>
            <source>%1 (%2 ms)</source>
            <translation>%1 (%2 ms)</translation>
        </message>
        <message>
            <source>Select a model...</source>
            <translation>Selecione um modelo…</translation>
        </message>
        <message>
            <source>Images (*.png *.jpg *.jpeg *.svg *.gif *.bmp *.webp)</source>
            <translation>Imagens (*.png *.jpg *.jpeg *.svg *.gif *.bmp *.webp)</translation>
        </message>
        <message>
            <source>Add Endpoint</source>
            <translation>Adicionar endpoint</translation>
        </message>
        <message>
            <source>Custom Endpoints</source>
            <translation>Endpoints personalizados</translation>
        </message>
        <message>
            <source>Connect any OpenAI-compatible API, local inference runtime, or custom proxy.</source>
            <translation>Conecte qualquer API compatível com OpenAI, runtime de inferência local ou proxy personalizado.</translation>
        </message>
        <message>
            <source>Configured Endpoints</source>
            <translation>Endpoints configurados</translation>
        </message>
        <message>
            <source>No custom endpoints yet. Click 'Add Endpoint' or pick a Quick Template to get started.</source>
            <translation>Nenhum endpoint personalizado ainda. Clique em “Adicionar endpoint” ou escolha um modelo rápido para começar.</translation>
        </message>
        <message>
            <source>Hide Templates</source>
            <translation>Ocultar modelos</translation>
        </message>
        <message>
            <source>Quick Templates</source>
            <translation>Modelos rápidos</translation>
        </message>
        <message>
            <source>Scanning…</source>
            <translation>Procurando…</translation>
        </message>
        <message>
            <source>Scan Local Engines</source>
            <translation>Procurar mecanismos locais</translation>
        </message>
        <message>
            <source>New Custom Endpoint</source>
            <translation>Novo endpoint personalizado</translation>
        </message>
        <message>
            <source>Edit Endpoint</source>
            <translation>Editar endpoint</translation>
        </message>
        <message>
            <source>Discovered Local Services:</source>
            <translation>Serviços locais encontrados:</translation>
        </message>
        <message>
            <source>Add to Endpoints</source>
            <translation>Adicionar aos endpoints</translation>
        </message>
        <message>
            <source>Choose a preset to pre-fill settings:</source>
            <translation>Escolha uma predefinição para preencher os ajustes:</translation>
        </message>
        <message>
            <source>The API key of %1 could not be removed from the keyring.</source>
            <translation>Não foi possível remover do chaveiro a chave de API de %1.</translation>
        </message>
    </context>
</TS>
