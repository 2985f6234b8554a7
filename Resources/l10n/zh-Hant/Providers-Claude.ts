<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hant">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Opus</source>
            <translation>Opus</translation>
        </message>
        <message>
            <source>Sonnet</source>
            <translation>Sonnet</translation>
        </message>
        <message>
            <source>Scoped</source>
            <translation>按模型</translation>
        </message>
        <message>
            <source>Claude answered, but listed no usage limits for this account. Some Enterprise and team plans don't report them.</source>
            <translation>Claude 已回應，但沒有列出此帳號的用量限制。部分 Enterprise 與團隊方案不會回報這些限制。</translation>
        </message>
        <message>
            <source>Run `%1` once — it signs in and is what these readings come from. Use /login there to change account.</source>
            <translation>執行一次 `%1` — 它會登入，這些讀數就是從那裡來的。要切換帳號，請在其中使用 /login。</translation>
        </message>
        <message>
            <source>Claude's usage answer could not be read: %1</source>
            <translation>無法讀取 Claude 的用量回覆：%1</translation>
        </message>
    </context>
</TS>
