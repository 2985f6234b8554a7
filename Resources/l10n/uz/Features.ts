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
        <message>
            <source>No unused resets</source>
            <translation>Foydalanilmagan qayta tiklash yo‘q</translation>
        </message>
        <message>
            <source>1 unused reset</source>
            <translation>1 ta foydalanilmagan qayta tiklash</translation>
        </message>
        <message>
            <source>%1 unused resets</source>
            <translation>%1 ta foydalanilmagan qayta tiklash</translation>
        </message>
        <message>
            <source>Expires %1</source>
            <translation>Muddati tugaydi: %1</translation>
        </message>
        <message>
            <source>Next expires %1</source>
            <translation>Keyingi muddat: %1</translation>
        </message>
        <message>
            <source>Unused resets</source>
            <translation>Foydalanilmagan qayta tiklashlar</translation>
        </message>
        <message>
            <source>Lifetime tokens</source>
            <translation>Jami tokenlar</translation>
        </message>
        <message>
            <source>Peak tokens</source>
            <translation>Eng ko‘p tokenlar</translation>
        </message>
        <message>
            <source>Longest chat</source>
            <translation>Eng uzun suhbat</translation>
        </message>
        <message>
            <source>Current streak</source>
            <translation>Joriy ketma-ketlik</translation>
        </message>
        <message>
            <source>Longest streak</source>
            <translation>Eng uzun ketma-ketlik</translation>
        </message>
        <message>
            <source>Today</source>
            <translation>Bugun</translation>
        </message>
        <message>
            <source>30-day tokens</source>
            <translation>30 kunlik tokenlar</translation>
        </message>
        <message>
            <source>peak %1</source>
            <translation>eng yuqori %1</translation>
        </message>
        <message>
            <source>Tokens</source>
            <translation>Tokenlar</translation>
        </message>
        <message>
            <source>Cost</source>
            <translation>Narx</translation>
        </message>
        <message>
            <source>Requests</source>
            <translation>So‘rovlar</translation>
        </message>
        <message>
            <source>API keys</source>
            <translation>API kalitlari</translation>
        </message>
        <message>
            <source>Off-peak pricing · baseline</source>
            <translation>Tig‘iz bo‘lmagan narx · asosiy</translation>
        </message>
        <message>
            <source>Peak pricing · 2× off-peak</source>
            <translation>Tig‘iz narx · 2× oddiy</translation>
        </message>
        <message>
            <source>Next off-peak</source>
            <translation>Keyingi oddiy vaqt</translation>
        </message>
        <message>
            <source>Next peak</source>
            <translation>Keyingi tig‘iz vaqt</translation>
        </message>
        <message>
            <source>Usage details</source>
            <translation>Foydalanish tafsilotlari</translation>
        </message>
        <message>
            <source>Pricing</source>
            <translation>Narx</translation>
        </message>
        <message>
            <source>Daily tokens</source>
            <translation>Kunlik tokenlar</translation>
        </message>
        <message>
            <source>Daily cost</source>
            <translation>Kunlik narx</translation>
        </message>
        <message>
            <source>%1 · Local</source>
            <translation>%1 · Mahalliy</translation>
        </message>
        <message>
            <source>%1 Usage</source>
            <translation>%1 sarfi</translation>
        </message>
        <message>
            <source>working</source>
            <translation>ishlamoqda</translation>
        </message>
        <message>
            <source>waiting</source>
            <translation>kutmoqda</translation>
        </message>
        <message>
            <source>complete</source>
            <translation>tugallandi</translation>
        </message>
        <message>
            <source>idle</source>
            <translation>bo‘sh</translation>
        </message>
        <message>
            <source>and %1 more</source>
            <translation>va yana %1 ta</translation>
        </message>
        <message>
            <source>%1 Reset</source>
            <translation>%1 tiklandi</translation>
        </message>
        <message>
            <source>%1 Limit Reached</source>
            <translation>%1: limitga yetildi</translation>
        </message>
        <message>
            <source>%1 Weekly Limit</source>
            <translation>%1: haftalik limit</translation>
        </message>
        <message>
            <source>%1 limit refreshed</source>
            <translation>%1: limit yangilandi</translation>
        </message>
        <message>
            <source>%1 limit is spent</source>
            <translation>%1: limit tugadi</translation>
        </message>
        <message>
            <source>Quota is available (0% used)</source>
            <translation>Kvota mavjud (0% ishlatilgan)</translation>
        </message>
        <message>
            <source>Session limit reached (100% used)</source>
            <translation>Sessiya limitiga yetildi (100% ishlatilgan)</translation>
        </message>
        <message>
            <source>Weekly limit reached (100% used)</source>
            <translation>Haftalik limitga yetildi (100% ishlatilgan)</translation>
        </message>
        <message>
            <source>Next reset</source>
            <translation>Keyingi tiklanish</translation>
        </message>
        <message>
            <source>Resets at</source>
            <translation>Tiklanish vaqti</translation>
        </message>
    </context>
</TS>
