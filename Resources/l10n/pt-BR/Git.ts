<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Refused unsafe git argument: %1</source>
            <translation>Argumento inseguro do git recusado: %1</translation>
        </message>
        <message>
            <source>Nothing to commit</source>
            <translation>Nada para fazer commit</translation>
        </message>
        <message>
            <source>Git user name/email not configured</source>
            <translation>Nome de usuário/e-mail do Git não configurado</translation>
        </message>
        <message>
            <source>Pre-commit hook failed: %1</source>
            <translation>O hook pre-commit falhou: %1</translation>
        </message>
        <message>
            <source>(No diff available)</source>
            <translation>(Nenhuma diferença disponível)</translation>
        </message>
        <message>
            <source>Cannot read file</source>
            <translation>Não foi possível ler o arquivo</translation>
        </message>
        <message>
            <source>Cannot preview this file: it is a link, a special file or larger than 2 MB</source>
            <translation>Não é possível visualizar este arquivo: é um link, um arquivo especial ou maior que 2 MB</translation>
        </message>
        <message>
            <source>Image content unavailable</source>
            <translation>Conteúdo da imagem indisponível</translation>
        </message>
        <message>
            <source>Invalid commit hash</source>
            <translation>Hash de commit inválido</translation>
        </message>
        <message>
            <source>Invalid stash reference</source>
            <translation>Referência de stash inválida</translation>
        </message>
        <message>
            <source>Invalid hunk patch</source>
            <translation>Patch de trecho inválido</translation>
        </message>
        <message>
            <source>This hunk action is not available here</source>
            <translation>Esta ação de trecho não está disponível aqui</translation>
        </message>
        <message>
            <source>File is not in conflict state</source>
            <translation>O arquivo não está em conflito</translation>
        </message>
        <message>
            <source>Resolved content too large</source>
            <translation>Conteúdo resolvido grande demais</translation>
        </message>
        <message>
            <source>File is no longer in conflict state; reload changes</source>
            <translation>O arquivo não está mais em conflito; recarregue as alterações</translation>
        </message>
    </context>
</TS>
