<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>The %1 sign-in window cannot open: Quibcrest could not load its browser engine. Reinstalling Quibcrest brings it back.</source>
            <translation>%1のサインインウインドウを開けません: Quibcrestがブラウザエンジンを読み込めませんでした。Quibcrestを再インストールすると元に戻ります。</translation>
        </message>
    </context>
</TS>
