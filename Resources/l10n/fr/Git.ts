<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Not a git repository</source>
            <translation>Ce n’est pas un dépôt git</translation>
        </message>
        <message>
            <source>Refused unsafe git argument: %1</source>
            <translation>Argument git dangereux refusé : %1</translation>
        </message>
        <message>
            <source>Nothing to commit</source>
            <translation>Rien à valider</translation>
        </message>
        <message>
            <source>Git user name/email not configured</source>
            <translation>Nom d’utilisateur/e-mail Git non configuré</translation>
        </message>
        <message>
            <source>Pre-commit hook failed: %1</source>
            <translation>Le hook pre-commit a échoué : %1</translation>
        </message>
        <message>
            <source>(No diff available)</source>
            <translation>(Aucune différence disponible)</translation>
        </message>
        <message>
            <source>Cannot read file</source>
            <translation>Impossible de lire le fichier</translation>
        </message>
        <message>
            <source>Cannot preview this file: it is a link, a special file or larger than 2 MB</source>
            <translation>Impossible d’afficher ce fichier : c’est un lien, un fichier spécial ou il dépasse 2 Mo</translation>
        </message>
        <message>
            <source>Image content unavailable</source>
            <translation>Contenu de l’image indisponible</translation>
        </message>
        <message>
            <source>Invalid commit hash</source>
            <translation>Hash de commit non valide</translation>
        </message>
        <message>
            <source>Invalid stash reference</source>
            <translation>Référence de remise non valide</translation>
        </message>
        <message>
            <source>Invalid hunk patch</source>
            <translation>Correctif de bloc non valide</translation>
        </message>
        <message>
            <source>This hunk action is not available here</source>
            <translation>Cette action sur le bloc n’est pas disponible ici</translation>
        </message>
        <message>
            <source>File is not in conflict state</source>
            <translation>Le fichier n’est pas en conflit</translation>
        </message>
        <message>
            <source>Resolved content too large</source>
            <translation>Contenu résolu trop volumineux</translation>
        </message>
        <message>
            <source>File is no longer in conflict state; reload changes</source>
            <translation>Le fichier n’est plus en conflit ; rechargez les modifications</translation>
        </message>
        <message>
            <source>Invalid branch name</source>
            <translation>Nom de branche invalide</translation>
        </message>
        <message>
            <source>Invalid stash reference</source>
            <translation>Référence de remise invalide</translation>
        </message>
        <message>
            <source>The trash folder %1 cannot be used</source>
            <translation>Le dossier de la corbeille %1 est inutilisable</translation>
        </message>
        <message>
            <source>Failed to stash changes</source>
            <translation>Impossible de remiser les modifications</translation>
        </message>
        <message>
            <source>Could not move to trash: %1</source>
            <translation>Impossible de mettre à la corbeille : %1</translation>
        </message>
        <message>
            <source>Could not move to trash: %1 and %2 more</source>
            <translation>Impossible de mettre à la corbeille : %1 et %2 de plus</translation>
        </message>
        <message>
            <source>Cannot undo: detached HEAD</source>
            <translation>Annulation impossible : HEAD détachée</translation>
        </message>
        <message>
            <source>Cannot undo: invalid branch name</source>
            <translation>Annulation impossible : nom de branche invalide</translation>
        </message>
        <message>
            <source>Invalid commit hash</source>
            <translation>Hachage de commit invalide</translation>
        </message>
        <message>
            <source>Failed to revert commit</source>
            <translation>Impossible d’annuler le commit</translation>
        </message>
        <message>
            <source>Failed to pop stash</source>
            <translation>Impossible de récupérer la remise</translation>
        </message>
        <message>
            <source>Failed to apply stash</source>
            <translation>Impossible d’appliquer la remise</translation>
        </message>
        <message>
            <source>Commit message cannot be empty</source>
            <translation>Le message de commit ne peut pas être vide</translation>
        </message>
        <message>
            <source>Commit message too long</source>
            <translation>Message de commit trop long</translation>
        </message>
        <message>
            <source>Nothing staged to commit</source>
            <translation>Rien d’indexé à valider</translation>
        </message>
        <message>
            <source>Commit failed</source>
            <translation>Échec du commit</translation>
        </message>
        <message>
            <source>Amend failed</source>
            <translation>Échec de la modification du commit</translation>
        </message>
        <message>
            <source>No remote configured</source>
            <translation>Aucun dépôt distant configuré</translation>
        </message>
        <message>
            <source>Fetch failed</source>
            <translation>Échec de la récupération</translation>
        </message>
        <message>
            <source>Pull failed</source>
            <translation>Échec du tirage</translation>
        </message>
        <message>
            <source>Push failed</source>
            <translation>Échec de l’envoi</translation>
        </message>
        <message>
            <source>Local changes are blocking the branch switch.</source>
            <translation>Des modifications locales empêchent le changement de branche.</translation>
        </message>
        <message>
            <source>Failed to switch branch</source>
            <translation>Impossible de changer de branche</translation>
        </message>
        <message>
            <source>Failed to delete branch</source>
            <translation>Impossible de supprimer la branche</translation>
        </message>
        <message>
            <source>Invalid base branch name</source>
            <translation>Nom de branche de base invalide</translation>
        </message>
        <message>
            <source>Failed to create branch</source>
            <translation>Impossible de créer la branche</translation>
        </message>
        <message>
            <source>Worktree path must be within home directory</source>
            <translation>Le chemin de l’arbre de travail doit se trouver dans le dossier personnel</translation>
        </message>
        <message>
            <source>Cannot remove the main worktree</source>
            <translation>Impossible de supprimer l’arbre de travail principal</translation>
        </message>
        <message>
            <source>Failed to remove worktree</source>
            <translation>Impossible de supprimer l’arbre de travail</translation>
        </message>
        <message>
            <source>Changes</source>
            <translation>Modifications</translation>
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
            <translation>Modifications actualisées</translation>
        </message>
        <message>
            <source>Branches refreshed</source>
            <translation>Branches actualisées</translation>
        </message>
        <message>
            <source>Worktrees refreshed</source>
            <translation>Worktrees actualisés</translation>
        </message>
        <message>
            <source>No project selected</source>
            <translation>Aucun projet sélectionné</translation>
        </message>
        <message>
            <source>Fetched from remote</source>
            <translation>Récupéré depuis le dépôt distant</translation>
        </message>
        <message>
            <source>File staged</source>
            <translation>Fichier indexé</translation>
        </message>
        <message>
            <source>Failed to stage file</source>
            <translation>Impossible d’indexer le fichier</translation>
        </message>
        <message>
            <source>File unstaged</source>
            <translation>Fichier retiré de l’index</translation>
        </message>
        <message>
            <source>Failed to unstage file</source>
            <translation>Impossible de retirer le fichier de l’index</translation>
        </message>
        <message>
            <source>Discard changes to "%1"?</source>
            <translation>Abandonner les modifications de « %1 » ?</translation>
        </message>
        <message>
            <source>Discard</source>
            <translation>Abandonner</translation>
        </message>
        <message>
            <source>Changes discarded</source>
            <translation>Modifications abandonnées</translation>
        </message>
        <message>
            <source>Failed to discard changes</source>
            <translation>Impossible d’abandonner les modifications</translation>
        </message>
        <message>
            <source>Stash %1</source>
            <translation>Remiser %1</translation>
        </message>
        <message>
            <source>Stash all changes</source>
            <translation>Remiser toutes les modifications</translation>
        </message>
        <message>
            <source>Message (optional)</source>
            <translation>Message (facultatif)</translation>
        </message>
        <message>
            <source>File stashed</source>
            <translation>Fichier remisé</translation>
        </message>
        <message>
            <source>Changes stashed</source>
            <translation>Modifications remisées</translation>
        </message>
        <message>
            <source>Failed to stash</source>
            <translation>Impossible de remiser</translation>
        </message>
        <message>
            <source>All files staged</source>
            <translation>Tous les fichiers indexés</translation>
        </message>
        <message>
            <source>Failed to stage all</source>
            <translation>Impossible de tout indexer</translation>
        </message>
        <message>
            <source>All files unstaged</source>
            <translation>Tous les fichiers retirés de l’index</translation>
        </message>
        <message>
            <source>Failed to unstage all</source>
            <translation>Impossible de tout retirer de l’index</translation>
        </message>
        <message>
            <source>Discard all unstaged changes?</source>
            <translation>Abandonner toutes les modifications non indexées ?</translation>
        </message>
        <message>
            <source>Tracked files go back to their last committed state (not undoable). Untracked files are moved to the Trash.</source>
            <translation>Les fichiers suivis reviennent à leur dernier état validé (irréversible). Les fichiers non suivis sont placés dans la corbeille.</translation>
        </message>
        <message>
            <source>Discard All</source>
            <translation>Tout abandonner</translation>
        </message>
        <message>
            <source>All unstaged changes discarded</source>
            <translation>Toutes les modifications non indexées ont été abandonnées</translation>
        </message>
        <message>
            <source>Undo the last commit?</source>
            <translation>Annuler le dernier commit ?</translation>
        </message>
        <message>
            <source>Its changes stay staged.</source>
            <translation>Ses modifications restent indexées.</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Commit undone, changes kept staged</source>
            <translation>Commit annulé, modifications conservées dans l’index</translation>
        </message>
        <message>
            <source>Failed to undo commit</source>
            <translation>Impossible d’annuler le commit</translation>
        </message>
        <message>
            <source>Revert commit %1?</source>
            <translation>Annuler le commit %1 ?</translation>
        </message>
        <message>
            <source>A new commit will undo its changes.</source>
            <translation>Un nouveau commit annulera ses modifications.</translation>
        </message>
        <message>
            <source>Revert</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Commit %1 reverted</source>
            <translation>Commit %1 annulé</translation>
        </message>
        <message>
            <source>Drop %1?</source>
            <translation>Supprimer %1 ?</translation>
        </message>
        <message>
            <source>Drop</source>
            <translation>Supprimer</translation>
        </message>
        <message>
            <source>Stash dropped</source>
            <translation>Remise supprimée</translation>
        </message>
        <message>
            <source>Failed to drop stash</source>
            <translation>Impossible de supprimer la remise</translation>
        </message>
        <message>
            <source>Popped with conflicts - stash kept</source>
            <translation>Récupéré avec des conflits - remise conservée</translation>
        </message>
        <message>
            <source>Applied with conflicts - resolve manually</source>
            <translation>Appliqué avec des conflits - résolvez-les manuellement</translation>
        </message>
        <message>
            <source>Stash popped</source>
            <translation>Remise récupérée</translation>
        </message>
        <message>
            <source>Stash applied</source>
            <translation>Remise appliquée</translation>
        </message>
        <message>
            <source>Enter a commit message</source>
            <translation>Saisissez un message de commit</translation>
        </message>
        <message>
            <source>Auto-staged all changes</source>
            <translation>Toutes les modifications ont été indexées automatiquement</translation>
        </message>
        <message>
            <source>No staged changes after auto-stage</source>
            <translation>Aucune modification indexée après l’indexation automatique</translation>
        </message>
        <message>
            <source>No staged changes</source>
            <translation>Aucune modification indexée</translation>
        </message>
        <message>
            <source>Changes committed</source>
            <translation>Modifications validées</translation>
        </message>
        <message>
            <source>Amend the last commit?</source>
            <translation>Modifier le dernier commit ?</translation>
        </message>
        <message>
            <source>Amend</source>
            <translation>Modifier</translation>
        </message>
        <message>
            <source>Commit amended</source>
            <translation>Commit modifié</translation>
        </message>
        <message>
            <source>Pushed to remote</source>
            <translation>Envoyé vers le dépôt distant</translation>
        </message>
        <message>
            <source>Pulled from remote</source>
            <translation>Tiré depuis le dépôt distant</translation>
        </message>
        <message>
            <source>Stash them (untracked files included) and switch to "%1"?</source>
            <translation>Remiser les modifications (fichiers non suivis compris) et passer à « %1 » ?</translation>
        </message>
        <message>
            <source>Stash and Switch</source>
            <translation>Remiser et changer</translation>
        </message>
        <message>
            <source>Auto-stash before switching to %1</source>
            <translation>Remisage automatique avant de passer à %1</translation>
        </message>
        <message>
            <source>Switched to %1</source>
            <translation>Passé à %1</translation>
        </message>
        <message>
            <source>Delete branch "%1"?</source>
            <translation>Supprimer la branche « %1 » ?</translation>
        </message>
        <message>
            <source>Deleted %1</source>
            <translation>%1 supprimée</translation>
        </message>
        <message>
            <source>"%1" is not fully merged.</source>
            <translation>« %1 » n’est pas entièrement fusionnée.</translation>
        </message>
        <message>
            <source>Delete it anyway?</source>
            <translation>La supprimer quand même ?</translation>
        </message>
        <message>
            <source>Force Delete</source>
            <translation>Forcer la suppression</translation>
        </message>
        <message>
            <source>Remove the worktree at "%1"?</source>
            <translation>Supprimer le worktree situé à « %1 » ?</translation>
        </message>
        <message>
            <source>Worktree removed</source>
            <translation>Worktree supprimé</translation>
        </message>
        <message>
            <source>The worktree has local changes.</source>
            <translation>Le worktree contient des modifications locales.</translation>
        </message>
        <message>
            <source>Remove it anyway?</source>
            <translation>Le supprimer quand même ?</translation>
        </message>
        <message>
            <source>Force Remove</source>
            <translation>Forcer la suppression</translation>
        </message>
        <message>
            <source>Enter a branch name</source>
            <translation>Saisissez un nom de branche</translation>
        </message>
        <message>
            <source>Created and switched to %1</source>
            <translation>%1 créée et activée</translation>
        </message>
        <message>
            <source>Created %1</source>
            <translation>%1 créée</translation>
        </message>
        <message>
            <source>Failed to resolve conflict</source>
            <translation>Impossible de résoudre le conflit</translation>
        </message>
        <message>
            <source>Conflict resolved and staged</source>
            <translation>Conflit résolu et indexé</translation>
        </message>
        <message>
            <source>Hunk staged</source>
            <translation>Bloc indexé</translation>
        </message>
        <message>
            <source>Failed to stage hunk</source>
            <translation>Impossible d’indexer le bloc</translation>
        </message>
        <message>
            <source>Hunk unstaged</source>
            <translation>Bloc retiré de l’index</translation>
        </message>
        <message>
            <source>Failed to unstage hunk</source>
            <translation>Impossible de retirer le bloc de l’index</translation>
        </message>
        <message>
            <source>Hunk discarded</source>
            <translation>Bloc abandonné</translation>
        </message>
        <message>
            <source>Failed to discard hunk</source>
            <translation>Impossible d’abandonner le bloc</translation>
        </message>
        <message>
            <source>Failed to apply hunk</source>
            <translation>Impossible d’appliquer le bloc</translation>
        </message>
        <message>
            <source>Commit %1</source>
            <translation>Commit %1</translation>
        </message>
        <message>
            <source>Folder entry - no line diff available</source>
            <translation>Entrée de dossier – aucun diff ligne à ligne disponible</translation>
        </message>
        <message>
            <source>Binary file - cannot display diff</source>
            <translation>Fichier binaire – impossible d’afficher le diff</translation>
        </message>
        <message>
            <source>Discard this hunk?</source>
            <translation>Abandonner ce bloc ?</translation>
        </message>
        <message>
            <source>%1 commit last year</source>
            <translation>%1 commit l’an dernier</translation>
        </message>
        <message>
            <source>%1 commits last year</source>
            <translation>%1 commits l’an dernier</translation>
        </message>
        <message>
            <source>%1 commit on %2</source>
            <translation>%1 commit le %2</translation>
        </message>
        <message>
            <source>%1 commits on %2</source>
            <translation>%1 commits le %2</translation>
        </message>
        <message>
            <source>%1 commits in the last year</source>
            <translation>%1 commits au cours de la dernière année</translation>
        </message>
        <message>
            <source>Activity</source>
            <translation>Activité</translation>
        </message>
        <message>
            <source>Committing…</source>
            <translation>Commit en cours…</translation>
        </message>
        <message>
            <source>No upstream</source>
            <translation>Aucune branche amont</translation>
        </message>
        <message>
            <source>%1 (current)</source>
            <translation>%1 (actuelle)</translation>
        </message>
        <message>
            <source>New Branch</source>
            <translation>Nouvelle branche</translation>
        </message>
        <message>
            <source>Branch name</source>
            <translation>Nom de la branche</translation>
        </message>
        <message>
            <source>From</source>
            <translation>À partir de</translation>
        </message>
        <message>
            <source>Switch to the new branch</source>
            <translation>Basculer sur la nouvelle branche</translation>
        </message>
        <message>
            <source>Create</source>
            <translation>Créer</translation>
        </message>
        <message>
            <source>Creating…</source>
            <translation>Création…</translation>
        </message>
        <message>
            <source>Current branch</source>
            <translation>Branche actuelle</translation>
        </message>
        <message>
            <source>Switch to %1</source>
            <translation>Basculer sur %1</translation>
        </message>
        <message>
            <source>detached</source>
            <translation>détachée</translation>
        </message>
        <message>
            <source>Loading branches…</source>
            <translation>Chargement des branches…</translation>
        </message>
        <message>
            <source>No branches found</source>
            <translation>Aucune branche trouvée</translation>
        </message>
        <message>
            <source>Not a git repository?</source>
            <translation>Pas un dépôt git ?</translation>
        </message>
        <message>
            <source>Local Branches</source>
            <translation>Branches locales</translation>
        </message>
        <message>
            <source>Remote Branches</source>
            <translation>Branches distantes</translation>
        </message>
        <message>
            <source>Delete branch</source>
            <translation>Supprimer la branche</translation>
        </message>
        <message>
            <source>No worktrees</source>
            <translation>Aucun worktree</translation>
        </message>
        <message>
            <source>Add a worktree to work on multiple branches</source>
            <translation>Ajoutez un worktree pour travailler sur plusieurs branches</translation>
        </message>
        <message>
            <source>Loading worktrees…</source>
            <translation>Chargement des worktrees…</translation>
        </message>
        <message>
            <source>main</source>
            <translation>main</translation>
        </message>
        <message>
            <source>Remove worktree</source>
            <translation>Supprimer le worktree</translation>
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
            <translation>%1 lignes ajoutées, %2 supprimées</translation>
        </message>
        <message>
            <source>Loading conflict…</source>
            <translation>Chargement du conflit…</translation>
        </message>
        <message>
            <source>Base</source>
            <translation>Base</translation>
        </message>
        <message>
            <source>Ours</source>
            <translation>Les nôtres</translation>
        </message>
        <message>
            <source>Theirs</source>
            <translation>Les leurs</translation>
        </message>
        <message>
            <source>Resolved</source>
            <translation>Résolu</translation>
        </message>
        <message>
            <source>Resolved content</source>
            <translation>Contenu résolu</translation>
        </message>
        <message>
            <source>Use Base</source>
            <translation>Utiliser la base</translation>
        </message>
        <message>
            <source>Use Ours</source>
            <translation>Utiliser les nôtres</translation>
        </message>
        <message>
            <source>Use Theirs</source>
            <translation>Utiliser les leurs</translation>
        </message>
        <message>
            <source>Mark Resolved</source>
            <translation>Marquer comme résolu</translation>
        </message>
        <message>
            <source>staged</source>
            <translation>indexé</translation>
        </message>
        <message>
            <source>unstaged</source>
            <translation>non indexé</translation>
        </message>
        <message>
            <source>untracked</source>
            <translation>non suivi</translation>
        </message>
        <message>
            <source>conflict</source>
            <translation>conflit</translation>
        </message>
        <message>
            <source>commit</source>
            <translation>commit</translation>
        </message>
        <message>
            <source>stash</source>
            <translation>remise</translation>
        </message>
        <message>
            <source>Hunk %1 (L%2→%3)</source>
            <translation>Bloc %1 (L%2→%3)</translation>
        </message>
        <message>
            <source>Hunk %1</source>
            <translation>Bloc %1</translation>
        </message>
        <message>
            <source>New file</source>
            <translation>Nouveau fichier</translation>
        </message>
        <message>
            <source>Before</source>
            <translation>Avant</translation>
        </message>
        <message>
            <source>After</source>
            <translation>Après</translation>
        </message>
        <message>
            <source>Close diff</source>
            <translation>Fermer le diff</translation>
        </message>
        <message>
            <source>Search in diff</source>
            <translation>Rechercher dans le diff</translation>
        </message>
        <message>
            <source>Hide context</source>
            <translation>Masquer le contexte</translation>
        </message>
        <message>
            <source>No hunks</source>
            <translation>Aucun bloc</translation>
        </message>
        <message>
            <source>Hunk</source>
            <translation>Bloc</translation>
        </message>
        <message>
            <source>Stage Hunk</source>
            <translation>Indexer le bloc</translation>
        </message>
        <message>
            <source>Unstage Hunk</source>
            <translation>Désindexer le bloc</translation>
        </message>
        <message>
            <source>Discard Hunk</source>
            <translation>Abandonner le bloc</translation>
        </message>
        <message>
            <source>Loading diff…</source>
            <translation>Chargement du diff…</translation>
        </message>
        <message>
            <source>(no file)</source>
            <translation>(aucun fichier)</translation>
        </message>
        <message>
            <source>Tracking %1</source>
            <translation>Suivi de %1</translation>
        </message>
        <message>
            <source>No upstream configured (showing local commits)</source>
            <translation>Aucune branche amont (commits locaux)</translation>
        </message>
        <message>
            <source>No tracking branch configured</source>
            <translation>Aucune branche de suivi configurée</translation>
        </message>
        <message>
            <source>Merge</source>
            <translation>Fusion</translation>
        </message>
        <message>
            <source>Staged</source>
            <translation>Indexé</translation>
        </message>
        <message>
            <source>Outgoing</source>
            <translation>Sortants</translation>
        </message>
        <message>
            <source>Local</source>
            <translation>Locaux</translation>
        </message>
        <message>
            <source>Incoming</source>
            <translation>Entrants</translation>
        </message>
        <message>
            <source>Working tree is clean and up to date</source>
            <translation>L’arbre de travail est propre et à jour</translation>
        </message>
        <message>
            <source>Working tree is clean</source>
            <translation>L’arbre de travail est propre</translation>
        </message>
        <message>
            <source>Merge Changes</source>
            <translation>Modifications en fusion</translation>
        </message>
        <message>
            <source>Working Tree</source>
            <translation>Arbre de travail</translation>
        </message>
        <message>
            <source>Staged Changes</source>
            <translation>Modifications indexées</translation>
        </message>
        <message>
            <source>Outgoing Commits</source>
            <translation>Commits sortants</translation>
        </message>
        <message>
            <source>Local Commits</source>
            <translation>Commits locaux</translation>
        </message>
        <message>
            <source>Ahead of %1</source>
            <translation>En avance sur %1</translation>
        </message>
        <message>
            <source>No upstream configured</source>
            <translation>Aucune branche amont configurée</translation>
        </message>
        <message>
            <source>Incoming Commits</source>
            <translation>Commits entrants</translation>
        </message>
        <message>
            <source>Behind %1</source>
            <translation>En retard sur %1</translation>
        </message>
        <message>
            <source>Stashes</source>
            <translation>Remises</translation>
        </message>
        <message>
            <source>Discard all unstaged changes</source>
            <translation>Abandonner toutes les modifications non indexées</translation>
        </message>
        <message>
            <source>Stage all</source>
            <translation>Tout indexer</translation>
        </message>
        <message>
            <source>Unstage all</source>
            <translation>Tout retirer de l’index</translation>
        </message>
        <message>
            <source>Undo last commit (keep changes staged)</source>
            <translation>Annuler le dernier commit (modifications conservées dans l’index)</translation>
        </message>
        <message>
            <source>Loading changes…</source>
            <translation>Chargement des modifications…</translation>
        </message>
        <message>
            <source>No changes</source>
            <translation>Aucune modification</translation>
        </message>
        <message>
            <source>Hide description</source>
            <translation>Masquer la description</translation>
        </message>
        <message>
            <source>Add description</source>
            <translation>Ajouter une description</translation>
        </message>
        <message>
            <source>Stage all local changes before committing</source>
            <translation>Indexer toutes les modifications locales avant de valider</translation>
        </message>
        <message>
            <source>Commit only what is already staged</source>
            <translation>Valider uniquement ce qui est déjà indexé</translation>
        </message>
        <message>
            <source>Pull from remote</source>
            <translation>Tirer depuis le dépôt distant</translation>
        </message>
        <message>
            <source>Pull from origin (no upstream configured)</source>
            <translation>Tirer depuis origin (aucune branche amont configurée)</translation>
        </message>
        <message>
            <source>Commit</source>
            <translation>Valider</translation>
        </message>
        <message>
            <source>Commit message</source>
            <translation>Message de commit</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Description</translation>
        </message>
        <message>
            <source>Auto-stage</source>
            <translation>Indexation auto</translation>
        </message>
        <message>
            <source>Fetch from remote</source>
            <translation>Récupérer depuis le dépôt distant</translation>
        </message>
        <message>
            <source>Clear commit message</source>
            <translation>Effacer le message de commit</translation>
        </message>
        <message>
            <source>Commit (Ctrl+Return)</source>
            <translation>Valider (Ctrl+Entrée)</translation>
        </message>
        <message>
            <source>More commit options</source>
            <translation>Autres options de commit</translation>
        </message>
        <message>
            <source>Commit &amp; Push</source>
            <translation>Valider et envoyer</translation>
        </message>
        <message>
            <source>Amend Last Commit</source>
            <translation>Modifier le dernier commit</translation>
        </message>
        <message>
            <source>Select source control view</source>
            <translation>Choisir la vue du contrôle de source</translation>
        </message>
        <message>
            <source>Refresh</source>
            <translation>Actualiser</translation>
        </message>
        <message>
            <source>Expanded</source>
            <translation>Développé</translation>
        </message>
        <message>
            <source>Collapsed</source>
            <translation>Réduit</translation>
        </message>
        <message>
            <source>renamed from %1</source>
            <translation>renommé depuis %1</translation>
        </message>
        <message>
            <source>Discard changes</source>
            <translation>Abandonner les modifications</translation>
        </message>
        <message>
            <source>Stash file</source>
            <translation>Remiser le fichier</translation>
        </message>
        <message>
            <source>Unstage file</source>
            <translation>Retirer le fichier de l’index</translation>
        </message>
        <message>
            <source>Stage file</source>
            <translation>Indexer le fichier</translation>
        </message>
        <message>
            <source>Open File</source>
            <translation>Ouvrir le fichier</translation>
        </message>
        <message>
            <source>Revert this commit</source>
            <translation>Annuler ce commit</translation>
        </message>
        <message>
            <source>Pop</source>
            <translation>Récupérer</translation>
        </message>
        <message>
            <source>Binary file (%1 bytes)</source>
            <translation>Fichier binaire (%1 octets)</translation>
        </message>
        <message>
            <source>(Does not exist in this version)</source>
            <translation>(N’existe pas dans cette version)</translation>
        </message>
        <message>
            <source>Cannot write the resolved file</source>
            <translation>Impossible d’écrire le fichier résolu</translation>
        </message>
        <message>
            <source>%1 · automatic fetch off (%2)</source>
            <translation>%1 · récupération automatique désactivée (%2)</translation>
        </message>
        <message>
            <source>Cannot read this conflict</source>
            <translation>Impossible de lire ce conflit</translation>
        </message>
        <message>
            <source>Its unstaged changes in the working tree are thrown away too: the file goes back to the last commit. This cannot be undone.</source>
            <translation>Ses modifications non indexées dans l’arbre de travail sont aussi perdues : le fichier revient au dernier commit. Cette action est irréversible.</translation>
        </message>
        <message>
            <source>merge commit: changes against its first parent %1</source>
            <translation>commit de fusion : modifications par rapport à son premier parent %1</translation>
        </message>
        <message>
            <source>This folder is not a git repository</source>
            <translation>Ce dossier n’est pas un dépôt git</translation>
        </message>
        <message>
            <source>Bisect in progress</source>
            <translation>Bisect en cours</translation>
        </message>
        <message>
            <source>Rebasing %1</source>
            <translation>Rebase de %1 en cours</translation>
        </message>
        <message>
            <source>Rebase in progress</source>
            <translation>Rebase en cours</translation>
        </message>
        <message>
            <source>Nothing to stage in the submodule %1: its changes are inside it. Commit them in the submodule first.</source>
            <translation>Rien à indexer dans le sous-module %1 : ses modifications sont à l’intérieur. Validez-les d’abord dans le sous-module.</translation>
        </message>
        <message>
            <source>%1 is a submodule: discard its changes inside the submodule itself.</source>
            <translation>%1 est un sous-module : annulez ses modifications dans le sous-module lui-même.</translation>
        </message>
        <message>
            <source>%1 is a link to a file outside the project: it is not opened</source>
            <translation>%1 est un lien vers un fichier hors du projet : il n’est pas ouvert</translation>
        </message>
        <message>
            <source>1 commit on the detached HEAD is on no branch: after switching to "%1" only git's reflog still finds it. Create a branch first to keep it.</source>
            <translation>1 commit sur la HEAD détachée n’est sur aucune branche : après le passage à « %1 », seul le reflog de git le retrouvera. Créez d’abord une branche pour le garder.</translation>
        </message>
        <message>
            <source>%1 commits on the detached HEAD are on no branch: after switching to "%2" only git's reflog still finds them. Create a branch first to keep them.</source>
            <translation>%1 commits sur la HEAD détachée ne sont sur aucune branche : après le passage à « %2 », seul le reflog de git les retrouvera. Créez d’abord une branche pour les garder.</translation>
        </message>
        <message>
            <source>Leave commits behind?</source>
            <translation>Laisser des commits derrière ?</translation>
        </message>
        <message>
            <source>Switch Anyway</source>
            <translation>Changer quand même</translation>
        </message>
        <message>
            <source>Local changes are blocking the branch switch: a stash cannot take those of the submodule %1. Commit or discard them inside it first.</source>
            <translation>Des modifications locales bloquent le changement de branche : un remisage ne peut pas prendre celles du sous-module %1. Validez-les ou annulez-les d’abord à l’intérieur.</translation>
        </message>
        <message>
            <source>The name of %1 is not valid UTF-8: it cannot be opened here</source>
            <translation>Le nom de %1 n’est pas de l’UTF-8 valide : il ne peut pas être ouvert ici</translation>
        </message>
        <message>
            <source>The name of %1 is not valid UTF-8: it cannot be moved to the trash from here</source>
            <translation>Le nom de %1 n’est pas de l’UTF-8 valide : il ne peut pas être mis à la corbeille d’ici</translation>
        </message>
        <message>
            <source>Working</source>
            <comment>git: the working tree's changed files</comment>
            <translation>Modifiés</translation>
        </message>
        <message>
            <source>The rename is undone: "%1" comes back as the last commit has it, and "%2" is unstaged and moved to the Trash, where you can put it back.</source>
            <translation>Le renommage est annulé : « %1 » revient tel que le dernier commit le contient, et « %2 » est retiré de l’index et déplacé dans la corbeille, où vous pourrez le récupérer.</translation>
        </message>
        <message>
            <source>It is new since the last commit: it is unstaged and the file is moved to the Trash, where you can put it back.</source>
            <translation>Il est nouveau depuis le dernier commit : il est retiré de l’index et le fichier est déplacé dans la corbeille, où vous pourrez le récupérer.</translation>
        </message>
        <message>
            <source>Resolve the conflicts first: %1 still in conflict. Auto-stage never takes a conflicted file as resolved: open each one and mark it resolved.</source>
            <translation>Résolvez d’abord les conflits : %1 encore en conflit. L’indexation auto ne considère jamais un fichier en conflit comme résolu : ouvrez chacun et marquez-le comme résolu.</translation>
        </message>
        <message>
            <source>Mark "%1" resolved with conflict markers in it?</source>
            <translation>Marquer « %1 » comme résolu alors qu’il contient des marqueurs de conflit ?</translation>
        </message>
        <message>
            <source>From line %1 the text still holds git's conflict markers (&lt;&lt;&lt;&lt;&lt;&lt;&lt;, ======= and &gt;&gt;&gt;&gt;&gt;&gt;&gt;). Marked resolved, they are staged as they stand and go into the next commit.</source>
            <translation>À partir de la ligne %1, le texte contient encore les marqueurs de conflit de git (&lt;&lt;&lt;&lt;&lt;&lt;&lt;, ======= et &gt;&gt;&gt;&gt;&gt;&gt;&gt;). Marqués comme résolus, ils sont indexés tels quels et entrent dans le prochain commit.</translation>
        </message>
        <message>
            <source>Merging %1</source>
            <translation>Fusion de %1 en cours</translation>
        </message>
        <message>
            <source>Merge in progress</source>
            <translation>Fusion en cours</translation>
        </message>
        <message>
            <source>A rebase is under way: Commit makes no commit of its own now. Continue it (git rebase --continue) or abort it (git rebase --abort) in a terminal.</source>
            <translation>Un rebase est en cours : « Valider » ne crée pas de commit à lui maintenant. Poursuivez-le (git rebase --continue) ou abandonnez-le (git rebase --abort) dans un terminal.</translation>
        </message>
        <message>
            <source>What is staged now goes into the last commit too. If you entered a message, it replaces the previous commit message.</source>
            <translation>Ce qui est indexé maintenant entre aussi dans le dernier commit. Si vous avez saisi un message, il remplace le message du commit précédent.</translation>
        </message>
        <message>
            <source>%1 and %2 more</source>
            <translation>%1 et %2 de plus</translation>
        </message>
        <message>
            <source>Removing it anyway deletes the changes and untracked files in it for good; they do not go to the Trash: %1</source>
            <translation>Le supprimer quand même efface définitivement ses modifications et ses fichiers non suivis ; ils ne vont pas dans la corbeille : %1</translation>
        </message>
        <message>
            <source>Not available locally: this partial clone has not downloaded it yet. Run git in a terminal to download it, for example git show.</source>
            <translation>Non disponible localement : ce clone partiel ne l’a pas encore téléchargé. Lancez git dans un terminal pour le télécharger, par exemple git show.</translation>
        </message>
        <message>
            <source>Your changes to %1 would be overwritten: commit or stash them first, then try again.</source>
            <translation>Vos modifications de %1 seraient écrasées : validez-les ou mettez-les dans une remise d’abord, puis réessayez.</translation>
        </message>
        <message>
            <source>The untracked files %1 would be overwritten: move or delete them first, then try again.</source>
            <translation>Les fichiers non suivis %1 seraient écrasés : déplacez-les ou supprimez-les d’abord, puis réessayez.</translation>
        </message>
        <message>
            <source>The remote closed the connection before it answered. Check its address and that its server is reachable, then try again.</source>
            <translation>Le dépôt distant a fermé la connexion avant de répondre. Vérifiez son adresse et que son serveur est joignable, puis réessayez.</translation>
        </message>
        <message>
            <source>The remote could not be read. Check its address and that you may read it, then try again.</source>
            <translation>Le dépôt distant n’a pas pu être lu. Vérifiez son adresse et que vous avez le droit de le lire, puis réessayez.</translation>
        </message>
        <message>
            <source>Git printed more than the panel reads, so it was stopped before it finished. Run the same command in a terminal to see all of it.</source>
            <translation>Git a écrit plus que ce que le panneau lit ; il a donc été arrêté avant la fin. Lancez la même commande dans un terminal pour tout voir.</translation>
        </message>
        <message>
            <source>Could not fetch from %1: %2</source>
            <translation>Impossible de récupérer depuis %1 : %2</translation>
        </message>
        <message>
            <source>"%1"</source>
            <translation>« %1 »</translation>
        </message>
        <message>
            <source>"%1" at %2</source>
            <translation>« %1 » à %2</translation>
        </message>
        <message>
            <source>Could not pull from %1: %2</source>
            <translation>Impossible de tirer depuis %1 : %2</translation>
        </message>
        <message>
            <source>Could not push to %1: %2</source>
            <translation>Impossible de pousser vers %1 : %2</translation>
        </message>
        <message>
            <source>The list did not show %1 yet. Look the changes over, then commit again.</source>
            <translation>La liste n’affichait pas encore %1. Vérifiez les modifications, puis validez à nouveau.</translation>
        </message>
    </context>
</TS>
