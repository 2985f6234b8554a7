<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Refused unsafe git argument: %1</source>
            <translation>Argumento inseguro do git recusado: %1</translation>
        </message>
        <message>
            <source>Nothing to commit</source>
            <translation>Nada para fazer commit</translation>
        </message>
        <message>
            <source>Git user name/email not configured</source>
            <translation>Nome de usuário/e-mail do Git não configurado</translation>
        </message>
        <message>
            <source>Pre-commit hook failed: %1</source>
            <translation>O hook pre-commit falhou: %1</translation>
        </message>
    </context>
</TS>
