<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Token Saver</source>
            <translation>トークン節約</translation>
        </message>
        <message>
            <source>UI</source>
            <translation>UI</translation>
        </message>
        <message>
            <source>Brain</source>
            <translation>ブレイン</translation>
        </message>
        <message>
            <source>Security</source>
            <translation>セキュリティ</translation>
        </message>
        <message>
            <source>Development</source>
            <translation>開発</translation>
        </message>
        <message>
            <source>My Skills</source>
            <translation>マイスキル</translation>
        </message>
        <message>
            <source>Use https://%1/owner/repository or owner/repository.</source>
            <translation>https://%1/owner/repository または owner/repository の形式で入力してください。</translation>
        </message>
        <message>
            <source>Could not read saved skill repositories. The original file has been preserved.</source>
            <translation>保存したスキルリポジトリを読み込めませんでした。元のファイルはそのまま残っています。</translation>
        </message>
        <message>
            <source>Only your added repositories can be removed from this list.</source>
            <translation>このリストから削除できるのは、自分で追加したリポジトリだけです。</translation>
        </message>
        <message>
            <source>Could not create the folder %1: %2</source>
            <translation>フォルダ %1 を作成できませんでした: %2</translation>
        </message>
    </context>
</TS>
