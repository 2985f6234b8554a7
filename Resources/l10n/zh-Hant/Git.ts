<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hant">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Refused unsafe git argument: %1</source>
            <translation>已拒絕不安全的 git 參數：%1</translation>
        </message>
        <message>
            <source>Nothing to commit</source>
            <translation>沒有可提交的內容</translation>
        </message>
        <message>
            <source>Git user name/email not configured</source>
            <translation>未設定 Git 使用者名稱/電子郵件</translation>
        </message>
        <message>
            <source>Pre-commit hook failed: %1</source>
            <translation>pre-commit 掛鉤失敗：%1</translation>
        </message>
        <message>
            <source>(No diff available)</source>
            <translation>(無可用差異)</translation>
        </message>
        <message>
            <source>Cannot read file</source>
            <translation>無法讀取檔案</translation>
        </message>
        <message>
            <source>Cannot preview this file: it is a link, a special file or larger than 2 MB</source>
            <translation>無法預覽此檔案：它是連結、特殊檔案或大於 2 MB</translation>
        </message>
        <message>
            <source>Image content unavailable</source>
            <translation>無法取得影像內容</translation>
        </message>
        <message>
            <source>Invalid commit hash</source>
            <translation>無效的提交雜湊</translation>
        </message>
        <message>
            <source>Invalid stash reference</source>
            <translation>無效的儲藏參照</translation>
        </message>
        <message>
            <source>Invalid hunk patch</source>
            <translation>無效的區塊修補</translation>
        </message>
        <message>
            <source>This hunk action is not available here</source>
            <translation>此處無法執行該區塊操作</translation>
        </message>
        <message>
            <source>File is not in conflict state</source>
            <translation>檔案不處於衝突狀態</translation>
        </message>
        <message>
            <source>Resolved content too large</source>
            <translation>解決後的內容過大</translation>
        </message>
        <message>
            <source>File is no longer in conflict state; reload changes</source>
            <translation>檔案已不處於衝突狀態；請重新載入變更</translation>
        </message>
    </context>
</TS>
