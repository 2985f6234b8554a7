<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Refused unsafe git argument: %1</source>
            <translation>Отклонён небезопасный аргумент git: %1</translation>
        </message>
        <message>
            <source>Nothing to commit</source>
            <translation>Нечего коммитить</translation>
        </message>
        <message>
            <source>Git user name/email not configured</source>
            <translation>Не настроены имя пользователя/почта Git</translation>
        </message>
        <message>
            <source>Pre-commit hook failed: %1</source>
            <translation>Хук pre-commit завершился ошибкой: %1</translation>
        </message>
    </context>
</TS>
