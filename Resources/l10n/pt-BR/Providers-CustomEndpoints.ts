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
    </context>
</TS>
