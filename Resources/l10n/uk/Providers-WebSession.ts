<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>The %1 sign-in window cannot open: Quibcrest could not load its browser engine. Reinstalling Quibcrest brings it back.</source>
            <translation>Вікно входу в %1 не відкривається: Quibcrest не зміг завантажити свій браузерний рушій. Перевстановлення Quibcrest поверне його.</translation>
        </message>
    </context>
</TS>
