<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Connecting…</source>
            <translation>Подключение…</translation>
        </message>
        <message>
            <source>Connected · %1 loaded</source>
            <translation>Подключено · загружено: %1</translation>
        </message>
        <message>
            <source>Reading LM Studio's server log…</source>
            <translation>Чтение журнала сервера LM Studio…</translation>
        </message>
        <message>
            <source>No requests found in LM Studio's server log yet.</source>
            <translation>В журнале сервера LM Studio пока нет запросов.</translation>
        </message>
        <message>
            <source>Today: %1 requests · %2 tokens in · %3 out, across %4 model(s) with history.</source>
            <translation>Сегодня: запросов %1 · токенов на входе %2 · на выходе %3, моделей с историей: %4.</translation>
        </message>
    </context>
</TS>
