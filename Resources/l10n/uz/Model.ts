<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uz">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>just now</source>
            <translation>hozirgina</translation>
        </message>
        <message>
            <source>%1 hr %2 min</source>
            <translation>%1 soat %2 daq.</translation>
        </message>
        <message>
            <source>%1 hr</source>
            <translation>%1 soat</translation>
        </message>
        <message>
            <source>%1 min</source>
            <translation>%1 daq.</translation>
        </message>
        <message>
            <source>%1 ago</source>
            <translation>%1 oldin</translation>
        </message>
        <message>
            <source>Resets in %1 min</source>
            <translation>Yangilanishgacha %1 daq.</translation>
        </message>
        <message>
            <source>Resets %1</source>
            <translation>Yangilanish: %1</translation>
        </message>
        <message>
            <source>Resets in %1 Days %2h</source>
            <translation>Yangilanishgacha %1 kun %2 soat</translation>
        </message>
        <message>
            <source>Resets in %1 Day %2h</source>
            <translation>Yangilanishgacha %1 kun %2 soat</translation>
        </message>
        <message>
            <source>Resets in %1h %2m</source>
            <translation>Yangilanishgacha %1 soat %2 daq.</translation>
        </message>
        <message>
            <source>&lt;1m</source>
            <translation>&lt;1 daq.</translation>
        </message>
        <message>
            <source>%1h %2m</source>
            <translation>%1 soat %2 daq.</translation>
        </message>
        <message>
            <source>%1m</source>
            <translation>%1 daq.</translation>
        </message>
        <message>
            <source>Reset date</source>
            <translation>Yangilanish sanasi</translation>
        </message>
        <message>
            <source>Minutes under an hour; otherwise the reset date and time.</source>
            <translation>Bir soatdan kam qolganda daqiqalar, aks holda yangilanish sanasi va vaqti.</translation>
        </message>
        <message>
            <source>Time remaining</source>
            <translation>Qolgan vaqt</translation>
        </message>
        <message>
            <source>Time until usage resets, such as 3 Days 3h or 3h 20m.</source>
            <translation>Foydalanish limiti yangilanguncha qolgan vaqt, masalan, 3 kun 3 soat yoki 3 soat 20 daq.</translation>
        </message>
        <message>
            <source>Online</source>
            <translation>Onlayn</translation>
        </message>
        <message>
            <source>Slow</source>
            <translation>Sekin</translation>
        </message>
        <message>
            <source>Unreachable</source>
            <translation>Ulanib boʻlmaydi</translation>
        </message>
        <message>
            <source>Not Checked</source>
            <translation>Tekshirilmagan</translation>
        </message>
        <message>
            <source>Generating</source>
            <translation>Yaratilmoqda</translation>
        </message>
        <message>
            <source>Reading prompt</source>
            <translation>Prompt oʻqilmoqda</translation>
        </message>
        <message>
            <source>Prompt</source>
            <translation>Prompt</translation>
        </message>
        <message>
            <source>%1 · %2 queued</source>
            <translation>%1 · navbatda: %2</translation>
        </message>
        <message>
            <source>%1 tokens</source>
            <translation>%1 token</translation>
        </message>
        <message>
            <source>%1 in · %2 out</source>
            <translation>%1 kirish · %2 chiqish</translation>
        </message>
        <message>
            <source>via %1</source>
            <translation>%1 orqali</translation>
        </message>
        <message>
            <source>Sign in to %1</source>
            <translation>%1 hisobiga kirish</translation>
        </message>
        <message>
            <source>Open %1</source>
            <translation>%1 ilovasini ochish</translation>
        </message>
        <message>
            <source>Sign in to %1 to read this account.</source>
            <translation>Bu hisobni oʻqish uchun %1 hisobiga kiring.</translation>
        </message>
        <message>
            <source>Ensure Antigravity IDE is running to read this account.</source>
            <translation>Bu hisobni oʻqish uchun Antigravity IDE ishlab turganiga ishonch hosil qiling.</translation>
        </message>
        <message>
            <source>Sign in with %1 to read this account.</source>
            <translation>Bu hisobni oʻqish uchun %1 orqali kiring.</translation>
        </message>
        <message>
            <source>Sign out in the %1 window to use another account.</source>
            <translation>Boshqa hisobdan foydalanish uchun %1 oynasida hisobdan chiqing.</translation>
        </message>
        <message>
            <source>Switch accounts in %1; the notch follows.</source>
            <translation>Hisobni %1 ichida almashtiring; notch ham unga moslashadi.</translation>
        </message>
        <message>
            <source>Switch accounts in the tool that owns it; the notch follows.</source>
            <translation>Hisobni u tegishli boʻlgan vositada almashtiring; notch ham unga moslashadi.</translation>
        </message>
        <message>
            <source>Signs out of %1 — the session belongs to Quibcrest.</source>
            <translation>%1 hisobidan chiqiladi — bu seans Quibcrestga tegishli.</translation>
        </message>
        <message>
            <source>You stay signed in to %1 — end that session in %1 itself.</source>
            <translation>%1 hisobidan chiqilmaydi — bu seansni bevosita %1 ichida yakunlang.</translation>
        </message>
        <message>
            <source>You stay signed in to the tool that owns the account.</source>
            <translation>Hisob tegishli boʻlgan vositadagi seansingiz saqlanib qoladi.</translation>
        </message>
        <message>
            <source>Sign in to Claude Code to read your usage</source>
            <translation>Foydalanish maʼlumotlarini koʻrish uchun Claude Code hisobiga kiring</translation>
        </message>
        <message>
            <source>Sign in to Claude Code in ~/.claude-%1 to read your usage</source>
            <translation>Foydalanish maʼlumotlarini koʻrish uchun ~/.claude-%1 ichida Claude Code hisobiga kiring</translation>
        </message>
        <message>
            <source>Sign in to Cursor in the editor</source>
            <translation>Muharrirda Cursor hisobiga kiring</translation>
        </message>
        <message>
            <source>Sign in to Codex to read your usage</source>
            <translation>Foydalanish maʼlumotlarini koʻrish uchun Codex hisobiga kiring</translation>
        </message>
        <message>
            <source>Sign in to DeepSeek Platform to read your usage</source>
            <translation>Foydalanish maʼlumotlarini koʻrish uchun DeepSeek Platform hisobiga kiring</translation>
        </message>
        <message>
            <source>Sign in to QianwenAI to read your Token Plan usage</source>
            <translation>Token Plan boʻyicha foydalanish maʼlumotlarini koʻrish uchun QianwenAI hisobiga kiring</translation>
        </message>
        <message>
            <source>Sign in to Codex in ~/.codex-%1 to read your usage</source>
            <translation>Foydalanish maʼlumotlarini koʻrish uchun ~/.codex-%1 ichida Codex hisobiga kiring</translation>
        </message>
        <message>
            <source>Sign in to Antigravity to read your usage</source>
            <translation>Foydalanish maʼlumotlarini koʻrish uchun Antigravity hisobiga kiring</translation>
        </message>
        <message>
            <source>Sign in to Antigravity in ~/.gemini/antigravity-%1 to read your usage</source>
            <translation>Foydalanish maʼlumotlarini koʻrish uchun ~/.gemini/antigravity-%1 ichida Antigravity hisobiga kiring</translation>
        </message>
        <message>
            <source>Set up a GLM Coding Plan key for a coding tool to read your usage</source>
            <translation>Foydalanish maʼlumotlarini koʻrish uchun dasturlash vositasida GLM Coding Plan kalitini sozlang</translation>
        </message>
        <message>
            <source>Sign in with GitHub CLI to read your Copilot usage</source>
            <translation>Copilot foydalanish maʼlumotlarini koʻrish uchun GitHub CLI orqali kiring</translation>
        </message>
        <message>
            <source>Connect the Go plan in OpenCode to read your usage</source>
            <translation>Foydalanish maʼlumotlarini koʻrish uchun OpenCode ichida Go tarifini ulang</translation>
        </message>
        <message>
            <source>Sign in with the Command Code app to read your usage</source>
            <translation>Foydalanish maʼlumotlarini koʻrish uchun Command Code ilovasi orqali kiring</translation>
        </message>
        <message>
            <source>Sign in with kiro-cli to read your usage</source>
            <translation>Foydalanish maʼlumotlarini koʻrish uchun kiro-cli orqali kiring</translation>
        </message>
        <message>
            <source>Enter an Ollama API key in Settings, or export OLLAMA_API_KEY</source>
            <translation>Sozlamalarda Ollama API kalitini kiriting yoki OLLAMA_API_KEY oʻzgaruvchisini eksport qiling</translation>
        </message>
        <message>
            <source>Start Ollama to monitor your local models</source>
            <translation>Mahalliy modellarni kuzatish uchun Ollama ilovasini ishga tushiring</translation>
        </message>
        <message>
            <source>Start LM Studio's server to monitor your local models</source>
            <translation>Mahalliy modellarni kuzatish uchun LM Studio serverini ishga tushiring</translation>
        </message>
        <message>
            <source>Sign in to %1 to read your usage</source>
            <translation>Foydalanish maʼlumotlarini koʻrish uchun %1 hisobiga kiring</translation>
        </message>
        <message>
            <source>%1% Used · %2% left</source>
            <translation>%1% ishlatildi · %2% qoldi</translation>
        </message>
        <message>
            <source>%1 left</source>
            <translation>%1 qoldi</translation>
        </message>
        <message>
            <source>%1 used</source>
            <translation>%1 ishlatildi</translation>
        </message>
        <message>
            <source>Couldn't read usage — %1</source>
            <translation>Foydalanish maʼlumotlarini oʻqib boʻlmadi — %1</translation>
        </message>
        <message>
            <source>Claude Code emptied this profile's saved login — it does that to every profile at once after it updates itself. Sign in again to %1 to read your usage.</source>
            <translation>Claude Code bu profilning saqlangan kirish maʼlumotlarini tozalab yubordi — u oʻzini yangilagandan keyin buni barcha profillar bilan birdaniga qiladi. Foydalanish maʼlumotlarini koʻrish uchun %1 hisobiga qayta kiring.</translation>
        </message>
        <message>
            <source>Linux refused Quibcrest access to %1's saved login. Use Allow access… in Settings to ask again.</source>
            <translation>Linux Quibcrestga %1 uchun saqlangan kirish maʼlumotlariga kirish ruxsatini bermadi. Qayta soʻrash uchun Sozlamalardagi «Kirishga ruxsat berish…» tugmasidan foydalaning.</translation>
        </message>
        <message>
            <source>%1 until %2</source>
            <translation>%1 (%2 gacha)</translation>
        </message>
        <message>
            <source>%1 limit reached</source>
            <translation>%1: limitga yetildi</translation>
        </message>
        <message>
            <source>Its %1 limit is spent — resets %2</source>
            <translation>«%1» limiti tugadi — yangilanish: %2</translation>
        </message>
        <message>
            <source>Its %1 limit is spent.</source>
            <translation>«%1» limiti tugadi.</translation>
        </message>
        <message>
            <source>%1 is at %2%</source>
            <translation>%1: %2% ishlatildi</translation>
        </message>
        <message>
            <source>%1% of its %2 limit used.</source>
            <translation>«%2» limitining %1% qismi ishlatildi.</translation>
        </message>
        <message>
            <source>%1 has reset</source>
            <translation>%1 yangilandi</translation>
        </message>
        <message>
            <source>Its %1 limit is available again.</source>
            <translation>«%1» limiti yana mavjud.</translation>
        </message>
        <message>
            <source>Loaded in %1.</source>
            <translation>%1 ichida yuklangan.</translation>
        </message>
        <message>
            <source>Current session</source>
            <translation>Joriy seans</translation>
        </message>
        <message>
            <source>All models</source>
            <translation>Barcha modellar</translation>
        </message>
        <message>
            <source>Daily quota</source>
            <translation>Kunlik kvota</translation>
        </message>
        <message>
            <source>The service's answer was too large to read.</source>
            <translation>Xizmat javobi oʻqish uchun juda katta edi.</translation>
        </message>
        <message>
            <source>LM Studio returned HTTP %1. Check the server address and configuration.</source>
            <translation>LM Studio HTTP %1 qaytardi. Server manzili va sozlamalarini tekshiring.</translation>
        </message>
        <message>
            <source>Use an HTTP address on this computer, such as http://127.0.0.1:1234.</source>
            <translation>Shu kompyuterdagi HTTP manzildan foydalaning, masalan http://127.0.0.1:1234.</translation>
        </message>
        <message>
            <source>LM Studio server unavailable. Start the server in LM Studio's Developer tab and check the address.</source>
            <translation>LM Studio serveri mavjud emas. Serverni LM Studio’ning Developer bo‘limida ishga tushiring va manzilni tekshiring.</translation>
        </message>
        <message>
            <source>This server did not return an LM Studio model listing.</source>
            <translation>Bu server LM Studio modellar ro‘yxatini qaytarmadi.</translation>
        </message>
        <message>
            <source>LM Studio requires an API token. Create one in LM Studio → Developer → Server Settings and paste it in Settings → LM Studio.</source>
            <translation>LM Studio API tokenini talab qiladi. Uni LM Studio → Developer → Server Settings’da yarating va Sozlamalar → LM Studio’ga qo‘ying.</translation>
        </message>
        <message>
            <source>Server reachable · No models loaded</source>
            <translation>Server ulanishga tayyor · Yuklangan model yo‘q</translation>
        </message>
        <message>
            <source>1 model loaded</source>
            <translation>1 ta model yuklangan</translation>
        </message>
        <message>
            <source>%1 models loaded</source>
            <translation>%1 ta model yuklangan</translation>
        </message>
        <message>
            <source>%1 %2 · Context limit %3 · Quantization %4</source>
            <translation>%1 %2 · Kontekst chegarasi %3 · Kvantlash %4</translation>
        </message>
        <message>
            <source>unavailable</source>
            <translation>mavjud emas</translation>
        </message>
        <message>
            <source>Ollama returned HTTP %1. Check the server address and configuration.</source>
            <translation>Ollama HTTP %1 qaytardi. Server manzili va sozlamalarini tekshiring.</translation>
        </message>
        <message>
            <source>Use an HTTP address on this computer, such as http://127.0.0.1:11434.</source>
            <translation>Shu kompyuterdagi HTTP manzildan foydalaning, masalan http://127.0.0.1:11434.</translation>
        </message>
        <message>
            <source>Ollama server unavailable. Open Ollama and check the server address.</source>
            <translation>Ollama serveri mavjud emas. Ollama’ni oching va server manzilini tekshiring.</translation>
        </message>
        <message>
            <source>This server did not return an Ollama model listing.</source>
            <translation>Bu server Ollama modellar ro‘yxatini qaytarmadi.</translation>
        </message>
        <message>
            <source>Connecting to %1…</source>
            <translation>%1 ga ulanmoqda…</translation>
        </message>
        <message>
            <source>no response</source>
            <translation>javob yo‘q</translation>
        </message>
        <message>
            <source>Too many requests; Quibcrest asks again later.</source>
            <translation>So‘rovlar juda ko‘p; Quibcrest keyinroq yana so‘raydi.</translation>
        </message>
        <message>
            <source>Sign-in needed.</source>
            <translation>Kirish kerak.</translation>
        </message>
        <message>
            <source>Access to the saved login was refused.</source>
            <translation>Saqlangan kirishga ruxsat berilmadi.</translation>
        </message>
        <message>
            <source>The saved login has expired.</source>
            <translation>Saqlangan kirish muddati tugagan.</translation>
        </message>
        <message>
            <source>The saved login was emptied by its owner.</source>
            <translation>Saqlangan kirishni egasi tozalab yubordi.</translation>
        </message>
        <message>
            <source>The service could not be reached.</source>
            <translation>Xizmatga ulanib bo‘lmadi.</translation>
        </message>
        <message>
            <source>The request was cancelled.</source>
            <translation>So‘rov bekor qilindi.</translation>
        </message>
        <message>
            <source>unknown error</source>
            <translation>nomaʼlum xato</translation>
        </message>
    </context>
</TS>
