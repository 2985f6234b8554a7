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
        <message>
            <source>(No diff available)</source>
            <translation>(无可用差异)</translation>
        </message>
        <message>
            <source>Cannot read file</source>
            <translation>无法读取文件</translation>
        </message>
        <message>
            <source>Cannot preview this file: it is a link, a special file or larger than 2 MB</source>
            <translation>无法预览此文件：它是链接、特殊文件或大于 2 MB</translation>
        </message>
        <message>
            <source>Image content unavailable</source>
            <translation>无法获取图像内容</translation>
        </message>
        <message>
            <source>Invalid commit hash</source>
            <translation>无效的提交哈希</translation>
        </message>
        <message>
            <source>Invalid stash reference</source>
            <translation>无效的储藏引用</translation>
        </message>
        <message>
            <source>Invalid hunk patch</source>
            <translation>无效的区块补丁</translation>
        </message>
        <message>
            <source>This hunk action is not available here</source>
            <translation>此处无法执行该区块操作</translation>
        </message>
        <message>
            <source>File is not in conflict state</source>
            <translation>文件不处于冲突状态</translation>
        </message>
        <message>
            <source>Resolved content too large</source>
            <translation>解决后的内容过大</translation>
        </message>
        <message>
            <source>File is no longer in conflict state; reload changes</source>
            <translation>文件已不处于冲突状态；请重新加载更改</translation>
        </message>
    </context>
</TS>
