<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Unsupported appearance settings. The saved file was preserved.</source>
            <translation>Неподдерживаемые настройки оформления. Сохранённый файл оставлен без изменений.</translation>
        </message>
        <message>
            <source>Invalid appearance mode.</source>
            <translation>Недопустимый режим оформления.</translation>
        </message>
        <message>
            <source>Invalid saved palette.</source>
            <translation>Недопустимая сохранённая палитра.</translation>
        </message>
        <message>
            <source>Use six-digit HEX colors.</source>
            <translation>Используйте шестизначные цвета в формате HEX.</translation>
        </message>
        <message>
            <source>Invalid theme style.</source>
            <translation>Недопустимый стиль темы.</translation>
        </message>
        <message>
            <source>Invalid theme style value.</source>
            <translation>Недопустимое значение стиля темы.</translation>
        </message>
        <message>
            <source>Invalid glass setting.</source>
            <translation>Недопустимая настройка стекла.</translation>
        </message>
        <message>
            <source>Could not read appearance.json. The original file is preserved.</source>
            <translation>Не удалось прочитать appearance.json. Исходный файл сохранён.</translation>
        </message>
        <message>
            <source>Unknown appearance change.</source>
            <translation>Неизвестное изменение оформления.</translation>
        </message>
        <message>
            <source>Unknown theme.</source>
            <translation>Неизвестная тема.</translation>
        </message>
        <message>
            <source>Unknown color.</source>
            <translation>Неизвестный цвет.</translation>
        </message>
        <message>
            <source>A valid absolute project path is required</source>
            <translation>Требуется корректный абсолютный путь к проекту</translation>
        </message>
        <message>
            <source>Project path must be a directory</source>
            <translation>Путь к проекту должен указывать на папку</translation>
        </message>
    </context>
</TS>
