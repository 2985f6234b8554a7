<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Not a git repository</source>
            <translation>Não é um repositório git</translation>
        </message>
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
            <source>Invalid branch name</source>
            <translation>Nome de branch inválido</translation>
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
        <message>
            <source>The trash folder %1 cannot be used</source>
            <translation>A pasta da lixeira %1 não pode ser usada</translation>
        </message>
        <message>
            <source>Failed to stash changes</source>
            <translation>Falha ao guardar as alterações no stash</translation>
        </message>
        <message>
            <source>Could not move to trash: %1</source>
            <translation>Não foi possível mover para a lixeira: %1</translation>
        </message>
        <message>
            <source>Could not move to trash: %1 and %2 more</source>
            <translation>Não foi possível mover para a lixeira: %1 e mais %2</translation>
        </message>
        <message>
            <source>Cannot undo: detached HEAD</source>
            <translation>Não é possível desfazer: HEAD desanexado</translation>
        </message>
        <message>
            <source>Cannot undo: invalid branch name</source>
            <translation>Não é possível desfazer: nome de branch inválido</translation>
        </message>
        <message>
            <source>Invalid commit hash</source>
            <translation>Hash de commit inválido</translation>
        </message>
        <message>
            <source>Failed to revert commit</source>
            <translation>Falha ao reverter o commit</translation>
        </message>
        <message>
            <source>Failed to pop stash</source>
            <translation>Falha ao aplicar e remover o stash</translation>
        </message>
        <message>
            <source>Failed to apply stash</source>
            <translation>Falha ao aplicar o stash</translation>
        </message>
        <message>
            <source>Commit message cannot be empty</source>
            <translation>A mensagem do commit não pode ficar vazia</translation>
        </message>
        <message>
            <source>Commit message too long</source>
            <translation>Mensagem do commit muito longa</translation>
        </message>
        <message>
            <source>Nothing staged to commit</source>
            <translation>Nada preparado para o commit</translation>
        </message>
        <message>
            <source>Commit failed</source>
            <translation>Falha no commit</translation>
        </message>
        <message>
            <source>Amend failed</source>
            <translation>Falha ao emendar o commit</translation>
        </message>
        <message>
            <source>No remote configured</source>
            <translation>Nenhum remoto configurado</translation>
        </message>
        <message>
            <source>Fetch failed</source>
            <translation>Falha no fetch</translation>
        </message>
        <message>
            <source>Pull failed</source>
            <translation>Falha no pull</translation>
        </message>
        <message>
            <source>Push failed</source>
            <translation>Falha no push</translation>
        </message>
        <message>
            <source>Local changes are blocking the branch switch.</source>
            <translation>Alterações locais estão impedindo a troca de branch.</translation>
        </message>
        <message>
            <source>Failed to switch branch</source>
            <translation>Falha ao trocar de branch</translation>
        </message>
        <message>
            <source>Failed to delete branch</source>
            <translation>Falha ao excluir o branch</translation>
        </message>
        <message>
            <source>Invalid base branch name</source>
            <translation>Nome de branch base inválido</translation>
        </message>
        <message>
            <source>Failed to create branch</source>
            <translation>Falha ao criar o branch</translation>
        </message>
        <message>
            <source>Worktree path must be within home directory</source>
            <translation>O caminho da worktree deve estar dentro da pasta pessoal</translation>
        </message>
        <message>
            <source>Cannot remove the main worktree</source>
            <translation>Não é possível remover a worktree principal</translation>
        </message>
        <message>
            <source>Failed to remove worktree</source>
            <translation>Falha ao remover a worktree</translation>
        </message>
        <message>
            <source>Changes</source>
            <translation>Alterações</translation>
        </message>
        <message>
            <source>Branches</source>
            <translation>Branches</translation>
        </message>
        <message>
            <source>Worktrees</source>
            <translation>Worktrees</translation>
        </message>
    </context>
</TS>
