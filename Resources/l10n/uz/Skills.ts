<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uz">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Could not read the saved TypeSafe key. Check disk permissions, or replace or remove the key.</source>
            <translation>Saqlangan TypeSafe kalitini o‘qib bo‘lmadi. Disk ruxsatlarini tekshiring yoki kalitni almashtiring yoxud olib tashlang.</translation>
        </message>
        <message>
            <source>Enter a TypeSafe API key beginning with %1 (up to 512 characters).</source>
            <translation>%1 bilan boshlanadigan TypeSafe API kalitini kiriting (ko‘pi bilan 512 belgi).</translation>
        </message>
        <message>
            <source>Could not save the TypeSafe key. Check disk permissions, then retry.</source>
            <translation>TypeSafe kalitini saqlab bo‘lmadi. Disk ruxsatlarini tekshirib, qayta urinib ko‘ring.</translation>
        </message>
        <message>
            <source>Could not remove the TypeSafe key. Check disk permissions and retry.</source>
            <translation>TypeSafe kalitini olib tashlab bo‘lmadi. Disk ruxsatlarini tekshirib, qayta urinib ko‘ring.</translation>
        </message>
        <message>
            <source>"%1" cannot be passed to %2.</source>
            <translation>"%1" qiymatini %2 ga berib bo‘lmaydi.</translation>
        </message>
        <message>
            <source>Peekaboo, the desktop-control tool, has no Linux version, so it cannot be installed here.</source>
            <translation>Ish stolini boshqarish vositasi Peekaboo’ning Linux versiyasi yo‘q, shuning uchun uni bu yerga o‘rnatib bo‘lmaydi.</translation>
        </message>
    </context>
</TS>
