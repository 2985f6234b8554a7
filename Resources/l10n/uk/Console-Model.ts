<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Terminal could not be created</source>
            <translation>Не вдалося створити термінал</translation>
        </message>
        <message>
            <source>Select Project Folder</source>
            <translation>Виберіть теку проєкту</translation>
        </message>
        <message>
            <source>New Project</source>
            <translation>Новий проєкт</translation>
        </message>
        <message>
            <source>Name the project folder.</source>
            <translation>Назвіть теку проєкту.</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Продовжити</translation>
        </message>
        <message>
            <source>Project name contains invalid characters</source>
            <translation>Назва проєкту містить недопустимі символи</translation>
        </message>
        <message>
            <source>Select Parent Folder for New Project</source>
            <translation>Виберіть батьківську теку для нового проєкту</translation>
        </message>
        <message>
            <source>Select Parent Folder</source>
            <translation>Вибрати батьківську теку</translation>
        </message>
        <message>
            <source>A folder with this name already exists in the selected location</source>
            <translation>У вибраному місці вже є тека з такою назвою</translation>
        </message>
        <message>
            <source>Failed to create project folder: %1</source>
            <translation>Не вдалося створити теку проєкту: %1</translation>
        </message>
        <message>
            <source>The folder and its files stay where they are.</source>
            <translation>Тека та її файли залишаться на місці.</translation>
        </message>
        <message>
            <source>Its running terminal will be closed.</source>
            <translation>Його відкритий термінал буде закрито.</translation>
        </message>
        <message>
            <source>Its %1 running terminals will be closed.</source>
            <translation>Його відкриті термінали (%1) буде закрито.</translation>
        </message>
        <message>
            <source>Agents running in them will be stopped.</source>
            <translation>Агенти, що працюють у них, буде зупинено.</translation>
        </message>
        <message>
            <source>Remove %1 from the list?</source>
            <translation>Вилучити %1 зі списку?</translation>
        </message>
        <message>
            <source>%1 is not running in this project. Start it first.</source>
            <translation>%1 не запущено в цьому проєкті. Спершу запустіть його.</translation>
        </message>
        <message>
            <source>Close %1?</source>
            <translation>Закрити %1?</translation>
        </message>
        <message>
            <source>An agent is still running in it and will be stopped.</source>
            <translation>У ньому ще працює агент, його буде зупинено.</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Закрити</translation>
        </message>
        <message>
            <source>Path is outside project directory or targets protected metadata</source>
            <translation>Шлях лежить поза текою проєкту або веде до захищених метаданих</translation>
        </message>
        <message>
            <source>Starting %1…</source>
            <translation>Запуск %1…</translation>
        </message>
        <message>
            <source>%1 was not found. Install it, then retry.</source>
            <translation>%1 не знайдено. Встановіть його та спробуйте ще раз.</translation>
        </message>
        <message>
            <source>%1 started, but readiness could not be confirmed.</source>
            <translation>%1 запущено, але готовність підтвердити не вдалося.</translation>
        </message>
        <message>
            <source>Context prompt ready. Review it, then press Return.</source>
            <translation>Промпт контексту готовий. Перегляньте його й натисніть Return.</translation>
        </message>
    </context>
</TS>
