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
        <message>
            <source>%1% used</source>
            <translation>%1% 使用</translation>
        </message>
        <message>
            <source>Spent</source>
            <translation>使用額</translation>
        </message>
        <message>
            <source>Remaining</source>
            <translation>残額</translation>
        </message>
        <message>
            <source>Funded</source>
            <translation>入金額</translation>
        </message>
    </context>
</TS>
