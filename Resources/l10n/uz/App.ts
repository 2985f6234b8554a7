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
            <source>Show limit information in the tray</source>
            <translation>Limit maʼlumotlarini bildirishnomalar sohasida koʻrsatish</translation>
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
        <message>
            <source>Error</source>
            <translation>Xato</translation>
        </message>
        <message>
            <source>Log out</source>
            <translation>Tizimdan chiqish</translation>
        </message>
        <message>
            <source>Message</source>
            <translation>Xabar</translation>
        </message>
        <message>
            <source>Suspend failed</source>
            <translation>Uyqu rejimi xatosi</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Ogohlantirish</translation>
        </message>
        <message>
            <source>Log in</source>
            <translation>Tizimga kirish</translation>
        </message>
        <message>
            <source>Attention</source>
            <translation>Diqqat</translation>
        </message>
        <message>
            <source>Bell</source>
            <translation>Qoʻngʻiroq</translation>
        </message>
        <message>
            <source>Information</source>
            <translation>Maʼlumot</translation>
        </message>
        <message>
            <source>Power plugged in</source>
            <translation>Quvvat ulandi</translation>
        </message>
        <message>
            <source>Network connected</source>
            <translation>Tarmoq ulandi</translation>
        </message>
        <message>
            <source>Volume change</source>
            <translation>Ovoz balandligi oʻzgarishi</translation>
        </message>
        <message>
            <source>Quibcrest is already running but busy</source>
            <translation>Quibcrest allaqachon ishlamoqda, lekin band</translation>
        </message>
        <message>
            <source>It did not answer in time. It holds open terminals, so it was left running. Try again in a moment.</source>
            <translation>U o‘z vaqtida javob bermadi. Unda ochiq terminallar bor, shuning uchun ishlashda qoldirildi. Birozdan so‘ng qayta urinib ko‘ring.</translation>
        </message>
        <message>
            <source>Open Quib Deck</source>
            <translation>Quib Deck’ni ochish</translation>
        </message>
    </context>
</TS>
