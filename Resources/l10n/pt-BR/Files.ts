<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Could not create a folder for the drop (%1).</source>
            <translation>Não foi possível criar uma pasta para o item solto (%1).</translation>
        </message>
        <message>
            <source>The folder %1 is not private to you, so nothing was dropped into it.</source>
            <translation>A pasta %1 não é privada para você, então nada foi colocado nela.</translation>
        </message>
        <message>
            <source>Could not write %1 (%2).</source>
            <translation>Não foi possível gravar %1 (%2).</translation>
        </message>
        <message>
            <source>Empty file</source>
            <translation>Arquivo vazio</translation>
        </message>
        <message>
            <source>Dropped file too large</source>
            <translation>Arquivo solto grande demais</translation>
        </message>
        <message>
            <source>Could not resolve %1</source>
            <translation>Não foi possível resolver %1</translation>
        </message>
        <message>
            <source>Only http(s) URLs are supported</source>
            <translation>Somente URLs http(s) são compatíveis</translation>
        </message>
        <message>
            <source>Empty download</source>
            <translation>Download vazio</translation>
        </message>
        <message>
            <source>Too many redirects</source>
            <translation>Redirecionamentos demais</translation>
        </message>
        <message>
            <source>Invalid URL</source>
            <translation>URL inválida</translation>
        </message>
        <message>
            <source>Blocked host</source>
            <translation>Host bloqueado</translation>
        </message>
        <message>
            <source>Download timed out</source>
            <translation>O download expirou</translation>
        </message>
        <message>
            <source>Download failed (HTTP %1)</source>
            <translation>Falha no download (HTTP %1)</translation>
        </message>
        <message>
            <source>Download too large</source>
            <translation>Download grande demais</translation>
        </message>
    </context>
</TS>
