<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>just now</source>
            <translation>刚刚</translation>
        </message>
        <message>
            <source>%1 hr %2 min</source>
            <translation>%1小时%2分钟</translation>
        </message>
        <message>
            <source>%1 hr</source>
            <translation>%1小时</translation>
        </message>
        <message>
            <source>%1 min</source>
            <translation>%1分钟</translation>
        </message>
        <message>
            <source>%1 ago</source>
            <translation>%1前</translation>
        </message>
        <message>
            <source>Resetting…</source>
            <translation>正在重置…</translation>
        </message>
        <message>
            <source>Resets in %1 min</source>
            <translation>%1分钟后重置</translation>
        </message>
        <message>
            <source>Resets %1</source>
            <translation>将于%1重置</translation>
        </message>
        <message>
            <source>Resets in %1 Days %2h</source>
            <translation>%1天%2小时后重置</translation>
        </message>
        <message>
            <source>Resets in %1 Day %2h</source>
            <translation>%1天%2小时后重置</translation>
        </message>
        <message>
            <source>Resets in %1h %2m</source>
            <translation>%1小时%2分钟后重置</translation>
        </message>
        <message>
            <source>&lt;1m</source>
            <translation>&lt;1分</translation>
        </message>
        <message>
            <source>%1h %2m</source>
            <translation>%1小时%2分</translation>
        </message>
        <message>
            <source>%1m</source>
            <translation>%1分</translation>
        </message>
        <message>
            <source>Reset date</source>
            <translation>重置日期</translation>
        </message>
        <message>
            <source>Minutes under an hour; otherwise the reset date and time.</source>
            <translation>不足一小时时显示分钟数，否则显示重置的日期和时间。</translation>
        </message>
        <message>
            <source>Time remaining</source>
            <translation>剩余时间</translation>
        </message>
        <message>
            <source>Time until usage resets, such as 3 Days 3h or 3h 20m.</source>
            <translation>显示距离用量重置的时间，例如“3天3小时”或“3小时20分”。</translation>
        </message>
        <message>
            <source>Matches this computer's preferred language.</source>
            <translation>跟随这台电脑的首选语言。</translation>
        </message>
        <message>
            <source>Quibcrest uses this language even if this computer does not.</source>
            <translation>即使这台电脑使用其他语言，Quibcrest 也会使用此语言。</translation>
        </message>
        <message>
            <source>Follow System</source>
            <translation>跟随系统</translation>
        </message>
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
            <source>Weekly Limit</source>
            <translation>每周限额</translation>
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
            <source>Menu bar</source>
            <translation>菜单栏</translation>
        </message>
        <message>
            <source>A small icon in the menu bar instead, and nothing in the taskbar.</source>
            <translation>改为在菜单栏中显示小图标，任务栏中不显示任何内容。</translation>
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
            <source>The notch appears only on the display with the menu bar.</source>
            <translation>刘海仅出现在带有菜单栏的显示器上。</translation>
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
            <source>Liquid Glass</source>
            <translation>液态玻璃</translation>
        </message>
        <message>
            <source>System Liquid Glass. Follows this computer's Appearance settings, including Clear or Tinted glass and light or dark mode.</source>
            <translation>系统液态玻璃。跟随这台电脑的外观设置，包括透明或着色玻璃，以及浅色或深色模式。</translation>
        </message>
        <message>
            <source>Dark glass</source>
            <translation>深色玻璃</translation>
        </message>
        <message>
            <source>Liquid Glass tinted black. Always dark, whatever this computer's appearance.</source>
            <translation>着黑色的液态玻璃。无论这台电脑的外观如何，始终为深色。</translation>
        </message>
        <message>
            <source>Solid black</source>
            <translation>纯黑</translation>
        </message>
        <message>
            <source>The original opaque black notch. Always dark, whatever this computer's appearance.</source>
            <translation>原始的不透明黑色刘海。无论这台电脑的外观如何，始终为深色。</translation>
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
            <source>Nothing on screen. The readings stay in the menu bar menu when App icon is Menu bar. Otherwise, open Quibcrest again from the applications menu to bring these settings back.</source>
            <translation>屏幕上不显示任何内容。当“应用图标”设为“菜单栏”时，数值仍保留在菜单栏菜单中。否则，请从应用程序菜单重新打开 Quibcrest 以找回这些设置。</translation>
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
            <source>Online</source>
            <translation>在线</translation>
        </message>
        <message>
            <source>Slow</source>
            <translation>缓慢</translation>
        </message>
        <message>
            <source>Unreachable</source>
            <translation>无法访问</translation>
        </message>
        <message>
            <source>Not Checked</source>
            <translation>未检查</translation>
        </message>
        <message>
            <source>Linux refused this — try moving Quibcrest to the applications folder.</source>
            <translation>Linux 拒绝了此操作 — 请尝试将 Quibcrest 移到应用程序文件夹。</translation>
        </message>
        <message>
            <source>Generating</source>
            <translation>生成中</translation>
        </message>
        <message>
            <source>Reading prompt</source>
            <translation>正在读取提示词</translation>
        </message>
        <message>
            <source>Prompt</source>
            <translation>提示词</translation>
        </message>
        <message>
            <source>%1 · %2 queued</source>
            <translation>%1 · %2 个排队中</translation>
        </message>
        <message>
            <source>%1 tokens</source>
            <translation>%1 个 token</translation>
        </message>
        <message>
            <source>%1 in · %2 out</source>
            <translation>输入 %1 · 输出 %2</translation>
        </message>
        <message>
            <source>via %1</source>
            <translation>通过 %1</translation>
        </message>
        <message>
            <source>Sign in to %1</source>
            <translation>登录 %1</translation>
        </message>
        <message>
            <source>Open %1</source>
            <translation>打开 %1</translation>
        </message>
        <message>
            <source>Sign in to %1 to read this account.</source>
            <translation>登录 %1 以读取此账户。</translation>
        </message>
        <message>
            <source>Ensure Antigravity IDE is running to read this account.</source>
            <translation>请确保 Antigravity IDE 正在运行，以读取此账户。</translation>
        </message>
        <message>
            <source>Sign in with %1 to read this account.</source>
            <translation>使用 %1 登录以读取此账户。</translation>
        </message>
        <message>
            <source>Sign out in the %1 window to use another account.</source>
            <translation>要使用其他账户，请在 %1 窗口中退出登录。</translation>
        </message>
        <message>
            <source>Switch accounts in %1; the notch follows.</source>
            <translation>请在 %1 中切换账户，刘海会随之更新。</translation>
        </message>
        <message>
            <source>Switch accounts in the tool that owns it; the notch follows.</source>
            <translation>请在该账户所属的工具中切换账户，刘海会随之更新。</translation>
        </message>
        <message>
            <source>Signs out of %1 — the session belongs to Quibcrest.</source>
            <translation>将退出 %1 的登录 — 该会话属于 Quibcrest。</translation>
        </message>
        <message>
            <source>You stay signed in to %1 — end that session in %1 itself.</source>
            <translation>你仍会保持 %1 的登录状态 — 请在 %1 中自行结束该会话。</translation>
        </message>
        <message>
            <source>You stay signed in to the tool that owns the account.</source>
            <translation>你仍会保持该账户所属工具的登录状态。</translation>
        </message>
        <message>
            <source>Sign in to Claude Code to read your usage</source>
            <translation>登录 Claude Code 以读取你的用量</translation>
        </message>
        <message>
            <source>Sign in to Claude Code in ~/.claude-%1 to read your usage</source>
            <translation>在 ~/.claude-%1 中登录 Claude Code 以读取你的用量</translation>
        </message>
        <message>
            <source>Sign in to Cursor in the editor</source>
            <translation>在编辑器中登录 Cursor</translation>
        </message>
        <message>
            <source>Sign in to Codex to read your usage</source>
            <translation>登录 Codex 以读取你的用量</translation>
        </message>
        <message>
            <source>Sign in to DeepSeek Platform to read your usage</source>
            <translation>登录 DeepSeek Platform 以读取你的用量</translation>
        </message>
        <message>
            <source>Sign in to QianwenAI to read your Token Plan usage</source>
            <translation>登录 QianwenAI 以读取你的 Token Plan 用量</translation>
        </message>
        <message>
            <source>Sign in to Codex in ~/.codex-%1 to read your usage</source>
            <translation>在 ~/.codex-%1 中登录 Codex 以读取你的用量</translation>
        </message>
        <message>
            <source>Sign in to Antigravity to read your usage</source>
            <translation>登录 Antigravity 以读取你的用量</translation>
        </message>
        <message>
            <source>Sign in to Antigravity in ~/.gemini/antigravity-%1 to read your usage</source>
            <translation>在 ~/.gemini/antigravity-%1 中登录 Antigravity 以读取你的用量</translation>
        </message>
        <message>
            <source>Set up a GLM Coding Plan key for a coding tool to read your usage</source>
            <translation>为编程工具设置 GLM Coding Plan 密钥以读取你的用量</translation>
        </message>
        <message>
            <source>Sign in with GitHub CLI to read your Copilot usage</source>
            <translation>使用 GitHub CLI 登录以读取你的 Copilot 用量</translation>
        </message>
        <message>
            <source>Connect the Go plan in OpenCode to read your usage</source>
            <translation>在 OpenCode 中连接 Go 套餐以读取你的用量</translation>
        </message>
        <message>
            <source>Sign in with the Command Code app to read your usage</source>
            <translation>使用 Command Code 应用登录以读取你的用量</translation>
        </message>
        <message>
            <source>Sign in with kiro-cli to read your usage</source>
            <translation>使用 kiro-cli 登录以读取你的用量</translation>
        </message>
        <message>
            <source>Enter an Ollama API key in Settings, or export OLLAMA_API_KEY</source>
            <translation>在设置中输入 Ollama API 密钥，或导出 OLLAMA_API_KEY</translation>
        </message>
        <message>
            <source>Start Ollama to monitor your local models</source>
            <translation>启动 Ollama 以监控你的本地模型</translation>
        </message>
        <message>
            <source>Start LM Studio's server to monitor your local models</source>
            <translation>启动 LM Studio 的服务器以监控你的本地模型</translation>
        </message>
        <message>
            <source>Sign in to %1 to read your usage</source>
            <translation>登录 %1 以读取你的用量</translation>
        </message>
        <message>
            <source>%1% Used · %2% left</source>
            <translation>已用 %1% · 剩余 %2%</translation>
        </message>
        <message>
            <source>%1 left</source>
            <translation>剩余 %1</translation>
        </message>
        <message>
            <source>No reading</source>
            <translation>暂无数据</translation>
        </message>
        <message>
            <source>%1 used</source>
            <translation>已用 %1</translation>
        </message>
        <message>
            <source>Waiting for the first reading…</source>
            <translation>正在等待首次数据…</translation>
        </message>
        <message>
            <source>Couldn't read usage — %1</source>
            <translation>无法读取用量 — %1</translation>
        </message>
        <message>
            <source>Claude Code emptied this profile's saved login — it does that to every profile at once after it updates itself. Sign in again to %1 to read your usage.</source>
            <translation>Claude Code 清空了此配置文件保存的登录信息 — 它每次自我更新后都会同时清空所有配置文件的登录信息。请重新登录 %1 以读取你的用量。</translation>
        </message>
        <message>
            <source>Linux refused Quibcrest access to %1's saved login. Use Allow access… in Settings to ask again.</source>
            <translation>Linux 拒绝了 Quibcrest 访问 %1 保存的登录信息。请在设置中使用“允许访问…”重新请求。</translation>
        </message>
        <message>
            <source>%1 until %2</source>
            <translation>%1（直到 %2）</translation>
        </message>
        <message>
            <source>%1 limit reached</source>
            <translation>%1 已达限额</translation>
        </message>
        <message>
            <source>Its %1 limit is spent — resets %2</source>
            <translation>%1限额已用完 — 将于%2重置</translation>
        </message>
        <message>
            <source>Its %1 limit is spent.</source>
            <translation>%1限额已用完。</translation>
        </message>
        <message>
            <source>%1 is at %2%</source>
            <translation>%1 已用 %2%</translation>
        </message>
        <message>
            <source>%1% of its %2 limit used.</source>
            <translation>%2限额已使用 %1%。</translation>
        </message>
        <message>
            <source>%1 has reset</source>
            <translation>%1 已重置</translation>
        </message>
        <message>
            <source>Its %1 limit is available again.</source>
            <translation>%1限额已恢复可用。</translation>
        </message>
        <message>
            <source>Loaded in %1.</source>
            <translation>已在 %1 中加载。</translation>
        </message>
        <message>
            <source>Current session</source>
            <translation>当前会话</translation>
        </message>
        <message>
            <source>All models</source>
            <translation>所有模型</translation>
        </message>
        <message>
            <source>Daily quota</source>
            <translation>每日配额</translation>
        </message>
        <message>
            <source>Command not found: %1</source>
            <translation>找不到命令：%1</translation>
        </message>
        <message>
            <source>Could not start %1: %2</source>
            <translation>无法启动 %1：%2</translation>
        </message>
        <message>
            <source>%1 timed out after %2 seconds.</source>
            <translation>%1 在 %2 秒后超时。</translation>
        </message>
        <message>
            <source>%1 printed too much output.</source>
            <translation>%1 的输出过多。</translation>
        </message>
        <message>
            <source>%1 was terminated by signal %2.</source>
            <translation>%1 被信号 %2 终止。</translation>
        </message>
        <message>
            <source>%1 exited with status %2.</source>
            <translation>%1 以状态 %2 退出。</translation>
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
            <translation>5 小时限额</translation>
        </message>
        <message>
            <source>5-hour</source>
            <translation>5 小时</translation>
        </message>
        <message>
            <source>Weekly</source>
            <translation>每周</translation>
        </message>
        <message>
            <source>Show limit information in menu bar</source>
            <translation>在菜单栏中显示限额信息</translation>
        </message>
        <message>
            <source>Refresh all</source>
            <translation>全部刷新</translation>
        </message>
        <message>
            <source>Settings…</source>
            <translation>设置…</translation>
        </message>
        <message>
            <source>Quit Quibcrest</source>
            <translation>退出 Quibcrest</translation>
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
            <translation>Claude 已响应，但没有列出此账户的用量限制。部分 Enterprise 和团队方案不会报告这些限制。</translation>
        </message>
        <message>
            <source>Run `%1` once — it signs in and is what these readings come from. Use /login there to change account.</source>
            <translation>运行一次 `%1` — 它会登录，这些读数即来源于此。要更换账户，请在其中使用 /login。</translation>
        </message>
        <message>
            <source>The service's answer was too large to read.</source>
            <translation>服务的响应过大，无法读取。</translation>
        </message>
    </context>
</TS>
