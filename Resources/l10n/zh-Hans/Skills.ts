<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Token Saver</source>
            <translation>节省令牌</translation>
        </message>
        <message>
            <source>UI</source>
            <translation>界面</translation>
        </message>
        <message>
            <source>Brain</source>
            <translation>大脑</translation>
        </message>
        <message>
            <source>Security</source>
            <translation>安全</translation>
        </message>
        <message>
            <source>Development</source>
            <translation>开发</translation>
        </message>
        <message>
            <source>My Skills</source>
            <translation>我的技能</translation>
        </message>
        <message>
            <source>Use https://%1/owner/repository or owner/repository.</source>
            <translation>请使用 https://%1/owner/repository 或 owner/repository。</translation>
        </message>
        <message>
            <source>Could not read saved skill repositories. The original file has been preserved.</source>
            <translation>无法读取已保存的技能仓库。原始文件已保留。</translation>
        </message>
        <message>
            <source>Only your added repositories can be removed from this list.</source>
            <translation>只能从此列表中移除你添加的仓库。</translation>
        </message>
        <message>
            <source>Could not create the folder %1: %2</source>
            <translation>无法创建文件夹 %1：%2</translation>
        </message>
    </context>
</TS>
