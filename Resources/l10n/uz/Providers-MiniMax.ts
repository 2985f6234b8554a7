<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uz">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>The MiniMax API key could not be saved in the keyring.</source>
            <translation>MiniMax API kalitini kalitlar toʻplamiga saqlab boʻlmadi.</translation>
        </message>
        <message>
            <source>No cookie was found in the pasted text.</source>
            <translation>Qoʻyilgan matnda cookie topilmadi.</translation>
        </message>
        <message>
            <source>The MiniMax cookie could not be saved in the keyring.</source>
            <translation>MiniMax cookie faylini kalitlar toʻplamiga saqlab boʻlmadi.</translation>
        </message>
        <message>
            <source>The saved MiniMax key or cookie could not be removed from the keyring.</source>
            <translation>Saqlangan MiniMax kaliti yoki cookie faylini kalitlar toʻplamidan oʻchirib boʻlmadi.</translation>
        </message>
        <message>
            <source>MiniMax reported no usage windows</source>
            <translation>MiniMax hech qanday foydalanish oynasi haqida xabar bermadi</translation>
        </message>
        <message>
            <source>5h limit</source>
            <translation>5 soatlik limit</translation>
        </message>
        <message>
            <source>Weekly limit</source>
            <translation>Haftalik limit</translation>
        </message>
    </context>
</TS>
