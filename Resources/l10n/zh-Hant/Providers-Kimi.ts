<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hant">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>No Kimi Code plan on this account</source>
            <translation>此帳號沒有 Kimi Code 方案</translation>
        </message>
        <message>
            <source>Run kimi and sign in with /login — it writes and refreshes the token this reads.</source>
            <translation>執行 kimi 並以 /login 登入——它會寫入並更新這裡讀取的權杖。</translation>
        </message>
        <message>
            <source>5h limit</source>
            <translation>5 小時限額</translation>
        </message>
        <message>
            <source>No Kimi Code usage limits on this account</source>
            <translation>此帳號沒有 Kimi Code 用量限額</translation>
        </message>
    </context>
</TS>
