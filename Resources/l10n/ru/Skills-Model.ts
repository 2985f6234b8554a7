<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Terminal is not ready</source>
            <translation>Терминал не готов</translation>
        </message>
        <message>
            <source>%1 is busy. Wait for it to finish.</source>
            <translation>%1 занят. Дождитесь завершения.</translation>
        </message>
        <message>
            <source>Nothing was installed for %1.</source>
            <translation>Для %1 ничего не установлено.</translation>
        </message>
        <message>
            <source>%1 installed. Setup options are now available.</source>
            <translation>%1 установлен. Теперь доступны параметры настройки.</translation>
        </message>
        <message>
            <source>%1 updated. Restart %2 to apply.</source>
            <translation>%1 обновлён. Перезапустите %2, чтобы применить изменения.</translation>
        </message>
        <message>
            <source>Command copied. Paste it into your agent conversation.</source>
            <translation>Команда скопирована. Вставьте её в разговор с агентом.</translation>
        </message>
        <message>
            <source>Could not copy the command.</source>
            <translation>Не удалось скопировать команду.</translation>
        </message>
        <message>
            <source>Repository is already in your list.</source>
            <translation>Репозиторий уже есть в вашем списке.</translation>
        </message>
        <message>
            <source>Repository saved. Choose skills to install.</source>
            <translation>Репозиторий сохранён. Выберите навыки для установки.</translation>
        </message>
        <message>
            <source>Removed from list. Installed skills are kept.</source>
            <translation>Удалено из списка. Установленные навыки сохранены.</translation>
        </message>
        <message>
            <source>Key saved. Open a new terminal to use it.</source>
            <translation>Ключ сохранён. Откройте новый терминал, чтобы использовать его.</translation>
        </message>
        <message>
            <source>Key removed. Close existing terminals to stop using their previous key.</source>
            <translation>Ключ удалён. Закройте открытые терминалы, чтобы они перестали использовать прежний ключ.</translation>
        </message>
        <message>
            <source>Updated. Restart your agent to use the new version.</source>
            <translation>Обновлено. Перезапустите агента, чтобы использовать новую версию.</translation>
        </message>
        <message>
            <source>Previous files restored. Restart your agent.</source>
            <translation>Прежние файлы восстановлены. Перезапустите агента.</translation>
        </message>
        <message>
            <source>An interrupted update of %1 was undone. The previous files are back.</source>
            <translation>Прерванное обновление %1 отменено. Прежние файлы возвращены.</translation>
        </message>
        <message>
            <source>The interrupted update could not be undone. Use Repair to settle it.</source>
            <translation>Не удалось отменить прерванное обновление. Нажмите «Исправить», чтобы завершить его.</translation>
        </message>
        <message>
            <source>The files as they are now were kept. Copies are in the backup folder.</source>
            <translation>Файлы сохранены в текущем виде. Копии находятся в папке резервной копии.</translation>
        </message>
    </context>
</TS>
