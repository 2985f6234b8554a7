<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uz">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>The address must start with http:// or https://</source>
            <translation>Manzil http:// yoki https:// bilan boshlanishi kerak</translation>
        </message>
        <message>
            <source>The endpoint did not answer in time</source>
            <translation>Endpoint o‘z vaqtida javob bermadi</translation>
        </message>
        <message>
            <source>Could not reach the endpoint</source>
            <translation>Endpoint’ga ulanib bo‘lmadi</translation>
        </message>
        <message>
            <source>Not an HTTP endpoint</source>
            <translation>Bu HTTP endpoint emas</translation>
        </message>
        <message>
            <source>The endpoint answered %1</source>
            <translation>Endpoint %1 bilan javob berdi</translation>
        </message>
        <message>
            <source>Custom Endpoint</source>
            <translation>Maxsus endpoint</translation>
        </message>
        <message>
            <source>Configure endpoint details and credentials in Settings.</source>
            <translation>Endpoint tafsilotlari va hisob ma’lumotlarini Sozlamalarda sozlang.</translation>
        </message>
        <message>
            <source>Tokens Used</source>
            <translation>Sarflangan tokenlar</translation>
        </message>
        <message>
            <source>Total Spend</source>
            <translation>Jami xarajat</translation>
        </message>
        <message>
            <source>Remaining Tokens</source>
            <translation>Qolgan tokenlar</translation>
        </message>
        <message>
            <source>Remaining Budget</source>
            <translation>Qolgan byudjet</translation>
        </message>
        <message>
            <source>%1 / %2 tokens remaining</source>
            <translation>%1 / %2 token qoldi</translation>
        </message>
        <message>
            <source>%1 / %2 remaining</source>
            <translation>%1 / %2 qoldi</translation>
        </message>
        <message>
            <source>Monthly Tokens</source>
            <translation>Oylik tokenlar</translation>
        </message>
        <message>
            <source>Monthly Budget</source>
            <translation>Oylik byudjet</translation>
        </message>
        <message>
            <source>%1 / %2 tokens</source>
            <translation>%1 / %2 token</translation>
        </message>
        <message>
            <source>Tokens: %1</source>
            <translation>Tokenlar: %1</translation>
        </message>
        <message>
            <source>Spend: %1</source>
            <translation>Xarajat: %1</translation>
        </message>
        <message>
            <source>%1 / %2 left</source>
            <translation>%1 / %2 qoldi</translation>
        </message>
        <message>
            <source>%1 ms</source>
            <translation>%1 ms</translation>
        </message>
        <message>
            <source>URL must start with http:// or https:// and have a valid host.</source>
            <translation>URL http:// yoki https:// bilan boshlanishi va to‘g‘ri xostga ega bo‘lishi kerak.</translation>
        </message>
        <message>
            <source>This endpoint was deleted while you were editing it, so nothing was saved.</source>
            <translation>Siz tahrirlayotganda bu endpoint o‘chirildi, shuning uchun hech narsa saqlanmadi.</translation>
        </message>
        <message>
            <source>The API key could not be saved in the keyring, so nothing was saved.</source>
            <translation>API kalitini kalitlar to‘plamiga saqlab bo‘lmadi, shuning uchun hech narsa saqlanmadi.</translation>
        </message>
    </context>
</TS>
