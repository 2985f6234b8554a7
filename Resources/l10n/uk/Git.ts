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
        <message>
            <source>(No diff available)</source>
            <translation>(Немає змін для показу)</translation>
        </message>
        <message>
            <source>Cannot read file</source>
            <translation>Не вдається прочитати файл</translation>
        </message>
        <message>
            <source>Cannot preview this file: it is a link, a special file or larger than 2 MB</source>
            <translation>Неможливо показати файл: це посилання, спеціальний файл або файл більший за 2 МБ</translation>
        </message>
        <message>
            <source>Image content unavailable</source>
            <translation>Вміст зображення недоступний</translation>
        </message>
        <message>
            <source>Invalid commit hash</source>
            <translation>Недійсний хеш коміту</translation>
        </message>
        <message>
            <source>Invalid stash reference</source>
            <translation>Недійсне посилання на stash</translation>
        </message>
        <message>
            <source>Invalid hunk patch</source>
            <translation>Недійсний патч фрагмента</translation>
        </message>
        <message>
            <source>This hunk action is not available here</source>
            <translation>Ця дія з фрагментом тут недоступна</translation>
        </message>
        <message>
            <source>File is not in conflict state</source>
            <translation>Файл не перебуває в стані конфлікту</translation>
        </message>
        <message>
            <source>Resolved content too large</source>
            <translation>Розв’язаний вміст завеликий</translation>
        </message>
        <message>
            <source>File is no longer in conflict state; reload changes</source>
            <translation>Файл більше не в стані конфлікту; перезавантаж зміни</translation>
        </message>
    </context>
</TS>
