<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Token Saver</source>
            <translation>Economia de tokens</translation>
        </message>
        <message>
            <source>UI</source>
            <translation>Interface</translation>
        </message>
        <message>
            <source>Brain</source>
            <translation>Cérebro</translation>
        </message>
        <message>
            <source>Security</source>
            <translation>Segurança</translation>
        </message>
        <message>
            <source>Development</source>
            <translation>Desenvolvimento</translation>
        </message>
        <message>
            <source>My Skills</source>
            <translation>Minhas skills</translation>
        </message>
        <message>
            <source>Use https://%1/owner/repository or owner/repository.</source>
            <translation>Use https://%1/owner/repository ou owner/repository.</translation>
        </message>
        <message>
            <source>Could not read saved skill repositories. The original file has been preserved.</source>
            <translation>Não foi possível ler os repositórios de skills salvos. O arquivo original foi preservado.</translation>
        </message>
        <message>
            <source>Only your added repositories can be removed from this list.</source>
            <translation>Somente os repositórios que você adicionou podem ser removidos desta lista.</translation>
        </message>
        <message>
            <source>Could not create the folder %1: %2</source>
            <translation>Não foi possível criar a pasta %1: %2</translation>
        </message>
    </context>
</TS>
