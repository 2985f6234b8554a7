<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uz">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Connecting…</source>
            <translation>Ulanmoqda…</translation>
        </message>
        <message>
            <source>Connected · %1 loaded</source>
            <translation>Ulangan · %1 ta yuklangan</translation>
        </message>
        <message>
            <source>Reading LM Studio's server log…</source>
            <translation>LM Studio server jurnali o‘qilmoqda…</translation>
        </message>
        <message>
            <source>No requests found in LM Studio's server log yet.</source>
            <translation>LM Studio server jurnalida hali so‘rovlar yo‘q.</translation>
        </message>
        <message>
            <source>Today: %1 requests · %2 tokens in · %3 out, across %4 model(s) with history.</source>
            <translation>Bugun: %1 ta so‘rov · %2 ta kirish tokeni · %3 ta chiqish, tarixga ega %4 ta modelda.</translation>
        </message>
    </context>
</TS>
