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
        <message>
            <source>File target changed; reopen it before saving</source>
            <translation>O destino do arquivo mudou; reabra-o antes de salvar</translation>
        </message>
        <message>
            <source>File too large to save (max %1MB)</source>
            <translation>Arquivo grande demais para salvar (máx. %1 MB)</translation>
        </message>
        <message>
            <source>File too large to open (max %1MB)</source>
            <translation>Arquivo grande demais para abrir (máx. %1 MB)</translation>
        </message>
        <message>
            <source>Cannot open this file</source>
            <translation>Não é possível abrir este arquivo</translation>
        </message>
        <message>
            <source>A file with that name already exists</source>
            <translation>Já existe um arquivo com esse nome</translation>
        </message>
        <message>
            <source>Name cannot be empty</source>
            <translation>O nome não pode ficar vazio</translation>
        </message>
        <message>
            <source>Name contains invalid characters</source>
            <translation>O nome contém caracteres inválidos</translation>
        </message>
        <message>
            <source>Folder already exists</source>
            <translation>A pasta já existe</translation>
        </message>
        <message>
            <source>File already exists</source>
            <translation>O arquivo já existe</translation>
        </message>
        <message>
            <source>Could not move %1 to the trash: %2</source>
            <translation>Não foi possível mover %1 para a lixeira: %2</translation>
        </message>
        <message>
            <source>Unknown error</source>
            <translation>Erro desconhecido</translation>
        </message>
        <message>
            <source>Could not list "%1": %2</source>
            <translation>Não foi possível listar "%1": %2</translation>
        </message>
        <message>
            <source>The folder of this file no longer exists</source>
            <translation>A pasta deste arquivo não existe mais</translation>
        </message>
        <message>
            <source>%1 is on another file system than the trash (%2), so it cannot be moved there. It is still where it was: delete it in the file manager or a terminal if it should go.</source>
            <translation>%1 está em outro sistema de arquivos que não o da lixeira (%2), por isso não pode ser movido para lá. Ele continua onde estava: apague-o no gerenciador de arquivos ou em um terminal se ele deve sair.</translation>
        </message>
    </context>
</TS>
