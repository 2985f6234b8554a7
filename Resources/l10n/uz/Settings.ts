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
            <source>Tray</source>
            <translation>Bildirishnomalar sohasi</translation>
        </message>
        <message>
            <source>A small icon in the tray instead, and nothing in the taskbar.</source>
            <translation>Buning oʻrniga bildirishnomalar sohasida kichik belgi, vazifalar panelida esa hech narsa.</translation>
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
            <source>The notch appears on one display only.</source>
            <translation>Notch faqat bitta ekranda koʻrinadi.</translation>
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
            <source>Nothing on screen. The readings stay in the tray menu when App icon is Tray. Otherwise, open Quibcrest again from the applications menu to bring these settings back.</source>
            <translation>Ekranda hech narsa yoʻq. «Ilova belgisi» uchun «Bildirishnomalar sohasi» tanlangan boʻlsa, koʻrsatkichlar bildirishnomalar sohasidagi menyuda qoladi. Aks holda bu sozlamalarga qaytish uchun Quibcrestni ilovalar menyusidan qayta oching.</translation>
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
        <message>
            <source>Selected</source>
            <translation>Tanlangan</translation>
        </message>
        <message>
            <source>Not selected</source>
            <translation>Tanlanmagan</translation>
        </message>
        <message>
            <source>Opens %1, which is where this account is signed in.</source>
            <translation>Bu hisob kirilgan %1 ni ochadi.</translation>
        </message>
        <message>
            <source>Opens %1 in your browser. That site has its own sign-in, separate from the credential read here.</source>
            <translation>%1 ni brauzerda ochadi. Bu saytning oʻz kirishi bor, bu yerda oʻqiladigan hisob maʼlumotlaridan alohida.</translation>
        </message>
        <message>
            <source>Allow access…</source>
            <translation>Ruxsat berish…</translation>
        </message>
        <message>
            <source>Switch…</source>
            <translation>Almashtirish…</translation>
        </message>
        <message>
            <source>Notch reads</source>
            <translation>Notch koʻrsatadi</translation>
        </message>
        <message>
            <source>Model data</source>
            <translation>Model maʼlumotlari</translation>
        </message>
        <message>
            <source>Choose which limit appears in the main notch for Antigravity.</source>
            <translation>Antigravity uchun asosiy notchda qaysi limit chiqishini tanlang.</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Yoʻq</translation>
        </message>
        <message>
            <source>Monthly budget</source>
            <translation>Oylik byudjet</translation>
        </message>
        <message>
            <source>tokens</source>
            <translation>token</translation>
        </message>
        <message>
            <source>Fills the ring against a ceiling you choose; Google publishes none for an API key.</source>
            <translation>Halqani siz tanlagan chegaraga nisbatan toʻldiradi; Google API kaliti uchun chegarani eʼlon qilmaydi.</translation>
        </message>
        <message>
            <source>Ollama API key</source>
            <translation>Ollama API kaliti</translation>
        </message>
        <message>
            <source>Paste your key</source>
            <translation>Kalitingizni qoʻying</translation>
        </message>
        <message>
            <source>International</source>
            <translation>Xalqaro</translation>
        </message>
        <message>
            <source>China mainland</source>
            <translation>Materik Xitoy</translation>
        </message>
        <message>
            <source>Region</source>
            <translation>Mintaqa</translation>
        </message>
        <message>
            <source>MiniMax Coding Plan key</source>
            <translation>MiniMax Coding Plan kaliti</translation>
        </message>
        <message>
            <source>Cookie header (optional)</source>
            <translation>Cookie sarlavhasi (ixtiyoriy)</translation>
        </message>
        <message>
            <source>Cookie: …</source>
            <translation>Cookie: …</translation>
        </message>
        <message>
            <source>Sign in to MiniMax in Quibcrest, or paste a Coding Plan key. A Cookie header is optional. Quibcrest never reads a browser's cookies.</source>
            <translation>Quibcrest ichida MiniMax ga kiring yoki Coding Plan kalitini qoʻying. Cookie sarlavhasi ixtiyoriy. Quibcrest hech qachon brauzer cookie fayllarini oʻqimaydi.</translation>
        </message>
        <message>
            <source>Quibcrest cannot read %1 in this version yet.</source>
            <translation>Quibcrest bu versiyada hali %1 ni oʻqiy olmaydi.</translation>
        </message>
        <message>
            <source>Show or hide this model in the notch. It stays loaded in %1.</source>
            <translation>Bu modelni notchda koʻrsatish yoki yashirish. U %1 da yuklangan holda qoladi.</translation>
        </message>
        <message>
            <source>Switch off to stop reading %1 and forget its readings. %2</source>
            <translation>%1 ni oʻqishni toʻxtatish va uning koʻrsatkichlarini unutish uchun oʻchiring. %2</translation>
        </message>
        <message>
            <source>Switch on to sign in and read %1 again.</source>
            <translation>Kirish va %1 ni yana oʻqish uchun yoqing.</translation>
        </message>
        <message>
            <source>Drag to reorder. The notch draws the rings in this order.</source>
            <translation>Tartibni oʻzgartirish uchun torting. Notch halqalarni shu tartibda chizadi.</translation>
        </message>
        <message>
            <source>Switch this on to give it a ring in the notch.</source>
            <translation>Unga notchda halqa berish uchun buni yoqing.</translation>
        </message>
        <message>
            <source>Alerts for %1 are muted. Click to unmute.</source>
            <translation>%1 uchun ogohlantirishlar oʻchirilgan. Yoqish uchun bosing.</translation>
        </message>
        <message>
            <source>Alert when %1 crosses 80% and 100% of a limit.</source>
            <translation>%1 limitning 80% va 100% idan oshganda ogohlantirish.</translation>
        </message>
        <message>
            <source>Asks the keyring for %1's saved login again. Deny stops Quibcrest reading it until you ask again.</source>
            <translation>Kalitlar toʻplamidan %1 ning saqlangan kirishini yana soʻraydi. „Rad etish“ siz qayta soʻramaguningizcha Quibcrestga uni oʻqishni toʻxtatadi.</translation>
        </message>
        <message>
            <source>%1 %2 · via %3</source>
            <translation>%1 %2 · %3 orqali</translation>
        </message>
        <message>
            <source>Hidden from the notch · Loaded in %1</source>
            <translation>Notchda yashirilgan · %1 da yuklangan</translation>
        </message>
        <message>
            <source>Not available in this version of Quibcrest yet.</source>
            <translation>Quibcrestning bu versiyasida hali mavjud emas.</translation>
        </message>
        <message>
            <source>Signed out — nothing is read, and no readings are kept.</source>
            <translation>Chiqilgan — hech narsa oʻqilmaydi va koʻrsatkichlar saqlanmaydi.</translation>
        </message>
        <message>
            <source>Quibcrest is not reading %1's saved login. Choose Allow access… above and answer Allow.</source>
            <translation>Quibcrest %1 ning saqlangan kirishini oʻqimayapti. Yuqoridagi „Ruxsat berish…“ ni tanlang va „Ruxsat berish“ deb javob bering.</translation>
        </message>
        <message>
            <source>%1 usage needs its sign-in renewed — run `claude` once in a terminal.</source>
            <translation>%1 kirishini yangilash kerak — terminalda `claude` ni bir marta ishga tushiring.</translation>
        </message>
        <message>
            <source>Connect an assistant to get started</source>
            <translation>Boshlash uchun yordamchini ulang</translation>
        </message>
        <message>
            <source>Quibcrest reads usage from tools already signed in on this computer — it never asks for your password. Install and sign in to any of Claude Code (the terminal tool, not the Claude app), Cursor (the editor or cursor-agent), Codex, Antigravity, GLM, Grok, OpenCode, Command Code, GitHub Copilot, Kimi Code, Kiro or a Gemini API key (via Gemini CLI, OpenCode or Hermes), and its ring appears in the notch.</source>
            <translation>Quibcrest foydalanishni shu kompyuterda allaqachon kirilgan vositalardan oʻqiydi — u hech qachon parolingizni soʻramaydi. Quyidagilardan birini oʻrnating va kiring: Claude Code (terminal vositasi, Claude ilovasi emas), Cursor (muharrir yoki cursor-agent), Codex, Antigravity, GLM, Grok, OpenCode, Command Code, GitHub Copilot, Kimi Code, Kiro yoki Gemini API kaliti (Gemini CLI, OpenCode yoki Hermes orqali), va uning halqasi notchda paydo boʻladi.</translation>
        </message>
        <message>
            <source>Linux may ask before Quibcrest reads Claude Code's, Antigravity's or cursor-agent's saved login. Background refreshes never show that question; it appears only when you click Allow access…, and Deny stops Quibcrest reading that login until you ask again.</source>
            <translation>Quibcrest Claude Code, Antigravity yoki cursor-agent ning saqlangan kirishini oʻqishidan oldin Linux soʻrashi mumkin. Fondagi yangilanishlar bu savolni hech qachon koʻrsatmaydi; u faqat „Ruxsat berish…“ ni bosganingizda chiqadi, „Rad etish“ esa siz qayta soʻramaguningizcha Quibcrestga bu kirishni oʻqishni toʻxtatadi.</translation>
        </message>
        <message>
            <source>Connected</source>
            <translation>Ulangan</translation>
        </message>
        <message>
            <source>Not connected</source>
            <translation>Ulanmagan</translation>
        </message>
        <message>
            <source>Most readings are borrowed from a tool that already holds the account. DeepSeek and MiniMax are the exceptions: clicking Sign in opens a Quibcrest window for that account, and signing out here clears only that session and its saved reading.</source>
            <translation>Koʻp koʻrsatkichlar hisobni allaqachon saqlayotgan vositadan olinadi. DeepSeek va MiniMax bundan mustasno: „Kirish“ tugmasi shu hisob uchun Quibcrest oynasini ochadi, bu yerdan chiqish esa faqat shu seans va uning saqlangan koʻrsatkichini tozalaydi.</translation>
        </message>
        <message>
            <source>These have no ring to place. Switch one on and it joins the end of the list above.</source>
            <translation>Bularda joylashtiriladigan halqa yoʻq. Birini yoqing — u yuqoridagi roʻyxat oxiriga qoʻshiladi.</translation>
        </message>
        <message>
            <source>Nothing is connected, so the notch has no rings to draw.</source>
            <translation>Hech narsa ulanmagan, shuning uchun notchda chiziladigan halqa yoʻq.</translation>
        </message>
        <message>
            <source>The notch draws these in this order. Drag one by its handle to move it.</source>
            <translation>Notch ularni shu tartibda chizadi. Koʻchirish uchun birini dastagidan torting.</translation>
        </message>
        <message>
            <source>Moves to the display containing the window receiving keyboard input.</source>
            <translation>Klaviatura kiritishini qabul qilayotgan oyna joylashgan ekranga oʻtadi.</translation>
        </message>
        <message>
            <source>Pinned to %1.</source>
            <translation>%1 ga mahkamlangan.</translation>
        </message>
        <message>
            <source>That display is disconnected. Quibcrest follows the active window until it returns.</source>
            <translation>Bu ekran uzilgan. U qaytguncha Quibcrest faol oynaga ergashadi.</translation>
        </message>
        <message>
            <source>Notch</source>
            <translation>Notch</translation>
        </message>
        <message>
            <source>Reset time</source>
            <translation>Nollanish vaqti</translation>
        </message>
        <message>
            <source>Show usage pace</source>
            <translation>Foydalanish surʼatini koʻrsatish</translation>
        </message>
        <message>
            <source>Compares each timed allowance with the time left until reset, showing quota in deficit or held in reserve.</source>
            <translation>Har bir vaqtli limitni nollanishgacha qolgan vaqt bilan solishtirib, kamomad yoki zaxirani koʻrsatadi.</translation>
        </message>
        <message>
            <source>Show Spark and code review</source>
            <translation>Spark va kod tekshiruvini koʻrsatish</translation>
        </message>
        <message>
            <source>The ring still follows the main Codex window. Spark and code review stay in the hover card.</source>
            <translation>Halqa hamon Codex ning asosiy oynasiga ergashadi. Spark va kod tekshiruvi kursor kartasida qoladi.</translation>
        </message>
        <message>
            <source>Weekly ring</source>
            <translation>Haftalik halqa</translation>
        </message>
        <message>
            <source>Dashed weekly ring</source>
            <translation>Punktir haftalik halqa</translation>
        </message>
        <message>
            <source>Claude daily pace ring</source>
            <translation>Claude kunlik surʼat halqasi</translation>
        </message>
        <message>
            <source>Claude's main ring shows today's share of the weekly limit — a seventh a day, counted from the weekly reset — instead of the session. The session moves to the thin ring and the card; alerts follow the daily ring.</source>
            <translation>Claude ning asosiy halqasi seans oʻrniga haftalik limitning bugungi ulushini koʻrsatadi — kuniga yettidan bir, haftalik nollanishdan hisoblanadi. Seans ingichka halqa va kartaga oʻtadi; ogohlantirishlar kunlik halqaga ergashadi.</translation>
        </message>
        <message>
            <source>Fold for full-screen apps</source>
            <translation>Toʻliq ekranli ilovalarda yigʻish</translation>
        </message>
        <message>
            <source>The notch folds away while a full-screen app is frontmost, and returns when you leave it. Off keeps it in place over full-screen apps.</source>
            <translation>Toʻliq ekranli ilova oldinda turganda notch yigʻiladi va undan chiqqaningizda qaytadi. Oʻchirilsa, u toʻliq ekranli ilovalar ustida joyida qoladi.</translation>
        </message>
        <message>
            <source>Edge</source>
            <translation>Chekka</translation>
        </message>
        <message>
            <source>Preset</source>
            <translation>Andoza</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Maxsus</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>Oʻlcham</translation>
        </message>
        <message>
            <source>Scales the whole surface — rings, text and tooltip together — so the proportions stay as drawn. 100% is the size the notch was designed at.</source>
            <translation>Butun sirtni — halqalar, matn va maslahatni birga — masshtablaydi, shunda nisbatlar chizilganidek qoladi. 100% notch loyihalangan oʻlcham.</translation>
        </message>
        <message>
            <source>Preset size</source>
            <translation>Andoza oʻlcham</translation>
        </message>
        <message>
            <source>Recentre</source>
            <translation>Markazga qaytarish</translation>
        </message>
        <message>
            <source>Hold Alt and drag the notch to slide it along its edge. Each edge remembers where you left it.</source>
            <translation>Alt ni bosib turib notchni chekkasi boʻylab suring. Har bir chekka uni qayerda qoldirganingizni eslab qoladi.</translation>
        </message>
        <message>
            <source>Show move handle</source>
            <translation>Koʻchirish dastagini koʻrsatish</translation>
        </message>
        <message>
            <source>The arc above the notch. Hold it to carry the notch to another edge — Edge above does the same.</source>
            <translation>Notch ustidagi yoy. Notchni boshqa chekkaga olib oʻtish uchun uni bosib turing — yuqoridagi „Chekka“ ham shuni qiladi.</translation>
        </message>
        <message>
            <source>Displays</source>
            <translation>Ekranlar</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>Ekran</translation>
        </message>
        <message>
            <source>Usage Limits</source>
            <translation>Foydalanish limitlari</translation>
        </message>
        <message>
            <source>Watch limit</source>
            <translation>Diqqat chegarasi</translation>
        </message>
        <message>
            <source>Critical limit</source>
            <translation>Jiddiy chegara</translation>
        </message>
        <message>
            <source>Reset to defaults</source>
            <translation>Standartga qaytarish</translation>
        </message>
        <message>
            <source>App</source>
            <translation>Ilova</translation>
        </message>
        <message>
            <source>Accent color</source>
            <translation>Urgʻu rangi</translation>
        </message>
        <message>
            <source>App icon</source>
            <translation>Ilova belgisi</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Til</translation>
        </message>
        <message>
            <source>Follow active window</source>
            <translation>Faol oynaga ergashish</translation>
        </message>
        <message>
            <source>Unavailable display</source>
            <translation>Mavjud boʻlmagan ekran</translation>
        </message>
        <message>
            <source>Peak/off-peak pricing</source>
            <translation>Tigʻiz/tigʻiz boʻlmagan narxlar</translation>
        </message>
        <message>
            <source>Show DeepSeek pricing</source>
            <translation>DeepSeek narxlarini koʻrsatish</translation>
        </message>
        <message>
            <source>Shows the current billing phase and the next peak/off-peak change on the DeepSeek usage card.</source>
            <translation>DeepSeek foydalanish kartasida joriy hisob-kitob bosqichi va keyingi tigʻiz/tigʻiz boʻlmagan almashinuvni koʻrsatadi.</translation>
        </message>
        <message>
            <source>Peak rule</source>
            <translation>Tigʻiz vaqt qoidasi</translation>
        </message>
        <message>
            <source>The schedule is maintained locally because it cannot be read reliably from an official API. Times below are UTC; the card converts the next change to your local time.</source>
            <translation>Jadval mahalliy yuritiladi, chunki uni rasmiy API dan ishonchli oʻqib boʻlmaydi. Quyidagi vaqtlar UTC da; karta keyingi almashinuvni mahalliy vaqtingizga oʻtkazadi.</translation>
        </message>
        <message>
            <source>Peak days</source>
            <translation>Tigʻiz kunlar</translation>
        </message>
        <message>
            <source>Add peak window</source>
            <translation>Tigʻiz oraliq qoʻshish</translation>
        </message>
        <message>
            <source>Restore current default rule</source>
            <translation>Joriy standart qoidani tiklash</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Boshlanish</translation>
        </message>
        <message>
            <source>End</source>
            <translation>Tugash</translation>
        </message>
        <message>
            <source>to</source>
            <translation>—</translation>
        </message>
        <message>
            <source>Remove peak window</source>
            <translation>Tigʻiz oraliqni olib tashlash</translation>
        </message>
        <message>
            <source>Open Quibcrest at login</source>
            <translation>Tizimga kirishda Quibcrestni ochish</translation>
        </message>
        <message>
            <source>Swaps the icon for each chosen provider's five-hour limit — how much is used and how long until it resets.</source>
            <translation>Belgini har bir tanlangan provayderning besh soatlik limiti bilan almashtiradi — qancha ishlatilgani va nollanishgacha qancha qolgani.</translation>
        </message>
        <message>
            <source>Show weekly limit in the tray</source>
            <translation>Haftalik limitni bildirishnomalar sohasida koʻrsatish</translation>
        </message>
        <message>
            <source>Adds a compact weekly-usage ring around each chosen provider that publishes it.</source>
            <translation>Uni eʼlon qiladigan har bir tanlangan provayder atrofiga ixcham haftalik foydalanish halqasini qoʻshadi.</translation>
        </message>
        <message>
            <source>Past two, each shows its share alone and the countdowns move to the tooltip. Past four, the rest are in the menu.</source>
            <translation>Ikkitadan koʻp boʻlsa, har biri faqat oʻz ulushini koʻrsatadi va teskari sanoqlar maslahatga oʻtadi. Toʻrttadan koʻp boʻlsa, qolganlari menyuda.</translation>
        </message>
        <message>
            <source>Shows %1's five-hour limit in the tray. Quibcrest reads it either way.</source>
            <translation>%1 ning besh soatlik limitini bildirishnomalar sohasida koʻrsatadi. Quibcrest uni baribir oʻqiydi.</translation>
        </message>
        <message>
            <source>Nothing Quibcrest reads has a five-hour limit to show yet. Claude and Codex do — switch one on in Accounts.</source>
            <translation>Quibcrest oʻqiydigan narsalarning hech birida hali koʻrsatiladigan besh soatlik limit yoʻq. Claude va Codex da bor — Hisoblar boʻlimida birini yoqing.</translation>
        </message>
        <message>
            <source>Leaving a provider out keeps it out of the tray only — Quibcrest still reads it. With none chosen, the icon comes back.</source>
            <translation>Provayderni tanlamaslik uni faqat bildirishnomalar sohasidan olib tashlaydi — Quibcrest uni baribir oʻqiydi. Hech biri tanlanmasa, belgi qaytadi.</translation>
        </message>
        <message>
            <source>Play %1</source>
            <translation>%1 ni ijro etish</translation>
        </message>
        <message>
            <source>%1 (missing)</source>
            <translation>%1 (yoʻq)</translation>
        </message>
        <message>
            <source>When a session ends</source>
            <translation>Seans tugaganda</translation>
        </message>
        <message>
            <source>Open the notch for a moment</source>
            <translation>Notchni bir lahzaga ochish</translation>
        </message>
        <message>
            <source>For</source>
            <translation>Davomiyligi</translation>
        </message>
        <message>
            <source>Play a sound</source>
            <translation>Tovush chalish</translation>
        </message>
        <message>
            <source>Finished</source>
            <translation>Tugadi</translation>
        </message>
        <message>
            <source>Waiting on you</source>
            <translation>Sizni kutmoqda</translation>
        </message>
        <message>
            <source>Quibcrest already knows the moment an agent stops working or stops to ask you something. Clicking the notch while it is open brings that session's app to the front — the app, not the tab: only some terminals let anything outside them choose a tab, so the tooltip names the session instead.</source>
            <translation>Quibcrest agent ishlashni toʻxtatgan yoki sizdan nimadir soʻrash uchun toʻxtagan paytni allaqachon biladi. Ochiq notchni bosish shu seans ilovasini oldinga chiqaradi — ilovani, varaqni emas: faqat baʼzi terminallar tashqaridan varaq tanlashga ruxsat beradi, shuning uchun maslahat seans nomini aytadi.</translation>
        </message>
        <message>
            <source>The sound plays as a desktop event sound, so the system-sounds volume in the desktop's sound settings sets how loud it is.</source>
            <translation>Tovush ish stoli hodisa tovushi sifatida chalinadi, shuning uchun uning balandligini ish stoli tovush sozlamalaridagi tizim tovushlari ovozi belgilaydi.</translation>
        </message>
        <message>
            <source>When a limit is reached</source>
            <translation>Limitga yetilganda</translation>
        </message>
        <message>
            <source>Show notification for session limit</source>
            <translation>Seans limiti haqida bildirishnoma koʻrsatish</translation>
        </message>
        <message>
            <source>Show notification for weekly limit</source>
            <translation>Haftalik limit haqida bildirishnoma koʻrsatish</translation>
        </message>
        <message>
            <source>Alert sound</source>
            <translation>Ogohlantirish tovushi</translation>
        </message>
        <message>
            <source>Preview session limit alert</source>
            <translation>Seans limiti ogohlantirishini koʻrib chiqish</translation>
        </message>
        <message>
            <source>Preview weekly limit alert</source>
            <translation>Haftalik limit ogohlantirishini koʻrib chiqish</translation>
        </message>
        <message>
            <source>Displays a notification card from the side of the notch when a provider's session or weekly usage limit is reached.</source>
            <translation>Provayderning seans yoki haftalik foydalanish limitiga yetilganda notch yonidan bildirishnoma kartasini koʻrsatadi.</translation>
        </message>
        <message>
            <source>When a limit resets</source>
            <translation>Limit nollanganda</translation>
        </message>
        <message>
            <source>Show notification from notch</source>
            <translation>Notchdan bildirishnoma koʻrsatish</translation>
        </message>
        <message>
            <source>Reset sound</source>
            <translation>Nollanish tovushi</translation>
        </message>
        <message>
            <source>Preview notification</source>
            <translation>Bildirishnomani koʻrib chiqish</translation>
        </message>
        <message>
            <source>Displays a notification card from the side of the notch when a provider's usage limit resets.</source>
            <translation>Provayderning foydalanish limiti nollanganda notch yonidan bildirishnoma kartasini koʻrsatadi.</translation>
        </message>
        <message>
            <source>Threshold alerts</source>
            <translation>Chegara ogohlantirishlari</translation>
        </message>
        <message>
            <source>A system notification the moment a provider's headline limit crosses 80%, and again at 100% — once per crossing, and again only after the window rolls over. Mute one from the bell beside its row in Accounts.</source>
            <translation>Provayderning asosiy limiti 80% dan oshgan zahoti va yana 100% da tizim bildirishnomasi — har bir oshishda bir marta va yana faqat davr yangilangandan keyin. Hisoblar boʻlimida qatori yonidagi qoʻngʻiroqcha orqali ovozsiz qiling.</translation>
        </message>
        <message>
            <source>%1%</source>
            <translation>%1%</translation>
        </message>
        <message>
            <source>Accounts</source>
            <translation>Hisoblar</translation>
        </message>
        <message>
            <source>Choose which providers the notch reads.</source>
            <translation>Notch qaysi provayderlarni oʻqishini tanlang.</translation>
        </message>
        <message>
            <source>Peak and off-peak pricing for your DeepSeek spend.</source>
            <translation>DeepSeek xarajatlaringiz uchun tigʻiz va tigʻiz boʻlmagan narxlar.</translation>
        </message>
        <message>
            <source>Models running in Ollama on this computer.</source>
            <translation>Shu kompyuterdagi Ollama da ishlayotgan modellar.</translation>
        </message>
        <message>
            <source>Models loaded in LM Studio on this computer.</source>
            <translation>Shu kompyuterdagi LM Studio da yuklangan modellar.</translation>
        </message>
        <message>
            <source>OpenAI-compatible APIs, local runtimes and custom proxies.</source>
            <translation>OpenAI bilan mos API lar, mahalliy muhitlar va maxsus proksilar.</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>Koʻrinish</translation>
        </message>
        <message>
            <source>How the notch looks and where it sits.</source>
            <translation>Notch qanday koʻrinishi va qayerda turishi.</translation>
        </message>
        <message>
            <source>Notifications</source>
            <translation>Bildirishnomalar</translation>
        </message>
        <message>
            <source>What Quibcrest tells you, and when.</source>
            <translation>Quibcrest sizga nimani va qachon aytadi.</translation>
        </message>
        <message>
            <source>General</source>
            <translation>Umumiy</translation>
        </message>
        <message>
            <source>Startup, updates and everything else.</source>
            <translation>Ishga tushish, yangilanishlar va boshqa hamma narsa.</translation>
        </message>
        <message>
            <source>Connection</source>
            <translation>Ulanish</translation>
        </message>
        <message>
            <source>Quibcrest Settings</source>
            <translation>Quibcrest sozlamalari</translation>
        </message>
    </context>
</TS>
