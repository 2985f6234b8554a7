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
    </context>
</TS>
