<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Daily pace</source>
            <translation>每日节奏</translation>
        </message>
        <message>
            <source>%1% deficit</source>
            <translation>超出 %1%</translation>
        </message>
        <message>
            <source>%1% reserved</source>
            <translation>余量 %1%</translation>
        </message>
        <message>
            <source>%1% used</source>
            <translation>已用 %1%</translation>
        </message>
        <message>
            <source>Spent</source>
            <translation>已花费</translation>
        </message>
        <message>
            <source>Remaining</source>
            <translation>剩余</translation>
        </message>
        <message>
            <source>Funded</source>
            <translation>已充值</translation>
        </message>
    </context>
</TS>
