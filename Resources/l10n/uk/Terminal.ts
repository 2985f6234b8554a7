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
        <message>
            <source>Maximum terminal limit (%1) reached for this project</source>
            <translation>Досягнуто максимальної кількості терміналів (%1) для цього проєкту</translation>
        </message>
        <message>
            <source>Maximum terminal limit (%1) reached</source>
            <translation>Досягнуто максимальної кількості терміналів (%1)</translation>
        </message>
        <message>
            <source>The terminal could not start: %1</source>
            <translation>Не вдалося запустити термінал: %1</translation>
        </message>
    </context>
</TS>
