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
            <source>A program is still running in it and will be stopped.</source>
            <translation>У ньому ще працює програма, її буде зупинено.</translation>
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
        <message>
            <source>Review</source>
            <translation>Рев’ю</translation>
        </message>
        <message>
            <source>Switch Model</source>
            <translation>Змінити модель</translation>
        </message>
        <message>
            <source>Permissions</source>
            <translation>Дозволи</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Довідка</translation>
        </message>
        <message>
            <source>Fold</source>
            <translation>Згорнути</translation>
        </message>
        <message>
            <source>Unfold</source>
            <translation>Розгорнути</translation>
        </message>
        <message>
            <source>Fold All</source>
            <translation>Згорнути все</translation>
        </message>
        <message>
            <source>Unfold All</source>
            <translation>Розгорнути все</translation>
        </message>
        <message>
            <source>Check for Updates…</source>
            <translation>Перевірити оновлення…</translation>
        </message>
        <message>
            <source>File</source>
            <translation>Файл</translation>
        </message>
        <message>
            <source>New Terminal</source>
            <translation>Новий термінал</translation>
        </message>
        <message>
            <source>New Project…</source>
            <translation>Новий проєкт…</translation>
        </message>
        <message>
            <source>Add Project Folder…</source>
            <translation>Додати теку проєкту…</translation>
        </message>
        <message>
            <source>Close Terminal</source>
            <translation>Закрити термінал</translation>
        </message>
        <message>
            <source>Initialize Project (%1)</source>
            <translation>Ініціалізувати проєкт (%1)</translation>
        </message>
        <message>
            <source>Commit Changes (%1)</source>
            <translation>Закомітити зміни (%1)</translation>
        </message>
        <message>
            <source>Start %1</source>
            <translation>Запустити %1</translation>
        </message>
        <message>
            <source>%1 Setup Guide…</source>
            <translation>Посібник із налаштування %1…</translation>
        </message>
        <message>
            <source>Switch AI Tool</source>
            <translation>Змінити ШІ-інструмент</translation>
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
            <source>View</source>
            <translation>Вигляд</translation>
        </message>
        <message>
            <source>Toggle Sidebar</source>
            <translation>Показати/сховати бічну панель</translation>
        </message>
        <message>
            <source>Toggle Grid</source>
            <translation>Перемкнути сітку</translation>
        </message>
        <message>
            <source>Source Control</source>
            <translation>Керування версіями</translation>
        </message>
        <message>
            <source>Saved Prompts</source>
            <translation>Збережені промпти</translation>
        </message>
        <message>
            <source>Skills</source>
            <translation>Навички</translation>
        </message>
        <message>
            <source>Previous Project</source>
            <translation>Попередній проєкт</translation>
        </message>
        <message>
            <source>Next Project</source>
            <translation>Наступний проєкт</translation>
        </message>
        <message>
            <source>Next Tab</source>
            <translation>Наступна вкладка</translation>
        </message>
        <message>
            <source>Previous Tab</source>
            <translation>Попередня вкладка</translation>
        </message>
        <message>
            <source>Terminal %1</source>
            <translation>Термінал %1</translation>
        </message>
        <message>
            <source>Editor</source>
            <translation>Редактор</translation>
        </message>
        <message>
            <source>Show Editor</source>
            <translation>Показати редактор</translation>
        </message>
        <message>
            <source>An agent</source>
            <translation>Агент</translation>
        </message>
        <message>
            <source>%1 in %2</source>
            <translation>%1 у %2</translation>
        </message>
        <message>
            <source>%1 is still running and will be stopped.</source>
            <translation>%1 ще працює і буде зупинений.</translation>
        </message>
        <message>
            <source>These agents are still running and will be stopped: %1.</source>
            <translation>Ці агенти ще працюють і будуть зупинені: %1.</translation>
        </message>
        <message>
            <source>Quit Quibcrest while agents are running?</source>
            <translation>Завершити Quibcrest, поки працюють агенти?</translation>
        </message>
        <message>
            <source>Quit</source>
            <translation>Завершити</translation>
        </message>
    </context>
</TS>
