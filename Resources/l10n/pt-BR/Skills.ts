<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Could not read the saved TypeSafe key. Check disk permissions, or replace or remove the key.</source>
            <translation>Não foi possível ler a chave TypeSafe salva. Verifique as permissões do disco ou substitua ou remova a chave.</translation>
        </message>
        <message>
            <source>Enter a TypeSafe API key beginning with %1 (up to 512 characters).</source>
            <translation>Digite uma chave de API TypeSafe que comece com %1 (até 512 caracteres).</translation>
        </message>
        <message>
            <source>Could not save the TypeSafe key. Check disk permissions, then retry.</source>
            <translation>Não foi possível salvar a chave TypeSafe. Verifique as permissões do disco e tente novamente.</translation>
        </message>
        <message>
            <source>Could not remove the TypeSafe key. Check disk permissions and retry.</source>
            <translation>Não foi possível remover a chave TypeSafe. Verifique as permissões do disco e tente novamente.</translation>
        </message>
        <message>
            <source>"%1" cannot be passed to %2.</source>
            <translation>"%1" não pode ser passado para %2.</translation>
        </message>
        <message>
            <source>Peekaboo, the desktop-control tool, has no Linux version, so it cannot be installed here.</source>
            <translation>O Peekaboo, a ferramenta de controle da área de trabalho, não tem versão para Linux, por isso não pode ser instalado aqui.</translation>
        </message>
    </context>
</TS>
