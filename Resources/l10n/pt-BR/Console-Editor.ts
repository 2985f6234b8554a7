<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>This file is too large to edit here</source>
            <translation>Este arquivo é grande demais para editar aqui</translation>
        </message>
        <message>
            <source>It is %1. Open it in its default app instead.</source>
            <translation>Ele tem %1. Abra-o no app padrão.</translation>
        </message>
        <message>
            <source>This looks like a binary file</source>
            <translation>Parece um arquivo binário</translation>
        </message>
        <message>
            <source>It can't be shown as text. Open it in its default app instead.</source>
            <translation>Ele não pode ser exibido como texto. Abra-o no app padrão.</translation>
        </message>
        <message>
            <source>Not UTF-8</source>
            <translation>Não é UTF-8</translation>
        </message>
        <message>
            <source>UTF-8 with BOM</source>
            <translation>UTF-8 com BOM</translation>
        </message>
        <message>
            <source>Line numbers</source>
            <translation>Números de linha</translation>
        </message>
        <message>
            <source>Unfold (Ctrl+Alt+])</source>
            <translation>Expandir (Ctrl+Alt+])</translation>
        </message>
        <message>
            <source>Close %1 (Ctrl+W)</source>
            <translation>Fechar %1 (Ctrl+W)</translation>
        </message>
        <message>
            <source>Ctrl+Tab next file, Ctrl+Shift+Tab previous</source>
            <translation>Ctrl+Tab próximo arquivo, Ctrl+Shift+Tab anterior</translation>
        </message>
        <message>
            <source>Close Others</source>
            <translation>Fechar outros</translation>
        </message>
        <message>
            <source>Close All</source>
            <translation>Fechar todos</translation>
        </message>
        <message>
            <source>Deleted on disk</source>
            <translation>Excluído no disco</translation>
        </message>
        <message>
            <source>Another app deleted this file.</source>
            <translation>Outro app excluiu este arquivo.</translation>
        </message>
        <message>
            <source>Another app deleted this file</source>
            <translation>Outro app excluiu este arquivo</translation>
        </message>
        <message>
            <source>Changed on disk</source>
            <translation>Alterado no disco</translation>
        </message>
        <message>
            <source>Read only</source>
            <translation>Somente leitura</translation>
        </message>
        <message>
            <source>Wrap Lines</source>
            <translation>Quebrar linhas</translation>
        </message>
        <message>
            <source>Find (Ctrl+F)</source>
            <translation>Buscar (Ctrl+F)</translation>
        </message>
        <message>
            <source>Ln %1, Col %2</source>
            <translation>Ln %1, Col %2</translation>
        </message>
        <message>
            <source>%1 selected</source>
            <translation>%1 selecionado(s)</translation>
        </message>
        <message>
            <source>Go to Line (Ctrl+L)</source>
            <translation>Ir para a linha (Ctrl+L)</translation>
        </message>
        <message>
            <source>Go to line</source>
            <translation>Ir para a linha</translation>
        </message>
        <message>
            <source>Loading</source>
            <translation>Carregando</translation>
        </message>
        <message>
            <source>This file could not be opened</source>
            <translation>Não foi possível abrir este arquivo</translation>
        </message>
        <message>
            <source>Open in Default App</source>
            <translation>Abrir no app padrão</translation>
        </message>
        <message>
            <source>Save (Ctrl+S)</source>
            <translation>Salvar (Ctrl+S)</translation>
        </message>
        <message>
            <source>Close All Editors</source>
            <translation>Fechar todos os editores</translation>
        </message>
        <message>
            <source>On</source>
            <translation>Ativado</translation>
        </message>
        <message>
            <source>Edit as Text</source>
            <translation>Editar como texto</translation>
        </message>
        <message>
            <source>No application can open this file</source>
            <translation>Nenhum aplicativo pode abrir este arquivo</translation>
        </message>
        <message>
            <source>Line</source>
            <translation>Linha</translation>
        </message>
        <message>
            <source>Line number</source>
            <translation>Número da linha</translation>
        </message>
        <message>
            <source>Find</source>
            <translation>Buscar</translation>
        </message>
        <message>
            <source>Previous</source>
            <translation>Anterior</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>Próximo</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Replace</source>
            <translation>Substituir</translation>
        </message>
        <message>
            <source>Replace All</source>
            <translation>Substituir tudo</translation>
        </message>
        <message>
            <source>This file has lines too long to edit here</source>
            <translation>Este arquivo tem linhas longas demais para editar aqui</translation>
        </message>
        <message>
            <source>Its longest line has %1 characters. Open it in its default app instead.</source>
            <translation>A linha mais longa tem %1 caracteres. Abra-o no app padrão.</translation>
        </message>
        <message>
            <source>No results</source>
            <translation>Nenhum resultado</translation>
        </message>
        <message>
            <source>Another app changed "%1"</source>
            <translation>Outro app alterou "%1"</translation>
        </message>
        <message>
            <source>Saving now replaces its version with yours.</source>
            <translation>Salvar agora substitui a versão dele pela sua.</translation>
        </message>
        <message>
            <source>Keep Mine</source>
            <translation>Manter a minha</translation>
        </message>
        <message>
            <source>Take Theirs</source>
            <translation>Usar a dele</translation>
        </message>
        <message>
            <source>Compare</source>
            <translation>Comparar</translation>
        </message>
        <message>
            <source>The marks show where your text differs from the file on disk</source>
            <translation>As marcas mostram onde seu texto difere do arquivo no disco</translation>
        </message>
        <message>
            <source>Another app changed this file. Saving asks which version to keep.</source>
            <translation>Outro app alterou este arquivo. Ao salvar, você escolhe qual versão manter.</translation>
        </message>
        <message>
            <source>Save "%1" As</source>
            <translation>Salvar "%1" como</translation>
        </message>
        <message>
            <source>Its folder no longer exists. Enter a path in the project; missing folders are made.</source>
            <translation>A pasta dele não existe mais. Digite um caminho no projeto; as pastas que faltam serão criadas.</translation>
        </message>
        <message>
            <source>Path in the project</source>
            <translation>Caminho no projeto</translation>
        </message>
    </context>
</TS>
