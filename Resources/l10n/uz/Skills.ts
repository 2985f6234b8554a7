<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uz">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Token Saver</source>
            <translation>Token tejash</translation>
        </message>
        <message>
            <source>UI</source>
            <translation>Interfeys</translation>
        </message>
        <message>
            <source>Brain</source>
            <translation>Xotira</translation>
        </message>
        <message>
            <source>Security</source>
            <translation>Xavfsizlik</translation>
        </message>
        <message>
            <source>Development</source>
            <translation>Dasturlash</translation>
        </message>
        <message>
            <source>My Skills</source>
            <translation>Mening ko‘nikmalarim</translation>
        </message>
        <message>
            <source>Use https://%1/owner/repository or owner/repository.</source>
            <translation>https://%1/owner/repository yoki owner/repository shaklidan foydalaning.</translation>
        </message>
        <message>
            <source>Could not read saved skill repositories. The original file has been preserved.</source>
            <translation>Saqlangan ko‘nikma repozitoriylarini o‘qib bo‘lmadi. Asl fayl saqlab qolindi.</translation>
        </message>
        <message>
            <source>Only your added repositories can be removed from this list.</source>
            <translation>Bu ro‘yxatdan faqat siz qo‘shgan repozitoriylarni olib tashlash mumkin.</translation>
        </message>
        <message>
            <source>Could not create the folder %1: %2</source>
            <translation>%1 jildini yaratib bo‘lmadi: %2</translation>
        </message>
        <message>
            <source>Could not read the saved TypeSafe key. Check disk permissions, or replace or remove the key.</source>
            <translation>Saqlangan TypeSafe kalitini o‘qib bo‘lmadi. Disk ruxsatlarini tekshiring yoki kalitni almashtiring yoxud olib tashlang.</translation>
        </message>
        <message>
            <source>Enter a TypeSafe API key beginning with %1 (up to 512 characters).</source>
            <translation>%1 bilan boshlanadigan TypeSafe API kalitini kiriting (ko‘pi bilan 512 belgi).</translation>
        </message>
        <message>
            <source>Could not save the TypeSafe key. Check disk permissions, then retry.</source>
            <translation>TypeSafe kalitini saqlab bo‘lmadi. Disk ruxsatlarini tekshirib, qayta urinib ko‘ring.</translation>
        </message>
        <message>
            <source>Could not remove the TypeSafe key. Check disk permissions and retry.</source>
            <translation>TypeSafe kalitini olib tashlab bo‘lmadi. Disk ruxsatlarini tekshirib, qayta urinib ko‘ring.</translation>
        </message>
        <message>
            <source>"%1" cannot be passed to %2.</source>
            <translation>"%1" qiymatini %2 ga berib bo‘lmaydi.</translation>
        </message>
        <message>
            <source>Peekaboo, the desktop-control tool, has no Linux version, so it cannot be installed here.</source>
            <translation>Ish stolini boshqarish vositasi Peekaboo’ning Linux versiyasi yo‘q, shuning uchun uni bu yerga o‘rnatib bo‘lmaydi.</translation>
        </message>
        <message>
            <source>Could not read %1.</source>
            <translation>%1 ni o‘qib bo‘lmadi.</translation>
        </message>
        <message>
            <source>%1 is not valid JSON.</source>
            <translation>%1 yaroqli JSON emas.</translation>
        </message>
        <message>
            <source>Update Codex to read plugin status.</source>
            <translation>Plagin holatini o‘qish uchun Codex’ni yangilang.</translation>
        </message>
        <message>
            <source>An existing %1 skill could not be matched to %2. Its files have been preserved.</source>
            <translation>Mavjud %1 ko‘nikmasini %2 bilan moslab bo‘lmadi. Uning fayllari saqlab qolindi.</translation>
        </message>
        <message>
            <source>Install Codex CLI first, then refresh.</source>
            <translation>Avval Codex CLI’ni o‘rnating, so‘ng yangilang.</translation>
        </message>
        <message>
            <source>Another skill operation is running. Wait for it to finish.</source>
            <translation>Boshqa ko‘nikma amali bajarilmoqda. Tugashini kuting.</translation>
        </message>
        <message>
            <source>Install %1 first, then retry %2.</source>
            <translation>Avval %1 ni o‘rnating, so‘ng %2 ni qayta urinib ko‘ring.</translation>
        </message>
        <message>
            <source>Install Homebrew first (it runs on Linux too, see brew.sh), then retry RTK.</source>
            <translation>Avval Homebrew’ni o‘rnating (u Linux’da ham ishlaydi, brew.sh ga qarang), so‘ng RTK’ni qayta urinib ko‘ring.</translation>
        </message>
        <message>
            <source>Install uv first, then retry Headroom.</source>
            <translation>Avval uv’ni o‘rnating, so‘ng Headroom’ni qayta urinib ko‘ring.</translation>
        </message>
        <message>
            <source>Invalid skill or provider</source>
            <translation>Noto‘g‘ri ko‘nikma yoki provayder</translation>
        </message>
        <message>
            <source>Use this tool’s setup action.</source>
            <translation>Bu vositaning sozlash amalidan foydalaning.</translation>
        </message>
        <message>
            <source>Unknown skill.</source>
            <translation>Noma’lum ko‘nikma.</translation>
        </message>
        <message>
            <source>Could not link %1 to %2: %3</source>
            <translation>%1 ni %2 ga bog‘lab bo‘lmadi: %3</translation>
        </message>
        <message>
            <source>The install changed since it was shown. Check it and confirm again.</source>
            <translation>O‘rnatish ko‘rsatilganidan beri o‘zgardi. Uni tekshiring va qayta tasdiqlang.</translation>
        </message>
        <message>
            <source>The installer finished, but installation could not be verified. Refresh to check again.</source>
            <translation>O‘rnatuvchi ishini tugatdi, lekin o‘rnatishni tasdiqlab bo‘lmadi. Qayta tekshirish uchun yangilang.</translation>
        </message>
        <message>
            <source>Unsupported skill action</source>
            <translation>Ko‘nikma amali qo‘llab-quvvatlanmaydi</translation>
        </message>
        <message>
            <source>Update your CLI and retry: unexpected marketplace list format.</source>
            <translation>CLI’ni yangilab, qayta urinib ko‘ring: marketplace ro‘yxati formati kutilmagan.</translation>
        </message>
        <message>
            <source>The %1 marketplace has a different source. Remove it in your CLI and retry.</source>
            <translation>%1 marketplace manbai boshqa. Uni CLI’da olib tashlab, qayta urinib ko‘ring.</translation>
        </message>
        <message>
            <source>Unsupported skill toggle</source>
            <translation>Bu ko‘nikmani yoqib-o‘chirish qo‘llab-quvvatlanmaydi</translation>
        </message>
        <message>
            <source>This build does not know where %1 comes from, so it cannot install it.</source>
            <translation>Bu versiya %1 qayerdan kelishini bilmaydi, shuning uchun uni o‘rnata olmaydi.</translation>
        </message>
        <message>
            <source>GitHub repository</source>
            <translation>GitHub repozitoriysi</translation>
        </message>
        <message>
            <source>Add a skill repository, then choose what to install. Saved repositories stay here across app updates.</source>
            <translation>Ko‘nikmalar repozitoriysini qo‘shing, so‘ng nimani o‘rnatishni tanlang. Saqlangan repozitoriylar ilova yangilanganda ham shu yerda qoladi.</translation>
        </message>
        <message>
            <source>Adding…</source>
            <translation>Qo‘shilmoqda…</translation>
        </message>
        <message>
            <source>Add repository</source>
            <translation>Repozitoriy qo‘shish</translation>
        </message>
        <message>
            <source>Already installed: nothing runs.</source>
            <translation>Allaqachon o‘rnatilgan: hech narsa ishga tushmaydi.</translation>
        </message>
        <message>
            <source>Links %1 to the copy in %2; nothing runs.</source>
            <translation>%1 ni %2 dagi nusxaga bog‘laydi; hech narsa ishga tushmaydi.</translation>
        </message>
        <message>
            <source>The marketplace is added only when the agent does not know it yet.</source>
            <translation>Marketpleys faqat agent uni hali bilmasa qo‘shiladi.</translation>
        </message>
        <message>
            <source>Install %1</source>
            <translation>%1 ni o‘rnatish</translation>
        </message>
        <message>
            <source>Install %1?</source>
            <translation>%1 o‘rnatilsinmi?</translation>
        </message>
        <message>
            <source>Nothing runs until you choose Install.</source>
            <translation>«O‘rnatish»ni tanlamaguningizcha hech narsa ishga tushmaydi.</translation>
        </message>
        <message>
            <source>Install</source>
            <translation>O‘rnatish</translation>
        </message>
        <message>
            <source>Refresh installed skills</source>
            <translation>O‘rnatilgan ko‘nikmalarni yangilash</translation>
        </message>
        <message>
            <source>Installed skills refreshed.</source>
            <translation>O‘rnatilgan ko‘nikmalar yangilandi.</translation>
        </message>
        <message>
            <source>Search skills</source>
            <translation>Ko‘nikmalarni qidirish</translation>
        </message>
        <message>
            <source>Checking installed skills…</source>
            <translation>O‘rnatilgan ko‘nikmalar tekshirilmoqda…</translation>
        </message>
        <message>
            <source>Installs go to every supported agent on this computer (Claude Code, Codex); repositories can go to any agent the skills CLI knows. Your tools and settings stay in your user profile across Quibdeck updates.</source>
            <translation>O‘rnatishlar ushbu kompyuterdagi har bir qo‘llab-quvvatlanadigan agentga boradi (Claude Code, Codex); repozitoriylar skills CLI biladigan istalgan agentga borishi mumkin. Vositalaringiz va sozlamalaringiz Quibdeck yangilanganda ham foydalanuvchi profilingizda qoladi.</translation>
        </message>
        <message>
            <source>Checking all tools…</source>
            <translation>Barcha vositalar tekshirilmoqda…</translation>
        </message>
        <message>
            <source>Check all updates</source>
            <translation>Barcha yangilanishlarni tekshirish</translation>
        </message>
        <message>
            <source>API key saved on this device.</source>
            <translation>API kaliti shu qurilmada saqlangan.</translation>
        </message>
        <message>
            <source>No API key saved. Add your own to enable API access.</source>
            <translation>API kaliti saqlanmagan. API bilan ishlash uchun oʻz kalitingizni qoʻshing.</translation>
        </message>
        <message>
            <source>Save replacement</source>
            <translation>Yangi kalitni saqlash</translation>
        </message>
        <message>
            <source>Save key</source>
            <translation>Kalitni saqlash</translation>
        </message>
        <message>
            <source>TypeSafe API key</source>
            <translation>TypeSafe API kaliti</translation>
        </message>
        <message>
            <source>Replace key</source>
            <translation>Kalitni almashtirish</translation>
        </message>
        <message>
            <source>Remove key</source>
            <translation>Kalitni oʻchirish</translation>
        </message>
        <message>
            <source>Get API key</source>
            <translation>API kalitini olish</translation>
        </message>
        <message>
            <source>Stored on this device in a file only your user account can read, and shared across projects and agents in new Quibdeck terminals. Open a new terminal after changes; existing terminals keep their previous key until closed. API requests use your TypeSafe account.</source>
            <translation>Shu qurilmada faqat sizning foydalanuvchi hisobingiz oʻqiy oladigan faylda saqlanadi va yangi Quibdeck terminallarida barcha loyiha va agentlar uchun umumiy boʻladi. Oʻzgartirishdan keyin yangi terminal oching; mavjud terminallar yopilguncha avvalgi kalitdan foydalanadi. API soʻrovlari TypeSafe hisobingiz orqali yuboriladi.</translation>
        </message>
        <message>
            <source>Remove the TypeSafe API key?</source>
            <translation>TypeSafe API kaliti oʻchirilsinmi?</translation>
        </message>
        <message>
            <source>New terminals stop using it. Existing terminals keep their previous key until closed.</source>
            <translation>Yangi terminallar undan foydalanmaydi. Mavjud terminallar yopilguncha avvalgi kalitdan foydalanadi.</translation>
        </message>
        <message>
            <source>Recovery needed</source>
            <translation>Tiklash kerak</translation>
        </message>
        <message>
            <source>Source differs — review changes</source>
            <translation>Manba farq qiladi — oʻzgarishlarni koʻrib chiqing</translation>
        </message>
        <message>
            <source>Update available</source>
            <translation>Yangilanish mavjud</translation>
        </message>
        <message>
            <source>Release information</source>
            <translation>Reliz maʼlumotlari</translation>
        </message>
        <message>
            <source>Up to date</source>
            <translation>Eng soʻnggi versiya</translation>
        </message>
        <message>
            <source>Updates</source>
            <translation>Yangilanishlar</translation>
        </message>
        <message>
            <source>Update completed. Previous files are available in the backup.</source>
            <translation>Yangilanish yakunlandi. Avvalgi fayllar zaxira nusxada mavjud.</translation>
        </message>
        <message>
            <source>Previous files restored.</source>
            <translation>Avvalgi fayllar tiklandi.</translation>
        </message>
        <message>
            <source>Checking…</source>
            <translation>Tekshirilmoqda…</translation>
        </message>
        <message>
            <source>Check updates</source>
            <translation>Yangilanishlarni tekshirish</translation>
        </message>
        <message>
            <source>Back up &amp; update</source>
            <translation>Zaxiralash va yangilash</translation>
        </message>
        <message>
            <source>Open full review</source>
            <translation>Toʻliq koʻrib chiqishni ochish</translation>
        </message>
        <message>
            <source>Roll back</source>
            <translation>Orqaga qaytarish</translation>
        </message>
        <message>
            <source>Open backup</source>
            <translation>Zaxira nusxani ochish</translation>
        </message>
        <message>
            <source>Roll back %1 for %2?</source>
            <translation>%2 uchun %1 orqaga qaytarilsinmi?</translation>
        </message>
        <message>
            <source>The files from before the last update are restored.</source>
            <translation>Oxirgi yangilanishdan oldingi fayllar tiklanadi.</translation>
        </message>
        <message>
            <source>Roll Back</source>
            <translation>Orqaga qaytarish</translation>
        </message>
        <message>
            <source>Release / source changes</source>
            <translation>Reliz / manba oʻzgarishlari</translation>
        </message>
        <message>
            <source>Review file changes</source>
            <translation>Fayl oʻzgarishlarini koʻrib chiqish</translation>
        </message>
        <message>
            <source>%1:</source>
            <translation>%1:</translation>
        </message>
        <message>
            <source>Granted</source>
            <translation>Berilgan</translation>
        </message>
        <message>
            <source>Not granted</source>
            <translation>Berilmagan</translation>
        </message>
        <message>
            <source>Allow</source>
            <translation>Ruxsat berish</translation>
        </message>
        <message>
            <source>Install for %1</source>
            <translation>%1 uchun oʻrnatish</translation>
        </message>
        <message>
            <source>Copy command</source>
            <translation>Buyruqni nusxalash</translation>
        </message>
        <message>
            <source>Set up connection</source>
            <translation>Ulanishni sozlash</translation>
        </message>
        <message>
            <source>Configure</source>
            <translation>Sozlash</translation>
        </message>
        <message>
            <source>Remove integration</source>
            <translation>Integratsiyani olib tashlash</translation>
        </message>
        <message>
            <source>Start session</source>
            <translation>Seansni boshlash</translation>
        </message>
        <message>
            <source>Unwrap</source>
            <translation>Oʻramni yechish</translation>
        </message>
        <message>
            <source>Enable %1 for %2</source>
            <translation>%1 ni %2 uchun yoqish</translation>
        </message>
        <message>
            <source>Lite</source>
            <translation>Lite</translation>
        </message>
        <message>
            <source>Full</source>
            <translation>Full</translation>
        </message>
        <message>
            <source>Ultra</source>
            <translation>Ultra</translation>
        </message>
        <message>
            <source>Working…</source>
            <translation>Bajarilmoqda…</translation>
        </message>
        <message>
            <source>Status unavailable</source>
            <translation>Holat mavjud emas</translation>
        </message>
        <message>
            <source>External setup</source>
            <translation>Tashqi sozlash</translation>
        </message>
        <message>
            <source>%1 skills installed</source>
            <translation>%1 ta koʻnikma oʻrnatilgan</translation>
        </message>
        <message>
            <source>Not detected</source>
            <translation>Aniqlanmadi</translation>
        </message>
        <message>
            <source>Not available on Linux</source>
            <translation>Linuxda mavjud emas</translation>
        </message>
        <message>
            <source>Not installed</source>
            <translation>Oʻrnatilmagan</translation>
        </message>
        <message>
            <source>%1 only</source>
            <translation>Faqat %1</translation>
        </message>
        <message>
            <source>CLI installed</source>
            <translation>CLI oʻrnatilgan</translation>
        </message>
        <message>
            <source>Installed</source>
            <translation>Oʻrnatilgan</translation>
        </message>
        <message>
            <source>Enabled</source>
            <translation>Yoqilgan</translation>
        </message>
        <message>
            <source>Disabled</source>
            <translation>Oʻchirilgan</translation>
        </message>
        <message>
            <source>Opens the skills CLI, which asks which skills and which of your agents to install for. Review existing files there, then refresh this panel.</source>
            <translation>Koʻnikmalar CLI vositasini ochadi: u qaysi koʻnikmalarni va qaysi agentlaringiz uchun oʻrnatishni soʻraydi. U yerda mavjud fayllarni koʻrib chiqing, soʻng bu panelni yangilang.</translation>
        </message>
        <message>
            <source>Ready. Ask your agent in any terminal to use your computer: open apps, browse, click, type and verify.</source>
            <translation>Tayyor. Istalgan terminalda agentingizdan kompyuteringizdan foydalanishni soʻrang: ilovalarni ochish, koʻrib chiqish, bosish, yozish va tekshirish.</translation>
        </message>
        <message>
            <source>Grant these to Quibdeck once. Linux may ask to quit and reopen the app. Then any agent in any terminal can use your computer.</source>
            <translation>Bularni Quibdeck’ka bir marta bering. Linux ilovani yopib, qayta ochishni soʻrashi mumkin. Shundan soʻng istalgan terminaldagi istalgan agent kompyuteringizdan foydalana oladi.</translation>
        </message>
        <message>
            <source>Open a new terminal, start your agent, then paste the command with your task. For example: “Use TypeSafe to classify these customer comments.”</source>
            <translation>Yangi terminal oching, agentingizni ishga tushiring, soʻng buyruqni vazifangiz bilan birga qoʻying. Masalan: “Bu mijoz izohlarini tasniflash uchun TypeSafe’dan foydalan.”</translation>
        </message>
        <message>
            <source>RTK is installed. Configure adds or updates the %1 integration; it does not reinstall RTK.</source>
            <translation>RTK oʻrnatilgan. Sozlash %1 integratsiyasini qoʻshadi yoki yangilaydi; RTK qayta oʻrnatilmaydi.</translation>
        </message>
        <message>
            <source>Starts a new agent session through a local proxy. Stop that session with Ctrl+C; Unwrap restores the tool configuration.</source>
            <translation>Mahalliy proksi orqali yangi agent seansini boshlaydi. Seansni Ctrl+C bilan toʻxtating; Oʻramni yechish vosita sozlamalarini tiklaydi.</translation>
        </message>
        <message>
            <source>Start a new session after installation. Lite / Full / Ultra / Off copy a mode command to send in your agent conversation.</source>
            <translation>Oʻrnatgandan soʻng yangi seans boshlang. Lite / Full / Ultra / Oʻchiq agent suhbatida yuborish uchun rejim buyrugʻini nusxalaydi.</translation>
        </message>
        <message>
            <source>Start a new agent session, then paste the command with your task or reference.</source>
            <translation>Yangi agent seansini boshlang, soʻng buyruqni vazifangiz yoki manbangiz bilan birga qoʻying.</translation>
        </message>
        <message>
            <source>In Codex, start commands with $ instead of /.</source>
            <translation>Codex’da buyruqlarni / oʻrniga $ bilan boshlang.</translation>
        </message>
        <message>
            <source>Codex project hooks are optional and require separate setup and trust in Codex.</source>
            <translation>Codex loyiha hooklari ixtiyoriy va Codex’da alohida sozlash hamda ishonch berishni talab qiladi.</translation>
        </message>
        <message>
            <source>In Codex, manage it with /plugins and review it in /hooks.</source>
            <translation>Codex’da uni /plugins bilan boshqaring va /hooks’da koʻrib chiqing.</translation>
        </message>
        <message>
            <source>Choose skills</source>
            <translation>Koʻnikmalarni tanlash</translation>
        </message>
        <message>
            <source>Remove from list</source>
            <translation>Roʻyxatdan olib tashlash</translation>
        </message>
        <message>
            <source>Set up</source>
            <translation>Sozlash</translation>
        </message>
        <message>
            <source>Installing…</source>
            <translation>Oʻrnatilmoqda…</translation>
        </message>
        <message>
            <source>Remove the %1 integration?</source>
            <translation>%1 integratsiyasi olib tashlansinmi?</translation>
        </message>
        <message>
            <source>RTK stays installed.</source>
            <translation>RTK oʻrnatilganicha qoladi.</translation>
        </message>
        <message>
            <source>Unwrap %1?</source>
            <translation>%1 oʻrami yechilsinmi?</translation>
        </message>
        <message>
            <source>The tool configuration is restored.</source>
            <translation>Vosita sozlamalari tiklanadi.</translation>
        </message>
        <message>
            <source>API key saved on this device.</source>
            <translation>API kaliti shu qurilmada saqlangan.</translation>
        </message>
        <message>
            <source>%1:</source>
            <translation>%1:</translation>
        </message>
        <message>
            <source>First reads, changing nothing:</source>
            <translation>Avval hech narsani o‘zgartirmay o‘qiydi:</translation>
        </message>
        <message>
            <source>(in the folder of each marketplace the agent lists)</source>
            <translation>(agent ko‘rsatgan har bir marketpleys jildida)</translation>
        </message>
        <message>
            <source>Then runs:</source>
            <translation>Keyin ishga tushiradi:</translation>
        </message>
        <message>
            <source>Run the set-up of %1 in a new terminal?</source>
            <translation>%1 sozlamasi yangi terminalda ishga tushirilsinmi?</translation>
        </message>
        <message>
            <source>Run</source>
            <translation>Ishga tushirish</translation>
        </message>
        <message>
            <source>The files as they were after the interruption were kept. Copies are in the backup.</source>
            <translation>Fayllar to‘xtatilgandan keyingi holicha saqlandi. Nusxalar zaxirada.</translation>
        </message>
        <message>
            <source>Repair</source>
            <translation>Tuzatish</translation>
        </message>
        <message>
            <source>Repair the interrupted update of %1 for %2?</source>
            <translation>%2 uchun %1 ning to‘xtatilgan yangilanishi tuzatilsinmi?</translation>
        </message>
        <message>
            <source>The files from before the update are restored from the backup. If the backup cannot be used, the files as they are now are kept. Copies of both stay in the backup folder.</source>
            <translation>Yangilanishdan oldingi fayllar zaxiradan tiklanadi. Zaxiradan foydalanib bo‘lmasa, fayllar hozirgi holicha qoladi. Ikkalasining nusxalari zaxira jildida qoladi.</translation>
        </message>
        <message>
            <source>A tool or file gave an answer in a form Quibdeck cannot read. Update the tool, then try again.</source>
            <translation>Vosita yoki fayl Quibdeck o‘qiy olmaydigan shaklda javob berdi. Vositani yangilang, so‘ng qayta urinib ko‘ring.</translation>
        </message>
        <message>
            <source>Install skills from this repository for the selected agent. Your saved repository and installed files survive app updates.</source>
            <translation>Ushbu repozitoriydan tanlangan agent uchun ko‘nikmalarni o‘rnating. Saqlangan repozitoriy va o‘rnatilgan fayllar ilova yangilanganda ham saqlanadi.</translation>
        </message>
        <message>
            <source>there is no space left on the disk</source>
            <translation>diskda boʻsh joy qolmagan</translation>
        </message>
        <message>
            <source>your disk quota is used up</source>
            <translation>disk kvotangiz tugagan</translation>
        </message>
        <message>
            <source>permission denied</source>
            <translation>ruxsat berilmagan</translation>
        </message>
        <message>
            <source>the disk is read-only</source>
            <translation>disk faqat oʻqish uchun</translation>
        </message>
        <message>
            <source>an item of that name already exists</source>
            <translation>bu nomdagi element allaqachon mavjud</translation>
        </message>
        <message>
            <source>it does not exist</source>
            <translation>u mavjud emas</translation>
        </message>
        <message>
            <source>a part of the path is not a folder</source>
            <translation>yoʻlning bir qismi jild emas</translation>
        </message>
        <message>
            <source>the folder is not empty</source>
            <translation>jild boʻsh emas</translation>
        </message>
        <message>
            <source>the disk could not be read or written</source>
            <translation>diskni oʻqib yoki unga yozib boʻlmadi</translation>
        </message>
        <message>
            <source>this kind of item is not supported</source>
            <translation>bunday turdagi element qoʻllab-quvvatlanmaydi</translation>
        </message>
        <message>
            <source>system error %1</source>
            <translation>tizim xatosi %1</translation>
        </message>
        <message>
            <source>Could not create the folder %1: %2. Check that item, then try again.</source>
            <translation>%1 jildini yaratib boʻlmadi: %2. Ushbu elementni tekshirib, qayta urinib koʻring.</translation>
        </message>
        <message>
            <source>Could not list the folder %1: %2. Check that item, then try again.</source>
            <translation>%1 jildi tarkibini oʻqib boʻlmadi: %2. Ushbu elementni tekshirib, qayta urinib koʻring.</translation>
        </message>
        <message>
            <source>Could not copy the file %1: %2. Check that item, then try again.</source>
            <translation>%1 faylini nusxalab boʻlmadi: %2. Ushbu elementni tekshirib, qayta urinib koʻring.</translation>
        </message>
        <message>
            <source>Could not copy %1: %2. Check that item, then try again.</source>
            <translation>%1 ni nusxalab boʻlmadi: %2. Ushbu elementni tekshirib, qayta urinib koʻring.</translation>
        </message>
        <message>
            <source>Could not create the link %1: %2. Check that item, then try again.</source>
            <translation>%1 havolasini yaratib boʻlmadi: %2. Ushbu elementni tekshirib, qayta urinib koʻring.</translation>
        </message>
        <message>
            <source>Could not set the permissions of the folder %1: %2. Check that item, then try again.</source>
            <translation>%1 jildi ruxsatlarini oʻrnatib boʻlmadi: %2. Ushbu elementni tekshirib, qayta urinib koʻring.</translation>
        </message>
        <message>
            <source>Could not read the link %1: %2. Check that item, then try again.</source>
            <translation>%1 havolasini oʻqib boʻlmadi: %2. Ushbu elementni tekshirib, qayta urinib koʻring.</translation>
        </message>
        <message>
            <source>Could not read the file %1: %2. Check that item, then try again.</source>
            <translation>%1 faylini oʻqib boʻlmadi: %2. Ushbu elementni tekshirib, qayta urinib koʻring.</translation>
        </message>
        <message>
            <source>A file step failed on %1: %2. Check that item, then try again.</source>
            <translation>%1 bilan fayl amali bajarilmadi: %2. Ushbu elementni tekshirib, qayta urinib koʻring.</translation>
        </message>
        <message>
            <source>Could not move %1: %2.</source>
            <translation>%1 ni koʻchirib boʻlmadi: %2.</translation>
        </message>
        <message>
            <source>Compress tool output</source>
            <translation>Vosita chiqishini siqish</translation>
        </message>
        <message>
            <source>Trim noisy git, search, file listings and build logs before they reach the model.</source>
            <translation>git, qidiruv, fayl ro‘yxatlari va build jurnallarining ortiqcha chiqishini modelga yetib borishidan oldin qisqartiradi.</translation>
        </message>
        <message>
            <source>Compress context</source>
            <translation>Kontekstni siqish</translation>
        </message>
        <message>
            <source>Run your coding agent through a local context-compression proxy.</source>
            <translation>Dasturlash agentingizni kontekstni siquvchi mahalliy proksi orqali ishga tushiring.</translation>
        </message>
        <message>
            <source>Compress replies</source>
            <translation>Javoblarni siqish</translation>
        </message>
        <message>
            <source>Shorter replies while keeping code and commands intact.</source>
            <translation>Kod va buyruqlarni o‘zgartirmagan holda qisqaroq javoblar.</translation>
        </message>
        <message>
            <source>Write less code</source>
            <translation>Kamroq kod yozish</translation>
        </message>
        <message>
            <source>Reuse existing solutions and avoid over-engineering.</source>
            <translation>Mavjud yechimlardan qayta foydalaning va ortiqcha murakkablikdan qoching.</translation>
        </message>
        <message>
            <source>Give your UI a clear direction</source>
            <translation>Interfeysingizga aniq yo‘nalish bering</translation>
        </message>
        <message>
            <source>Design distinctive landing pages and portfolios with intentional typography, layout, motion and visual style.</source>
            <translation>O‘ylangan tipografiya, joylashuv, harakat va vizual uslub bilan o‘ziga xos landing sahifalar va portfoliolar yarating.</translation>
        </message>
        <message>
            <source>Polish your interface</source>
            <translation>Interfeysingizni sayqallang</translation>
        </message>
        <message>
            <source>Shape, critique, audit and refine interfaces with typography, color, layout and accessibility guidance.</source>
            <translation>Tipografiya, rang, joylashuv va qulaylik bo‘yicha ko‘rsatmalar bilan interfeyslarni shakllantiring, tanqid qiling, tekshiring va sayqallang.</translation>
        </message>
        <message>
            <source>Build scroll-driven websites</source>
            <translation>Aylantirishga bog‘liq veb-saytlar yaratish</translation>
        </message>
        <message>
            <source>Plan and build interactive landing pages with scroll-driven video, layered scenes and responsive motion.</source>
            <translation>Aylantirishga bog‘liq video, qatlamli sahnalar va moslashuvchan harakat bilan interaktiv landing sahifalarni rejalashtiring va yarating.</translation>
        </message>
        <message>
            <source>Extract a design language</source>
            <translation>Dizayn tilini ajratib olish</translation>
        </message>
        <message>
            <source>Turn screenshots and reference sites into design tokens, style and visual effects, then build from that profile.</source>
            <translation>Skrinshotlar va namuna saytlarni dizayn tokenlari, uslub va vizual effektlarga aylantiradi, so‘ng shu profil asosida quradi.</translation>
        </message>
        <message>
            <source>Skills for design engineers</source>
            <translation>Dizayn muhandislari uchun ko‘nikmalar</translation>
        </message>
        <message>
            <source>Choose skills for baseline UI quality, accessibility, motion performance, metadata and DESIGN.md generation.</source>
            <translation>Interfeysning asosiy sifati, qulaylik, animatsiya unumdorligi, metama’lumotlar va DESIGN.md yaratish uchun ko‘nikmalarni tanlang.</translation>
        </message>
        <message>
            <source>Review application security</source>
            <translation>Ilova xavfsizligini tekshirish</translation>
        </message>
        <message>
            <source>Review authentication, API endpoints, input validation, secrets and sensitive data handling. Installs only the Security Review skill from ECC.</source>
            <translation>Autentifikatsiya, API nuqtalari, kiritishni tekshirish, maxfiy ma’lumotlar va nozik ma’lumotlar bilan ishlashni tekshiradi. ECC dan faqat Security Review ko‘nikmasini o‘rnatadi.</translation>
        </message>
        <message>
            <source>Control your Mac</source>
            <translation>Mac’ni boshqarish</translation>
        </message>
        <message>
            <source>Ask your agent to use your Mac: it sees the screen, opens apps and browsers, clicks, types and verifies. Install adds the Peekaboo CLI and its skill.</source>
            <translation>Agentingizdan Mac’ingizdan foydalanishni so‘rang: u ekranni ko‘radi, ilovalar va brauzerlarni ochadi, bosadi, yozadi va tekshiradi. O‘rnatish Peekaboo CLI va uning ko‘nikmasini qo‘shadi.</translation>
        </message>
        <message>
            <source>Plan, test and review your work</source>
            <translation>Ishingizni rejalashtiring, sinang va ko‘rib chiqing</translation>
        </message>
        <message>
            <source>Choose skills for planning, test-driven development, systematic debugging and code review.</source>
            <translation>Rejalashtirish, testga asoslangan ishlab chiqish, tizimli nosozliklarni tuzatish va kodni ko‘rib chiqish uchun ko‘nikmalarni tanlang.</translation>
        </message>
        <message>
            <source>Build AI features with typed decisions</source>
            <translation>Tiplangan qarorlar bilan sun’iy intellekt funksiyalarini yaratish</translation>
        </message>
        <message>
            <source>Give your agent TypeSafe guidance for classification, ranking, extraction and verification. Optional: use your own TypeSafe API key.</source>
            <translation>Agentingizga tasniflash, saralash, ajratib olish va tekshirish bo‘yicha TypeSafe ko‘rsatmalarini bering. Ixtiyoriy: o‘zingizning TypeSafe API kalitingizdan foydalaning.</translation>
        </message>
        <message>
            <source>Work with your Obsidian vault</source>
            <translation>Obsidian omboringiz bilan ishlash</translation>
        </message>
        <message>
            <source>A complete skill pack for Obsidian Markdown, Bases, Canvas, the Obsidian CLI and clean web-page extraction.</source>
            <translation>Obsidian Markdown, Bases, Canvas, Obsidian CLI va veb-sahifalarni toza ajratib olish uchun to‘liq ko‘nikmalar to‘plami.</translation>
        </message>
        <message>
            <source>Search your local knowledge</source>
            <translation>Mahalliy bilimlaringizdan qidirish</translation>
        </message>
        <message>
            <source>Search notes and documents with keywords, semantic search and local model reranking.</source>
            <translation>Qaydlar va hujjatlardan kalit so‘zlar, semantik qidiruv va mahalliy model orqali qayta saralash bilan qidiradi.</translation>
        </message>
        <message>
            <source>Keep memory across sessions</source>
            <translation>Seanslar orasida xotirani saqlash</translation>
        </message>
        <message>
            <source>Store reusable knowledge in local Markdown files that your agents and Obsidian can share.</source>
            <translation>Qayta ishlatiladigan bilimlarni agentlaringiz va Obsidian birga foydalana oladigan mahalliy Markdown fayllarda saqlang.</translation>
        </message>
        <message>
            <source>Build a linked digital brain</source>
            <translation>Bog‘langan raqamli miya yaratish</translation>
        </message>
        <message>
            <source>Turn documents, research and agent conversations into a maintained, cross-linked Obsidian wiki.</source>
            <translation>Hujjatlar, tadqiqotlar va agentlar bilan suhbatlarni yuritiladigan, o‘zaro bog‘langan Obsidian vikisiga aylantiradi.</translation>
        </message>
        <message>
            <source>Connect facts over time</source>
            <translation>Vaqt davomida faktlarni bog‘lash</translation>
        </message>
        <message>
            <source>Build a searchable knowledge graph of facts, relationships and how they change over time.</source>
            <translation>Faktlar, aloqalar va ularning vaqt o‘tishi bilan o‘zgarishidan iborat qidiriladigan bilimlar grafini yaratadi.</translation>
        </message>
        <message>
            <source>Give agents long-term memory</source>
            <translation>Agentlarga uzoq muddatli xotira berish</translation>
        </message>
        <message>
            <source>Extract connected knowledge from your data and recall it across coding-agent sessions.</source>
            <translation>Ma’lumotlaringizdan bog‘langan bilimlarni ajratib oladi va dasturlash agentlari seanslari orasida eslab qoladi.</translation>
        </message>
        <message>
            <source>Choose the skills you want to install. Start a new agent session and invoke using-superpowers to begin the workflow. This installs skill files; automatic session-start hooks are not included.</source>
            <translation>O‘rnatmoqchi bo‘lgan ko‘nikmalarni tanlang. Yangi agent seansini boshlang va ish jarayonini boshlash uchun using-superpowers ni chaqiring. Bu ko‘nikma fayllarini o‘rnatadi; seans boshlanishidagi avtomatik hooklar kirmaydi.</translation>
        </message>
        <message>
            <source>Add your own document collections, then connect the MCP server or use the CLI from your agent.</source>
            <translation>O‘z hujjat to‘plamlaringizni qo‘shing, so‘ng MCP serverini ulang yoki agentingizdan CLI dan foydalaning.</translation>
        </message>
        <message>
            <source>Connect Basic Memory to Claude or Codex through MCP and choose which note project to use.</source>
            <translation>Basic Memory ni MCP orqali Claude yoki Codex ga ulang va qaysi qaydlar loyihasidan foydalanishni tanlang.</translation>
        </message>
        <message>
            <source>Choose a vault and agent targets in the setup guide. Installing the CLI does not import conversations or change agent configuration.</source>
            <translation>Sozlash qo‘llanmasida omborni va maqsadli agentlarni tanlang. CLI ni o‘rnatish suhbatlarni import qilmaydi va agent sozlamalarini o‘zgartirmaydi.</translation>
        </message>
        <message>
            <source>Requires a graph database, an LLM provider and MCP connection setup. Follow the project’s setup guide.</source>
            <translation>Graf ma’lumotlar bazasi, LLM provayderi va MCP ulanishini sozlash kerak. Loyihaning sozlash qo‘llanmasiga amal qiling.</translation>
        </message>
        <message>
            <source>Set up the memory service and its Claude or Codex integration. The project’s guide covers local and hosted configurations.</source>
            <translation>Xotira xizmatini va uning Claude yoki Codex bilan integratsiyasini sozlang. Loyiha qo‘llanmasida mahalliy va xostingdagi sozlamalar yoritilgan.</translation>
        </message>
    </context>
</TS>
