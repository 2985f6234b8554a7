<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uz">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>No OpenCode Go subscription on this key</source>
            <translation>Bu kalit uchun OpenCode Go obunasi yoʻq</translation>
        </message>
        <message>
            <source>Usage rides on the opencode-go key OpenCode stores on sign-in — connect Go inside OpenCode (`opencode auth login`) and the notch reads it.</source>
            <translation>Foydalanish OpenCode tizimga kirishda saqlaydigan opencode-go kaliti orqali oʻqiladi — OpenCode ichida Go’ni ulang (`opencode auth login`), notch uni oʻqiydi.</translation>
        </message>
        <message>
            <source>Monthly limit</source>
            <translation>Oylik limit</translation>
        </message>
    </context>
</TS>
