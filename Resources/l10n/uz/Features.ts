<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uz">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Daily pace</source>
            <translation>Kunlik sur’at</translation>
        </message>
        <message>
            <source>%1% deficit</source>
            <translation>%1% kamomad</translation>
        </message>
        <message>
            <source>%1% reserved</source>
            <translation>%1% zaxira</translation>
        </message>
        <message>
            <source>%1% used</source>
            <translation>%1% sarflangan</translation>
        </message>
        <message>
            <source>Spent</source>
            <translation>Sarflangan</translation>
        </message>
        <message>
            <source>Remaining</source>
            <translation>Qolgan</translation>
        </message>
        <message>
            <source>Funded</source>
            <translation>To‘ldirilgan</translation>
        </message>
        <message>
            <source>Very slow</source>
            <translation>Juda sekin</translation>
        </message>
        <message>
            <source>Smooth</source>
            <translation>Ravon</translation>
        </message>
        <message>
            <source>Very fast</source>
            <translation>Juda tez</translation>
        </message>
        <message>
            <source>Model size</source>
            <translation>Model hajmi</translation>
        </message>
        <message>
            <source>Memory</source>
            <translation>Xotira</translation>
        </message>
        <message>
            <source>VRAM</source>
            <translation>VRAM</translation>
        </message>
        <message>
            <source>RAM</source>
            <translation>RAM</translation>
        </message>
        <message>
            <source>Unavailable</source>
            <translation>Mavjud emas</translation>
        </message>
        <message>
            <source>Last speed (derived)</source>
            <translation>Oxirgi tezlik (hisoblangan)</translation>
        </message>
        <message>
            <source>Not measured</source>
            <translation>O‘lchanmagan</translation>
        </message>
        <message>
            <source>Speed band</source>
            <translation>Tezlik oralig‘i</translation>
        </message>
        <message>
            <source>Context limit</source>
            <translation>Kontekst chegarasi</translation>
        </message>
        <message>
            <source>Quantization</source>
            <translation>Kvantlash</translation>
        </message>
        <message>
            <source>Pending</source>
            <translation>Kutilmoqda</translation>
        </message>
        <message>
            <source>Unloads</source>
            <translation>Yuklamadan chiqarish</translation>
        </message>
        <message>
            <source>Measured</source>
            <translation>O‘lchangan</translation>
        </message>
        <message>
            <source>Context used</source>
            <translation>Ishlatilgan kontekst</translation>
        </message>
        <message>
            <source>Tokens today</source>
            <translation>Bugungi tokenlar</translation>
        </message>
        <message>
            <source>Requests today</source>
            <translation>Bugungi so‘rovlar</translation>
        </message>
        <message>
            <source>Reasoning share</source>
            <translation>Fikrlash ulushi</translation>
        </message>
        <message>
            <source>Draft accepted</source>
            <translation>Qabul qilingan qoralama</translation>
        </message>
    </context>
</TS>
