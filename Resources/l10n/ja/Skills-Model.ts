<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Terminal is not ready</source>
            <translation>ターミナルの準備ができていません</translation>
        </message>
        <message>
            <source>%1 is busy. Wait for it to finish.</source>
            <translation>%1 は処理中です。完了するまでお待ちください。</translation>
        </message>
        <message>
            <source>Nothing was installed for %1.</source>
            <translation>%1 には何もインストールされませんでした。</translation>
        </message>
        <message>
            <source>%1 installed. Setup options are now available.</source>
            <translation>%1 をインストールしました。セットアップオプションを利用できます。</translation>
        </message>
        <message>
            <source>%1 updated. Restart %2 to apply.</source>
            <translation>%1 を更新しました。反映するには %2 を再起動してください。</translation>
        </message>
        <message>
            <source>Command copied. Paste it into your agent conversation.</source>
            <translation>コマンドをコピーしました。エージェントとの会話に貼り付けてください。</translation>
        </message>
        <message>
            <source>Could not copy the command.</source>
            <translation>コマンドをコピーできませんでした。</translation>
        </message>
        <message>
            <source>Repository is already in your list.</source>
            <translation>このリポジトリはすでにリストにあります。</translation>
        </message>
        <message>
            <source>Repository saved. Choose skills to install.</source>
            <translation>リポジトリを保存しました。インストールするスキルを選んでください。</translation>
        </message>
        <message>
            <source>Removed from list. Installed skills are kept.</source>
            <translation>リストから削除しました。インストール済みのスキルは残ります。</translation>
        </message>
        <message>
            <source>Key saved. Open a new terminal to use it.</source>
            <translation>キーを保存しました。使用するには新しいターミナルを開いてください。</translation>
        </message>
        <message>
            <source>Key removed. Close existing terminals to stop using their previous key.</source>
            <translation>キーを削除しました。開いているターミナルが以前のキーを使わないよう、閉じてください。</translation>
        </message>
        <message>
            <source>Updated. Restart your agent to use the new version.</source>
            <translation>更新しました。新しいバージョンを使うにはエージェントを再起動してください。</translation>
        </message>
        <message>
            <source>Previous files restored. Restart your agent.</source>
            <translation>以前のファイルを復元しました。エージェントを再起動してください。</translation>
        </message>
        <message>
            <source>An interrupted update of %1 was undone. The previous files are back.</source>
            <translation>中断された %1 の更新を元に戻しました。以前のファイルが戻っています。</translation>
        </message>
        <message>
            <source>The interrupted update could not be undone. Use Repair to settle it.</source>
            <translation>中断された更新を元に戻せませんでした。「修復」で解決してください。</translation>
        </message>
        <message>
            <source>The files as they are now were kept. Copies are in the backup folder.</source>
            <translation>現在のファイルをそのまま残しました。コピーはバックアップフォルダにあります。</translation>
        </message>
    </context>
</TS>
