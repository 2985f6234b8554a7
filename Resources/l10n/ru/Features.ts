<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Daily pace</source>
            <translation>Дневной темп</translation>
        </message>
        <message>
            <source>%1% deficit</source>
            <translation>дефицит %1%</translation>
        </message>
        <message>
            <source>%1% reserved</source>
            <translation>запас %1%</translation>
        </message>
        <message>
            <source>%1% used</source>
            <translation>использовано %1%</translation>
        </message>
        <message>
            <source>Spent</source>
            <translation>Потрачено</translation>
        </message>
        <message>
            <source>Remaining</source>
            <translation>Осталось</translation>
        </message>
        <message>
            <source>Funded</source>
            <translation>Пополнено</translation>
        </message>
        <message>
            <source>Very slow</source>
            <translation>Очень медленно</translation>
        </message>
        <message>
            <source>Smooth</source>
            <translation>Плавно</translation>
        </message>
        <message>
            <source>Very fast</source>
            <translation>Очень быстро</translation>
        </message>
        <message>
            <source>Model size</source>
            <translation>Размер модели</translation>
        </message>
        <message>
            <source>Memory</source>
            <translation>Память</translation>
        </message>
        <message>
            <source>VRAM</source>
            <translation>Видеопамять</translation>
        </message>
        <message>
            <source>RAM</source>
            <translation>ОЗУ</translation>
        </message>
        <message>
            <source>Unavailable</source>
            <translation>Недоступно</translation>
        </message>
        <message>
            <source>Last speed (derived)</source>
            <translation>Последняя скорость (расчётная)</translation>
        </message>
        <message>
            <source>Not measured</source>
            <translation>Не измерено</translation>
        </message>
        <message>
            <source>Speed band</source>
            <translation>Диапазон скорости</translation>
        </message>
        <message>
            <source>Context limit</source>
            <translation>Предел контекста</translation>
        </message>
        <message>
            <source>Quantization</source>
            <translation>Квантование</translation>
        </message>
        <message>
            <source>Pending</source>
            <translation>Ожидается</translation>
        </message>
        <message>
            <source>Unloads</source>
            <translation>Выгрузка</translation>
        </message>
        <message>
            <source>Measured</source>
            <translation>Измерено</translation>
        </message>
        <message>
            <source>Context used</source>
            <translation>Использовано контекста</translation>
        </message>
        <message>
            <source>Tokens today</source>
            <translation>Токенов сегодня</translation>
        </message>
        <message>
            <source>Requests today</source>
            <translation>Запросов сегодня</translation>
        </message>
        <message>
            <source>Reasoning share</source>
            <translation>Доля рассуждений</translation>
        </message>
        <message>
            <source>Draft accepted</source>
            <translation>Принято черновика</translation>
        </message>
        <message>
            <source>No unused resets</source>
            <translation>Нет неиспользованных сбросов</translation>
        </message>
        <message>
            <source>1 unused reset</source>
            <translation>1 неиспользованный сброс</translation>
        </message>
        <message>
            <source>%1 unused resets</source>
            <translation>Неиспользованных сбросов: %1</translation>
        </message>
        <message>
            <source>Expires %1</source>
            <translation>Истекает %1</translation>
        </message>
        <message>
            <source>Next expires %1</source>
            <translation>Следующий истекает %1</translation>
        </message>
        <message>
            <source>Unused resets</source>
            <translation>Неиспользованные сбросы</translation>
        </message>
        <message>
            <source>Lifetime tokens</source>
            <translation>Всего токенов</translation>
        </message>
        <message>
            <source>Peak tokens</source>
            <translation>Пик токенов</translation>
        </message>
        <message>
            <source>Longest chat</source>
            <translation>Самый долгий чат</translation>
        </message>
        <message>
            <source>Current streak</source>
            <translation>Текущая серия</translation>
        </message>
        <message>
            <source>Longest streak</source>
            <translation>Самая длинная серия</translation>
        </message>
        <message>
            <source>Today</source>
            <translation>Сегодня</translation>
        </message>
        <message>
            <source>30-day tokens</source>
            <translation>Токенов за 30 дней</translation>
        </message>
        <message>
            <source>peak %1</source>
            <translation>пик %1</translation>
        </message>
        <message>
            <source>Tokens</source>
            <translation>Токены</translation>
        </message>
        <message>
            <source>Cost</source>
            <translation>Стоимость</translation>
        </message>
        <message>
            <source>Requests</source>
            <translation>Запросы</translation>
        </message>
        <message>
            <source>API keys</source>
            <translation>API-ключи</translation>
        </message>
        <message>
            <source>Off-peak pricing · baseline</source>
            <translation>Внепиковый тариф · базовый</translation>
        </message>
        <message>
            <source>Peak pricing · 2× off-peak</source>
            <translation>Пиковый тариф · 2× внепикового</translation>
        </message>
        <message>
            <source>Next off-peak</source>
            <translation>Следующий внепиковый</translation>
        </message>
        <message>
            <source>Next peak</source>
            <translation>Следующий пиковый</translation>
        </message>
        <message>
            <source>Usage details</source>
            <translation>Подробности использования</translation>
        </message>
        <message>
            <source>Pricing</source>
            <translation>Тариф</translation>
        </message>
        <message>
            <source>Daily tokens</source>
            <translation>Токены по дням</translation>
        </message>
        <message>
            <source>Daily cost</source>
            <translation>Стоимость по дням</translation>
        </message>
        <message>
            <source>%1 · Local</source>
            <translation>%1 · Локально</translation>
        </message>
        <message>
            <source>%1 Usage</source>
            <translation>Использование %1</translation>
        </message>
        <message>
            <source>working</source>
            <translation>работает</translation>
        </message>
        <message>
            <source>waiting</source>
            <translation>ожидает</translation>
        </message>
        <message>
            <source>complete</source>
            <translation>завершено</translation>
        </message>
        <message>
            <source>idle</source>
            <translation>простаивает</translation>
        </message>
        <message>
            <source>and %1 more</source>
            <translation>и ещё %1</translation>
        </message>
        <message>
            <source>%1 Reset</source>
            <translation>%1: сброс</translation>
        </message>
        <message>
            <source>%1 Limit Reached</source>
            <translation>%1: лимит исчерпан</translation>
        </message>
        <message>
            <source>%1 Weekly Limit</source>
            <translation>%1: недельный лимит</translation>
        </message>
        <message>
            <source>%1 limit refreshed</source>
            <translation>%1: лимит обновлён</translation>
        </message>
        <message>
            <source>%1 limit is spent</source>
            <translation>%1: лимит израсходован</translation>
        </message>
        <message>
            <source>Quota is available (0% used)</source>
            <translation>Квота доступна (использовано 0%)</translation>
        </message>
        <message>
            <source>Session limit reached (100% used)</source>
            <translation>Лимит сессии исчерпан (100%)</translation>
        </message>
        <message>
            <source>Weekly limit reached (100% used)</source>
            <translation>Недельный лимит исчерпан (100%)</translation>
        </message>
        <message>
            <source>Next reset</source>
            <translation>Следующий сброс</translation>
        </message>
        <message>
            <source>Resets at</source>
            <translation>Сброс в</translation>
        </message>
    </context>
</TS>
