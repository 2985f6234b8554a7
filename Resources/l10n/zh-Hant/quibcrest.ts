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
            <source>Resetting…</source>
            <translation>正在重設…</translation>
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
            <source>Matches this computer's preferred language.</source>
            <translation>跟隨這部電腦的偏好語言。</translation>
        </message>
        <message>
            <source>Quibcrest uses this language even if this computer does not.</source>
            <translation>即使這部電腦使用其他語言，Quibcrest 也會使用此語言。</translation>
        </message>
        <message>
            <source>Follow System</source>
            <translation>跟隨系統</translation>
        </message>
        <message>
            <source>Device accent color</source>
            <translation>裝置強調色</translation>
        </message>
        <message>
            <source>Automatic</source>
            <translation>自動</translation>
        </message>
        <message>
            <source>5-Hour Limit</source>
            <translation>5小時限額</translation>
        </message>
        <message>
            <source>Weekly Limit</source>
            <translation>每週限額</translation>
        </message>
        <message>
            <source>Gemini Models</source>
            <translation>Gemini 模型</translation>
        </message>
        <message>
            <source>Claude and GPT models</source>
            <translation>Claude 和 GPT 模型</translation>
        </message>
        <message>
            <source>Taskbar</source>
            <translation>工作列</translation>
        </message>
        <message>
            <source>A normal app icon in the taskbar while Quibcrest is running.</source>
            <translation>Quibcrest 執行期間，在工作列顯示一般的應用程式圖示。</translation>
        </message>
        <message>
            <source>Menu bar</source>
            <translation>選單列</translation>
        </message>
        <message>
            <source>A small icon in the menu bar instead, and nothing in the taskbar.</source>
            <translation>改為在選單列顯示小圖示，工作列則不顯示任何內容。</translation>
        </message>
        <message>
            <source>Neither</source>
            <translation>都不顯示</translation>
        </message>
        <message>
            <source>No icon anywhere. Open Quibcrest again from the applications menu to bring these settings back.</source>
            <translation>任何地方都不顯示圖示。若要找回這些設定，請從應用程式選單重新開啟 Quibcrest。</translation>
        </message>
        <message>
            <source>Main display</source>
            <translation>主要顯示器</translation>
        </message>
        <message>
            <source>The notch appears only on the display with the menu bar.</source>
            <translation>瀏海只會出現在有選單列的顯示器上。</translation>
        </message>
        <message>
            <source>All displays</source>
            <translation>所有顯示器</translation>
        </message>
        <message>
            <source>Each display gets its own notch, and hovering one opens only that one.</source>
            <translation>每部顯示器都有自己的瀏海，游標停留時只會展開該部顯示器的瀏海。</translation>
        </message>
        <message>
            <source>Small</source>
            <translation>小</translation>
        </message>
        <message>
            <source>Takes the least room on the edge. Readable, but not from across the desk.</source>
            <translation>在螢幕邊緣佔用的空間最少。看得清楚，但隔著桌子就看不清了。</translation>
        </message>
        <message>
            <source>Medium</source>
            <translation>中</translation>
        </message>
        <message>
            <source>The size the notch was drawn at.</source>
            <translation>瀏海設計時的原始尺寸。</translation>
        </message>
        <message>
            <source>Large</source>
            <translation>大</translation>
        </message>
        <message>
            <source>Easier to read at a glance, and harder to ignore.</source>
            <translation>一眼就能看清，也更難忽略。</translation>
        </message>
        <message>
            <source>Liquid Glass</source>
            <translation>液態玻璃</translation>
        </message>
        <message>
            <source>System Liquid Glass. Follows this computer's Appearance settings, including Clear or Tinted glass and light or dark mode.</source>
            <translation>系統液態玻璃。跟隨這部電腦的外觀設定，包括透明或染色玻璃，以及淺色或深色模式。</translation>
        </message>
        <message>
            <source>Dark glass</source>
            <translation>深色玻璃</translation>
        </message>
        <message>
            <source>Liquid Glass tinted black. Always dark, whatever this computer's appearance.</source>
            <translation>染成黑色的液態玻璃。無論這部電腦的外觀為何，一律為深色。</translation>
        </message>
        <message>
            <source>Solid black</source>
            <translation>純黑</translation>
        </message>
        <message>
            <source>The original opaque black notch. Always dark, whatever this computer's appearance.</source>
            <translation>原始的不透明黑色瀏海。無論這部電腦的外觀為何，一律為深色。</translation>
        </message>
        <message>
            <source>Always show</source>
            <translation>永遠顯示</translation>
        </message>
        <message>
            <source>The notch stays open with every reading visible.</source>
            <translation>瀏海保持展開，所有數值皆可見。</translation>
        </message>
        <message>
            <source>Show on hover</source>
            <translation>游標停留時顯示</translation>
        </message>
        <message>
            <source>A small pill at the screen edge that opens when you reach it.</source>
            <translation>螢幕邊緣的一個小膠囊，游標移到該處時展開。</translation>
        </message>
        <message>
            <source>Hide</source>
            <translation>隱藏</translation>
        </message>
        <message>
            <source>Nothing on screen. The readings stay in the menu bar menu when App icon is Menu bar. Otherwise, open Quibcrest again from the applications menu to bring these settings back.</source>
            <translation>螢幕上不顯示任何內容。當「應用程式圖示」設為「選單列」時，數值仍會保留在選單列選單中。否則，請從應用程式選單重新開啟 Quibcrest 以找回這些設定。</translation>
        </message>
        <message>
            <source>3 seconds</source>
            <translation>3秒</translation>
        </message>
        <message>
            <source>Long enough to notice, short enough to ignore.</source>
            <translation>足以引起注意，又短到可以忽略。</translation>
        </message>
        <message>
            <source>5 seconds</source>
            <translation>5秒</translation>
        </message>
        <message>
            <source>Long enough to read the session's name and reach for it.</source>
            <translation>足以看清工作階段名稱並點按它。</translation>
        </message>
        <message>
            <source>10 seconds</source>
            <translation>10秒</translation>
        </message>
        <message>
            <source>Stays until you have had a chance to look up.</source>
            <translation>持續顯示，直到你有機會抬頭查看。</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>關閉</translation>
        </message>
        <message>
            <source>One ring per provider, showing the headline limit. The weekly allowance stays in the hover card.</source>
            <translation>每個供應商一個圓環，顯示主要限額。每週額度保留在游標停留時顯示的卡片中。</translation>
        </message>
        <message>
            <source>Inside</source>
            <translation>內側</translation>
        </message>
        <message>
            <source>A thinner ring for the weekly limit, drawn inside the main one. It shares the gap with the working indicator.</source>
            <translation>在主圓環內側繪製較細的圓環，顯示每週限額。它與工作指示器共用間隙。</translation>
        </message>
        <message>
            <source>Outside</source>
            <translation>外側</translation>
        </message>
        <message>
            <source>A thinner ring for the weekly limit, drawn around the main one, in the margin between the ring and the notch edge.</source>
            <translation>在主圓環外側繪製較細的圓環，顯示每週限額，位於圓環與瀏海邊緣之間的留白處。</translation>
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
            <source>Linux refused this — try moving Quibcrest to the applications folder.</source>
            <translation>Linux 拒絕了此操作 — 請嘗試將 Quibcrest 移到應用程式資料夾。</translation>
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
            <source>No reading</source>
            <translation>尚無資料</translation>
        </message>
        <message>
            <source>%1 used</source>
            <translation>已用 %1</translation>
        </message>
        <message>
            <source>Waiting for the first reading…</source>
            <translation>正在等待首次資料…</translation>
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
            <source>Command not found: %1</source>
            <translation>找不到指令：%1</translation>
        </message>
        <message>
            <source>Could not start %1: %2</source>
            <translation>無法啟動 %1：%2</translation>
        </message>
        <message>
            <source>%1 timed out after %2 seconds.</source>
            <translation>%1 在 %2 秒後逾時。</translation>
        </message>
        <message>
            <source>%1 printed too much output.</source>
            <translation>%1 的輸出過多。</translation>
        </message>
        <message>
            <source>%1 was terminated by signal %2.</source>
            <translation>%1 被訊號 %2 終止。</translation>
        </message>
        <message>
            <source>%1 exited with status %2.</source>
            <translation>%1 以狀態 %2 結束。</translation>
        </message>
        <message>
            <source>Opus</source>
            <translation>Opus</translation>
        </message>
        <message>
            <source>Sonnet</source>
            <translation>Sonnet</translation>
        </message>
        <message>
            <source>Scoped</source>
            <translation>按模型</translation>
        </message>
        <message>
            <source>5-hour limit</source>
            <translation>5 小時限額</translation>
        </message>
        <message>
            <source>5-hour</source>
            <translation>5 小時</translation>
        </message>
        <message>
            <source>Weekly</source>
            <translation>每週</translation>
        </message>
        <message>
            <source>Show limit information in menu bar</source>
            <translation>在選單列顯示限額資訊</translation>
        </message>
        <message>
            <source>Refresh all</source>
            <translation>全部重新整理</translation>
        </message>
        <message>
            <source>Settings…</source>
            <translation>設定…</translation>
        </message>
        <message>
            <source>Quit Quibcrest</source>
            <translation>結束 Quibcrest</translation>
        </message>
        <message>
            <source>Thinking</source>
            <translation>思考中</translation>
        </message>
        <message>
            <source>Context </source>
            <translation>上下文 </translation>
        </message>
        <message>
            <source>Today </source>
            <translation>今日 </translation>
        </message>
        <message>
            <source>Quibcrest</source>
            <translation>Quibcrest</translation>
        </message>
        <message>
            <source>Claude answered, but listed no usage limits for this account. Some Enterprise and team plans don't report them.</source>
            <translation>Claude 已回應，但沒有列出此帳號的用量限制。部分 Enterprise 與團隊方案不會回報這些限制。</translation>
        </message>
        <message>
            <source>Run `%1` once — it signs in and is what these readings come from. Use /login there to change account.</source>
            <translation>執行一次 `%1` — 它會登入，這些讀數就是從那裡來的。要切換帳號，請在其中使用 /login。</translation>
        </message>
        <message>
            <source>The service's answer was too large to read.</source>
            <translation>服務的回應過大，無法讀取。</translation>
        </message>
    </context>
</TS>
