<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uz">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Command not found: %1</source>
            <translation>Buyruq topilmadi: %1</translation>
        </message>
        <message>
            <source>Could not start %1: %2</source>
            <translation>%1 ishga tushirilmadi: %2</translation>
        </message>
        <message>
            <source>%1 timed out after %2 seconds.</source>
            <translation>%1 uchun %2 soniyalik vaqt chegarasi tugadi.</translation>
        </message>
        <message>
            <source>%1 printed too much output.</source>
            <translation>%1 juda koʻp maʼlumot chiqardi.</translation>
        </message>
        <message>
            <source>%1 was terminated by signal %2.</source>
            <translation>%1 %2-signal bilan toʻxtatildi.</translation>
        </message>
        <message>
            <source>%1 exited with status %2.</source>
            <translation>%1 %2 chiqish kodi bilan yakunlandi.</translation>
        </message>
        <message>
            <source>Save changes to "%1"?</source>
            <translation>“%1” dagi o‘zgarishlar saqlansinmi?</translation>
        </message>
        <message>
            <source>Your changes are lost if you don't save them.</source>
            <translation>Saqlamasangiz, o‘zgarishlar yo‘qoladi.</translation>
        </message>
        <message>
            <source>Don't Save</source>
            <translation>Saqlamaslik</translation>
        </message>
    </context>
</TS>
