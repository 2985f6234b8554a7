<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Terminal could not be created</source>
            <translation>ターミナルを作成できませんでした</translation>
        </message>
        <message>
            <source>Select Project Folder</source>
            <translation>プロジェクトフォルダを選択</translation>
        </message>
        <message>
            <source>New Project</source>
            <translation>新規プロジェクト</translation>
        </message>
        <message>
            <source>Name the project folder.</source>
            <translation>プロジェクトフォルダの名前を入力してください。</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>続ける</translation>
        </message>
        <message>
            <source>Project name contains invalid characters</source>
            <translation>プロジェクト名に使用できない文字が含まれています</translation>
        </message>
        <message>
            <source>Select Parent Folder for New Project</source>
            <translation>新規プロジェクトの親フォルダを選択</translation>
        </message>
        <message>
            <source>Select Parent Folder</source>
            <translation>親フォルダを選択</translation>
        </message>
        <message>
            <source>A folder with this name already exists in the selected location</source>
            <translation>選択した場所に同じ名前のフォルダがすでにあります</translation>
        </message>
        <message>
            <source>Failed to create project folder: %1</source>
            <translation>プロジェクトフォルダを作成できませんでした: %1</translation>
        </message>
        <message>
            <source>The folder and its files stay where they are.</source>
            <translation>フォルダとそのファイルはそのまま残ります。</translation>
        </message>
        <message>
            <source>Its running terminal will be closed.</source>
            <translation>実行中のターミナルは閉じられます。</translation>
        </message>
        <message>
            <source>Its %1 running terminals will be closed.</source>
            <translation>実行中の %1 個のターミナルは閉じられます。</translation>
        </message>
        <message>
            <source>Agents running in them will be stopped.</source>
            <translation>その中で実行中のエージェントは停止されます。</translation>
        </message>
        <message>
            <source>Remove %1 from the list?</source>
            <translation>%1 をリストから削除しますか？</translation>
        </message>
        <message>
            <source>%1 is not running in this project. Start it first.</source>
            <translation>%1 はこのプロジェクトで実行されていません。先に起動してください。</translation>
        </message>
        <message>
            <source>Close %1?</source>
            <translation>%1 を閉じますか？</translation>
        </message>
        <message>
            <source>An agent is still running in it and will be stopped.</source>
            <translation>エージェントがまだ実行中で、停止されます。</translation>
        </message>
        <message>
            <source>A program is still running in it and will be stopped.</source>
            <translation>プログラムがまだ実行中で、停止されます。</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>閉じる</translation>
        </message>
        <message>
            <source>Path is outside project directory or targets protected metadata</source>
            <translation>パスがプロジェクトフォルダの外にあるか、保護されたメタデータを指しています</translation>
        </message>
        <message>
            <source>Starting %1…</source>
            <translation>%1 を起動中…</translation>
        </message>
        <message>
            <source>%1 was not found. Install it, then retry.</source>
            <translation>%1 が見つかりません。インストールしてから再試行してください。</translation>
        </message>
        <message>
            <source>%1 started, but readiness could not be confirmed.</source>
            <translation>%1 を起動しましたが、準備完了を確認できませんでした。</translation>
        </message>
        <message>
            <source>Context prompt ready. Review it, then press Return.</source>
            <translation>コンテキストプロンプトの準備ができました。確認してから Return キーを押してください。</translation>
        </message>
        <message>
            <source>Review</source>
            <translation>レビュー</translation>
        </message>
        <message>
            <source>Switch Model</source>
            <translation>モデルを切り替え</translation>
        </message>
        <message>
            <source>Permissions</source>
            <translation>権限</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>ヘルプ</translation>
        </message>
        <message>
            <source>Fold</source>
            <translation>折りたたむ</translation>
        </message>
        <message>
            <source>Unfold</source>
            <translation>展開</translation>
        </message>
        <message>
            <source>Fold All</source>
            <translation>すべて折りたたむ</translation>
        </message>
        <message>
            <source>Unfold All</source>
            <translation>すべて展開</translation>
        </message>
        <message>
            <source>Check for Updates…</source>
            <translation>アップデートを確認…</translation>
        </message>
        <message>
            <source>File</source>
            <translation>ファイル</translation>
        </message>
        <message>
            <source>New Terminal</source>
            <translation>新規ターミナル</translation>
        </message>
        <message>
            <source>New Project…</source>
            <translation>新規プロジェクト…</translation>
        </message>
        <message>
            <source>Add Project Folder…</source>
            <translation>プロジェクトフォルダを追加…</translation>
        </message>
        <message>
            <source>Close Terminal</source>
            <translation>ターミナルを閉じる</translation>
        </message>
        <message>
            <source>Initialize Project (%1)</source>
            <translation>プロジェクトを初期化 (%1)</translation>
        </message>
        <message>
            <source>Commit Changes (%1)</source>
            <translation>変更をコミット (%1)</translation>
        </message>
        <message>
            <source>Start %1</source>
            <translation>%1 を起動</translation>
        </message>
        <message>
            <source>%1 Setup Guide…</source>
            <translation>%1 セットアップガイド…</translation>
        </message>
        <message>
            <source>Switch AI Tool</source>
            <translation>AI ツールを切り替え</translation>
        </message>
        <message>
            <source>Usage not tracked</source>
            <translation>使用量は追跡されていません</translation>
        </message>
        <message>
            <source>Local models</source>
            <translation>ローカルモデル</translation>
        </message>
        <message>
            <source>View</source>
            <translation>表示</translation>
        </message>
        <message>
            <source>Toggle Sidebar</source>
            <translation>サイドバーの表示を切り替え</translation>
        </message>
        <message>
            <source>Toggle Grid</source>
            <translation>グリッド表示を切り替え</translation>
        </message>
        <message>
            <source>Source Control</source>
            <translation>ソース管理</translation>
        </message>
        <message>
            <source>Saved Prompts</source>
            <translation>保存したプロンプト</translation>
        </message>
        <message>
            <source>Skills</source>
            <translation>スキル</translation>
        </message>
        <message>
            <source>Previous Project</source>
            <translation>前のプロジェクト</translation>
        </message>
        <message>
            <source>Next Project</source>
            <translation>次のプロジェクト</translation>
        </message>
        <message>
            <source>Next Tab</source>
            <translation>次のタブ</translation>
        </message>
        <message>
            <source>Previous Tab</source>
            <translation>前のタブ</translation>
        </message>
        <message>
            <source>Terminal %1</source>
            <translation>ターミナル %1</translation>
        </message>
        <message>
            <source>Editor</source>
            <translation>エディタ</translation>
        </message>
        <message>
            <source>Show Editor</source>
            <translation>エディタを表示</translation>
        </message>
        <message>
            <source>An agent</source>
            <translation>エージェント</translation>
        </message>
        <message>
            <source>%1 in %2</source>
            <translation>%2 の %1</translation>
        </message>
        <message>
            <source>%1 is still running and will be stopped.</source>
            <translation>%1 はまだ実行中で、停止されます。</translation>
        </message>
        <message>
            <source>These agents are still running and will be stopped: %1.</source>
            <translation>次のエージェントはまだ実行中で、停止されます: %1。</translation>
        </message>
        <message>
            <source>Quit Quibcrest while agents are running?</source>
            <translation>エージェントの実行中に Quibcrest を終了しますか？</translation>
        </message>
        <message>
            <source>Quit</source>
            <translation>終了</translation>
        </message>
    </context>
</TS>
