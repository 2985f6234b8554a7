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
            <source>Resetting…</source>
            <translation>Yangilanmoqda…</translation>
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
            <source>Matches this computer's preferred language.</source>
            <translation>Bu kompyuterda afzal koʻrilgan tilga moslashadi.</translation>
        </message>
        <message>
            <source>Quibcrest uses this language even if this computer does not.</source>
            <translation>Bu kompyuter boshqa tildan foydalansa ham, Quibcrest shu tilda ishlaydi.</translation>
        </message>
        <message>
            <source>Follow System</source>
            <translation>Tizim boʻyicha</translation>
        </message>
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
            <source>Weekly Limit</source>
            <translation>Haftalik limit</translation>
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
            <source>Linux refused this — try moving Quibcrest to the applications folder.</source>
            <translation>Linux rad etdi — Quibcrestni ilovalar jildiga koʻchirib koʻring.</translation>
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
            <source>No reading</source>
            <translation>Maʼlumot yoʻq</translation>
        </message>
        <message>
            <source>%1 used</source>
            <translation>%1 ishlatildi</translation>
        </message>
        <message>
            <source>Waiting for the first reading…</source>
            <translation>Birinchi maʼlumotlar kutilmoqda…</translation>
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
            <source>Command not found: %1</source>
            <translation>Buyruq topilmadi: %1</translation>
        </message>
        <message>
            <source>Could not start %1: %2</source>
            <translation>%1 ishga tushirilmadi: %2</translation>
        </message>
        <message>
            <source>%1 timed out after %2 seconds.</source>
            <translation>%1 uchun %2 soniyalik vaqt chegarasi tugadi.</translation>
        </message>
        <message>
            <source>%1 printed too much output.</source>
            <translation>%1 juda koʻp maʼlumot chiqardi.</translation>
        </message>
        <message>
            <source>%1 was terminated by signal %2.</source>
            <translation>%1 %2-signal bilan toʻxtatildi.</translation>
        </message>
        <message>
            <source>%1 exited with status %2.</source>
            <translation>%1 %2 chiqish kodi bilan yakunlandi.</translation>
        </message>
        <message>
            <source>Opus</source>
            <translation>Opus</translation>
        </message>
        <message>
            <source>Sonnet</source>
            <translation>Sonnet</translation>
        </message>
        <message>
            <source>Scoped</source>
            <translation>Model boʻyicha</translation>
        </message>
        <message>
            <source>5-hour limit</source>
            <translation>5 soatlik limit</translation>
        </message>
        <message>
            <source>5-hour</source>
            <translation>5 soatlik</translation>
        </message>
        <message>
            <source>Weekly</source>
            <translation>Haftalik</translation>
        </message>
        <message>
            <source>Show limit information in menu bar</source>
            <translation>Limit maʼlumotlarini menyu panelida koʻrsatish</translation>
        </message>
        <message>
            <source>Refresh all</source>
            <translation>Hammasini yangilash</translation>
        </message>
        <message>
            <source>Settings…</source>
            <translation>Sozlamalar…</translation>
        </message>
        <message>
            <source>Quit Quibcrest</source>
            <translation>Quibcrest’dan chiqish</translation>
        </message>
        <message>
            <source>Thinking</source>
            <translation>Oʻylamoqda</translation>
        </message>
        <message>
            <source>Context </source>
            <translation>Kontekst </translation>
        </message>
        <message>
            <source>Today </source>
            <translation>Bugun </translation>
        </message>
        <message>
            <source>Quibcrest</source>
            <translation>Quibcrest</translation>
        </message>
        <message>
            <source>Claude answered, but listed no usage limits for this account. Some Enterprise and team plans don't report them.</source>
            <translation>Claude javob berdi, lekin bu hisob uchun foydalanish limitlarini koʻrsatmadi. Baʼzi Enterprise va jamoa tariflari ularni bildirmaydi.</translation>
        </message>
        <message>
            <source>Run `%1` once — it signs in and is what these readings come from. Use /login there to change account.</source>
            <translation>`%1` ni bir marta ishga tushiring — u tizimga kiradi va bu koʻrsatkichlar shundan olinadi. Hisobni almashtirish uchun u yerda /login dan foydalaning.</translation>
        </message>
        <message>
            <source>The service's answer was too large to read.</source>
            <translation>Xizmat javobi oʻqish uchun juda katta edi.</translation>
        </message>
    </context>
</TS>
