<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Refused unsafe git argument: %1</source>
            <translation>已拒绝不安全的 git 参数：%1</translation>
        </message>
        <message>
            <source>Nothing to commit</source>
            <translation>没有可提交的内容</translation>
        </message>
        <message>
            <source>Git user name/email not configured</source>
            <translation>未配置 Git 用户名/邮箱</translation>
        </message>
        <message>
            <source>Pre-commit hook failed: %1</source>
            <translation>pre-commit 钩子失败：%1</translation>
        </message>
    </context>
</TS>
