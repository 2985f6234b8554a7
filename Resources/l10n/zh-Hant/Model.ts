<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hant">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>just now</source>
            <translation>剛剛</translation>
        </message>
        <message>
            <source>%1 hr %2 min</source>
            <translation>%1小時%2分鐘</translation>
        </message>
        <message>
            <source>%1 hr</source>
            <translation>%1小時</translation>
        </message>
        <message>
            <source>%1 min</source>
            <translation>%1分鐘</translation>
        </message>
        <message>
            <source>%1 ago</source>
            <translation>%1前</translation>
        </message>
        <message>
            <source>Resets in %1 min</source>
            <translation>%1分鐘後重設</translation>
        </message>
        <message>
            <source>Resets %1</source>
            <translation>將於%1重設</translation>
        </message>
        <message>
            <source>Resets in %1 Days %2h</source>
            <translation>%1天%2小時後重設</translation>
        </message>
        <message>
            <source>Resets in %1 Day %2h</source>
            <translation>%1天%2小時後重設</translation>
        </message>
        <message>
            <source>Resets in %1h %2m</source>
            <translation>%1小時%2分鐘後重設</translation>
        </message>
        <message>
            <source>&lt;1m</source>
            <translation>&lt;1分</translation>
        </message>
        <message>
            <source>%1h %2m</source>
            <translation>%1小時%2分</translation>
        </message>
        <message>
            <source>%1m</source>
            <translation>%1分</translation>
        </message>
        <message>
            <source>Reset date</source>
            <translation>重設日期</translation>
        </message>
        <message>
            <source>Minutes under an hour; otherwise the reset date and time.</source>
            <translation>不到一小時時顯示分鐘數，否則顯示重設的日期和時間。</translation>
        </message>
        <message>
            <source>Time remaining</source>
            <translation>剩餘時間</translation>
        </message>
        <message>
            <source>Time until usage resets, such as 3 Days 3h or 3h 20m.</source>
            <translation>顯示距離用量重設的時間，例如「3天3小時」或「3小時20分」。</translation>
        </message>
        <message>
            <source>Online</source>
            <translation>線上</translation>
        </message>
        <message>
            <source>Slow</source>
            <translation>緩慢</translation>
        </message>
        <message>
            <source>Unreachable</source>
            <translation>無法連線</translation>
        </message>
        <message>
            <source>Not Checked</source>
            <translation>未檢查</translation>
        </message>
        <message>
            <source>Generating</source>
            <translation>生成中</translation>
        </message>
        <message>
            <source>Reading prompt</source>
            <translation>正在讀取提示詞</translation>
        </message>
        <message>
            <source>Prompt</source>
            <translation>提示詞</translation>
        </message>
        <message>
            <source>%1 · %2 queued</source>
            <translation>%1 · %2 個排隊中</translation>
        </message>
        <message>
            <source>%1 tokens</source>
            <translation>%1 個 token</translation>
        </message>
        <message>
            <source>%1 in · %2 out</source>
            <translation>輸入 %1 · 輸出 %2</translation>
        </message>
        <message>
            <source>via %1</source>
            <translation>透過 %1</translation>
        </message>
        <message>
            <source>Sign in to %1</source>
            <translation>登入 %1</translation>
        </message>
        <message>
            <source>Open %1</source>
            <translation>開啟 %1</translation>
        </message>
        <message>
            <source>Sign in to %1 to read this account.</source>
            <translation>登入 %1 以讀取此帳號。</translation>
        </message>
        <message>
            <source>Ensure Antigravity IDE is running to read this account.</source>
            <translation>請確認 Antigravity IDE 正在執行，以讀取此帳號。</translation>
        </message>
        <message>
            <source>Sign in with %1 to read this account.</source>
            <translation>使用 %1 登入以讀取此帳號。</translation>
        </message>
        <message>
            <source>Sign out in the %1 window to use another account.</source>
            <translation>若要使用其他帳號，請在 %1 視窗中登出。</translation>
        </message>
        <message>
            <source>Switch accounts in %1; the notch follows.</source>
            <translation>請在 %1 中切換帳號，瀏海會隨之更新。</translation>
        </message>
        <message>
            <source>Switch accounts in the tool that owns it; the notch follows.</source>
            <translation>請在該帳號所屬的工具中切換帳號，瀏海會隨之更新。</translation>
        </message>
        <message>
            <source>Signs out of %1 — the session belongs to Quibcrest.</source>
            <translation>將登出 %1 — 此工作階段屬於 Quibcrest。</translation>
        </message>
        <message>
            <source>You stay signed in to %1 — end that session in %1 itself.</source>
            <translation>你仍會保持 %1 的登入狀態 — 請在 %1 中自行結束該工作階段。</translation>
        </message>
        <message>
            <source>You stay signed in to the tool that owns the account.</source>
            <translation>你仍會保持該帳號所屬工具的登入狀態。</translation>
        </message>
        <message>
            <source>Sign in to Claude Code to read your usage</source>
            <translation>登入 Claude Code 以讀取你的用量</translation>
        </message>
        <message>
            <source>Sign in to Claude Code in ~/.claude-%1 to read your usage</source>
            <translation>在 ~/.claude-%1 中登入 Claude Code 以讀取你的用量</translation>
        </message>
        <message>
            <source>Sign in to Cursor in the editor</source>
            <translation>在編輯器中登入 Cursor</translation>
        </message>
        <message>
            <source>Sign in to Codex to read your usage</source>
            <translation>登入 Codex 以讀取你的用量</translation>
        </message>
        <message>
            <source>Sign in to DeepSeek Platform to read your usage</source>
            <translation>登入 DeepSeek Platform 以讀取你的用量</translation>
        </message>
        <message>
            <source>Sign in to QianwenAI to read your Token Plan usage</source>
            <translation>登入 QianwenAI 以讀取你的 Token Plan 用量</translation>
        </message>
        <message>
            <source>Sign in to Codex in ~/.codex-%1 to read your usage</source>
            <translation>在 ~/.codex-%1 中登入 Codex 以讀取你的用量</translation>
        </message>
        <message>
            <source>Sign in to Antigravity to read your usage</source>
            <translation>登入 Antigravity 以讀取你的用量</translation>
        </message>
        <message>
            <source>Sign in to Antigravity in ~/.gemini/antigravity-%1 to read your usage</source>
            <translation>在 ~/.gemini/antigravity-%1 中登入 Antigravity 以讀取你的用量</translation>
        </message>
        <message>
            <source>Set up a GLM Coding Plan key for a coding tool to read your usage</source>
            <translation>為程式設計工具設定 GLM Coding Plan 金鑰以讀取你的用量</translation>
        </message>
        <message>
            <source>Sign in with GitHub CLI to read your Copilot usage</source>
            <translation>使用 GitHub CLI 登入以讀取你的 Copilot 用量</translation>
        </message>
        <message>
            <source>Connect the Go plan in OpenCode to read your usage</source>
            <translation>在 OpenCode 中連結 Go 方案以讀取你的用量</translation>
        </message>
        <message>
            <source>Sign in with the Command Code app to read your usage</source>
            <translation>使用 Command Code 應用程式登入以讀取你的用量</translation>
        </message>
        <message>
            <source>Sign in with kiro-cli to read your usage</source>
            <translation>使用 kiro-cli 登入以讀取你的用量</translation>
        </message>
        <message>
            <source>Enter an Ollama API key in Settings, or export OLLAMA_API_KEY</source>
            <translation>在設定中輸入 Ollama API 金鑰，或匯出 OLLAMA_API_KEY</translation>
        </message>
        <message>
            <source>Start Ollama to monitor your local models</source>
            <translation>啟動 Ollama 以監控你的本機模型</translation>
        </message>
        <message>
            <source>Start LM Studio's server to monitor your local models</source>
            <translation>啟動 LM Studio 的伺服器以監控你的本機模型</translation>
        </message>
        <message>
            <source>Sign in to %1 to read your usage</source>
            <translation>登入 %1 以讀取你的用量</translation>
        </message>
        <message>
            <source>%1% Used · %2% left</source>
            <translation>已用 %1% · 剩餘 %2%</translation>
        </message>
        <message>
            <source>%1 left</source>
            <translation>剩餘 %1</translation>
        </message>
        <message>
            <source>%1 used</source>
            <translation>已用 %1</translation>
        </message>
        <message>
            <source>Couldn't read usage — %1</source>
            <translation>無法讀取用量 — %1</translation>
        </message>
        <message>
            <source>Claude Code emptied this profile's saved login — it does that to every profile at once after it updates itself. Sign in again to %1 to read your usage.</source>
            <translation>Claude Code 清空了此設定檔儲存的登入資訊 — 它每次自動更新後都會同時清空所有設定檔的登入資訊。請重新登入 %1 以讀取你的用量。</translation>
        </message>
        <message>
            <source>Linux refused Quibcrest access to %1's saved login. Use Allow access… in Settings to ask again.</source>
            <translation>Linux 拒絕讓 Quibcrest 存取 %1 儲存的登入資訊。請在設定中使用「允許存取…」重新要求。</translation>
        </message>
        <message>
            <source>%1 until %2</source>
            <translation>%1（直到 %2）</translation>
        </message>
        <message>
            <source>%1 limit reached</source>
            <translation>%1 已達限額</translation>
        </message>
        <message>
            <source>Its %1 limit is spent — resets %2</source>
            <translation>%1限額已用完 — 將於%2重設</translation>
        </message>
        <message>
            <source>Its %1 limit is spent.</source>
            <translation>%1限額已用完。</translation>
        </message>
        <message>
            <source>%1 is at %2%</source>
            <translation>%1 已用 %2%</translation>
        </message>
        <message>
            <source>%1% of its %2 limit used.</source>
            <translation>%2限額已使用 %1%。</translation>
        </message>
        <message>
            <source>%1 has reset</source>
            <translation>%1 已重設</translation>
        </message>
        <message>
            <source>Its %1 limit is available again.</source>
            <translation>%1限額已恢復可用。</translation>
        </message>
        <message>
            <source>Loaded in %1.</source>
            <translation>已在 %1 中載入。</translation>
        </message>
        <message>
            <source>Current session</source>
            <translation>目前工作階段</translation>
        </message>
        <message>
            <source>All models</source>
            <translation>所有模型</translation>
        </message>
        <message>
            <source>Daily quota</source>
            <translation>每日配額</translation>
        </message>
        <message>
            <source>The service's answer was too large to read.</source>
            <translation>服務的回應過大，無法讀取。</translation>
        </message>
        <message>
            <source>LM Studio returned HTTP %1. Check the server address and configuration.</source>
            <translation>LM Studio 回傳了 HTTP %1。請檢查伺服器位址與設定。</translation>
        </message>
        <message>
            <source>Use an HTTP address on this computer, such as http://127.0.0.1:1234.</source>
            <translation>請使用這台電腦上的 HTTP 位址，例如 http://127.0.0.1:1234。</translation>
        </message>
        <message>
            <source>LM Studio server unavailable. Start the server in LM Studio's Developer tab and check the address.</source>
            <translation>無法使用 LM Studio 伺服器。請在 LM Studio 的 Developer 分頁中啟動伺服器並檢查位址。</translation>
        </message>
        <message>
            <source>This server did not return an LM Studio model listing.</source>
            <translation>此伺服器沒有回傳 LM Studio 模型清單。</translation>
        </message>
        <message>
            <source>LM Studio requires an API token. Create one in LM Studio → Developer → Server Settings and paste it in Settings → LM Studio.</source>
            <translation>LM Studio 需要 API 權杖。請在 LM Studio → Developer → Server Settings 中建立，並貼到設定 → LM Studio。</translation>
        </message>
        <message>
            <source>Server reachable · No models loaded</source>
            <translation>伺服器可連線 · 未載入模型</translation>
        </message>
        <message>
            <source>1 model loaded</source>
            <translation>已載入 1 個模型</translation>
        </message>
        <message>
            <source>%1 models loaded</source>
            <translation>已載入 %1 個模型</translation>
        </message>
        <message>
            <source>%1 %2 · Context limit %3 · Quantization %4</source>
            <translation>%1 %2 · 上下文上限 %3 · 量化 %4</translation>
        </message>
        <message>
            <source>unavailable</source>
            <translation>無法使用</translation>
        </message>
        <message>
            <source>Ollama returned HTTP %1. Check the server address and configuration.</source>
            <translation>Ollama 回傳了 HTTP %1。請檢查伺服器位址與設定。</translation>
        </message>
        <message>
            <source>Use an HTTP address on this computer, such as http://127.0.0.1:11434.</source>
            <translation>請使用這台電腦上的 HTTP 位址，例如 http://127.0.0.1:11434。</translation>
        </message>
        <message>
            <source>Ollama server unavailable. Open Ollama and check the server address.</source>
            <translation>無法使用 Ollama 伺服器。請開啟 Ollama 並檢查伺服器位址。</translation>
        </message>
        <message>
            <source>This server did not return an Ollama model listing.</source>
            <translation>此伺服器沒有回傳 Ollama 模型清單。</translation>
        </message>
        <message>
            <source>Connecting to %1…</source>
            <translation>正在連線至 %1…</translation>
        </message>
        <message>
            <source>no response</source>
            <translation>沒有回應</translation>
        </message>
        <message>
            <source>Too many requests; Quibcrest asks again later.</source>
            <translation>請求過多；Quibcrest 稍後再試。</translation>
        </message>
        <message>
            <source>Sign-in needed.</source>
            <translation>需要登入。</translation>
        </message>
        <message>
            <source>Access to the saved login was refused.</source>
            <translation>存取已儲存登入資訊的要求遭到拒絕。</translation>
        </message>
        <message>
            <source>The saved login has expired.</source>
            <translation>已儲存的登入資訊已過期。</translation>
        </message>
        <message>
            <source>The saved login was emptied by its owner.</source>
            <translation>已儲存的登入資訊已被其擁有者清空。</translation>
        </message>
        <message>
            <source>The service could not be reached.</source>
            <translation>無法連線至該服務。</translation>
        </message>
        <message>
            <source>The request was cancelled.</source>
            <translation>請求已取消。</translation>
        </message>
        <message>
            <source>unknown error</source>
            <translation>未知的錯誤</translation>
        </message>
    </context>
</TS>
