<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Command not found: %1</source>
            <translation>Команда не найдена: %1</translation>
        </message>
        <message>
            <source>Could not start %1: %2</source>
            <translation>Не удалось запустить %1: %2</translation>
        </message>
        <message>
            <source>%1 timed out after %2 seconds.</source>
            <translation>Время ожидания %1 истекло через %2 с.</translation>
        </message>
        <message>
            <source>%1 printed too much output.</source>
            <translation>%1 вывел слишком много данных.</translation>
        </message>
        <message>
            <source>%1 was terminated by signal %2.</source>
            <translation>%1 завершён сигналом %2.</translation>
        </message>
        <message>
            <source>%1 exited with status %2.</source>
            <translation>%1 завершился с кодом %2.</translation>
        </message>
        <message>
            <source>Save changes to "%1"?</source>
            <translation>Сохранить изменения в «%1»?</translation>
        </message>
        <message>
            <source>Your changes are lost if you don't save them.</source>
            <translation>Если не сохранить, изменения будут потеряны.</translation>
        </message>
        <message>
            <source>Don't Save</source>
            <translation>Не сохранять</translation>
        </message>
    </context>
</TS>
