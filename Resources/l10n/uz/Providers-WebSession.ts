<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uz">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>The %1 sign-in window cannot open: Quibcrest could not load its browser engine. Reinstalling Quibcrest brings it back.</source>
            <translation>%1 kirish oynasi ochilmaydi: Quibcrest brauzer dvigatelini yuklay olmadi. Quibcrest’ni qayta o‘rnatish uni qaytaradi.</translation>
        </message>
    </context>
</TS>
