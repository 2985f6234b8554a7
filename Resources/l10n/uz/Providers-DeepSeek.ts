<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uz">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>DeepSeek reported no wallet for this account.</source>
            <translation>DeepSeek bu hisob uchun hech qanday hamyon haqida xabar bermadi.</translation>
        </message>
        <message>
            <source>DeepSeek's answer could not be read.</source>
            <translation>DeepSeek javobini o‘qib bo‘lmadi.</translation>
        </message>
        <message>
            <source>Unnamed API key</source>
            <translation>Nomsiz API kaliti</translation>
        </message>
        <message>
            <source>Account usage (%1)</source>
            <translation>Hisobdan foydalanish (%1)</translation>
        </message>
        <message>
            <source>Available tokens (estimate)</source>
            <translation>Mavjud tokenlar (taxminiy)</translation>
        </message>
        <message>
            <source>%1 available</source>
            <translation>%1 mavjud</translation>
        </message>
    </context>
</TS>
