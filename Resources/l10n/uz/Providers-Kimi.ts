<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uz">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>No Kimi Code plan on this account</source>
            <translation>Bu hisobda Kimi Code tarifi yoʻq</translation>
        </message>
        <message>
            <source>Run kimi and sign in with /login — it writes and refreshes the token this reads.</source>
            <translation>kimi’ni ishga tushiring va /login orqali kiring — u bu yerda oʻqiladigan tokenni yozadi va yangilaydi.</translation>
        </message>
        <message>
            <source>5h limit</source>
            <translation>5 soatlik limit</translation>
        </message>
        <message>
            <source>No Kimi Code usage limits on this account</source>
            <translation>Bu hisobda Kimi Code foydalanish limitlari yoʻq</translation>
        </message>
    </context>
</TS>
