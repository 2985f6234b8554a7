<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hant">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Resetting…</source>
            <translation>正在重設…</translation>
        </message>
        <message>
            <source>Weekly Limit</source>
            <translation>每週限額</translation>
        </message>
        <message>
            <source>No reading</source>
            <translation>尚無資料</translation>
        </message>
        <message>
            <source>Waiting for the first reading…</source>
            <translation>正在等待首次資料…</translation>
        </message>
        <message>
            <source>5-hour limit</source>
            <translation>5 小時限額</translation>
        </message>
        <message>
            <source>5-hour</source>
            <translation>5 小時</translation>
        </message>
        <message>
            <source>Weekly</source>
            <translation>每週</translation>
        </message>
        <message>
            <source>Show limit information in the tray</source>
            <translation>在系統匣顯示限額資訊</translation>
        </message>
        <message>
            <source>Refresh all</source>
            <translation>全部重新整理</translation>
        </message>
        <message>
            <source>Settings…</source>
            <translation>設定…</translation>
        </message>
        <message>
            <source>Quit Quibcrest</source>
            <translation>結束 Quibcrest</translation>
        </message>
        <message>
            <source>Thinking</source>
            <translation>思考中</translation>
        </message>
        <message>
            <source>Context </source>
            <translation>上下文 </translation>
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
            <translation>登入 %1…</translation>
        </message>
        <message>
            <source>Sign out of %1</source>
            <translation>登出 %1</translation>
        </message>
        <message>
            <source>Could not sign out of %1</source>
            <translation>無法登出 %1</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>錯誤</translation>
        </message>
        <message>
            <source>Log out</source>
            <translation>登出</translation>
        </message>
        <message>
            <source>Message</source>
            <translation>訊息</translation>
        </message>
        <message>
            <source>Suspend failed</source>
            <translation>暫停失敗</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>警告</translation>
        </message>
        <message>
            <source>Log in</source>
            <translation>登入</translation>
        </message>
        <message>
            <source>Attention</source>
            <translation>注意</translation>
        </message>
        <message>
            <source>Bell</source>
            <translation>鈴聲</translation>
        </message>
        <message>
            <source>Information</source>
            <translation>資訊</translation>
        </message>
        <message>
            <source>Power plugged in</source>
            <translation>電源已接上</translation>
        </message>
        <message>
            <source>Network connected</source>
            <translation>網路已連線</translation>
        </message>
        <message>
            <source>Volume change</source>
            <translation>音量變更</translation>
        </message>
        <message>
            <source>Quibcrest is already running but busy</source>
            <translation>Quibcrest 已在執行，但正忙碌</translation>
        </message>
        <message>
            <source>It did not answer in time. It holds open terminals, so it was left running. Try again in a moment.</source>
            <translation>它未能及時回應。它有開啟的終端機，因此保持執行。請稍後再試。</translation>
        </message>
        <message>
            <source>Open Quib Deck</source>
            <translation>打開 Quib Deck</translation>
        </message>
    </context>
</TS>
