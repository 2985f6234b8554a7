<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>A valid absolute project path is required</source>
            <translation>Потрібен коректний абсолютний шлях до проєкту</translation>
        </message>
        <message>
            <source>Project path must be a directory</source>
            <translation>Шлях до проєкту має вказувати на теку</translation>
        </message>
    </context>
</TS>
