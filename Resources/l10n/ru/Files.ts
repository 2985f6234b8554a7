<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Could not create a folder for the drop (%1).</source>
            <translation>Не удалось создать папку для перетащенного (%1).</translation>
        </message>
        <message>
            <source>The folder %1 is not private to you, so nothing was dropped into it.</source>
            <translation>Папка %1 доступна не только вам, поэтому в неё ничего не положено.</translation>
        </message>
        <message>
            <source>Could not write %1 (%2).</source>
            <translation>Не удалось записать %1 (%2).</translation>
        </message>
        <message>
            <source>Empty file</source>
            <translation>Пустой файл</translation>
        </message>
        <message>
            <source>Dropped file too large</source>
            <translation>Перетащенный файл слишком велик</translation>
        </message>
        <message>
            <source>Could not resolve %1</source>
            <translation>Не удалось разрешить имя %1</translation>
        </message>
        <message>
            <source>Only http(s) URLs are supported</source>
            <translation>Поддерживаются только URL http(s)</translation>
        </message>
        <message>
            <source>Empty download</source>
            <translation>Пустая загрузка</translation>
        </message>
        <message>
            <source>Too many redirects</source>
            <translation>Слишком много перенаправлений</translation>
        </message>
        <message>
            <source>Invalid URL</source>
            <translation>Недопустимый URL</translation>
        </message>
        <message>
            <source>Blocked host</source>
            <translation>Заблокированный хост</translation>
        </message>
        <message>
            <source>Download timed out</source>
            <translation>Время загрузки истекло</translation>
        </message>
        <message>
            <source>Download failed (HTTP %1)</source>
            <translation>Ошибка загрузки (HTTP %1)</translation>
        </message>
        <message>
            <source>Download too large</source>
            <translation>Загрузка слишком велика</translation>
        </message>
        <message>
            <source>File target changed; reopen it before saving</source>
            <translation>Цель файла изменилась; откройте его заново перед сохранением</translation>
        </message>
        <message>
            <source>File too large to save (max %1MB)</source>
            <translation>Файл слишком большой для сохранения (макс. %1 МБ)</translation>
        </message>
        <message>
            <source>File too large to open (max %1MB)</source>
            <translation>Файл слишком большой для открытия (макс. %1 МБ)</translation>
        </message>
        <message>
            <source>Cannot open this file</source>
            <translation>Не удаётся открыть этот файл</translation>
        </message>
        <message>
            <source>A file with that name already exists</source>
            <translation>Файл с таким именем уже существует</translation>
        </message>
        <message>
            <source>Name cannot be empty</source>
            <translation>Имя не может быть пустым</translation>
        </message>
        <message>
            <source>Name contains invalid characters</source>
            <translation>Имя содержит недопустимые символы</translation>
        </message>
        <message>
            <source>Folder already exists</source>
            <translation>Папка уже существует</translation>
        </message>
        <message>
            <source>File already exists</source>
            <translation>Файл уже существует</translation>
        </message>
        <message>
            <source>Could not move %1 to the trash: %2</source>
            <translation>Не удалось переместить %1 в корзину: %2</translation>
        </message>
        <message>
            <source>Unknown error</source>
            <translation>Неизвестная ошибка</translation>
        </message>
        <message>
            <source>Could not list "%1": %2</source>
            <translation>Не удалось получить список «%1»: %2</translation>
        </message>
        <message>
            <source>The folder of this file no longer exists</source>
            <translation>Папки этого файла больше нет</translation>
        </message>
        <message>
            <source>%1 is on another file system than the trash (%2), so it cannot be moved there. It is still where it was: delete it in the file manager or a terminal if it should go.</source>
            <translation>%1 находится в другой файловой системе, чем корзина (%2), поэтому его нельзя туда переместить. Он остался на месте: удалите его в файловом менеджере или терминале, если он не нужен.</translation>
        </message>
    </context>
</TS>
