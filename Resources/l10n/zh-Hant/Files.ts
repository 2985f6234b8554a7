<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hant">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Could not create a folder for the drop (%1).</source>
            <translation>無法為拖放內容建立資料夾（%1）。</translation>
        </message>
        <message>
            <source>The folder %1 is not private to you, so nothing was dropped into it.</source>
            <translation>資料夾 %1 並非你私有，因此未在其中放入任何內容。</translation>
        </message>
        <message>
            <source>Could not write %1 (%2).</source>
            <translation>無法寫入 %1（%2）。</translation>
        </message>
        <message>
            <source>Empty file</source>
            <translation>空白檔案</translation>
        </message>
        <message>
            <source>Dropped file too large</source>
            <translation>拖放的檔案過大</translation>
        </message>
        <message>
            <source>Could not resolve %1</source>
            <translation>無法解析 %1</translation>
        </message>
        <message>
            <source>Only http(s) URLs are supported</source>
            <translation>僅支援 http(s) 網址</translation>
        </message>
        <message>
            <source>Empty download</source>
            <translation>下載內容為空</translation>
        </message>
        <message>
            <source>Too many redirects</source>
            <translation>重新導向次數過多</translation>
        </message>
        <message>
            <source>Invalid URL</source>
            <translation>無效的網址</translation>
        </message>
        <message>
            <source>Blocked host</source>
            <translation>已封鎖的主機</translation>
        </message>
        <message>
            <source>Download timed out</source>
            <translation>下載逾時</translation>
        </message>
        <message>
            <source>Download failed (HTTP %1)</source>
            <translation>下載失敗（HTTP %1）</translation>
        </message>
        <message>
            <source>Download too large</source>
            <translation>下載內容過大</translation>
        </message>
    </context>
</TS>
