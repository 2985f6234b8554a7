<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hant">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Run grok login — it signs in and refreshes the token this reads.</source>
            <translation>執行 grok login——它會登入並更新這裡讀取的權杖。</translation>
        </message>
        <message>
            <source>Grok Build</source>
            <translation>Grok Build</translation>
        </message>
        <message>
            <source>Weekly limit</source>
            <translation>每週限額</translation>
        </message>
        <message>
            <source>Grok has nothing metered on this account yet</source>
            <translation>Grok 在此帳號上尚無計量內容</translation>
        </message>
    </context>
</TS>
