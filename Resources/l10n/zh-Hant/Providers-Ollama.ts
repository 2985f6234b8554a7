<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hant">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Enter an Ollama API key below, or export OLLAMA_API_KEY in your shell.</source>
            <translation>請在下方輸入 Ollama API 金鑰，或在 shell 中 export OLLAMA_API_KEY。</translation>
        </message>
        <message>
            <source>Monthly usage</source>
            <translation>每月用量</translation>
        </message>
        <message>
            <source>Session usage</source>
            <translation>工作階段用量</translation>
        </message>
        <message>
            <source>Weekly usage</source>
            <translation>每週用量</translation>
        </message>
        <message>
            <source>No Ollama usage recorded yet for this period.</source>
            <translation>此期間尚無 Ollama 用量紀錄。</translation>
        </message>
        <message>
            <source>Check connection</source>
            <translation>檢查連線</translation>
        </message>
        <message>
            <source>Apply</source>
            <translation>套用</translation>
        </message>
        <message>
            <source>Monitoring off.</source>
            <translation>監控已關閉。</translation>
        </message>
        <message>
            <source>Checking Ollama…</source>
            <translation>正在檢查 Ollama…</translation>
        </message>
        <message>
            <source>Connecting to Ollama…</source>
            <translation>正在連線至 Ollama…</translation>
        </message>
        <message>
            <source>Listening at %1</source>
            <translation>正在監聽 %1</translation>
        </message>
        <message>
            <source>Generation speed received for %1 model(s).</source>
            <translation>已收到 %1 個模型的生成速度。</translation>
        </message>
        <message>
            <source>Waiting for a completed response through this address.</source>
            <translation>正在等待透過此位址完成的回應。</translation>
        </message>
        <message>
            <source>Set your chat client's Ollama address to the one above, or run this in a terminal:</source>
            <translation>請將聊天用戶端的 Ollama 位址設為上方位址，或在終端機中執行：</translation>
        </message>
        <message>
            <source>Keep Quibcrest open. Speed appears after each completed native Ollama response. Requests sent directly to the server address only provide model detection here.</source>
            <translation>請保持 Quibcrest 開啟。每次原生 Ollama 回應完成後會顯示速度。直接傳送到伺服器位址的請求在這裡僅用於偵測模型。</translation>
        </message>
        <message>
            <source>Monitor Ollama</source>
            <translation>監控 Ollama</translation>
        </message>
        <message>
            <source>Open Ollama</source>
            <translation>打開 Ollama</translation>
        </message>
        <message>
            <source>Server address</source>
            <translation>伺服器位址</translation>
        </message>
        <message>
            <source>Ollama server address</source>
            <translation>Ollama 伺服器位址</translation>
        </message>
        <message>
            <source>Detected models appear in Accounts → Connected. Model loading and unloading is checked every second.</source>
            <translation>偵測到的模型會顯示在「帳號 → 已連線」中。每秒檢查一次模型的載入與卸載。</translation>
        </message>
        <message>
            <source>Measure speed and thinking</source>
            <translation>測量速度與思考</translation>
        </message>
        <message>
            <source>To measure responses, point your chat client to http://127.0.0.1:11435 and keep Quibcrest open.</source>
            <translation>若要測量回應，請將聊天用戶端指向 http://127.0.0.1:11435，並保持 Quibcrest 開啟。</translation>
        </message>
        <message>
            <source>Speed and thinking</source>
            <translation>速度與思考</translation>
        </message>
        <message>
            <source>The saved Ollama API key could not be removed from the keyring.</source>
            <translation>無法從金鑰圈中移除已儲存的 Ollama API 金鑰。</translation>
        </message>
    </context>
</TS>
