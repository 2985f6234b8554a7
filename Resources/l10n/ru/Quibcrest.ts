<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Matches this computer's preferred language.</source>
            <translation>Соответствует предпочитаемому языку этого компьютера.</translation>
        </message>
        <message>
            <source>Quibcrest uses this language even if this computer does not.</source>
            <translation>Quibcrest использует этот язык, даже если на компьютере выбран другой.</translation>
        </message>
        <message>
            <source>Follow System</source>
            <translation>Как в системе</translation>
        </message>
    </context>
</TS>
