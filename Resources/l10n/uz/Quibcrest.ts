<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uz">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Matches this computer's preferred language.</source>
            <translation>Bu kompyuterda afzal koʻrilgan tilga moslashadi.</translation>
        </message>
        <message>
            <source>Quibcrest uses this language even if this computer does not.</source>
            <translation>Bu kompyuter boshqa tildan foydalansa ham, Quibcrest shu tilda ishlaydi.</translation>
        </message>
        <message>
            <source>Follow System</source>
            <translation>Tizim boʻyicha</translation>
        </message>
    </context>
</TS>
