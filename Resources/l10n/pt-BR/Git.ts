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
        <message>
            <source>%1 commit last year</source>
            <translation>%1 commit no último ano</translation>
        </message>
        <message>
            <source>%1 commits last year</source>
            <translation>%1 commits no último ano</translation>
        </message>
        <message>
            <source>%1 commit on %2</source>
            <translation>%1 commit em %2</translation>
        </message>
        <message>
            <source>%1 commits on %2</source>
            <translation>%1 commits em %2</translation>
        </message>
        <message>
            <source>%1 commits in the last year</source>
            <translation>%1 commits no último ano</translation>
        </message>
        <message>
            <source>Activity</source>
            <translation>Atividade</translation>
        </message>
        <message>
            <source>Committing…</source>
            <translation>Fazendo commit…</translation>
        </message>
        <message>
            <source>No upstream</source>
            <translation>Sem upstream</translation>
        </message>
        <message>
            <source>%1 (current)</source>
            <translation>%1 (atual)</translation>
        </message>
        <message>
            <source>New Branch</source>
            <translation>Novo branch</translation>
        </message>
        <message>
            <source>Branch name</source>
            <translation>Nome do branch</translation>
        </message>
        <message>
            <source>From</source>
            <translation>A partir de</translation>
        </message>
        <message>
            <source>Switch to the new branch</source>
            <translation>Mudar para o novo branch</translation>
        </message>
        <message>
            <source>Create</source>
            <translation>Criar</translation>
        </message>
        <message>
            <source>Creating…</source>
            <translation>Criando…</translation>
        </message>
        <message>
            <source>Current branch</source>
            <translation>Branch atual</translation>
        </message>
        <message>
            <source>Switch to %1</source>
            <translation>Mudar para %1</translation>
        </message>
        <message>
            <source>detached</source>
            <translation>desanexado</translation>
        </message>
        <message>
            <source>Loading branches…</source>
            <translation>Carregando branches…</translation>
        </message>
        <message>
            <source>No branches found</source>
            <translation>Nenhum branch encontrado</translation>
        </message>
        <message>
            <source>Not a git repository?</source>
            <translation>Não é um repositório git?</translation>
        </message>
        <message>
            <source>Local Branches</source>
            <translation>Branches locais</translation>
        </message>
        <message>
            <source>Remote Branches</source>
            <translation>Branches remotos</translation>
        </message>
        <message>
            <source>Delete branch</source>
            <translation>Excluir branch</translation>
        </message>
        <message>
            <source>No worktrees</source>
            <translation>Nenhuma worktree</translation>
        </message>
        <message>
            <source>Add a worktree to work on multiple branches</source>
            <translation>Adicione uma worktree para trabalhar em vários branches</translation>
        </message>
        <message>
            <source>Loading worktrees…</source>
            <translation>Carregando worktrees…</translation>
        </message>
        <message>
            <source>main</source>
            <translation>main</translation>
        </message>
        <message>
            <source>Remove worktree</source>
            <translation>Remover worktree</translation>
        </message>
        <message>
            <source>+%1</source>
            <translation>+%1</translation>
        </message>
        <message>
            <source>−%1</source>
            <translation>−%1</translation>
        </message>
        <message>
            <source>%1 lines added, %2 removed</source>
            <translation>%1 linhas adicionadas, %2 removidas</translation>
        </message>
        <message>
            <source>Loading conflict…</source>
            <translation>Carregando conflito…</translation>
        </message>
        <message>
            <source>Base</source>
            <translation>Base</translation>
        </message>
        <message>
            <source>Ours</source>
            <translation>Nossa</translation>
        </message>
        <message>
            <source>Theirs</source>
            <translation>Deles</translation>
        </message>
        <message>
            <source>Resolved</source>
            <translation>Resolvido</translation>
        </message>
        <message>
            <source>Resolved content</source>
            <translation>Conteúdo resolvido</translation>
        </message>
        <message>
            <source>Use Base</source>
            <translation>Usar base</translation>
        </message>
        <message>
            <source>Use Ours</source>
            <translation>Usar a nossa</translation>
        </message>
        <message>
            <source>Use Theirs</source>
            <translation>Usar a deles</translation>
        </message>
        <message>
            <source>Mark Resolved</source>
            <translation>Marcar como resolvido</translation>
        </message>
        <message>
            <source>staged</source>
            <translation>preparado</translation>
        </message>
        <message>
            <source>unstaged</source>
            <translation>não preparado</translation>
        </message>
        <message>
            <source>untracked</source>
            <translation>não rastreado</translation>
        </message>
        <message>
            <source>conflict</source>
            <translation>conflito</translation>
        </message>
        <message>
            <source>commit</source>
            <translation>commit</translation>
        </message>
        <message>
            <source>stash</source>
            <translation>stash</translation>
        </message>
        <message>
            <source>Hunk %1 (L%2→%3)</source>
            <translation>Bloco %1 (L%2→%3)</translation>
        </message>
        <message>
            <source>Hunk %1</source>
            <translation>Bloco %1</translation>
        </message>
        <message>
            <source>New file</source>
            <translation>Novo arquivo</translation>
        </message>
        <message>
            <source>Before</source>
            <translation>Antes</translation>
        </message>
        <message>
            <source>After</source>
            <translation>Depois</translation>
        </message>
        <message>
            <source>Close diff</source>
            <translation>Fechar diff</translation>
        </message>
        <message>
            <source>Search in diff</source>
            <translation>Pesquisar no diff</translation>
        </message>
        <message>
            <source>Hide context</source>
            <translation>Ocultar contexto</translation>
        </message>
        <message>
            <source>No hunks</source>
            <translation>Nenhum bloco</translation>
        </message>
        <message>
            <source>Hunk</source>
            <translation>Bloco</translation>
        </message>
        <message>
            <source>Stage Hunk</source>
            <translation>Preparar bloco</translation>
        </message>
        <message>
            <source>Unstage Hunk</source>
            <translation>Remover bloco da preparação</translation>
        </message>
        <message>
            <source>Discard Hunk</source>
            <translation>Descartar bloco</translation>
        </message>
        <message>
            <source>Loading diff…</source>
            <translation>Carregando diff…</translation>
        </message>
        <message>
            <source>(no file)</source>
            <translation>(nenhum arquivo)</translation>
        </message>
        <message>
            <source>Tracking %1</source>
            <translation>Rastreando %1</translation>
        </message>
        <message>
            <source>No upstream configured (showing local commits)</source>
            <translation>Nenhum upstream configurado (mostrando commits locais)</translation>
        </message>
        <message>
            <source>No tracking branch configured</source>
            <translation>Nenhum branch de rastreamento configurado</translation>
        </message>
        <message>
            <source>Merge</source>
            <translation>Merge</translation>
        </message>
        <message>
            <source>Staged</source>
            <translation>Preparado</translation>
        </message>
        <message>
            <source>Outgoing</source>
            <translation>Saída</translation>
        </message>
        <message>
            <source>Local</source>
            <translation>Locais</translation>
        </message>
        <message>
            <source>Incoming</source>
            <translation>Entrada</translation>
        </message>
        <message>
            <source>Working tree is clean and up to date</source>
            <translation>A árvore de trabalho está limpa e atualizada</translation>
        </message>
        <message>
            <source>Working tree is clean</source>
            <translation>A árvore de trabalho está limpa</translation>
        </message>
        <message>
            <source>Merge Changes</source>
            <translation>Alterações de merge</translation>
        </message>
        <message>
            <source>Working Tree</source>
            <translation>Árvore de trabalho</translation>
        </message>
        <message>
            <source>Staged Changes</source>
            <translation>Alterações preparadas</translation>
        </message>
        <message>
            <source>Outgoing Commits</source>
            <translation>Commits de saída</translation>
        </message>
        <message>
            <source>Local Commits</source>
            <translation>Commits locais</translation>
        </message>
        <message>
            <source>Ahead of %1</source>
            <translation>À frente de %1</translation>
        </message>
        <message>
            <source>No upstream configured</source>
            <translation>Nenhum upstream configurado</translation>
        </message>
        <message>
            <source>Incoming Commits</source>
            <translation>Commits de entrada</translation>
        </message>
        <message>
            <source>Behind %1</source>
            <translation>Atrás de %1</translation>
        </message>
        <message>
            <source>Stashes</source>
            <translation>Stashes</translation>
        </message>
        <message>
            <source>Discard all unstaged changes</source>
            <translation>Descartar todas as alterações não preparadas</translation>
        </message>
        <message>
            <source>Stage all</source>
            <translation>Preparar tudo</translation>
        </message>
        <message>
            <source>Unstage all</source>
            <translation>Remover tudo da preparação</translation>
        </message>
        <message>
            <source>Undo last commit (keep changes staged)</source>
            <translation>Desfazer o último commit (manter alterações preparadas)</translation>
        </message>
        <message>
            <source>Loading changes…</source>
            <translation>Carregando alterações…</translation>
        </message>
        <message>
            <source>No changes</source>
            <translation>Nenhuma alteração</translation>
        </message>
        <message>
            <source>Hide description</source>
            <translation>Ocultar descrição</translation>
        </message>
        <message>
            <source>Add description</source>
            <translation>Adicionar descrição</translation>
        </message>
        <message>
            <source>Stage all local changes before committing</source>
            <translation>Preparar todas as alterações locais antes do commit</translation>
        </message>
        <message>
            <source>Commit only what is already staged</source>
            <translation>Fazer commit apenas do que já está preparado</translation>
        </message>
        <message>
            <source>Pull from remote</source>
            <translation>Fazer pull do remoto</translation>
        </message>
        <message>
            <source>Pull from origin (no upstream configured)</source>
            <translation>Fazer pull de origin (nenhum upstream configurado)</translation>
        </message>
        <message>
            <source>Commit</source>
            <translation>Commit</translation>
        </message>
        <message>
            <source>Commit message</source>
            <translation>Mensagem do commit</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Descrição</translation>
        </message>
        <message>
            <source>Auto-stage</source>
            <translation>Auto-preparar</translation>
        </message>
        <message>
            <source>Fetch from remote</source>
            <translation>Buscar do remoto</translation>
        </message>
        <message>
            <source>Clear commit message</source>
            <translation>Limpar mensagem do commit</translation>
        </message>
        <message>
            <source>Commit (Ctrl+Return)</source>
            <translation>Commit (Ctrl+Enter)</translation>
        </message>
        <message>
            <source>More commit options</source>
            <translation>Mais opções de commit</translation>
        </message>
        <message>
            <source>Commit &amp; Push</source>
            <translation>Commit e push</translation>
        </message>
        <message>
            <source>Amend Last Commit</source>
            <translation>Corrigir o último commit</translation>
        </message>
        <message>
            <source>Select source control view</source>
            <translation>Selecionar visualização do controle de código</translation>
        </message>
        <message>
            <source>Refresh</source>
            <translation>Atualizar</translation>
        </message>
        <message>
            <source>Expanded</source>
            <translation>Expandido</translation>
        </message>
        <message>
            <source>Collapsed</source>
            <translation>Recolhido</translation>
        </message>
        <message>
            <source>renamed from %1</source>
            <translation>renomeado de %1</translation>
        </message>
        <message>
            <source>Discard changes</source>
            <translation>Descartar alterações</translation>
        </message>
        <message>
            <source>Stash file</source>
            <translation>Guardar arquivo no stash</translation>
        </message>
        <message>
            <source>Unstage file</source>
            <translation>Remover arquivo da preparação</translation>
        </message>
        <message>
            <source>Stage file</source>
            <translation>Preparar arquivo</translation>
        </message>
        <message>
            <source>Open File</source>
            <translation>Abrir arquivo</translation>
        </message>
        <message>
            <source>Revert this commit</source>
            <translation>Reverter este commit</translation>
        </message>
        <message>
            <source>Pop</source>
            <translation>Pop</translation>
        </message>
        <message>
            <source>Binary file (%1 bytes)</source>
            <translation>Arquivo binário (%1 bytes)</translation>
        </message>
        <message>
            <source>(Does not exist in this version)</source>
            <translation>(Não existe nesta versão)</translation>
        </message>
        <message>
            <source>Cannot write the resolved file</source>
            <translation>Não é possível gravar o arquivo resolvido</translation>
        </message>
        <message>
            <source>%1 · automatic fetch off (%2)</source>
            <translation>%1 · busca automática desativada (%2)</translation>
        </message>
        <message>
            <source>Cannot read this conflict</source>
            <translation>Não é possível ler este conflito</translation>
        </message>
        <message>
            <source>Its unstaged changes in the working tree are thrown away too: the file goes back to the last commit. This cannot be undone.</source>
            <translation>Suas alterações não preparadas na árvore de trabalho também são descartadas: o arquivo volta ao último commit. Isso não pode ser desfeito.</translation>
        </message>
        <message>
            <source>merge commit: changes against its first parent %1</source>
            <translation>commit de mesclagem: alterações em relação ao primeiro pai %1</translation>
        </message>
        <message>
            <source>This folder is not a git repository</source>
            <translation>Esta pasta não é um repositório git</translation>
        </message>
        <message>
            <source>Bisect in progress</source>
            <translation>Bisect em andamento</translation>
        </message>
        <message>
            <source>Rebasing %1</source>
            <translation>Rebase de %1 em andamento</translation>
        </message>
        <message>
            <source>Rebase in progress</source>
            <translation>Rebase em andamento</translation>
        </message>
        <message>
            <source>Nothing to stage in the submodule %1: its changes are inside it. Commit them in the submodule first.</source>
            <translation>Nada para preparar no submódulo %1: as alterações estão dentro dele. Faça o commit delas no submódulo primeiro.</translation>
        </message>
        <message>
            <source>%1 is a submodule: discard its changes inside the submodule itself.</source>
            <translation>%1 é um submódulo: descarte as alterações dentro do próprio submódulo.</translation>
        </message>
        <message>
            <source>%1 is a link to a file outside the project: it is not opened</source>
            <translation>%1 é um link para um arquivo fora do projeto: não será aberto</translation>
        </message>
        <message>
            <source>1 commit on the detached HEAD is on no branch: after switching to "%1" only git's reflog still finds it. Create a branch first to keep it.</source>
            <translation>1 commit no HEAD destacado não está em nenhum branch: depois de mudar para "%1", só o reflog do git o encontrará. Crie um branch antes para mantê-lo.</translation>
        </message>
        <message>
            <source>%1 commits on the detached HEAD are on no branch: after switching to "%2" only git's reflog still finds them. Create a branch first to keep them.</source>
            <translation>%1 commits no HEAD destacado não estão em nenhum branch: depois de mudar para "%2", só o reflog do git os encontrará. Crie um branch antes para mantê-los.</translation>
        </message>
        <message>
            <source>Leave commits behind?</source>
            <translation>Deixar commits para trás?</translation>
        </message>
        <message>
            <source>Switch Anyway</source>
            <translation>Mudar mesmo assim</translation>
        </message>
        <message>
            <source>Local changes are blocking the branch switch: a stash cannot take those of the submodule %1. Commit or discard them inside it first.</source>
            <translation>Alterações locais estão bloqueando a troca de branch: um stash não consegue levar as do submódulo %1. Faça o commit ou descarte-as dentro dele primeiro.</translation>
        </message>
        <message>
            <source>The name of %1 is not valid UTF-8: it cannot be opened here</source>
            <translation>O nome de %1 não é UTF-8 válido: não pode ser aberto aqui</translation>
        </message>
        <message>
            <source>The name of %1 is not valid UTF-8: it cannot be moved to the trash from here</source>
            <translation>O nome de %1 não é UTF-8 válido: não pode ser movido para a lixeira daqui</translation>
        </message>
        <message>
            <source>Working</source>
            <comment>git: the working tree's changed files</comment>
            <translation>Alterados</translation>
        </message>
        <message>
            <source>The rename is undone: "%1" comes back as the last commit has it, and "%2" is unstaged and moved to the Trash, where you can put it back.</source>
            <translation>A renomeação é desfeita: "%1" volta como está no último commit, e "%2" sai da preparação e é movido para o Lixo, de onde você pode recuperá-lo.</translation>
        </message>
        <message>
            <source>It is new since the last commit: it is unstaged and the file is moved to the Trash, where you can put it back.</source>
            <translation>Ele é novo desde o último commit: sai da preparação e o arquivo é movido para o Lixo, de onde você pode recuperá-lo.</translation>
        </message>
        <message>
            <source>Resolve the conflicts first: %1 still in conflict. Auto-stage never takes a conflicted file as resolved: open each one and mark it resolved.</source>
            <translation>Resolva os conflitos primeiro: %1 ainda em conflito. O Auto-preparar nunca considera resolvido um arquivo em conflito: abra cada um e marque-o como resolvido.</translation>
        </message>
        <message>
            <source>Mark "%1" resolved with conflict markers in it?</source>
            <translation>Marcar "%1" como resolvido com marcadores de conflito nele?</translation>
        </message>
        <message>
            <source>From line %1 the text still holds git's conflict markers (&lt;&lt;&lt;&lt;&lt;&lt;&lt;, ======= and &gt;&gt;&gt;&gt;&gt;&gt;&gt;). Marked resolved, they are staged as they stand and go into the next commit.</source>
            <translation>A partir da linha %1, o texto ainda tem os marcadores de conflito do git (&lt;&lt;&lt;&lt;&lt;&lt;&lt;, ======= e &gt;&gt;&gt;&gt;&gt;&gt;&gt;). Marcado como resolvido, eles são preparados como estão e entram no próximo commit.</translation>
        </message>
        <message>
            <source>Merging %1</source>
            <translation>Mesclagem de %1 em andamento</translation>
        </message>
        <message>
            <source>Merge in progress</source>
            <translation>Mesclagem em andamento</translation>
        </message>
        <message>
            <source>A rebase is under way: Commit makes no commit of its own now. Continue it (git rebase --continue) or abort it (git rebase --abort) in a terminal.</source>
            <translation>Um rebase está em andamento: o Commit não faz um commit próprio agora. Continue-o (git rebase --continue) ou cancele-o (git rebase --abort) em um terminal.</translation>
        </message>
        <message>
            <source>What is staged now goes into the last commit too. If you entered a message, it replaces the previous commit message.</source>
            <translation>O que está preparado agora também entra no último commit. Se você digitou uma mensagem, ela substitui a mensagem anterior do commit.</translation>
        </message>
        <message>
            <source>%1 and %2 more</source>
            <translation>%1 e mais %2</translation>
        </message>
        <message>
            <source>Removing it anyway deletes the changes and untracked files in it for good; they do not go to the Trash: %1</source>
            <translation>Removê-la mesmo assim apaga de vez as alterações e os arquivos não rastreados nela; eles não vão para o Lixo: %1</translation>
        </message>
        <message>
            <source>Not available locally: this partial clone has not downloaded it yet. Run git in a terminal to download it, for example git show.</source>
            <translation>Não disponível localmente: este clone parcial ainda não o baixou. Execute o git em um terminal para baixá-lo, por exemplo git show.</translation>
        </message>
        <message>
            <source>Your changes to %1 would be overwritten: commit or stash them first, then try again.</source>
            <translation>Suas alterações em %1 seriam sobrescritas: faça commit ou stash delas primeiro e tente de novo.</translation>
        </message>
        <message>
            <source>The untracked files %1 would be overwritten: move or delete them first, then try again.</source>
            <translation>Os arquivos não rastreados %1 seriam sobrescritos: mova-os ou apague-os primeiro e tente de novo.</translation>
        </message>
        <message>
            <source>The remote closed the connection before it answered. Check its address and that its server is reachable, then try again.</source>
            <translation>O remoto fechou a conexão antes de responder. Verifique o endereço e se o servidor está acessível e tente de novo.</translation>
        </message>
        <message>
            <source>The remote could not be read. Check its address and that you may read it, then try again.</source>
            <translation>Não foi possível ler o remoto. Verifique o endereço e se você tem permissão para lê-lo e tente de novo.</translation>
        </message>
        <message>
            <source>Git printed more than the panel reads, so it was stopped before it finished. Run the same command in a terminal to see all of it.</source>
            <translation>O Git imprimiu mais do que o painel lê, por isso foi interrompido antes de terminar. Execute o mesmo comando em um terminal para ver tudo.</translation>
        </message>
        <message>
            <source>Could not fetch from %1: %2</source>
            <translation>Não foi possível buscar de %1: %2</translation>
        </message>
        <message>
            <source>"%1"</source>
            <translation>"%1"</translation>
        </message>
        <message>
            <source>"%1" at %2</source>
            <translation>"%1" em %2</translation>
        </message>
        <message>
            <source>Could not pull from %1: %2</source>
            <translation>Não foi possível fazer pull de %1: %2</translation>
        </message>
        <message>
            <source>Could not push to %1: %2</source>
            <translation>Não foi possível fazer push para %1: %2</translation>
        </message>
        <message>
            <source>The list did not show %1 yet. Look the changes over, then commit again.</source>
            <translation>A lista ainda não mostrava %1. Revise as alterações e faça o commit de novo.</translation>
        </message>
    </context>
</TS>
