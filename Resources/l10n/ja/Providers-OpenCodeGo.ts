<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>No OpenCode Go subscription on this key</source>
            <translation>このキーには OpenCode Go のサブスクリプションがありません</translation>
        </message>
        <message>
            <source>Usage rides on the opencode-go key OpenCode stores on sign-in — connect Go inside OpenCode (`opencode auth login`) and the notch reads it.</source>
            <translation>使用量は、OpenCode がサインイン時に保存する opencode-go キーで読み取ります。OpenCode で Go を接続すると（`opencode auth login`）、ノッチが読み取ります。</translation>
        </message>
        <message>
            <source>Monthly limit</source>
            <translation>月間上限</translation>
        </message>
    </context>
</TS>
