<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Starting…</source>
            <translation>Iniciando…</translation>
        </message>
        <message>
            <source>Ready · %1</source>
            <translation>Pronto · %1</translation>
        </message>
        <message>
            <source>Cannot start relay. Check that port 11435 is free and the server uses a different port.</source>
            <translation>Não foi possível iniciar o relay. Verifique se a porta 11435 está livre e se o servidor usa outra porta.</translation>
        </message>
    </context>
</TS>
