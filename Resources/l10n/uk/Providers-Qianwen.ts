<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>QianwenAI refused the request.</source>
            <translation>QianwenAI відхилив запит.</translation>
        </message>
        <message>
            <source>QianwenAI reported no Token Plan usage</source>
            <translation>QianwenAI не повідомив про використання Token Plan</translation>
        </message>
        <message>
            <source>Weekly limit</source>
            <translation>Тижневий ліміт</translation>
        </message>
    </context>
</TS>
