<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hant">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Invalid update source.</source>
            <translation>無效的更新來源。</translation>
        </message>
        <message>
            <source>The update source redirected somewhere Quibdeck does not download from.</source>
            <translation>更新來源重新導向到 Quibdeck 不會從中下載的位置。</translation>
        </message>
        <message>
            <source>The update source sent more than Quibdeck accepts.</source>
            <translation>更新來源傳送的資料超出 Quibdeck 接受的上限。</translation>
        </message>
        <message>
            <source>Update source returned HTTP %1. Retry later.</source>
            <translation>更新來源傳回了 HTTP %1。請稍後再試。</translation>
        </message>
        <message>
            <source>The download was empty. Retry later.</source>
            <translation>下載內容為空。請稍後再試。</translation>
        </message>
        <message>
            <source>The downloaded bundle could not be read: %1</source>
            <translation>無法讀取下載的套件：%1</translation>
        </message>
        <message>
            <source>The expanded bundle is too large.</source>
            <translation>解壓縮後的套件過大。</translation>
        </message>
        <message>
            <source>Unsafe archive path.</source>
            <translation>封存檔中的路徑不安全。</translation>
        </message>
        <message>
            <source>Symbolic links are not allowed in the downloaded bundle.</source>
            <translation>下載的套件中不允許包含符號連結。</translation>
        </message>
        <message>
            <source>The downloaded bundle holds an entry that is not a file or folder.</source>
            <translation>下載的套件中包含既不是檔案也不是資料夾的項目。</translation>
        </message>
        <message>
            <source>Could not verify the source revision.</source>
            <translation>無法驗證來源的修訂版本。</translation>
        </message>
        <message>
            <source>The source is too large to check out for a review (over %1 MB). Use the repository’s installer.</source>
            <translation>原始碼太大，無法簽出以供審查（超過 %1 MB）。請使用該儲存庫的安裝程式。</translation>
        </message>
        <message>
            <source>The source is too large to download for a review (over %1 MB). Use the repository’s installer.</source>
            <translation>原始碼太大，無法下載以供審查（超過 %1 MB）。請使用該儲存庫的安裝程式。</translation>
        </message>
        <message>
            <source>The update could not note the process it starts, so it did not start it.</source>
            <translation>更新無法記錄它要啟動的處理程序，因此沒有啟動它。</translation>
        </message>
        <message>
            <source>%1 (process %2), which the update started, is still running, so its backup was not put back. Once it has ended, use Repair.</source>
            <translation>更新啟動的 %1（處理程序 %2）仍在執行，因此未放回備份。它結束後，請使用「修復」。</translation>
        </message>
        <message>
            <source>There is not enough free space on the disk for this: it needs %1 MB, and %2 MB are free. Free some space, then try again.</source>
            <translation>磁碟上沒有足夠的可用空間：需要 %1 MB，可用 %2 MB。請騰出空間後再試一次。</translation>
        </message>
        <message>
            <source>The disk ran out of space while the files were written. Free some space, then try again.</source>
            <translation>寫入檔案時磁碟空間已用完。請騰出空間後再試一次。</translation>
        </message>
        <message>
            <source>The source has too many files to check out for a review (over %1). Use the repository’s installer.</source>
            <translation>原始碼的檔案太多，無法簽出以供審查（超過 %1 個）。請使用該儲存庫的安裝程式。</translation>
        </message>
        <message>
            <source>The backup was put back, but %1 no longer matches it: something else changed it. The backup is in %2; copies of what stood there before are in %3.</source>
            <translation>備份已放回，但 %1 已與之不符：有其他程式變更了它。備份位於 %2；之前那裡內容的副本位於 %3。</translation>
        </message>
    </context>
</TS>
