<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uz">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Shell not allowed: %1</source>
            <translation>Ruxsat etilmagan qobiq: %1</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Nusxalash</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Qo‘yish</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>Hammasini tanlash</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Tozalash</translation>
        </message>
        <message>
            <source>Maximum terminal limit (%1) reached for this project</source>
            <translation>Bu loyiha uchun terminallar soni chegarasiga (%1) yetildi</translation>
        </message>
        <message>
            <source>Maximum terminal limit (%1) reached</source>
            <translation>Terminallar soni chegarasiga (%1) yetildi</translation>
        </message>
        <message>
            <source>The terminal could not start: %1</source>
            <translation>Terminalni ishga tushirib bo‘lmadi: %1</translation>
        </message>
    </context>
</TS>
