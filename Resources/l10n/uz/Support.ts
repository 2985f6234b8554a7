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
    </context>
</TS>
