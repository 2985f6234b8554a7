<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Command not found: %1</source>
            <translation>Команду не знайдено: %1</translation>
        </message>
        <message>
            <source>Could not start %1: %2</source>
            <translation>Не вдалося запустити %1: %2</translation>
        </message>
        <message>
            <source>%1 timed out after %2 seconds.</source>
            <translation>Час очікування %1 минув через %2 с.</translation>
        </message>
        <message>
            <source>%1 printed too much output.</source>
            <translation>%1 вивів забагато даних.</translation>
        </message>
        <message>
            <source>%1 was terminated by signal %2.</source>
            <translation>%1 завершено сигналом %2.</translation>
        </message>
        <message>
            <source>%1 exited with status %2.</source>
            <translation>%1 завершився з кодом %2.</translation>
        </message>
        <message>
            <source>Save changes to "%1"?</source>
            <translation>Зберегти зміни в «%1»?</translation>
        </message>
        <message>
            <source>Your changes are lost if you don't save them.</source>
            <translation>Якщо не зберегти, зміни буде втрачено.</translation>
        </message>
        <message>
            <source>Don't Save</source>
            <translation>Не зберігати</translation>
        </message>
    </context>
</TS>
