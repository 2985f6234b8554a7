<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Close panel</source>
            <translation>Закрыть панель</translation>
        </message>
        <message>
            <source>Unsupported appearance settings. The saved file was preserved.</source>
            <translation>Неподдерживаемые настройки оформления. Сохранённый файл оставлен без изменений.</translation>
        </message>
        <message>
            <source>Invalid appearance mode.</source>
            <translation>Недопустимый режим оформления.</translation>
        </message>
        <message>
            <source>Invalid saved palette.</source>
            <translation>Недопустимая сохранённая палитра.</translation>
        </message>
        <message>
            <source>Use six-digit HEX colors.</source>
            <translation>Используйте шестизначные цвета в формате HEX.</translation>
        </message>
        <message>
            <source>Invalid theme style.</source>
            <translation>Недопустимый стиль темы.</translation>
        </message>
        <message>
            <source>Invalid theme style value.</source>
            <translation>Недопустимое значение стиля темы.</translation>
        </message>
        <message>
            <source>Invalid glass setting.</source>
            <translation>Недопустимая настройка стекла.</translation>
        </message>
        <message>
            <source>Could not read appearance.json. The original file is preserved.</source>
            <translation>Не удалось прочитать appearance.json. Исходный файл сохранён.</translation>
        </message>
        <message>
            <source>Unknown appearance change.</source>
            <translation>Неизвестное изменение оформления.</translation>
        </message>
        <message>
            <source>Unknown theme.</source>
            <translation>Неизвестная тема.</translation>
        </message>
        <message>
            <source>Unknown color.</source>
            <translation>Неизвестный цвет.</translation>
        </message>
        <message>
            <source>%1 colour</source>
            <translation>Цвет: %1</translation>
        </message>
        <message>
            <source>Accent</source>
            <translation>Акцент</translation>
        </message>
        <message>
            <source>Folders</source>
            <translation>Папки</translation>
        </message>
        <message>
            <source>Background</source>
            <translation>Фон</translation>
        </message>
        <message>
            <source>Panels</source>
            <translation>Панели</translation>
        </message>
        <message>
            <source>Deep background</source>
            <translation>Глубокий фон</translation>
        </message>
        <message>
            <source>Cards</source>
            <translation>Карточки</translation>
        </message>
        <message>
            <source>Menus</source>
            <translation>Меню</translation>
        </message>
        <message>
            <source>Hover</source>
            <translation>Наведение</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>Текст</translation>
        </message>
        <message>
            <source>Secondary text</source>
            <translation>Вторичный текст</translation>
        </message>
        <message>
            <source>Labels</source>
            <translation>Подписи</translation>
        </message>
        <message>
            <source>Muted text</source>
            <translation>Приглушённый текст</translation>
        </message>
        <message>
            <source>Terminal background</source>
            <translation>Фон терминала</translation>
        </message>
        <message>
            <source>Terminal text</source>
            <translation>Текст терминала</translation>
        </message>
        <message>
            <source>Success</source>
            <translation>Успех</translation>
        </message>
        <message>
            <source>Git branches</source>
            <translation>Ветки Git</translation>
        </message>
        <message>
            <source>Added lines</source>
            <translation>Добавленные строки</translation>
        </message>
        <message>
            <source>Removed lines</source>
            <translation>Удалённые строки</translation>
        </message>
        <message>
            <source>JavaScript files</source>
            <translation>Файлы JavaScript</translation>
        </message>
        <message>
            <source>JSON files</source>
            <translation>Файлы JSON</translation>
        </message>
        <message>
            <source>Markdown files</source>
            <translation>Файлы Markdown</translation>
        </message>
        <message>
            <source>black</source>
            <translation>чёрный</translation>
        </message>
        <message>
            <source>red</source>
            <translation>красный</translation>
        </message>
        <message>
            <source>green</source>
            <translation>зелёный</translation>
        </message>
        <message>
            <source>yellow</source>
            <translation>жёлтый</translation>
        </message>
        <message>
            <source>blue</source>
            <translation>синий</translation>
        </message>
        <message>
            <source>magenta</source>
            <translation>пурпурный</translation>
        </message>
        <message>
            <source>cyan</source>
            <translation>голубой</translation>
        </message>
        <message>
            <source>white</source>
            <translation>белый</translation>
        </message>
        <message>
            <source>Bright Black</source>
            <translation>Ярко-чёрный</translation>
        </message>
        <message>
            <source>Bright Red</source>
            <translation>Ярко-красный</translation>
        </message>
        <message>
            <source>Bright Green</source>
            <translation>Ярко-зелёный</translation>
        </message>
        <message>
            <source>Bright Yellow</source>
            <translation>Ярко-жёлтый</translation>
        </message>
        <message>
            <source>Bright Blue</source>
            <translation>Ярко-синий</translation>
        </message>
        <message>
            <source>Bright Magenta</source>
            <translation>Ярко-пурпурный</translation>
        </message>
        <message>
            <source>Bright Cyan</source>
            <translation>Ярко-голубой</translation>
        </message>
        <message>
            <source>Bright White</source>
            <translation>Ярко-белый</translation>
        </message>
        <message>
            <source>Quibdeck</source>
            <translation>Quibdeck</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>Светлая</translation>
        </message>
        <message>
            <source>Dark</source>
            <translation>Тёмная</translation>
        </message>
        <message>
            <source>System</source>
            <translation>Системная</translation>
        </message>
        <message>
            <source>Mode</source>
            <translation>Режим</translation>
        </message>
        <message>
            <source>Light themes</source>
            <translation>Светлые темы</translation>
        </message>
        <message>
            <source>Dark themes</source>
            <translation>Тёмные темы</translation>
        </message>
        <message>
            <source>Glass</source>
            <translation>Стекло</translation>
        </message>
        <message>
            <source>Let the desktop show through the window, the terminal included.</source>
            <translation>Рабочий стол просвечивает сквозь окно, включая терминал.</translation>
        </message>
        <message>
            <source>Quibdeck colors</source>
            <translation>Цвета Quibdeck</translation>
        </message>
        <message>
            <source>Edit palette</source>
            <translation>Изменяемая палитра</translation>
        </message>
        <message>
            <source>All interface colors</source>
            <translation>Все цвета интерфейса</translation>
        </message>
        <message>
            <source>Terminal palette</source>
            <translation>Палитра терминала</translation>
        </message>
        <message>
            <source>Reset appearance</source>
            <translation>Сбросить оформление</translation>
        </message>
        <message>
            <source>Reset all appearance settings to the defaults?</source>
            <translation>Сбросить все настройки оформления к значениям по умолчанию?</translation>
        </message>
        <message>
            <source>Reset</source>
            <translation>Сбросить</translation>
        </message>
        <message>
            <source>Saved on this computer. Kept across app updates.</source>
            <translation>Сохранено на этом компьютере. Сохраняется при обновлениях приложения.</translation>
        </message>
        <message>
            <source>A valid absolute project path is required</source>
            <translation>Требуется корректный абсолютный путь к проекту</translation>
        </message>
        <message>
            <source>Project path must be a directory</source>
            <translation>Путь к проекту должен указывать на папку</translation>
        </message>
        <message>
            <source>Claude Commands</source>
            <translation>Команды Claude</translation>
        </message>
        <message>
            <source>Codex Commands</source>
            <translation>Команды Codex</translation>
        </message>
        <message>
            <source>Requires Node.js and npm</source>
            <translation>Требуются Node.js и npm</translation>
        </message>
        <message>
            <source>Grok Commands</source>
            <translation>Команды Grok</translation>
        </message>
        <message>
            <source>Gemini Commands</source>
            <translation>Команды Gemini</translation>
        </message>
        <message>
            <source>Requires Node.js 20+ and npm</source>
            <translation>Требуются Node.js 20+ и npm</translation>
        </message>
        <message>
            <source>Copilot Commands</source>
            <translation>Команды Copilot</translation>
        </message>
        <message>
            <source>Requires Node.js 22+ and npm</source>
            <translation>Требуются Node.js 22+ и npm</translation>
        </message>
        <message>
            <source>Cursor Commands</source>
            <translation>Команды Cursor</translation>
        </message>
        <message>
            <source>Qwen Commands</source>
            <translation>Команды Qwen</translation>
        </message>
        <message>
            <source>Kimi Commands</source>
            <translation>Команды Kimi</translation>
        </message>
        <message>
            <source>Requires Node.js 22.19+ and npm</source>
            <translation>Требуются Node.js 22.19+ и npm</translation>
        </message>
        <message>
            <source>New Terminal</source>
            <translation>Новый терминал</translation>
        </message>
        <message>
            <source>No terminals for this project</source>
            <translation>Для этого проекта нет терминалов</translation>
        </message>
        <message>
            <source>Press Ctrl+Shift+T to open one.</source>
            <translation>Нажмите Ctrl+Shift+T, чтобы открыть терминал.</translation>
        </message>
        <message>
            <source>Ctrl+Shift+%1</source>
            <translation>Ctrl+Shift+%1</translation>
        </message>
        <message>
            <source>Close %1 (Ctrl+Shift+W)</source>
            <translation>Закрыть %1 (Ctrl+Shift+W)</translation>
        </message>
        <message>
            <source>Show Editor (%1 open)</source>
            <translation>Показать редактор (открыто: %1)</translation>
        </message>
        <message>
            <source>%1 running</source>
            <translation>%1 работает</translation>
        </message>
        <message>
            <source>%1 idle</source>
            <translation>%1 бездействует</translation>
        </message>
        <message>
            <source>Running</source>
            <translation>Работает</translation>
        </message>
        <message>
            <source>Idle</source>
            <translation>Бездействует</translation>
        </message>
        <message>
            <source>New Terminal (Ctrl+Shift+T). Hold for a shell.</source>
            <translation>Новый терминал (Ctrl+Shift+T). Удерживайте, чтобы выбрать оболочку.</translation>
        </message>
        <message>
            <source>Rename…</source>
            <translation>Переименовать…</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Закрыть</translation>
        </message>
        <message>
            <source>Start %1</source>
            <translation>Запустить %1</translation>
        </message>
        <message>
            <source>Open a project first (Ctrl+Shift+O)</source>
            <translation>Сначала откройте проект (Ctrl+Shift+O)</translation>
        </message>
        <message>
            <source>Start %1 (%2)</source>
            <translation>Запустить %1 (%2)</translation>
        </message>
        <message>
            <source>Usage not tracked</source>
            <translation>Использование не отслеживается</translation>
        </message>
        <message>
            <source>Local models</source>
            <translation>Локальные модели</translation>
        </message>
        <message>
            <source>Choose AI coding tool</source>
            <translation>Выбрать ИИ-инструмент для кода</translation>
        </message>
        <message>
            <source>Remove from List</source>
            <translation>Убрать из списка</translation>
        </message>
        <message>
            <source>New Project</source>
            <translation>Новый проект</translation>
        </message>
        <message>
            <source>Add Project Folder</source>
            <translation>Добавить папку проекта</translation>
        </message>
        <message>
            <source>Projects</source>
            <translation>Проекты</translation>
        </message>
        <message>
            <source>No projects yet. Add a project to get started.</source>
            <translation>Проектов пока нет. Добавьте проект, чтобы начать.</translation>
        </message>
        <message>
            <source>Copied.</source>
            <translation>Скопировано.</translation>
        </message>
        <message>
            <source>Copy Path</source>
            <translation>Скопировать путь</translation>
        </message>
        <message>
            <source>Copy Project Name</source>
            <translation>Скопировать имя проекта</translation>
        </message>
        <message>
            <source>Reveal in File Manager</source>
            <translation>Показать в файловом менеджере</translation>
        </message>
        <message>
            <source>Remove from List…</source>
            <translation>Убрать из списка…</translation>
        </message>
        <message>
            <source>Title</source>
            <translation>Название</translation>
        </message>
        <message>
            <source>Category (optional)</source>
            <translation>Категория (необязательно)</translation>
        </message>
        <message>
            <source>Save to</source>
            <translation>Сохранить в</translation>
        </message>
        <message>
            <source>This project</source>
            <translation>Этот проект</translation>
        </message>
        <message>
            <source>All projects</source>
            <translation>Все проекты</translation>
        </message>
        <message>
            <source>Edit Prompt</source>
            <translation>Изменить промпт</translation>
        </message>
        <message>
            <source>New Prompt</source>
            <translation>Новый промпт</translation>
        </message>
        <message>
            <source>All</source>
            <translation>Все</translation>
        </message>
        <message>
            <source>Global</source>
            <translation>Общий</translation>
        </message>
        <message>
            <source>Project</source>
            <translation>Проект</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Добавить</translation>
        </message>
        <message>
            <source>Select prompt scope</source>
            <translation>Выбрать область промптов</translation>
        </message>
        <message>
            <source>Search prompts</source>
            <translation>Поиск промптов</translation>
        </message>
        <message>
            <source>Saved Prompts</source>
            <translation>Сохранённые промпты</translation>
        </message>
        <message>
            <source>No saved prompts</source>
            <translation>Нет сохранённых промптов</translation>
        </message>
        <message>
            <source>Click Add to save your first prompt.</source>
            <translation>Нажмите «Добавить», чтобы сохранить первый промпт.</translation>
        </message>
        <message>
            <source>No prompts match</source>
            <translation>Подходящих промптов нет</translation>
        </message>
        <message>
            <source>Copied to clipboard</source>
            <translation>Скопировано в буфер обмена</translation>
        </message>
        <message>
            <source>Delete "%1"?</source>
            <translation>Удалить «%1»?</translation>
        </message>
        <message>
            <source>This cannot be undone.</source>
            <translation>Это действие нельзя отменить.</translation>
        </message>
        <message>
            <source>Could not save the prompt</source>
            <translation>Не удалось сохранить промпт</translation>
        </message>
        <message>
            <source>Prompt updated</source>
            <translation>Промпт обновлён</translation>
        </message>
        <message>
            <source>Prompt saved</source>
            <translation>Промпт сохранён</translation>
        </message>
        <message>
            <source>Paste into Terminal</source>
            <translation>Вставить в терминал</translation>
        </message>
        <message>
            <source>Favorite</source>
            <translation>В избранное</translation>
        </message>
        <message>
            <source>Double-click to paste into the terminal</source>
            <translation>Дважды щёлкните, чтобы вставить в терминал</translation>
        </message>
        <message>
            <source>Unfavorite</source>
            <translation>Убрать из избранного</translation>
        </message>
        <message>
            <source>Edit…</source>
            <translation>Изменить…</translation>
        </message>
        <message>
            <source>Delete…</source>
            <translation>Удалить…</translation>
        </message>
        <message>
            <source>Toggle Sidebar (Ctrl+Shift+B)</source>
            <translation>Показать или скрыть боковую панель (Ctrl+Shift+B)</translation>
        </message>
        <message>
            <source>Show Tabs</source>
            <translation>Показать вкладки</translation>
        </message>
        <message>
            <source>Show Grid</source>
            <translation>Показать сетку</translation>
        </message>
        <message>
            <source>Grid Layout</source>
            <translation>Раскладка сетки</translation>
        </message>
        <message>
            <source>Skills</source>
            <translation>Навыки</translation>
        </message>
        <message>
            <source>Source Control (Ctrl+Shift+G)</source>
            <translation>Система контроля версий (Ctrl+Shift+G)</translation>
        </message>
        <message>
            <source>Saved Prompts (Ctrl+Shift+S)</source>
            <translation>Сохранённые промпты (Ctrl+Shift+S)</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Настройки</translation>
        </message>
        <message>
            <source>Quib Deck</source>
            <translation>Quib Deck</translation>
        </message>
        <message>
            <source>%1, %2 changed</source>
            <translation>%1, изменено: %2</translation>
        </message>
        <message>
            <source>%1 command not found</source>
            <translation>Команда %1 не найдена</translation>
        </message>
        <message>
            <source>Install it below, or check PATH if already installed. %1. After installation, open a new terminal and start %2.</source>
            <translation>Установите его командой ниже или проверьте PATH, если он уже установлен. %1. После установки откройте новый терминал и запустите %2.</translation>
        </message>
        <message>
            <source>Copy Install Command</source>
            <translation>Скопировать команду установки</translation>
        </message>
        <message>
            <source>Setup Guide</source>
            <translation>Руководство по настройке</translation>
        </message>
        <message>
            <source>Dismiss</source>
            <translation>Скрыть</translation>
        </message>
        <message>
            <source>%1 installation</source>
            <translation>Установка %1</translation>
        </message>
        <message>
            <source>Could not delete the prompt</source>
            <translation>Не удалось удалить промпт</translation>
        </message>
        <message>
            <source>Files refreshed.</source>
            <translation>Файлы обновлены.</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>ОК</translation>
        </message>
        <message>
            <source>New File…</source>
            <translation>Новый файл…</translation>
        </message>
        <message>
            <source>New File</source>
            <translation>Новый файл</translation>
        </message>
        <message>
            <source>File name</source>
            <translation>Имя файла</translation>
        </message>
        <message>
            <source>New Folder…</source>
            <translation>Новая папка…</translation>
        </message>
        <message>
            <source>New Folder</source>
            <translation>Новая папка</translation>
        </message>
        <message>
            <source>Folder name</source>
            <translation>Имя папки</translation>
        </message>
        <message>
            <source>cd to Directory</source>
            <translation>cd в папку</translation>
        </message>
        <message>
            <source>Open in New Terminal</source>
            <translation>Открыть в новом терминале</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Открыть</translation>
        </message>
        <message>
            <source>Rename "%1"</source>
            <translation>Переименовать «%1»</translation>
        </message>
        <message>
            <source>New name</source>
            <translation>Новое имя</translation>
        </message>
        <message>
            <source>Move to Trash…</source>
            <translation>Переместить в корзину…</translation>
        </message>
        <message>
            <source>Move "%1" to the Trash?</source>
            <translation>Переместить «%1» в корзину?</translation>
        </message>
        <message>
            <source>You can put it back from the Trash.</source>
            <translation>Его можно вернуть из корзины.</translation>
        </message>
        <message>
            <source>Move to Trash</source>
            <translation>Переместить в корзину</translation>
        </message>
        <message>
            <source>Path copied.</source>
            <translation>Путь скопирован.</translation>
        </message>
        <message>
            <source>Copy Relative Path</source>
            <translation>Скопировать относительный путь</translation>
        </message>
        <message>
            <source>Audit Context</source>
            <translation>Проверить контекст</translation>
        </message>
        <message>
            <source>Initialize Context</source>
            <translation>Создать контекст</translation>
        </message>
        <message>
            <source>Audit this project's Quibdeck context with the selected agent</source>
            <translation>Проверить контекст Quibdeck этого проекта выбранным агентом</translation>
        </message>
        <message>
            <source>Set up this project's Quibdeck context with the selected agent</source>
            <translation>Создать контекст Quibdeck этого проекта выбранным агентом</translation>
        </message>
        <message>
            <source>Refresh Files</source>
            <translation>Обновить файлы</translation>
        </message>
        <message>
            <source>Files</source>
            <translation>Файлы</translation>
        </message>
        <message>
            <source>Its unsaved changes stay in the editor, and saving them writes the file again. You can put it back from the Trash.</source>
            <translation>Несохранённые изменения останутся в редакторе, а при сохранении файл будет записан заново. Его можно вернуть из корзины.</translation>
        </message>
        <message>
            <source>Unsaved changes to %1 stay in the editor, and saving them asks where to put them. You can put it back from the Trash.</source>
            <translation>Несохранённые изменения в %1 останутся в редакторе, а при сохранении будет спрошено, куда их записать. Его можно вернуть из корзины.</translation>
        </message>
    </context>
</TS>
