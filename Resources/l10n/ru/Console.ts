<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>A valid absolute project path is required</source>
            <translation>Требуется корректный абсолютный путь к проекту</translation>
        </message>
        <message>
            <source>Project path must be a directory</source>
            <translation>Путь к проекту должен указывать на папку</translation>
        </message>
    </context>
</TS>
