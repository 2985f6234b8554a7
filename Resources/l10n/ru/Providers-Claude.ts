<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Opus</source>
            <translation>Opus</translation>
        </message>
        <message>
            <source>Sonnet</source>
            <translation>Sonnet</translation>
        </message>
        <message>
            <source>Scoped</source>
            <translation>По модели</translation>
        </message>
        <message>
            <source>Claude answered, but listed no usage limits for this account. Some Enterprise and team plans don't report them.</source>
            <translation>Claude ответил, но не указал лимитов использования для этой учётной записи. Некоторые тарифы Enterprise и командные тарифы их не сообщают.</translation>
        </message>
        <message>
            <source>Run `%1` once — it signs in and is what these readings come from. Use /login there to change account.</source>
            <translation>Выполните `%1` один раз — так вы войдёте в систему, и именно оттуда берутся эти показания. Чтобы сменить учётную запись, используйте там /login.</translation>
        </message>
        <message>
            <source>Claude's usage answer could not be read: %1</source>
            <translation>Не удалось прочитать ответ Claude об использовании: %1</translation>
        </message>
    </context>
</TS>
