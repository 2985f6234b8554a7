<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uz">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Not a git repository</source>
            <translation>Bu git omborxonasi emas</translation>
        </message>
        <message>
            <source>Refused unsafe git argument: %1</source>
            <translation>Xavfli git argumenti rad etildi: %1</translation>
        </message>
        <message>
            <source>Nothing to commit</source>
            <translation>Commit qilish uchun hech narsa yo‘q</translation>
        </message>
        <message>
            <source>Git user name/email not configured</source>
            <translation>Git foydalanuvchi nomi/e-pochtasi sozlanmagan</translation>
        </message>
        <message>
            <source>Pre-commit hook failed: %1</source>
            <translation>pre-commit hook muvaffaqiyatsiz: %1</translation>
        </message>
        <message>
            <source>(No diff available)</source>
            <translation>(Farq mavjud emas)</translation>
        </message>
        <message>
            <source>Cannot read file</source>
            <translation>Faylni o‘qib bo‘lmadi</translation>
        </message>
        <message>
            <source>Cannot preview this file: it is a link, a special file or larger than 2 MB</source>
            <translation>Bu faylni ko‘rib bo‘lmaydi: u havola, maxsus fayl yoki 2 MB dan katta</translation>
        </message>
        <message>
            <source>Image content unavailable</source>
            <translation>Rasm mazmuni mavjud emas</translation>
        </message>
        <message>
            <source>Invalid commit hash</source>
            <translation>Commit xeshi noto‘g‘ri</translation>
        </message>
        <message>
            <source>Invalid branch name</source>
            <translation>Tarmoq nomi noto‘g‘ri</translation>
        </message>
        <message>
            <source>Invalid stash reference</source>
            <translation>Stash havolasi noto‘g‘ri</translation>
        </message>
        <message>
            <source>Invalid hunk patch</source>
            <translation>Bo‘lak yamog‘i noto‘g‘ri</translation>
        </message>
        <message>
            <source>This hunk action is not available here</source>
            <translation>Bu bo‘lak amali bu yerda mavjud emas</translation>
        </message>
        <message>
            <source>File is not in conflict state</source>
            <translation>Fayl ziddiyat holatida emas</translation>
        </message>
        <message>
            <source>Resolved content too large</source>
            <translation>Hal qilingan mazmun juda katta</translation>
        </message>
        <message>
            <source>File is no longer in conflict state; reload changes</source>
            <translation>Fayl endi ziddiyat holatida emas; o‘zgarishlarni qayta yuklang</translation>
        </message>
        <message>
            <source>The trash folder %1 cannot be used</source>
            <translation>%1 savat papkasidan foydalanib bo‘lmaydi</translation>
        </message>
        <message>
            <source>Failed to stash changes</source>
            <translation>O‘zgarishlarni stashga saqlab bo‘lmadi</translation>
        </message>
        <message>
            <source>Could not move to trash: %1</source>
            <translation>Savatga o‘tkazib bo‘lmadi: %1</translation>
        </message>
        <message>
            <source>Could not move to trash: %1 and %2 more</source>
            <translation>Savatga o‘tkazib bo‘lmadi: %1 va yana %2 ta</translation>
        </message>
        <message>
            <source>Cannot undo: detached HEAD</source>
            <translation>Bekor qilib bo‘lmaydi: HEAD ajratilgan</translation>
        </message>
        <message>
            <source>Cannot undo: invalid branch name</source>
            <translation>Bekor qilib bo‘lmaydi: tarmoq nomi noto‘g‘ri</translation>
        </message>
        <message>
            <source>Invalid commit hash</source>
            <translation>Commit xeshi noto‘g‘ri</translation>
        </message>
        <message>
            <source>Failed to revert commit</source>
            <translation>Commitni qaytarib bo‘lmadi</translation>
        </message>
        <message>
            <source>Failed to pop stash</source>
            <translation>Stashni chiqarib bo‘lmadi</translation>
        </message>
        <message>
            <source>Failed to apply stash</source>
            <translation>Stashni qo‘llab bo‘lmadi</translation>
        </message>
        <message>
            <source>Commit message cannot be empty</source>
            <translation>Commit xabari bo‘sh bo‘lishi mumkin emas</translation>
        </message>
        <message>
            <source>Commit message too long</source>
            <translation>Commit xabari juda uzun</translation>
        </message>
        <message>
            <source>Nothing staged to commit</source>
            <translation>Commit uchun tayyorlangan narsa yo‘q</translation>
        </message>
        <message>
            <source>Commit failed</source>
            <translation>Commit muvaffaqiyatsiz</translation>
        </message>
        <message>
            <source>Amend failed</source>
            <translation>Commitni o‘zgartirib bo‘lmadi</translation>
        </message>
        <message>
            <source>No remote configured</source>
            <translation>Masofaviy omborxona sozlanmagan</translation>
        </message>
        <message>
            <source>Fetch failed</source>
            <translation>Fetch muvaffaqiyatsiz</translation>
        </message>
        <message>
            <source>Pull failed</source>
            <translation>Pull muvaffaqiyatsiz</translation>
        </message>
        <message>
            <source>Push failed</source>
            <translation>Push muvaffaqiyatsiz</translation>
        </message>
        <message>
            <source>Local changes are blocking the branch switch.</source>
            <translation>Mahalliy o‘zgarishlar tarmoqni almashtirishga to‘sqinlik qilmoqda.</translation>
        </message>
        <message>
            <source>Failed to switch branch</source>
            <translation>Tarmoqni almashtirib bo‘lmadi</translation>
        </message>
        <message>
            <source>Failed to delete branch</source>
            <translation>Tarmoqni o‘chirib bo‘lmadi</translation>
        </message>
        <message>
            <source>Invalid base branch name</source>
            <translation>Asosiy tarmoq nomi noto‘g‘ri</translation>
        </message>
        <message>
            <source>Failed to create branch</source>
            <translation>Tarmoq yaratib bo‘lmadi</translation>
        </message>
        <message>
            <source>Worktree path must be within home directory</source>
            <translation>Ishchi daraxt yo‘li uy papkasi ichida bo‘lishi kerak</translation>
        </message>
        <message>
            <source>Cannot remove the main worktree</source>
            <translation>Asosiy ishchi daraxtni o‘chirib bo‘lmaydi</translation>
        </message>
        <message>
            <source>Failed to remove worktree</source>
            <translation>Ishchi daraxtni o‘chirib bo‘lmadi</translation>
        </message>
        <message>
            <source>Changes</source>
            <translation>Oʻzgarishlar</translation>
        </message>
        <message>
            <source>Branches</source>
            <translation>Tarmoqlar</translation>
        </message>
        <message>
            <source>Worktrees</source>
            <translation>Ish daraxtlari</translation>
        </message>
    </context>
</TS>
