<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Daily pace</source>
            <translation>Денний темп</translation>
        </message>
        <message>
            <source>%1% deficit</source>
            <translation>дефіцит %1%</translation>
        </message>
        <message>
            <source>%1% reserved</source>
            <translation>запас %1%</translation>
        </message>
        <message>
            <source>%1% used</source>
            <translation>використано %1%</translation>
        </message>
        <message>
            <source>Spent</source>
            <translation>Витрачено</translation>
        </message>
        <message>
            <source>Remaining</source>
            <translation>Залишок</translation>
        </message>
        <message>
            <source>Funded</source>
            <translation>Поповнено</translation>
        </message>
        <message>
            <source>Very slow</source>
            <translation>Дуже повільно</translation>
        </message>
        <message>
            <source>Smooth</source>
            <translation>Плавно</translation>
        </message>
        <message>
            <source>Very fast</source>
            <translation>Дуже швидко</translation>
        </message>
        <message>
            <source>Model size</source>
            <translation>Розмір моделі</translation>
        </message>
        <message>
            <source>Memory</source>
            <translation>Пам’ять</translation>
        </message>
        <message>
            <source>VRAM</source>
            <translation>Відеопам’ять</translation>
        </message>
        <message>
            <source>RAM</source>
            <translation>ОЗП</translation>
        </message>
        <message>
            <source>Unavailable</source>
            <translation>Недоступно</translation>
        </message>
        <message>
            <source>Last speed (derived)</source>
            <translation>Остання швидкість (розрахункова)</translation>
        </message>
        <message>
            <source>Not measured</source>
            <translation>Не виміряно</translation>
        </message>
        <message>
            <source>Speed band</source>
            <translation>Діапазон швидкості</translation>
        </message>
        <message>
            <source>Context limit</source>
            <translation>Межа контексту</translation>
        </message>
        <message>
            <source>Quantization</source>
            <translation>Квантування</translation>
        </message>
        <message>
            <source>Pending</source>
            <translation>Очікується</translation>
        </message>
        <message>
            <source>Unloads</source>
            <translation>Вивантаження</translation>
        </message>
        <message>
            <source>Measured</source>
            <translation>Виміряно</translation>
        </message>
        <message>
            <source>Context used</source>
            <translation>Використано контексту</translation>
        </message>
        <message>
            <source>Tokens today</source>
            <translation>Токенів сьогодні</translation>
        </message>
        <message>
            <source>Requests today</source>
            <translation>Запитів сьогодні</translation>
        </message>
        <message>
            <source>Reasoning share</source>
            <translation>Частка міркувань</translation>
        </message>
        <message>
            <source>Draft accepted</source>
            <translation>Прийнято чернетки</translation>
        </message>
        <message>
            <source>No unused resets</source>
            <translation>Немає невикористаних скидань</translation>
        </message>
        <message>
            <source>1 unused reset</source>
            <translation>1 невикористане скидання</translation>
        </message>
        <message>
            <source>%1 unused resets</source>
            <translation>Невикористаних скидань: %1</translation>
        </message>
        <message>
            <source>Expires %1</source>
            <translation>Спливає %1</translation>
        </message>
        <message>
            <source>Next expires %1</source>
            <translation>Наступне спливає %1</translation>
        </message>
        <message>
            <source>Unused resets</source>
            <translation>Невикористані скидання</translation>
        </message>
        <message>
            <source>Lifetime tokens</source>
            <translation>Усього токенів</translation>
        </message>
        <message>
            <source>Peak tokens</source>
            <translation>Пік токенів</translation>
        </message>
        <message>
            <source>Longest chat</source>
            <translation>Найдовший чат</translation>
        </message>
        <message>
            <source>Current streak</source>
            <translation>Поточна серія</translation>
        </message>
        <message>
            <source>Longest streak</source>
            <translation>Найдовша серія</translation>
        </message>
        <message>
            <source>Today</source>
            <translation>Сьогодні</translation>
        </message>
        <message>
            <source>30-day tokens</source>
            <translation>Токенів за 30 днів</translation>
        </message>
        <message>
            <source>peak %1</source>
            <translation>пік %1</translation>
        </message>
        <message>
            <source>Tokens</source>
            <translation>Токени</translation>
        </message>
        <message>
            <source>Cost</source>
            <translation>Вартість</translation>
        </message>
        <message>
            <source>Requests</source>
            <translation>Запити</translation>
        </message>
        <message>
            <source>API keys</source>
            <translation>API-ключі</translation>
        </message>
        <message>
            <source>Off-peak pricing · baseline</source>
            <translation>Позапіковий тариф · базовий</translation>
        </message>
        <message>
            <source>Peak pricing · 2× off-peak</source>
            <translation>Піковий тариф · 2× позапікового</translation>
        </message>
        <message>
            <source>Next off-peak</source>
            <translation>Наступний позапіковий</translation>
        </message>
        <message>
            <source>Next peak</source>
            <translation>Наступний піковий</translation>
        </message>
        <message>
            <source>Usage details</source>
            <translation>Подробиці використання</translation>
        </message>
        <message>
            <source>Pricing</source>
            <translation>Тариф</translation>
        </message>
        <message>
            <source>Daily tokens</source>
            <translation>Токени за днями</translation>
        </message>
        <message>
            <source>Daily cost</source>
            <translation>Вартість за днями</translation>
        </message>
        <message>
            <source>%1 · Local</source>
            <translation>%1 · Локально</translation>
        </message>
        <message>
            <source>%1 Usage</source>
            <translation>Використання %1</translation>
        </message>
        <message>
            <source>working</source>
            <translation>працює</translation>
        </message>
        <message>
            <source>waiting</source>
            <translation>очікує</translation>
        </message>
        <message>
            <source>complete</source>
            <translation>завершено</translation>
        </message>
        <message>
            <source>idle</source>
            <translation>простоює</translation>
        </message>
        <message>
            <source>and %1 more</source>
            <translation>і ще %1</translation>
        </message>
        <message>
            <source>%1 Reset</source>
            <translation>%1: скидання</translation>
        </message>
        <message>
            <source>%1 Limit Reached</source>
            <translation>%1: ліміт вичерпано</translation>
        </message>
        <message>
            <source>%1 Weekly Limit</source>
            <translation>%1: тижневий ліміт</translation>
        </message>
        <message>
            <source>%1 limit refreshed</source>
            <translation>%1: ліміт оновлено</translation>
        </message>
        <message>
            <source>%1 limit is spent</source>
            <translation>%1: ліміт витрачено</translation>
        </message>
        <message>
            <source>Quota is available (0% used)</source>
            <translation>Квота доступна (використано 0%)</translation>
        </message>
        <message>
            <source>Session limit reached (100% used)</source>
            <translation>Ліміт сесії вичерпано (100%)</translation>
        </message>
        <message>
            <source>Weekly limit reached (100% used)</source>
            <translation>Тижневий ліміт вичерпано (100%)</translation>
        </message>
        <message>
            <source>Next reset</source>
            <translation>Наступне скидання</translation>
        </message>
        <message>
            <source>Resets at</source>
            <translation>Скидання о</translation>
        </message>
    </context>
</TS>
