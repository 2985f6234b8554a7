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
    </context>
</TS>
