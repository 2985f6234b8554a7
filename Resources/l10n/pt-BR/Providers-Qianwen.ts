<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>QianwenAI refused the request.</source>
            <translation>O QianwenAI recusou a solicitação.</translation>
        </message>
        <message>
            <source>QianwenAI reported no Token Plan usage</source>
            <translation>O QianwenAI não informou uso do Token Plan</translation>
        </message>
        <message>
            <source>Weekly limit</source>
            <translation>Limite semanal</translation>
        </message>
    </context>
</TS>
