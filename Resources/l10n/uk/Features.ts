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
    </context>
</TS>
