<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uz">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Opus</source>
            <translation>Opus</translation>
        </message>
        <message>
            <source>Sonnet</source>
            <translation>Sonnet</translation>
        </message>
        <message>
            <source>Scoped</source>
            <translation>Model boʻyicha</translation>
        </message>
        <message>
            <source>Claude answered, but listed no usage limits for this account. Some Enterprise and team plans don't report them.</source>
            <translation>Claude javob berdi, lekin bu hisob uchun foydalanish limitlarini koʻrsatmadi. Baʼzi Enterprise va jamoa tariflari ularni bildirmaydi.</translation>
        </message>
        <message>
            <source>Run `%1` once — it signs in and is what these readings come from. Use /login there to change account.</source>
            <translation>`%1` ni bir marta ishga tushiring — u tizimga kiradi va bu koʻrsatkichlar shundan olinadi. Hisobni almashtirish uchun u yerda /login dan foydalaning.</translation>
        </message>
        <message>
            <source>Claude's usage answer could not be read: %1</source>
            <translation>Claude’ning foydalanish javobini o‘qib bo‘lmadi: %1</translation>
        </message>
    </context>
</TS>
