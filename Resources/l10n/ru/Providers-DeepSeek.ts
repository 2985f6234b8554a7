<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>DeepSeek reported no wallet for this account.</source>
            <translation>DeepSeek не сообщил ни одного кошелька для этой учётной записи.</translation>
        </message>
        <message>
            <source>DeepSeek's answer could not be read.</source>
            <translation>Не удалось прочитать ответ DeepSeek.</translation>
        </message>
        <message>
            <source>Unnamed API key</source>
            <translation>API-ключ без имени</translation>
        </message>
        <message>
            <source>Account usage (%1)</source>
            <translation>Расходы аккаунта (%1)</translation>
        </message>
        <message>
            <source>Available tokens (estimate)</source>
            <translation>Доступные токены (оценка)</translation>
        </message>
        <message>
            <source>%1 available</source>
            <translation>Доступно: %1</translation>
        </message>
    </context>
</TS>
