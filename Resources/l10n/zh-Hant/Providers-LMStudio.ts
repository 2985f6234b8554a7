<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hant">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Apply</source>
            <translation>套用</translation>
        </message>
        <message>
            <source>Check connection</source>
            <translation>檢查連線</translation>
        </message>
        <message>
            <source>Monitoring off.</source>
            <translation>監控已關閉。</translation>
        </message>
        <message>
            <source>Checking LM Studio…</source>
            <translation>正在檢查 LM Studio…</translation>
        </message>
        <message>
            <source>Connecting to LM Studio…</source>
            <translation>正在連線至 LM Studio…</translation>
        </message>
        <message>
            <source>The token could not be saved in the keyring.</source>
            <translation>無法將權杖儲存到鑰匙圈。</translation>
        </message>
        <message>
            <source>The token could not be removed from the keyring.</source>
            <translation>無法從鑰匙圈中移除權杖。</translation>
        </message>
        <message>
            <source>A token is stored and sent with every request.</source>
            <translation>已儲存權杖，每個請求都會附帶。</translation>
        </message>
        <message>
            <source>Only needed when LM Studio's server requires a token (Developer → Server Settings). Without one, requests are sent with no Authorization header.</source>
            <translation>僅當 LM Studio 的伺服器要求權杖時才需要（Developer → Server Settings）。沒有權杖時，請求不帶 Authorization 標頭傳送。</translation>
        </message>
        <message>
            <source>Monitor LM Studio</source>
            <translation>監看 LM Studio</translation>
        </message>
        <message>
            <source>Open LM Studio</source>
            <translation>開啟 LM Studio</translation>
        </message>
        <message>
            <source>LM Studio server address</source>
            <translation>LM Studio 伺服器位址</translation>
        </message>
        <message>
            <source>API token</source>
            <translation>API 權杖</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>儲存</translation>
        </message>
        <message>
            <source>Saved</source>
            <translation>已儲存</translation>
        </message>
        <message>
            <source>Activity, speed and tokens</source>
            <translation>活動、速度與 Token</translation>
        </message>
        <message>
            <source>What a model is doing comes from LM Studio's own status, polled several times a second. Speed, context use and token counts are read from ~/.lmstudio/server-logs; only the numbers are kept, never a prompt or a reply. Responses through the OpenAI-compatible endpoint carry no clock, so their speed is timed here and marked ~.</source>
            <translation>模型正在做什麼來自 LM Studio 本身的狀態，每秒查詢數次。速度、脈絡使用量和 Token 數從 ~/.lmstudio/server-logs 讀取；只保留數字，絕不保留提示詞或回覆。透過相容 OpenAI 端點傳回的回應不含時間，因此其速度在這裡計時並標記為 ~。</translation>
        </message>
        <message>
            <source>Loaded models appear in Accounts → Connected and are checked every second. Embedding models are not shown.</source>
            <translation>已載入的模型會出現在「帳號 → 已連接」中，並每秒檢查一次。不顯示嵌入模型。</translation>
        </message>
        <message>
            <source>LM Studio sent a frame this version does not understand.</source>
            <translation>LM Studio 傳送了此版本無法理解的訊框。</translation>
        </message>
        <message>
            <source>LM Studio did not answer in time.</source>
            <translation>LM Studio 未及時回應。</translation>
        </message>
    </context>
</TS>
