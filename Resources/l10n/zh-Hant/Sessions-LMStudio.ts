<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hant">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Connecting…</source>
            <translation>正在連線…</translation>
        </message>
        <message>
            <source>Connected · %1 loaded</source>
            <translation>已連線 · 已載入 %1 個</translation>
        </message>
        <message>
            <source>Reading LM Studio's server log…</source>
            <translation>正在讀取 LM Studio 的伺服器日誌…</translation>
        </message>
        <message>
            <source>No requests found in LM Studio's server log yet.</source>
            <translation>LM Studio 的伺服器日誌中還沒有請求。</translation>
        </message>
        <message>
            <source>Today: %1 requests · %2 tokens in · %3 out, across %4 model(s) with history.</source>
            <translation>今天：%1 個請求 · 輸入 %2 個權杖 · 輸出 %3，涉及 %4 個有記錄的模型。</translation>
        </message>
    </context>
</TS>
