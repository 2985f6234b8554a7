<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>QianwenAI refused the request.</source>
            <translation>QianwenAI 拒绝了请求。</translation>
        </message>
        <message>
            <source>QianwenAI reported no Token Plan usage</source>
            <translation>QianwenAI 未报告 Token Plan 用量</translation>
        </message>
        <message>
            <source>Weekly limit</source>
            <translation>每周限额</translation>
        </message>
    </context>
</TS>
