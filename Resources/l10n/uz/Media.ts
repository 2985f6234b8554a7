<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uz">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>first %1 frames</source>
            <translation>birinchi %1 kadr</translation>
        </message>
        <message>
            <source>%1 frames</source>
            <translation>%1 kadr</translation>
        </message>
        <message>
            <source>Can't show this file</source>
            <translation>Bu faylni koʻrsatib boʻlmaydi</translation>
        </message>
        <message>
            <source>Open in Default App</source>
            <translation>Standart ilovada ochish</translation>
        </message>
        <message>
            <source>Edit as Text</source>
            <translation>Matn sifatida tahrirlash</translation>
        </message>
        <message>
            <source>Image, %1</source>
            <translation>Rasm, %1</translation>
        </message>
        <message>
            <source>Zoom</source>
            <translation>Masshtab</translation>
        </message>
        <message>
            <source>Pause Animation</source>
            <translation>Animatsiyani pauza qilish</translation>
        </message>
        <message>
            <source>Play Animation</source>
            <translation>Animatsiyani ijro etish</translation>
        </message>
        <message>
            <source>%1 percent</source>
            <translation>%1 foiz</translation>
        </message>
        <message>
            <source>Loading</source>
            <translation>Yuklanmoqda</translation>
        </message>
        <message>
            <source>The file couldn't be read.</source>
            <translation>Faylni oʻqib boʻlmadi.</translation>
        </message>
        <message>
            <source>This PDF couldn't be opened. The file may be damaged.</source>
            <translation>Bu PDF ochilmadi. Fayl shikastlangan boʻlishi mumkin.</translation>
        </message>
        <message>
            <source>This PDF is password protected.</source>
            <translation>Bu PDF parol bilan himoyalangan.</translation>
        </message>
        <message>
            <source>PDF document</source>
            <translation>PDF hujjat</translation>
        </message>
        <message>
            <source>Playback position</source>
            <translation>Ijro joyi</translation>
        </message>
        <message>
            <source>Volume</source>
            <translation>Ovoz balandligi</translation>
        </message>
        <message>
            <source>%1 of %2</source>
            <translation>%1 / %2</translation>
        </message>
        <message>
            <source>Video player</source>
            <translation>Video pleyer</translation>
        </message>
        <message>
            <source>This isn't an image, video, audio file or PDF.</source>
            <translation>Bu rasm, video, audio fayl yoki PDF emas.</translation>
        </message>
        <message>
            <source>This image is empty, or its format isn't supported.</source>
            <translation>Bu rasm boʻsh yoki uning formati qoʻllab-quvvatlanmaydi.</translation>
        </message>
        <message>
            <source>This image couldn't be decoded. The file may be damaged.</source>
            <translation>Bu rasmni dekodlab boʻlmadi. Fayl shikastlangan boʻlishi mumkin.</translation>
        </message>
        <message>
            <source>This SVG couldn't be drawn. It may use features Linux can't render.</source>
            <translation>Bu SVG chizilmadi. U Linux koʻrsata olmaydigan imkoniyatlardan foydalanishi mumkin.</translation>
        </message>
        <message>
            <source>Zoom Out (Ctrl-)</source>
            <translation>Kichiklashtirish (Ctrl-)</translation>
        </message>
        <message>
            <source>Zoom In (Ctrl+)</source>
            <translation>Kattalashtirish (Ctrl+)</translation>
        </message>
        <message>
            <source>Actual Size</source>
            <translation>Haqiqiy oʻlcham</translation>
        </message>
        <message>
            <source>Zoom to Fit (Ctrl+0)</source>
            <translation>Oynaga moslash (Ctrl+0)</translation>
        </message>
        <message>
            <source>This image is too large to show (%1 pixels).</source>
            <translation>Bu rasm ko‘rsatish uchun juda katta (%1 piksel).</translation>
        </message>
        <message>
            <source>Page %1 of %2</source>
            <translation>%2 sahifadan %1-sahifa</translation>
        </message>
        <message>
            <source>Picture in Picture</source>
            <translation>Rasm ichida rasm</translation>
        </message>
        <message>
            <source>Full Screen</source>
            <translation>To‘liq ekran</translation>
        </message>
        <message>
            <source>Exit Full Screen</source>
            <translation>To‘liq ekrandan chiqish</translation>
        </message>
        <message>
            <source>Back to the Tab</source>
            <translation>Varaqqa qaytarish</translation>
        </message>
        <message>
            <source>Playing in Picture in Picture</source>
            <translation>Rasm ichida rasm rejimida ijro etilmoqda</translation>
        </message>
        <message>
            <source>Playing in Full Screen</source>
            <translation>To‘liq ekranda ijro etilmoqda</translation>
        </message>
    </context>
</TS>
