<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Resetting…</source>
            <translation>リセット中…</translation>
        </message>
        <message>
            <source>Weekly Limit</source>
            <translation>週間制限</translation>
        </message>
        <message>
            <source>No reading</source>
            <translation>データなし</translation>
        </message>
        <message>
            <source>Waiting for the first reading…</source>
            <translation>最初のデータを待っています…</translation>
        </message>
        <message>
            <source>5-hour limit</source>
            <translation>5時間制限</translation>
        </message>
        <message>
            <source>5-hour</source>
            <translation>5時間</translation>
        </message>
        <message>
            <source>Weekly</source>
            <translation>週間</translation>
        </message>
        <message>
            <source>Show limit information in the tray</source>
            <translation>システムトレイに制限情報を表示</translation>
        </message>
        <message>
            <source>Refresh all</source>
            <translation>すべて更新</translation>
        </message>
        <message>
            <source>Settings…</source>
            <translation>設定…</translation>
        </message>
        <message>
            <source>Quit Quibcrest</source>
            <translation>Quibcrestを終了</translation>
        </message>
        <message>
            <source>Thinking</source>
            <translation>思考中</translation>
        </message>
        <message>
            <source>Context </source>
            <translation>コンテキスト </translation>
        </message>
        <message>
            <source>Today </source>
            <translation>今日 </translation>
        </message>
        <message>
            <source>Quibcrest</source>
            <translation>Quibcrest</translation>
        </message>
        <message>
            <source>Sign in %1…</source>
            <translation>%1 にサインイン…</translation>
        </message>
        <message>
            <source>Sign out of %1</source>
            <translation>%1 からサインアウト</translation>
        </message>
        <message>
            <source>Could not sign out of %1</source>
            <translation>%1 からサインアウトできませんでした</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>エラー</translation>
        </message>
        <message>
            <source>Log out</source>
            <translation>ログアウト</translation>
        </message>
        <message>
            <source>Message</source>
            <translation>メッセージ</translation>
        </message>
        <message>
            <source>Suspend failed</source>
            <translation>サスペンド失敗</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>警告</translation>
        </message>
        <message>
            <source>Log in</source>
            <translation>ログイン</translation>
        </message>
        <message>
            <source>Attention</source>
            <translation>注意</translation>
        </message>
        <message>
            <source>Bell</source>
            <translation>ベル</translation>
        </message>
        <message>
            <source>Information</source>
            <translation>情報</translation>
        </message>
        <message>
            <source>Power plugged in</source>
            <translation>電源接続</translation>
        </message>
        <message>
            <source>Network connected</source>
            <translation>ネットワーク接続</translation>
        </message>
        <message>
            <source>Volume change</source>
            <translation>音量変更</translation>
        </message>
        <message>
            <source>Quibcrest is already running but busy</source>
            <translation>Quibcrest はすでに実行中ですが応答していません</translation>
        </message>
        <message>
            <source>It did not answer in time. It holds open terminals, so it was left running. Try again in a moment.</source>
            <translation>時間内に応答がありませんでした。開いているターミナルがあるため、そのまま実行されています。しばらくしてからもう一度お試しください。</translation>
        </message>
        <message>
            <source>Open Quib Deck</source>
            <translation>Quib Deck を開く</translation>
        </message>
    </context>
</TS>
