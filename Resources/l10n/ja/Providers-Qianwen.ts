<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>QianwenAI refused the request.</source>
            <translation>QianwenAI がリクエストを拒否しました。</translation>
        </message>
        <message>
            <source>QianwenAI reported no Token Plan usage</source>
            <translation>QianwenAI は Token Plan の利用状況を返しませんでした</translation>
        </message>
        <message>
            <source>Weekly limit</source>
            <translation>週間上限</translation>
        </message>
    </context>
</TS>
