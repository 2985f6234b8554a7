<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Matches this computer's preferred language.</source>
            <translation>Відповідає бажаній мові цього комп’ютера.</translation>
        </message>
        <message>
            <source>Quibcrest uses this language even if this computer does not.</source>
            <translation>Quibcrest використовує цю мову, навіть якщо на комп’ютері вибрано іншу.</translation>
        </message>
        <message>
            <source>Follow System</source>
            <translation>Як у системі</translation>
        </message>
    </context>
</TS>
