<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>No Kimi Code plan on this account</source>
            <translation>此账户没有 Kimi Code 套餐</translation>
        </message>
        <message>
            <source>Run kimi and sign in with /login — it writes and refreshes the token this reads.</source>
            <translation>运行 kimi 并用 /login 登录——它会写入并刷新这里读取的令牌。</translation>
        </message>
        <message>
            <source>5h limit</source>
            <translation>5 小时限额</translation>
        </message>
        <message>
            <source>No Kimi Code usage limits on this account</source>
            <translation>此账户没有 Kimi Code 用量限额</translation>
        </message>
    </context>
</TS>
