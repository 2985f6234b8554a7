<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Could not read the saved TypeSafe key. Check disk permissions, or replace or remove the key.</source>
            <translation>无法读取已保存的 TypeSafe 密钥。请检查磁盘权限，或替换或移除该密钥。</translation>
        </message>
        <message>
            <source>Enter a TypeSafe API key beginning with %1 (up to 512 characters).</source>
            <translation>请输入以 %1 开头的 TypeSafe API 密钥（最多 512 个字符）。</translation>
        </message>
        <message>
            <source>Could not save the TypeSafe key. Check disk permissions, then retry.</source>
            <translation>无法保存 TypeSafe 密钥。请检查磁盘权限后重试。</translation>
        </message>
        <message>
            <source>Could not remove the TypeSafe key. Check disk permissions and retry.</source>
            <translation>无法移除 TypeSafe 密钥。请检查磁盘权限并重试。</translation>
        </message>
        <message>
            <source>"%1" cannot be passed to %2.</source>
            <translation>无法将“%1”传递给 %2。</translation>
        </message>
        <message>
            <source>Peekaboo, the desktop-control tool, has no Linux version, so it cannot be installed here.</source>
            <translation>桌面控制工具 Peekaboo 没有 Linux 版本，因此无法在此安装。</translation>
        </message>
    </context>
</TS>
