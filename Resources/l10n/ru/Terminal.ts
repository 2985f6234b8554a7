<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Shell not allowed: %1</source>
            <translation>Оболочка не разрешена: %1</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Копировать</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Вставить</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>Выбрать все</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Очистить</translation>
        </message>
        <message>
            <source>Maximum terminal limit (%1) reached for this project</source>
            <translation>Достигнуто максимальное число терминалов (%1) для этого проекта</translation>
        </message>
        <message>
            <source>Maximum terminal limit (%1) reached</source>
            <translation>Достигнуто максимальное число терминалов (%1)</translation>
        </message>
        <message>
            <source>The terminal could not start: %1</source>
            <translation>Не удалось запустить терминал: %1</translation>
        </message>
    </context>
</TS>
