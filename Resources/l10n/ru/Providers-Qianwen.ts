<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>QianwenAI refused the request.</source>
            <translation>QianwenAI отклонил запрос.</translation>
        </message>
        <message>
            <source>QianwenAI reported no Token Plan usage</source>
            <translation>QianwenAI не сообщил об использовании Token Plan</translation>
        </message>
        <message>
            <source>Weekly limit</source>
            <translation>Недельный лимит</translation>
        </message>
    </context>
</TS>
