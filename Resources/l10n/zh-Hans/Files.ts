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
    </context>
</TS>
