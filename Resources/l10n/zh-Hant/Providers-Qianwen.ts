<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hant">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>QianwenAI refused the request.</source>
            <translation>QianwenAI 拒絕了請求。</translation>
        </message>
        <message>
            <source>QianwenAI reported no Token Plan usage</source>
            <translation>QianwenAI 未回報 Token Plan 用量</translation>
        </message>
        <message>
            <source>Weekly limit</source>
            <translation>每週限額</translation>
        </message>
    </context>
</TS>
