<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Could not read the saved TypeSafe key. Check disk permissions, or replace or remove the key.</source>
            <translation>保存された TypeSafe キーを読み込めませんでした。ディスクのアクセス権を確認するか、キーを置き換えるか削除してください。</translation>
        </message>
        <message>
            <source>Enter a TypeSafe API key beginning with %1 (up to 512 characters).</source>
            <translation>%1 で始まる TypeSafe API キーを入力してください（512 文字以内）。</translation>
        </message>
        <message>
            <source>Could not save the TypeSafe key. Check disk permissions, then retry.</source>
            <translation>TypeSafe キーを保存できませんでした。ディスクのアクセス権を確認してから、もう一度お試しください。</translation>
        </message>
        <message>
            <source>Could not remove the TypeSafe key. Check disk permissions and retry.</source>
            <translation>TypeSafe キーを削除できませんでした。ディスクのアクセス権を確認して、もう一度お試しください。</translation>
        </message>
        <message>
            <source>"%1" cannot be passed to %2.</source>
            <translation>「%1」は %2 に渡せません。</translation>
        </message>
        <message>
            <source>Peekaboo, the desktop-control tool, has no Linux version, so it cannot be installed here.</source>
            <translation>デスクトップ操作ツール Peekaboo には Linux 版がないため、ここにはインストールできません。</translation>
        </message>
    </context>
</TS>
