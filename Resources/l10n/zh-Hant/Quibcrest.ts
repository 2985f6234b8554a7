<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hant">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Matches this computer's preferred language.</source>
            <translation>跟隨這部電腦的偏好語言。</translation>
        </message>
        <message>
            <source>Quibcrest uses this language even if this computer does not.</source>
            <translation>即使這部電腦使用其他語言，Quibcrest 也會使用此語言。</translation>
        </message>
        <message>
            <source>Follow System</source>
            <translation>跟隨系統</translation>
        </message>
    </context>
</TS>
