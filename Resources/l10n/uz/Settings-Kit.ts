<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uz">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Nothing saved: the field holds only spaces.</source>
            <translation>Hech narsa saqlanmadi: maydonda faqat boʻshliqlar bor.</translation>
        </message>
        <message>
            <source>Nothing saved: no value was found in the pasted text.</source>
            <translation>Hech narsa saqlanmadi: qoʻyilgan matnda qiymat topilmadi.</translation>
        </message>
        <message>
            <source>Not saved: the keyring refused it. The text is still in the field.</source>
            <translation>Saqlanmadi: kalitlar toʻplami rad etdi. Matn hamon maydonda.</translation>
        </message>
    </context>
</TS>
