<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Run grok login — it signs in and refreshes the token this reads.</source>
            <translation>Execute grok login — ele faz o login e renova o token lido aqui.</translation>
        </message>
        <message>
            <source>Grok Build</source>
            <translation>Grok Build</translation>
        </message>
        <message>
            <source>Weekly limit</source>
            <translation>Limite semanal</translation>
        </message>
        <message>
            <source>Grok has nothing metered on this account yet</source>
            <translation>O Grok ainda não mede nada nesta conta</translation>
        </message>
    </context>
</TS>
