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
    </context>
</TS>
