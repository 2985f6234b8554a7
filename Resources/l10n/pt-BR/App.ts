<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Resetting…</source>
            <translation>Redefinindo…</translation>
        </message>
        <message>
            <source>Weekly Limit</source>
            <translation>Limite semanal</translation>
        </message>
        <message>
            <source>No reading</source>
            <translation>Sem dados</translation>
        </message>
        <message>
            <source>Waiting for the first reading…</source>
            <translation>Aguardando os primeiros dados…</translation>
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
            <source>Show limit information in the tray</source>
            <translation>Mostrar informações de limite na bandeja do sistema</translation>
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
            <source>Sign in %1…</source>
            <translation>Entrar no %1…</translation>
        </message>
        <message>
            <source>Sign out of %1</source>
            <translation>Sair do %1</translation>
        </message>
        <message>
            <source>Could not sign out of %1</source>
            <translation>Não foi possível sair do %1</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Erro</translation>
        </message>
        <message>
            <source>Log out</source>
            <translation>Sair da sessão</translation>
        </message>
        <message>
            <source>Message</source>
            <translation>Mensagem</translation>
        </message>
        <message>
            <source>Suspend failed</source>
            <translation>Falha ao suspender</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Aviso</translation>
        </message>
        <message>
            <source>Log in</source>
            <translation>Entrar na sessão</translation>
        </message>
        <message>
            <source>Attention</source>
            <translation>Atenção</translation>
        </message>
        <message>
            <source>Bell</source>
            <translation>Sino</translation>
        </message>
        <message>
            <source>Information</source>
            <translation>Informação</translation>
        </message>
        <message>
            <source>Power plugged in</source>
            <translation>Energia conectada</translation>
        </message>
        <message>
            <source>Network connected</source>
            <translation>Rede conectada</translation>
        </message>
        <message>
            <source>Volume change</source>
            <translation>Mudança de volume</translation>
        </message>
        <message>
            <source>Quibcrest is already running but busy</source>
            <translation>O Quibcrest já está aberto, mas ocupado</translation>
        </message>
        <message>
            <source>It did not answer in time. It holds open terminals, so it was left running. Try again in a moment.</source>
            <translation>Ele não respondeu a tempo. Há terminais abertos nele, então ele continua em execução. Tente de novo em instantes.</translation>
        </message>
        <message>
            <source>Open Quib Deck</source>
            <translation>Abrir o Quib Deck</translation>
        </message>
    </context>
</TS>
