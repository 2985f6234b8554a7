<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Shell not allowed: %1</source>
            <translation>Оболонка не дозволена: %1</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Копіювати</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Вставити</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>Вибрати все</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Очистити</translation>
        </message>
    </context>
</TS>
