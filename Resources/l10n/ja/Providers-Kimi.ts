<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>No Kimi Code plan on this account</source>
            <translation>このアカウントには Kimi Code のプランがありません</translation>
        </message>
        <message>
            <source>Run kimi and sign in with /login — it writes and refreshes the token this reads.</source>
            <translation>kimi を起動し、/login でサインインしてください。ここで読み取るトークンを書き込み、更新します。</translation>
        </message>
        <message>
            <source>5h limit</source>
            <translation>5時間の上限</translation>
        </message>
        <message>
            <source>No Kimi Code usage limits on this account</source>
            <translation>このアカウントには Kimi Code の使用上限がありません</translation>
        </message>
    </context>
</TS>
