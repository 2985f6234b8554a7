<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Could not create a folder for the drop (%1).</source>
            <translation>Не вдалося створити теку для перетягнутого (%1).</translation>
        </message>
        <message>
            <source>The folder %1 is not private to you, so nothing was dropped into it.</source>
            <translation>Тека %1 доступна не лише вам, тому в неї нічого не покладено.</translation>
        </message>
        <message>
            <source>Could not write %1 (%2).</source>
            <translation>Не вдалося записати %1 (%2).</translation>
        </message>
        <message>
            <source>Empty file</source>
            <translation>Порожній файл</translation>
        </message>
        <message>
            <source>Dropped file too large</source>
            <translation>Перетягнутий файл завеликий</translation>
        </message>
        <message>
            <source>Could not resolve %1</source>
            <translation>Не вдалося розпізнати ім’я %1</translation>
        </message>
        <message>
            <source>Only http(s) URLs are supported</source>
            <translation>Підтримуються лише URL http(s)</translation>
        </message>
        <message>
            <source>Empty download</source>
            <translation>Порожнє завантаження</translation>
        </message>
        <message>
            <source>Too many redirects</source>
            <translation>Забагато переспрямувань</translation>
        </message>
        <message>
            <source>Invalid URL</source>
            <translation>Недійсна URL-адреса</translation>
        </message>
        <message>
            <source>Blocked host</source>
            <translation>Заблокований хост</translation>
        </message>
        <message>
            <source>Download timed out</source>
            <translation>Час завантаження вичерпано</translation>
        </message>
        <message>
            <source>Download failed (HTTP %1)</source>
            <translation>Помилка завантаження (HTTP %1)</translation>
        </message>
        <message>
            <source>Download too large</source>
            <translation>Завантаження завелике</translation>
        </message>
        <message>
            <source>File target changed; reopen it before saving</source>
            <translation>Ціль файлу змінилася; відкрийте його знову перед збереженням</translation>
        </message>
        <message>
            <source>File too large to save (max %1MB)</source>
            <translation>Файл завеликий для збереження (макс. %1 МБ)</translation>
        </message>
        <message>
            <source>File too large to open (max %1MB)</source>
            <translation>Файл завеликий для відкриття (макс. %1 МБ)</translation>
        </message>
        <message>
            <source>Cannot open this file</source>
            <translation>Не вдається відкрити цей файл</translation>
        </message>
        <message>
            <source>A file with that name already exists</source>
            <translation>Файл із такою назвою вже існує</translation>
        </message>
        <message>
            <source>Name cannot be empty</source>
            <translation>Назва не може бути порожньою</translation>
        </message>
        <message>
            <source>Name contains invalid characters</source>
            <translation>Назва містить неприпустимі символи</translation>
        </message>
        <message>
            <source>Folder already exists</source>
            <translation>Тека вже існує</translation>
        </message>
        <message>
            <source>File already exists</source>
            <translation>Файл уже існує</translation>
        </message>
        <message>
            <source>Could not move %1 to the trash: %2</source>
            <translation>Не вдалося перемістити %1 до смітника: %2</translation>
        </message>
        <message>
            <source>Unknown error</source>
            <translation>Невідома помилка</translation>
        </message>
        <message>
            <source>Could not list "%1": %2</source>
            <translation>Не вдалося отримати список «%1»: %2</translation>
        </message>
        <message>
            <source>The folder of this file no longer exists</source>
            <translation>Теки цього файлу більше немає</translation>
        </message>
        <message>
            <source>%1 is on another file system than the trash (%2), so it cannot be moved there. It is still where it was: delete it in the file manager or a terminal if it should go.</source>
            <translation>%1 розташовано в іншій файловій системі, ніж кошик (%2), тому його не можна туди перемістити. Він лишився на місці: видаліть його у файловому менеджері або терміналі, якщо він не потрібен.</translation>
        </message>
    </context>
</TS>
