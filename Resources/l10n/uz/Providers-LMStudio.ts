<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uz">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Apply</source>
            <translation>Qo‘llash</translation>
        </message>
        <message>
            <source>Check connection</source>
            <translation>Ulanishni tekshirish</translation>
        </message>
        <message>
            <source>Monitoring off.</source>
            <translation>Kuzatuv o‘chirilgan.</translation>
        </message>
        <message>
            <source>Checking LM Studio…</source>
            <translation>LM Studio tekshirilmoqda…</translation>
        </message>
        <message>
            <source>Connecting to LM Studio…</source>
            <translation>LM Studio’ga ulanmoqda…</translation>
        </message>
        <message>
            <source>The token could not be saved in the keyring.</source>
            <translation>Tokenni kalitlar to‘plamiga saqlab bo‘lmadi.</translation>
        </message>
        <message>
            <source>The token could not be removed from the keyring.</source>
            <translation>Tokenni kalitlar to‘plamidan olib tashlab bo‘lmadi.</translation>
        </message>
        <message>
            <source>A token is stored and sent with every request.</source>
            <translation>Token saqlangan va har bir so‘rov bilan yuboriladi.</translation>
        </message>
        <message>
            <source>Only needed when LM Studio's server requires a token (Developer → Server Settings). Without one, requests are sent with no Authorization header.</source>
            <translation>Faqat LM Studio serveri token talab qilganda kerak (Developer → Server Settings). Tokensiz so‘rovlar Authorization sarlavhasisiz yuboriladi.</translation>
        </message>
        <message>
            <source>Monitor LM Studio</source>
            <translation>LM Studioni kuzatish</translation>
        </message>
        <message>
            <source>Open LM Studio</source>
            <translation>LM Studioni ochish</translation>
        </message>
        <message>
            <source>LM Studio server address</source>
            <translation>LM Studio server manzili</translation>
        </message>
        <message>
            <source>API token</source>
            <translation>API tokeni</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Saqlash</translation>
        </message>
        <message>
            <source>Saved</source>
            <translation>Saqlandi</translation>
        </message>
        <message>
            <source>Activity, speed and tokens</source>
            <translation>Faollik, tezlik va tokenlar</translation>
        </message>
        <message>
            <source>What a model is doing comes from LM Studio's own status, polled several times a second. Speed, context use and token counts are read from ~/.lmstudio/server-logs; only the numbers are kept, never a prompt or a reply. Responses through the OpenAI-compatible endpoint carry no clock, so their speed is timed here and marked ~.</source>
            <translation>Model nima qilayotgani LM Studioning oʻz holatidan olinadi va soniyasiga bir necha marta soʻraladi. Tezlik, kontekst bandligi va tokenlar soni ~/.lmstudio/server-logs dan oʻqiladi; faqat raqamlar saqlanadi, hech qachon soʻrov yoki javob emas. OpenAI bilan mos endpoint orqali kelgan javoblarda vaqt yoʻq, shuning uchun ularning tezligi shu yerda oʻlchanadi va ~ bilan belgilanadi.</translation>
        </message>
        <message>
            <source>Loaded models appear in Accounts → Connected and are checked every second. Embedding models are not shown.</source>
            <translation>Yuklangan modellar Hisoblar → Ulangan boʻlimida chiqadi va har soniyada tekshiriladi. Embedding modellari koʻrsatilmaydi.</translation>
        </message>
        <message>
            <source>LM Studio sent a frame this version does not understand.</source>
            <translation>LM Studio bu versiya tushunmaydigan freym yubordi.</translation>
        </message>
        <message>
            <source>LM Studio did not answer in time.</source>
            <translation>LM Studio o‘z vaqtida javob bermadi.</translation>
        </message>
    </context>
</TS>
