<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Invalid update source.</source>
            <translation>Недопустимый источник обновления.</translation>
        </message>
        <message>
            <source>The update source redirected somewhere Quibdeck does not download from.</source>
            <translation>Источник обновления перенаправил туда, откуда Quibdeck не загружает.</translation>
        </message>
        <message>
            <source>The update source sent more than Quibdeck accepts.</source>
            <translation>Источник обновления прислал больше, чем принимает Quibdeck.</translation>
        </message>
        <message>
            <source>Update source returned HTTP %1. Retry later.</source>
            <translation>Источник обновления вернул HTTP %1. Повторите попытку позже.</translation>
        </message>
        <message>
            <source>The download was empty. Retry later.</source>
            <translation>Загрузка оказалась пустой. Повторите попытку позже.</translation>
        </message>
        <message>
            <source>The downloaded bundle could not be read: %1</source>
            <translation>Не удалось прочитать загруженный пакет: %1</translation>
        </message>
        <message>
            <source>The expanded bundle is too large.</source>
            <translation>Распакованный пакет слишком велик.</translation>
        </message>
        <message>
            <source>Unsafe archive path.</source>
            <translation>Небезопасный путь в архиве.</translation>
        </message>
        <message>
            <source>Symbolic links are not allowed in the downloaded bundle.</source>
            <translation>Символические ссылки в загруженном пакете не допускаются.</translation>
        </message>
        <message>
            <source>The downloaded bundle holds an entry that is not a file or folder.</source>
            <translation>Загруженный пакет содержит элемент, который не является ни файлом, ни папкой.</translation>
        </message>
        <message>
            <source>Could not verify the source revision.</source>
            <translation>Не удалось проверить ревизию источника.</translation>
        </message>
        <message>
            <source>The source is too large to check out for a review (over %1 MB). Use the repository’s installer.</source>
            <translation>Источник слишком велик, чтобы извлечь его для проверки (более %1 МБ). Используйте установщик репозитория.</translation>
        </message>
        <message>
            <source>The source is too large to download for a review (over %1 MB). Use the repository’s installer.</source>
            <translation>Источник слишком велик, чтобы загрузить его для проверки (более %1 МБ). Используйте установщик репозитория.</translation>
        </message>
        <message>
            <source>The update could not note the process it starts, so it did not start it.</source>
            <translation>Обновлению не удалось записать процесс, который оно запускает, поэтому он не был запущен.</translation>
        </message>
        <message>
            <source>%1 (process %2), which the update started, is still running, so its backup was not put back. Once it has ended, use Repair.</source>
            <translation>%1 (процесс %2), запущенный обновлением, всё ещё работает, поэтому резервная копия не возвращена. Когда он завершится, нажмите «Исправить».</translation>
        </message>
        <message>
            <source>There is not enough free space on the disk for this: it needs %1 MB, and %2 MB are free. Free some space, then try again.</source>
            <translation>На диске недостаточно свободного места: нужно %1 МБ, свободно %2 МБ. Освободите место и повторите попытку.</translation>
        </message>
        <message>
            <source>The disk ran out of space while the files were written. Free some space, then try again.</source>
            <translation>Во время записи файлов на диске закончилось место. Освободите место и повторите попытку.</translation>
        </message>
        <message>
            <source>The source has too many files to check out for a review (over %1). Use the repository’s installer.</source>
            <translation>В источнике слишком много файлов, чтобы извлечь его для проверки (более %1). Используйте установщик репозитория.</translation>
        </message>
        <message>
            <source>The backup was put back, but %1 no longer matches it: something else changed it. The backup is in %2; copies of what stood there before are in %3.</source>
            <translation>Резервная копия возвращена, но %1 больше ей не соответствует: его изменило что-то другое. Резервная копия находится в %2; копии того, что было там раньше, — в %3.</translation>
        </message>
    </context>
</TS>
