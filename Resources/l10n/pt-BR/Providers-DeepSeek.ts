<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>DeepSeek reported no wallet for this account.</source>
            <translation>O DeepSeek não informou nenhuma carteira para esta conta.</translation>
        </message>
        <message>
            <source>DeepSeek's answer could not be read.</source>
            <translation>Não foi possível ler a resposta do DeepSeek.</translation>
        </message>
        <message>
            <source>Unnamed API key</source>
            <translation>Chave de API sem nome</translation>
        </message>
        <message>
            <source>Account usage (%1)</source>
            <translation>Uso da conta (%1)</translation>
        </message>
        <message>
            <source>Available tokens (estimate)</source>
            <translation>Tokens disponíveis (estimativa)</translation>
        </message>
        <message>
            <source>%1 available</source>
            <translation>%1 disponíveis</translation>
        </message>
    </context>
</TS>
