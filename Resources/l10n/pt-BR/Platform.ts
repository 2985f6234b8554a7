<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>The file “%1” could not be saved.</source>
            <translation>Não foi possível salvar o arquivo “%1”.</translation>
        </message>
        <message>
            <source>The keyring did what was asked.</source>
            <translation>O chaveiro fez o que foi pedido.</translation>
        </message>
        <message>
            <source>The keyring holds no such item.</source>
            <translation>O chaveiro não tem esse item.</translation>
        </message>
        <message>
            <source>The keyring is locked. Unlock it and try again.</source>
            <translation>O chaveiro está bloqueado. Desbloqueie-o e tente de novo.</translation>
        </message>
        <message>
            <source>The keyring refused access.</source>
            <translation>O chaveiro recusou o acesso.</translation>
        </message>
        <message>
            <source>The keyring's unlock prompt was dismissed.</source>
            <translation>O pedido de desbloqueio do chaveiro foi fechado.</translation>
        </message>
        <message>
            <source>No keyring is available: no Secret Service answers on the session bus.</source>
            <translation>Nenhum chaveiro disponível: nenhum Secret Service responde no barramento da sessão.</translation>
        </message>
        <message>
            <source>The keyring already holds this item.</source>
            <translation>O chaveiro já tem este item.</translation>
        </message>
        <message>
            <source>The keyring could not make sense of the request.</source>
            <translation>O chaveiro não entendeu o pedido.</translation>
        </message>
        <message>
            <source>The keyring service failed.</source>
            <translation>O serviço do chaveiro falhou.</translation>
        </message>
    </context>
</TS>
