<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>The %1 sign-in window cannot open: Quibcrest could not load its browser engine. Reinstalling Quibcrest brings it back.</source>
            <translation>Окно входа в %1 не открывается: Quibcrest не смог загрузить свой браузерный движок. Переустановка Quibcrest вернёт его.</translation>
        </message>
    </context>
</TS>
