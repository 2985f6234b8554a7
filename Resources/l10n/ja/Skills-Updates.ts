<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Invalid update source.</source>
            <translation>無効な更新元です。</translation>
        </message>
        <message>
            <source>The update source redirected somewhere Quibdeck does not download from.</source>
            <translation>更新元が、Quibdeck がダウンロードしない場所へリダイレクトしました。</translation>
        </message>
        <message>
            <source>The update source sent more than Quibdeck accepts.</source>
            <translation>更新元から Quibdeck が受け付ける量を超えるデータが送られました。</translation>
        </message>
        <message>
            <source>Update source returned HTTP %1. Retry later.</source>
            <translation>更新元が HTTP %1 を返しました。後でもう一度お試しください。</translation>
        </message>
        <message>
            <source>The download was empty. Retry later.</source>
            <translation>ダウンロードが空でした。後でもう一度お試しください。</translation>
        </message>
        <message>
            <source>The downloaded bundle could not be read: %1</source>
            <translation>ダウンロードしたバンドルを読み取れませんでした: %1</translation>
        </message>
        <message>
            <source>The expanded bundle is too large.</source>
            <translation>展開後のバンドルが大きすぎます。</translation>
        </message>
        <message>
            <source>Unsafe archive path.</source>
            <translation>アーカイブ内のパスが安全ではありません。</translation>
        </message>
        <message>
            <source>Symbolic links are not allowed in the downloaded bundle.</source>
            <translation>ダウンロードしたバンドルにシンボリックリンクを含めることはできません。</translation>
        </message>
        <message>
            <source>The downloaded bundle holds an entry that is not a file or folder.</source>
            <translation>ダウンロードしたバンドルに、ファイルでもフォルダでもない項目が含まれています。</translation>
        </message>
        <message>
            <source>Could not verify the source revision.</source>
            <translation>ソースのリビジョンを確認できませんでした。</translation>
        </message>
        <message>
            <source>The source is too large to check out for a review (over %1 MB). Use the repository’s installer.</source>
            <translation>ソースが大きすぎるため、確認用にチェックアウトできません（%1 MB 超）。リポジトリのインストーラーを使ってください。</translation>
        </message>
        <message>
            <source>The source is too large to download for a review (over %1 MB). Use the repository’s installer.</source>
            <translation>ソースが大きすぎるため、確認用にダウンロードできません（%1 MB 超）。リポジトリのインストーラーを使ってください。</translation>
        </message>
        <message>
            <source>The update could not note the process it starts, so it did not start it.</source>
            <translation>更新は起動するプロセスを記録できなかったため、起動しませんでした。</translation>
        </message>
        <message>
            <source>%1 (process %2), which the update started, is still running, so its backup was not put back. Once it has ended, use Repair.</source>
            <translation>更新が起動した %1（プロセス %2）がまだ実行中のため、バックアップは戻していません。終了したら「修復」を使ってください。</translation>
        </message>
        <message>
            <source>There is not enough free space on the disk for this: it needs %1 MB, and %2 MB are free. Free some space, then try again.</source>
            <translation>ディスクの空き容量が足りません。%1 MB 必要ですが、空きは %2 MB です。空き容量を増やしてから、もう一度お試しください。</translation>
        </message>
        <message>
            <source>The disk ran out of space while the files were written. Free some space, then try again.</source>
            <translation>ファイルの書き込み中にディスクの空き容量がなくなりました。空き容量を増やしてから、もう一度お試しください。</translation>
        </message>
        <message>
            <source>The source has too many files to check out for a review (over %1). Use the repository’s installer.</source>
            <translation>ソースのファイルが多すぎるため、確認用にチェックアウトできません（%1 個超）。リポジトリのインストーラーを使ってください。</translation>
        </message>
        <message>
            <source>The backup was put back, but %1 no longer matches it: something else changed it. The backup is in %2; copies of what stood there before are in %3.</source>
            <translation>バックアップは戻しましたが、%1 がバックアップと一致しなくなりました。ほかの何かが変更しています。バックアップは %2 に、以前そこにあったもののコピーは %3 にあります。</translation>
        </message>
    </context>
</TS>
