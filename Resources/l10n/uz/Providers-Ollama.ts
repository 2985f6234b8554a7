<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uz">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Enter an Ollama API key below, or export OLLAMA_API_KEY in your shell.</source>
            <translation>Quyida Ollama API kalitini kiriting yoki shell’da OLLAMA_API_KEY ni export qiling.</translation>
        </message>
        <message>
            <source>Monthly usage</source>
            <translation>Oylik foydalanish</translation>
        </message>
        <message>
            <source>Session usage</source>
            <translation>Seans bo‘yicha foydalanish</translation>
        </message>
        <message>
            <source>Weekly usage</source>
            <translation>Haftalik foydalanish</translation>
        </message>
        <message>
            <source>No Ollama usage recorded yet for this period.</source>
            <translation>Bu davr uchun Ollama’dan foydalanish hali qayd etilmagan.</translation>
        </message>
        <message>
            <source>Check connection</source>
            <translation>Ulanishni tekshirish</translation>
        </message>
        <message>
            <source>Apply</source>
            <translation>Qo‘llash</translation>
        </message>
        <message>
            <source>Monitoring off.</source>
            <translation>Kuzatuv o‘chirilgan.</translation>
        </message>
        <message>
            <source>Checking Ollama…</source>
            <translation>Ollama tekshirilmoqda…</translation>
        </message>
        <message>
            <source>Connecting to Ollama…</source>
            <translation>Ollama’ga ulanilmoqda…</translation>
        </message>
        <message>
            <source>Listening at %1</source>
            <translation>%1 manzilida tinglanmoqda</translation>
        </message>
        <message>
            <source>Generation speed received for %1 model(s).</source>
            <translation>%1 ta model uchun generatsiya tezligi olindi.</translation>
        </message>
        <message>
            <source>Waiting for a completed response through this address.</source>
            <translation>Ushbu manzil orqali yakunlangan javob kutilmoqda.</translation>
        </message>
        <message>
            <source>Set your chat client's Ollama address to the one above, or run this in a terminal:</source>
            <translation>Chat mijozingizdagi Ollama manzilini yuqoridagisiga o‘rnating yoki terminalda buni ishga tushiring:</translation>
        </message>
        <message>
            <source>Keep Quibcrest open. Speed appears after each completed native Ollama response. Requests sent directly to the server address only provide model detection here.</source>
            <translation>Quibcrest’ni ochiq qoldiring. Tezlik har bir yakunlangan asl Ollama javobidan keyin ko‘rinadi. To‘g‘ridan-to‘g‘ri server manziliga yuborilgan so‘rovlar bu yerda faqat modellarni aniqlash uchun xizmat qiladi.</translation>
        </message>
        <message>
            <source>Monitor Ollama</source>
            <translation>Ollama’ni kuzatish</translation>
        </message>
        <message>
            <source>Open Ollama</source>
            <translation>Ollama’ni ochish</translation>
        </message>
        <message>
            <source>Server address</source>
            <translation>Server manzili</translation>
        </message>
        <message>
            <source>Ollama server address</source>
            <translation>Ollama server manzili</translation>
        </message>
        <message>
            <source>Detected models appear in Accounts → Connected. Model loading and unloading is checked every second.</source>
            <translation>Aniqlangan modellar Hisoblar → Ulangan bo‘limida ko‘rinadi. Modellarning yuklanishi va bo‘shatilishi har soniyada tekshiriladi.</translation>
        </message>
        <message>
            <source>Measure speed and thinking</source>
            <translation>Tezlik va fikrlashni o‘lchash</translation>
        </message>
        <message>
            <source>To measure responses, point your chat client to http://127.0.0.1:11435 and keep Quibcrest open.</source>
            <translation>Javoblarni o‘lchash uchun chat mijozingizni http://127.0.0.1:11435 ga yo‘naltiring va Quibcrest’ni ochiq qoldiring.</translation>
        </message>
        <message>
            <source>Speed and thinking</source>
            <translation>Tezlik va fikrlash</translation>
        </message>
        <message>
            <source>The saved Ollama API key could not be removed from the keyring.</source>
            <translation>Saqlangan Ollama API kalitini kalitlar toʻplamidan oʻchirib boʻlmadi.</translation>
        </message>
    </context>
</TS>
