<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>This file is too large to edit here</source>
            <translation>Цей файл завеликий для редагування тут</translation>
        </message>
        <message>
            <source>It is %1. Open it in its default app instead.</source>
            <translation>Його розмір — %1. Відкрийте його в типовому застосунку.</translation>
        </message>
        <message>
            <source>This looks like a binary file</source>
            <translation>Схоже, це двійковий файл</translation>
        </message>
        <message>
            <source>It can't be shown as text. Open it in its default app instead.</source>
            <translation>Його не можна показати як текст. Відкрийте його в типовому застосунку.</translation>
        </message>
        <message>
            <source>Not UTF-8</source>
            <translation>Не UTF-8</translation>
        </message>
        <message>
            <source>UTF-8 with BOM</source>
            <translation>UTF-8 з BOM</translation>
        </message>
        <message>
            <source>Line numbers</source>
            <translation>Номери рядків</translation>
        </message>
        <message>
            <source>Unfold (Ctrl+Alt+])</source>
            <translation>Розгорнути (Ctrl+Alt+])</translation>
        </message>
        <message>
            <source>Ln %1, Col %2</source>
            <translation>Рд. %1, ст. %2</translation>
        </message>
        <message>
            <source>%1 selected</source>
            <translation>Виділено: %1</translation>
        </message>
        <message>
            <source>Go to Line (Ctrl+L)</source>
            <translation>Перейти до рядка (Ctrl+L)</translation>
        </message>
        <message>
            <source>Go to line</source>
            <translation>Перейти до рядка</translation>
        </message>
        <message>
            <source>Loading</source>
            <translation>Завантаження</translation>
        </message>
        <message>
            <source>This file could not be opened</source>
            <translation>Не вдалося відкрити цей файл</translation>
        </message>
        <message>
            <source>Open in Default App</source>
            <translation>Відкрити в типовій програмі</translation>
        </message>
        <message>
            <source>Edit as Text</source>
            <translation>Редагувати як текст</translation>
        </message>
        <message>
            <source>No application can open this file</source>
            <translation>Жодна програма не може відкрити цей файл</translation>
        </message>
        <message>
            <source>Line</source>
            <translation>Рядок</translation>
        </message>
        <message>
            <source>Line number</source>
            <translation>Номер рядка</translation>
        </message>
    </context>
</TS>
