<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>No OpenCode Go subscription on this key</source>
            <translation>Nenhuma assinatura OpenCode Go nesta chave</translation>
        </message>
        <message>
            <source>Usage rides on the opencode-go key OpenCode stores on sign-in — connect Go inside OpenCode (`opencode auth login`) and the notch reads it.</source>
            <translation>O uso vem da chave opencode-go que o OpenCode salva ao entrar — conecte o Go no OpenCode (`opencode auth login`) e o notch a lê.</translation>
        </message>
        <message>
            <source>Monthly limit</source>
            <translation>Limite mensal</translation>
        </message>
    </context>
</TS>
