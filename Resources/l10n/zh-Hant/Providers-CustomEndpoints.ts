<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hant">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>The address must start with http:// or https://</source>
            <translation>位址必須以 http:// 或 https:// 開頭</translation>
        </message>
        <message>
            <source>The endpoint did not answer in time</source>
            <translation>端點未及時回應</translation>
        </message>
        <message>
            <source>Could not reach the endpoint</source>
            <translation>無法連線至端點</translation>
        </message>
        <message>
            <source>Not an HTTP endpoint</source>
            <translation>不是 HTTP 端點</translation>
        </message>
        <message>
            <source>The endpoint answered %1</source>
            <translation>端點回應了 %1</translation>
        </message>
        <message>
            <source>Custom Endpoint</source>
            <translation>自訂端點</translation>
        </message>
        <message>
            <source>Configure endpoint details and credentials in Settings.</source>
            <translation>請在設定中設定端點詳細資料與憑證。</translation>
        </message>
        <message>
            <source>Tokens Used</source>
            <translation>已用權杖</translation>
        </message>
        <message>
            <source>Total Spend</source>
            <translation>總支出</translation>
        </message>
        <message>
            <source>Remaining Tokens</source>
            <translation>剩餘權杖</translation>
        </message>
        <message>
            <source>Remaining Budget</source>
            <translation>剩餘預算</translation>
        </message>
        <message>
            <source>%1 / %2 tokens remaining</source>
            <translation>剩餘 %1 / %2 個權杖</translation>
        </message>
        <message>
            <source>%1 / %2 remaining</source>
            <translation>剩餘 %1 / %2</translation>
        </message>
        <message>
            <source>Monthly Tokens</source>
            <translation>每月權杖</translation>
        </message>
        <message>
            <source>Monthly Budget</source>
            <translation>每月預算</translation>
        </message>
        <message>
            <source>%1 / %2 tokens</source>
            <translation>%1 / %2 個權杖</translation>
        </message>
        <message>
            <source>Tokens: %1</source>
            <translation>權杖：%1</translation>
        </message>
        <message>
            <source>Spend: %1</source>
            <translation>支出：%1</translation>
        </message>
        <message>
            <source>%1 / %2 left</source>
            <translation>剩餘 %1 / %2</translation>
        </message>
        <message>
            <source>%1 ms</source>
            <translation>%1 毫秒</translation>
        </message>
        <message>
            <source>URL must start with http:// or https:// and have a valid host.</source>
            <translation>URL 必須以 http:// 或 https:// 開頭，並包含有效的主機。</translation>
        </message>
        <message>
            <source>This endpoint was deleted while you were editing it, so nothing was saved.</source>
            <translation>編輯期間此端點已被刪除，因此未儲存任何內容。</translation>
        </message>
        <message>
            <source>The API key could not be saved in the keyring, so nothing was saved.</source>
            <translation>無法將 API 金鑰儲存到鑰匙圈，因此未儲存任何內容。</translation>
        </message>
        <message>
            <source>Test</source>
            <translation>測試</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>編輯</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>刪除</translation>
        </message>
        <message>
            <source>e.g. My OpenRouter, Local vLLM</source>
            <translation>例如：我的 OpenRouter、本機 vLLM</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>名稱</translation>
        </message>
        <message>
            <source>Base URL</source>
            <translation>基礎 URL</translation>
        </message>
        <message>
            <source>sk-... (optional for local)</source>
            <translation>sk-...（本機可不填）</translation>
        </message>
        <message>
            <source>API Key</source>
            <translation>API 金鑰</translation>
        </message>
        <message>
            <source>Auth Header</source>
            <translation>驗證標頭</translation>
        </message>
        <message>
            <source>Test Connection &amp; Fetch Models</source>
            <translation>測試連線並取得模型</translation>
        </message>
        <message>
            <source>Model name (e.g. gpt-4o, llama-3.3)</source>
            <translation>模型名稱（例如 gpt-4o、llama-3.3）</translation>
        </message>
        <message>
            <source>Model</source>
            <translation>模型</translation>
        </message>
        <message>
            <source>Upload Custom Image...</source>
            <translation>上傳自訂圖片…</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>移除</translation>
        </message>
        <message>
            <source>Appearance &amp; Icon</source>
            <translation>外觀與圖示</translation>
        </message>
        <message>
            <source>Ring Accent</source>
            <translation>圓環強調色</translation>
        </message>
        <message>
            <source>Icon</source>
            <translation>圖示</translation>
        </message>
        <message>
            <source>USD ($)</source>
            <translation>USD ($)</translation>
        </message>
        <message>
            <source>Tokens (Millions)</source>
            <translation>Token（百萬）</translation>
        </message>
        <message>
            <source>e.g. 10.0 (leave empty for unlimited)</source>
            <translation>例如 10.0（留空表示不限）</translation>
        </message>
        <message>
            <source>Monthly Budget (M tokens)</source>
            <translation>每月預算（百萬 Token）</translation>
        </message>
        <message>
            <source>e.g. 2.5</source>
            <translation>例如 2.5</translation>
        </message>
        <message>
            <source>Tokens Used (M tokens)</source>
            <translation>已用 Token（百萬）</translation>
        </message>
        <message>
            <source>e.g. 20.00 (leave empty for unlimited)</source>
            <translation>例如 20.00（留空表示不限）</translation>
        </message>
        <message>
            <source>Monthly Budget ($)</source>
            <translation>每月預算 ($)</translation>
        </message>
        <message>
            <source>e.g. 4.25</source>
            <translation>例如 4.25</translation>
        </message>
        <message>
            <source>Current Spend ($)</source>
            <translation>目前花費 ($)</translation>
        </message>
        <message>
            <source>Show token count instead of percentage (%)</source>
            <translation>顯示 Token 數而非百分比 (%)</translation>
        </message>
        <message>
            <source>Show dollar amount ($) instead of percentage (%)</source>
            <translation>顯示美元金額 ($) 而非百分比 (%)</translation>
        </message>
        <message>
            <source>Show remaining budget instead of spent</source>
            <translation>顯示剩餘預算而非已花費</translation>
        </message>
        <message>
            <source>Reset Tokens</source>
            <translation>重設 Token</translation>
        </message>
        <message>
            <source>Reset Spend</source>
            <translation>重設花費</translation>
        </message>
        <message>
            <source>Monthly Budget &amp; Spend Tracking</source>
            <translation>每月預算與花費追蹤</translation>
        </message>
        <message>
            <source>Tracking Unit</source>
            <translation>追蹤單位</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Save Endpoint</source>
            <translation>儲存端點</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>顯示</translation>
        </message>
        <message>
            <source>Testing…</source>
            <translation>正在測試…</translation>
        </message>
        <message>
            <source>%1 (%2 ms)</source>
            <translation>%1（%2 毫秒）</translation>
        </message>
        <message>
            <source>Select a model...</source>
            <translation>選擇模型…</translation>
        </message>
        <message>
            <source>Images (*.png *.jpg *.jpeg *.svg *.gif *.bmp *.webp)</source>
            <translation>圖片 (*.png *.jpg *.jpeg *.svg *.gif *.bmp *.webp)</translation>
        </message>
        <message>
            <source>Add Endpoint</source>
            <translation>新增端點</translation>
        </message>
        <message>
            <source>Custom Endpoints</source>
            <translation>自訂端點</translation>
        </message>
        <message>
            <source>Connect any OpenAI-compatible API, local inference runtime, or custom proxy.</source>
            <translation>連接任何相容 OpenAI 的 API、本機推論執行環境或自訂代理伺服器。</translation>
        </message>
        <message>
            <source>Configured Endpoints</source>
            <translation>已設定的端點</translation>
        </message>
        <message>
            <source>No custom endpoints yet. Click 'Add Endpoint' or pick a Quick Template to get started.</source>
            <translation>還沒有自訂端點。按一下「新增端點」或選擇一個快速範本開始。</translation>
        </message>
        <message>
            <source>Hide Templates</source>
            <translation>隱藏範本</translation>
        </message>
        <message>
            <source>Quick Templates</source>
            <translation>快速範本</translation>
        </message>
        <message>
            <source>Scanning…</source>
            <translation>正在掃描…</translation>
        </message>
        <message>
            <source>Scan Local Engines</source>
            <translation>掃描本機引擎</translation>
        </message>
        <message>
            <source>New Custom Endpoint</source>
            <translation>新增自訂端點</translation>
        </message>
        <message>
            <source>Edit Endpoint</source>
            <translation>編輯端點</translation>
        </message>
        <message>
            <source>Discovered Local Services:</source>
            <translation>找到的本機服務：</translation>
        </message>
        <message>
            <source>Add to Endpoints</source>
            <translation>加入端點</translation>
        </message>
        <message>
            <source>Choose a preset to pre-fill settings:</source>
            <translation>選擇一個預設值以預先填入設定：</translation>
        </message>
        <message>
            <source>The API key of %1 could not be removed from the keyring.</source>
            <translation>無法從金鑰圈中移除 %1 的 API 金鑰。</translation>
        </message>
    </context>
</TS>
