<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uz">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Terminal could not be created</source>
            <translation>Terminalni yaratib bo‘lmadi</translation>
        </message>
        <message>
            <source>Select Project Folder</source>
            <translation>Loyiha jildini tanlang</translation>
        </message>
        <message>
            <source>New Project</source>
            <translation>Yangi loyiha</translation>
        </message>
        <message>
            <source>Name the project folder.</source>
            <translation>Loyiha jildiga nom bering.</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Davom etish</translation>
        </message>
        <message>
            <source>Project name contains invalid characters</source>
            <translation>Loyiha nomida yaroqsiz belgilar bor</translation>
        </message>
        <message>
            <source>Select Parent Folder for New Project</source>
            <translation>Yangi loyiha uchun ota jildni tanlang</translation>
        </message>
        <message>
            <source>Select Parent Folder</source>
            <translation>Ota jildni tanlash</translation>
        </message>
        <message>
            <source>A folder with this name already exists in the selected location</source>
            <translation>Tanlangan joyda shu nomli jild allaqachon bor</translation>
        </message>
        <message>
            <source>Failed to create project folder: %1</source>
            <translation>Loyiha jildini yaratib bo‘lmadi: %1</translation>
        </message>
        <message>
            <source>The folder and its files stay where they are.</source>
            <translation>Jild va undagi fayllar joyida qoladi.</translation>
        </message>
        <message>
            <source>Its running terminal will be closed.</source>
            <translation>Uning ishlayotgan terminali yopiladi.</translation>
        </message>
        <message>
            <source>Its %1 running terminals will be closed.</source>
            <translation>Uning ishlayotgan %1 ta terminali yopiladi.</translation>
        </message>
        <message>
            <source>Agents running in them will be stopped.</source>
            <translation>Ularda ishlayotgan agentlar to‘xtatiladi.</translation>
        </message>
        <message>
            <source>Remove %1 from the list?</source>
            <translation>%1 ro‘yxatdan olib tashlansinmi?</translation>
        </message>
        <message>
            <source>%1 is not running in this project. Start it first.</source>
            <translation>%1 bu loyihada ishlamayapti. Avval uni ishga tushiring.</translation>
        </message>
        <message>
            <source>Close %1?</source>
            <translation>%1 yopilsinmi?</translation>
        </message>
        <message>
            <source>An agent is still running in it and will be stopped.</source>
            <translation>Unda hali agent ishlamoqda, u to‘xtatiladi.</translation>
        </message>
        <message>
            <source>A program is still running in it and will be stopped.</source>
            <translation>Unda hali dastur ishlamoqda, u to‘xtatiladi.</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Yopish</translation>
        </message>
        <message>
            <source>Path is outside project directory or targets protected metadata</source>
            <translation>Yo‘l loyiha jildidan tashqarida yoki himoyalangan metama’lumotlarga ishora qiladi</translation>
        </message>
        <message>
            <source>Starting %1…</source>
            <translation>%1 ishga tushirilmoqda…</translation>
        </message>
        <message>
            <source>%1 was not found. Install it, then retry.</source>
            <translation>%1 topilmadi. Uni o‘rnating va qayta urinib ko‘ring.</translation>
        </message>
        <message>
            <source>%1 started, but readiness could not be confirmed.</source>
            <translation>%1 ishga tushirildi, lekin tayyorligini tasdiqlab bo‘lmadi.</translation>
        </message>
        <message>
            <source>Context prompt ready. Review it, then press Return.</source>
            <translation>Kontekst prompti tayyor. Uni ko‘rib chiqing va Return tugmasini bosing.</translation>
        </message>
        <message>
            <source>Review</source>
            <translation>Ko‘rib chiqish</translation>
        </message>
        <message>
            <source>Switch Model</source>
            <translation>Modelni almashtirish</translation>
        </message>
        <message>
            <source>Permissions</source>
            <translation>Ruxsatlar</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Yordam</translation>
        </message>
        <message>
            <source>Fold</source>
            <translation>Yig‘ish</translation>
        </message>
        <message>
            <source>Unfold</source>
            <translation>Yoyish</translation>
        </message>
        <message>
            <source>Fold All</source>
            <translation>Hammasini yig‘ish</translation>
        </message>
        <message>
            <source>Unfold All</source>
            <translation>Hammasini yoyish</translation>
        </message>
        <message>
            <source>Check for Updates…</source>
            <translation>Yangilanishlarni tekshirish…</translation>
        </message>
        <message>
            <source>File</source>
            <translation>Fayl</translation>
        </message>
        <message>
            <source>New Terminal</source>
            <translation>Yangi terminal</translation>
        </message>
        <message>
            <source>New Project…</source>
            <translation>Yangi loyiha…</translation>
        </message>
        <message>
            <source>Add Project Folder…</source>
            <translation>Loyiha jildini qo‘shish…</translation>
        </message>
        <message>
            <source>Close Terminal</source>
            <translation>Terminalni yopish</translation>
        </message>
        <message>
            <source>Initialize Project (%1)</source>
            <translation>Loyihani ishga tayyorlash (%1)</translation>
        </message>
        <message>
            <source>Commit Changes (%1)</source>
            <translation>O‘zgarishlarni commit qilish (%1)</translation>
        </message>
        <message>
            <source>Start %1</source>
            <translation>%1 ni ishga tushirish</translation>
        </message>
        <message>
            <source>%1 Setup Guide…</source>
            <translation>%1 sozlash qo‘llanmasi…</translation>
        </message>
        <message>
            <source>Switch AI Tool</source>
            <translation>AI vositasini almashtirish</translation>
        </message>
        <message>
            <source>Usage not tracked</source>
            <translation>Foydalanish kuzatilmaydi</translation>
        </message>
        <message>
            <source>Local models</source>
            <translation>Mahalliy modellar</translation>
        </message>
        <message>
            <source>View</source>
            <translation>Ko‘rinish</translation>
        </message>
        <message>
            <source>Toggle Sidebar</source>
            <translation>Yon panelni ko‘rsatish/yashirish</translation>
        </message>
        <message>
            <source>Toggle Grid</source>
            <translation>To‘rni almashtirish</translation>
        </message>
        <message>
            <source>Source Control</source>
            <translation>Versiyalarni boshqarish</translation>
        </message>
        <message>
            <source>Saved Prompts</source>
            <translation>Saqlangan promptlar</translation>
        </message>
        <message>
            <source>Skills</source>
            <translation>Ko‘nikmalar</translation>
        </message>
        <message>
            <source>Previous Project</source>
            <translation>Oldingi loyiha</translation>
        </message>
        <message>
            <source>Next Project</source>
            <translation>Keyingi loyiha</translation>
        </message>
        <message>
            <source>Next Tab</source>
            <translation>Keyingi varaq</translation>
        </message>
        <message>
            <source>Previous Tab</source>
            <translation>Oldingi varaq</translation>
        </message>
        <message>
            <source>Terminal %1</source>
            <translation>Terminal %1</translation>
        </message>
        <message>
            <source>Editor</source>
            <translation>Muharrir</translation>
        </message>
        <message>
            <source>Show Editor</source>
            <translation>Muharrirni ko‘rsatish</translation>
        </message>
        <message>
            <source>An agent</source>
            <translation>Agent</translation>
        </message>
        <message>
            <source>%1 in %2</source>
            <translation>%2 ichida %1</translation>
        </message>
        <message>
            <source>%1 is still running and will be stopped.</source>
            <translation>%1 hali ishlamoqda va to‘xtatiladi.</translation>
        </message>
        <message>
            <source>These agents are still running and will be stopped: %1.</source>
            <translation>Bu agentlar hali ishlamoqda va to‘xtatiladi: %1.</translation>
        </message>
        <message>
            <source>Quit Quibcrest while agents are running?</source>
            <translation>Agentlar ishlayotgan paytda Quibcrest’dan chiqilsinmi?</translation>
        </message>
        <message>
            <source>Quit</source>
            <translation>Chiqish</translation>
        </message>
    </context>
</TS>
