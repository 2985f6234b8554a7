<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uz">
    <context>
        <name>Quibcrest</name>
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
    </context>
</TS>
