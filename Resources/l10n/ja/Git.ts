<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Refused unsafe git argument: %1</source>
            <translation>安全でない git 引数を拒否しました: %1</translation>
        </message>
        <message>
            <source>Nothing to commit</source>
            <translation>コミットするものがありません</translation>
        </message>
        <message>
            <source>Git user name/email not configured</source>
            <translation>Git のユーザー名/メールアドレスが設定されていません</translation>
        </message>
        <message>
            <source>Pre-commit hook failed: %1</source>
            <translation>pre-commit フックが失敗しました: %1</translation>
        </message>
    </context>
</TS>
