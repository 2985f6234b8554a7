<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Token Saver</source>
            <translation>Экономия токенов</translation>
        </message>
        <message>
            <source>UI</source>
            <translation>Интерфейс</translation>
        </message>
        <message>
            <source>Brain</source>
            <translation>Память</translation>
        </message>
        <message>
            <source>Security</source>
            <translation>Безопасность</translation>
        </message>
        <message>
            <source>Development</source>
            <translation>Разработка</translation>
        </message>
        <message>
            <source>My Skills</source>
            <translation>Мои навыки</translation>
        </message>
        <message>
            <source>Use https://%1/owner/repository or owner/repository.</source>
            <translation>Используйте https://%1/owner/repository или owner/repository.</translation>
        </message>
        <message>
            <source>Could not read saved skill repositories. The original file has been preserved.</source>
            <translation>Не удалось прочитать сохранённые репозитории навыков. Исходный файл сохранён.</translation>
        </message>
        <message>
            <source>Only your added repositories can be removed from this list.</source>
            <translation>Из этого списка можно удалить только добавленные вами репозитории.</translation>
        </message>
        <message>
            <source>Could not create the folder %1: %2</source>
            <translation>Не удалось создать папку %1: %2</translation>
        </message>
    </context>
</TS>
