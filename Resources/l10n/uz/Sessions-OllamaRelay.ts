<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uz">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Starting…</source>
            <translation>Ishga tushirilmoqda…</translation>
        </message>
        <message>
            <source>Ready · %1</source>
            <translation>Tayyor · %1</translation>
        </message>
        <message>
            <source>Cannot start relay. Check that port 11435 is free and the server uses a different port.</source>
            <translation>Relayni ishga tushirib bo‘lmadi. 11435-port bo‘shligini va server boshqa portdan foydalanishini tekshiring.</translation>
        </message>
    </context>
</TS>
