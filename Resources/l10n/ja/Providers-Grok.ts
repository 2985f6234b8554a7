<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Run grok login — it signs in and refreshes the token this reads.</source>
            <translation>grok login を実行してください。サインインし、ここで読み取るトークンを更新します。</translation>
        </message>
        <message>
            <source>Grok Build</source>
            <translation>Grok Build</translation>
        </message>
        <message>
            <source>Weekly limit</source>
            <translation>週間上限</translation>
        </message>
        <message>
            <source>Grok has nothing metered on this account yet</source>
            <translation>このアカウントには、Grok で計測されているものがまだありません</translation>
        </message>
    </context>
</TS>
