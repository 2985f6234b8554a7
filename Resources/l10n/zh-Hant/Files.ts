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
        <message>
            <source>File target changed; reopen it before saving</source>
            <translation>檔案目標已變更；請重新開啟後再儲存</translation>
        </message>
        <message>
            <source>File too large to save (max %1MB)</source>
            <translation>檔案過大，無法儲存（最大 %1MB）</translation>
        </message>
        <message>
            <source>File too large to open (max %1MB)</source>
            <translation>檔案過大，無法開啟（最大 %1MB）</translation>
        </message>
        <message>
            <source>Cannot open this file</source>
            <translation>無法開啟此檔案</translation>
        </message>
        <message>
            <source>A file with that name already exists</source>
            <translation>已有同名檔案</translation>
        </message>
        <message>
            <source>Name cannot be empty</source>
            <translation>名稱不能空白</translation>
        </message>
        <message>
            <source>Name contains invalid characters</source>
            <translation>名稱包含無效字元</translation>
        </message>
        <message>
            <source>Folder already exists</source>
            <translation>資料夾已存在</translation>
        </message>
        <message>
            <source>File already exists</source>
            <translation>檔案已存在</translation>
        </message>
        <message>
            <source>Could not move %1 to the trash: %2</source>
            <translation>無法將 %1 移到垃圾桶：%2</translation>
        </message>
        <message>
            <source>Unknown error</source>
            <translation>未知錯誤</translation>
        </message>
        <message>
            <source>Could not list "%1": %2</source>
            <translation>無法列出「%1」：%2</translation>
        </message>
        <message>
            <source>The folder of this file no longer exists</source>
            <translation>此檔案所在的資料夾已不存在</translation>
        </message>
        <message>
            <source>%1 is on another file system than the trash (%2), so it cannot be moved there. It is still where it was: delete it in the file manager or a terminal if it should go.</source>
            <translation>%1 與垃圾桶（%2）不在同一個檔案系統上，因此無法移到那裡。它仍在原處：如需刪除，請在檔案管理器或終端機中刪除。</translation>
        </message>
    </context>
</TS>
