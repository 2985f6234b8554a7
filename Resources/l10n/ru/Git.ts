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
        <message>
            <source>(No diff available)</source>
            <translation>(Нет изменений для показа)</translation>
        </message>
        <message>
            <source>Cannot read file</source>
            <translation>Не удаётся прочитать файл</translation>
        </message>
        <message>
            <source>Cannot preview this file: it is a link, a special file or larger than 2 MB</source>
            <translation>Невозможно показать файл: это ссылка, специальный файл или файл больше 2 МБ</translation>
        </message>
        <message>
            <source>Image content unavailable</source>
            <translation>Содержимое изображения недоступно</translation>
        </message>
        <message>
            <source>Invalid commit hash</source>
            <translation>Недопустимый хеш коммита</translation>
        </message>
        <message>
            <source>Invalid stash reference</source>
            <translation>Недопустимая ссылка на stash</translation>
        </message>
        <message>
            <source>Invalid hunk patch</source>
            <translation>Недопустимый патч фрагмента</translation>
        </message>
        <message>
            <source>This hunk action is not available here</source>
            <translation>Это действие с фрагментом здесь недоступно</translation>
        </message>
        <message>
            <source>File is not in conflict state</source>
            <translation>Файл не находится в состоянии конфликта</translation>
        </message>
        <message>
            <source>Resolved content too large</source>
            <translation>Разрешённое содержимое слишком велико</translation>
        </message>
        <message>
            <source>File is no longer in conflict state; reload changes</source>
            <translation>Файл больше не в состоянии конфликта; обновите изменения</translation>
        </message>
    </context>
</TS>
