<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uz">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>This file is too large to edit here</source>
            <translation>Bu fayl bu yerda tahrirlash uchun juda katta</translation>
        </message>
        <message>
            <source>It is %1. Open it in its default app instead.</source>
            <translation>Uning hajmi %1. Uni standart ilovada oching.</translation>
        </message>
        <message>
            <source>This looks like a binary file</source>
            <translation>Bu ikkilik faylga o‘xshaydi</translation>
        </message>
        <message>
            <source>It can't be shown as text. Open it in its default app instead.</source>
            <translation>Uni matn sifatida ko‘rsatib bo‘lmaydi. Uni standart ilovada oching.</translation>
        </message>
        <message>
            <source>Not UTF-8</source>
            <translation>UTF-8 emas</translation>
        </message>
        <message>
            <source>UTF-8 with BOM</source>
            <translation>BOM bilan UTF-8</translation>
        </message>
        <message>
            <source>Line numbers</source>
            <translation>Qator raqamlari</translation>
        </message>
        <message>
            <source>Unfold (Ctrl+Alt+])</source>
            <translation>Yoyish (Ctrl+Alt+])</translation>
        </message>
        <message>
            <source>Close %1 (Ctrl+W)</source>
            <translation>%1 ni yopish (Ctrl+W)</translation>
        </message>
        <message>
            <source>Ctrl+Tab next file, Ctrl+Shift+Tab previous</source>
            <translation>Ctrl+Tab keyingi fayl, Ctrl+Shift+Tab oldingisi</translation>
        </message>
        <message>
            <source>Close Others</source>
            <translation>Boshqalarini yopish</translation>
        </message>
        <message>
            <source>Close All</source>
            <translation>Hammasini yopish</translation>
        </message>
        <message>
            <source>Deleted on disk</source>
            <translation>Diskda oʻchirilgan</translation>
        </message>
        <message>
            <source>Another app deleted this file.</source>
            <translation>Boshqa ilova bu faylni oʻchirdi.</translation>
        </message>
        <message>
            <source>Another app deleted this file</source>
            <translation>Boshqa ilova bu faylni oʻchirdi</translation>
        </message>
        <message>
            <source>Changed on disk</source>
            <translation>Diskda oʻzgargan</translation>
        </message>
        <message>
            <source>Read only</source>
            <translation>Faqat oʻqish uchun</translation>
        </message>
        <message>
            <source>Wrap Lines</source>
            <translation>Qatorlarni oʻrash</translation>
        </message>
        <message>
            <source>Find (Ctrl+F)</source>
            <translation>Qidirish (Ctrl+F)</translation>
        </message>
        <message>
            <source>Ln %1, Col %2</source>
            <translation>Qator %1, ustun %2</translation>
        </message>
        <message>
            <source>%1 selected</source>
            <translation>%1 tanlangan</translation>
        </message>
        <message>
            <source>Go to Line (Ctrl+L)</source>
            <translation>Qatorga o‘tish (Ctrl+L)</translation>
        </message>
        <message>
            <source>Go to line</source>
            <translation>Qatorga o‘tish</translation>
        </message>
        <message>
            <source>Loading</source>
            <translation>Yuklanmoqda</translation>
        </message>
        <message>
            <source>This file could not be opened</source>
            <translation>Bu faylni ochib bo‘lmadi</translation>
        </message>
        <message>
            <source>Open in Default App</source>
            <translation>Standart ilovada ochish</translation>
        </message>
        <message>
            <source>Save (Ctrl+S)</source>
            <translation>Saqlash (Ctrl+S)</translation>
        </message>
        <message>
            <source>Close All Editors</source>
            <translation>Barcha muharrirlarni yopish</translation>
        </message>
        <message>
            <source>On</source>
            <translation>Yoqiq</translation>
        </message>
        <message>
            <source>No application can open this file</source>
            <translation>Bu faylni ocha oladigan ilova yoʻq</translation>
        </message>
        <message>
            <source>Edit as Text</source>
            <translation>Matn sifatida tahrirlash</translation>
        </message>
        <message>
            <source>No application can open this file</source>
            <translation>Bu faylni ochadigan ilova yo‘q</translation>
        </message>
        <message>
            <source>Line</source>
            <translation>Qator</translation>
        </message>
        <message>
            <source>Line number</source>
            <translation>Qator raqami</translation>
        </message>
        <message>
            <source>Find</source>
            <translation>Qidirish</translation>
        </message>
        <message>
            <source>Previous</source>
            <translation>Oldingi</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>Keyingi</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Tayyor</translation>
        </message>
        <message>
            <source>Replace</source>
            <translation>Almashtirish</translation>
        </message>
        <message>
            <source>Replace All</source>
            <translation>Barchasini almashtirish</translation>
        </message>
        <message>
            <source>This file has lines too long to edit here</source>
            <translation>Bu faylda bu yerda tahrirlash uchun juda uzun qatorlar bor</translation>
        </message>
        <message>
            <source>Its longest line has %1 characters. Open it in its default app instead.</source>
            <translation>Eng uzun qatori %1 belgidan iborat. Uni standart ilovada oching.</translation>
        </message>
        <message>
            <source>No results</source>
            <translation>Natija yoʻq</translation>
        </message>
        <message>
            <source>Another app changed "%1"</source>
            <translation>Boshqa ilova "%1" faylini oʻzgartirdi</translation>
        </message>
        <message>
            <source>Saving now replaces its version with yours.</source>
            <translation>Hozir saqlash uning versiyasini sizniki bilan almashtiradi.</translation>
        </message>
        <message>
            <source>Keep Mine</source>
            <translation>Meniki qolsin</translation>
        </message>
        <message>
            <source>Take Theirs</source>
            <translation>Ularnikini olish</translation>
        </message>
        <message>
            <source>Compare</source>
            <translation>Solishtirish</translation>
        </message>
        <message>
            <source>The marks show where your text differs from the file on disk</source>
            <translation>Belgilar matningiz diskdagi fayldan qayerda farq qilishini koʻrsatadi</translation>
        </message>
        <message>
            <source>Another app changed this file. Saving asks which version to keep.</source>
            <translation>Boshqa ilova bu faylni oʻzgartirdi. Saqlashda qaysi versiya qolishi soʻraladi.</translation>
        </message>
        <message>
            <source>Save "%1" As</source>
            <translation>“%1” ni boshqa nomda saqlash</translation>
        </message>
        <message>
            <source>Its folder no longer exists. Enter a path in the project; missing folders are made.</source>
            <translation>Uning jildi endi mavjud emas. Loyihadagi yo‘lni kiriting; yetishmagan jildlar yaratiladi.</translation>
        </message>
        <message>
            <source>Path in the project</source>
            <translation>Loyihadagi yo‘l</translation>
        </message>
    </context>
</TS>
