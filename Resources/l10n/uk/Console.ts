<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Close panel</source>
            <translation>Закрити панель</translation>
        </message>
        <message>
            <source>Unsupported appearance settings. The saved file was preserved.</source>
            <translation>Непідтримувані налаштування вигляду. Збережений файл залишено без змін.</translation>
        </message>
        <message>
            <source>Invalid appearance mode.</source>
            <translation>Неприпустимий режим вигляду.</translation>
        </message>
        <message>
            <source>Invalid saved palette.</source>
            <translation>Неприпустима збережена палітра.</translation>
        </message>
        <message>
            <source>Use six-digit HEX colors.</source>
            <translation>Використовуйте шестизначні кольори у форматі HEX.</translation>
        </message>
        <message>
            <source>Invalid theme style.</source>
            <translation>Неприпустимий стиль теми.</translation>
        </message>
        <message>
            <source>Invalid theme style value.</source>
            <translation>Неприпустиме значення стилю теми.</translation>
        </message>
        <message>
            <source>Invalid glass setting.</source>
            <translation>Неприпустиме налаштування скла.</translation>
        </message>
        <message>
            <source>Could not read appearance.json. The original file is preserved.</source>
            <translation>Не вдалося прочитати appearance.json. Початковий файл збережено.</translation>
        </message>
        <message>
            <source>Unknown appearance change.</source>
            <translation>Невідома зміна вигляду.</translation>
        </message>
        <message>
            <source>Unknown theme.</source>
            <translation>Невідома тема.</translation>
        </message>
        <message>
            <source>Unknown color.</source>
            <translation>Невідомий колір.</translation>
        </message>
        <message>
            <source>%1 colour</source>
            <translation>Колір: %1</translation>
        </message>
        <message>
            <source>Accent</source>
            <translation>Акцент</translation>
        </message>
        <message>
            <source>Folders</source>
            <translation>Теки</translation>
        </message>
        <message>
            <source>Background</source>
            <translation>Тло</translation>
        </message>
        <message>
            <source>Panels</source>
            <translation>Панелі</translation>
        </message>
        <message>
            <source>Deep background</source>
            <translation>Глибоке тло</translation>
        </message>
        <message>
            <source>Cards</source>
            <translation>Картки</translation>
        </message>
        <message>
            <source>Menus</source>
            <translation>Меню</translation>
        </message>
        <message>
            <source>Hover</source>
            <translation>Наведення</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>Текст</translation>
        </message>
        <message>
            <source>Secondary text</source>
            <translation>Вторинний текст</translation>
        </message>
        <message>
            <source>Labels</source>
            <translation>Підписи</translation>
        </message>
        <message>
            <source>Muted text</source>
            <translation>Приглушений текст</translation>
        </message>
        <message>
            <source>Terminal background</source>
            <translation>Тло термінала</translation>
        </message>
        <message>
            <source>Terminal text</source>
            <translation>Текст термінала</translation>
        </message>
        <message>
            <source>Success</source>
            <translation>Успіх</translation>
        </message>
        <message>
            <source>Git branches</source>
            <translation>Гілки Git</translation>
        </message>
        <message>
            <source>Added lines</source>
            <translation>Додані рядки</translation>
        </message>
        <message>
            <source>Removed lines</source>
            <translation>Вилучені рядки</translation>
        </message>
        <message>
            <source>JavaScript files</source>
            <translation>Файли JavaScript</translation>
        </message>
        <message>
            <source>JSON files</source>
            <translation>Файли JSON</translation>
        </message>
        <message>
            <source>Markdown files</source>
            <translation>Файли Markdown</translation>
        </message>
        <message>
            <source>black</source>
            <translation>чорний</translation>
        </message>
        <message>
            <source>red</source>
            <translation>червоний</translation>
        </message>
        <message>
            <source>green</source>
            <translation>зелений</translation>
        </message>
        <message>
            <source>yellow</source>
            <translation>жовтий</translation>
        </message>
        <message>
            <source>blue</source>
            <translation>синій</translation>
        </message>
        <message>
            <source>magenta</source>
            <translation>пурпуровий</translation>
        </message>
        <message>
            <source>cyan</source>
            <translation>блакитний</translation>
        </message>
        <message>
            <source>white</source>
            <translation>білий</translation>
        </message>
        <message>
            <source>Bright Black</source>
            <translation>Яскраво-чорний</translation>
        </message>
        <message>
            <source>Bright Red</source>
            <translation>Яскраво-червоний</translation>
        </message>
        <message>
            <source>Bright Green</source>
            <translation>Яскраво-зелений</translation>
        </message>
        <message>
            <source>Bright Yellow</source>
            <translation>Яскраво-жовтий</translation>
        </message>
        <message>
            <source>Bright Blue</source>
            <translation>Яскраво-синій</translation>
        </message>
        <message>
            <source>Bright Magenta</source>
            <translation>Яскраво-пурпуровий</translation>
        </message>
        <message>
            <source>Bright Cyan</source>
            <translation>Яскраво-блакитний</translation>
        </message>
        <message>
            <source>Bright White</source>
            <translation>Яскраво-білий</translation>
        </message>
        <message>
            <source>Quibdeck</source>
            <translation>Quibdeck</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>Світла</translation>
        </message>
        <message>
            <source>Dark</source>
            <translation>Темна</translation>
        </message>
        <message>
            <source>System</source>
            <translation>Системна</translation>
        </message>
        <message>
            <source>Mode</source>
            <translation>Режим</translation>
        </message>
        <message>
            <source>Light themes</source>
            <translation>Світлі теми</translation>
        </message>
        <message>
            <source>Dark themes</source>
            <translation>Темні теми</translation>
        </message>
        <message>
            <source>Glass</source>
            <translation>Скло</translation>
        </message>
        <message>
            <source>Let the desktop show through the window, the terminal included.</source>
            <translation>Робочий стіл просвічує крізь вікно, разом із терміналом.</translation>
        </message>
        <message>
            <source>Quibdeck colors</source>
            <translation>Кольори Quibdeck</translation>
        </message>
        <message>
            <source>Edit palette</source>
            <translation>Палітра для змін</translation>
        </message>
        <message>
            <source>All interface colors</source>
            <translation>Усі кольори інтерфейсу</translation>
        </message>
        <message>
            <source>Terminal palette</source>
            <translation>Палітра термінала</translation>
        </message>
        <message>
            <source>Reset appearance</source>
            <translation>Скинути вигляд</translation>
        </message>
        <message>
            <source>Reset all appearance settings to the defaults?</source>
            <translation>Скинути всі налаштування вигляду до типових?</translation>
        </message>
        <message>
            <source>Reset</source>
            <translation>Скинути</translation>
        </message>
        <message>
            <source>Saved on this computer. Kept across app updates.</source>
            <translation>Збережено на цьому комп’ютері. Зберігається під час оновлень застосунку.</translation>
        </message>
        <message>
            <source>A valid absolute project path is required</source>
            <translation>Потрібен коректний абсолютний шлях до проєкту</translation>
        </message>
        <message>
            <source>Project path must be a directory</source>
            <translation>Шлях до проєкту має вказувати на теку</translation>
        </message>
        <message>
            <source>Claude Commands</source>
            <translation>Команди Claude</translation>
        </message>
        <message>
            <source>Codex Commands</source>
            <translation>Команди Codex</translation>
        </message>
        <message>
            <source>Requires Node.js and npm</source>
            <translation>Потрібні Node.js і npm</translation>
        </message>
        <message>
            <source>Grok Commands</source>
            <translation>Команди Grok</translation>
        </message>
        <message>
            <source>Gemini Commands</source>
            <translation>Команди Gemini</translation>
        </message>
        <message>
            <source>Requires Node.js 20+ and npm</source>
            <translation>Потрібні Node.js 20+ і npm</translation>
        </message>
        <message>
            <source>Copilot Commands</source>
            <translation>Команди Copilot</translation>
        </message>
        <message>
            <source>Requires Node.js 22+ and npm</source>
            <translation>Потрібні Node.js 22+ і npm</translation>
        </message>
        <message>
            <source>Cursor Commands</source>
            <translation>Команди Cursor</translation>
        </message>
        <message>
            <source>Qwen Commands</source>
            <translation>Команди Qwen</translation>
        </message>
        <message>
            <source>Kimi Commands</source>
            <translation>Команди Kimi</translation>
        </message>
        <message>
            <source>Requires Node.js 22.19+ and npm</source>
            <translation>Потрібні Node.js 22.19+ і npm</translation>
        </message>
        <message>
            <source>New Terminal</source>
            <translation>Новий термінал</translation>
        </message>
        <message>
            <source>No terminals for this project</source>
            <translation>Для цього проєкту немає терміналів</translation>
        </message>
        <message>
            <source>Press Ctrl+Shift+T to open one.</source>
            <translation>Натисніть Ctrl+Shift+T, щоб відкрити термінал.</translation>
        </message>
        <message>
            <source>Ctrl+Shift+%1</source>
            <translation>Ctrl+Shift+%1</translation>
        </message>
        <message>
            <source>Close %1 (Ctrl+Shift+W)</source>
            <translation>Закрити %1 (Ctrl+Shift+W)</translation>
        </message>
        <message>
            <source>Show Editor (%1 open)</source>
            <translation>Показати редактор (відкрито: %1)</translation>
        </message>
        <message>
            <source>%1 running</source>
            <translation>%1 працює</translation>
        </message>
        <message>
            <source>%1 idle</source>
            <translation>%1 бездіяльний</translation>
        </message>
        <message>
            <source>Running</source>
            <translation>Працює</translation>
        </message>
        <message>
            <source>Idle</source>
            <translation>Бездіяльний</translation>
        </message>
        <message>
            <source>New Terminal (Ctrl+Shift+T). Hold for a shell.</source>
            <translation>Новий термінал (Ctrl+Shift+T). Утримуйте, щоб вибрати оболонку.</translation>
        </message>
        <message>
            <source>Rename…</source>
            <translation>Перейменувати…</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Закрити</translation>
        </message>
        <message>
            <source>Start %1</source>
            <translation>Запустити %1</translation>
        </message>
        <message>
            <source>Open a project first (Ctrl+Shift+O)</source>
            <translation>Спочатку відкрийте проєкт (Ctrl+Shift+O)</translation>
        </message>
        <message>
            <source>Start %1 (%2)</source>
            <translation>Запустити %1 (%2)</translation>
        </message>
        <message>
            <source>Usage not tracked</source>
            <translation>Використання не відстежується</translation>
        </message>
        <message>
            <source>Local models</source>
            <translation>Локальні моделі</translation>
        </message>
        <message>
            <source>Choose AI coding tool</source>
            <translation>Вибрати ШІ-інструмент для коду</translation>
        </message>
        <message>
            <source>Remove from List</source>
            <translation>Прибрати зі списку</translation>
        </message>
        <message>
            <source>New Project</source>
            <translation>Новий проєкт</translation>
        </message>
        <message>
            <source>Add Project Folder</source>
            <translation>Додати теку проєкту</translation>
        </message>
        <message>
            <source>Projects</source>
            <translation>Проєкти</translation>
        </message>
        <message>
            <source>No projects yet. Add a project to get started.</source>
            <translation>Проєктів ще немає. Додайте проєкт, щоб почати.</translation>
        </message>
        <message>
            <source>Copied.</source>
            <translation>Скопійовано.</translation>
        </message>
        <message>
            <source>Copy Path</source>
            <translation>Скопіювати шлях</translation>
        </message>
        <message>
            <source>Copy Project Name</source>
            <translation>Скопіювати назву проєкту</translation>
        </message>
        <message>
            <source>Reveal in File Manager</source>
            <translation>Показати у файловому менеджері</translation>
        </message>
        <message>
            <source>Remove from List…</source>
            <translation>Прибрати зі списку…</translation>
        </message>
        <message>
            <source>Title</source>
            <translation>Назва</translation>
        </message>
        <message>
            <source>Category (optional)</source>
            <translation>Категорія (необов’язково)</translation>
        </message>
        <message>
            <source>Save to</source>
            <translation>Зберегти в</translation>
        </message>
        <message>
            <source>This project</source>
            <translation>Цей проєкт</translation>
        </message>
        <message>
            <source>All projects</source>
            <translation>Усі проєкти</translation>
        </message>
        <message>
            <source>Edit Prompt</source>
            <translation>Змінити промпт</translation>
        </message>
        <message>
            <source>New Prompt</source>
            <translation>Новий промпт</translation>
        </message>
        <message>
            <source>All</source>
            <translation>Усі</translation>
        </message>
        <message>
            <source>Global</source>
            <translation>Спільний</translation>
        </message>
        <message>
            <source>Project</source>
            <translation>Проєкт</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Додати</translation>
        </message>
        <message>
            <source>Select prompt scope</source>
            <translation>Вибрати область промптів</translation>
        </message>
        <message>
            <source>Search prompts</source>
            <translation>Пошук промптів</translation>
        </message>
        <message>
            <source>Saved Prompts</source>
            <translation>Збережені промпти</translation>
        </message>
        <message>
            <source>No saved prompts</source>
            <translation>Немає збережених промптів</translation>
        </message>
        <message>
            <source>Click Add to save your first prompt.</source>
            <translation>Натисніть «Додати», щоб зберегти перший промпт.</translation>
        </message>
        <message>
            <source>No prompts match</source>
            <translation>Відповідних промптів немає</translation>
        </message>
        <message>
            <source>Copied to clipboard</source>
            <translation>Скопійовано в буфер обміну</translation>
        </message>
        <message>
            <source>Delete "%1"?</source>
            <translation>Видалити «%1»?</translation>
        </message>
        <message>
            <source>This cannot be undone.</source>
            <translation>Цю дію не можна скасувати.</translation>
        </message>
        <message>
            <source>Could not save the prompt</source>
            <translation>Не вдалося зберегти промпт</translation>
        </message>
        <message>
            <source>Prompt updated</source>
            <translation>Промпт оновлено</translation>
        </message>
        <message>
            <source>Prompt saved</source>
            <translation>Промпт збережено</translation>
        </message>
        <message>
            <source>Paste into Terminal</source>
            <translation>Вставити в термінал</translation>
        </message>
        <message>
            <source>Favorite</source>
            <translation>До обраного</translation>
        </message>
        <message>
            <source>Double-click to paste into the terminal</source>
            <translation>Двічі клацніть, щоб вставити в термінал</translation>
        </message>
        <message>
            <source>Unfavorite</source>
            <translation>Прибрати з обраного</translation>
        </message>
        <message>
            <source>Edit…</source>
            <translation>Змінити…</translation>
        </message>
        <message>
            <source>Delete…</source>
            <translation>Видалити…</translation>
        </message>
        <message>
            <source>Toggle Sidebar (Ctrl+Shift+B)</source>
            <translation>Показати або сховати бічну панель (Ctrl+Shift+B)</translation>
        </message>
        <message>
            <source>Show Tabs</source>
            <translation>Показати вкладки</translation>
        </message>
        <message>
            <source>Show Grid</source>
            <translation>Показати сітку</translation>
        </message>
        <message>
            <source>Grid Layout</source>
            <translation>Розкладка сітки</translation>
        </message>
        <message>
            <source>Skills</source>
            <translation>Навички</translation>
        </message>
        <message>
            <source>Source Control (Ctrl+Shift+G)</source>
            <translation>Система контролю версій (Ctrl+Shift+G)</translation>
        </message>
        <message>
            <source>Saved Prompts (Ctrl+Shift+S)</source>
            <translation>Збережені промпти (Ctrl+Shift+S)</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Налаштування</translation>
        </message>
        <message>
            <source>Quib Deck</source>
            <translation>Quib Deck</translation>
        </message>
        <message>
            <source>%1, %2 changed</source>
            <translation>%1, змінено: %2</translation>
        </message>
        <message>
            <source>%1 command not found</source>
            <translation>Команду %1 не знайдено</translation>
        </message>
        <message>
            <source>Install it below, or check PATH if already installed. %1. After installation, open a new terminal and start %2.</source>
            <translation>Установіть його командою нижче або перевірте PATH, якщо його вже встановлено. %1. Після встановлення відкрийте новий термінал і запустіть %2.</translation>
        </message>
        <message>
            <source>Copy Install Command</source>
            <translation>Скопіювати команду встановлення</translation>
        </message>
        <message>
            <source>Setup Guide</source>
            <translation>Посібник з налаштування</translation>
        </message>
        <message>
            <source>Dismiss</source>
            <translation>Приховати</translation>
        </message>
        <message>
            <source>%1 installation</source>
            <translation>Встановлення %1</translation>
        </message>
        <message>
            <source>Could not delete the prompt</source>
            <translation>Не вдалося видалити промпт</translation>
        </message>
        <message>
            <source>Files refreshed.</source>
            <translation>Файли оновлено.</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>Гаразд</translation>
        </message>
        <message>
            <source>New File…</source>
            <translation>Новий файл…</translation>
        </message>
        <message>
            <source>New File</source>
            <translation>Новий файл</translation>
        </message>
        <message>
            <source>File name</source>
            <translation>Назва файлу</translation>
        </message>
        <message>
            <source>New Folder…</source>
            <translation>Нова тека…</translation>
        </message>
        <message>
            <source>New Folder</source>
            <translation>Нова тека</translation>
        </message>
        <message>
            <source>Folder name</source>
            <translation>Назва теки</translation>
        </message>
        <message>
            <source>cd to Directory</source>
            <translation>cd до теки</translation>
        </message>
        <message>
            <source>Open in New Terminal</source>
            <translation>Відкрити в новому терміналі</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Відкрити</translation>
        </message>
        <message>
            <source>Rename "%1"</source>
            <translation>Перейменувати «%1»</translation>
        </message>
        <message>
            <source>New name</source>
            <translation>Нова назва</translation>
        </message>
        <message>
            <source>Move to Trash…</source>
            <translation>Перемістити до кошика…</translation>
        </message>
        <message>
            <source>Move "%1" to the Trash?</source>
            <translation>Перемістити «%1» до кошика?</translation>
        </message>
        <message>
            <source>You can put it back from the Trash.</source>
            <translation>Його можна повернути з кошика.</translation>
        </message>
        <message>
            <source>Move to Trash</source>
            <translation>Перемістити до кошика</translation>
        </message>
        <message>
            <source>Path copied.</source>
            <translation>Шлях скопійовано.</translation>
        </message>
        <message>
            <source>Copy Relative Path</source>
            <translation>Копіювати відносний шлях</translation>
        </message>
        <message>
            <source>Audit Context</source>
            <translation>Перевірити контекст</translation>
        </message>
        <message>
            <source>Initialize Context</source>
            <translation>Створити контекст</translation>
        </message>
        <message>
            <source>Audit this project's Quibdeck context with the selected agent</source>
            <translation>Перевірити контекст Quibdeck цього проєкту вибраним агентом</translation>
        </message>
        <message>
            <source>Set up this project's Quibdeck context with the selected agent</source>
            <translation>Створити контекст Quibdeck цього проєкту вибраним агентом</translation>
        </message>
        <message>
            <source>Refresh Files</source>
            <translation>Оновити файли</translation>
        </message>
        <message>
            <source>Files</source>
            <translation>Файли</translation>
        </message>
        <message>
            <source>Its unsaved changes stay in the editor, and saving them writes the file again. You can put it back from the Trash.</source>
            <translation>Незбережені зміни залишаться в редакторі, а збереження запише файл знову. Його можна повернути з кошика.</translation>
        </message>
        <message>
            <source>Unsaved changes to %1 stay in the editor, and saving them asks where to put them. You can put it back from the Trash.</source>
            <translation>Незбережені зміни в %1 залишаться в редакторі, а під час збереження буде запитано, куди їх записати. Його можна повернути з кошика.</translation>
        </message>
    </context>
</TS>
