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
            <source>%1 used</source>
            <translation>已用 %1</translation>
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
            <source>The service's answer was too large to read.</source>
            <translation>服务的响应过大，无法读取。</translation>
        </message>
        <message>
            <source>LM Studio returned HTTP %1. Check the server address and configuration.</source>
            <translation>LM Studio 返回了 HTTP %1。请检查服务器地址和配置。</translation>
        </message>
        <message>
            <source>Use an HTTP address on this computer, such as http://127.0.0.1:1234.</source>
            <translation>请使用这台电脑上的 HTTP 地址，例如 http://127.0.0.1:1234。</translation>
        </message>
        <message>
            <source>LM Studio server unavailable. Start the server in LM Studio's Developer tab and check the address.</source>
            <translation>LM Studio 服务器不可用。请在 LM Studio 的 Developer 标签页中启动服务器并检查地址。</translation>
        </message>
        <message>
            <source>This server did not return an LM Studio model listing.</source>
            <translation>此服务器没有返回 LM Studio 模型列表。</translation>
        </message>
        <message>
            <source>LM Studio requires an API token. Create one in LM Studio → Developer → Server Settings and paste it in Settings → LM Studio.</source>
            <translation>LM Studio 需要 API 令牌。请在 LM Studio → Developer → Server Settings 中创建，并粘贴到设置 → LM Studio。</translation>
        </message>
        <message>
            <source>Server reachable · No models loaded</source>
            <translation>服务器可访问 · 未加载模型</translation>
        </message>
        <message>
            <source>1 model loaded</source>
            <translation>已加载 1 个模型</translation>
        </message>
        <message>
            <source>%1 models loaded</source>
            <translation>已加载 %1 个模型</translation>
        </message>
        <message>
            <source>%1 %2 · Context limit %3 · Quantization %4</source>
            <translation>%1 %2 · 上下文上限 %3 · 量化 %4</translation>
        </message>
        <message>
            <source>unavailable</source>
            <translation>不可用</translation>
        </message>
        <message>
            <source>Ollama returned HTTP %1. Check the server address and configuration.</source>
            <translation>Ollama 返回了 HTTP %1。请检查服务器地址和配置。</translation>
        </message>
        <message>
            <source>Use an HTTP address on this computer, such as http://127.0.0.1:11434.</source>
            <translation>请使用这台电脑上的 HTTP 地址，例如 http://127.0.0.1:11434。</translation>
        </message>
        <message>
            <source>Ollama server unavailable. Open Ollama and check the server address.</source>
            <translation>Ollama 服务器不可用。请打开 Ollama 并检查服务器地址。</translation>
        </message>
        <message>
            <source>This server did not return an Ollama model listing.</source>
            <translation>此服务器没有返回 Ollama 模型列表。</translation>
        </message>
        <message>
            <source>Connecting to %1…</source>
            <translation>正在连接 %1…</translation>
        </message>
        <message>
            <source>no response</source>
            <translation>无响应</translation>
        </message>
        <message>
            <source>Too many requests; Quibcrest asks again later.</source>
            <translation>请求过多；Quibcrest 稍后再试。</translation>
        </message>
        <message>
            <source>Sign-in needed.</source>
            <translation>需要登录。</translation>
        </message>
        <message>
            <source>Access to the saved login was refused.</source>
            <translation>访问已保存登录信息的请求被拒绝。</translation>
        </message>
        <message>
            <source>The saved login has expired.</source>
            <translation>已保存的登录信息已过期。</translation>
        </message>
        <message>
            <source>The saved login was emptied by its owner.</source>
            <translation>已保存的登录信息已被其所有者清空。</translation>
        </message>
        <message>
            <source>The service could not be reached.</source>
            <translation>无法连接到该服务。</translation>
        </message>
        <message>
            <source>The request was cancelled.</source>
            <translation>请求已取消。</translation>
        </message>
        <message>
            <source>unknown error</source>
            <translation>未知错误</translation>
        </message>
    </context>
</TS>
