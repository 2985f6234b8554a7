<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Daily pace</source>
            <translation>Ritmo diário</translation>
        </message>
        <message>
            <source>%1% deficit</source>
            <translation>%1% de déficit</translation>
        </message>
        <message>
            <source>%1% reserved</source>
            <translation>%1% de reserva</translation>
        </message>
        <message>
            <source>%1% used</source>
            <translation>%1% usado</translation>
        </message>
        <message>
            <source>Spent</source>
            <translation>Gasto</translation>
        </message>
        <message>
            <source>Remaining</source>
            <translation>Restante</translation>
        </message>
        <message>
            <source>Funded</source>
            <translation>Financiado</translation>
        </message>
        <message>
            <source>Very slow</source>
            <translation>Muito lento</translation>
        </message>
        <message>
            <source>Smooth</source>
            <translation>Fluido</translation>
        </message>
        <message>
            <source>Very fast</source>
            <translation>Muito rápido</translation>
        </message>
        <message>
            <source>Model size</source>
            <translation>Tamanho do modelo</translation>
        </message>
        <message>
            <source>Memory</source>
            <translation>Memória</translation>
        </message>
        <message>
            <source>VRAM</source>
            <translation>VRAM</translation>
        </message>
        <message>
            <source>RAM</source>
            <translation>RAM</translation>
        </message>
        <message>
            <source>Unavailable</source>
            <translation>Indisponível</translation>
        </message>
        <message>
            <source>Last speed (derived)</source>
            <translation>Última velocidade (derivada)</translation>
        </message>
        <message>
            <source>Not measured</source>
            <translation>Não medida</translation>
        </message>
        <message>
            <source>Speed band</source>
            <translation>Faixa de velocidade</translation>
        </message>
        <message>
            <source>Context limit</source>
            <translation>Limite de contexto</translation>
        </message>
        <message>
            <source>Quantization</source>
            <translation>Quantização</translation>
        </message>
        <message>
            <source>Pending</source>
            <translation>Pendente</translation>
        </message>
        <message>
            <source>Unloads</source>
            <translation>Descarrega</translation>
        </message>
        <message>
            <source>Measured</source>
            <translation>Medida</translation>
        </message>
        <message>
            <source>Context used</source>
            <translation>Contexto usado</translation>
        </message>
        <message>
            <source>Tokens today</source>
            <translation>Tokens hoje</translation>
        </message>
        <message>
            <source>Requests today</source>
            <translation>Solicitações hoje</translation>
        </message>
        <message>
            <source>Reasoning share</source>
            <translation>Parcela de raciocínio</translation>
        </message>
        <message>
            <source>Draft accepted</source>
            <translation>Rascunho aceito</translation>
        </message>
        <message>
            <source>No unused resets</source>
            <translation>Nenhuma redefinição não usada</translation>
        </message>
        <message>
            <source>1 unused reset</source>
            <translation>1 redefinição não usada</translation>
        </message>
        <message>
            <source>%1 unused resets</source>
            <translation>%1 redefinições não usadas</translation>
        </message>
        <message>
            <source>Expires %1</source>
            <translation>Expira %1</translation>
        </message>
        <message>
            <source>Next expires %1</source>
            <translation>Próxima expira %1</translation>
        </message>
        <message>
            <source>Unused resets</source>
            <translation>Redefinições não usadas</translation>
        </message>
        <message>
            <source>Lifetime tokens</source>
            <translation>Tokens no total</translation>
        </message>
        <message>
            <source>Peak tokens</source>
            <translation>Pico de tokens</translation>
        </message>
        <message>
            <source>Longest chat</source>
            <translation>Conversa mais longa</translation>
        </message>
        <message>
            <source>Current streak</source>
            <translation>Sequência atual</translation>
        </message>
        <message>
            <source>Longest streak</source>
            <translation>Maior sequência</translation>
        </message>
        <message>
            <source>Today</source>
            <translation>Hoje</translation>
        </message>
        <message>
            <source>30-day tokens</source>
            <translation>Tokens em 30 dias</translation>
        </message>
        <message>
            <source>peak %1</source>
            <translation>pico %1</translation>
        </message>
        <message>
            <source>Tokens</source>
            <translation>Tokens</translation>
        </message>
        <message>
            <source>Cost</source>
            <translation>Custo</translation>
        </message>
        <message>
            <source>Requests</source>
            <translation>Pedidos</translation>
        </message>
        <message>
            <source>API keys</source>
            <translation>Chaves API</translation>
        </message>
        <message>
            <source>Off-peak pricing · baseline</source>
            <translation>Preço fora de pico · base</translation>
        </message>
        <message>
            <source>Peak pricing · 2× off-peak</source>
            <translation>Preço de pico · 2× fora de pico</translation>
        </message>
        <message>
            <source>Next off-peak</source>
            <translation>Próximo fora de pico</translation>
        </message>
        <message>
            <source>Next peak</source>
            <translation>Próximo pico</translation>
        </message>
        <message>
            <source>Usage details</source>
            <translation>Detalhes de uso</translation>
        </message>
        <message>
            <source>Pricing</source>
            <translation>Preço</translation>
        </message>
        <message>
            <source>Daily tokens</source>
            <translation>Tokens por dia</translation>
        </message>
        <message>
            <source>Daily cost</source>
            <translation>Custo por dia</translation>
        </message>
        <message>
            <source>%1 · Local</source>
            <translation>%1 · Local</translation>
        </message>
        <message>
            <source>%1 Usage</source>
            <translation>Uso de %1</translation>
        </message>
        <message>
            <source>working</source>
            <translation>trabalhando</translation>
        </message>
        <message>
            <source>waiting</source>
            <translation>aguardando</translation>
        </message>
        <message>
            <source>complete</source>
            <translation>concluído</translation>
        </message>
        <message>
            <source>idle</source>
            <translation>ocioso</translation>
        </message>
        <message>
            <source>and %1 more</source>
            <translation>e mais %1</translation>
        </message>
        <message>
            <source>%1 Reset</source>
            <translation>%1 redefinido</translation>
        </message>
        <message>
            <source>%1 Limit Reached</source>
            <translation>%1: limite atingido</translation>
        </message>
        <message>
            <source>%1 Weekly Limit</source>
            <translation>%1: limite semanal</translation>
        </message>
        <message>
            <source>%1 limit refreshed</source>
            <translation>%1: limite renovado</translation>
        </message>
        <message>
            <source>%1 limit is spent</source>
            <translation>%1: limite esgotado</translation>
        </message>
        <message>
            <source>Quota is available (0% used)</source>
            <translation>Cota disponível (0% usado)</translation>
        </message>
        <message>
            <source>Session limit reached (100% used)</source>
            <translation>Limite da sessão atingido (100% usado)</translation>
        </message>
        <message>
            <source>Weekly limit reached (100% used)</source>
            <translation>Limite semanal atingido (100% usado)</translation>
        </message>
        <message>
            <source>Next reset</source>
            <translation>Próxima redefinição</translation>
        </message>
        <message>
            <source>Resets at</source>
            <translation>Redefine às</translation>
        </message>
    </context>
</TS>
