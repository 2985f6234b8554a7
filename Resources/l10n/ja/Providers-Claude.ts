<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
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
            <translation>モデル別</translation>
        </message>
        <message>
            <source>Claude answered, but listed no usage limits for this account. Some Enterprise and team plans don't report them.</source>
            <translation>Claude から応答はありましたが、このアカウントの使用制限は含まれていませんでした。Enterprise やチームの一部のプランでは報告されません。</translation>
        </message>
        <message>
            <source>Run `%1` once — it signs in and is what these readings come from. Use /login there to change account.</source>
            <translation>`%1` を一度実行してください — サインインされ、この値の取得元になります。アカウントを切り替えるにはそこで /login を使います。</translation>
        </message>
        <message>
            <source>Claude's usage answer could not be read: %1</source>
            <translation>Claude の使用量の応答を読み取れません: %1</translation>
        </message>
    </context>
</TS>
