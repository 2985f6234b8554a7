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
    </context>
</TS>
