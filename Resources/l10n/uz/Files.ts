<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uz">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Could not create a folder for the drop (%1).</source>
            <translation>Tashlangan narsa uchun jild yaratib bo‘lmadi (%1).</translation>
        </message>
        <message>
            <source>The folder %1 is not private to you, so nothing was dropped into it.</source>
            <translation>%1 jildi faqat sizniki emas, shuning uchun unga hech narsa qo‘yilmadi.</translation>
        </message>
        <message>
            <source>Could not write %1 (%2).</source>
            <translation>%1 yozib bo‘lmadi (%2).</translation>
        </message>
        <message>
            <source>Empty file</source>
            <translation>Bo‘sh fayl</translation>
        </message>
        <message>
            <source>Dropped file too large</source>
            <translation>Tashlangan fayl juda katta</translation>
        </message>
        <message>
            <source>Could not resolve %1</source>
            <translation>%1 manzilini aniqlab bo‘lmadi</translation>
        </message>
        <message>
            <source>Only http(s) URLs are supported</source>
            <translation>Faqat http(s) URL manzillari qo‘llab-quvvatlanadi</translation>
        </message>
        <message>
            <source>Empty download</source>
            <translation>Yuklab olingan fayl bo‘sh</translation>
        </message>
        <message>
            <source>Too many redirects</source>
            <translation>Qayta yo‘naltirishlar juda ko‘p</translation>
        </message>
        <message>
            <source>Invalid URL</source>
            <translation>Noto‘g‘ri URL</translation>
        </message>
        <message>
            <source>Blocked host</source>
            <translation>Bloklangan xost</translation>
        </message>
        <message>
            <source>Download timed out</source>
            <translation>Yuklab olish vaqti tugadi</translation>
        </message>
        <message>
            <source>Download failed (HTTP %1)</source>
            <translation>Yuklab olib bo‘lmadi (HTTP %1)</translation>
        </message>
        <message>
            <source>Download too large</source>
            <translation>Yuklab olinadigan fayl juda katta</translation>
        </message>
        <message>
            <source>File target changed; reopen it before saving</source>
            <translation>Fayl manzili o‘zgardi; saqlashdan oldin uni qayta oching</translation>
        </message>
        <message>
            <source>File too large to save (max %1MB)</source>
            <translation>Fayl saqlash uchun juda katta (ko‘pi bilan %1 MB)</translation>
        </message>
        <message>
            <source>File too large to open (max %1MB)</source>
            <translation>Fayl ochish uchun juda katta (ko‘pi bilan %1 MB)</translation>
        </message>
        <message>
            <source>Cannot open this file</source>
            <translation>Bu faylni ochib bo‘lmaydi</translation>
        </message>
        <message>
            <source>A file with that name already exists</source>
            <translation>Bunday nomli fayl allaqachon mavjud</translation>
        </message>
        <message>
            <source>Name cannot be empty</source>
            <translation>Nom bo‘sh bo‘lishi mumkin emas</translation>
        </message>
        <message>
            <source>Name contains invalid characters</source>
            <translation>Nomda yaroqsiz belgilar bor</translation>
        </message>
        <message>
            <source>Folder already exists</source>
            <translation>Jild allaqachon mavjud</translation>
        </message>
        <message>
            <source>File already exists</source>
            <translation>Fayl allaqachon mavjud</translation>
        </message>
        <message>
            <source>Could not move %1 to the trash: %2</source>
            <translation>%1 ni chiqindilar qutisiga ko‘chirib bo‘lmadi: %2</translation>
        </message>
        <message>
            <source>Unknown error</source>
            <translation>Noma’lum xato</translation>
        </message>
        <message>
            <source>Could not list "%1": %2</source>
            <translation>“%1” ro‘yxatini olib bo‘lmadi: %2</translation>
        </message>
        <message>
            <source>The folder of this file no longer exists</source>
            <translation>Bu faylning jildi endi mavjud emas</translation>
        </message>
        <message>
            <source>%1 is on another file system than the trash (%2), so it cannot be moved there. It is still where it was: delete it in the file manager or a terminal if it should go.</source>
            <translation>%1 chiqindilar qutisidan (%2) boshqa fayl tizimida joylashgan, shuning uchun uni u yerga koʻchirib boʻlmaydi. U joyida turibdi: kerak boʻlmasa, uni fayl menejerida yoki terminalda oʻchiring.</translation>
        </message>
    </context>
</TS>
