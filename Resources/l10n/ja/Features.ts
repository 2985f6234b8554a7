<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Daily pace</source>
            <translation>1日のペース</translation>
        </message>
        <message>
            <source>%1% deficit</source>
            <translation>%1% 超過</translation>
        </message>
        <message>
            <source>%1% reserved</source>
            <translation>%1% 余裕</translation>
        </message>
    </context>
</TS>
