<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Could not create a folder for the drop (%1).</source>
            <translation>无法为拖放内容创建文件夹（%1）。</translation>
        </message>
        <message>
            <source>The folder %1 is not private to you, so nothing was dropped into it.</source>
            <translation>文件夹 %1 并非你私有，因此未在其中放入任何内容。</translation>
        </message>
        <message>
            <source>Could not write %1 (%2).</source>
            <translation>无法写入 %1（%2）。</translation>
        </message>
        <message>
            <source>Empty file</source>
            <translation>空文件</translation>
        </message>
        <message>
            <source>Dropped file too large</source>
            <translation>拖放的文件过大</translation>
        </message>
        <message>
            <source>Could not resolve %1</source>
            <translation>无法解析 %1</translation>
        </message>
        <message>
            <source>Only http(s) URLs are supported</source>
            <translation>仅支持 http(s) 网址</translation>
        </message>
        <message>
            <source>Empty download</source>
            <translation>下载内容为空</translation>
        </message>
        <message>
            <source>Too many redirects</source>
            <translation>重定向次数过多</translation>
        </message>
        <message>
            <source>Invalid URL</source>
            <translation>无效的网址</translation>
        </message>
        <message>
            <source>Blocked host</source>
            <translation>已阻止的主机</translation>
        </message>
        <message>
            <source>Download timed out</source>
            <translation>下载超时</translation>
        </message>
        <message>
            <source>Download failed (HTTP %1)</source>
            <translation>下载失败（HTTP %1）</translation>
        </message>
        <message>
            <source>Download too large</source>
            <translation>下载内容过大</translation>
        </message>
        <message>
            <source>File target changed; reopen it before saving</source>
            <translation>文件目标已更改；请重新打开后再保存</translation>
        </message>
        <message>
            <source>File too large to save (max %1MB)</source>
            <translation>文件过大，无法保存（最大 %1MB）</translation>
        </message>
        <message>
            <source>File too large to open (max %1MB)</source>
            <translation>文件过大，无法打开（最大 %1MB）</translation>
        </message>
        <message>
            <source>Cannot open this file</source>
            <translation>无法打开此文件</translation>
        </message>
        <message>
            <source>A file with that name already exists</source>
            <translation>已存在同名文件</translation>
        </message>
        <message>
            <source>Name cannot be empty</source>
            <translation>名称不能为空</translation>
        </message>
        <message>
            <source>Name contains invalid characters</source>
            <translation>名称包含无效字符</translation>
        </message>
        <message>
            <source>Folder already exists</source>
            <translation>文件夹已存在</translation>
        </message>
        <message>
            <source>File already exists</source>
            <translation>文件已存在</translation>
        </message>
        <message>
            <source>Could not move %1 to the trash: %2</source>
            <translation>无法将 %1 移到废纸篓：%2</translation>
        </message>
        <message>
            <source>Unknown error</source>
            <translation>未知错误</translation>
        </message>
        <message>
            <source>Could not list "%1": %2</source>
            <translation>无法列出“%1”：%2</translation>
        </message>
        <message>
            <source>The folder of this file no longer exists</source>
            <translation>此文件所在的文件夹已不存在</translation>
        </message>
        <message>
            <source>%1 is on another file system than the trash (%2), so it cannot be moved there. It is still where it was: delete it in the file manager or a terminal if it should go.</source>
            <translation>%1 与回收站（%2）不在同一个文件系统上，因此无法移到那里。它仍在原处：如需删除，请在文件管理器或终端中删除。</translation>
        </message>
    </context>
</TS>
