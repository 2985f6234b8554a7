<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uz">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Run grok login — it signs in and refreshes the token this reads.</source>
            <translation>grok login buyrugʻini ishga tushiring — u tizimga kiradi va bu yerda oʻqiladigan tokenni yangilaydi.</translation>
        </message>
        <message>
            <source>Grok Build</source>
            <translation>Grok Build</translation>
        </message>
        <message>
            <source>Weekly limit</source>
            <translation>Haftalik limit</translation>
        </message>
        <message>
            <source>Grok has nothing metered on this account yet</source>
            <translation>Grok bu hisobda hali hech narsani hisoblamagan</translation>
        </message>
    </context>
</TS>
