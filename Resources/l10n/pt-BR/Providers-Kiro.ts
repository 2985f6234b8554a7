<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Run kiro-cli login — it writes and refreshes the session this reads.</source>
            <translation>Execute kiro-cli login — ele grava e renova a sessão lida aqui.</translation>
        </message>
        <message>
            <source>Kiro CLI is not installed</source>
            <translation>O Kiro CLI não está instalado</translation>
        </message>
        <message>
            <source>Credits</source>
            <translation>Créditos</translation>
        </message>
        <message>
            <source>Overage</source>
            <translation>Excedente</translation>
        </message>
        <message>
            <source>Kiro CLI reported no usage</source>
            <translation>O Kiro CLI não informou nenhum uso</translation>
        </message>
        <message>
            <source>Bonus</source>
            <translation>Bônus</translation>
        </message>
    </context>
</TS>
