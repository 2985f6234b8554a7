<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Unsupported appearance settings. The saved file was preserved.</source>
            <translation>Непідтримувані налаштування вигляду. Збережений файл залишено без змін.</translation>
        </message>
        <message>
            <source>Invalid appearance mode.</source>
            <translation>Неприпустимий режим вигляду.</translation>
        </message>
        <message>
            <source>Invalid saved palette.</source>
            <translation>Неприпустима збережена палітра.</translation>
        </message>
        <message>
            <source>Use six-digit HEX colors.</source>
            <translation>Використовуйте шестизначні кольори у форматі HEX.</translation>
        </message>
        <message>
            <source>Invalid theme style.</source>
            <translation>Неприпустимий стиль теми.</translation>
        </message>
        <message>
            <source>Invalid theme style value.</source>
            <translation>Неприпустиме значення стилю теми.</translation>
        </message>
        <message>
            <source>Invalid glass setting.</source>
            <translation>Неприпустиме налаштування скла.</translation>
        </message>
        <message>
            <source>Could not read appearance.json. The original file is preserved.</source>
            <translation>Не вдалося прочитати appearance.json. Початковий файл збережено.</translation>
        </message>
        <message>
            <source>Unknown appearance change.</source>
            <translation>Невідома зміна вигляду.</translation>
        </message>
        <message>
            <source>Unknown theme.</source>
            <translation>Невідома тема.</translation>
        </message>
        <message>
            <source>Unknown color.</source>
            <translation>Невідомий колір.</translation>
        </message>
        <message>
            <source>A valid absolute project path is required</source>
            <translation>Потрібен коректний абсолютний шлях до проєкту</translation>
        </message>
        <message>
            <source>Project path must be a directory</source>
            <translation>Шлях до проєкту має вказувати на теку</translation>
        </message>
    </context>
</TS>
