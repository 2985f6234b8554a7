<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>This file is too large to edit here</source>
            <translation>このファイルは大きすぎるためここでは編集できません</translation>
        </message>
        <message>
            <source>It is %1. Open it in its default app instead.</source>
            <translation>サイズは %1 です。代わりに既定のアプリで開いてください。</translation>
        </message>
        <message>
            <source>This looks like a binary file</source>
            <translation>バイナリファイルのようです</translation>
        </message>
        <message>
            <source>It can't be shown as text. Open it in its default app instead.</source>
            <translation>テキストとして表示できません。代わりに既定のアプリで開いてください。</translation>
        </message>
        <message>
            <source>Not UTF-8</source>
            <translation>UTF-8 ではありません</translation>
        </message>
        <message>
            <source>UTF-8 with BOM</source>
            <translation>UTF-8（BOM 付き）</translation>
        </message>
        <message>
            <source>Line numbers</source>
            <translation>行番号</translation>
        </message>
        <message>
            <source>Unfold (Ctrl+Alt+])</source>
            <translation>展開 (Ctrl+Alt+])</translation>
        </message>
        <message>
            <source>Close %1 (Ctrl+W)</source>
            <translation>%1 を閉じる (Ctrl+W)</translation>
        </message>
        <message>
            <source>Ctrl+Tab next file, Ctrl+Shift+Tab previous</source>
            <translation>Ctrl+Tab で次のファイル、Ctrl+Shift+Tab で前のファイル</translation>
        </message>
        <message>
            <source>Close Others</source>
            <translation>他を閉じる</translation>
        </message>
        <message>
            <source>Close All</source>
            <translation>すべて閉じる</translation>
        </message>
        <message>
            <source>Deleted on disk</source>
            <translation>ディスク上で削除済み</translation>
        </message>
        <message>
            <source>Another app deleted this file.</source>
            <translation>別のアプリがこのファイルを削除しました。</translation>
        </message>
        <message>
            <source>Another app deleted this file</source>
            <translation>別のアプリがこのファイルを削除しました</translation>
        </message>
        <message>
            <source>Changed on disk</source>
            <translation>ディスク上で変更あり</translation>
        </message>
        <message>
            <source>Read only</source>
            <translation>読み取り専用</translation>
        </message>
        <message>
            <source>Wrap Lines</source>
            <translation>行を折り返す</translation>
        </message>
        <message>
            <source>Find (Ctrl+F)</source>
            <translation>検索 (Ctrl+F)</translation>
        </message>
        <message>
            <source>Ln %1, Col %2</source>
            <translation>行 %1、列 %2</translation>
        </message>
        <message>
            <source>%1 selected</source>
            <translation>%1 選択</translation>
        </message>
        <message>
            <source>Go to Line (Ctrl+L)</source>
            <translation>行へ移動 (Ctrl+L)</translation>
        </message>
        <message>
            <source>Go to line</source>
            <translation>行へ移動</translation>
        </message>
        <message>
            <source>Loading</source>
            <translation>読み込み中</translation>
        </message>
        <message>
            <source>This file could not be opened</source>
            <translation>このファイルを開けませんでした</translation>
        </message>
        <message>
            <source>Open in Default App</source>
            <translation>デフォルトのアプリで開く</translation>
        </message>
        <message>
            <source>Save (Ctrl+S)</source>
            <translation>保存 (Ctrl+S)</translation>
        </message>
        <message>
            <source>Close All Editors</source>
            <translation>すべてのエディタを閉じる</translation>
        </message>
        <message>
            <source>On</source>
            <translation>オン</translation>
        </message>
        <message>
            <source>Edit as Text</source>
            <translation>テキストとして編集</translation>
        </message>
        <message>
            <source>No application can open this file</source>
            <translation>このファイルを開けるアプリケーションがありません</translation>
        </message>
        <message>
            <source>Line</source>
            <translation>行</translation>
        </message>
        <message>
            <source>Line number</source>
            <translation>行番号</translation>
        </message>
        <message>
            <source>Find</source>
            <translation>検索</translation>
        </message>
        <message>
            <source>Previous</source>
            <translation>前へ</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>次へ</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>完了</translation>
        </message>
        <message>
            <source>Replace</source>
            <translation>置換</translation>
        </message>
        <message>
            <source>Replace All</source>
            <translation>すべて置換</translation>
        </message>
        <message>
            <source>This file has lines too long to edit here</source>
            <translation>このファイルには長すぎる行があるため、ここでは編集できません</translation>
        </message>
        <message>
            <source>Its longest line has %1 characters. Open it in its default app instead.</source>
            <translation>最も長い行は %1 文字です。代わりに既定のアプリで開いてください。</translation>
        </message>
        <message>
            <source>No results</source>
            <translation>結果なし</translation>
        </message>
        <message>
            <source>Another app changed "%1"</source>
            <translation>別のアプリが「%1」を変更しました</translation>
        </message>
        <message>
            <source>Saving now replaces its version with yours.</source>
            <translation>今保存すると、そのバージョンがあなたのもので置き換えられます。</translation>
        </message>
        <message>
            <source>Keep Mine</source>
            <translation>自分のものを保持</translation>
        </message>
        <message>
            <source>Take Theirs</source>
            <translation>相手のものを採用</translation>
        </message>
        <message>
            <source>Compare</source>
            <translation>比較</translation>
        </message>
        <message>
            <source>The marks show where your text differs from the file on disk</source>
            <translation>マークは、テキストがディスク上のファイルと異なる箇所を示します</translation>
        </message>
        <message>
            <source>Another app changed this file. Saving asks which version to keep.</source>
            <translation>別のアプリがこのファイルを変更しました。保存時にどちらのバージョンを残すか確認します。</translation>
        </message>
        <message>
            <source>Save "%1" As</source>
            <translation>「%1」を別名で保存</translation>
        </message>
        <message>
            <source>Its folder no longer exists. Enter a path in the project; missing folders are made.</source>
            <translation>フォルダがもう存在しません。プロジェクト内のパスを入力してください。足りないフォルダは作成されます。</translation>
        </message>
        <message>
            <source>Path in the project</source>
            <translation>プロジェクト内のパス</translation>
        </message>
    </context>
</TS>
