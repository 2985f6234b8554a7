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
        <message>
            <source>Changes refreshed</source>
            <translation>Alterações atualizadas</translation>
        </message>
        <message>
            <source>Branches refreshed</source>
            <translation>Branches atualizados</translation>
        </message>
        <message>
            <source>Worktrees refreshed</source>
            <translation>Worktrees atualizados</translation>
        </message>
        <message>
            <source>No project selected</source>
            <translation>Nenhum projeto selecionado</translation>
        </message>
        <message>
            <source>Fetched from remote</source>
            <translation>Buscado do remoto</translation>
        </message>
        <message>
            <source>File staged</source>
            <translation>Arquivo preparado</translation>
        </message>
        <message>
            <source>Failed to stage file</source>
            <translation>Falha ao preparar o arquivo</translation>
        </message>
        <message>
            <source>File unstaged</source>
            <translation>Arquivo removido da preparação</translation>
        </message>
        <message>
            <source>Failed to unstage file</source>
            <translation>Falha ao remover o arquivo da preparação</translation>
        </message>
        <message>
            <source>Discard changes to "%1"?</source>
            <translation>Descartar as alterações em "%1"?</translation>
        </message>
        <message>
            <source>Discard</source>
            <translation>Descartar</translation>
        </message>
        <message>
            <source>Changes discarded</source>
            <translation>Alterações descartadas</translation>
        </message>
        <message>
            <source>Failed to discard changes</source>
            <translation>Falha ao descartar as alterações</translation>
        </message>
        <message>
            <source>Stash %1</source>
            <translation>Guardar %1 no stash</translation>
        </message>
        <message>
            <source>Stash all changes</source>
            <translation>Guardar todas as alterações no stash</translation>
        </message>
        <message>
            <source>Message (optional)</source>
            <translation>Mensagem (opcional)</translation>
        </message>
        <message>
            <source>File stashed</source>
            <translation>Arquivo guardado no stash</translation>
        </message>
        <message>
            <source>Changes stashed</source>
            <translation>Alterações guardadas no stash</translation>
        </message>
        <message>
            <source>Failed to stash</source>
            <translation>Falha ao guardar no stash</translation>
        </message>
        <message>
            <source>All files staged</source>
            <translation>Todos os arquivos preparados</translation>
        </message>
        <message>
            <source>Failed to stage all</source>
            <translation>Falha ao preparar tudo</translation>
        </message>
        <message>
            <source>All files unstaged</source>
            <translation>Todos os arquivos removidos da preparação</translation>
        </message>
        <message>
            <source>Failed to unstage all</source>
            <translation>Falha ao remover tudo da preparação</translation>
        </message>
        <message>
            <source>Discard all unstaged changes?</source>
            <translation>Descartar todas as alterações não preparadas?</translation>
        </message>
        <message>
            <source>Tracked files go back to their last committed state (not undoable). Untracked files are moved to the Trash.</source>
            <translation>Arquivos rastreados voltam ao último estado do commit (não pode ser desfeito). Arquivos não rastreados vão para a Lixeira.</translation>
        </message>
        <message>
            <source>Discard All</source>
            <translation>Descartar tudo</translation>
        </message>
        <message>
            <source>All unstaged changes discarded</source>
            <translation>Todas as alterações não preparadas foram descartadas</translation>
        </message>
        <message>
            <source>Undo the last commit?</source>
            <translation>Desfazer o último commit?</translation>
        </message>
        <message>
            <source>Its changes stay staged.</source>
            <translation>As alterações dele continuam preparadas.</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Desfazer</translation>
        </message>
        <message>
            <source>Commit undone, changes kept staged</source>
            <translation>Commit desfeito, alterações mantidas preparadas</translation>
        </message>
        <message>
            <source>Failed to undo commit</source>
            <translation>Falha ao desfazer o commit</translation>
        </message>
        <message>
            <source>Revert commit %1?</source>
            <translation>Reverter o commit %1?</translation>
        </message>
        <message>
            <source>A new commit will undo its changes.</source>
            <translation>Um novo commit desfará as alterações dele.</translation>
        </message>
        <message>
            <source>Revert</source>
            <translation>Reverter</translation>
        </message>
        <message>
            <source>Commit %1 reverted</source>
            <translation>Commit %1 revertido</translation>
        </message>
        <message>
            <source>Drop %1?</source>
            <translation>Descartar %1?</translation>
        </message>
        <message>
            <source>Drop</source>
            <translation>Descartar</translation>
        </message>
        <message>
            <source>Stash dropped</source>
            <translation>Stash descartado</translation>
        </message>
        <message>
            <source>Failed to drop stash</source>
            <translation>Falha ao descartar o stash</translation>
        </message>
        <message>
            <source>Popped with conflicts - stash kept</source>
            <translation>Recuperado com conflitos - stash mantido</translation>
        </message>
        <message>
            <source>Applied with conflicts - resolve manually</source>
            <translation>Aplicado com conflitos - resolva manualmente</translation>
        </message>
        <message>
            <source>Stash popped</source>
            <translation>Stash recuperado</translation>
        </message>
        <message>
            <source>Stash applied</source>
            <translation>Stash aplicado</translation>
        </message>
        <message>
            <source>Enter a commit message</source>
            <translation>Digite uma mensagem de commit</translation>
        </message>
        <message>
            <source>Auto-staged all changes</source>
            <translation>Todas as alterações preparadas automaticamente</translation>
        </message>
        <message>
            <source>No staged changes after auto-stage</source>
            <translation>Nenhuma alteração preparada após a preparação automática</translation>
        </message>
        <message>
            <source>No staged changes</source>
            <translation>Nenhuma alteração preparada</translation>
        </message>
        <message>
            <source>Changes committed</source>
            <translation>Alterações enviadas em commit</translation>
        </message>
        <message>
            <source>Amend the last commit?</source>
            <translation>Corrigir o último commit?</translation>
        </message>
        <message>
            <source>If you entered a message, it replaces the previous commit message.</source>
            <translation>Se você digitou uma mensagem, ela substitui a mensagem anterior do commit.</translation>
        </message>
        <message>
            <source>Amend</source>
            <translation>Corrigir</translation>
        </message>
        <message>
            <source>Commit amended</source>
            <translation>Commit corrigido</translation>
        </message>
        <message>
            <source>Pushed to remote</source>
            <translation>Enviado para o remoto</translation>
        </message>
        <message>
            <source>Pulled from remote</source>
            <translation>Puxado do remoto</translation>
        </message>
        <message>
            <source>Stash them (untracked files included) and switch to "%1"?</source>
            <translation>Guardar as alterações no stash (incluindo arquivos não rastreados) e mudar para "%1"?</translation>
        </message>
        <message>
            <source>Stash and Switch</source>
            <translation>Guardar e mudar</translation>
        </message>
        <message>
            <source>Auto-stash before switching to %1</source>
            <translation>Stash automático antes de mudar para %1</translation>
        </message>
        <message>
            <source>Switched to %1</source>
            <translation>Mudou para %1</translation>
        </message>
        <message>
            <source>Delete branch "%1"?</source>
            <translation>Excluir o branch "%1"?</translation>
        </message>
        <message>
            <source>Deleted %1</source>
            <translation>%1 excluído</translation>
        </message>
        <message>
            <source>"%1" is not fully merged.</source>
            <translation>"%1" não foi totalmente mesclado.</translation>
        </message>
        <message>
            <source>Delete it anyway?</source>
            <translation>Excluir mesmo assim?</translation>
        </message>
        <message>
            <source>Force Delete</source>
            <translation>Forçar exclusão</translation>
        </message>
        <message>
            <source>Remove the worktree at "%1"?</source>
            <translation>Remover a worktree em "%1"?</translation>
        </message>
        <message>
            <source>Worktree removed</source>
            <translation>Worktree removida</translation>
        </message>
        <message>
            <source>The worktree has local changes.</source>
            <translation>A worktree tem alterações locais.</translation>
        </message>
        <message>
            <source>Remove it anyway?</source>
            <translation>Remover mesmo assim?</translation>
        </message>
        <message>
            <source>Force Remove</source>
            <translation>Forçar remoção</translation>
        </message>
        <message>
            <source>Enter a branch name</source>
            <translation>Digite um nome de branch</translation>
        </message>
        <message>
            <source>Created and switched to %1</source>
            <translation>%1 criado e ativado</translation>
        </message>
        <message>
            <source>Created %1</source>
            <translation>%1 criado</translation>
        </message>
        <message>
            <source>Failed to resolve conflict</source>
            <translation>Falha ao resolver o conflito</translation>
        </message>
        <message>
            <source>Conflict resolved and staged</source>
            <translation>Conflito resolvido e preparado</translation>
        </message>
        <message>
            <source>Hunk staged</source>
            <translation>Bloco preparado</translation>
        </message>
        <message>
            <source>Failed to stage hunk</source>
            <translation>Falha ao preparar o bloco</translation>
        </message>
        <message>
            <source>Hunk unstaged</source>
            <translation>Bloco retirado da preparação</translation>
        </message>
        <message>
            <source>Failed to unstage hunk</source>
            <translation>Falha ao retirar o bloco da preparação</translation>
        </message>
        <message>
            <source>Hunk discarded</source>
            <translation>Bloco descartado</translation>
        </message>
        <message>
            <source>Failed to discard hunk</source>
            <translation>Falha ao descartar o bloco</translation>
        </message>
        <message>
            <source>Failed to apply hunk</source>
            <translation>Falha ao aplicar o bloco</translation>
        </message>
        <message>
            <source>Commit %1</source>
            <translation>Commit %1</translation>
        </message>
        <message>
            <source>Folder entry - no line diff available</source>
            <translation>Entrada de pasta - sem diff por linha</translation>
        </message>
        <message>
            <source>Binary file - cannot display diff</source>
            <translation>Arquivo binário - não é possível exibir o diff</translation>
        </message>
        <message>
            <source>Discard this hunk?</source>
            <translation>Descartar este bloco?</translation>
        </message>
    </context>
</TS>
