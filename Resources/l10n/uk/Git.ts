<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Refused unsafe git argument: %1</source>
            <translation>Відхилено небезпечний аргумент git: %1</translation>
        </message>
        <message>
            <source>Nothing to commit</source>
            <translation>Нічого комітити</translation>
        </message>
        <message>
            <source>Git user name/email not configured</source>
            <translation>Ім’я користувача/пошту Git не налаштовано</translation>
        </message>
        <message>
            <source>Pre-commit hook failed: %1</source>
            <translation>Хук pre-commit завершився помилкою: %1</translation>
        </message>
    </context>
</TS>
