<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>The MiniMax API key could not be saved in the keyring.</source>
            <translation>Не вдалося зберегти ключ API MiniMax у в’язці ключів.</translation>
        </message>
        <message>
            <source>No cookie was found in the pasted text.</source>
            <translation>У вставленому тексті не знайдено файл cookie.</translation>
        </message>
        <message>
            <source>The MiniMax cookie could not be saved in the keyring.</source>
            <translation>Не вдалося зберегти файл cookie MiniMax у в’язці ключів.</translation>
        </message>
        <message>
            <source>The saved MiniMax key or cookie could not be removed from the keyring.</source>
            <translation>Не вдалося видалити збережений ключ або файл cookie MiniMax із в’язки ключів.</translation>
        </message>
        <message>
            <source>MiniMax reported no usage windows</source>
            <translation>MiniMax не повідомив жодного вікна використання</translation>
        </message>
        <message>
            <source>5h limit</source>
            <translation>Ліміт на 5 год</translation>
        </message>
        <message>
            <source>Weekly limit</source>
            <translation>Тижневий ліміт</translation>
        </message>
    </context>
</TS>
