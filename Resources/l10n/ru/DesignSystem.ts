<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Working</source>
            <translation>Выполняется</translation>
        </message>
        <message>
            <source>Clear search</source>
            <translation>Очистить поиск</translation>
        </message>
        <message>
            <source>Unsaved</source>
            <translation>Не сохранено</translation>
        </message>
        <message>
            <source>Move to Start</source>
            <translation>Переместить в начало</translation>
        </message>
        <message>
            <source>Move to End</source>
            <translation>Переместить в конец</translation>
        </message>
        <message>
            <source>Collapse</source>
            <translation>Свернуть</translation>
        </message>
        <message>
            <source>Expand</source>
            <translation>Развернуть</translation>
        </message>
    </context>
</TS>
