<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hant">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Could not read the saved TypeSafe key. Check disk permissions, or replace or remove the key.</source>
            <translation>無法讀取已儲存的 TypeSafe 金鑰。請檢查磁碟權限，或取代或移除該金鑰。</translation>
        </message>
        <message>
            <source>Enter a TypeSafe API key beginning with %1 (up to 512 characters).</source>
            <translation>請輸入以 %1 開頭的 TypeSafe API 金鑰（最多 512 個字元）。</translation>
        </message>
        <message>
            <source>Could not save the TypeSafe key. Check disk permissions, then retry.</source>
            <translation>無法儲存 TypeSafe 金鑰。請檢查磁碟權限後再試一次。</translation>
        </message>
        <message>
            <source>Could not remove the TypeSafe key. Check disk permissions and retry.</source>
            <translation>無法移除 TypeSafe 金鑰。請檢查磁碟權限並再試一次。</translation>
        </message>
        <message>
            <source>"%1" cannot be passed to %2.</source>
            <translation>無法將「%1」傳遞給 %2。</translation>
        </message>
        <message>
            <source>Peekaboo, the desktop-control tool, has no Linux version, so it cannot be installed here.</source>
            <translation>桌面控制工具 Peekaboo 沒有 Linux 版本，因此無法在此安裝。</translation>
        </message>
    </context>
</TS>
