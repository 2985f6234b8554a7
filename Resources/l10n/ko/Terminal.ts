<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Shell not allowed: %1</source>
            <translation>허용되지 않은 셸: %1</translation>
        </message>
    </context>
</TS>
