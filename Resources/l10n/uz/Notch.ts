<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uz">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Right</source>
            <translation>O‘ngda</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>Chapda</translation>
        </message>
        <message>
            <source>Top</source>
            <translation>Tepada</translation>
        </message>
        <message>
            <source>Bottom</source>
            <translation>Pastda</translation>
        </message>
        <message>
            <source>Attached to the right-hand screen edge. Alt-drag to move up or down.</source>
            <translation>Ekranning o‘ng chetiga biriktirilgan. Yuqoriga yoki pastga surish uchun Alt bilan torting.</translation>
        </message>
        <message>
            <source>Attached to the left-hand screen edge. Alt-drag to move up or down.</source>
            <translation>Ekranning chap chetiga biriktirilgan. Yuqoriga yoki pastga surish uchun Alt bilan torting.</translation>
        </message>
        <message>
            <source>A wide bar across the top, readings side by side. On a screen with a notch of its own it runs up to meet it, so the two read as one shape.</source>
            <translation>Tepadagi keng panel, ko‘rsatkichlar yonma-yon. O‘z kesigi bor ekranda u kesikkacha yetib boradi va ikkalasi bitta shakldek ko‘rinadi.</translation>
        </message>
        <message>
            <source>Attached to the bottom screen edge. Alt-drag to move left or right.</source>
            <translation>Ekranning pastki chetiga biriktirilgan. Chapga yoki o‘ngga surish uchun Alt bilan torting.</translation>
        </message>
        <message>
            <source>Keep open</source>
            <translation>Ochiq qoldirish</translation>
        </message>
        <message>
            <source>Refresh now</source>
            <translation>Hozir yangilash</translation>
        </message>
        <message>
            <source>Move to</source>
            <translation>Koʻchirish</translation>
        </message>
    </context>
</TS>
