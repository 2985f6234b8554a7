<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Resetting…</source>
            <translation>Сброс…</translation>
        </message>
        <message>
            <source>Weekly Limit</source>
            <translation>Недельный лимит</translation>
        </message>
        <message>
            <source>No reading</source>
            <translation>Нет данных</translation>
        </message>
        <message>
            <source>Waiting for the first reading…</source>
            <translation>Ожидание первых данных…</translation>
        </message>
        <message>
            <source>5-hour limit</source>
            <translation>Лимит на 5 часов</translation>
        </message>
        <message>
            <source>5-hour</source>
            <translation>5 часов</translation>
        </message>
        <message>
            <source>Weekly</source>
            <translation>Недельный</translation>
        </message>
        <message>
            <source>Show limit information in the tray</source>
            <translation>Показывать лимиты в системном трее</translation>
        </message>
        <message>
            <source>Refresh all</source>
            <translation>Обновить всё</translation>
        </message>
        <message>
            <source>Settings…</source>
            <translation>Настройки…</translation>
        </message>
        <message>
            <source>Quit Quibcrest</source>
            <translation>Завершить Quibcrest</translation>
        </message>
        <message>
            <source>Thinking</source>
            <translation>Думает</translation>
        </message>
        <message>
            <source>Context </source>
            <translation>Контекст </translation>
        </message>
        <message>
            <source>Today </source>
            <translation>Сегодня </translation>
        </message>
        <message>
            <source>Quibcrest</source>
            <translation>Quibcrest</translation>
        </message>
        <message>
            <source>Sign in %1…</source>
            <translation>Войти в %1…</translation>
        </message>
        <message>
            <source>Sign out of %1</source>
            <translation>Выйти из %1</translation>
        </message>
        <message>
            <source>Could not sign out of %1</source>
            <translation>Не удалось выйти из %1</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Ошибка</translation>
        </message>
        <message>
            <source>Log out</source>
            <translation>Выход из системы</translation>
        </message>
        <message>
            <source>Message</source>
            <translation>Сообщение</translation>
        </message>
        <message>
            <source>Suspend failed</source>
            <translation>Сбой спящего режима</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Предупреждение</translation>
        </message>
        <message>
            <source>Log in</source>
            <translation>Вход в систему</translation>
        </message>
        <message>
            <source>Attention</source>
            <translation>Внимание</translation>
        </message>
        <message>
            <source>Bell</source>
            <translation>Звонок</translation>
        </message>
        <message>
            <source>Information</source>
            <translation>Информация</translation>
        </message>
        <message>
            <source>Power plugged in</source>
            <translation>Питание подключено</translation>
        </message>
        <message>
            <source>Network connected</source>
            <translation>Сеть подключена</translation>
        </message>
        <message>
            <source>Volume change</source>
            <translation>Изменение громкости</translation>
        </message>
        <message>
            <source>Quibcrest is already running but busy</source>
            <translation>Quibcrest уже запущен, но занят</translation>
        </message>
        <message>
            <source>It did not answer in time. It holds open terminals, so it was left running. Try again in a moment.</source>
            <translation>Он не ответил вовремя. В нём открыты терминалы, поэтому он продолжает работать. Повторите попытку чуть позже.</translation>
        </message>
        <message>
            <source>Open Quib Deck</source>
            <translation>Открыть Quib Deck</translation>
        </message>
    </context>
</TS>
