<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uz">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>This file is too large to edit here</source>
            <translation>Bu fayl bu yerda tahrirlash uchun juda katta</translation>
        </message>
        <message>
            <source>It is %1. Open it in its default app instead.</source>
            <translation>Uning hajmi %1. Uni standart ilovada oching.</translation>
        </message>
        <message>
            <source>This looks like a binary file</source>
            <translation>Bu ikkilik faylga o‘xshaydi</translation>
        </message>
        <message>
            <source>It can't be shown as text. Open it in its default app instead.</source>
            <translation>Uni matn sifatida ko‘rsatib bo‘lmaydi. Uni standart ilovada oching.</translation>
        </message>
        <message>
            <source>Not UTF-8</source>
            <translation>UTF-8 emas</translation>
        </message>
        <message>
            <source>UTF-8 with BOM</source>
            <translation>BOM bilan UTF-8</translation>
        </message>
        <message>
            <source>Line numbers</source>
            <translation>Qator raqamlari</translation>
        </message>
        <message>
            <source>Unfold (Ctrl+Alt+])</source>
            <translation>Yoyish (Ctrl+Alt+])</translation>
        </message>
        <message>
            <source>Ln %1, Col %2</source>
            <translation>Qator %1, ustun %2</translation>
        </message>
        <message>
            <source>%1 selected</source>
            <translation>%1 tanlangan</translation>
        </message>
        <message>
            <source>Go to Line (Ctrl+L)</source>
            <translation>Qatorga o‘tish (Ctrl+L)</translation>
        </message>
        <message>
            <source>Go to line</source>
            <translation>Qatorga o‘tish</translation>
        </message>
        <message>
            <source>Loading</source>
            <translation>Yuklanmoqda</translation>
        </message>
        <message>
            <source>This file could not be opened</source>
            <translation>Bu faylni ochib bo‘lmadi</translation>
        </message>
        <message>
            <source>Open in Default App</source>
            <translation>Standart ilovada ochish</translation>
        </message>
        <message>
            <source>Edit as Text</source>
            <translation>Matn sifatida tahrirlash</translation>
        </message>
        <message>
            <source>No application can open this file</source>
            <translation>Bu faylni ochadigan ilova yo‘q</translation>
        </message>
        <message>
            <source>Line</source>
            <translation>Qator</translation>
        </message>
        <message>
            <source>Line number</source>
            <translation>Qator raqami</translation>
        </message>
    </context>
</TS>
