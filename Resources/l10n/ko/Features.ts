<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Daily pace</source>
            <translation>일일 페이스</translation>
        </message>
        <message>
            <source>%1% deficit</source>
            <translation>%1% 초과</translation>
        </message>
        <message>
            <source>%1% reserved</source>
            <translation>%1% 여유</translation>
        </message>
    </context>
</TS>
