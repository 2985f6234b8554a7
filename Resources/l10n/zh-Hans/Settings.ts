<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Device accent color</source>
            <translation>设备强调色</translation>
        </message>
        <message>
            <source>Automatic</source>
            <translation>自动</translation>
        </message>
        <message>
            <source>5-Hour Limit</source>
            <translation>5小时限额</translation>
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
            <translation>任务栏</translation>
        </message>
        <message>
            <source>A normal app icon in the taskbar while Quibcrest is running.</source>
            <translation>Quibcrest 运行时，在任务栏中显示常规的应用图标。</translation>
        </message>
        <message>
            <source>Tray</source>
            <translation>系统托盘</translation>
        </message>
        <message>
            <source>A small icon in the tray instead, and nothing in the taskbar.</source>
            <translation>改为在系统托盘中显示小图标，任务栏中不显示任何内容。</translation>
        </message>
        <message>
            <source>Neither</source>
            <translation>都不显示</translation>
        </message>
        <message>
            <source>No icon anywhere. Open Quibcrest again from the applications menu to bring these settings back.</source>
            <translation>任何位置都不显示图标。要找回这些设置，请从应用程序菜单重新打开 Quibcrest。</translation>
        </message>
        <message>
            <source>Main display</source>
            <translation>主显示器</translation>
        </message>
        <message>
            <source>The notch appears on one display only.</source>
            <translation>刘海仅出现在一台显示器上。</translation>
        </message>
        <message>
            <source>All displays</source>
            <translation>所有显示器</translation>
        </message>
        <message>
            <source>Each display gets its own notch, and hovering one opens only that one.</source>
            <translation>每台显示器都有自己的刘海，悬停时只会展开对应的那一个。</translation>
        </message>
        <message>
            <source>Small</source>
            <translation>小</translation>
        </message>
        <message>
            <source>Takes the least room on the edge. Readable, but not from across the desk.</source>
            <translation>在屏幕边缘占用的空间最少。可以看清，但隔着桌子就看不清了。</translation>
        </message>
        <message>
            <source>Medium</source>
            <translation>中</translation>
        </message>
        <message>
            <source>The size the notch was drawn at.</source>
            <translation>刘海设计时的原始尺寸。</translation>
        </message>
        <message>
            <source>Large</source>
            <translation>大</translation>
        </message>
        <message>
            <source>Easier to read at a glance, and harder to ignore.</source>
            <translation>一眼就能看清，也更难被忽略。</translation>
        </message>
        <message>
            <source>Always show</source>
            <translation>始终显示</translation>
        </message>
        <message>
            <source>The notch stays open with every reading visible.</source>
            <translation>刘海保持展开，所有数值均可见。</translation>
        </message>
        <message>
            <source>Show on hover</source>
            <translation>悬停时显示</translation>
        </message>
        <message>
            <source>A small pill at the screen edge that opens when you reach it.</source>
            <translation>屏幕边缘的一个小胶囊，指针移到那里时展开。</translation>
        </message>
        <message>
            <source>Hide</source>
            <translation>隐藏</translation>
        </message>
        <message>
            <source>Nothing on screen. The readings stay in the tray menu when App icon is Tray. Otherwise, open Quibcrest again from the applications menu to bring these settings back.</source>
            <translation>屏幕上不显示任何内容。当“应用图标”设为“系统托盘”时，数值仍保留在系统托盘菜单中。否则，请从应用程序菜单重新打开 Quibcrest 以找回这些设置。</translation>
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
            <translation>足以看清会话名称并点击它。</translation>
        </message>
        <message>
            <source>10 seconds</source>
            <translation>10秒</translation>
        </message>
        <message>
            <source>Stays until you have had a chance to look up.</source>
            <translation>一直显示，直到你有机会抬头查看。</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>关闭</translation>
        </message>
        <message>
            <source>One ring per provider, showing the headline limit. The weekly allowance stays in the hover card.</source>
            <translation>每个服务商一个圆环，显示主要限额。每周额度保留在悬停卡片中。</translation>
        </message>
        <message>
            <source>Inside</source>
            <translation>内侧</translation>
        </message>
        <message>
            <source>A thinner ring for the weekly limit, drawn inside the main one. It shares the gap with the working indicator.</source>
            <translation>在主圆环内侧绘制一个更细的圆环，显示每周限额。它与工作指示器共用间隙。</translation>
        </message>
        <message>
            <source>Outside</source>
            <translation>外侧</translation>
        </message>
        <message>
            <source>A thinner ring for the weekly limit, drawn around the main one, in the margin between the ring and the notch edge.</source>
            <translation>在主圆环外侧绘制一个更细的圆环，显示每周限额，位于圆环与刘海边缘之间的留白处。</translation>
        </message>
        <message>
            <source>Linux refused this — try moving Quibcrest to the applications folder.</source>
            <translation>Linux 拒绝了此操作 — 请尝试将 Quibcrest 移到应用程序文件夹。</translation>
        </message>
        <message>
            <source>Sun</source>
            <translation>周日</translation>
        </message>
        <message>
            <source>Mon</source>
            <translation>周一</translation>
        </message>
        <message>
            <source>Tue</source>
            <translation>周二</translation>
        </message>
        <message>
            <source>Wed</source>
            <translation>周三</translation>
        </message>
        <message>
            <source>Thu</source>
            <translation>周四</translation>
        </message>
        <message>
            <source>Fri</source>
            <translation>周五</translation>
        </message>
        <message>
            <source>Sat</source>
            <translation>周六</translation>
        </message>
        <message>
            <source>Window %1</source>
            <translation>时段 %1</translation>
        </message>
        <message>
            <source>Selected</source>
            <translation>已选中</translation>
        </message>
        <message>
            <source>Not selected</source>
            <translation>未选中</translation>
        </message>
        <message>
            <source>Opens %1, which is where this account is signed in.</source>
            <translation>打开 %1，此账户在那里登录。</translation>
        </message>
        <message>
            <source>Opens %1 in your browser. That site has its own sign-in, separate from the credential read here.</source>
            <translation>在浏览器中打开 %1。该网站有自己的登录，与这里读取的凭据无关。</translation>
        </message>
        <message>
            <source>Allow access…</source>
            <translation>允许访问…</translation>
        </message>
        <message>
            <source>Switch…</source>
            <translation>切换…</translation>
        </message>
        <message>
            <source>Notch reads</source>
            <translation>刘海显示</translation>
        </message>
        <message>
            <source>Model data</source>
            <translation>模型数据</translation>
        </message>
        <message>
            <source>Choose which limit appears in the main notch for Antigravity.</source>
            <translation>选择 Antigravity 在主刘海中显示哪个限额。</translation>
        </message>
        <message>
            <source>None</source>
            <translation>无</translation>
        </message>
        <message>
            <source>Monthly budget</source>
            <translation>每月预算</translation>
        </message>
        <message>
            <source>tokens</source>
            <translation>Token</translation>
        </message>
        <message>
            <source>Fills the ring against a ceiling you choose; Google publishes none for an API key.</source>
            <translation>按你选择的上限填充圆环；Google 没有为 API 密钥公布上限。</translation>
        </message>
        <message>
            <source>Ollama API key</source>
            <translation>Ollama API 密钥</translation>
        </message>
        <message>
            <source>Paste your key</source>
            <translation>粘贴你的密钥</translation>
        </message>
        <message>
            <source>International</source>
            <translation>国际</translation>
        </message>
        <message>
            <source>China mainland</source>
            <translation>中国大陆</translation>
        </message>
        <message>
            <source>Region</source>
            <translation>地区</translation>
        </message>
        <message>
            <source>MiniMax Coding Plan key</source>
            <translation>MiniMax Coding Plan 密钥</translation>
        </message>
        <message>
            <source>Cookie header (optional)</source>
            <translation>Cookie 标头（可选）</translation>
        </message>
        <message>
            <source>Cookie: …</source>
            <translation>Cookie: …</translation>
        </message>
        <message>
            <source>Sign in to MiniMax in Quibcrest, or paste a Coding Plan key. A Cookie header is optional. Quibcrest never reads a browser's cookies.</source>
            <translation>在 Quibcrest 中登录 MiniMax，或粘贴 Coding Plan 密钥。Cookie 标头是可选的。Quibcrest 从不读取浏览器的 Cookie。</translation>
        </message>
        <message>
            <source>Quibcrest cannot read %1 in this version yet.</source>
            <translation>此版本的 Quibcrest 还无法读取 %1。</translation>
        </message>
        <message>
            <source>Show or hide this model in the notch. It stays loaded in %1.</source>
            <translation>在刘海中显示或隐藏此模型。它仍加载在 %1 中。</translation>
        </message>
        <message>
            <source>Switch off to stop reading %1 and forget its readings. %2</source>
            <translation>关闭后停止读取 %1 并清除其读数。%2</translation>
        </message>
        <message>
            <source>Switch on to sign in and read %1 again.</source>
            <translation>打开后登录并再次读取 %1。</translation>
        </message>
        <message>
            <source>Drag to reorder. The notch draws the rings in this order.</source>
            <translation>拖动以重新排序。刘海按此顺序绘制圆环。</translation>
        </message>
        <message>
            <source>Switch this on to give it a ring in the notch.</source>
            <translation>打开后它会在刘海中获得一个圆环。</translation>
        </message>
        <message>
            <source>Alerts for %1 are muted. Click to unmute.</source>
            <translation>%1 的提醒已静音。点击取消静音。</translation>
        </message>
        <message>
            <source>Alert when %1 crosses 80% and 100% of a limit.</source>
            <translation>当 %1 超过限额的 80% 和 100% 时提醒。</translation>
        </message>
        <message>
            <source>Asks the keyring for %1's saved login again. Deny stops Quibcrest reading it until you ask again.</source>
            <translation>再次向钥匙环请求 %1 保存的登录。选择拒绝后，Quibcrest 在你再次请求前不会读取它。</translation>
        </message>
        <message>
            <source>%1 %2 · via %3</source>
            <translation>%1 %2 · 通过 %3</translation>
        </message>
        <message>
            <source>Hidden from the notch · Loaded in %1</source>
            <translation>在刘海中隐藏 · 已加载于 %1</translation>
        </message>
        <message>
            <source>Not available in this version of Quibcrest yet.</source>
            <translation>此版本的 Quibcrest 尚不可用。</translation>
        </message>
        <message>
            <source>Signed out — nothing is read, and no readings are kept.</source>
            <translation>已退出登录 — 不读取任何内容，也不保留读数。</translation>
        </message>
        <message>
            <source>Quibcrest is not reading %1's saved login. Choose Allow access… above and answer Allow.</source>
            <translation>Quibcrest 没有读取 %1 保存的登录。请选择上方的“允许访问…”，并回答“允许”。</translation>
        </message>
        <message>
            <source>%1 usage needs its sign-in renewed — run `claude` once in a terminal.</source>
            <translation>%1 的登录需要更新 — 在终端中运行一次 `claude`。</translation>
        </message>
        <message>
            <source>Connect an assistant to get started</source>
            <translation>连接一个助手以开始</translation>
        </message>
        <message>
            <source>Quibcrest reads usage from tools already signed in on this computer — it never asks for your password. Install and sign in to any of Claude Code (the terminal tool, not the Claude app), Cursor (the editor or cursor-agent), Codex, Antigravity, GLM, Grok, OpenCode, Command Code, GitHub Copilot, Kimi Code, Kiro or a Gemini API key (via Gemini CLI, OpenCode or Hermes), and its ring appears in the notch.</source>
            <translation>Quibcrest 从这台电脑上已登录的工具中读取用量 — 它从不询问你的密码。安装并登录以下任意一个：Claude Code（终端工具，而非 Claude 应用）、Cursor（编辑器或 cursor-agent）、Codex、Antigravity、GLM、Grok、OpenCode、Command Code、GitHub Copilot、Kimi Code、Kiro 或 Gemini API 密钥（通过 Gemini CLI、OpenCode 或 Hermes），它的圆环就会出现在刘海中。</translation>
        </message>
        <message>
            <source>Linux may ask before Quibcrest reads Claude Code's, Antigravity's or cursor-agent's saved login. Background refreshes never show that question; it appears only when you click Allow access…, and Deny stops Quibcrest reading that login until you ask again.</source>
            <translation>在 Quibcrest 读取 Claude Code、Antigravity 或 cursor-agent 保存的登录之前，Linux 可能会询问。后台刷新从不显示该询问；只有在你点击“允许访问…”时才会出现，选择拒绝后，Quibcrest 在你再次请求前不会读取该登录。</translation>
        </message>
        <message>
            <source>Connected</source>
            <translation>已连接</translation>
        </message>
        <message>
            <source>Not connected</source>
            <translation>未连接</translation>
        </message>
        <message>
            <source>Most readings are borrowed from a tool that already holds the account. DeepSeek and MiniMax are the exceptions: clicking Sign in opens a Quibcrest window for that account, and signing out here clears only that session and its saved reading.</source>
            <translation>大多数读数借自已持有账户的工具。DeepSeek 和 MiniMax 是例外：点击登录会为该账户打开一个 Quibcrest 窗口，在这里退出登录只会清除该会话及其保存的读数。</translation>
        </message>
        <message>
            <source>These have no ring to place. Switch one on and it joins the end of the list above.</source>
            <translation>这些没有可放置的圆环。打开一个，它会加入上方列表的末尾。</translation>
        </message>
        <message>
            <source>Nothing is connected, so the notch has no rings to draw.</source>
            <translation>没有任何连接，所以刘海没有圆环可绘制。</translation>
        </message>
        <message>
            <source>The notch draws these in this order. Drag one by its handle to move it.</source>
            <translation>刘海按此顺序绘制。拖动手柄即可移动。</translation>
        </message>
        <message>
            <source>Moves to the display containing the window receiving keyboard input.</source>
            <translation>移到接收键盘输入的窗口所在的显示器。</translation>
        </message>
        <message>
            <source>Pinned to %1.</source>
            <translation>固定在 %1。</translation>
        </message>
        <message>
            <source>That display is disconnected. Quibcrest follows the active window until it returns.</source>
            <translation>该显示器已断开。在它回来之前，Quibcrest 跟随活动窗口。</translation>
        </message>
        <message>
            <source>Notch</source>
            <translation>刘海</translation>
        </message>
        <message>
            <source>Reset time</source>
            <translation>重置时间</translation>
        </message>
        <message>
            <source>Show usage pace</source>
            <translation>显示用量节奏</translation>
        </message>
        <message>
            <source>Compares each timed allowance with the time left until reset, showing quota in deficit or held in reserve.</source>
            <translation>将每个限时额度与距离重置的剩余时间比较，显示额度是超前还是有余。</translation>
        </message>
        <message>
            <source>Show Spark and code review</source>
            <translation>显示 Spark 和代码审查</translation>
        </message>
        <message>
            <source>The ring still follows the main Codex window. Spark and code review stay in the hover card.</source>
            <translation>圆环仍跟随 Codex 的主窗口。Spark 和代码审查保留在悬停卡片中。</translation>
        </message>
        <message>
            <source>Weekly ring</source>
            <translation>每周圆环</translation>
        </message>
        <message>
            <source>Dashed weekly ring</source>
            <translation>虚线每周圆环</translation>
        </message>
        <message>
            <source>Claude daily pace ring</source>
            <translation>Claude 每日节奏圆环</translation>
        </message>
        <message>
            <source>Claude's main ring shows today's share of the weekly limit — a seventh a day, counted from the weekly reset — instead of the session. The session moves to the thin ring and the card; alerts follow the daily ring.</source>
            <translation>Claude 的主圆环显示今天在每周限额中的份额 — 每天七分之一，从每周重置起算 — 而不是会话。会话移到细圆环和卡片中；提醒跟随每日圆环。</translation>
        </message>
        <message>
            <source>Fold for full-screen apps</source>
            <translation>全屏应用时收起</translation>
        </message>
        <message>
            <source>The notch folds away while a full-screen app is frontmost, and returns when you leave it. Off keeps it in place over full-screen apps.</source>
            <translation>全屏应用位于最前时刘海会收起，离开后恢复。关闭则在全屏应用上方保持原位。</translation>
        </message>
        <message>
            <source>Edge</source>
            <translation>边缘</translation>
        </message>
        <message>
            <source>Preset</source>
            <translation>预设</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>自定义</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>大小</translation>
        </message>
        <message>
            <source>Scales the whole surface — rings, text and tooltip together — so the proportions stay as drawn. 100% is the size the notch was designed at.</source>
            <translation>整体缩放整个界面 — 圆环、文字和提示一起 — 使比例保持原样。100% 是刘海设计时的大小。</translation>
        </message>
        <message>
            <source>Preset size</source>
            <translation>预设大小</translation>
        </message>
        <message>
            <source>Recentre</source>
            <translation>重新居中</translation>
        </message>
        <message>
            <source>Hold Alt and drag the notch to slide it along its edge. Each edge remembers where you left it.</source>
            <translation>按住 Alt 拖动刘海，可沿其边缘滑动。每条边缘都会记住你放置的位置。</translation>
        </message>
        <message>
            <source>Show move handle</source>
            <translation>显示移动手柄</translation>
        </message>
        <message>
            <source>The arc above the notch. Hold it to carry the notch to another edge — Edge above does the same.</source>
            <translation>刘海上方的弧线。按住它可把刘海移到另一条边缘 — 上方的“边缘”也能做到。</translation>
        </message>
        <message>
            <source>Displays</source>
            <translation>显示器</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>显示器</translation>
        </message>
        <message>
            <source>Usage Limits</source>
            <translation>用量限额</translation>
        </message>
        <message>
            <source>Watch limit</source>
            <translation>关注阈值</translation>
        </message>
        <message>
            <source>Critical limit</source>
            <translation>严重阈值</translation>
        </message>
        <message>
            <source>Reset to defaults</source>
            <translation>恢复默认值</translation>
        </message>
        <message>
            <source>App</source>
            <translation>应用</translation>
        </message>
        <message>
            <source>Accent color</source>
            <translation>强调色</translation>
        </message>
        <message>
            <source>App icon</source>
            <translation>应用图标</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>语言</translation>
        </message>
        <message>
            <source>Follow active window</source>
            <translation>跟随活动窗口</translation>
        </message>
        <message>
            <source>Unavailable display</source>
            <translation>不可用的显示器</translation>
        </message>
        <message>
            <source>Peak/off-peak pricing</source>
            <translation>高峰/低谷定价</translation>
        </message>
        <message>
            <source>Show DeepSeek pricing</source>
            <translation>显示 DeepSeek 定价</translation>
        </message>
        <message>
            <source>Shows the current billing phase and the next peak/off-peak change on the DeepSeek usage card.</source>
            <translation>在 DeepSeek 用量卡片上显示当前计费阶段以及下一次高峰/低谷切换。</translation>
        </message>
        <message>
            <source>Peak rule</source>
            <translation>高峰规则</translation>
        </message>
        <message>
            <source>The schedule is maintained locally because it cannot be read reliably from an official API. Times below are UTC; the card converts the next change to your local time.</source>
            <translation>时间表在本地维护，因为无法从官方 API 可靠读取。以下时间为 UTC；卡片会把下一次切换换算成你的当地时间。</translation>
        </message>
        <message>
            <source>Peak days</source>
            <translation>高峰日</translation>
        </message>
        <message>
            <source>Add peak window</source>
            <translation>添加高峰时段</translation>
        </message>
        <message>
            <source>Restore current default rule</source>
            <translation>恢复当前默认规则</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>开始</translation>
        </message>
        <message>
            <source>End</source>
            <translation>结束</translation>
        </message>
        <message>
            <source>to</source>
            <translation>至</translation>
        </message>
        <message>
            <source>Remove peak window</source>
            <translation>移除高峰时段</translation>
        </message>
        <message>
            <source>Open Quibcrest at login</source>
            <translation>登录时打开 Quibcrest</translation>
        </message>
        <message>
            <source>Swaps the icon for each chosen provider's five-hour limit — how much is used and how long until it resets.</source>
            <translation>将图标换成每个所选服务商的五小时限额 — 已用多少以及距离重置还有多久。</translation>
        </message>
        <message>
            <source>Show weekly limit in the tray</source>
            <translation>在系统托盘中显示每周限额</translation>
        </message>
        <message>
            <source>Adds a compact weekly-usage ring around each chosen provider that publishes it.</source>
            <translation>为每个公布每周用量的所选服务商添加一个紧凑的每周用量圆环。</translation>
        </message>
        <message>
            <source>Past two, each shows its share alone and the countdowns move to the tooltip. Past four, the rest are in the menu.</source>
            <translation>超过两个时，每个只显示自己的份额，倒计时移到提示中。超过四个时，其余的在菜单中。</translation>
        </message>
        <message>
            <source>Shows %1's five-hour limit in the tray. Quibcrest reads it either way.</source>
            <translation>在系统托盘中显示 %1 的五小时限额。无论如何 Quibcrest 都会读取它。</translation>
        </message>
        <message>
            <source>Nothing Quibcrest reads has a five-hour limit to show yet. Claude and Codex do — switch one on in Accounts.</source>
            <translation>Quibcrest 读取的内容中还没有可显示的五小时限额。Claude 和 Codex 有 — 在“账户”中打开其中一个。</translation>
        </message>
        <message>
            <source>Leaving a provider out keeps it out of the tray only — Quibcrest still reads it. With none chosen, the icon comes back.</source>
            <translation>不选某个服务商只会让它不出现在系统托盘 — Quibcrest 仍会读取它。一个都不选时，图标会恢复。</translation>
        </message>
        <message>
            <source>Play %1</source>
            <translation>播放 %1</translation>
        </message>
        <message>
            <source>%1 (missing)</source>
            <translation>%1（缺失）</translation>
        </message>
        <message>
            <source>When a session ends</source>
            <translation>会话结束时</translation>
        </message>
        <message>
            <source>Open the notch for a moment</source>
            <translation>短暂打开刘海</translation>
        </message>
        <message>
            <source>For</source>
            <translation>持续</translation>
        </message>
        <message>
            <source>Play a sound</source>
            <translation>播放声音</translation>
        </message>
        <message>
            <source>Finished</source>
            <translation>已完成</translation>
        </message>
        <message>
            <source>Waiting on you</source>
            <translation>等待你的回应</translation>
        </message>
        <message>
            <source>Quibcrest already knows the moment an agent stops working or stops to ask you something. Clicking the notch while it is open brings that session's app to the front — the app, not the tab: only some terminals let anything outside them choose a tab, so the tooltip names the session instead.</source>
            <translation>Quibcrest 已经知道代理停止工作或停下来向你提问的那一刻。在刘海打开时点击它，会将该会话的应用调到前台 — 是应用而不是标签页：只有部分终端允许外部选择标签页，因此提示中会写出会话名称。</translation>
        </message>
        <message>
            <source>The sound plays as a desktop event sound, so the system-sounds volume in the desktop's sound settings sets how loud it is.</source>
            <translation>声音作为桌面事件音播放，因此桌面声音设置中的系统声音音量决定其大小。</translation>
        </message>
        <message>
            <source>When a limit is reached</source>
            <translation>达到限额时</translation>
        </message>
        <message>
            <source>Show notification for session limit</source>
            <translation>显示会话限额通知</translation>
        </message>
        <message>
            <source>Show notification for weekly limit</source>
            <translation>显示每周限额通知</translation>
        </message>
        <message>
            <source>Alert sound</source>
            <translation>提醒声音</translation>
        </message>
        <message>
            <source>Preview session limit alert</source>
            <translation>预览会话限额提醒</translation>
        </message>
        <message>
            <source>Preview weekly limit alert</source>
            <translation>预览每周限额提醒</translation>
        </message>
        <message>
            <source>Displays a notification card from the side of the notch when a provider's session or weekly usage limit is reached.</source>
            <translation>当服务商的会话或每周用量限额达到时，从刘海侧面显示一张通知卡片。</translation>
        </message>
        <message>
            <source>When a limit resets</source>
            <translation>限额重置时</translation>
        </message>
        <message>
            <source>Show notification from notch</source>
            <translation>从刘海显示通知</translation>
        </message>
        <message>
            <source>Reset sound</source>
            <translation>重置声音</translation>
        </message>
        <message>
            <source>Preview notification</source>
            <translation>预览通知</translation>
        </message>
        <message>
            <source>Displays a notification card from the side of the notch when a provider's usage limit resets.</source>
            <translation>当服务商的用量限额重置时，从刘海侧面显示一张通知卡片。</translation>
        </message>
        <message>
            <source>Threshold alerts</source>
            <translation>阈值提醒</translation>
        </message>
        <message>
            <source>A system notification the moment a provider's headline limit crosses 80%, and again at 100% — once per crossing, and again only after the window rolls over. Mute one from the bell beside its row in Accounts.</source>
            <translation>当服务商的主要限额超过 80% 时立即发出系统通知，到 100% 时再发一次 — 每次越过只发一次，直到周期更替后才会再发。可在“账户”中点击其行旁的铃铛将其静音。</translation>
        </message>
        <message>
            <source>%1%</source>
            <translation>%1%</translation>
        </message>
        <message>
            <source>Accounts</source>
            <translation>账户</translation>
        </message>
        <message>
            <source>Choose which providers the notch reads.</source>
            <translation>选择刘海读取哪些服务商。</translation>
        </message>
        <message>
            <source>Peak and off-peak pricing for your DeepSeek spend.</source>
            <translation>你的 DeepSeek 花费的高峰与低谷定价。</translation>
        </message>
        <message>
            <source>Models running in Ollama on this computer.</source>
            <translation>在这台电脑上的 Ollama 中运行的模型。</translation>
        </message>
        <message>
            <source>Models loaded in LM Studio on this computer.</source>
            <translation>在这台电脑上的 LM Studio 中加载的模型。</translation>
        </message>
        <message>
            <source>OpenAI-compatible APIs, local runtimes and custom proxies.</source>
            <translation>兼容 OpenAI 的 API、本地运行时和自定义代理。</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>外观</translation>
        </message>
        <message>
            <source>How the notch looks and where it sits.</source>
            <translation>刘海的样子和位置。</translation>
        </message>
        <message>
            <source>Notifications</source>
            <translation>通知</translation>
        </message>
        <message>
            <source>What Quibcrest tells you, and when.</source>
            <translation>Quibcrest 会告诉你什么，以及何时告诉。</translation>
        </message>
        <message>
            <source>General</source>
            <translation>通用</translation>
        </message>
        <message>
            <source>Startup, updates and everything else.</source>
            <translation>启动、更新及其他一切。</translation>
        </message>
        <message>
            <source>Connection</source>
            <translation>连接</translation>
        </message>
        <message>
            <source>Quibcrest Settings</source>
            <translation>Quibcrest 设置</translation>
        </message>
    </context>
</TS>
