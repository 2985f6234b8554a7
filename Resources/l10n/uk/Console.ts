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
    </context>
</TS>
