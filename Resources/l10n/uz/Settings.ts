<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uz">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Device accent color</source>
            <translation>Qurilmaning urgʻu rangi</translation>
        </message>
        <message>
            <source>Automatic</source>
            <translation>Avtomatik</translation>
        </message>
        <message>
            <source>5-Hour Limit</source>
            <translation>5 soatlik limit</translation>
        </message>
        <message>
            <source>Gemini Models</source>
            <translation>Gemini modellari</translation>
        </message>
        <message>
            <source>Claude and GPT models</source>
            <translation>Claude va GPT modellari</translation>
        </message>
        <message>
            <source>Taskbar</source>
            <translation>Vazifalar paneli</translation>
        </message>
        <message>
            <source>A normal app icon in the taskbar while Quibcrest is running.</source>
            <translation>Quibcrest ishlayotganda vazifalar panelida oddiy ilova belgisi.</translation>
        </message>
        <message>
            <source>Menu bar</source>
            <translation>Menyu paneli</translation>
        </message>
        <message>
            <source>A small icon in the menu bar instead, and nothing in the taskbar.</source>
            <translation>Buning oʻrniga menyu panelida kichik belgi, vazifalar panelida esa hech narsa.</translation>
        </message>
        <message>
            <source>Neither</source>
            <translation>Hech biri</translation>
        </message>
        <message>
            <source>No icon anywhere. Open Quibcrest again from the applications menu to bring these settings back.</source>
            <translation>Hech qayerda belgi yoʻq. Bu sozlamalarga qaytish uchun Quibcrestni ilovalar menyusidan qayta oching.</translation>
        </message>
        <message>
            <source>Main display</source>
            <translation>Asosiy ekran</translation>
        </message>
        <message>
            <source>The notch appears only on the display with the menu bar.</source>
            <translation>Notch faqat menyu paneli bor ekranda koʻrinadi.</translation>
        </message>
        <message>
            <source>All displays</source>
            <translation>Barcha ekranlar</translation>
        </message>
        <message>
            <source>Each display gets its own notch, and hovering one opens only that one.</source>
            <translation>Har bir ekranning oʻz notchi boʻladi va kursor olib borilganda faqat oʻsha notch ochiladi.</translation>
        </message>
        <message>
            <source>Small</source>
            <translation>Kichik</translation>
        </message>
        <message>
            <source>Takes the least room on the edge. Readable, but not from across the desk.</source>
            <translation>Chetda eng kam joy egallaydi. Oʻqish mumkin, lekin stolning narigi tomonidan emas.</translation>
        </message>
        <message>
            <source>Medium</source>
            <translation>Oʻrtacha</translation>
        </message>
        <message>
            <source>The size the notch was drawn at.</source>
            <translation>Notch dastlab aynan shu oʻlchamda chizilgan.</translation>
        </message>
        <message>
            <source>Large</source>
            <translation>Katta</translation>
        </message>
        <message>
            <source>Easier to read at a glance, and harder to ignore.</source>
            <translation>Bir qarashda oʻqish osonroq, eʼtiborsiz qoldirish esa qiyinroq.</translation>
        </message>
        <message>
            <source>Liquid Glass</source>
            <translation>Liquid Glass</translation>
        </message>
        <message>
            <source>System Liquid Glass. Follows this computer's Appearance settings, including Clear or Tinted glass and light or dark mode.</source>
            <translation>Tizimning Liquid Glass effekti. Kompyuterning koʻrinish sozlamalariga, jumladan tiniq yoki tusli shisha hamda yorugʻ yoki qorongʻi rejimga amal qiladi.</translation>
        </message>
        <message>
            <source>Dark glass</source>
            <translation>Toʻq shisha</translation>
        </message>
        <message>
            <source>Liquid Glass tinted black. Always dark, whatever this computer's appearance.</source>
            <translation>Qora tusli Liquid Glass. Kompyuterning koʻrinishidan qatʼi nazar, doim toʻq rangda.</translation>
        </message>
        <message>
            <source>Solid black</source>
            <translation>Yaxlit qora</translation>
        </message>
        <message>
            <source>The original opaque black notch. Always dark, whatever this computer's appearance.</source>
            <translation>Asl, shaffof boʻlmagan qora notch. Kompyuterning koʻrinishidan qatʼi nazar, doim toʻq rangda.</translation>
        </message>
        <message>
            <source>Always show</source>
            <translation>Doim koʻrsatish</translation>
        </message>
        <message>
            <source>The notch stays open with every reading visible.</source>
            <translation>Notch ochiq turadi, barcha koʻrsatkichlar koʻrinib turadi.</translation>
        </message>
        <message>
            <source>Show on hover</source>
            <translation>Kursor olib borilganda koʻrsatish</translation>
        </message>
        <message>
            <source>A small pill at the screen edge that opens when you reach it.</source>
            <translation>Ekran chetidagi kichik kapsula, kursor unga yetib borganda ochiladi.</translation>
        </message>
        <message>
            <source>Hide</source>
            <translation>Yashirish</translation>
        </message>
        <message>
            <source>Nothing on screen. The readings stay in the menu bar menu when App icon is Menu bar. Otherwise, open Quibcrest again from the applications menu to bring these settings back.</source>
            <translation>Ekranda hech narsa yoʻq. «Ilova belgisi» uchun «Menyu paneli» tanlangan boʻlsa, koʻrsatkichlar menyu panelidagi menyuda qoladi. Aks holda bu sozlamalarga qaytish uchun Quibcrestni ilovalar menyusidan qayta oching.</translation>
        </message>
        <message>
            <source>3 seconds</source>
            <translation>3 soniya</translation>
        </message>
        <message>
            <source>Long enough to notice, short enough to ignore.</source>
            <translation>Payqash uchun yetarlicha uzun, eʼtibor bermaslik uchun yetarlicha qisqa.</translation>
        </message>
        <message>
            <source>5 seconds</source>
            <translation>5 soniya</translation>
        </message>
        <message>
            <source>Long enough to read the session's name and reach for it.</source>
            <translation>Seans nomini oʻqib, unga oʻtish uchun yetarli vaqt.</translation>
        </message>
        <message>
            <source>10 seconds</source>
            <translation>10 soniya</translation>
        </message>
        <message>
            <source>Stays until you have had a chance to look up.</source>
            <translation>Siz qarab olishga ulgurguningizcha turadi.</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Oʻchiq</translation>
        </message>
        <message>
            <source>One ring per provider, showing the headline limit. The weekly allowance stays in the hover card.</source>
            <translation>Har bir provayder uchun bitta halqa, u asosiy limitni koʻrsatadi. Haftalik limit kursor olib borilganda chiqadigan kartada qoladi.</translation>
        </message>
        <message>
            <source>Inside</source>
            <translation>Ichkarida</translation>
        </message>
        <message>
            <source>A thinner ring for the weekly limit, drawn inside the main one. It shares the gap with the working indicator.</source>
            <translation>Haftalik limit uchun ingichkaroq halqa, asosiy halqaning ichida chiziladi. U ish indikatori bilan bir boʻshliqni boʻlishadi.</translation>
        </message>
        <message>
            <source>Outside</source>
            <translation>Tashqarida</translation>
        </message>
        <message>
            <source>A thinner ring for the weekly limit, drawn around the main one, in the margin between the ring and the notch edge.</source>
            <translation>Haftalik limit uchun ingichkaroq halqa, asosiy halqa atrofida, halqa va notch cheti orasidagi boʻshliqda chiziladi.</translation>
        </message>
        <message>
            <source>Linux refused this — try moving Quibcrest to the applications folder.</source>
            <translation>Linux rad etdi — Quibcrestni ilovalar jildiga koʻchirib koʻring.</translation>
        </message>
        <message>
            <source>Sun</source>
            <translation>Ya</translation>
        </message>
        <message>
            <source>Mon</source>
            <translation>Du</translation>
        </message>
        <message>
            <source>Tue</source>
            <translation>Se</translation>
        </message>
        <message>
            <source>Wed</source>
            <translation>Ch</translation>
        </message>
        <message>
            <source>Thu</source>
            <translation>Pa</translation>
        </message>
        <message>
            <source>Fri</source>
            <translation>Ju</translation>
        </message>
        <message>
            <source>Sat</source>
            <translation>Sh</translation>
        </message>
        <message>
            <source>Window %1</source>
            <translation>%1-oraliq</translation>
        </message>
    </context>
</TS>
