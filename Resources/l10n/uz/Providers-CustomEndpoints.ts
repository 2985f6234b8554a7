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
        <message>
            <source>Test</source>
            <translation>Sinash</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Tahrirlash</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Oʻchirish</translation>
        </message>
        <message>
            <source>e.g. My OpenRouter, Local vLLM</source>
            <translation>mas. Mening OpenRouter, mahalliy vLLM</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nomi</translation>
        </message>
        <message>
            <source>Base URL</source>
            <translation>Asosiy URL</translation>
        </message>
        <message>
            <source>sk-... (optional for local)</source>
            <translation>sk-... (mahalliy uchun ixtiyoriy)</translation>
        </message>
        <message>
            <source>API Key</source>
            <translation>API kaliti</translation>
        </message>
        <message>
            <source>Auth Header</source>
            <translation>Autentifikatsiya sarlavhasi</translation>
        </message>
        <message>
            <source>Test Connection &amp; Fetch Models</source>
            <translation>Ulanishni sinash va modellarni olish</translation>
        </message>
        <message>
            <source>Model name (e.g. gpt-4o, llama-3.3)</source>
            <translation>Model nomi (mas. gpt-4o, llama-3.3)</translation>
        </message>
        <message>
            <source>Model</source>
            <translation>Model</translation>
        </message>
        <message>
            <source>Upload Custom Image...</source>
            <translation>Oʻz rasmingizni yuklash…</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>Olib tashlash</translation>
        </message>
        <message>
            <source>Appearance &amp; Icon</source>
            <translation>Koʻrinish va belgi</translation>
        </message>
        <message>
            <source>Ring Accent</source>
            <translation>Halqa urgʻusi</translation>
        </message>
        <message>
            <source>Icon</source>
            <translation>Belgi</translation>
        </message>
        <message>
            <source>USD ($)</source>
            <translation>USD ($)</translation>
        </message>
        <message>
            <source>Tokens (Millions)</source>
            <translation>Tokenlar (million)</translation>
        </message>
        <message>
            <source>e.g. 10.0 (leave empty for unlimited)</source>
            <translation>mas. 10.0 (cheklovsiz uchun boʻsh qoldiring)</translation>
        </message>
        <message>
            <source>Monthly Budget (M tokens)</source>
            <translation>Oylik byudjet (mln token)</translation>
        </message>
        <message>
            <source>e.g. 2.5</source>
            <translation>mas. 2.5</translation>
        </message>
        <message>
            <source>Tokens Used (M tokens)</source>
            <translation>Ishlatilgan tokenlar (mln)</translation>
        </message>
        <message>
            <source>e.g. 20.00 (leave empty for unlimited)</source>
            <translation>mas. 20.00 (cheklovsiz uchun boʻsh qoldiring)</translation>
        </message>
        <message>
            <source>Monthly Budget ($)</source>
            <translation>Oylik byudjet ($)</translation>
        </message>
        <message>
            <source>e.g. 4.25</source>
            <translation>mas. 4.25</translation>
        </message>
        <message>
            <source>Current Spend ($)</source>
            <translation>Joriy xarajat ($)</translation>
        </message>
        <message>
            <source>Show token count instead of percentage (%)</source>
            <translation>Foiz (%) oʻrniga tokenlar sonini koʻrsatish</translation>
        </message>
        <message>
            <source>Show dollar amount ($) instead of percentage (%)</source>
            <translation>Foiz (%) oʻrniga dollar miqdorini ($) koʻrsatish</translation>
        </message>
        <message>
            <source>Show remaining budget instead of spent</source>
            <translation>Xarajat oʻrniga qolgan byudjetni koʻrsatish</translation>
        </message>
        <message>
            <source>Reset Tokens</source>
            <translation>Tokenlarni nollash</translation>
        </message>
        <message>
            <source>Reset Spend</source>
            <translation>Xarajatni nollash</translation>
        </message>
        <message>
            <source>Monthly Budget &amp; Spend Tracking</source>
            <translation>Oylik byudjet va xarajatlarni kuzatish</translation>
        </message>
        <message>
            <source>Tracking Unit</source>
            <translation>Kuzatish birligi</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Bekor qilish</translation>
        </message>
        <message>
            <source>Save Endpoint</source>
            <translation>Endpointni saqlash</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>Koʻrsatish</translation>
        </message>
        <message>
            <source>Testing…</source>
            <translation>Sinalmoqda…</translation>
        </message>
        <message>
            <source>%1 (%2 ms)</source>
            <translation>%1 (%2 ms)</translation>
        </message>
        <message>
            <source>Select a model...</source>
            <translation>Model tanlang…</translation>
        </message>
        <message>
            <source>Images (*.png *.jpg *.jpeg *.svg *.gif *.bmp *.webp)</source>
            <translation>Rasmlar (*.png *.jpg *.jpeg *.svg *.gif *.bmp *.webp)</translation>
        </message>
        <message>
            <source>Add Endpoint</source>
            <translation>Endpoint qoʻshish</translation>
        </message>
        <message>
            <source>Custom Endpoints</source>
            <translation>Maxsus endpointlar</translation>
        </message>
        <message>
            <source>Connect any OpenAI-compatible API, local inference runtime, or custom proxy.</source>
            <translation>OpenAI bilan mos har qanday API, mahalliy xulosa muhiti yoki maxsus proksini ulang.</translation>
        </message>
        <message>
            <source>Configured Endpoints</source>
            <translation>Sozlangan endpointlar</translation>
        </message>
        <message>
            <source>No custom endpoints yet. Click 'Add Endpoint' or pick a Quick Template to get started.</source>
            <translation>Hali maxsus endpointlar yoʻq. Boshlash uchun „Endpoint qoʻshish“ tugmasini bosing yoki tezkor shablonni tanlang.</translation>
        </message>
        <message>
            <source>Hide Templates</source>
            <translation>Shablonlarni yashirish</translation>
        </message>
        <message>
            <source>Quick Templates</source>
            <translation>Tezkor shablonlar</translation>
        </message>
        <message>
            <source>Scanning…</source>
            <translation>Qidirilmoqda…</translation>
        </message>
        <message>
            <source>Scan Local Engines</source>
            <translation>Mahalliy dvigatellarni qidirish</translation>
        </message>
        <message>
            <source>New Custom Endpoint</source>
            <translation>Yangi maxsus endpoint</translation>
        </message>
        <message>
            <source>Edit Endpoint</source>
            <translation>Endpointni tahrirlash</translation>
        </message>
        <message>
            <source>Discovered Local Services:</source>
            <translation>Topilgan mahalliy xizmatlar:</translation>
        </message>
        <message>
            <source>Add to Endpoints</source>
            <translation>Endpointlarga qoʻshish</translation>
        </message>
        <message>
            <source>Choose a preset to pre-fill settings:</source>
            <translation>Sozlamalarni oldindan toʻldirish uchun andozani tanlang:</translation>
        </message>
        <message>
            <source>The API key of %1 could not be removed from the keyring.</source>
            <translation>%1 API kalitini kalitlar toʻplamidan oʻchirib boʻlmadi.</translation>
        </message>
    </context>
</TS>
