<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Working</source>
            <translation>Виконується</translation>
        </message>
        <message>
            <source>Clear search</source>
            <translation>Очистити пошук</translation>
        </message>
        <message>
            <source>Unsaved</source>
            <translation>Не збережено</translation>
        </message>
        <message>
            <source>Move to Start</source>
            <translation>Перемістити на початок</translation>
        </message>
        <message>
            <source>Move to End</source>
            <translation>Перемістити в кінець</translation>
        </message>
        <message>
            <source>Collapse</source>
            <translation>Згорнути</translation>
        </message>
        <message>
            <source>Expand</source>
            <translation>Розгорнути</translation>
        </message>
    </context>
</TS>
