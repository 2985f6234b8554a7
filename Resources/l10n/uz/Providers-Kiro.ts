<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uz">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Run kiro-cli login — it writes and refreshes the session this reads.</source>
            <translation>kiro-cli login buyrugʻini ishga tushiring — u bu yerda oʻqiladigan seansni yozadi va yangilaydi.</translation>
        </message>
        <message>
            <source>Kiro CLI is not installed</source>
            <translation>Kiro CLI oʻrnatilmagan</translation>
        </message>
        <message>
            <source>Credits</source>
            <translation>Kreditlar</translation>
        </message>
        <message>
            <source>Overage</source>
            <translation>Limitdan ortiq</translation>
        </message>
        <message>
            <source>Kiro CLI reported no usage</source>
            <translation>Kiro CLI hech qanday foydalanish haqida xabar bermadi</translation>
        </message>
        <message>
            <source>Bonus</source>
            <translation>Bonus</translation>
        </message>
    </context>
</TS>
