<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uz">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Refused unsafe git argument: %1</source>
            <translation>Xavfli git argumenti rad etildi: %1</translation>
        </message>
        <message>
            <source>Nothing to commit</source>
            <translation>Commit qilish uchun hech narsa yo‘q</translation>
        </message>
        <message>
            <source>Git user name/email not configured</source>
            <translation>Git foydalanuvchi nomi/e-pochtasi sozlanmagan</translation>
        </message>
        <message>
            <source>Pre-commit hook failed: %1</source>
            <translation>pre-commit hook muvaffaqiyatsiz: %1</translation>
        </message>
        <message>
            <source>(No diff available)</source>
            <translation>(Farq mavjud emas)</translation>
        </message>
        <message>
            <source>Cannot read file</source>
            <translation>Faylni o‘qib bo‘lmadi</translation>
        </message>
        <message>
            <source>Cannot preview this file: it is a link, a special file or larger than 2 MB</source>
            <translation>Bu faylni ko‘rib bo‘lmaydi: u havola, maxsus fayl yoki 2 MB dan katta</translation>
        </message>
        <message>
            <source>Image content unavailable</source>
            <translation>Rasm mazmuni mavjud emas</translation>
        </message>
        <message>
            <source>Invalid commit hash</source>
            <translation>Commit xeshi noto‘g‘ri</translation>
        </message>
        <message>
            <source>Invalid stash reference</source>
            <translation>Stash havolasi noto‘g‘ri</translation>
        </message>
        <message>
            <source>Invalid hunk patch</source>
            <translation>Bo‘lak yamog‘i noto‘g‘ri</translation>
        </message>
        <message>
            <source>This hunk action is not available here</source>
            <translation>Bu bo‘lak amali bu yerda mavjud emas</translation>
        </message>
        <message>
            <source>File is not in conflict state</source>
            <translation>Fayl ziddiyat holatida emas</translation>
        </message>
        <message>
            <source>Resolved content too large</source>
            <translation>Hal qilingan mazmun juda katta</translation>
        </message>
        <message>
            <source>File is no longer in conflict state; reload changes</source>
            <translation>Fayl endi ziddiyat holatida emas; o‘zgarishlarni qayta yuklang</translation>
        </message>
    </context>
</TS>
