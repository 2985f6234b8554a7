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
            <source>Show limit information in the tray</source>
            <translation>Показувати ліміти в системному треї</translation>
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
        <message>
            <source>Error</source>
            <translation>Помилка</translation>
        </message>
        <message>
            <source>Log out</source>
            <translation>Вихід із системи</translation>
        </message>
        <message>
            <source>Message</source>
            <translation>Повідомлення</translation>
        </message>
        <message>
            <source>Suspend failed</source>
            <translation>Збій режиму сну</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Попередження</translation>
        </message>
        <message>
            <source>Log in</source>
            <translation>Вхід у систему</translation>
        </message>
        <message>
            <source>Attention</source>
            <translation>Увага</translation>
        </message>
        <message>
            <source>Bell</source>
            <translation>Дзвінок</translation>
        </message>
        <message>
            <source>Information</source>
            <translation>Інформація</translation>
        </message>
        <message>
            <source>Power plugged in</source>
            <translation>Живлення підключено</translation>
        </message>
        <message>
            <source>Network connected</source>
            <translation>Мережу підключено</translation>
        </message>
        <message>
            <source>Volume change</source>
            <translation>Зміна гучності</translation>
        </message>
        <message>
            <source>Quibcrest is already running but busy</source>
            <translation>Quibcrest уже запущено, але він зайнятий</translation>
        </message>
        <message>
            <source>It did not answer in time. It holds open terminals, so it was left running. Try again in a moment.</source>
            <translation>Він не відповів вчасно. У ньому відкрито термінали, тож він працює далі. Спробуйте ще раз за мить.</translation>
        </message>
        <message>
            <source>Open Quib Deck</source>
            <translation>Відкрити Quib Deck</translation>
        </message>
    </context>
</TS>
