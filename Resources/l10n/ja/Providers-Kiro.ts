<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Run kiro-cli login — it writes and refreshes the session this reads.</source>
            <translation>kiro-cli login を実行してください — ここで読み取るセッションを書き込み、更新します。</translation>
        </message>
        <message>
            <source>Kiro CLI is not installed</source>
            <translation>Kiro CLI がインストールされていません</translation>
        </message>
        <message>
            <source>Credits</source>
            <translation>クレジット</translation>
        </message>
        <message>
            <source>Overage</source>
            <translation>超過分</translation>
        </message>
        <message>
            <source>Kiro CLI reported no usage</source>
            <translation>Kiro CLI から使用量の報告がありません</translation>
        </message>
        <message>
            <source>Bonus</source>
            <translation>ボーナス</translation>
        </message>
    </context>
</TS>
