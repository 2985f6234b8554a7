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
        <message>
            <source>Changes refreshed</source>
            <translation>Oʻzgarishlar yangilandi</translation>
        </message>
        <message>
            <source>Branches refreshed</source>
            <translation>Tarmoqlar yangilandi</translation>
        </message>
        <message>
            <source>Worktrees refreshed</source>
            <translation>Ish daraxtlari yangilandi</translation>
        </message>
        <message>
            <source>No project selected</source>
            <translation>Loyiha tanlanmagan</translation>
        </message>
        <message>
            <source>Fetched from remote</source>
            <translation>Masofaviy omborxonadan olindi</translation>
        </message>
        <message>
            <source>File staged</source>
            <translation>Fayl tayyorlandi</translation>
        </message>
        <message>
            <source>Failed to stage file</source>
            <translation>Faylni tayyorlab boʻlmadi</translation>
        </message>
        <message>
            <source>File unstaged</source>
            <translation>Fayl tayyorlanganlardan olindi</translation>
        </message>
        <message>
            <source>Failed to unstage file</source>
            <translation>Faylni tayyorlanganlardan olib boʻlmadi</translation>
        </message>
        <message>
            <source>Discard changes to "%1"?</source>
            <translation>“%1” dagi oʻzgarishlar bekor qilinsinmi?</translation>
        </message>
        <message>
            <source>Discard</source>
            <translation>Bekor qilish</translation>
        </message>
        <message>
            <source>Changes discarded</source>
            <translation>Oʻzgarishlar bekor qilindi</translation>
        </message>
        <message>
            <source>Failed to discard changes</source>
            <translation>Oʻzgarishlarni bekor qilib boʻlmadi</translation>
        </message>
        <message>
            <source>Stash %1</source>
            <translation>%1 ni stashga saqlash</translation>
        </message>
        <message>
            <source>Stash all changes</source>
            <translation>Barcha oʻzgarishlarni stashga saqlash</translation>
        </message>
        <message>
            <source>Message (optional)</source>
            <translation>Xabar (ixtiyoriy)</translation>
        </message>
        <message>
            <source>File stashed</source>
            <translation>Fayl stashga saqlandi</translation>
        </message>
        <message>
            <source>Changes stashed</source>
            <translation>Oʻzgarishlar stashga saqlandi</translation>
        </message>
        <message>
            <source>Failed to stash</source>
            <translation>Stashga saqlab boʻlmadi</translation>
        </message>
        <message>
            <source>All files staged</source>
            <translation>Barcha fayllar tayyorlandi</translation>
        </message>
        <message>
            <source>Failed to stage all</source>
            <translation>Hammasini tayyorlab boʻlmadi</translation>
        </message>
        <message>
            <source>All files unstaged</source>
            <translation>Barcha fayllar tayyorlanganlardan olindi</translation>
        </message>
        <message>
            <source>Failed to unstage all</source>
            <translation>Hammasini tayyorlanganlardan olib boʻlmadi</translation>
        </message>
        <message>
            <source>Discard all unstaged changes?</source>
            <translation>Tayyorlanmagan barcha oʻzgarishlar bekor qilinsinmi?</translation>
        </message>
        <message>
            <source>Tracked files go back to their last committed state (not undoable). Untracked files are moved to the Trash.</source>
            <translation>Kuzatiladigan fayllar oxirgi commit holatiga qaytadi (qaytarib boʻlmaydi). Kuzatilmaydigan fayllar savatga oʻtkaziladi.</translation>
        </message>
        <message>
            <source>Discard All</source>
            <translation>Barchasini bekor qilish</translation>
        </message>
        <message>
            <source>All unstaged changes discarded</source>
            <translation>Tayyorlanmagan barcha oʻzgarishlar bekor qilindi</translation>
        </message>
        <message>
            <source>Undo the last commit?</source>
            <translation>Oxirgi commit bekor qilinsinmi?</translation>
        </message>
        <message>
            <source>Its changes stay staged.</source>
            <translation>Uning oʻzgarishlari tayyorlangan holda qoladi.</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Bekor qilish</translation>
        </message>
        <message>
            <source>Commit undone, changes kept staged</source>
            <translation>Commit bekor qilindi, oʻzgarishlar tayyorlangan holda qoldi</translation>
        </message>
        <message>
            <source>Failed to undo commit</source>
            <translation>Commitni bekor qilib boʻlmadi</translation>
        </message>
        <message>
            <source>Revert commit %1?</source>
            <translation>%1 commit qaytarilsinmi?</translation>
        </message>
        <message>
            <source>A new commit will undo its changes.</source>
            <translation>Yangi commit uning oʻzgarishlarini bekor qiladi.</translation>
        </message>
        <message>
            <source>Revert</source>
            <translation>Qaytarish</translation>
        </message>
        <message>
            <source>Commit %1 reverted</source>
            <translation>%1 commit qaytarildi</translation>
        </message>
        <message>
            <source>Drop %1?</source>
            <translation>%1 oʻchirilsinmi?</translation>
        </message>
        <message>
            <source>Drop</source>
            <translation>Oʻchirish</translation>
        </message>
        <message>
            <source>Stash dropped</source>
            <translation>Stash oʻchirildi</translation>
        </message>
        <message>
            <source>Failed to drop stash</source>
            <translation>Stashni oʻchirib boʻlmadi</translation>
        </message>
        <message>
            <source>Popped with conflicts - stash kept</source>
            <translation>Ziddiyatlar bilan chiqarildi - stash saqlab qolindi</translation>
        </message>
        <message>
            <source>Applied with conflicts - resolve manually</source>
            <translation>Ziddiyatlar bilan qoʻllandi - qoʻlda hal qiling</translation>
        </message>
        <message>
            <source>Stash popped</source>
            <translation>Stash chiqarildi</translation>
        </message>
        <message>
            <source>Stash applied</source>
            <translation>Stash qoʻllandi</translation>
        </message>
        <message>
            <source>Enter a commit message</source>
            <translation>Commit xabarini kiriting</translation>
        </message>
        <message>
            <source>Auto-staged all changes</source>
            <translation>Barcha oʻzgarishlar avtomatik tayyorlandi</translation>
        </message>
        <message>
            <source>No staged changes after auto-stage</source>
            <translation>Avtomatik tayyorlashdan keyin tayyorlangan oʻzgarishlar yoʻq</translation>
        </message>
        <message>
            <source>No staged changes</source>
            <translation>Tayyorlangan oʻzgarishlar yoʻq</translation>
        </message>
        <message>
            <source>Changes committed</source>
            <translation>Oʻzgarishlar commit qilindi</translation>
        </message>
        <message>
            <source>Amend the last commit?</source>
            <translation>Oxirgi commit tuzatilsinmi?</translation>
        </message>
        <message>
            <source>Amend</source>
            <translation>Tuzatish</translation>
        </message>
        <message>
            <source>Commit amended</source>
            <translation>Commit tuzatildi</translation>
        </message>
        <message>
            <source>Pushed to remote</source>
            <translation>Masofaviy omborxonaga push qilindi</translation>
        </message>
        <message>
            <source>Pulled from remote</source>
            <translation>Masofaviy omborxonadan pull qilindi</translation>
        </message>
        <message>
            <source>Stash them (untracked files included) and switch to "%1"?</source>
            <translation>O‘zgarishlar (kuzatilmagan fayllar bilan) stashga olinib, “%1” ga o‘tilsinmi?</translation>
        </message>
        <message>
            <source>Stash and Switch</source>
            <translation>Stashlash va o‘tish</translation>
        </message>
        <message>
            <source>Auto-stash before switching to %1</source>
            <translation>%1 ga o‘tishdan oldin avtomatik stash</translation>
        </message>
        <message>
            <source>Switched to %1</source>
            <translation>%1 ga o‘tildi</translation>
        </message>
        <message>
            <source>Delete branch "%1"?</source>
            <translation>“%1” tarmog‘i o‘chirilsinmi?</translation>
        </message>
        <message>
            <source>Deleted %1</source>
            <translation>%1 o‘chirildi</translation>
        </message>
        <message>
            <source>"%1" is not fully merged.</source>
            <translation>“%1” to‘liq birlashtirilmagan.</translation>
        </message>
        <message>
            <source>Delete it anyway?</source>
            <translation>Baribir o‘chirilsinmi?</translation>
        </message>
        <message>
            <source>Force Delete</source>
            <translation>Majburan o‘chirish</translation>
        </message>
        <message>
            <source>Remove the worktree at "%1"?</source>
            <translation>“%1” dagi ishchi daraxt olib tashlansinmi?</translation>
        </message>
        <message>
            <source>Worktree removed</source>
            <translation>Ishchi daraxt olib tashlandi</translation>
        </message>
        <message>
            <source>The worktree has local changes.</source>
            <translation>Ishchi daraxtda mahalliy o‘zgarishlar bor.</translation>
        </message>
        <message>
            <source>Remove it anyway?</source>
            <translation>Baribir olib tashlansinmi?</translation>
        </message>
        <message>
            <source>Force Remove</source>
            <translation>Majburan olib tashlash</translation>
        </message>
        <message>
            <source>Enter a branch name</source>
            <translation>Tarmoq nomini kiriting</translation>
        </message>
        <message>
            <source>Created and switched to %1</source>
            <translation>%1 yaratildi va unga o‘tildi</translation>
        </message>
        <message>
            <source>Created %1</source>
            <translation>%1 yaratildi</translation>
        </message>
        <message>
            <source>Failed to resolve conflict</source>
            <translation>Ziddiyatni hal qilib bo‘lmadi</translation>
        </message>
        <message>
            <source>Conflict resolved and staged</source>
            <translation>Ziddiyat hal qilindi va indeksga qo‘shildi</translation>
        </message>
        <message>
            <source>Hunk staged</source>
            <translation>Bo‘lak indeksga qo‘shildi</translation>
        </message>
        <message>
            <source>Failed to stage hunk</source>
            <translation>Bo‘lakni indeksga qo‘shib bo‘lmadi</translation>
        </message>
        <message>
            <source>Hunk unstaged</source>
            <translation>Bo‘lak indeksdan olindi</translation>
        </message>
        <message>
            <source>Failed to unstage hunk</source>
            <translation>Bo‘lakni indeksdan olib bo‘lmadi</translation>
        </message>
        <message>
            <source>Hunk discarded</source>
            <translation>Bo‘lak bekor qilindi</translation>
        </message>
        <message>
            <source>Failed to discard hunk</source>
            <translation>Bo‘lakni bekor qilib bo‘lmadi</translation>
        </message>
        <message>
            <source>Failed to apply hunk</source>
            <translation>Bo‘lakni qo‘llab bo‘lmadi</translation>
        </message>
        <message>
            <source>Commit %1</source>
            <translation>Commit %1</translation>
        </message>
        <message>
            <source>Folder entry - no line diff available</source>
            <translation>Jild yozuvi - qatorma-qator farq yo‘q</translation>
        </message>
        <message>
            <source>Binary file - cannot display diff</source>
            <translation>Ikkilik fayl - farqni ko‘rsatib bo‘lmaydi</translation>
        </message>
        <message>
            <source>Discard this hunk?</source>
            <translation>Bu bo‘lak bekor qilinsinmi?</translation>
        </message>
        <message>
            <source>%1 commit last year</source>
            <translation>Oʻtgan yili %1 ta commit</translation>
        </message>
        <message>
            <source>%1 commits last year</source>
            <translation>Oʻtgan yili %1 ta commit</translation>
        </message>
        <message>
            <source>%1 commit on %2</source>
            <translation>%2 kuni %1 ta commit</translation>
        </message>
        <message>
            <source>%1 commits on %2</source>
            <translation>%2 kuni %1 ta commit</translation>
        </message>
        <message>
            <source>%1 commits in the last year</source>
            <translation>Soʻnggi bir yilda %1 ta commit</translation>
        </message>
        <message>
            <source>Activity</source>
            <translation>Faollik</translation>
        </message>
        <message>
            <source>Committing…</source>
            <translation>Commit qilinmoqda…</translation>
        </message>
        <message>
            <source>No upstream</source>
            <translation>Upstream yoʻq</translation>
        </message>
        <message>
            <source>%1 (current)</source>
            <translation>%1 (joriy)</translation>
        </message>
        <message>
            <source>New Branch</source>
            <translation>Yangi branch</translation>
        </message>
        <message>
            <source>Branch name</source>
            <translation>Branch nomi</translation>
        </message>
        <message>
            <source>From</source>
            <translation>Qayerdan</translation>
        </message>
        <message>
            <source>Switch to the new branch</source>
            <translation>Yangi branchga oʻtish</translation>
        </message>
        <message>
            <source>Create</source>
            <translation>Yaratish</translation>
        </message>
        <message>
            <source>Creating…</source>
            <translation>Yaratilmoqda…</translation>
        </message>
        <message>
            <source>Current branch</source>
            <translation>Joriy branch</translation>
        </message>
        <message>
            <source>Switch to %1</source>
            <translation>%1 ga oʻtish</translation>
        </message>
        <message>
            <source>detached</source>
            <translation>ajratilgan</translation>
        </message>
        <message>
            <source>Loading branches…</source>
            <translation>Branchlar yuklanmoqda…</translation>
        </message>
        <message>
            <source>No branches found</source>
            <translation>Branchlar topilmadi</translation>
        </message>
        <message>
            <source>Not a git repository?</source>
            <translation>Git repozitoriy emasmi?</translation>
        </message>
        <message>
            <source>Local Branches</source>
            <translation>Mahalliy branchlar</translation>
        </message>
        <message>
            <source>Remote Branches</source>
            <translation>Masofaviy branchlar</translation>
        </message>
        <message>
            <source>Delete branch</source>
            <translation>Branchni oʻchirish</translation>
        </message>
        <message>
            <source>No worktrees</source>
            <translation>Worktree yoʻq</translation>
        </message>
        <message>
            <source>Add a worktree to work on multiple branches</source>
            <translation>Bir nechta branch bilan ishlash uchun worktree qoʻshing</translation>
        </message>
        <message>
            <source>Loading worktrees…</source>
            <translation>Worktreelar yuklanmoqda…</translation>
        </message>
        <message>
            <source>main</source>
            <translation>main</translation>
        </message>
        <message>
            <source>Remove worktree</source>
            <translation>Worktreeni olib tashlash</translation>
        </message>
        <message>
            <source>+%1</source>
            <translation>+%1</translation>
        </message>
        <message>
            <source>−%1</source>
            <translation>−%1</translation>
        </message>
        <message>
            <source>%1 lines added, %2 removed</source>
            <translation>%1 qator qo‘shildi, %2 ta olib tashlandi</translation>
        </message>
        <message>
            <source>Loading conflict…</source>
            <translation>Ziddiyat yuklanmoqda…</translation>
        </message>
        <message>
            <source>Base</source>
            <translation>Asos</translation>
        </message>
        <message>
            <source>Ours</source>
            <translation>Bizniki</translation>
        </message>
        <message>
            <source>Theirs</source>
            <translation>Ularniki</translation>
        </message>
        <message>
            <source>Resolved</source>
            <translation>Hal qilingan</translation>
        </message>
        <message>
            <source>Resolved content</source>
            <translation>Hal qilingan mazmun</translation>
        </message>
        <message>
            <source>Use Base</source>
            <translation>Asosni olish</translation>
        </message>
        <message>
            <source>Use Ours</source>
            <translation>Biznikini olish</translation>
        </message>
        <message>
            <source>Use Theirs</source>
            <translation>Ularnikini olish</translation>
        </message>
        <message>
            <source>Mark Resolved</source>
            <translation>Hal qilingan deb belgilash</translation>
        </message>
        <message>
            <source>staged</source>
            <translation>indeksda</translation>
        </message>
        <message>
            <source>unstaged</source>
            <translation>indeksda emas</translation>
        </message>
        <message>
            <source>untracked</source>
            <translation>kuzatilmagan</translation>
        </message>
        <message>
            <source>conflict</source>
            <translation>ziddiyat</translation>
        </message>
        <message>
            <source>commit</source>
            <translation>kommit</translation>
        </message>
        <message>
            <source>stash</source>
            <translation>stash</translation>
        </message>
        <message>
            <source>Hunk %1 (L%2→%3)</source>
            <translation>Bo‘lak %1 (%2→%3-qator)</translation>
        </message>
        <message>
            <source>Hunk %1</source>
            <translation>Bo‘lak %1</translation>
        </message>
        <message>
            <source>New file</source>
            <translation>Yangi fayl</translation>
        </message>
        <message>
            <source>Before</source>
            <translation>Oldin</translation>
        </message>
        <message>
            <source>After</source>
            <translation>Keyin</translation>
        </message>
        <message>
            <source>Close diff</source>
            <translation>Farqni yopish</translation>
        </message>
        <message>
            <source>Search in diff</source>
            <translation>Farqdan qidirish</translation>
        </message>
        <message>
            <source>Hide context</source>
            <translation>Kontekstni yashirish</translation>
        </message>
        <message>
            <source>No hunks</source>
            <translation>Bo‘laklar yo‘q</translation>
        </message>
        <message>
            <source>Hunk</source>
            <translation>Bo‘lak</translation>
        </message>
        <message>
            <source>Stage Hunk</source>
            <translation>Bo‘lakni indeksga qo‘shish</translation>
        </message>
        <message>
            <source>Unstage Hunk</source>
            <translation>Bo‘lakni indeksdan olish</translation>
        </message>
        <message>
            <source>Discard Hunk</source>
            <translation>Bo‘lakni bekor qilish</translation>
        </message>
        <message>
            <source>Loading diff…</source>
            <translation>Farq yuklanmoqda…</translation>
        </message>
        <message>
            <source>(no file)</source>
            <translation>(fayl yo‘q)</translation>
        </message>
        <message>
            <source>Tracking %1</source>
            <translation>%1 kuzatilmoqda</translation>
        </message>
        <message>
            <source>No upstream configured (showing local commits)</source>
            <translation>Upstream sozlanmagan (mahalliy commitlar ko‘rsatilmoqda)</translation>
        </message>
        <message>
            <source>No tracking branch configured</source>
            <translation>Kuzatiladigan tarmoq sozlanmagan</translation>
        </message>
        <message>
            <source>Merge</source>
            <translation>Birlashtirish</translation>
        </message>
        <message>
            <source>Staged</source>
            <translation>Tayyor</translation>
        </message>
        <message>
            <source>Outgoing</source>
            <translation>Chiquvchi</translation>
        </message>
        <message>
            <source>Local</source>
            <translation>Mahalliy</translation>
        </message>
        <message>
            <source>Incoming</source>
            <translation>Kiruvchi</translation>
        </message>
        <message>
            <source>Working tree is clean and up to date</source>
            <translation>Ishchi daraxt toza va yangilangan</translation>
        </message>
        <message>
            <source>Working tree is clean</source>
            <translation>Ishchi daraxt toza</translation>
        </message>
        <message>
            <source>Merge Changes</source>
            <translation>Birlashtirish o‘zgarishlari</translation>
        </message>
        <message>
            <source>Working Tree</source>
            <translation>Ishchi daraxt</translation>
        </message>
        <message>
            <source>Staged Changes</source>
            <translation>Tayyorlangan o‘zgarishlar</translation>
        </message>
        <message>
            <source>Outgoing Commits</source>
            <translation>Chiquvchi commitlar</translation>
        </message>
        <message>
            <source>Local Commits</source>
            <translation>Mahalliy commitlar</translation>
        </message>
        <message>
            <source>Ahead of %1</source>
            <translation>%1 dan oldinda</translation>
        </message>
        <message>
            <source>No upstream configured</source>
            <translation>Upstream sozlanmagan</translation>
        </message>
        <message>
            <source>Incoming Commits</source>
            <translation>Kiruvchi commitlar</translation>
        </message>
        <message>
            <source>Behind %1</source>
            <translation>%1 dan orqada</translation>
        </message>
        <message>
            <source>Stashes</source>
            <translation>Stashlar</translation>
        </message>
        <message>
            <source>Discard all unstaged changes</source>
            <translation>Tayyorlanmagan barcha o‘zgarishlarni bekor qilish</translation>
        </message>
        <message>
            <source>Stage all</source>
            <translation>Hammasini tayyorlash</translation>
        </message>
        <message>
            <source>Unstage all</source>
            <translation>Hammasini tayyorlashdan chiqarish</translation>
        </message>
        <message>
            <source>Undo last commit (keep changes staged)</source>
            <translation>Oxirgi commitni bekor qilish (o‘zgarishlar tayyorlangan holda qoladi)</translation>
        </message>
        <message>
            <source>Loading changes…</source>
            <translation>O‘zgarishlar yuklanmoqda…</translation>
        </message>
        <message>
            <source>No changes</source>
            <translation>O‘zgarishlar yo‘q</translation>
        </message>
        <message>
            <source>Hide description</source>
            <translation>Tavsifni yashirish</translation>
        </message>
        <message>
            <source>Add description</source>
            <translation>Tavsif qo‘shish</translation>
        </message>
        <message>
            <source>Stage all local changes before committing</source>
            <translation>Commitdan oldin barcha mahalliy o‘zgarishlarni tayyorlash</translation>
        </message>
        <message>
            <source>Commit only what is already staged</source>
            <translation>Faqat tayyorlanganlarni commit qilish</translation>
        </message>
        <message>
            <source>Pull from remote</source>
            <translation>Masofaviy omborxonadan pull qilish</translation>
        </message>
        <message>
            <source>Pull from origin (no upstream configured)</source>
            <translation>origin dan pull qilish (upstream sozlanmagan)</translation>
        </message>
        <message>
            <source>Commit</source>
            <translation>Commit</translation>
        </message>
        <message>
            <source>Commit message</source>
            <translation>Commit xabari</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Tavsif</translation>
        </message>
        <message>
            <source>Auto-stage</source>
            <translation>Avto-tayyorlash</translation>
        </message>
        <message>
            <source>Fetch from remote</source>
            <translation>Masofaviy omborxonadan olish</translation>
        </message>
        <message>
            <source>Clear commit message</source>
            <translation>Commit xabarini tozalash</translation>
        </message>
        <message>
            <source>Commit (Ctrl+Return)</source>
            <translation>Commit (Ctrl+Enter)</translation>
        </message>
        <message>
            <source>More commit options</source>
            <translation>Boshqa commit parametrlari</translation>
        </message>
        <message>
            <source>Commit &amp; Push</source>
            <translation>Commit va push</translation>
        </message>
        <message>
            <source>Amend Last Commit</source>
            <translation>Oxirgi commitni tuzatish</translation>
        </message>
        <message>
            <source>Select source control view</source>
            <translation>Versiya nazorati ko‘rinishini tanlash</translation>
        </message>
        <message>
            <source>Refresh</source>
            <translation>Yangilash</translation>
        </message>
        <message>
            <source>Expanded</source>
            <translation>Yoyilgan</translation>
        </message>
        <message>
            <source>Collapsed</source>
            <translation>Yig‘ilgan</translation>
        </message>
        <message>
            <source>renamed from %1</source>
            <translation>%1 dan qayta nomlangan</translation>
        </message>
        <message>
            <source>Discard changes</source>
            <translation>O‘zgarishlarni bekor qilish</translation>
        </message>
        <message>
            <source>Stash file</source>
            <translation>Faylni stashga saqlash</translation>
        </message>
        <message>
            <source>Unstage file</source>
            <translation>Faylni tayyorlashdan chiqarish</translation>
        </message>
        <message>
            <source>Stage file</source>
            <translation>Faylni tayyorlash</translation>
        </message>
        <message>
            <source>Open File</source>
            <translation>Faylni ochish</translation>
        </message>
        <message>
            <source>Revert this commit</source>
            <translation>Bu commitni qaytarish</translation>
        </message>
        <message>
            <source>Pop</source>
            <translation>Chiqarish</translation>
        </message>
        <message>
            <source>Binary file (%1 bytes)</source>
            <translation>Ikkilik fayl (%1 bayt)</translation>
        </message>
        <message>
            <source>(Does not exist in this version)</source>
            <translation>(Bu versiyada mavjud emas)</translation>
        </message>
        <message>
            <source>Cannot write the resolved file</source>
            <translation>Hal qilingan faylni yozib bo‘lmaydi</translation>
        </message>
        <message>
            <source>%1 · automatic fetch off (%2)</source>
            <translation>%1 · avtomatik olish o‘chirilgan (%2)</translation>
        </message>
        <message>
            <source>Cannot read this conflict</source>
            <translation>Bu ziddiyatni o‘qib bo‘lmaydi</translation>
        </message>
        <message>
            <source>Its unstaged changes in the working tree are thrown away too: the file goes back to the last commit. This cannot be undone.</source>
            <translation>Ishchi daraxtdagi sahnalashtirilmagan o‘zgarishlari ham yo‘qoladi: fayl oxirgi commit holatiga qaytadi. Buni bekor qilib bo‘lmaydi.</translation>
        </message>
        <message>
            <source>merge commit: changes against its first parent %1</source>
            <translation>birlashtirish commiti: birinchi ota-ona %1 ga nisbatan o‘zgarishlar</translation>
        </message>
        <message>
            <source>This folder is not a git repository</source>
            <translation>Bu jild git repozitoriysi emas</translation>
        </message>
        <message>
            <source>Bisect in progress</source>
            <translation>Bisect davom etmoqda</translation>
        </message>
        <message>
            <source>Rebasing %1</source>
            <translation>%1 rebase qilinmoqda</translation>
        </message>
        <message>
            <source>Rebase in progress</source>
            <translation>Rebase davom etmoqda</translation>
        </message>
        <message>
            <source>Nothing to stage in the submodule %1: its changes are inside it. Commit them in the submodule first.</source>
            <translation>%1 submodulida tayyorlanadigan narsa yoʻq: oʻzgarishlar uning ichida. Avval ularni submodulda commit qiling.</translation>
        </message>
        <message>
            <source>%1 is a submodule: discard its changes inside the submodule itself.</source>
            <translation>%1 — submodul: uning oʻzgarishlarini submodulning oʻzida bekor qiling.</translation>
        </message>
        <message>
            <source>%1 is a link to a file outside the project: it is not opened</source>
            <translation>%1 loyihadan tashqaridagi faylga havola: u ochilmaydi</translation>
        </message>
        <message>
            <source>1 commit on the detached HEAD is on no branch: after switching to "%1" only git's reflog still finds it. Create a branch first to keep it.</source>
            <translation>Ajratilgan HEAD dagi 1 ta commit hech bir branchda yoʻq: „%1“ ga oʻtgandan keyin uni faqat git reflog topadi. Saqlash uchun avval branch yarating.</translation>
        </message>
        <message>
            <source>%1 commits on the detached HEAD are on no branch: after switching to "%2" only git's reflog still finds them. Create a branch first to keep them.</source>
            <translation>Ajratilgan HEAD dagi %1 ta commit hech bir branchda yoʻq: „%2“ ga oʻtgandan keyin ularni faqat git reflog topadi. Saqlash uchun avval branch yarating.</translation>
        </message>
        <message>
            <source>Leave commits behind?</source>
            <translation>Commitlar qoldirilsinmi?</translation>
        </message>
        <message>
            <source>Switch Anyway</source>
            <translation>Baribir oʻtish</translation>
        </message>
        <message>
            <source>Local changes are blocking the branch switch: a stash cannot take those of the submodule %1. Commit or discard them inside it first.</source>
            <translation>Mahalliy oʻzgarishlar branchni almashtirishga toʻsqinlik qilmoqda: stash %1 submodulining oʻzgarishlarini ololmaydi. Avval ularni uning ichida commit qiling yoki bekor qiling.</translation>
        </message>
        <message>
            <source>The name of %1 is not valid UTF-8: it cannot be opened here</source>
            <translation>%1 nomi yaroqli UTF-8 emas: uni bu yerda ochib boʻlmaydi</translation>
        </message>
        <message>
            <source>The name of %1 is not valid UTF-8: it cannot be moved to the trash from here</source>
            <translation>%1 nomi yaroqli UTF-8 emas: uni bu yerdan savatga koʻchirib boʻlmaydi</translation>
        </message>
        <message>
            <source>Working</source>
            <comment>git: the working tree's changed files</comment>
            <translation>Oʻzgargan</translation>
        </message>
        <message>
            <source>The rename is undone: "%1" comes back as the last commit has it, and "%2" is unstaged and moved to the Trash, where you can put it back.</source>
            <translation>Qayta nomlash bekor qilinadi: “%1” oxirgi commitdagi holatida qaytadi, “%2” esa tayyorlanganlardan olinib, savatga ko‘chiriladi, undan uni qaytarib olishingiz mumkin.</translation>
        </message>
        <message>
            <source>It is new since the last commit: it is unstaged and the file is moved to the Trash, where you can put it back.</source>
            <translation>U oxirgi commitdan keyin qo‘shilgan: tayyorlanganlardan olinadi va fayl savatga ko‘chiriladi, undan uni qaytarib olishingiz mumkin.</translation>
        </message>
        <message>
            <source>Resolve the conflicts first: %1 still in conflict. Auto-stage never takes a conflicted file as resolved: open each one and mark it resolved.</source>
            <translation>Avval ziddiyatlarni hal qiling: %1 hali ziddiyatda. Avto-tayyorlash ziddiyatdagi faylni hech qachon hal qilingan deb olmaydi: har birini oching va hal qilingan deb belgilang.</translation>
        </message>
        <message>
            <source>Mark "%1" resolved with conflict markers in it?</source>
            <translation>Ichida ziddiyat belgilari bor “%1” hal qilingan deb belgilansinmi?</translation>
        </message>
        <message>
            <source>From line %1 the text still holds git's conflict markers (&lt;&lt;&lt;&lt;&lt;&lt;&lt;, ======= and &gt;&gt;&gt;&gt;&gt;&gt;&gt;). Marked resolved, they are staged as they stand and go into the next commit.</source>
            <translation>%1-qatordan boshlab matnda hali git ziddiyat belgilari (&lt;&lt;&lt;&lt;&lt;&lt;&lt;, ======= va &gt;&gt;&gt;&gt;&gt;&gt;&gt;) bor. Hal qilingan deb belgilansa, ular boricha tayyorlanadi va keyingi commitga kiradi.</translation>
        </message>
        <message>
            <source>Merging %1</source>
            <translation>%1 birlashtirilmoqda</translation>
        </message>
        <message>
            <source>Merge in progress</source>
            <translation>Birlashtirish davom etmoqda</translation>
        </message>
        <message>
            <source>A rebase is under way: Commit makes no commit of its own now. Continue it (git rebase --continue) or abort it (git rebase --abort) in a terminal.</source>
            <translation>Rebase davom etmoqda: hozir Commit o‘zining commitini yaratmaydi. Uni terminalda davom ettiring (git rebase --continue) yoki bekor qiling (git rebase --abort).</translation>
        </message>
        <message>
            <source>What is staged now goes into the last commit too. If you entered a message, it replaces the previous commit message.</source>
            <translation>Hozir tayyorlangan hamma narsa ham oxirgi commitga kiradi. Agar xabar kiritgan boʻlsangiz, u oldingi commit xabarini almashtiradi.</translation>
        </message>
        <message>
            <source>%1 and %2 more</source>
            <translation>%1 va yana %2 ta</translation>
        </message>
        <message>
            <source>Removing it anyway deletes the changes and untracked files in it for good; they do not go to the Trash: %1</source>
            <translation>Baribir olib tashlansa, undagi o‘zgarishlar va kuzatilmagan fayllar butunlay o‘chiriladi, savatga tushmaydi: %1</translation>
        </message>
        <message>
            <source>Not available locally: this partial clone has not downloaded it yet. Run git in a terminal to download it, for example git show.</source>
            <translation>Mahalliy mavjud emas: bu qisman klon uni hali yuklab olmagan. Yuklab olish uchun terminalda git buyrugʻini ishga tushiring, masalan git show.</translation>
        </message>
        <message>
            <source>Your changes to %1 would be overwritten: commit or stash them first, then try again.</source>
            <translation>%1 dagi oʻzgarishlaringiz ustidan yozib yuboriladi: avval ularni commit yoki stash qiling, soʻng qayta urinib koʻring.</translation>
        </message>
        <message>
            <source>The untracked files %1 would be overwritten: move or delete them first, then try again.</source>
            <translation>Kuzatilmagan %1 fayllari ustidan yozib yuboriladi: avval ularni koʻchiring yoki oʻchiring, soʻng qayta urinib koʻring.</translation>
        </message>
        <message>
            <source>The remote closed the connection before it answered. Check its address and that its server is reachable, then try again.</source>
            <translation>Masofaviy ombor javob bermay turib ulanishni yopdi. Uning manzilini va serveriga ulanish mumkinligini tekshiring, soʻng qayta urinib koʻring.</translation>
        </message>
        <message>
            <source>The remote could not be read. Check its address and that you may read it, then try again.</source>
            <translation>Masofaviy omborni oʻqib boʻlmadi. Uning manzilini va uni oʻqishga ruxsatingiz borligini tekshiring, soʻng qayta urinib koʻring.</translation>
        </message>
        <message>
            <source>Git printed more than the panel reads, so it was stopped before it finished. Run the same command in a terminal to see all of it.</source>
            <translation>Git panel oʻqiydiganidan koʻproq chiqardi, shuning uchun tugashidan oldin toʻxtatildi. Hammasini koʻrish uchun shu buyruqni terminalda ishga tushiring.</translation>
        </message>
        <message>
            <source>Could not fetch from %1: %2</source>
            <translation>%1 dan olib boʻlmadi: %2</translation>
        </message>
        <message>
            <source>"%1"</source>
            <translation>“%1”</translation>
        </message>
        <message>
            <source>"%1" at %2</source>
            <translation>“%1” (%2)</translation>
        </message>
        <message>
            <source>Could not pull from %1: %2</source>
            <translation>%1 dan pull qilib boʻlmadi: %2</translation>
        </message>
        <message>
            <source>Could not push to %1: %2</source>
            <translation>%1 ga push qilib boʻlmadi: %2</translation>
        </message>
        <message>
            <source>The list did not show %1 yet. Look the changes over, then commit again.</source>
            <translation>Roʻyxat hali %1 ni koʻrsatmagan edi. Oʻzgarishlarni koʻrib chiqing, soʻng qayta commit qiling.</translation>
        </message>
    </context>
</TS>
