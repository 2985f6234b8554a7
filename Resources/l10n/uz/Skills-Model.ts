<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uz">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Terminal is not ready</source>
            <translation>Terminal tayyor emas</translation>
        </message>
        <message>
            <source>%1 is busy. Wait for it to finish.</source>
            <translation>%1 band. Tugashini kuting.</translation>
        </message>
        <message>
            <source>Nothing was installed for %1.</source>
            <translation>%1 uchun hech narsa o‘rnatilmadi.</translation>
        </message>
        <message>
            <source>%1 installed. Setup options are now available.</source>
            <translation>%1 o‘rnatildi. Sozlash imkoniyatlari endi mavjud.</translation>
        </message>
        <message>
            <source>%1 updated. Restart %2 to apply.</source>
            <translation>%1 yangilandi. Qo‘llash uchun %2 ni qayta ishga tushiring.</translation>
        </message>
        <message>
            <source>Command copied. Paste it into your agent conversation.</source>
            <translation>Buyruq nusxalandi. Uni agent bilan suhbatga joylang.</translation>
        </message>
        <message>
            <source>Could not copy the command.</source>
            <translation>Buyruqni nusxalab bo‘lmadi.</translation>
        </message>
        <message>
            <source>Repository is already in your list.</source>
            <translation>Repozitoriy allaqachon ro‘yxatingizda bor.</translation>
        </message>
        <message>
            <source>Repository saved. Choose skills to install.</source>
            <translation>Repozitoriy saqlandi. O‘rnatish uchun ko‘nikmalarni tanlang.</translation>
        </message>
        <message>
            <source>Removed from list. Installed skills are kept.</source>
            <translation>Ro‘yxatdan olib tashlandi. O‘rnatilgan ko‘nikmalar saqlanadi.</translation>
        </message>
        <message>
            <source>Key saved. Open a new terminal to use it.</source>
            <translation>Kalit saqlandi. Undan foydalanish uchun yangi terminal oching.</translation>
        </message>
        <message>
            <source>Key removed. Close existing terminals to stop using their previous key.</source>
            <translation>Kalit olib tashlandi. Ochiq terminallar oldingi kalitdan foydalanmasligi uchun ularni yoping.</translation>
        </message>
        <message>
            <source>Updated. Restart your agent to use the new version.</source>
            <translation>Yangilandi. Yangi versiyadan foydalanish uchun agentni qayta ishga tushiring.</translation>
        </message>
        <message>
            <source>Previous files restored. Restart your agent.</source>
            <translation>Oldingi fayllar tiklandi. Agentni qayta ishga tushiring.</translation>
        </message>
        <message>
            <source>An interrupted update of %1 was undone. The previous files are back.</source>
            <translation>%1 ning to‘xtatilgan yangilanishi bekor qilindi. Avvalgi fayllar qaytarildi.</translation>
        </message>
        <message>
            <source>The interrupted update could not be undone. Use Repair to settle it.</source>
            <translation>To‘xtatilgan yangilanishni bekor qilib bo‘lmadi. Hal qilish uchun «Tuzatish»dan foydalaning.</translation>
        </message>
        <message>
            <source>The files as they are now were kept. Copies are in the backup folder.</source>
            <translation>Fayllar hozirgi holicha saqlandi. Nusxalar zaxira jildida.</translation>
        </message>
    </context>
</TS>
