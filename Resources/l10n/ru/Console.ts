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
    </context>
</TS>
