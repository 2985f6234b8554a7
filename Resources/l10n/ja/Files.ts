<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Could not create a folder for the drop (%1).</source>
            <translation>ドロップ用のフォルダを作成できませんでした（%1）。</translation>
        </message>
        <message>
            <source>The folder %1 is not private to you, so nothing was dropped into it.</source>
            <translation>フォルダ %1 はあなた専用ではないため、何も置きませんでした。</translation>
        </message>
        <message>
            <source>Could not write %1 (%2).</source>
            <translation>%1 を書き込めませんでした（%2）。</translation>
        </message>
        <message>
            <source>Empty file</source>
            <translation>空のファイル</translation>
        </message>
        <message>
            <source>Dropped file too large</source>
            <translation>ドロップしたファイルが大きすぎます</translation>
        </message>
        <message>
            <source>Could not resolve %1</source>
            <translation>%1 の名前を解決できませんでした</translation>
        </message>
        <message>
            <source>Only http(s) URLs are supported</source>
            <translation>http(s) の URL のみ対応しています</translation>
        </message>
        <message>
            <source>Empty download</source>
            <translation>ダウンロードが空です</translation>
        </message>
        <message>
            <source>Too many redirects</source>
            <translation>リダイレクトが多すぎます</translation>
        </message>
        <message>
            <source>Invalid URL</source>
            <translation>無効な URL</translation>
        </message>
        <message>
            <source>Blocked host</source>
            <translation>ブロックされたホスト</translation>
        </message>
        <message>
            <source>Download timed out</source>
            <translation>ダウンロードがタイムアウトしました</translation>
        </message>
        <message>
            <source>Download failed (HTTP %1)</source>
            <translation>ダウンロードに失敗しました（HTTP %1）</translation>
        </message>
        <message>
            <source>Download too large</source>
            <translation>ダウンロードが大きすぎます</translation>
        </message>
        <message>
            <source>File target changed; reopen it before saving</source>
            <translation>ファイルの参照先が変わりました。保存する前に開き直してください</translation>
        </message>
        <message>
            <source>File too large to save (max %1MB)</source>
            <translation>ファイルが大きすぎて保存できません（最大 %1MB）</translation>
        </message>
        <message>
            <source>File too large to open (max %1MB)</source>
            <translation>ファイルが大きすぎて開けません（最大 %1MB）</translation>
        </message>
        <message>
            <source>Cannot open this file</source>
            <translation>このファイルは開けません</translation>
        </message>
        <message>
            <source>A file with that name already exists</source>
            <translation>同じ名前のファイルが既にあります</translation>
        </message>
        <message>
            <source>Name cannot be empty</source>
            <translation>名前を空にすることはできません</translation>
        </message>
        <message>
            <source>Name contains invalid characters</source>
            <translation>名前に使用できない文字が含まれています</translation>
        </message>
        <message>
            <source>Folder already exists</source>
            <translation>フォルダは既に存在します</translation>
        </message>
        <message>
            <source>File already exists</source>
            <translation>ファイルは既に存在します</translation>
        </message>
        <message>
            <source>Could not move %1 to the trash: %2</source>
            <translation>%1 をゴミ箱に移動できませんでした: %2</translation>
        </message>
        <message>
            <source>Unknown error</source>
            <translation>不明なエラー</translation>
        </message>
        <message>
            <source>Could not list "%1": %2</source>
            <translation>「%1」の一覧を取得できませんでした: %2</translation>
        </message>
        <message>
            <source>The folder of this file no longer exists</source>
            <translation>このファイルのフォルダはもう存在しません</translation>
        </message>
        <message>
            <source>%1 is on another file system than the trash (%2), so it cannot be moved there. It is still where it was: delete it in the file manager or a terminal if it should go.</source>
            <translation>%1 はゴミ箱 (%2) とは別のファイルシステムにあるため、そこへ移動できません。元の場所に残っています。不要であれば、ファイルマネージャーかターミナルで削除してください。</translation>
        </message>
    </context>
</TS>
