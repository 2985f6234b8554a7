<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Nothing saved: the field holds only spaces.</source>
            <translation>保存されませんでした: フィールドが空白だけです。</translation>
        </message>
        <message>
            <source>Nothing saved: no value was found in the pasted text.</source>
            <translation>保存されませんでした: 貼り付けたテキストに値が見つかりません。</translation>
        </message>
        <message>
            <source>Not saved: the keyring refused it. The text is still in the field.</source>
            <translation>保存されませんでした: キーリングに拒否されました。テキストはフィールドに残っています。</translation>
        </message>
    </context>
</TS>
