<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Connecting…</source>
            <translation>Conectando…</translation>
        </message>
        <message>
            <source>Connected · %1 loaded</source>
            <translation>Conectado · %1 carregado(s)</translation>
        </message>
        <message>
            <source>Reading LM Studio's server log…</source>
            <translation>Lendo o log do servidor do LM Studio…</translation>
        </message>
        <message>
            <source>No requests found in LM Studio's server log yet.</source>
            <translation>Nenhuma solicitação no log do servidor do LM Studio ainda.</translation>
        </message>
        <message>
            <source>Today: %1 requests · %2 tokens in · %3 out, across %4 model(s) with history.</source>
            <translation>Hoje: %1 solicitações · %2 tokens de entrada · %3 de saída, em %4 modelo(s) com histórico.</translation>
        </message>
    </context>
</TS>
