<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uz">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Close panel</source>
            <translation>Panelni yopish</translation>
        </message>
        <message>
            <source>Unsupported appearance settings. The saved file was preserved.</source>
            <translation>Koʻrinish sozlamalari qoʻllab-quvvatlanmaydi. Saqlangan fayl oʻzgarishsiz qoldirildi.</translation>
        </message>
        <message>
            <source>Invalid appearance mode.</source>
            <translation>Koʻrinish rejimi notoʻgʻri.</translation>
        </message>
        <message>
            <source>Invalid saved palette.</source>
            <translation>Saqlangan palitra notoʻgʻri.</translation>
        </message>
        <message>
            <source>Use six-digit HEX colors.</source>
            <translation>Olti xonali HEX ranglardan foydalaning.</translation>
        </message>
        <message>
            <source>Invalid theme style.</source>
            <translation>Mavzu uslubi notoʻgʻri.</translation>
        </message>
        <message>
            <source>Invalid theme style value.</source>
            <translation>Mavzu uslubi qiymati notoʻgʻri.</translation>
        </message>
        <message>
            <source>Invalid glass setting.</source>
            <translation>Shisha sozlamasi notoʻgʻri.</translation>
        </message>
        <message>
            <source>Could not read appearance.json. The original file is preserved.</source>
            <translation>appearance.json faylini oʻqib boʻlmadi. Asl fayl saqlab qolindi.</translation>
        </message>
        <message>
            <source>Unknown appearance change.</source>
            <translation>Nomaʼlum koʻrinish oʻzgarishi.</translation>
        </message>
        <message>
            <source>Unknown theme.</source>
            <translation>Nomaʼlum mavzu.</translation>
        </message>
        <message>
            <source>Unknown color.</source>
            <translation>Nomaʼlum rang.</translation>
        </message>
        <message>
            <source>%1 colour</source>
            <translation>%1 rangi</translation>
        </message>
        <message>
            <source>Accent</source>
            <translation>Urg‘u</translation>
        </message>
        <message>
            <source>Folders</source>
            <translation>Jildlar</translation>
        </message>
        <message>
            <source>Background</source>
            <translation>Fon</translation>
        </message>
        <message>
            <source>Panels</source>
            <translation>Panellar</translation>
        </message>
        <message>
            <source>Deep background</source>
            <translation>Chuqur fon</translation>
        </message>
        <message>
            <source>Cards</source>
            <translation>Kartalar</translation>
        </message>
        <message>
            <source>Menus</source>
            <translation>Menyular</translation>
        </message>
        <message>
            <source>Hover</source>
            <translation>Ustiga olib borish</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>Matn</translation>
        </message>
        <message>
            <source>Secondary text</source>
            <translation>Ikkilamchi matn</translation>
        </message>
        <message>
            <source>Labels</source>
            <translation>Yorliqlar</translation>
        </message>
        <message>
            <source>Muted text</source>
            <translation>Xira matn</translation>
        </message>
        <message>
            <source>Terminal background</source>
            <translation>Terminal foni</translation>
        </message>
        <message>
            <source>Terminal text</source>
            <translation>Terminal matni</translation>
        </message>
        <message>
            <source>Success</source>
            <translation>Muvaffaqiyat</translation>
        </message>
        <message>
            <source>Git branches</source>
            <translation>Git tarmoqlari</translation>
        </message>
        <message>
            <source>Added lines</source>
            <translation>Qo‘shilgan qatorlar</translation>
        </message>
        <message>
            <source>Removed lines</source>
            <translation>O‘chirilgan qatorlar</translation>
        </message>
        <message>
            <source>JavaScript files</source>
            <translation>JavaScript fayllari</translation>
        </message>
        <message>
            <source>JSON files</source>
            <translation>JSON fayllari</translation>
        </message>
        <message>
            <source>Markdown files</source>
            <translation>Markdown fayllari</translation>
        </message>
        <message>
            <source>black</source>
            <translation>qora</translation>
        </message>
        <message>
            <source>red</source>
            <translation>qizil</translation>
        </message>
        <message>
            <source>green</source>
            <translation>yashil</translation>
        </message>
        <message>
            <source>yellow</source>
            <translation>sariq</translation>
        </message>
        <message>
            <source>blue</source>
            <translation>ko‘k</translation>
        </message>
        <message>
            <source>magenta</source>
            <translation>qirmizi</translation>
        </message>
        <message>
            <source>cyan</source>
            <translation>moviy</translation>
        </message>
        <message>
            <source>white</source>
            <translation>oq</translation>
        </message>
        <message>
            <source>Bright Black</source>
            <translation>Yorqin qora</translation>
        </message>
        <message>
            <source>Bright Red</source>
            <translation>Yorqin qizil</translation>
        </message>
        <message>
            <source>Bright Green</source>
            <translation>Yorqin yashil</translation>
        </message>
        <message>
            <source>Bright Yellow</source>
            <translation>Yorqin sariq</translation>
        </message>
        <message>
            <source>Bright Blue</source>
            <translation>Yorqin ko‘k</translation>
        </message>
        <message>
            <source>Bright Magenta</source>
            <translation>Yorqin qirmizi</translation>
        </message>
        <message>
            <source>Bright Cyan</source>
            <translation>Yorqin moviy</translation>
        </message>
        <message>
            <source>Bright White</source>
            <translation>Yorqin oq</translation>
        </message>
        <message>
            <source>Quibdeck</source>
            <translation>Quibdeck</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>Yorug‘</translation>
        </message>
        <message>
            <source>Dark</source>
            <translation>Qorong‘i</translation>
        </message>
        <message>
            <source>System</source>
            <translation>Tizim</translation>
        </message>
        <message>
            <source>Mode</source>
            <translation>Rejim</translation>
        </message>
        <message>
            <source>Light themes</source>
            <translation>Yorug‘ mavzular</translation>
        </message>
        <message>
            <source>Dark themes</source>
            <translation>Qorong‘i mavzular</translation>
        </message>
        <message>
            <source>Glass</source>
            <translation>Shisha</translation>
        </message>
        <message>
            <source>Let the desktop show through the window, the terminal included.</source>
            <translation>Ish stoli oyna orqali, terminal bilan birga, ko‘rinib tursin.</translation>
        </message>
        <message>
            <source>Quibdeck colors</source>
            <translation>Quibdeck ranglari</translation>
        </message>
        <message>
            <source>Edit palette</source>
            <translation>Tahrirlanadigan palitra</translation>
        </message>
        <message>
            <source>All interface colors</source>
            <translation>Barcha interfeys ranglari</translation>
        </message>
        <message>
            <source>Terminal palette</source>
            <translation>Terminal palitrasi</translation>
        </message>
        <message>
            <source>Reset appearance</source>
            <translation>Ko‘rinishni tiklash</translation>
        </message>
        <message>
            <source>Reset all appearance settings to the defaults?</source>
            <translation>Barcha ko‘rinish sozlamalari standart holatga qaytarilsinmi?</translation>
        </message>
        <message>
            <source>Reset</source>
            <translation>Tiklash</translation>
        </message>
        <message>
            <source>Saved on this computer. Kept across app updates.</source>
            <translation>Shu kompyuterda saqlanadi. Ilova yangilanganda ham saqlanib qoladi.</translation>
        </message>
        <message>
            <source>A valid absolute project path is required</source>
            <translation>Loyihaning yaroqli mutlaq yoʻli talab qilinadi</translation>
        </message>
        <message>
            <source>Project path must be a directory</source>
            <translation>Loyiha yoʻli jild boʻlishi kerak</translation>
        </message>
        <message>
            <source>Claude Commands</source>
            <translation>Claude buyruqlari</translation>
        </message>
        <message>
            <source>Codex Commands</source>
            <translation>Codex buyruqlari</translation>
        </message>
        <message>
            <source>Requires Node.js and npm</source>
            <translation>Node.js va npm kerak</translation>
        </message>
        <message>
            <source>Grok Commands</source>
            <translation>Grok buyruqlari</translation>
        </message>
        <message>
            <source>Gemini Commands</source>
            <translation>Gemini buyruqlari</translation>
        </message>
        <message>
            <source>Requires Node.js 20+ and npm</source>
            <translation>Node.js 20+ va npm kerak</translation>
        </message>
        <message>
            <source>Copilot Commands</source>
            <translation>Copilot buyruqlari</translation>
        </message>
        <message>
            <source>Requires Node.js 22+ and npm</source>
            <translation>Node.js 22+ va npm kerak</translation>
        </message>
        <message>
            <source>Cursor Commands</source>
            <translation>Cursor buyruqlari</translation>
        </message>
        <message>
            <source>Qwen Commands</source>
            <translation>Qwen buyruqlari</translation>
        </message>
        <message>
            <source>Kimi Commands</source>
            <translation>Kimi buyruqlari</translation>
        </message>
        <message>
            <source>Requires Node.js 22.19+ and npm</source>
            <translation>Node.js 22.19+ va npm kerak</translation>
        </message>
        <message>
            <source>New Terminal</source>
            <translation>Yangi terminal</translation>
        </message>
        <message>
            <source>No terminals for this project</source>
            <translation>Bu loyiha uchun terminal yoʻq</translation>
        </message>
        <message>
            <source>Press Ctrl+Shift+T to open one.</source>
            <translation>Ochish uchun Ctrl+Shift+T ni bosing.</translation>
        </message>
        <message>
            <source>Ctrl+Shift+%1</source>
            <translation>Ctrl+Shift+%1</translation>
        </message>
        <message>
            <source>Close %1 (Ctrl+Shift+W)</source>
            <translation>%1 ni yopish (Ctrl+Shift+W)</translation>
        </message>
        <message>
            <source>Show Editor (%1 open)</source>
            <translation>Muharrirni koʻrsatish (%1 ta ochiq)</translation>
        </message>
        <message>
            <source>%1 running</source>
            <translation>%1 ishlamoqda</translation>
        </message>
        <message>
            <source>%1 idle</source>
            <translation>%1 boʻsh turibdi</translation>
        </message>
        <message>
            <source>Running</source>
            <translation>Ishlamoqda</translation>
        </message>
        <message>
            <source>Idle</source>
            <translation>Boʻsh</translation>
        </message>
        <message>
            <source>New Terminal (Ctrl+Shift+T). Hold for a shell.</source>
            <translation>Yangi terminal (Ctrl+Shift+T). Shell tanlash uchun bosib turing.</translation>
        </message>
        <message>
            <source>Rename…</source>
            <translation>Nomini oʻzgartirish…</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Yopish</translation>
        </message>
        <message>
            <source>Start %1</source>
            <translation>%1 ni ishga tushirish</translation>
        </message>
        <message>
            <source>Open a project first (Ctrl+Shift+O)</source>
            <translation>Avval loyihani oching (Ctrl+Shift+O)</translation>
        </message>
        <message>
            <source>Start %1 (%2)</source>
            <translation>%1 ni ishga tushirish (%2)</translation>
        </message>
        <message>
            <source>Usage not tracked</source>
            <translation>Foydalanish kuzatilmaydi</translation>
        </message>
        <message>
            <source>Local models</source>
            <translation>Mahalliy modellar</translation>
        </message>
        <message>
            <source>Choose AI coding tool</source>
            <translation>AI kodlash vositasini tanlash</translation>
        </message>
        <message>
            <source>Remove from List</source>
            <translation>Roʻyxatdan olib tashlash</translation>
        </message>
        <message>
            <source>New Project</source>
            <translation>Yangi loyiha</translation>
        </message>
        <message>
            <source>Add Project Folder</source>
            <translation>Loyiha jildini qoʻshish</translation>
        </message>
        <message>
            <source>Projects</source>
            <translation>Loyihalar</translation>
        </message>
        <message>
            <source>No projects yet. Add a project to get started.</source>
            <translation>Hali loyihalar yoʻq. Boshlash uchun loyiha qoʻshing.</translation>
        </message>
        <message>
            <source>Copied.</source>
            <translation>Nusxalandi.</translation>
        </message>
        <message>
            <source>Copy Path</source>
            <translation>Yoʻlni nusxalash</translation>
        </message>
        <message>
            <source>Copy Project Name</source>
            <translation>Loyiha nomini nusxalash</translation>
        </message>
        <message>
            <source>Reveal in File Manager</source>
            <translation>Fayl boshqaruvchisida koʻrsatish</translation>
        </message>
        <message>
            <source>Remove from List…</source>
            <translation>Roʻyxatdan olib tashlash…</translation>
        </message>
        <message>
            <source>Title</source>
            <translation>Sarlavha</translation>
        </message>
        <message>
            <source>Category (optional)</source>
            <translation>Turkum (ixtiyoriy)</translation>
        </message>
        <message>
            <source>Save to</source>
            <translation>Saqlash joyi</translation>
        </message>
        <message>
            <source>This project</source>
            <translation>Shu loyiha</translation>
        </message>
        <message>
            <source>All projects</source>
            <translation>Barcha loyihalar</translation>
        </message>
        <message>
            <source>Edit Prompt</source>
            <translation>Promptni tahrirlash</translation>
        </message>
        <message>
            <source>New Prompt</source>
            <translation>Yangi prompt</translation>
        </message>
        <message>
            <source>All</source>
            <translation>Hammasi</translation>
        </message>
        <message>
            <source>Global</source>
            <translation>Umumiy</translation>
        </message>
        <message>
            <source>Project</source>
            <translation>Loyiha</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Qoʻshish</translation>
        </message>
        <message>
            <source>Select prompt scope</source>
            <translation>Promptlar doirasini tanlash</translation>
        </message>
        <message>
            <source>Search prompts</source>
            <translation>Promptlarni qidirish</translation>
        </message>
        <message>
            <source>Saved Prompts</source>
            <translation>Saqlangan promptlar</translation>
        </message>
        <message>
            <source>No saved prompts</source>
            <translation>Saqlangan promptlar yoʻq</translation>
        </message>
        <message>
            <source>Click Add to save your first prompt.</source>
            <translation>Birinchi promptni saqlash uchun “Qoʻshish”ni bosing.</translation>
        </message>
        <message>
            <source>No prompts match</source>
            <translation>Mos prompt topilmadi</translation>
        </message>
        <message>
            <source>Copied to clipboard</source>
            <translation>Buferga nusxalandi</translation>
        </message>
        <message>
            <source>Delete "%1"?</source>
            <translation>“%1” oʻchirilsinmi?</translation>
        </message>
        <message>
            <source>This cannot be undone.</source>
            <translation>Buni qaytarib boʻlmaydi.</translation>
        </message>
        <message>
            <source>Could not save the prompt</source>
            <translation>Promptni saqlab boʻlmadi</translation>
        </message>
        <message>
            <source>Prompt updated</source>
            <translation>Prompt yangilandi</translation>
        </message>
        <message>
            <source>Prompt saved</source>
            <translation>Prompt saqlandi</translation>
        </message>
        <message>
            <source>Paste into Terminal</source>
            <translation>Terminalga qoʻyish</translation>
        </message>
        <message>
            <source>Favorite</source>
            <translation>Sevimlilarga</translation>
        </message>
        <message>
            <source>Double-click to paste into the terminal</source>
            <translation>Terminalga qoʻyish uchun ikki marta bosing</translation>
        </message>
        <message>
            <source>Unfavorite</source>
            <translation>Sevimlilardan olib tashlash</translation>
        </message>
        <message>
            <source>Edit…</source>
            <translation>Tahrirlash…</translation>
        </message>
        <message>
            <source>Delete…</source>
            <translation>Oʻchirish…</translation>
        </message>
        <message>
            <source>Toggle Sidebar (Ctrl+Shift+B)</source>
            <translation>Yon panelni ko‘rsatish/yashirish (Ctrl+Shift+B)</translation>
        </message>
        <message>
            <source>Show Tabs</source>
            <translation>Varaqlarni ko‘rsatish</translation>
        </message>
        <message>
            <source>Show Grid</source>
            <translation>To‘rni ko‘rsatish</translation>
        </message>
        <message>
            <source>Grid Layout</source>
            <translation>To‘r tartibi</translation>
        </message>
        <message>
            <source>Skills</source>
            <translation>Ko‘nikmalar</translation>
        </message>
        <message>
            <source>Source Control (Ctrl+Shift+G)</source>
            <translation>Versiyalar nazorati (Ctrl+Shift+G)</translation>
        </message>
        <message>
            <source>Saved Prompts (Ctrl+Shift+S)</source>
            <translation>Saqlangan promptlar (Ctrl+Shift+S)</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Sozlamalar</translation>
        </message>
        <message>
            <source>Quib Deck</source>
            <translation>Quib Deck</translation>
        </message>
        <message>
            <source>%1, %2 changed</source>
            <translation>%1, %2 ta o‘zgarish</translation>
        </message>
        <message>
            <source>%1 command not found</source>
            <translation>%1 buyrug‘i topilmadi</translation>
        </message>
        <message>
            <source>Install it below, or check PATH if already installed. %1. After installation, open a new terminal and start %2.</source>
            <translation>Uni quyidagi buyruq bilan o‘rnating yoki allaqachon o‘rnatilgan bo‘lsa, PATH ni tekshiring. %1. O‘rnatgandan so‘ng yangi terminal oching va %2 ni ishga tushiring.</translation>
        </message>
        <message>
            <source>Copy Install Command</source>
            <translation>O‘rnatish buyrug‘ini nusxalash</translation>
        </message>
        <message>
            <source>Setup Guide</source>
            <translation>Sozlash qo‘llanmasi</translation>
        </message>
        <message>
            <source>Dismiss</source>
            <translation>Yopish</translation>
        </message>
        <message>
            <source>%1 installation</source>
            <translation>%1 o‘rnatilishi</translation>
        </message>
        <message>
            <source>Could not delete the prompt</source>
            <translation>Promptni oʻchirib boʻlmadi</translation>
        </message>
        <message>
            <source>Files refreshed.</source>
            <translation>Fayllar yangilandi.</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>New File…</source>
            <translation>Yangi fayl…</translation>
        </message>
        <message>
            <source>New File</source>
            <translation>Yangi fayl</translation>
        </message>
        <message>
            <source>File name</source>
            <translation>Fayl nomi</translation>
        </message>
        <message>
            <source>New Folder…</source>
            <translation>Yangi jild…</translation>
        </message>
        <message>
            <source>New Folder</source>
            <translation>Yangi jild</translation>
        </message>
        <message>
            <source>Folder name</source>
            <translation>Jild nomi</translation>
        </message>
        <message>
            <source>cd to Directory</source>
            <translation>Jildga cd</translation>
        </message>
        <message>
            <source>Open in New Terminal</source>
            <translation>Yangi terminalda ochish</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Ochish</translation>
        </message>
        <message>
            <source>Rename "%1"</source>
            <translation>“%1” nomini o‘zgartirish</translation>
        </message>
        <message>
            <source>New name</source>
            <translation>Yangi nom</translation>
        </message>
        <message>
            <source>Move to Trash…</source>
            <translation>Savatga tashlash…</translation>
        </message>
        <message>
            <source>Move "%1" to the Trash?</source>
            <translation>“%1” savatga tashlansinmi?</translation>
        </message>
        <message>
            <source>You can put it back from the Trash.</source>
            <translation>Uni savatdan qaytarib olishingiz mumkin.</translation>
        </message>
        <message>
            <source>Move to Trash</source>
            <translation>Savatga tashlash</translation>
        </message>
        <message>
            <source>Path copied.</source>
            <translation>Yo‘l nusxalandi.</translation>
        </message>
        <message>
            <source>Copy Relative Path</source>
            <translation>Nisbiy yo‘lni nusxalash</translation>
        </message>
        <message>
            <source>Audit Context</source>
            <translation>Kontekstni tekshirish</translation>
        </message>
        <message>
            <source>Initialize Context</source>
            <translation>Kontekstni yaratish</translation>
        </message>
        <message>
            <source>Audit this project's Quibdeck context with the selected agent</source>
            <translation>Tanlangan agent bilan ushbu loyihaning Quibdeck kontekstini tekshirish</translation>
        </message>
        <message>
            <source>Set up this project's Quibdeck context with the selected agent</source>
            <translation>Tanlangan agent bilan ushbu loyihaning Quibdeck kontekstini sozlash</translation>
        </message>
        <message>
            <source>Refresh Files</source>
            <translation>Fayllarni yangilash</translation>
        </message>
        <message>
            <source>Files</source>
            <translation>Fayllar</translation>
        </message>
        <message>
            <source>Its unsaved changes stay in the editor, and saving them writes the file again. You can put it back from the Trash.</source>
            <translation>Saqlanmagan o‘zgarishlar muharrirda qoladi, ularni saqlash faylni qayta yozadi. Uni savatdan qaytarib olishingiz mumkin.</translation>
        </message>
        <message>
            <source>Unsaved changes to %1 stay in the editor, and saving them asks where to put them. You can put it back from the Trash.</source>
            <translation>%1 dagi saqlanmagan o‘zgarishlar muharrirda qoladi, ularni saqlashda qayerga qo‘yish so‘raladi. Uni savatdan qaytarib olishingiz mumkin.</translation>
        </message>
    </context>
</TS>
