<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Terminal</source>
            <translation>ターミナル</translation>
        </message>
        <message>
            <source>Desktop</source>
            <translation>デスクトップ</translation>
        </message>
        <message>
            <source>VS Code</source>
            <translation>VS Code</translation>
        </message>
        <message>
            <source>Agent</source>
            <translation>エージェント</translation>
        </message>
        <message>
            <source>Question</source>
            <translation>質問</translation>
        </message>
        <message>
            <source>Approval</source>
            <translation>承認</translation>
        </message>
        <message>
            <source>Permission</source>
            <translation>許可</translation>
        </message>
        <message>
            <source>Working</source>
            <translation>作業中</translation>
        </message>
        <message>
            <source>Complete</source>
            <translation>完了</translation>
        </message>
        <message>
            <source>Waiting</source>
            <translation>待機中</translation>
        </message>
        <message>
            <source>Untitled chat</source>
            <translation>無題のチャット</translation>
        </message>
        <message>
            <source>needs your input</source>
            <translation>入力が必要です</translation>
        </message>
    </context>
</TS>
