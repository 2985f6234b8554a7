<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>The MiniMax API key could not be saved in the keyring.</source>
            <translation>Не удалось сохранить ключ API MiniMax в связке ключей.</translation>
        </message>
        <message>
            <source>No cookie was found in the pasted text.</source>
            <translation>Во вставленном тексте не найден файл cookie.</translation>
        </message>
        <message>
            <source>The MiniMax cookie could not be saved in the keyring.</source>
            <translation>Не удалось сохранить файл cookie MiniMax в связке ключей.</translation>
        </message>
        <message>
            <source>The saved MiniMax key or cookie could not be removed from the keyring.</source>
            <translation>Не удалось удалить сохранённый ключ или файл cookie MiniMax из связки ключей.</translation>
        </message>
        <message>
            <source>MiniMax reported no usage windows</source>
            <translation>MiniMax не сообщил ни об одном окне использования</translation>
        </message>
        <message>
            <source>5h limit</source>
            <translation>Лимит на 5 ч</translation>
        </message>
        <message>
            <source>Weekly limit</source>
            <translation>Недельный лимит</translation>
        </message>
    </context>
</TS>
