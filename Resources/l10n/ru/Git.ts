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
    </context>
</TS>
