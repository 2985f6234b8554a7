<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hant">
    <context>
        <name>Quibcrest</name>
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
            <source>Tray</source>
            <translation>系統匣</translation>
        </message>
        <message>
            <source>A small icon in the tray instead, and nothing in the taskbar.</source>
            <translation>改為在系統匣顯示小圖示，工作列則不顯示任何內容。</translation>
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
            <source>The notch appears on one display only.</source>
            <translation>瀏海只會出現在一台顯示器上。</translation>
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
            <source>Nothing on screen. The readings stay in the tray menu when App icon is Tray. Otherwise, open Quibcrest again from the applications menu to bring these settings back.</source>
            <translation>螢幕上不顯示任何內容。當「應用程式圖示」設為「系統匣」時，數值仍會保留在系統匣選單中。否則，請從應用程式選單重新開啟 Quibcrest 以找回這些設定。</translation>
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
            <source>Linux refused this — try moving Quibcrest to the applications folder.</source>
            <translation>Linux 拒絕了此操作 — 請嘗試將 Quibcrest 移到應用程式資料夾。</translation>
        </message>
        <message>
            <source>Sun</source>
            <translation>週日</translation>
        </message>
        <message>
            <source>Mon</source>
            <translation>週一</translation>
        </message>
        <message>
            <source>Tue</source>
            <translation>週二</translation>
        </message>
        <message>
            <source>Wed</source>
            <translation>週三</translation>
        </message>
        <message>
            <source>Thu</source>
            <translation>週四</translation>
        </message>
        <message>
            <source>Fri</source>
            <translation>週五</translation>
        </message>
        <message>
            <source>Sat</source>
            <translation>週六</translation>
        </message>
        <message>
            <source>Window %1</source>
            <translation>時段 %1</translation>
        </message>
        <message>
            <source>Selected</source>
            <translation>已選取</translation>
        </message>
        <message>
            <source>Not selected</source>
            <translation>未選取</translation>
        </message>
        <message>
            <source>Opens %1, which is where this account is signed in.</source>
            <translation>開啟 %1，此帳號在那裡登入。</translation>
        </message>
        <message>
            <source>Opens %1 in your browser. That site has its own sign-in, separate from the credential read here.</source>
            <translation>在瀏覽器中開啟 %1。該網站有自己的登入，與這裡讀取的憑證無關。</translation>
        </message>
        <message>
            <source>Allow access…</source>
            <translation>允許存取…</translation>
        </message>
        <message>
            <source>Switch…</source>
            <translation>切換…</translation>
        </message>
        <message>
            <source>Notch reads</source>
            <translation>瀏海顯示</translation>
        </message>
        <message>
            <source>Model data</source>
            <translation>模型資料</translation>
        </message>
        <message>
            <source>Choose which limit appears in the main notch for Antigravity.</source>
            <translation>選擇 Antigravity 在主瀏海中顯示哪個限額。</translation>
        </message>
        <message>
            <source>None</source>
            <translation>無</translation>
        </message>
        <message>
            <source>Monthly budget</source>
            <translation>每月預算</translation>
        </message>
        <message>
            <source>tokens</source>
            <translation>Token</translation>
        </message>
        <message>
            <source>Fills the ring against a ceiling you choose; Google publishes none for an API key.</source>
            <translation>依你選擇的上限填滿圓環；Google 沒有為 API 金鑰公布上限。</translation>
        </message>
        <message>
            <source>Ollama API key</source>
            <translation>Ollama API 金鑰</translation>
        </message>
        <message>
            <source>Paste your key</source>
            <translation>貼上你的金鑰</translation>
        </message>
        <message>
            <source>International</source>
            <translation>國際</translation>
        </message>
        <message>
            <source>China mainland</source>
            <translation>中國大陸</translation>
        </message>
        <message>
            <source>Region</source>
            <translation>地區</translation>
        </message>
        <message>
            <source>MiniMax Coding Plan key</source>
            <translation>MiniMax Coding Plan 金鑰</translation>
        </message>
        <message>
            <source>Cookie header (optional)</source>
            <translation>Cookie 標頭（選填）</translation>
        </message>
        <message>
            <source>Cookie: …</source>
            <translation>Cookie: …</translation>
        </message>
        <message>
            <source>Sign in to MiniMax in Quibcrest, or paste a Coding Plan key. A Cookie header is optional. Quibcrest never reads a browser's cookies.</source>
            <translation>在 Quibcrest 中登入 MiniMax，或貼上 Coding Plan 金鑰。Cookie 標頭為選填。Quibcrest 從不讀取瀏覽器的 Cookie。</translation>
        </message>
        <message>
            <source>Quibcrest cannot read %1 in this version yet.</source>
            <translation>此版本的 Quibcrest 還無法讀取 %1。</translation>
        </message>
        <message>
            <source>Show or hide this model in the notch. It stays loaded in %1.</source>
            <translation>在瀏海中顯示或隱藏此模型。它仍載入於 %1 中。</translation>
        </message>
        <message>
            <source>Switch off to stop reading %1 and forget its readings. %2</source>
            <translation>關閉後停止讀取 %1 並清除其讀數。%2</translation>
        </message>
        <message>
            <source>Switch on to sign in and read %1 again.</source>
            <translation>開啟後登入並再次讀取 %1。</translation>
        </message>
        <message>
            <source>Drag to reorder. The notch draws the rings in this order.</source>
            <translation>拖移以重新排序。瀏海依此順序繪製圓環。</translation>
        </message>
        <message>
            <source>Switch this on to give it a ring in the notch.</source>
            <translation>開啟後它會在瀏海中獲得一個圓環。</translation>
        </message>
        <message>
            <source>Alerts for %1 are muted. Click to unmute.</source>
            <translation>%1 的提醒已靜音。按一下取消靜音。</translation>
        </message>
        <message>
            <source>Alert when %1 crosses 80% and 100% of a limit.</source>
            <translation>當 %1 超過限額的 80% 和 100% 時提醒。</translation>
        </message>
        <message>
            <source>Asks the keyring for %1's saved login again. Deny stops Quibcrest reading it until you ask again.</source>
            <translation>再次向鑰匙圈要求 %1 儲存的登入。選擇拒絕後，Quibcrest 在你再次要求前不會讀取它。</translation>
        </message>
        <message>
            <source>%1 %2 · via %3</source>
            <translation>%1 %2 · 透過 %3</translation>
        </message>
        <message>
            <source>Hidden from the notch · Loaded in %1</source>
            <translation>在瀏海中隱藏 · 已載入於 %1</translation>
        </message>
        <message>
            <source>Not available in this version of Quibcrest yet.</source>
            <translation>此版本的 Quibcrest 尚不提供。</translation>
        </message>
        <message>
            <source>Signed out — nothing is read, and no readings are kept.</source>
            <translation>已登出 — 不讀取任何內容，也不保留讀數。</translation>
        </message>
        <message>
            <source>Quibcrest is not reading %1's saved login. Choose Allow access… above and answer Allow.</source>
            <translation>Quibcrest 沒有讀取 %1 儲存的登入。請選擇上方的「允許存取…」，並回答「允許」。</translation>
        </message>
        <message>
            <source>%1 usage needs its sign-in renewed — run `claude` once in a terminal.</source>
            <translation>%1 的登入需要更新 — 在終端機中執行一次 `claude`。</translation>
        </message>
        <message>
            <source>Connect an assistant to get started</source>
            <translation>連接一個助理以開始</translation>
        </message>
        <message>
            <source>Quibcrest reads usage from tools already signed in on this computer — it never asks for your password. Install and sign in to any of Claude Code (the terminal tool, not the Claude app), Cursor (the editor or cursor-agent), Codex, Antigravity, GLM, Grok, OpenCode, Command Code, GitHub Copilot, Kimi Code, Kiro or a Gemini API key (via Gemini CLI, OpenCode or Hermes), and its ring appears in the notch.</source>
            <translation>Quibcrest 從這台電腦上已登入的工具讀取用量 — 它從不詢問你的密碼。安裝並登入以下任一項：Claude Code（終端機工具，而非 Claude App）、Cursor（編輯器或 cursor-agent）、Codex、Antigravity、GLM、Grok、OpenCode、Command Code、GitHub Copilot、Kimi Code、Kiro 或 Gemini API 金鑰（透過 Gemini CLI、OpenCode 或 Hermes），它的圓環就會出現在瀏海中。</translation>
        </message>
        <message>
            <source>Linux may ask before Quibcrest reads Claude Code's, Antigravity's or cursor-agent's saved login. Background refreshes never show that question; it appears only when you click Allow access…, and Deny stops Quibcrest reading that login until you ask again.</source>
            <translation>在 Quibcrest 讀取 Claude Code、Antigravity 或 cursor-agent 儲存的登入之前，Linux 可能會詢問。背景重新整理從不顯示該詢問；只有在你按一下「允許存取…」時才會出現，選擇拒絕後，Quibcrest 在你再次要求前不會讀取該登入。</translation>
        </message>
        <message>
            <source>Connected</source>
            <translation>已連接</translation>
        </message>
        <message>
            <source>Not connected</source>
            <translation>未連接</translation>
        </message>
        <message>
            <source>Most readings are borrowed from a tool that already holds the account. DeepSeek and MiniMax are the exceptions: clicking Sign in opens a Quibcrest window for that account, and signing out here clears only that session and its saved reading.</source>
            <translation>大多數讀數借自已持有帳號的工具。DeepSeek 和 MiniMax 是例外：按一下登入會為該帳號開啟一個 Quibcrest 視窗，在這裡登出只會清除該工作階段及其儲存的讀數。</translation>
        </message>
        <message>
            <source>These have no ring to place. Switch one on and it joins the end of the list above.</source>
            <translation>這些沒有可放置的圓環。開啟一個，它會加入上方列表的末尾。</translation>
        </message>
        <message>
            <source>Nothing is connected, so the notch has no rings to draw.</source>
            <translation>沒有任何連接，所以瀏海沒有圓環可繪製。</translation>
        </message>
        <message>
            <source>The notch draws these in this order. Drag one by its handle to move it.</source>
            <translation>瀏海依此順序繪製。拖移把手即可移動。</translation>
        </message>
        <message>
            <source>Moves to the display containing the window receiving keyboard input.</source>
            <translation>移到接收鍵盤輸入的視窗所在的顯示器。</translation>
        </message>
        <message>
            <source>Pinned to %1.</source>
            <translation>固定在 %1。</translation>
        </message>
        <message>
            <source>That display is disconnected. Quibcrest follows the active window until it returns.</source>
            <translation>該顯示器已中斷連接。在它回來之前，Quibcrest 跟隨作用中視窗。</translation>
        </message>
        <message>
            <source>Notch</source>
            <translation>瀏海</translation>
        </message>
        <message>
            <source>Reset time</source>
            <translation>重設時間</translation>
        </message>
        <message>
            <source>Show usage pace</source>
            <translation>顯示用量節奏</translation>
        </message>
        <message>
            <source>Compares each timed allowance with the time left until reset, showing quota in deficit or held in reserve.</source>
            <translation>將每個限時額度與距離重設的剩餘時間比較，顯示額度是透支還是有餘。</translation>
        </message>
        <message>
            <source>Show Spark and code review</source>
            <translation>顯示 Spark 和程式碼審查</translation>
        </message>
        <message>
            <source>The ring still follows the main Codex window. Spark and code review stay in the hover card.</source>
            <translation>圓環仍跟隨 Codex 的主視窗。Spark 和程式碼審查保留在停留卡片中。</translation>
        </message>
        <message>
            <source>Weekly ring</source>
            <translation>每週圓環</translation>
        </message>
        <message>
            <source>Dashed weekly ring</source>
            <translation>虛線每週圓環</translation>
        </message>
        <message>
            <source>Claude daily pace ring</source>
            <translation>Claude 每日節奏圓環</translation>
        </message>
        <message>
            <source>Claude's main ring shows today's share of the weekly limit — a seventh a day, counted from the weekly reset — instead of the session. The session moves to the thin ring and the card; alerts follow the daily ring.</source>
            <translation>Claude 的主圓環顯示今天在每週限額中的份額 — 每天七分之一，從每週重設起算 — 而非工作階段。工作階段移到細圓環和卡片中；提醒跟隨每日圓環。</translation>
        </message>
        <message>
            <source>Fold for full-screen apps</source>
            <translation>全螢幕 App 時收合</translation>
        </message>
        <message>
            <source>The notch folds away while a full-screen app is frontmost, and returns when you leave it. Off keeps it in place over full-screen apps.</source>
            <translation>全螢幕 App 位於最前方時瀏海會收合，離開後恢復。關閉則在全螢幕 App 上方保持原位。</translation>
        </message>
        <message>
            <source>Edge</source>
            <translation>邊緣</translation>
        </message>
        <message>
            <source>Preset</source>
            <translation>預設</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>自訂</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>大小</translation>
        </message>
        <message>
            <source>Scales the whole surface — rings, text and tooltip together — so the proportions stay as drawn. 100% is the size the notch was designed at.</source>
            <translation>整體縮放整個介面 — 圓環、文字和提示一起 — 使比例保持原樣。100% 是瀏海設計時的大小。</translation>
        </message>
        <message>
            <source>Preset size</source>
            <translation>預設大小</translation>
        </message>
        <message>
            <source>Recentre</source>
            <translation>重新置中</translation>
        </message>
        <message>
            <source>Hold Alt and drag the notch to slide it along its edge. Each edge remembers where you left it.</source>
            <translation>按住 Alt 拖移瀏海，可沿其邊緣滑動。每條邊緣都會記住你放置的位置。</translation>
        </message>
        <message>
            <source>Show move handle</source>
            <translation>顯示移動把手</translation>
        </message>
        <message>
            <source>The arc above the notch. Hold it to carry the notch to another edge — Edge above does the same.</source>
            <translation>瀏海上方的弧線。按住它可把瀏海移到另一條邊緣 — 上方的「邊緣」也能做到。</translation>
        </message>
        <message>
            <source>Displays</source>
            <translation>顯示器</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>顯示器</translation>
        </message>
        <message>
            <source>Usage Limits</source>
            <translation>用量限額</translation>
        </message>
        <message>
            <source>Watch limit</source>
            <translation>注意門檻</translation>
        </message>
        <message>
            <source>Critical limit</source>
            <translation>嚴重門檻</translation>
        </message>
        <message>
            <source>Reset to defaults</source>
            <translation>回復預設值</translation>
        </message>
        <message>
            <source>App</source>
            <translation>App</translation>
        </message>
        <message>
            <source>Accent color</source>
            <translation>強調色</translation>
        </message>
        <message>
            <source>App icon</source>
            <translation>App 圖示</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>語言</translation>
        </message>
        <message>
            <source>Follow active window</source>
            <translation>跟隨作用中視窗</translation>
        </message>
        <message>
            <source>Unavailable display</source>
            <translation>無法使用的顯示器</translation>
        </message>
        <message>
            <source>Peak/off-peak pricing</source>
            <translation>尖峰/離峰定價</translation>
        </message>
        <message>
            <source>Show DeepSeek pricing</source>
            <translation>顯示 DeepSeek 定價</translation>
        </message>
        <message>
            <source>Shows the current billing phase and the next peak/off-peak change on the DeepSeek usage card.</source>
            <translation>在 DeepSeek 用量卡片上顯示目前計費階段以及下一次尖峰/離峰切換。</translation>
        </message>
        <message>
            <source>Peak rule</source>
            <translation>尖峰規則</translation>
        </message>
        <message>
            <source>The schedule is maintained locally because it cannot be read reliably from an official API. Times below are UTC; the card converts the next change to your local time.</source>
            <translation>時間表在本機維護，因為無法從官方 API 可靠讀取。以下時間為 UTC；卡片會把下一次切換換算成你的當地時間。</translation>
        </message>
        <message>
            <source>Peak days</source>
            <translation>尖峰日</translation>
        </message>
        <message>
            <source>Add peak window</source>
            <translation>新增尖峰時段</translation>
        </message>
        <message>
            <source>Restore current default rule</source>
            <translation>回復目前預設規則</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>開始</translation>
        </message>
        <message>
            <source>End</source>
            <translation>結束</translation>
        </message>
        <message>
            <source>to</source>
            <translation>至</translation>
        </message>
        <message>
            <source>Remove peak window</source>
            <translation>移除尖峰時段</translation>
        </message>
        <message>
            <source>Open Quibcrest at login</source>
            <translation>登入時開啟 Quibcrest</translation>
        </message>
        <message>
            <source>Swaps the icon for each chosen provider's five-hour limit — how much is used and how long until it resets.</source>
            <translation>將圖示換成每個所選供應商的五小時限額 — 已用多少以及距離重設還有多久。</translation>
        </message>
        <message>
            <source>Show weekly limit in the tray</source>
            <translation>在系統匣顯示每週限額</translation>
        </message>
        <message>
            <source>Adds a compact weekly-usage ring around each chosen provider that publishes it.</source>
            <translation>為每個公布每週用量的所選供應商加上一個精簡的每週用量圓環。</translation>
        </message>
        <message>
            <source>Past two, each shows its share alone and the countdowns move to the tooltip. Past four, the rest are in the menu.</source>
            <translation>超過兩個時，每個只顯示自己的份額，倒數移到提示中。超過四個時，其餘的在選單中。</translation>
        </message>
        <message>
            <source>Shows %1's five-hour limit in the tray. Quibcrest reads it either way.</source>
            <translation>在系統匣顯示 %1 的五小時限額。無論如何 Quibcrest 都會讀取它。</translation>
        </message>
        <message>
            <source>Nothing Quibcrest reads has a five-hour limit to show yet. Claude and Codex do — switch one on in Accounts.</source>
            <translation>Quibcrest 讀取的內容中還沒有可顯示的五小時限額。Claude 和 Codex 有 — 在「帳號」中開啟其中一個。</translation>
        </message>
        <message>
            <source>Leaving a provider out keeps it out of the tray only — Quibcrest still reads it. With none chosen, the icon comes back.</source>
            <translation>不選某個供應商只會讓它不出現在系統匣 — Quibcrest 仍會讀取它。一個都不選時，圖示會恢復。</translation>
        </message>
        <message>
            <source>Play %1</source>
            <translation>播放 %1</translation>
        </message>
        <message>
            <source>%1 (missing)</source>
            <translation>%1（遺失）</translation>
        </message>
        <message>
            <source>When a session ends</source>
            <translation>工作階段結束時</translation>
        </message>
        <message>
            <source>Open the notch for a moment</source>
            <translation>短暫開啟瀏海</translation>
        </message>
        <message>
            <source>For</source>
            <translation>持續</translation>
        </message>
        <message>
            <source>Play a sound</source>
            <translation>播放聲音</translation>
        </message>
        <message>
            <source>Finished</source>
            <translation>已完成</translation>
        </message>
        <message>
            <source>Waiting on you</source>
            <translation>等待你的回應</translation>
        </message>
        <message>
            <source>Quibcrest already knows the moment an agent stops working or stops to ask you something. Clicking the notch while it is open brings that session's app to the front — the app, not the tab: only some terminals let anything outside them choose a tab, so the tooltip names the session instead.</source>
            <translation>Quibcrest 已經知道代理停止工作或停下來向你提問的那一刻。在瀏海開啟時按一下它，會將該工作階段的 App 帶到前景 — 是 App 而不是分頁：只有部分終端機允許外部選擇分頁，因此提示中會寫出工作階段名稱。</translation>
        </message>
        <message>
            <source>The sound plays as a desktop event sound, so the system-sounds volume in the desktop's sound settings sets how loud it is.</source>
            <translation>聲音以桌面事件音播放，因此桌面聲音設定中的系統聲音音量決定其大小。</translation>
        </message>
        <message>
            <source>When a limit is reached</source>
            <translation>達到限額時</translation>
        </message>
        <message>
            <source>Show notification for session limit</source>
            <translation>顯示工作階段限額通知</translation>
        </message>
        <message>
            <source>Show notification for weekly limit</source>
            <translation>顯示每週限額通知</translation>
        </message>
        <message>
            <source>Alert sound</source>
            <translation>提醒聲音</translation>
        </message>
        <message>
            <source>Preview session limit alert</source>
            <translation>預覽工作階段限額提醒</translation>
        </message>
        <message>
            <source>Preview weekly limit alert</source>
            <translation>預覽每週限額提醒</translation>
        </message>
        <message>
            <source>Displays a notification card from the side of the notch when a provider's session or weekly usage limit is reached.</source>
            <translation>當供應商的工作階段或每週用量限額達到時，從瀏海側邊顯示一張通知卡片。</translation>
        </message>
        <message>
            <source>When a limit resets</source>
            <translation>限額重設時</translation>
        </message>
        <message>
            <source>Show notification from notch</source>
            <translation>從瀏海顯示通知</translation>
        </message>
        <message>
            <source>Reset sound</source>
            <translation>重設聲音</translation>
        </message>
        <message>
            <source>Preview notification</source>
            <translation>預覽通知</translation>
        </message>
        <message>
            <source>Displays a notification card from the side of the notch when a provider's usage limit resets.</source>
            <translation>當供應商的用量限額重設時，從瀏海側邊顯示一張通知卡片。</translation>
        </message>
        <message>
            <source>Threshold alerts</source>
            <translation>門檻提醒</translation>
        </message>
        <message>
            <source>A system notification the moment a provider's headline limit crosses 80%, and again at 100% — once per crossing, and again only after the window rolls over. Mute one from the bell beside its row in Accounts.</source>
            <translation>當供應商的主要限額超過 80% 時立即發出系統通知，到 100% 時再發一次 — 每次越過只發一次，直到週期更替後才會再發。可在「帳號」中按一下其列旁的鈴鐺將其靜音。</translation>
        </message>
        <message>
            <source>%1%</source>
            <translation>%1%</translation>
        </message>
        <message>
            <source>Accounts</source>
            <translation>帳號</translation>
        </message>
        <message>
            <source>Choose which providers the notch reads.</source>
            <translation>選擇瀏海讀取哪些供應商。</translation>
        </message>
        <message>
            <source>Peak and off-peak pricing for your DeepSeek spend.</source>
            <translation>你的 DeepSeek 花費的尖峰與離峰定價。</translation>
        </message>
        <message>
            <source>Models running in Ollama on this computer.</source>
            <translation>在這台電腦上的 Ollama 中執行的模型。</translation>
        </message>
        <message>
            <source>Models loaded in LM Studio on this computer.</source>
            <translation>在這台電腦上的 LM Studio 中載入的模型。</translation>
        </message>
        <message>
            <source>OpenAI-compatible APIs, local runtimes and custom proxies.</source>
            <translation>相容 OpenAI 的 API、本機執行環境和自訂代理伺服器。</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>外觀</translation>
        </message>
        <message>
            <source>How the notch looks and where it sits.</source>
            <translation>瀏海的樣子和位置。</translation>
        </message>
        <message>
            <source>Notifications</source>
            <translation>通知</translation>
        </message>
        <message>
            <source>What Quibcrest tells you, and when.</source>
            <translation>Quibcrest 會告訴你什麼，以及何時告訴。</translation>
        </message>
        <message>
            <source>General</source>
            <translation>一般</translation>
        </message>
        <message>
            <source>Startup, updates and everything else.</source>
            <translation>啟動、更新及其他一切。</translation>
        </message>
        <message>
            <source>Connection</source>
            <translation>連線</translation>
        </message>
        <message>
            <source>Quibcrest Settings</source>
            <translation>Quibcrest 設定</translation>
        </message>
    </context>
</TS>
