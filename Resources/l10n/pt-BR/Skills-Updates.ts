<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Invalid update source.</source>
            <translation>Origem de atualização inválida.</translation>
        </message>
        <message>
            <source>The update source redirected somewhere Quibdeck does not download from.</source>
            <translation>A origem da atualização redirecionou para um local de onde o Quibdeck não baixa.</translation>
        </message>
        <message>
            <source>The update source sent more than Quibdeck accepts.</source>
            <translation>A origem da atualização enviou mais do que o Quibdeck aceita.</translation>
        </message>
        <message>
            <source>Update source returned HTTP %1. Retry later.</source>
            <translation>A origem da atualização retornou HTTP %1. Tente novamente mais tarde.</translation>
        </message>
        <message>
            <source>The download was empty. Retry later.</source>
            <translation>O download estava vazio. Tente novamente mais tarde.</translation>
        </message>
        <message>
            <source>The downloaded bundle could not be read: %1</source>
            <translation>Não foi possível ler o pacote baixado: %1</translation>
        </message>
        <message>
            <source>The expanded bundle is too large.</source>
            <translation>O pacote descompactado é grande demais.</translation>
        </message>
        <message>
            <source>Unsafe archive path.</source>
            <translation>Caminho de arquivo compactado inseguro.</translation>
        </message>
        <message>
            <source>Symbolic links are not allowed in the downloaded bundle.</source>
            <translation>Links simbólicos não são permitidos no pacote baixado.</translation>
        </message>
        <message>
            <source>The downloaded bundle holds an entry that is not a file or folder.</source>
            <translation>O pacote baixado contém um item que não é arquivo nem pasta.</translation>
        </message>
        <message>
            <source>Could not verify the source revision.</source>
            <translation>Não foi possível verificar a revisão da origem.</translation>
        </message>
        <message>
            <source>The source is too large to check out for a review (over %1 MB). Use the repository’s installer.</source>
            <translation>A fonte é grande demais para ser extraída para revisão (mais de %1 MB). Use o instalador do repositório.</translation>
        </message>
        <message>
            <source>The source is too large to download for a review (over %1 MB). Use the repository’s installer.</source>
            <translation>A fonte é grande demais para ser baixada para revisão (mais de %1 MB). Use o instalador do repositório.</translation>
        </message>
        <message>
            <source>The update could not note the process it starts, so it did not start it.</source>
            <translation>A atualização não conseguiu registrar o processo que inicia, por isso não o iniciou.</translation>
        </message>
        <message>
            <source>%1 (process %2), which the update started, is still running, so its backup was not put back. Once it has ended, use Repair.</source>
            <translation>%1 (processo %2), iniciado pela atualização, ainda está em execução, por isso o backup não foi restaurado. Quando ele terminar, use Reparar.</translation>
        </message>
        <message>
            <source>There is not enough free space on the disk for this: it needs %1 MB, and %2 MB are free. Free some space, then try again.</source>
            <translation>Não há espaço livre suficiente no disco para isso: são necessários %1 MB e há %2 MB livres. Libere espaço e tente novamente.</translation>
        </message>
        <message>
            <source>The disk ran out of space while the files were written. Free some space, then try again.</source>
            <translation>O disco ficou sem espaço enquanto os arquivos eram gravados. Libere espaço e tente novamente.</translation>
        </message>
        <message>
            <source>The source has too many files to check out for a review (over %1). Use the repository’s installer.</source>
            <translation>A fonte tem arquivos demais para ser extraída para revisão (mais de %1). Use o instalador do repositório.</translation>
        </message>
        <message>
            <source>The backup was put back, but %1 no longer matches it: something else changed it. The backup is in %2; copies of what stood there before are in %3.</source>
            <translation>O backup foi restaurado, mas %1 não corresponde mais a ele: outra coisa o alterou. O backup está em %2; cópias do que estava lá antes estão em %3.</translation>
        </message>
    </context>
</TS>
