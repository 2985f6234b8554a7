<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Command not found: %1</source>
            <translation>Comando não encontrado: %1</translation>
        </message>
        <message>
            <source>Could not start %1: %2</source>
            <translation>Não foi possível iniciar %1: %2</translation>
        </message>
        <message>
            <source>%1 timed out after %2 seconds.</source>
            <translation>%1 excedeu o tempo limite de %2 segundos.</translation>
        </message>
        <message>
            <source>%1 printed too much output.</source>
            <translation>%1 produziu saída demais.</translation>
        </message>
        <message>
            <source>%1 was terminated by signal %2.</source>
            <translation>%1 foi encerrado pelo sinal %2.</translation>
        </message>
        <message>
            <source>%1 exited with status %2.</source>
            <translation>%1 terminou com o status %2.</translation>
        </message>
        <message>
            <source>Save changes to "%1"?</source>
            <translation>Salvar as alterações em "%1"?</translation>
        </message>
        <message>
            <source>Your changes are lost if you don't save them.</source>
            <translation>Suas alterações serão perdidas se você não as salvar.</translation>
        </message>
        <message>
            <source>Don't Save</source>
            <translation>Não salvar</translation>
        </message>
    </context>
</TS>
