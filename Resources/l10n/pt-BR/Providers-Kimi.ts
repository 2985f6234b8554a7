<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>No Kimi Code plan on this account</source>
            <translation>Nenhum plano Kimi Code nesta conta</translation>
        </message>
        <message>
            <source>Run kimi and sign in with /login — it writes and refreshes the token this reads.</source>
            <translation>Execute kimi e entre com /login — ele grava e renova o token lido aqui.</translation>
        </message>
        <message>
            <source>5h limit</source>
            <translation>Limite de 5 h</translation>
        </message>
        <message>
            <source>No Kimi Code usage limits on this account</source>
            <translation>Nenhum limite de uso do Kimi Code nesta conta</translation>
        </message>
    </context>
</TS>
