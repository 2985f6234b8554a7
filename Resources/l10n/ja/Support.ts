<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Command not found: %1</source>
            <translation>コマンドが見つかりません: %1</translation>
        </message>
        <message>
            <source>Could not start %1: %2</source>
            <translation>%1を起動できませんでした: %2</translation>
        </message>
        <message>
            <source>%1 timed out after %2 seconds.</source>
            <translation>%1は%2秒でタイムアウトしました。</translation>
        </message>
        <message>
            <source>%1 printed too much output.</source>
            <translation>%1の出力が多すぎます。</translation>
        </message>
        <message>
            <source>%1 was terminated by signal %2.</source>
            <translation>%1はシグナル%2で終了しました。</translation>
        </message>
        <message>
            <source>%1 exited with status %2.</source>
            <translation>%1はステータス%2で終了しました。</translation>
        </message>
        <message>
            <source>Save changes to "%1"?</source>
            <translation>「%1」への変更を保存しますか？</translation>
        </message>
        <message>
            <source>Your changes are lost if you don't save them.</source>
            <translation>保存しないと変更は失われます。</translation>
        </message>
        <message>
            <source>Don't Save</source>
            <translation>保存しない</translation>
        </message>
    </context>
</TS>
