<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uz">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Invalid update source.</source>
            <translation>Yangilanish manbasi yaroqsiz.</translation>
        </message>
        <message>
            <source>The update source redirected somewhere Quibdeck does not download from.</source>
            <translation>Yangilanish manbasi Quibdeck yuklab olmaydigan joyga yo‘naltirdi.</translation>
        </message>
        <message>
            <source>The update source sent more than Quibdeck accepts.</source>
            <translation>Yangilanish manbasi Quibdeck qabul qiladiganidan ko‘proq yubordi.</translation>
        </message>
        <message>
            <source>Update source returned HTTP %1. Retry later.</source>
            <translation>Yangilanish manbasi HTTP %1 qaytardi. Keyinroq qayta urinib ko‘ring.</translation>
        </message>
        <message>
            <source>The download was empty. Retry later.</source>
            <translation>Yuklab olingan fayl bo‘sh. Keyinroq qayta urinib ko‘ring.</translation>
        </message>
        <message>
            <source>The downloaded bundle could not be read: %1</source>
            <translation>Yuklab olingan to‘plamni o‘qib bo‘lmadi: %1</translation>
        </message>
        <message>
            <source>The expanded bundle is too large.</source>
            <translation>Ochilgan to‘plam juda katta.</translation>
        </message>
        <message>
            <source>Unsafe archive path.</source>
            <translation>Arxivdagi yo‘l xavfsiz emas.</translation>
        </message>
        <message>
            <source>Symbolic links are not allowed in the downloaded bundle.</source>
            <translation>Yuklab olingan to‘plamda ramziy havolalarga ruxsat berilmaydi.</translation>
        </message>
        <message>
            <source>The downloaded bundle holds an entry that is not a file or folder.</source>
            <translation>Yuklab olingan to‘plamda fayl ham, jild ham bo‘lmagan element bor.</translation>
        </message>
        <message>
            <source>Could not verify the source revision.</source>
            <translation>Manba reviziyasini tekshirib bo‘lmadi.</translation>
        </message>
        <message>
            <source>The source is too large to check out for a review (over %1 MB). Use the repository’s installer.</source>
            <translation>Manba ko‘rib chiqish uchun olib chiqishga juda katta (%1 MB dan ortiq). Repozitoriy o‘rnatuvchisidan foydalaning.</translation>
        </message>
        <message>
            <source>The source is too large to download for a review (over %1 MB). Use the repository’s installer.</source>
            <translation>Manba ko‘rib chiqish uchun yuklab olishga juda katta (%1 MB dan ortiq). Repozitoriy o‘rnatuvchisidan foydalaning.</translation>
        </message>
        <message>
            <source>The update could not note the process it starts, so it did not start it.</source>
            <translation>Yangilanish ishga tushiradigan jarayonni qayd eta olmadi, shuning uchun uni ishga tushirmadi.</translation>
        </message>
        <message>
            <source>%1 (process %2), which the update started, is still running, so its backup was not put back. Once it has ended, use Repair.</source>
            <translation>Yangilanish ishga tushirgan %1 (%2-jarayon) hali ishlamoqda, shuning uchun zaxira nusxa qaytarilmadi. U tugagach, «Tuzatish»dan foydalaning.</translation>
        </message>
        <message>
            <source>There is not enough free space on the disk for this: it needs %1 MB, and %2 MB are free. Free some space, then try again.</source>
            <translation>Diskda buning uchun yetarli bo‘sh joy yo‘q: %1 MB kerak, %2 MB bo‘sh. Joy bo‘shating, so‘ng qaytadan urinib ko‘ring.</translation>
        </message>
        <message>
            <source>The disk ran out of space while the files were written. Free some space, then try again.</source>
            <translation>Fayllar yozilayotganda diskda joy tugadi. Joy bo‘shating, so‘ng qaytadan urinib ko‘ring.</translation>
        </message>
        <message>
            <source>The source has too many files to check out for a review (over %1). Use the repository’s installer.</source>
            <translation>Manbada ko‘rib chiqish uchun olib chiqishga juda ko‘p fayl bor (%1 tadan ortiq). Repozitoriy o‘rnatuvchisidan foydalaning.</translation>
        </message>
        <message>
            <source>The backup was put back, but %1 no longer matches it: something else changed it. The backup is in %2; copies of what stood there before are in %3.</source>
            <translation>Zaxira nusxa qaytarildi, lekin %1 endi unga mos emas: uni boshqa narsa o‘zgartirdi. Zaxira nusxa %2 da; u yerda avval bo‘lgan narsalarning nusxalari %3 da.</translation>
        </message>
    </context>
</TS>
