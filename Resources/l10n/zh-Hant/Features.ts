<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hant">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Daily pace</source>
            <translation>每日節奏</translation>
        </message>
        <message>
            <source>%1% deficit</source>
            <translation>超出 %1%</translation>
        </message>
        <message>
            <source>%1% reserved</source>
            <translation>餘量 %1%</translation>
        </message>
        <message>
            <source>%1% used</source>
            <translation>已用 %1%</translation>
        </message>
        <message>
            <source>Spent</source>
            <translation>已花費</translation>
        </message>
        <message>
            <source>Remaining</source>
            <translation>剩餘</translation>
        </message>
        <message>
            <source>Funded</source>
            <translation>已儲值</translation>
        </message>
        <message>
            <source>Very slow</source>
            <translation>非常慢</translation>
        </message>
        <message>
            <source>Smooth</source>
            <translation>流暢</translation>
        </message>
        <message>
            <source>Very fast</source>
            <translation>非常快</translation>
        </message>
        <message>
            <source>Model size</source>
            <translation>模型大小</translation>
        </message>
        <message>
            <source>Memory</source>
            <translation>記憶體</translation>
        </message>
        <message>
            <source>VRAM</source>
            <translation>顯示記憶體</translation>
        </message>
        <message>
            <source>RAM</source>
            <translation>記憶體 (RAM)</translation>
        </message>
        <message>
            <source>Unavailable</source>
            <translation>無法使用</translation>
        </message>
        <message>
            <source>Last speed (derived)</source>
            <translation>最近速度（推算）</translation>
        </message>
        <message>
            <source>Not measured</source>
            <translation>未測量</translation>
        </message>
        <message>
            <source>Speed band</source>
            <translation>速度檔</translation>
        </message>
        <message>
            <source>Context limit</source>
            <translation>上下文上限</translation>
        </message>
        <message>
            <source>Quantization</source>
            <translation>量化</translation>
        </message>
        <message>
            <source>Pending</source>
            <translation>待定</translation>
        </message>
        <message>
            <source>Unloads</source>
            <translation>卸載</translation>
        </message>
        <message>
            <source>Measured</source>
            <translation>測量時間</translation>
        </message>
        <message>
            <source>Context used</source>
            <translation>已用上下文</translation>
        </message>
        <message>
            <source>Tokens today</source>
            <translation>今日權杖</translation>
        </message>
        <message>
            <source>Requests today</source>
            <translation>今日請求</translation>
        </message>
        <message>
            <source>Reasoning share</source>
            <translation>推理占比</translation>
        </message>
        <message>
            <source>Draft accepted</source>
            <translation>草稿採納</translation>
        </message>
    </context>
</TS>
