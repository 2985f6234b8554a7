<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Not a git repository</source>
            <translation>Це не репозиторій git</translation>
        </message>
        <message>
            <source>Refused unsafe git argument: %1</source>
            <translation>Відхилено небезпечний аргумент git: %1</translation>
        </message>
        <message>
            <source>Nothing to commit</source>
            <translation>Нічого комітити</translation>
        </message>
        <message>
            <source>Git user name/email not configured</source>
            <translation>Ім’я користувача/пошту Git не налаштовано</translation>
        </message>
        <message>
            <source>Pre-commit hook failed: %1</source>
            <translation>Хук pre-commit завершився помилкою: %1</translation>
        </message>
        <message>
            <source>(No diff available)</source>
            <translation>(Немає змін для показу)</translation>
        </message>
        <message>
            <source>Cannot read file</source>
            <translation>Не вдається прочитати файл</translation>
        </message>
        <message>
            <source>Cannot preview this file: it is a link, a special file or larger than 2 MB</source>
            <translation>Неможливо показати файл: це посилання, спеціальний файл або файл більший за 2 МБ</translation>
        </message>
        <message>
            <source>Image content unavailable</source>
            <translation>Вміст зображення недоступний</translation>
        </message>
        <message>
            <source>Invalid commit hash</source>
            <translation>Недійсний хеш коміту</translation>
        </message>
        <message>
            <source>Invalid stash reference</source>
            <translation>Недійсне посилання на stash</translation>
        </message>
        <message>
            <source>Invalid hunk patch</source>
            <translation>Недійсний патч фрагмента</translation>
        </message>
        <message>
            <source>This hunk action is not available here</source>
            <translation>Ця дія з фрагментом тут недоступна</translation>
        </message>
        <message>
            <source>File is not in conflict state</source>
            <translation>Файл не перебуває в стані конфлікту</translation>
        </message>
        <message>
            <source>Resolved content too large</source>
            <translation>Розв’язаний вміст завеликий</translation>
        </message>
        <message>
            <source>File is no longer in conflict state; reload changes</source>
            <translation>Файл більше не в стані конфлікту; перезавантаж зміни</translation>
        </message>
        <message>
            <source>Invalid branch name</source>
            <translation>Неприпустима назва гілки</translation>
        </message>
        <message>
            <source>Invalid stash reference</source>
            <translation>Неприпустиме посилання на stash</translation>
        </message>
        <message>
            <source>The trash folder %1 cannot be used</source>
            <translation>Теку кошика %1 неможливо використати</translation>
        </message>
        <message>
            <source>Failed to stash changes</source>
            <translation>Не вдалося сховати зміни</translation>
        </message>
        <message>
            <source>Could not move to trash: %1</source>
            <translation>Не вдалося перемістити в кошик: %1</translation>
        </message>
        <message>
            <source>Could not move to trash: %1 and %2 more</source>
            <translation>Не вдалося перемістити в кошик: %1 і ще %2</translation>
        </message>
        <message>
            <source>Cannot undo: detached HEAD</source>
            <translation>Неможливо скасувати: HEAD від’єднано</translation>
        </message>
        <message>
            <source>Cannot undo: invalid branch name</source>
            <translation>Неможливо скасувати: неприпустима назва гілки</translation>
        </message>
        <message>
            <source>Invalid commit hash</source>
            <translation>Неприпустимий хеш коміту</translation>
        </message>
        <message>
            <source>Failed to revert commit</source>
            <translation>Не вдалося скасувати коміт</translation>
        </message>
        <message>
            <source>Failed to pop stash</source>
            <translation>Не вдалося витягти stash</translation>
        </message>
        <message>
            <source>Failed to apply stash</source>
            <translation>Не вдалося застосувати stash</translation>
        </message>
        <message>
            <source>Commit message cannot be empty</source>
            <translation>Повідомлення коміту не може бути порожнім</translation>
        </message>
        <message>
            <source>Commit message too long</source>
            <translation>Задовге повідомлення коміту</translation>
        </message>
        <message>
            <source>Nothing staged to commit</source>
            <translation>Немає підготовлених змін для коміту</translation>
        </message>
        <message>
            <source>Commit failed</source>
            <translation>Не вдалося створити коміт</translation>
        </message>
        <message>
            <source>Amend failed</source>
            <translation>Не вдалося змінити коміт</translation>
        </message>
        <message>
            <source>No remote configured</source>
            <translation>Віддалений репозиторій не налаштовано</translation>
        </message>
        <message>
            <source>Fetch failed</source>
            <translation>Не вдалося отримати зміни</translation>
        </message>
        <message>
            <source>Pull failed</source>
            <translation>Не вдалося виконати pull</translation>
        </message>
        <message>
            <source>Push failed</source>
            <translation>Не вдалося виконати push</translation>
        </message>
        <message>
            <source>Local changes are blocking the branch switch.</source>
            <translation>Локальні зміни заважають перемкнути гілку.</translation>
        </message>
        <message>
            <source>Failed to switch branch</source>
            <translation>Не вдалося перемкнути гілку</translation>
        </message>
        <message>
            <source>Failed to delete branch</source>
            <translation>Не вдалося видалити гілку</translation>
        </message>
        <message>
            <source>Invalid base branch name</source>
            <translation>Неприпустима назва базової гілки</translation>
        </message>
        <message>
            <source>Failed to create branch</source>
            <translation>Не вдалося створити гілку</translation>
        </message>
        <message>
            <source>Worktree path must be within home directory</source>
            <translation>Шлях робочого дерева має бути в домашній теці</translation>
        </message>
        <message>
            <source>Cannot remove the main worktree</source>
            <translation>Не можна видалити основне робоче дерево</translation>
        </message>
        <message>
            <source>Failed to remove worktree</source>
            <translation>Не вдалося видалити робоче дерево</translation>
        </message>
        <message>
            <source>Changes</source>
            <translation>Зміни</translation>
        </message>
        <message>
            <source>Branches</source>
            <translation>Гілки</translation>
        </message>
        <message>
            <source>Worktrees</source>
            <translation>Робочі дерева</translation>
        </message>
        <message>
            <source>Changes refreshed</source>
            <translation>Зміни оновлено</translation>
        </message>
        <message>
            <source>Branches refreshed</source>
            <translation>Гілки оновлено</translation>
        </message>
        <message>
            <source>Worktrees refreshed</source>
            <translation>Робочі дерева оновлено</translation>
        </message>
        <message>
            <source>No project selected</source>
            <translation>Проєкт не вибрано</translation>
        </message>
        <message>
            <source>Fetched from remote</source>
            <translation>Отримано з віддаленого репозиторію</translation>
        </message>
        <message>
            <source>File staged</source>
            <translation>Файл підготовлено</translation>
        </message>
        <message>
            <source>Failed to stage file</source>
            <translation>Не вдалося підготувати файл</translation>
        </message>
        <message>
            <source>File unstaged</source>
            <translation>Файл прибрано з підготовлених</translation>
        </message>
        <message>
            <source>Failed to unstage file</source>
            <translation>Не вдалося прибрати файл з підготовлених</translation>
        </message>
        <message>
            <source>Discard changes to "%1"?</source>
            <translation>Скасувати зміни в «%1»?</translation>
        </message>
        <message>
            <source>Discard</source>
            <translation>Скасувати</translation>
        </message>
        <message>
            <source>Changes discarded</source>
            <translation>Зміни скасовано</translation>
        </message>
        <message>
            <source>Failed to discard changes</source>
            <translation>Не вдалося скасувати зміни</translation>
        </message>
        <message>
            <source>Stash %1</source>
            <translation>Сховати %1</translation>
        </message>
        <message>
            <source>Stash all changes</source>
            <translation>Сховати всі зміни</translation>
        </message>
        <message>
            <source>Message (optional)</source>
            <translation>Повідомлення (необов’язково)</translation>
        </message>
        <message>
            <source>File stashed</source>
            <translation>Файл сховано</translation>
        </message>
        <message>
            <source>Changes stashed</source>
            <translation>Зміни сховано</translation>
        </message>
        <message>
            <source>Failed to stash</source>
            <translation>Не вдалося сховати</translation>
        </message>
        <message>
            <source>All files staged</source>
            <translation>Усі файли підготовлено</translation>
        </message>
        <message>
            <source>Failed to stage all</source>
            <translation>Не вдалося підготувати все</translation>
        </message>
        <message>
            <source>All files unstaged</source>
            <translation>Усі файли прибрано з підготовлених</translation>
        </message>
        <message>
            <source>Failed to unstage all</source>
            <translation>Не вдалося прибрати все з підготовлених</translation>
        </message>
        <message>
            <source>Discard all unstaged changes?</source>
            <translation>Скасувати всі непідготовлені зміни?</translation>
        </message>
        <message>
            <source>Tracked files go back to their last committed state (not undoable). Untracked files are moved to the Trash.</source>
            <translation>Відстежувані файли повернуться до останнього закоміченого стану (незворотно). Невідстежувані файли буде переміщено до кошика.</translation>
        </message>
        <message>
            <source>Discard All</source>
            <translation>Скасувати все</translation>
        </message>
        <message>
            <source>All unstaged changes discarded</source>
            <translation>Усі непідготовлені зміни скасовано</translation>
        </message>
        <message>
            <source>Undo the last commit?</source>
            <translation>Скасувати останній коміт?</translation>
        </message>
        <message>
            <source>Its changes stay staged.</source>
            <translation>Його зміни залишаться підготовленими.</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Скасувати</translation>
        </message>
        <message>
            <source>Commit undone, changes kept staged</source>
            <translation>Коміт скасовано, зміни лишилися підготовленими</translation>
        </message>
        <message>
            <source>Failed to undo commit</source>
            <translation>Не вдалося скасувати коміт</translation>
        </message>
        <message>
            <source>Revert commit %1?</source>
            <translation>Скасувати коміт %1?</translation>
        </message>
        <message>
            <source>A new commit will undo its changes.</source>
            <translation>Новий коміт скасує його зміни.</translation>
        </message>
        <message>
            <source>Revert</source>
            <translation>Скасувати</translation>
        </message>
        <message>
            <source>Commit %1 reverted</source>
            <translation>Коміт %1 скасовано</translation>
        </message>
        <message>
            <source>Drop %1?</source>
            <translation>Видалити %1?</translation>
        </message>
        <message>
            <source>Drop</source>
            <translation>Видалити</translation>
        </message>
        <message>
            <source>Stash dropped</source>
            <translation>Stash видалено</translation>
        </message>
        <message>
            <source>Failed to drop stash</source>
            <translation>Не вдалося видалити stash</translation>
        </message>
        <message>
            <source>Popped with conflicts - stash kept</source>
            <translation>Вилучено з конфліктами — stash збережено</translation>
        </message>
        <message>
            <source>Applied with conflicts - resolve manually</source>
            <translation>Застосовано з конфліктами — розв’яжіть їх вручну</translation>
        </message>
        <message>
            <source>Stash popped</source>
            <translation>Stash вилучено</translation>
        </message>
        <message>
            <source>Stash applied</source>
            <translation>Stash застосовано</translation>
        </message>
        <message>
            <source>Enter a commit message</source>
            <translation>Введіть повідомлення коміту</translation>
        </message>
        <message>
            <source>Auto-staged all changes</source>
            <translation>Усі зміни підготовлено автоматично</translation>
        </message>
        <message>
            <source>No staged changes after auto-stage</source>
            <translation>Немає підготовлених змін після автопідготовки</translation>
        </message>
        <message>
            <source>No staged changes</source>
            <translation>Немає підготовлених змін</translation>
        </message>
        <message>
            <source>Changes committed</source>
            <translation>Зміни закомічено</translation>
        </message>
        <message>
            <source>Amend the last commit?</source>
            <translation>Змінити останній коміт?</translation>
        </message>
        <message>
            <source>Amend</source>
            <translation>Змінити</translation>
        </message>
        <message>
            <source>Commit amended</source>
            <translation>Коміт змінено</translation>
        </message>
        <message>
            <source>Pushed to remote</source>
            <translation>Надіслано до віддаленого репозиторію</translation>
        </message>
        <message>
            <source>Pulled from remote</source>
            <translation>Отримано (pull) з віддаленого репозиторію</translation>
        </message>
        <message>
            <source>Stash them (untracked files included) and switch to "%1"?</source>
            <translation>Сховати зміни в stash (разом із невідстежуваними файлами) і перейти на «%1»?</translation>
        </message>
        <message>
            <source>Stash and Switch</source>
            <translation>Сховати й перейти</translation>
        </message>
        <message>
            <source>Auto-stash before switching to %1</source>
            <translation>Автоматичний stash перед переходом на %1</translation>
        </message>
        <message>
            <source>Switched to %1</source>
            <translation>Перейдено на %1</translation>
        </message>
        <message>
            <source>Delete branch "%1"?</source>
            <translation>Видалити гілку «%1»?</translation>
        </message>
        <message>
            <source>Deleted %1</source>
            <translation>%1 видалено</translation>
        </message>
        <message>
            <source>"%1" is not fully merged.</source>
            <translation>«%1» злито не повністю.</translation>
        </message>
        <message>
            <source>Delete it anyway?</source>
            <translation>Усе одно видалити?</translation>
        </message>
        <message>
            <source>Force Delete</source>
            <translation>Видалити примусово</translation>
        </message>
        <message>
            <source>Remove the worktree at "%1"?</source>
            <translation>Видалити робоче дерево в «%1»?</translation>
        </message>
        <message>
            <source>Worktree removed</source>
            <translation>Робоче дерево видалено</translation>
        </message>
        <message>
            <source>The worktree has local changes.</source>
            <translation>У робочому дереві є локальні зміни.</translation>
        </message>
        <message>
            <source>Remove it anyway?</source>
            <translation>Усе одно видалити?</translation>
        </message>
        <message>
            <source>Force Remove</source>
            <translation>Видалити примусово</translation>
        </message>
        <message>
            <source>Enter a branch name</source>
            <translation>Введіть назву гілки</translation>
        </message>
        <message>
            <source>Created and switched to %1</source>
            <translation>%1 створено, перехід виконано</translation>
        </message>
        <message>
            <source>Created %1</source>
            <translation>%1 створено</translation>
        </message>
        <message>
            <source>Failed to resolve conflict</source>
            <translation>Не вдалося розв’язати конфлікт</translation>
        </message>
        <message>
            <source>Conflict resolved and staged</source>
            <translation>Конфлікт розв’язано, файл проіндексовано</translation>
        </message>
        <message>
            <source>Hunk staged</source>
            <translation>Фрагмент проіндексовано</translation>
        </message>
        <message>
            <source>Failed to stage hunk</source>
            <translation>Не вдалося проіндексувати фрагмент</translation>
        </message>
        <message>
            <source>Hunk unstaged</source>
            <translation>Фрагмент вилучено з індексу</translation>
        </message>
        <message>
            <source>Failed to unstage hunk</source>
            <translation>Не вдалося вилучити фрагмент з індексу</translation>
        </message>
        <message>
            <source>Hunk discarded</source>
            <translation>Фрагмент скасовано</translation>
        </message>
        <message>
            <source>Failed to discard hunk</source>
            <translation>Не вдалося скасувати фрагмент</translation>
        </message>
        <message>
            <source>Failed to apply hunk</source>
            <translation>Не вдалося застосувати фрагмент</translation>
        </message>
        <message>
            <source>Commit %1</source>
            <translation>Коміт %1</translation>
        </message>
        <message>
            <source>Folder entry - no line diff available</source>
            <translation>Тека — построкове порівняння недоступне</translation>
        </message>
        <message>
            <source>Binary file - cannot display diff</source>
            <translation>Двійковий файл — порівняння не показується</translation>
        </message>
        <message>
            <source>Discard this hunk?</source>
            <translation>Скасувати цей фрагмент?</translation>
        </message>
        <message>
            <source>%1 commit last year</source>
            <translation>%1 коміт за останній рік</translation>
        </message>
        <message>
            <source>%1 commits last year</source>
            <translation>Комітів за останній рік: %1</translation>
        </message>
        <message>
            <source>%1 commit on %2</source>
            <translation>%1 коміт %2</translation>
        </message>
        <message>
            <source>%1 commits on %2</source>
            <translation>Комітів %2: %1</translation>
        </message>
        <message>
            <source>%1 commits in the last year</source>
            <translation>Комітів за останній рік: %1</translation>
        </message>
        <message>
            <source>Activity</source>
            <translation>Активність</translation>
        </message>
        <message>
            <source>Committing…</source>
            <translation>Коміт…</translation>
        </message>
        <message>
            <source>No upstream</source>
            <translation>Немає висхідної гілки</translation>
        </message>
        <message>
            <source>%1 (current)</source>
            <translation>%1 (поточна)</translation>
        </message>
        <message>
            <source>New Branch</source>
            <translation>Нова гілка</translation>
        </message>
        <message>
            <source>Branch name</source>
            <translation>Назва гілки</translation>
        </message>
        <message>
            <source>From</source>
            <translation>Від</translation>
        </message>
        <message>
            <source>Switch to the new branch</source>
            <translation>Перейти на нову гілку</translation>
        </message>
        <message>
            <source>Create</source>
            <translation>Створити</translation>
        </message>
        <message>
            <source>Creating…</source>
            <translation>Створення…</translation>
        </message>
        <message>
            <source>Current branch</source>
            <translation>Поточна гілка</translation>
        </message>
        <message>
            <source>Switch to %1</source>
            <translation>Перейти на %1</translation>
        </message>
        <message>
            <source>detached</source>
            <translation>від’єднано</translation>
        </message>
        <message>
            <source>Loading branches…</source>
            <translation>Завантаження гілок…</translation>
        </message>
        <message>
            <source>No branches found</source>
            <translation>Гілок не знайдено</translation>
        </message>
        <message>
            <source>Not a git repository?</source>
            <translation>Не git-репозиторій?</translation>
        </message>
        <message>
            <source>Local Branches</source>
            <translation>Локальні гілки</translation>
        </message>
        <message>
            <source>Remote Branches</source>
            <translation>Віддалені гілки</translation>
        </message>
        <message>
            <source>Delete branch</source>
            <translation>Видалити гілку</translation>
        </message>
        <message>
            <source>No worktrees</source>
            <translation>Немає робочих дерев</translation>
        </message>
        <message>
            <source>Add a worktree to work on multiple branches</source>
            <translation>Додайте робоче дерево, щоб працювати з кількома гілками</translation>
        </message>
        <message>
            <source>Loading worktrees…</source>
            <translation>Завантаження робочих дерев…</translation>
        </message>
        <message>
            <source>main</source>
            <translation>main</translation>
        </message>
        <message>
            <source>Remove worktree</source>
            <translation>Видалити робоче дерево</translation>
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
            <translation>Додано рядків: %1, вилучено: %2</translation>
        </message>
        <message>
            <source>Loading conflict…</source>
            <translation>Завантаження конфлікту…</translation>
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
            <translation>Їхня</translation>
        </message>
        <message>
            <source>Resolved</source>
            <translation>Результат</translation>
        </message>
        <message>
            <source>Resolved content</source>
            <translation>Підсумковий вміст</translation>
        </message>
        <message>
            <source>Use Base</source>
            <translation>Взяти базу</translation>
        </message>
        <message>
            <source>Use Ours</source>
            <translation>Взяти нашу</translation>
        </message>
        <message>
            <source>Use Theirs</source>
            <translation>Взяти їхню</translation>
        </message>
        <message>
            <source>Mark Resolved</source>
            <translation>Позначити як розв’язаний</translation>
        </message>
        <message>
            <source>staged</source>
            <translation>в індексі</translation>
        </message>
        <message>
            <source>unstaged</source>
            <translation>не в індексі</translation>
        </message>
        <message>
            <source>untracked</source>
            <translation>не відстежується</translation>
        </message>
        <message>
            <source>conflict</source>
            <translation>конфлікт</translation>
        </message>
        <message>
            <source>commit</source>
            <translation>коміт</translation>
        </message>
        <message>
            <source>stash</source>
            <translation>схованка</translation>
        </message>
        <message>
            <source>Hunk %1 (L%2→%3)</source>
            <translation>Фрагмент %1 (р. %2→%3)</translation>
        </message>
        <message>
            <source>Hunk %1</source>
            <translation>Фрагмент %1</translation>
        </message>
        <message>
            <source>New file</source>
            <translation>Новий файл</translation>
        </message>
        <message>
            <source>Before</source>
            <translation>До</translation>
        </message>
        <message>
            <source>After</source>
            <translation>Після</translation>
        </message>
        <message>
            <source>Close diff</source>
            <translation>Закрити зміни</translation>
        </message>
        <message>
            <source>Search in diff</source>
            <translation>Пошук у змінах</translation>
        </message>
        <message>
            <source>Hide context</source>
            <translation>Сховати контекст</translation>
        </message>
        <message>
            <source>No hunks</source>
            <translation>Немає фрагментів</translation>
        </message>
        <message>
            <source>Hunk</source>
            <translation>Фрагмент</translation>
        </message>
        <message>
            <source>Stage Hunk</source>
            <translation>Індексувати фрагмент</translation>
        </message>
        <message>
            <source>Unstage Hunk</source>
            <translation>Прибрати фрагмент з індексу</translation>
        </message>
        <message>
            <source>Discard Hunk</source>
            <translation>Скасувати фрагмент</translation>
        </message>
        <message>
            <source>Loading diff…</source>
            <translation>Завантаження змін…</translation>
        </message>
        <message>
            <source>(no file)</source>
            <translation>(немає файлу)</translation>
        </message>
        <message>
            <source>Tracking %1</source>
            <translation>Відстежується %1</translation>
        </message>
        <message>
            <source>No upstream configured (showing local commits)</source>
            <translation>Upstream не налаштовано (показано локальні коміти)</translation>
        </message>
        <message>
            <source>No tracking branch configured</source>
            <translation>Відстежувану гілку не налаштовано</translation>
        </message>
        <message>
            <source>Merge</source>
            <translation>Злиття</translation>
        </message>
        <message>
            <source>Staged</source>
            <translation>В індексі</translation>
        </message>
        <message>
            <source>Outgoing</source>
            <translation>Вихідні</translation>
        </message>
        <message>
            <source>Local</source>
            <translation>Локальні</translation>
        </message>
        <message>
            <source>Incoming</source>
            <translation>Вхідні</translation>
        </message>
        <message>
            <source>Working tree is clean and up to date</source>
            <translation>Робоче дерево чисте й актуальне</translation>
        </message>
        <message>
            <source>Working tree is clean</source>
            <translation>Робоче дерево чисте</translation>
        </message>
        <message>
            <source>Merge Changes</source>
            <translation>Зміни злиття</translation>
        </message>
        <message>
            <source>Working Tree</source>
            <translation>Робоче дерево</translation>
        </message>
        <message>
            <source>Staged Changes</source>
            <translation>Підготовлені зміни</translation>
        </message>
        <message>
            <source>Outgoing Commits</source>
            <translation>Вихідні коміти</translation>
        </message>
        <message>
            <source>Local Commits</source>
            <translation>Локальні коміти</translation>
        </message>
        <message>
            <source>Ahead of %1</source>
            <translation>Попереду %1</translation>
        </message>
        <message>
            <source>No upstream configured</source>
            <translation>Upstream не налаштовано</translation>
        </message>
        <message>
            <source>Incoming Commits</source>
            <translation>Вхідні коміти</translation>
        </message>
        <message>
            <source>Behind %1</source>
            <translation>Позаду %1</translation>
        </message>
        <message>
            <source>Stashes</source>
            <translation>Сховані зміни</translation>
        </message>
        <message>
            <source>Discard all unstaged changes</source>
            <translation>Скасувати всі непідготовлені зміни</translation>
        </message>
        <message>
            <source>Stage all</source>
            <translation>Підготувати все</translation>
        </message>
        <message>
            <source>Unstage all</source>
            <translation>Скасувати підготовку всього</translation>
        </message>
        <message>
            <source>Undo last commit (keep changes staged)</source>
            <translation>Скасувати останній коміт (зміни лишаться підготовленими)</translation>
        </message>
        <message>
            <source>Loading changes…</source>
            <translation>Завантаження змін…</translation>
        </message>
        <message>
            <source>No changes</source>
            <translation>Немає змін</translation>
        </message>
        <message>
            <source>Hide description</source>
            <translation>Сховати опис</translation>
        </message>
        <message>
            <source>Add description</source>
            <translation>Додати опис</translation>
        </message>
        <message>
            <source>Stage all local changes before committing</source>
            <translation>Підготовлювати всі локальні зміни перед комітом</translation>
        </message>
        <message>
            <source>Commit only what is already staged</source>
            <translation>Комітити лише вже підготовлене</translation>
        </message>
        <message>
            <source>Pull from remote</source>
            <translation>Виконати pull з віддаленого репозиторію</translation>
        </message>
        <message>
            <source>Pull from origin (no upstream configured)</source>
            <translation>Виконати pull з origin (upstream не налаштовано)</translation>
        </message>
        <message>
            <source>Commit</source>
            <translation>Коміт</translation>
        </message>
        <message>
            <source>Commit message</source>
            <translation>Повідомлення коміту</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Опис</translation>
        </message>
        <message>
            <source>Auto-stage</source>
            <translation>Автопідготовка</translation>
        </message>
        <message>
            <source>Fetch from remote</source>
            <translation>Отримати з віддаленого репозиторію</translation>
        </message>
        <message>
            <source>Clear commit message</source>
            <translation>Очистити повідомлення коміту</translation>
        </message>
        <message>
            <source>Commit (Ctrl+Return)</source>
            <translation>Коміт (Ctrl+Enter)</translation>
        </message>
        <message>
            <source>More commit options</source>
            <translation>Інші параметри коміту</translation>
        </message>
        <message>
            <source>Commit &amp; Push</source>
            <translation>Коміт і push</translation>
        </message>
        <message>
            <source>Amend Last Commit</source>
            <translation>Виправити останній коміт</translation>
        </message>
        <message>
            <source>Select source control view</source>
            <translation>Вибрати вигляд керування версіями</translation>
        </message>
        <message>
            <source>Refresh</source>
            <translation>Оновити</translation>
        </message>
        <message>
            <source>Expanded</source>
            <translation>Розгорнуто</translation>
        </message>
        <message>
            <source>Collapsed</source>
            <translation>Згорнуто</translation>
        </message>
        <message>
            <source>renamed from %1</source>
            <translation>перейменовано з %1</translation>
        </message>
        <message>
            <source>Discard changes</source>
            <translation>Скасувати зміни</translation>
        </message>
        <message>
            <source>Stash file</source>
            <translation>Сховати файл</translation>
        </message>
        <message>
            <source>Unstage file</source>
            <translation>Скасувати підготовку файлу</translation>
        </message>
        <message>
            <source>Stage file</source>
            <translation>Підготувати файл</translation>
        </message>
        <message>
            <source>Open File</source>
            <translation>Відкрити файл</translation>
        </message>
        <message>
            <source>Revert this commit</source>
            <translation>Скасувати цей коміт</translation>
        </message>
        <message>
            <source>Pop</source>
            <translation>Витягти</translation>
        </message>
        <message>
            <source>Binary file (%1 bytes)</source>
            <translation>Двійковий файл (%1 байт)</translation>
        </message>
        <message>
            <source>(Does not exist in this version)</source>
            <translation>(Немає в цій версії)</translation>
        </message>
        <message>
            <source>Cannot write the resolved file</source>
            <translation>Не вдається записати розв’язаний файл</translation>
        </message>
        <message>
            <source>%1 · automatic fetch off (%2)</source>
            <translation>%1 · автоматичне отримання вимкнено (%2)</translation>
        </message>
        <message>
            <source>Cannot read this conflict</source>
            <translation>Не вдається прочитати цей конфлікт</translation>
        </message>
        <message>
            <source>Its unstaged changes in the working tree are thrown away too: the file goes back to the last commit. This cannot be undone.</source>
            <translation>Його неіндексовані зміни в робочому дереві теж буде втрачено: файл повернеться до останнього коміту. Цю дію неможливо скасувати.</translation>
        </message>
        <message>
            <source>merge commit: changes against its first parent %1</source>
            <translation>коміт злиття: зміни відносно першого батька %1</translation>
        </message>
        <message>
            <source>This folder is not a git repository</source>
            <translation>Ця тека не є репозиторієм git</translation>
        </message>
        <message>
            <source>Bisect in progress</source>
            <translation>Триває bisect</translation>
        </message>
        <message>
            <source>Rebasing %1</source>
            <translation>Перебазування %1</translation>
        </message>
        <message>
            <source>Rebase in progress</source>
            <translation>Триває перебазування</translation>
        </message>
        <message>
            <source>Nothing to stage in the submodule %1: its changes are inside it. Commit them in the submodule first.</source>
            <translation>У підмодулі %1 нічого індексувати: зміни всередині нього. Спершу зробіть коміт у підмодулі.</translation>
        </message>
        <message>
            <source>%1 is a submodule: discard its changes inside the submodule itself.</source>
            <translation>%1 — підмодуль: скасовуйте його зміни всередині самого підмодуля.</translation>
        </message>
        <message>
            <source>%1 is a link to a file outside the project: it is not opened</source>
            <translation>%1 — посилання на файл поза проєктом: його не відкрито</translation>
        </message>
        <message>
            <source>1 commit on the detached HEAD is on no branch: after switching to "%1" only git's reflog still finds it. Create a branch first to keep it.</source>
            <translation>1 коміт на від’єднаному HEAD не входить до жодної гілки: після переходу на «%1» його знайде лише reflog git. Спершу створіть гілку, щоб зберегти його.</translation>
        </message>
        <message>
            <source>%1 commits on the detached HEAD are on no branch: after switching to "%2" only git's reflog still finds them. Create a branch first to keep them.</source>
            <translation>Комітів на від’єднаному HEAD, що не входять до жодної гілки: %1. Після переходу на «%2» їх знайде лише reflog git. Спершу створіть гілку, щоб зберегти їх.</translation>
        </message>
        <message>
            <source>Leave commits behind?</source>
            <translation>Залишити коміти?</translation>
        </message>
        <message>
            <source>Switch Anyway</source>
            <translation>Усе одно перемкнути</translation>
        </message>
        <message>
            <source>Local changes are blocking the branch switch: a stash cannot take those of the submodule %1. Commit or discard them inside it first.</source>
            <translation>Локальні зміни заважають перемкнути гілку: stash не може забрати зміни підмодуля %1. Спершу зробіть коміт або скасуйте їх усередині нього.</translation>
        </message>
        <message>
            <source>The name of %1 is not valid UTF-8: it cannot be opened here</source>
            <translation>Ім’я %1 не є коректним UTF-8: його не можна відкрити тут</translation>
        </message>
        <message>
            <source>The name of %1 is not valid UTF-8: it cannot be moved to the trash from here</source>
            <translation>Ім’я %1 не є коректним UTF-8: його не можна перемістити до кошика звідси</translation>
        </message>
        <message>
            <source>Working</source>
            <comment>git: the working tree's changed files</comment>
            <translation>Змінено</translation>
        </message>
        <message>
            <source>The rename is undone: "%1" comes back as the last commit has it, and "%2" is unstaged and moved to the Trash, where you can put it back.</source>
            <translation>Перейменування буде скасовано: «%1» повернеться в тому вигляді, у якому він є в останньому коміті, а «%2» буде прибрано з підготовлених й переміщено до кошика, звідки його можна повернути.</translation>
        </message>
        <message>
            <source>It is new since the last commit: it is unstaged and the file is moved to the Trash, where you can put it back.</source>
            <translation>Цей файл з’явився після останнього коміту: його буде прибрано з підготовлених й переміщено до кошика, звідки його можна повернути.</translation>
        </message>
        <message>
            <source>Resolve the conflicts first: %1 still in conflict. Auto-stage never takes a conflicted file as resolved: open each one and mark it resolved.</source>
            <translation>Спершу розв’яжіть конфлікти: %1 досі в конфлікті. Автопідготовка ніколи не вважає конфліктний файл розв’язаним: відкрийте кожен і позначте його як розв’язаний.</translation>
        </message>
        <message>
            <source>Mark "%1" resolved with conflict markers in it?</source>
            <translation>Позначити «%1» як розв’язаний, хоча в ньому лишилися маркери конфлікту?</translation>
        </message>
        <message>
            <source>From line %1 the text still holds git's conflict markers (&lt;&lt;&lt;&lt;&lt;&lt;&lt;, ======= and &gt;&gt;&gt;&gt;&gt;&gt;&gt;). Marked resolved, they are staged as they stand and go into the next commit.</source>
            <translation>Починаючи з рядка %1 у тексті лишилися маркери конфлікту git (&lt;&lt;&lt;&lt;&lt;&lt;&lt;, ======= і &gt;&gt;&gt;&gt;&gt;&gt;&gt;). Якщо позначити файл як розв’язаний, їх буде підготовлено як є, і вони потраплять до наступного коміту.</translation>
        </message>
        <message>
            <source>Merging %1</source>
            <translation>Злиття %1</translation>
        </message>
        <message>
            <source>Merge in progress</source>
            <translation>Триває злиття</translation>
        </message>
        <message>
            <source>A rebase is under way: Commit makes no commit of its own now. Continue it (git rebase --continue) or abort it (git rebase --abort) in a terminal.</source>
            <translation>Триває перебазування: зараз кнопка «Коміт» не створює власного коміту. Продовжте його (git rebase --continue) або перервіть (git rebase --abort) у терміналі.</translation>
        </message>
        <message>
            <source>What is staged now goes into the last commit too. If you entered a message, it replaces the previous commit message.</source>
            <translation>Усе, що зараз підготовлено, теж увійде до останнього коміту. Якщо ви ввели повідомлення, воно замінить попереднє повідомлення коміту.</translation>
        </message>
        <message>
            <source>%1 and %2 more</source>
            <translation>%1 і ще %2</translation>
        </message>
        <message>
            <source>Removing it anyway deletes the changes and untracked files in it for good; they do not go to the Trash: %1</source>
            <translation>Якщо все ж вилучити його, зміни й невідстежувані файли в ньому буде видалено назавжди, а не переміщено до кошика: %1</translation>
        </message>
        <message>
            <source>Not available locally: this partial clone has not downloaded it yet. Run git in a terminal to download it, for example git show.</source>
            <translation>Немає локально: цей частковий клон ще не завантажив це. Запустіть git у терміналі, щоб завантажити, наприклад git show.</translation>
        </message>
        <message>
            <source>Your changes to %1 would be overwritten: commit or stash them first, then try again.</source>
            <translation>Ваші зміни в %1 буде перезаписано: спершу закомітьте їх або сховайте в stash, потім спробуйте знову.</translation>
        </message>
        <message>
            <source>The untracked files %1 would be overwritten: move or delete them first, then try again.</source>
            <translation>Невідстежувані файли %1 буде перезаписано: спершу перемістіть або видаліть їх, потім спробуйте знову.</translation>
        </message>
        <message>
            <source>The remote closed the connection before it answered. Check its address and that its server is reachable, then try again.</source>
            <translation>Віддалений репозиторій закрив з’єднання, не відповівши. Перевірте його адресу й доступність сервера, потім спробуйте знову.</translation>
        </message>
        <message>
            <source>The remote could not be read. Check its address and that you may read it, then try again.</source>
            <translation>Не вдалося прочитати віддалений репозиторій. Перевірте його адресу й права на читання, потім спробуйте знову.</translation>
        </message>
        <message>
            <source>Git printed more than the panel reads, so it was stopped before it finished. Run the same command in a terminal to see all of it.</source>
            <translation>Git вивів більше, ніж читає панель, тому його зупинено до завершення. Виконайте ту саму команду в терміналі, щоб побачити все.</translation>
        </message>
        <message>
            <source>Could not fetch from %1: %2</source>
            <translation>Не вдалося отримати дані з %1: %2</translation>
        </message>
        <message>
            <source>"%1"</source>
            <translation>«%1»</translation>
        </message>
        <message>
            <source>"%1" at %2</source>
            <translation>«%1» за адресою %2</translation>
        </message>
        <message>
            <source>Could not pull from %1: %2</source>
            <translation>Не вдалося виконати pull з %1: %2</translation>
        </message>
        <message>
            <source>Could not push to %1: %2</source>
            <translation>Не вдалося виконати push до %1: %2</translation>
        </message>
        <message>
            <source>The list did not show %1 yet. Look the changes over, then commit again.</source>
            <translation>Список ще не показував %1. Перегляньте зміни, потім закомітьте знову.</translation>
        </message>
    </context>
</TS>
