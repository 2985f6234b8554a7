<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Matches this computer's preferred language.</source>
            <translation>Entspricht der bevorzugten Sprache dieses Computers.</translation>
        </message>
        <message>
            <source>Quibcrest uses this language even if this computer does not.</source>
            <translation>Quibcrest verwendet diese Sprache, auch wenn dieser Computer eine andere nutzt.</translation>
        </message>
        <message>
            <source>Follow System</source>
            <translation>Wie im System</translation>
        </message>
    </context>
</TS>
