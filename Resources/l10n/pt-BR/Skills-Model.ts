<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Terminal is not ready</source>
            <translation>O terminal não está pronto</translation>
        </message>
        <message>
            <source>%1 is busy. Wait for it to finish.</source>
            <translation>%1 está ocupado. Aguarde até que termine.</translation>
        </message>
        <message>
            <source>Nothing was installed for %1.</source>
            <translation>Nada foi instalado para %1.</translation>
        </message>
        <message>
            <source>%1 installed. Setup options are now available.</source>
            <translation>%1 instalado. As opções de configuração já estão disponíveis.</translation>
        </message>
        <message>
            <source>%1 updated. Restart %2 to apply.</source>
            <translation>%1 atualizado. Reinicie o %2 para aplicar.</translation>
        </message>
        <message>
            <source>Command copied. Paste it into your agent conversation.</source>
            <translation>Comando copiado. Cole-o na conversa com o seu agente.</translation>
        </message>
        <message>
            <source>Could not copy the command.</source>
            <translation>Não foi possível copiar o comando.</translation>
        </message>
        <message>
            <source>Repository is already in your list.</source>
            <translation>O repositório já está na sua lista.</translation>
        </message>
        <message>
            <source>Repository saved. Choose skills to install.</source>
            <translation>Repositório salvo. Escolha as skills para instalar.</translation>
        </message>
        <message>
            <source>Removed from list. Installed skills are kept.</source>
            <translation>Removido da lista. As skills instaladas são mantidas.</translation>
        </message>
        <message>
            <source>Key saved. Open a new terminal to use it.</source>
            <translation>Chave salva. Abra um novo terminal para usá-la.</translation>
        </message>
        <message>
            <source>Key removed. Close existing terminals to stop using their previous key.</source>
            <translation>Chave removida. Feche os terminais abertos para que deixem de usar a chave anterior.</translation>
        </message>
        <message>
            <source>Updated. Restart your agent to use the new version.</source>
            <translation>Atualizado. Reinicie o seu agente para usar a nova versão.</translation>
        </message>
        <message>
            <source>Previous files restored. Restart your agent.</source>
            <translation>Arquivos anteriores restaurados. Reinicie o seu agente.</translation>
        </message>
        <message>
            <source>An interrupted update of %1 was undone. The previous files are back.</source>
            <translation>Uma atualização interrompida de %1 foi desfeita. Os arquivos anteriores estão de volta.</translation>
        </message>
        <message>
            <source>The interrupted update could not be undone. Use Repair to settle it.</source>
            <translation>Não foi possível desfazer a atualização interrompida. Use Reparar para resolvê-la.</translation>
        </message>
        <message>
            <source>The files as they are now were kept. Copies are in the backup folder.</source>
            <translation>Os arquivos foram mantidos como estão agora. Há cópias na pasta de backup.</translation>
        </message>
    </context>
</TS>
