<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Token Saver</source>
            <translation>Економія токенів</translation>
        </message>
        <message>
            <source>UI</source>
            <translation>Інтерфейс</translation>
        </message>
        <message>
            <source>Brain</source>
            <translation>Пам’ять</translation>
        </message>
        <message>
            <source>Security</source>
            <translation>Безпека</translation>
        </message>
        <message>
            <source>Development</source>
            <translation>Розробка</translation>
        </message>
        <message>
            <source>My Skills</source>
            <translation>Мої навички</translation>
        </message>
        <message>
            <source>Use https://%1/owner/repository or owner/repository.</source>
            <translation>Використовуйте https://%1/owner/repository або owner/repository.</translation>
        </message>
        <message>
            <source>Could not read saved skill repositories. The original file has been preserved.</source>
            <translation>Не вдалося прочитати збережені репозиторії навичок. Початковий файл збережено.</translation>
        </message>
        <message>
            <source>Only your added repositories can be removed from this list.</source>
            <translation>З цього списку можна вилучити лише додані вами репозиторії.</translation>
        </message>
        <message>
            <source>Could not create the folder %1: %2</source>
            <translation>Не вдалося створити теку %1: %2</translation>
        </message>
    </context>
</TS>
