<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Matches this computer's preferred language.</source>
            <translation>跟随这台电脑的首选语言。</translation>
        </message>
        <message>
            <source>Quibcrest uses this language even if this computer does not.</source>
            <translation>即使这台电脑使用其他语言，Quibcrest 也会使用此语言。</translation>
        </message>
        <message>
            <source>Follow System</source>
            <translation>跟随系统</translation>
        </message>
    </context>
</TS>
