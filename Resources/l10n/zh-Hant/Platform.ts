<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hant">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>The file “%1” could not be saved.</source>
            <translation>無法儲存檔案「%1」。</translation>
        </message>
        <message>
            <source>The keyring did what was asked.</source>
            <translation>金鑰圈已完成所要求的操作。</translation>
        </message>
        <message>
            <source>The keyring holds no such item.</source>
            <translation>金鑰圈中沒有該項目。</translation>
        </message>
        <message>
            <source>The keyring is locked. Unlock it and try again.</source>
            <translation>金鑰圈已鎖定。請解鎖後再試一次。</translation>
        </message>
        <message>
            <source>The keyring refused access.</source>
            <translation>金鑰圈拒絕了存取。</translation>
        </message>
        <message>
            <source>The keyring's unlock prompt was dismissed.</source>
            <translation>金鑰圈的解鎖提示已被關閉。</translation>
        </message>
        <message>
            <source>No keyring is available: no Secret Service answers on the session bus.</source>
            <translation>沒有可用的金鑰圈：工作階段匯流排上沒有 Secret Service 回應。</translation>
        </message>
        <message>
            <source>The keyring already holds this item.</source>
            <translation>金鑰圈中已有此項目。</translation>
        </message>
        <message>
            <source>The keyring could not make sense of the request.</source>
            <translation>金鑰圈無法理解該要求。</translation>
        </message>
        <message>
            <source>The keyring service failed.</source>
            <translation>金鑰圈服務發生錯誤。</translation>
        </message>
    </context>
</TS>
