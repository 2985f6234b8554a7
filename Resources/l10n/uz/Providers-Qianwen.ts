<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uz">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>QianwenAI refused the request.</source>
            <translation>QianwenAI so‘rovni rad etdi.</translation>
        </message>
        <message>
            <source>QianwenAI reported no Token Plan usage</source>
            <translation>QianwenAI Token Plan’dan foydalanish haqida xabar bermadi</translation>
        </message>
        <message>
            <source>Weekly limit</source>
            <translation>Haftalik limit</translation>
        </message>
    </context>
</TS>
