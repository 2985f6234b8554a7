<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hant">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>The MiniMax API key could not be saved in the keyring.</source>
            <translation>無法將 MiniMax API 金鑰儲存到金鑰圈。</translation>
        </message>
        <message>
            <source>No cookie was found in the pasted text.</source>
            <translation>貼上的文字中找不到 Cookie。</translation>
        </message>
        <message>
            <source>The MiniMax cookie could not be saved in the keyring.</source>
            <translation>無法將 MiniMax Cookie 儲存到金鑰圈。</translation>
        </message>
        <message>
            <source>The saved MiniMax key or cookie could not be removed from the keyring.</source>
            <translation>無法從金鑰圈中移除已儲存的 MiniMax 金鑰或 Cookie。</translation>
        </message>
        <message>
            <source>MiniMax reported no usage windows</source>
            <translation>MiniMax 未回報任何用量時段</translation>
        </message>
        <message>
            <source>5h limit</source>
            <translation>5 小時限額</translation>
        </message>
        <message>
            <source>Weekly limit</source>
            <translation>每週限額</translation>
        </message>
    </context>
</TS>
