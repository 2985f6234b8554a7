<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Terminal could not be created</source>
            <translation>Не удалось создать терминал</translation>
        </message>
        <message>
            <source>Select Project Folder</source>
            <translation>Выберите папку проекта</translation>
        </message>
        <message>
            <source>New Project</source>
            <translation>Новый проект</translation>
        </message>
        <message>
            <source>Name the project folder.</source>
            <translation>Назовите папку проекта.</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Продолжить</translation>
        </message>
        <message>
            <source>Project name contains invalid characters</source>
            <translation>Имя проекта содержит недопустимые символы</translation>
        </message>
        <message>
            <source>Select Parent Folder for New Project</source>
            <translation>Выберите родительскую папку для нового проекта</translation>
        </message>
        <message>
            <source>Select Parent Folder</source>
            <translation>Выбрать родительскую папку</translation>
        </message>
        <message>
            <source>A folder with this name already exists in the selected location</source>
            <translation>В выбранном месте уже есть папка с таким именем</translation>
        </message>
        <message>
            <source>Failed to create project folder: %1</source>
            <translation>Не удалось создать папку проекта: %1</translation>
        </message>
        <message>
            <source>The folder and its files stay where they are.</source>
            <translation>Папка и её файлы останутся на месте.</translation>
        </message>
        <message>
            <source>Its running terminal will be closed.</source>
            <translation>Его открытый терминал будет закрыт.</translation>
        </message>
        <message>
            <source>Its %1 running terminals will be closed.</source>
            <translation>Его открытые терминалы (%1) будут закрыты.</translation>
        </message>
        <message>
            <source>Agents running in them will be stopped.</source>
            <translation>Работающие в них агенты будут остановлены.</translation>
        </message>
        <message>
            <source>Remove %1 from the list?</source>
            <translation>Удалить %1 из списка?</translation>
        </message>
        <message>
            <source>%1 is not running in this project. Start it first.</source>
            <translation>%1 не запущен в этом проекте. Сначала запустите его.</translation>
        </message>
        <message>
            <source>Close %1?</source>
            <translation>Закрыть %1?</translation>
        </message>
        <message>
            <source>An agent is still running in it and will be stopped.</source>
            <translation>В нём ещё работает агент, он будет остановлен.</translation>
        </message>
        <message>
            <source>A program is still running in it and will be stopped.</source>
            <translation>В нём ещё работает программа, она будет остановлена.</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Закрыть</translation>
        </message>
        <message>
            <source>Path is outside project directory or targets protected metadata</source>
            <translation>Путь находится вне папки проекта или ведёт к защищённым метаданным</translation>
        </message>
        <message>
            <source>Starting %1…</source>
            <translation>Запуск %1…</translation>
        </message>
        <message>
            <source>%1 was not found. Install it, then retry.</source>
            <translation>%1 не найден. Установите его и повторите попытку.</translation>
        </message>
        <message>
            <source>%1 started, but readiness could not be confirmed.</source>
            <translation>%1 запущен, но готовность подтвердить не удалось.</translation>
        </message>
        <message>
            <source>Context prompt ready. Review it, then press Return.</source>
            <translation>Промпт контекста готов. Проверьте его и нажмите Return.</translation>
        </message>
        <message>
            <source>Review</source>
            <translation>Ревью</translation>
        </message>
        <message>
            <source>Switch Model</source>
            <translation>Сменить модель</translation>
        </message>
        <message>
            <source>Permissions</source>
            <translation>Разрешения</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Справка</translation>
        </message>
        <message>
            <source>Fold</source>
            <translation>Свернуть</translation>
        </message>
        <message>
            <source>Unfold</source>
            <translation>Развернуть</translation>
        </message>
        <message>
            <source>Fold All</source>
            <translation>Свернуть все</translation>
        </message>
        <message>
            <source>Unfold All</source>
            <translation>Развернуть все</translation>
        </message>
        <message>
            <source>Check for Updates…</source>
            <translation>Проверить обновления…</translation>
        </message>
        <message>
            <source>File</source>
            <translation>Файл</translation>
        </message>
        <message>
            <source>New Terminal</source>
            <translation>Новый терминал</translation>
        </message>
        <message>
            <source>New Project…</source>
            <translation>Новый проект…</translation>
        </message>
        <message>
            <source>Add Project Folder…</source>
            <translation>Добавить папку проекта…</translation>
        </message>
        <message>
            <source>Close Terminal</source>
            <translation>Закрыть терминал</translation>
        </message>
        <message>
            <source>Initialize Project (%1)</source>
            <translation>Инициализировать проект (%1)</translation>
        </message>
        <message>
            <source>Commit Changes (%1)</source>
            <translation>Закоммитить изменения (%1)</translation>
        </message>
        <message>
            <source>Start %1</source>
            <translation>Запустить %1</translation>
        </message>
        <message>
            <source>%1 Setup Guide…</source>
            <translation>Руководство по настройке %1…</translation>
        </message>
        <message>
            <source>Switch AI Tool</source>
            <translation>Сменить ИИ-инструмент</translation>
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
            <source>View</source>
            <translation>Вид</translation>
        </message>
        <message>
            <source>Toggle Sidebar</source>
            <translation>Показать/скрыть боковую панель</translation>
        </message>
        <message>
            <source>Toggle Grid</source>
            <translation>Переключить сетку</translation>
        </message>
        <message>
            <source>Source Control</source>
            <translation>Система контроля версий</translation>
        </message>
        <message>
            <source>Saved Prompts</source>
            <translation>Сохранённые промпты</translation>
        </message>
        <message>
            <source>Skills</source>
            <translation>Навыки</translation>
        </message>
        <message>
            <source>Previous Project</source>
            <translation>Предыдущий проект</translation>
        </message>
        <message>
            <source>Next Project</source>
            <translation>Следующий проект</translation>
        </message>
        <message>
            <source>Next Tab</source>
            <translation>Следующая вкладка</translation>
        </message>
        <message>
            <source>Previous Tab</source>
            <translation>Предыдущая вкладка</translation>
        </message>
        <message>
            <source>Terminal %1</source>
            <translation>Терминал %1</translation>
        </message>
        <message>
            <source>Editor</source>
            <translation>Редактор</translation>
        </message>
        <message>
            <source>Show Editor</source>
            <translation>Показать редактор</translation>
        </message>
        <message>
            <source>An agent</source>
            <translation>Агент</translation>
        </message>
        <message>
            <source>%1 in %2</source>
            <translation>%1 в %2</translation>
        </message>
        <message>
            <source>%1 is still running and will be stopped.</source>
            <translation>%1 ещё работает и будет остановлен.</translation>
        </message>
        <message>
            <source>These agents are still running and will be stopped: %1.</source>
            <translation>Эти агенты ещё работают и будут остановлены: %1.</translation>
        </message>
        <message>
            <source>Quit Quibcrest while agents are running?</source>
            <translation>Завершить Quibcrest, пока работают агенты?</translation>
        </message>
        <message>
            <source>Quit</source>
            <translation>Завершить</translation>
        </message>
    </context>
</TS>
