<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Not a git repository</source>
            <translation>Это не репозиторий git</translation>
        </message>
        <message>
            <source>Refused unsafe git argument: %1</source>
            <translation>Отклонён небезопасный аргумент git: %1</translation>
        </message>
        <message>
            <source>Nothing to commit</source>
            <translation>Нечего коммитить</translation>
        </message>
        <message>
            <source>Git user name/email not configured</source>
            <translation>Не настроены имя пользователя/почта Git</translation>
        </message>
        <message>
            <source>Pre-commit hook failed: %1</source>
            <translation>Хук pre-commit завершился ошибкой: %1</translation>
        </message>
        <message>
            <source>(No diff available)</source>
            <translation>(Нет изменений для показа)</translation>
        </message>
        <message>
            <source>Cannot read file</source>
            <translation>Не удаётся прочитать файл</translation>
        </message>
        <message>
            <source>Cannot preview this file: it is a link, a special file or larger than 2 MB</source>
            <translation>Невозможно показать файл: это ссылка, специальный файл или файл больше 2 МБ</translation>
        </message>
        <message>
            <source>Image content unavailable</source>
            <translation>Содержимое изображения недоступно</translation>
        </message>
        <message>
            <source>Invalid commit hash</source>
            <translation>Недопустимый хеш коммита</translation>
        </message>
        <message>
            <source>Invalid branch name</source>
            <translation>Недопустимое имя ветки</translation>
        </message>
        <message>
            <source>Invalid stash reference</source>
            <translation>Недопустимая ссылка на stash</translation>
        </message>
        <message>
            <source>Invalid hunk patch</source>
            <translation>Недопустимый патч фрагмента</translation>
        </message>
        <message>
            <source>This hunk action is not available here</source>
            <translation>Это действие с фрагментом здесь недоступно</translation>
        </message>
        <message>
            <source>File is not in conflict state</source>
            <translation>Файл не находится в состоянии конфликта</translation>
        </message>
        <message>
            <source>Resolved content too large</source>
            <translation>Разрешённое содержимое слишком велико</translation>
        </message>
        <message>
            <source>File is no longer in conflict state; reload changes</source>
            <translation>Файл больше не в состоянии конфликта; обновите изменения</translation>
        </message>
        <message>
            <source>The trash folder %1 cannot be used</source>
            <translation>Папку корзины %1 невозможно использовать</translation>
        </message>
        <message>
            <source>Failed to stash changes</source>
            <translation>Не удалось спрятать изменения</translation>
        </message>
        <message>
            <source>Could not move to trash: %1</source>
            <translation>Не удалось переместить в корзину: %1</translation>
        </message>
        <message>
            <source>Could not move to trash: %1 and %2 more</source>
            <translation>Не удалось переместить в корзину: %1 и ещё %2</translation>
        </message>
        <message>
            <source>Cannot undo: detached HEAD</source>
            <translation>Нельзя отменить: HEAD отсоединён</translation>
        </message>
        <message>
            <source>Cannot undo: invalid branch name</source>
            <translation>Нельзя отменить: недопустимое имя ветки</translation>
        </message>
        <message>
            <source>Invalid commit hash</source>
            <translation>Недопустимый хеш коммита</translation>
        </message>
        <message>
            <source>Failed to revert commit</source>
            <translation>Не удалось отменить коммит</translation>
        </message>
        <message>
            <source>Failed to pop stash</source>
            <translation>Не удалось извлечь stash</translation>
        </message>
        <message>
            <source>Failed to apply stash</source>
            <translation>Не удалось применить stash</translation>
        </message>
        <message>
            <source>Commit message cannot be empty</source>
            <translation>Сообщение коммита не может быть пустым</translation>
        </message>
        <message>
            <source>Commit message too long</source>
            <translation>Слишком длинное сообщение коммита</translation>
        </message>
        <message>
            <source>Nothing staged to commit</source>
            <translation>Нет подготовленных изменений для коммита</translation>
        </message>
        <message>
            <source>Commit failed</source>
            <translation>Не удалось создать коммит</translation>
        </message>
        <message>
            <source>Amend failed</source>
            <translation>Не удалось изменить коммит</translation>
        </message>
        <message>
            <source>No remote configured</source>
            <translation>Удалённый репозиторий не настроен</translation>
        </message>
        <message>
            <source>Fetch failed</source>
            <translation>Не удалось получить изменения</translation>
        </message>
        <message>
            <source>Pull failed</source>
            <translation>Не удалось выполнить pull</translation>
        </message>
        <message>
            <source>Push failed</source>
            <translation>Не удалось выполнить push</translation>
        </message>
        <message>
            <source>Local changes are blocking the branch switch.</source>
            <translation>Локальные изменения мешают переключить ветку.</translation>
        </message>
        <message>
            <source>Failed to switch branch</source>
            <translation>Не удалось переключить ветку</translation>
        </message>
        <message>
            <source>Failed to delete branch</source>
            <translation>Не удалось удалить ветку</translation>
        </message>
        <message>
            <source>Invalid base branch name</source>
            <translation>Недопустимое имя базовой ветки</translation>
        </message>
        <message>
            <source>Failed to create branch</source>
            <translation>Не удалось создать ветку</translation>
        </message>
        <message>
            <source>Worktree path must be within home directory</source>
            <translation>Путь рабочего дерева должен быть внутри домашней папки</translation>
        </message>
        <message>
            <source>Cannot remove the main worktree</source>
            <translation>Нельзя удалить основное рабочее дерево</translation>
        </message>
        <message>
            <source>Failed to remove worktree</source>
            <translation>Не удалось удалить рабочее дерево</translation>
        </message>
        <message>
            <source>Changes</source>
            <translation>Изменения</translation>
        </message>
        <message>
            <source>Branches</source>
            <translation>Ветки</translation>
        </message>
        <message>
            <source>Worktrees</source>
            <translation>Рабочие деревья</translation>
        </message>
        <message>
            <source>Changes refreshed</source>
            <translation>Изменения обновлены</translation>
        </message>
        <message>
            <source>Branches refreshed</source>
            <translation>Ветки обновлены</translation>
        </message>
        <message>
            <source>Worktrees refreshed</source>
            <translation>Рабочие деревья обновлены</translation>
        </message>
        <message>
            <source>No project selected</source>
            <translation>Проект не выбран</translation>
        </message>
        <message>
            <source>Fetched from remote</source>
            <translation>Получено с удалённого репозитория</translation>
        </message>
        <message>
            <source>File staged</source>
            <translation>Файл подготовлен</translation>
        </message>
        <message>
            <source>Failed to stage file</source>
            <translation>Не удалось подготовить файл</translation>
        </message>
        <message>
            <source>File unstaged</source>
            <translation>Файл убран из подготовленных</translation>
        </message>
        <message>
            <source>Failed to unstage file</source>
            <translation>Не удалось убрать файл из подготовленных</translation>
        </message>
        <message>
            <source>Discard changes to "%1"?</source>
            <translation>Отменить изменения в «%1»?</translation>
        </message>
        <message>
            <source>Discard</source>
            <translation>Отменить</translation>
        </message>
        <message>
            <source>Changes discarded</source>
            <translation>Изменения отменены</translation>
        </message>
        <message>
            <source>Failed to discard changes</source>
            <translation>Не удалось отменить изменения</translation>
        </message>
        <message>
            <source>Stash %1</source>
            <translation>Спрятать %1</translation>
        </message>
        <message>
            <source>Stash all changes</source>
            <translation>Спрятать все изменения</translation>
        </message>
        <message>
            <source>Message (optional)</source>
            <translation>Сообщение (необязательно)</translation>
        </message>
        <message>
            <source>File stashed</source>
            <translation>Файл спрятан</translation>
        </message>
        <message>
            <source>Changes stashed</source>
            <translation>Изменения спрятаны</translation>
        </message>
        <message>
            <source>Failed to stash</source>
            <translation>Не удалось спрятать</translation>
        </message>
        <message>
            <source>All files staged</source>
            <translation>Все файлы подготовлены</translation>
        </message>
        <message>
            <source>Failed to stage all</source>
            <translation>Не удалось подготовить всё</translation>
        </message>
        <message>
            <source>All files unstaged</source>
            <translation>Все файлы убраны из подготовленных</translation>
        </message>
        <message>
            <source>Failed to unstage all</source>
            <translation>Не удалось убрать всё из подготовленных</translation>
        </message>
        <message>
            <source>Discard all unstaged changes?</source>
            <translation>Отменить все неподготовленные изменения?</translation>
        </message>
        <message>
            <source>Tracked files go back to their last committed state (not undoable). Untracked files are moved to the Trash.</source>
            <translation>Отслеживаемые файлы вернутся к последнему закоммиченному состоянию (необратимо). Неотслеживаемые файлы будут перемещены в корзину.</translation>
        </message>
        <message>
            <source>Discard All</source>
            <translation>Отменить все</translation>
        </message>
        <message>
            <source>All unstaged changes discarded</source>
            <translation>Все неподготовленные изменения отменены</translation>
        </message>
        <message>
            <source>Undo the last commit?</source>
            <translation>Отменить последний коммит?</translation>
        </message>
        <message>
            <source>Its changes stay staged.</source>
            <translation>Его изменения останутся подготовленными.</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Отменить</translation>
        </message>
        <message>
            <source>Commit undone, changes kept staged</source>
            <translation>Коммит отменён, изменения остались подготовленными</translation>
        </message>
        <message>
            <source>Failed to undo commit</source>
            <translation>Не удалось отменить коммит</translation>
        </message>
        <message>
            <source>Revert commit %1?</source>
            <translation>Отменить коммит %1?</translation>
        </message>
        <message>
            <source>A new commit will undo its changes.</source>
            <translation>Новый коммит отменит его изменения.</translation>
        </message>
        <message>
            <source>Revert</source>
            <translation>Отменить</translation>
        </message>
        <message>
            <source>Commit %1 reverted</source>
            <translation>Коммит %1 отменён</translation>
        </message>
        <message>
            <source>Drop %1?</source>
            <translation>Удалить %1?</translation>
        </message>
        <message>
            <source>Drop</source>
            <translation>Удалить</translation>
        </message>
        <message>
            <source>Stash dropped</source>
            <translation>Stash удалён</translation>
        </message>
        <message>
            <source>Failed to drop stash</source>
            <translation>Не удалось удалить stash</translation>
        </message>
        <message>
            <source>Popped with conflicts - stash kept</source>
            <translation>Извлечено с конфликтами — stash сохранён</translation>
        </message>
        <message>
            <source>Applied with conflicts - resolve manually</source>
            <translation>Применено с конфликтами — разрешите их вручную</translation>
        </message>
        <message>
            <source>Stash popped</source>
            <translation>Stash извлечён</translation>
        </message>
        <message>
            <source>Stash applied</source>
            <translation>Stash применён</translation>
        </message>
        <message>
            <source>Enter a commit message</source>
            <translation>Введите сообщение коммита</translation>
        </message>
        <message>
            <source>Auto-staged all changes</source>
            <translation>Все изменения подготовлены автоматически</translation>
        </message>
        <message>
            <source>No staged changes after auto-stage</source>
            <translation>Нет подготовленных изменений после автоподготовки</translation>
        </message>
        <message>
            <source>No staged changes</source>
            <translation>Нет подготовленных изменений</translation>
        </message>
        <message>
            <source>Changes committed</source>
            <translation>Изменения закоммичены</translation>
        </message>
        <message>
            <source>Amend the last commit?</source>
            <translation>Изменить последний коммит?</translation>
        </message>
        <message>
            <source>Amend</source>
            <translation>Изменить</translation>
        </message>
        <message>
            <source>Commit amended</source>
            <translation>Коммит изменён</translation>
        </message>
        <message>
            <source>Pushed to remote</source>
            <translation>Отправлено в удалённый репозиторий</translation>
        </message>
        <message>
            <source>Pulled from remote</source>
            <translation>Получено (pull) с удалённого репозитория</translation>
        </message>
        <message>
            <source>Stash them (untracked files included) and switch to "%1"?</source>
            <translation>Спрятать изменения в stash (вместе с неотслеживаемыми файлами) и переключиться на «%1»?</translation>
        </message>
        <message>
            <source>Stash and Switch</source>
            <translation>Спрятать и переключиться</translation>
        </message>
        <message>
            <source>Auto-stash before switching to %1</source>
            <translation>Автоматический stash перед переключением на %1</translation>
        </message>
        <message>
            <source>Switched to %1</source>
            <translation>Переключено на %1</translation>
        </message>
        <message>
            <source>Delete branch "%1"?</source>
            <translation>Удалить ветку «%1»?</translation>
        </message>
        <message>
            <source>Deleted %1</source>
            <translation>%1 удалена</translation>
        </message>
        <message>
            <source>"%1" is not fully merged.</source>
            <translation>«%1» слита не полностью.</translation>
        </message>
        <message>
            <source>Delete it anyway?</source>
            <translation>Всё равно удалить?</translation>
        </message>
        <message>
            <source>Force Delete</source>
            <translation>Удалить принудительно</translation>
        </message>
        <message>
            <source>Remove the worktree at "%1"?</source>
            <translation>Удалить рабочее дерево в «%1»?</translation>
        </message>
        <message>
            <source>Worktree removed</source>
            <translation>Рабочее дерево удалено</translation>
        </message>
        <message>
            <source>The worktree has local changes.</source>
            <translation>В рабочем дереве есть локальные изменения.</translation>
        </message>
        <message>
            <source>Remove it anyway?</source>
            <translation>Всё равно удалить?</translation>
        </message>
        <message>
            <source>Force Remove</source>
            <translation>Удалить принудительно</translation>
        </message>
        <message>
            <source>Enter a branch name</source>
            <translation>Введите имя ветки</translation>
        </message>
        <message>
            <source>Created and switched to %1</source>
            <translation>%1 создана, переключение выполнено</translation>
        </message>
        <message>
            <source>Created %1</source>
            <translation>%1 создана</translation>
        </message>
        <message>
            <source>Failed to resolve conflict</source>
            <translation>Не удалось разрешить конфликт</translation>
        </message>
        <message>
            <source>Conflict resolved and staged</source>
            <translation>Конфликт разрешён, файл проиндексирован</translation>
        </message>
        <message>
            <source>Hunk staged</source>
            <translation>Фрагмент проиндексирован</translation>
        </message>
        <message>
            <source>Failed to stage hunk</source>
            <translation>Не удалось проиндексировать фрагмент</translation>
        </message>
        <message>
            <source>Hunk unstaged</source>
            <translation>Фрагмент убран из индекса</translation>
        </message>
        <message>
            <source>Failed to unstage hunk</source>
            <translation>Не удалось убрать фрагмент из индекса</translation>
        </message>
        <message>
            <source>Hunk discarded</source>
            <translation>Фрагмент отменён</translation>
        </message>
        <message>
            <source>Failed to discard hunk</source>
            <translation>Не удалось отменить фрагмент</translation>
        </message>
        <message>
            <source>Failed to apply hunk</source>
            <translation>Не удалось применить фрагмент</translation>
        </message>
        <message>
            <source>Commit %1</source>
            <translation>Коммит %1</translation>
        </message>
        <message>
            <source>Folder entry - no line diff available</source>
            <translation>Папка — построчное сравнение недоступно</translation>
        </message>
        <message>
            <source>Binary file - cannot display diff</source>
            <translation>Двоичный файл — сравнение не отображается</translation>
        </message>
        <message>
            <source>Discard this hunk?</source>
            <translation>Отменить этот фрагмент?</translation>
        </message>
        <message>
            <source>%1 commit last year</source>
            <translation>%1 коммит за последний год</translation>
        </message>
        <message>
            <source>%1 commits last year</source>
            <translation>Коммитов за последний год: %1</translation>
        </message>
        <message>
            <source>%1 commit on %2</source>
            <translation>%1 коммит %2</translation>
        </message>
        <message>
            <source>%1 commits on %2</source>
            <translation>Коммитов %2: %1</translation>
        </message>
        <message>
            <source>%1 commits in the last year</source>
            <translation>Коммитов за последний год: %1</translation>
        </message>
        <message>
            <source>Activity</source>
            <translation>Активность</translation>
        </message>
        <message>
            <source>Committing…</source>
            <translation>Коммит…</translation>
        </message>
        <message>
            <source>No upstream</source>
            <translation>Нет вышестоящей ветки</translation>
        </message>
        <message>
            <source>%1 (current)</source>
            <translation>%1 (текущая)</translation>
        </message>
        <message>
            <source>New Branch</source>
            <translation>Новая ветка</translation>
        </message>
        <message>
            <source>Branch name</source>
            <translation>Имя ветки</translation>
        </message>
        <message>
            <source>From</source>
            <translation>От</translation>
        </message>
        <message>
            <source>Switch to the new branch</source>
            <translation>Перейти на новую ветку</translation>
        </message>
        <message>
            <source>Create</source>
            <translation>Создать</translation>
        </message>
        <message>
            <source>Creating…</source>
            <translation>Создание…</translation>
        </message>
        <message>
            <source>Current branch</source>
            <translation>Текущая ветка</translation>
        </message>
        <message>
            <source>Switch to %1</source>
            <translation>Перейти на %1</translation>
        </message>
        <message>
            <source>detached</source>
            <translation>отсоединено</translation>
        </message>
        <message>
            <source>Loading branches…</source>
            <translation>Загрузка веток…</translation>
        </message>
        <message>
            <source>No branches found</source>
            <translation>Ветки не найдены</translation>
        </message>
        <message>
            <source>Not a git repository?</source>
            <translation>Не git-репозиторий?</translation>
        </message>
        <message>
            <source>Local Branches</source>
            <translation>Локальные ветки</translation>
        </message>
        <message>
            <source>Remote Branches</source>
            <translation>Удалённые ветки</translation>
        </message>
        <message>
            <source>Delete branch</source>
            <translation>Удалить ветку</translation>
        </message>
        <message>
            <source>No worktrees</source>
            <translation>Нет рабочих деревьев</translation>
        </message>
        <message>
            <source>Add a worktree to work on multiple branches</source>
            <translation>Добавьте рабочее дерево, чтобы работать с несколькими ветками</translation>
        </message>
        <message>
            <source>Loading worktrees…</source>
            <translation>Загрузка рабочих деревьев…</translation>
        </message>
        <message>
            <source>main</source>
            <translation>main</translation>
        </message>
        <message>
            <source>Remove worktree</source>
            <translation>Удалить рабочее дерево</translation>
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
            <translation>Добавлено строк: %1, удалено: %2</translation>
        </message>
        <message>
            <source>Loading conflict…</source>
            <translation>Загрузка конфликта…</translation>
        </message>
        <message>
            <source>Base</source>
            <translation>База</translation>
        </message>
        <message>
            <source>Ours</source>
            <translation>Наша</translation>
        </message>
        <message>
            <source>Theirs</source>
            <translation>Их</translation>
        </message>
        <message>
            <source>Resolved</source>
            <translation>Результат</translation>
        </message>
        <message>
            <source>Resolved content</source>
            <translation>Итоговое содержимое</translation>
        </message>
        <message>
            <source>Use Base</source>
            <translation>Взять базу</translation>
        </message>
        <message>
            <source>Use Ours</source>
            <translation>Взять нашу</translation>
        </message>
        <message>
            <source>Use Theirs</source>
            <translation>Взять их</translation>
        </message>
        <message>
            <source>Mark Resolved</source>
            <translation>Отметить как решённый</translation>
        </message>
        <message>
            <source>staged</source>
            <translation>в индексе</translation>
        </message>
        <message>
            <source>unstaged</source>
            <translation>не в индексе</translation>
        </message>
        <message>
            <source>untracked</source>
            <translation>не отслеживается</translation>
        </message>
        <message>
            <source>conflict</source>
            <translation>конфликт</translation>
        </message>
        <message>
            <source>commit</source>
            <translation>коммит</translation>
        </message>
        <message>
            <source>stash</source>
            <translation>стэш</translation>
        </message>
        <message>
            <source>Hunk %1 (L%2→%3)</source>
            <translation>Фрагмент %1 (стр. %2→%3)</translation>
        </message>
        <message>
            <source>Hunk %1</source>
            <translation>Фрагмент %1</translation>
        </message>
        <message>
            <source>New file</source>
            <translation>Новый файл</translation>
        </message>
        <message>
            <source>Before</source>
            <translation>До</translation>
        </message>
        <message>
            <source>After</source>
            <translation>После</translation>
        </message>
        <message>
            <source>Close diff</source>
            <translation>Закрыть изменения</translation>
        </message>
        <message>
            <source>Search in diff</source>
            <translation>Поиск в изменениях</translation>
        </message>
        <message>
            <source>Hide context</source>
            <translation>Скрыть контекст</translation>
        </message>
        <message>
            <source>No hunks</source>
            <translation>Нет фрагментов</translation>
        </message>
        <message>
            <source>Hunk</source>
            <translation>Фрагмент</translation>
        </message>
        <message>
            <source>Stage Hunk</source>
            <translation>Индексировать фрагмент</translation>
        </message>
        <message>
            <source>Unstage Hunk</source>
            <translation>Убрать фрагмент из индекса</translation>
        </message>
        <message>
            <source>Discard Hunk</source>
            <translation>Отменить фрагмент</translation>
        </message>
        <message>
            <source>Loading diff…</source>
            <translation>Загрузка изменений…</translation>
        </message>
        <message>
            <source>(no file)</source>
            <translation>(нет файла)</translation>
        </message>
        <message>
            <source>Tracking %1</source>
            <translation>Отслеживается %1</translation>
        </message>
        <message>
            <source>No upstream configured (showing local commits)</source>
            <translation>Upstream не настроен (показаны локальные коммиты)</translation>
        </message>
        <message>
            <source>No tracking branch configured</source>
            <translation>Отслеживаемая ветка не настроена</translation>
        </message>
        <message>
            <source>Merge</source>
            <translation>Слияние</translation>
        </message>
        <message>
            <source>Staged</source>
            <translation>В индексе</translation>
        </message>
        <message>
            <source>Outgoing</source>
            <translation>Исходящие</translation>
        </message>
        <message>
            <source>Local</source>
            <translation>Локальные</translation>
        </message>
        <message>
            <source>Incoming</source>
            <translation>Входящие</translation>
        </message>
        <message>
            <source>Working tree is clean and up to date</source>
            <translation>Рабочее дерево чистое и актуальное</translation>
        </message>
        <message>
            <source>Working tree is clean</source>
            <translation>Рабочее дерево чистое</translation>
        </message>
        <message>
            <source>Merge Changes</source>
            <translation>Изменения слияния</translation>
        </message>
        <message>
            <source>Working Tree</source>
            <translation>Рабочее дерево</translation>
        </message>
        <message>
            <source>Staged Changes</source>
            <translation>Подготовленные изменения</translation>
        </message>
        <message>
            <source>Outgoing Commits</source>
            <translation>Исходящие коммиты</translation>
        </message>
        <message>
            <source>Local Commits</source>
            <translation>Локальные коммиты</translation>
        </message>
        <message>
            <source>Ahead of %1</source>
            <translation>Впереди %1</translation>
        </message>
        <message>
            <source>No upstream configured</source>
            <translation>Upstream не настроен</translation>
        </message>
        <message>
            <source>Incoming Commits</source>
            <translation>Входящие коммиты</translation>
        </message>
        <message>
            <source>Behind %1</source>
            <translation>Позади %1</translation>
        </message>
        <message>
            <source>Stashes</source>
            <translation>Спрятанные изменения</translation>
        </message>
        <message>
            <source>Discard all unstaged changes</source>
            <translation>Отменить все неподготовленные изменения</translation>
        </message>
        <message>
            <source>Stage all</source>
            <translation>Подготовить все</translation>
        </message>
        <message>
            <source>Unstage all</source>
            <translation>Отменить подготовку всего</translation>
        </message>
        <message>
            <source>Undo last commit (keep changes staged)</source>
            <translation>Отменить последний коммит (изменения останутся подготовленными)</translation>
        </message>
        <message>
            <source>Loading changes…</source>
            <translation>Загрузка изменений…</translation>
        </message>
        <message>
            <source>No changes</source>
            <translation>Нет изменений</translation>
        </message>
        <message>
            <source>Hide description</source>
            <translation>Скрыть описание</translation>
        </message>
        <message>
            <source>Add description</source>
            <translation>Добавить описание</translation>
        </message>
        <message>
            <source>Stage all local changes before committing</source>
            <translation>Подготавливать все локальные изменения перед коммитом</translation>
        </message>
        <message>
            <source>Commit only what is already staged</source>
            <translation>Коммитить только уже подготовленное</translation>
        </message>
        <message>
            <source>Pull from remote</source>
            <translation>Выполнить pull с удалённого репозитория</translation>
        </message>
        <message>
            <source>Pull from origin (no upstream configured)</source>
            <translation>Выполнить pull из origin (upstream не настроен)</translation>
        </message>
        <message>
            <source>Commit</source>
            <translation>Коммит</translation>
        </message>
        <message>
            <source>Commit message</source>
            <translation>Сообщение коммита</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Описание</translation>
        </message>
        <message>
            <source>Auto-stage</source>
            <translation>Автоподготовка</translation>
        </message>
        <message>
            <source>Fetch from remote</source>
            <translation>Получить с удалённого репозитория</translation>
        </message>
        <message>
            <source>Clear commit message</source>
            <translation>Очистить сообщение коммита</translation>
        </message>
        <message>
            <source>Commit (Ctrl+Return)</source>
            <translation>Коммит (Ctrl+Enter)</translation>
        </message>
        <message>
            <source>More commit options</source>
            <translation>Другие параметры коммита</translation>
        </message>
        <message>
            <source>Commit &amp; Push</source>
            <translation>Коммит и push</translation>
        </message>
        <message>
            <source>Amend Last Commit</source>
            <translation>Исправить последний коммит</translation>
        </message>
        <message>
            <source>Select source control view</source>
            <translation>Выбрать вид системы контроля версий</translation>
        </message>
        <message>
            <source>Refresh</source>
            <translation>Обновить</translation>
        </message>
        <message>
            <source>Expanded</source>
            <translation>Развёрнуто</translation>
        </message>
        <message>
            <source>Collapsed</source>
            <translation>Свёрнуто</translation>
        </message>
        <message>
            <source>renamed from %1</source>
            <translation>переименован из %1</translation>
        </message>
        <message>
            <source>Discard changes</source>
            <translation>Отменить изменения</translation>
        </message>
        <message>
            <source>Stash file</source>
            <translation>Спрятать файл</translation>
        </message>
        <message>
            <source>Unstage file</source>
            <translation>Отменить подготовку файла</translation>
        </message>
        <message>
            <source>Stage file</source>
            <translation>Подготовить файл</translation>
        </message>
        <message>
            <source>Open File</source>
            <translation>Открыть файл</translation>
        </message>
        <message>
            <source>Revert this commit</source>
            <translation>Отменить этот коммит</translation>
        </message>
        <message>
            <source>Pop</source>
            <translation>Извлечь</translation>
        </message>
        <message>
            <source>Binary file (%1 bytes)</source>
            <translation>Двоичный файл (%1 байт)</translation>
        </message>
        <message>
            <source>(Does not exist in this version)</source>
            <translation>(Нет в этой версии)</translation>
        </message>
        <message>
            <source>Cannot write the resolved file</source>
            <translation>Не удаётся записать разрешённый файл</translation>
        </message>
        <message>
            <source>%1 · automatic fetch off (%2)</source>
            <translation>%1 · автоматическое получение выключено (%2)</translation>
        </message>
        <message>
            <source>Cannot read this conflict</source>
            <translation>Не удаётся прочитать этот конфликт</translation>
        </message>
        <message>
            <source>Its unstaged changes in the working tree are thrown away too: the file goes back to the last commit. This cannot be undone.</source>
            <translation>Его неиндексированные изменения в рабочем каталоге тоже будут потеряны: файл вернётся к последнему коммиту. Это действие нельзя отменить.</translation>
        </message>
        <message>
            <source>merge commit: changes against its first parent %1</source>
            <translation>коммит слияния: изменения относительно первого родителя %1</translation>
        </message>
        <message>
            <source>This folder is not a git repository</source>
            <translation>Эта папка не является репозиторием git</translation>
        </message>
        <message>
            <source>Bisect in progress</source>
            <translation>Идёт bisect</translation>
        </message>
        <message>
            <source>Rebasing %1</source>
            <translation>Перебазирование %1</translation>
        </message>
        <message>
            <source>Rebase in progress</source>
            <translation>Идёт перебазирование</translation>
        </message>
        <message>
            <source>Nothing to stage in the submodule %1: its changes are inside it. Commit them in the submodule first.</source>
            <translation>В подмодуле %1 нечего индексировать: изменения внутри него. Сначала сделайте коммит в подмодуле.</translation>
        </message>
        <message>
            <source>%1 is a submodule: discard its changes inside the submodule itself.</source>
            <translation>%1 — подмодуль: отменяйте его изменения внутри самого подмодуля.</translation>
        </message>
        <message>
            <source>%1 is a link to a file outside the project: it is not opened</source>
            <translation>%1 — ссылка на файл вне проекта: он не открывается</translation>
        </message>
        <message>
            <source>1 commit on the detached HEAD is on no branch: after switching to "%1" only git's reflog still finds it. Create a branch first to keep it.</source>
            <translation>1 коммит на отсоединённом HEAD не входит ни в одну ветку: после перехода на «%1» его найдёт только reflog git. Сначала создайте ветку, чтобы сохранить его.</translation>
        </message>
        <message>
            <source>%1 commits on the detached HEAD are on no branch: after switching to "%2" only git's reflog still finds them. Create a branch first to keep them.</source>
            <translation>Коммитов на отсоединённом HEAD, не входящих ни в одну ветку: %1. После перехода на «%2» их найдёт только reflog git. Сначала создайте ветку, чтобы сохранить их.</translation>
        </message>
        <message>
            <source>Leave commits behind?</source>
            <translation>Оставить коммиты?</translation>
        </message>
        <message>
            <source>Switch Anyway</source>
            <translation>Всё равно переключить</translation>
        </message>
        <message>
            <source>Local changes are blocking the branch switch: a stash cannot take those of the submodule %1. Commit or discard them inside it first.</source>
            <translation>Локальные изменения мешают переключить ветку: stash не может забрать изменения подмодуля %1. Сначала сделайте коммит или отмените их внутри него.</translation>
        </message>
        <message>
            <source>The name of %1 is not valid UTF-8: it cannot be opened here</source>
            <translation>Имя %1 не является корректным UTF-8: его нельзя открыть здесь</translation>
        </message>
        <message>
            <source>The name of %1 is not valid UTF-8: it cannot be moved to the trash from here</source>
            <translation>Имя %1 не является корректным UTF-8: его нельзя переместить в корзину отсюда</translation>
        </message>
        <message>
            <source>Working</source>
            <comment>git: the working tree's changed files</comment>
            <translation>Изменено</translation>
        </message>
        <message>
            <source>The rename is undone: "%1" comes back as the last commit has it, and "%2" is unstaged and moved to the Trash, where you can put it back.</source>
            <translation>Переименование будет отменено: «%1» вернётся в том виде, в каком он есть в последнем коммите, а «%2» будет убран из подготовленных и перемещён в корзину, откуда его можно вернуть.</translation>
        </message>
        <message>
            <source>It is new since the last commit: it is unstaged and the file is moved to the Trash, where you can put it back.</source>
            <translation>Этот файл появился после последнего коммита: он будет убран из подготовленных и перемещён в корзину, откуда его можно вернуть.</translation>
        </message>
        <message>
            <source>Resolve the conflicts first: %1 still in conflict. Auto-stage never takes a conflicted file as resolved: open each one and mark it resolved.</source>
            <translation>Сначала разрешите конфликты: %1 всё ещё в конфликте. Автоподготовка никогда не считает конфликтный файл решённым: откройте каждый и отметьте его как решённый.</translation>
        </message>
        <message>
            <source>Mark "%1" resolved with conflict markers in it?</source>
            <translation>Отметить «%1» как решённый, хотя в нём остались маркеры конфликта?</translation>
        </message>
        <message>
            <source>From line %1 the text still holds git's conflict markers (&lt;&lt;&lt;&lt;&lt;&lt;&lt;, ======= and &gt;&gt;&gt;&gt;&gt;&gt;&gt;). Marked resolved, they are staged as they stand and go into the next commit.</source>
            <translation>Начиная со строки %1 в тексте остались маркеры конфликта git (&lt;&lt;&lt;&lt;&lt;&lt;&lt;, ======= и &gt;&gt;&gt;&gt;&gt;&gt;&gt;). Если отметить файл как решённый, они будут подготовлены как есть и попадут в следующий коммит.</translation>
        </message>
        <message>
            <source>Merging %1</source>
            <translation>Слияние %1</translation>
        </message>
        <message>
            <source>Merge in progress</source>
            <translation>Идёт слияние</translation>
        </message>
        <message>
            <source>A rebase is under way: Commit makes no commit of its own now. Continue it (git rebase --continue) or abort it (git rebase --abort) in a terminal.</source>
            <translation>Идёт перебазирование: сейчас кнопка «Коммит» не создаёт собственного коммита. Продолжите его (git rebase --continue) или прервите (git rebase --abort) в терминале.</translation>
        </message>
        <message>
            <source>What is staged now goes into the last commit too. If you entered a message, it replaces the previous commit message.</source>
            <translation>Всё, что сейчас подготовлено, тоже войдёт в последний коммит. Если вы ввели сообщение, оно заменит прежнее сообщение коммита.</translation>
        </message>
        <message>
            <source>%1 and %2 more</source>
            <translation>%1 и ещё %2</translation>
        </message>
        <message>
            <source>Removing it anyway deletes the changes and untracked files in it for good; they do not go to the Trash: %1</source>
            <translation>Если всё же удалить его, изменения и неотслеживаемые файлы в нём будут удалены безвозвратно, а не перемещены в корзину: %1</translation>
        </message>
        <message>
            <source>Not available locally: this partial clone has not downloaded it yet. Run git in a terminal to download it, for example git show.</source>
            <translation>Нет локально: этот частичный клон ещё не загрузил это. Запустите git в терминале, чтобы загрузить, например git show.</translation>
        </message>
        <message>
            <source>Your changes to %1 would be overwritten: commit or stash them first, then try again.</source>
            <translation>Ваши изменения в %1 будут перезаписаны: сначала закоммитьте их или уберите в stash, затем повторите попытку.</translation>
        </message>
        <message>
            <source>The untracked files %1 would be overwritten: move or delete them first, then try again.</source>
            <translation>Неотслеживаемые файлы %1 будут перезаписаны: сначала переместите или удалите их, затем повторите попытку.</translation>
        </message>
        <message>
            <source>The remote closed the connection before it answered. Check its address and that its server is reachable, then try again.</source>
            <translation>Удалённый репозиторий закрыл соединение, не ответив. Проверьте его адрес и доступность сервера, затем повторите попытку.</translation>
        </message>
        <message>
            <source>The remote could not be read. Check its address and that you may read it, then try again.</source>
            <translation>Не удалось прочитать удалённый репозиторий. Проверьте его адрес и права на чтение, затем повторите попытку.</translation>
        </message>
        <message>
            <source>Git printed more than the panel reads, so it was stopped before it finished. Run the same command in a terminal to see all of it.</source>
            <translation>Git вывел больше, чем читает панель, поэтому был остановлен до завершения. Выполните ту же команду в терминале, чтобы увидеть всё.</translation>
        </message>
        <message>
            <source>Could not fetch from %1: %2</source>
            <translation>Не удалось получить данные из %1: %2</translation>
        </message>
        <message>
            <source>"%1"</source>
            <translation>«%1»</translation>
        </message>
        <message>
            <source>"%1" at %2</source>
            <translation>«%1» по адресу %2</translation>
        </message>
        <message>
            <source>Could not pull from %1: %2</source>
            <translation>Не удалось выполнить pull из %1: %2</translation>
        </message>
        <message>
            <source>Could not push to %1: %2</source>
            <translation>Не удалось выполнить push в %1: %2</translation>
        </message>
        <message>
            <source>The list did not show %1 yet. Look the changes over, then commit again.</source>
            <translation>Список ещё не показывал %1. Просмотрите изменения, затем выполните коммит снова.</translation>
        </message>
    </context>
</TS>
