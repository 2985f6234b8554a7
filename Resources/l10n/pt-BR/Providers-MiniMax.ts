<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>The MiniMax API key could not be saved in the keyring.</source>
            <translation>Não foi possível salvar a chave de API do MiniMax no chaveiro.</translation>
        </message>
        <message>
            <source>No cookie was found in the pasted text.</source>
            <translation>Nenhum cookie foi encontrado no texto colado.</translation>
        </message>
        <message>
            <source>The MiniMax cookie could not be saved in the keyring.</source>
            <translation>Não foi possível salvar o cookie do MiniMax no chaveiro.</translation>
        </message>
        <message>
            <source>The saved MiniMax key or cookie could not be removed from the keyring.</source>
            <translation>Não foi possível remover do chaveiro a chave ou o cookie do MiniMax salvos.</translation>
        </message>
        <message>
            <source>MiniMax reported no usage windows</source>
            <translation>O MiniMax não informou nenhuma janela de uso</translation>
        </message>
        <message>
            <source>5h limit</source>
            <translation>Limite de 5 h</translation>
        </message>
        <message>
            <source>Weekly limit</source>
            <translation>Limite semanal</translation>
        </message>
    </context>
</TS>
