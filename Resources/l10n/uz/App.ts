<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uz">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Resetting…</source>
            <translation>Yangilanmoqda…</translation>
        </message>
        <message>
            <source>Weekly Limit</source>
            <translation>Haftalik limit</translation>
        </message>
        <message>
            <source>No reading</source>
            <translation>Maʼlumot yoʻq</translation>
        </message>
        <message>
            <source>Waiting for the first reading…</source>
            <translation>Birinchi maʼlumotlar kutilmoqda…</translation>
        </message>
        <message>
            <source>5-hour limit</source>
            <translation>5 soatlik limit</translation>
        </message>
        <message>
            <source>5-hour</source>
            <translation>5 soatlik</translation>
        </message>
        <message>
            <source>Weekly</source>
            <translation>Haftalik</translation>
        </message>
        <message>
            <source>Show limit information in menu bar</source>
            <translation>Limit maʼlumotlarini menyu panelida koʻrsatish</translation>
        </message>
        <message>
            <source>Refresh all</source>
            <translation>Hammasini yangilash</translation>
        </message>
        <message>
            <source>Settings…</source>
            <translation>Sozlamalar…</translation>
        </message>
        <message>
            <source>Quit Quibcrest</source>
            <translation>Quibcrest’dan chiqish</translation>
        </message>
        <message>
            <source>Thinking</source>
            <translation>Oʻylamoqda</translation>
        </message>
        <message>
            <source>Context </source>
            <translation>Kontekst </translation>
        </message>
        <message>
            <source>Today </source>
            <translation>Bugun </translation>
        </message>
        <message>
            <source>Quibcrest</source>
            <translation>Quibcrest</translation>
        </message>
        <message>
            <source>Sign in %1…</source>
            <translation>%1 ga kirish…</translation>
        </message>
        <message>
            <source>Sign out of %1</source>
            <translation>%1 dan chiqish</translation>
        </message>
        <message>
            <source>Could not sign out of %1</source>
            <translation>%1 dan chiqib boʻlmadi</translation>
        </message>
    </context>
</TS>
