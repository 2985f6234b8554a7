<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Refused unsafe git argument: %1</source>
            <translation>安全でない git 引数を拒否しました: %1</translation>
        </message>
        <message>
            <source>Nothing to commit</source>
            <translation>コミットするものがありません</translation>
        </message>
        <message>
            <source>Git user name/email not configured</source>
            <translation>Git のユーザー名/メールアドレスが設定されていません</translation>
        </message>
        <message>
            <source>Pre-commit hook failed: %1</source>
            <translation>pre-commit フックが失敗しました: %1</translation>
        </message>
        <message>
            <source>(No diff available)</source>
            <translation>(差分はありません)</translation>
        </message>
        <message>
            <source>Cannot read file</source>
            <translation>ファイルを読み込めません</translation>
        </message>
        <message>
            <source>Cannot preview this file: it is a link, a special file or larger than 2 MB</source>
            <translation>このファイルはプレビューできません: リンク、特殊ファイル、または 2 MB を超えるファイルです</translation>
        </message>
        <message>
            <source>Image content unavailable</source>
            <translation>画像の内容を取得できません</translation>
        </message>
        <message>
            <source>Invalid commit hash</source>
            <translation>無効なコミットハッシュです</translation>
        </message>
        <message>
            <source>Invalid stash reference</source>
            <translation>無効なスタッシュ参照です</translation>
        </message>
        <message>
            <source>Invalid hunk patch</source>
            <translation>無効なハンクのパッチです</translation>
        </message>
        <message>
            <source>This hunk action is not available here</source>
            <translation>このハンク操作はここでは使用できません</translation>
        </message>
        <message>
            <source>File is not in conflict state</source>
            <translation>ファイルは競合状態ではありません</translation>
        </message>
        <message>
            <source>Resolved content too large</source>
            <translation>解決後の内容が大きすぎます</translation>
        </message>
        <message>
            <source>File is no longer in conflict state; reload changes</source>
            <translation>ファイルはもう競合状態ではありません。変更を再読み込みしてください</translation>
        </message>
    </context>
</TS>
