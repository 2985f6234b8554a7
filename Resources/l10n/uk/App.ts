<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Resetting…</source>
            <translation>Скидання…</translation>
        </message>
        <message>
            <source>Weekly Limit</source>
            <translation>Тижневий ліміт</translation>
        </message>
        <message>
            <source>No reading</source>
            <translation>Немає даних</translation>
        </message>
        <message>
            <source>Waiting for the first reading…</source>
            <translation>Очікування перших даних…</translation>
        </message>
        <message>
            <source>5-hour limit</source>
            <translation>Ліміт на 5 годин</translation>
        </message>
        <message>
            <source>5-hour</source>
            <translation>5 годин</translation>
        </message>
        <message>
            <source>Weekly</source>
            <translation>Тижневий</translation>
        </message>
        <message>
            <source>Show limit information in menu bar</source>
            <translation>Показувати ліміти в рядку меню</translation>
        </message>
        <message>
            <source>Refresh all</source>
            <translation>Оновити все</translation>
        </message>
        <message>
            <source>Settings…</source>
            <translation>Налаштування…</translation>
        </message>
        <message>
            <source>Quit Quibcrest</source>
            <translation>Завершити Quibcrest</translation>
        </message>
        <message>
            <source>Thinking</source>
            <translation>Думає</translation>
        </message>
        <message>
            <source>Context </source>
            <translation>Контекст </translation>
        </message>
        <message>
            <source>Today </source>
            <translation>Сьогодні </translation>
        </message>
        <message>
            <source>Quibcrest</source>
            <translation>Quibcrest</translation>
        </message>
        <message>
            <source>Sign in %1…</source>
            <translation>Увійти в %1…</translation>
        </message>
        <message>
            <source>Sign out of %1</source>
            <translation>Вийти з %1</translation>
        </message>
        <message>
            <source>Could not sign out of %1</source>
            <translation>Не вдалося вийти з %1</translation>
        </message>
    </context>
</TS>
