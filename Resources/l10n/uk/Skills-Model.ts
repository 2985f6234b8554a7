<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Terminal is not ready</source>
            <translation>Термінал не готовий</translation>
        </message>
        <message>
            <source>%1 is busy. Wait for it to finish.</source>
            <translation>%1 зайнятий. Дочекайтеся завершення.</translation>
        </message>
        <message>
            <source>Nothing was installed for %1.</source>
            <translation>Для %1 нічого не встановлено.</translation>
        </message>
        <message>
            <source>%1 installed. Setup options are now available.</source>
            <translation>%1 встановлено. Тепер доступні параметри налаштування.</translation>
        </message>
        <message>
            <source>%1 updated. Restart %2 to apply.</source>
            <translation>%1 оновлено. Перезапустіть %2, щоб застосувати зміни.</translation>
        </message>
        <message>
            <source>Command copied. Paste it into your agent conversation.</source>
            <translation>Команду скопійовано. Вставте її в розмову з агентом.</translation>
        </message>
        <message>
            <source>Could not copy the command.</source>
            <translation>Не вдалося скопіювати команду.</translation>
        </message>
        <message>
            <source>Repository is already in your list.</source>
            <translation>Репозиторій уже є у вашому списку.</translation>
        </message>
        <message>
            <source>Repository saved. Choose skills to install.</source>
            <translation>Репозиторій збережено. Виберіть навички для встановлення.</translation>
        </message>
        <message>
            <source>Removed from list. Installed skills are kept.</source>
            <translation>Вилучено зі списку. Встановлені навички збережено.</translation>
        </message>
        <message>
            <source>Key saved. Open a new terminal to use it.</source>
            <translation>Ключ збережено. Відкрийте новий термінал, щоб використати його.</translation>
        </message>
        <message>
            <source>Key removed. Close existing terminals to stop using their previous key.</source>
            <translation>Ключ вилучено. Закрийте відкриті термінали, щоб вони перестали використовувати попередній ключ.</translation>
        </message>
        <message>
            <source>Updated. Restart your agent to use the new version.</source>
            <translation>Оновлено. Перезапустіть агента, щоб використовувати нову версію.</translation>
        </message>
        <message>
            <source>Previous files restored. Restart your agent.</source>
            <translation>Попередні файли відновлено. Перезапустіть агента.</translation>
        </message>
        <message>
            <source>An interrupted update of %1 was undone. The previous files are back.</source>
            <translation>Перерване оновлення %1 скасовано. Попередні файли повернуто.</translation>
        </message>
        <message>
            <source>The interrupted update could not be undone. Use Repair to settle it.</source>
            <translation>Не вдалося скасувати перерване оновлення. Натисніть «Виправити», щоб завершити його.</translation>
        </message>
        <message>
            <source>The files as they are now were kept. Copies are in the backup folder.</source>
            <translation>Файли збережено в поточному вигляді. Копії лежать у теці резервної копії.</translation>
        </message>
    </context>
</TS>
