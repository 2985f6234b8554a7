<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Token Saver</source>
            <translation>节省令牌</translation>
        </message>
        <message>
            <source>UI</source>
            <translation>界面</translation>
        </message>
        <message>
            <source>Brain</source>
            <translation>大脑</translation>
        </message>
        <message>
            <source>Security</source>
            <translation>安全</translation>
        </message>
        <message>
            <source>Development</source>
            <translation>开发</translation>
        </message>
        <message>
            <source>My Skills</source>
            <translation>我的技能</translation>
        </message>
        <message>
            <source>Use https://%1/owner/repository or owner/repository.</source>
            <translation>请使用 https://%1/owner/repository 或 owner/repository。</translation>
        </message>
        <message>
            <source>Could not read saved skill repositories. The original file has been preserved.</source>
            <translation>无法读取已保存的技能仓库。原始文件已保留。</translation>
        </message>
        <message>
            <source>Only your added repositories can be removed from this list.</source>
            <translation>只能从此列表中移除你添加的仓库。</translation>
        </message>
        <message>
            <source>Could not create the folder %1: %2</source>
            <translation>无法创建文件夹 %1：%2</translation>
        </message>
        <message>
            <source>Could not read the saved TypeSafe key. Check disk permissions, or replace or remove the key.</source>
            <translation>无法读取已保存的 TypeSafe 密钥。请检查磁盘权限，或替换或移除该密钥。</translation>
        </message>
        <message>
            <source>Enter a TypeSafe API key beginning with %1 (up to 512 characters).</source>
            <translation>请输入以 %1 开头的 TypeSafe API 密钥（最多 512 个字符）。</translation>
        </message>
        <message>
            <source>Could not save the TypeSafe key. Check disk permissions, then retry.</source>
            <translation>无法保存 TypeSafe 密钥。请检查磁盘权限后重试。</translation>
        </message>
        <message>
            <source>Could not remove the TypeSafe key. Check disk permissions and retry.</source>
            <translation>无法移除 TypeSafe 密钥。请检查磁盘权限并重试。</translation>
        </message>
        <message>
            <source>"%1" cannot be passed to %2.</source>
            <translation>无法将“%1”传递给 %2。</translation>
        </message>
        <message>
            <source>Peekaboo, the desktop-control tool, has no Linux version, so it cannot be installed here.</source>
            <translation>桌面控制工具 Peekaboo 没有 Linux 版本，因此无法在此安装。</translation>
        </message>
        <message>
            <source>Could not read %1.</source>
            <translation>无法读取 %1。</translation>
        </message>
        <message>
            <source>%1 is not valid JSON.</source>
            <translation>%1 不是有效的 JSON。</translation>
        </message>
        <message>
            <source>Update Codex to read plugin status.</source>
            <translation>请更新 Codex 以读取插件状态。</translation>
        </message>
        <message>
            <source>An existing %1 skill could not be matched to %2. Its files have been preserved.</source>
            <translation>无法将现有的 %1 技能与 %2 对应。其文件已保留。</translation>
        </message>
        <message>
            <source>Install Codex CLI first, then refresh.</source>
            <translation>请先安装 Codex CLI，然后刷新。</translation>
        </message>
        <message>
            <source>Another skill operation is running. Wait for it to finish.</source>
            <translation>另一个技能操作正在进行。请等待其完成。</translation>
        </message>
        <message>
            <source>Install %1 first, then retry %2.</source>
            <translation>请先安装 %1，然后重试 %2。</translation>
        </message>
        <message>
            <source>Install Homebrew first (it runs on Linux too, see brew.sh), then retry RTK.</source>
            <translation>请先安装 Homebrew（它也可在 Linux 上运行，参见 brew.sh），然后重试 RTK。</translation>
        </message>
        <message>
            <source>Install uv first, then retry Headroom.</source>
            <translation>请先安装 uv，然后重试 Headroom。</translation>
        </message>
        <message>
            <source>Invalid skill or provider</source>
            <translation>技能或提供方无效</translation>
        </message>
        <message>
            <source>Use this tool’s setup action.</source>
            <translation>请使用此工具的设置操作。</translation>
        </message>
        <message>
            <source>Unknown skill.</source>
            <translation>未知技能。</translation>
        </message>
        <message>
            <source>Could not link %1 to %2: %3</source>
            <translation>无法将 %1 链接到 %2：%3</translation>
        </message>
        <message>
            <source>The install changed since it was shown. Check it and confirm again.</source>
            <translation>安装内容在显示后已更改。请检查后再次确认。</translation>
        </message>
        <message>
            <source>The installer finished, but installation could not be verified. Refresh to check again.</source>
            <translation>安装程序已完成，但无法验证安装。请刷新以再次检查。</translation>
        </message>
        <message>
            <source>Unsupported skill action</source>
            <translation>不支持的技能操作</translation>
        </message>
        <message>
            <source>Update your CLI and retry: unexpected marketplace list format.</source>
            <translation>请更新你的 CLI 后重试：市场列表格式不符合预期。</translation>
        </message>
        <message>
            <source>The %1 marketplace has a different source. Remove it in your CLI and retry.</source>
            <translation>市场 %1 的来源不同。请在你的 CLI 中移除它后重试。</translation>
        </message>
        <message>
            <source>Unsupported skill toggle</source>
            <translation>不支持切换此技能</translation>
        </message>
        <message>
            <source>This build does not know where %1 comes from, so it cannot install it.</source>
            <translation>此版本不知道 %1 的来源，因此无法安装。</translation>
        </message>
        <message>
            <source>GitHub repository</source>
            <translation>GitHub 仓库</translation>
        </message>
        <message>
            <source>Add a skill repository, then choose what to install. Saved repositories stay here across app updates.</source>
            <translation>添加一个技能仓库，然后选择要安装的内容。已保存的仓库在应用更新后仍会保留在这里。</translation>
        </message>
        <message>
            <source>Adding…</source>
            <translation>正在添加…</translation>
        </message>
        <message>
            <source>Add repository</source>
            <translation>添加仓库</translation>
        </message>
        <message>
            <source>Already installed: nothing runs.</source>
            <translation>已安装：不会运行任何命令。</translation>
        </message>
        <message>
            <source>Links %1 to the copy in %2; nothing runs.</source>
            <translation>将 %1 链接到 %2 中的副本；不会运行任何命令。</translation>
        </message>
        <message>
            <source>The marketplace is added only when the agent does not know it yet.</source>
            <translation>仅当代理尚不知道该市场时才会添加它。</translation>
        </message>
        <message>
            <source>Install %1</source>
            <translation>安装 %1</translation>
        </message>
        <message>
            <source>Install %1?</source>
            <translation>要安装 %1 吗？</translation>
        </message>
        <message>
            <source>Nothing runs until you choose Install.</source>
            <translation>在你选择“安装”之前不会运行任何命令。</translation>
        </message>
        <message>
            <source>%1:</source>
            <translation>%1：</translation>
        </message>
        <message>
            <source>Granted</source>
            <translation>已授权</translation>
        </message>
        <message>
            <source>Not granted</source>
            <translation>未授权</translation>
        </message>
        <message>
            <source>Allow</source>
            <translation>允许</translation>
        </message>
        <message>
            <source>Install for %1</source>
            <translation>为 %1 安装</translation>
        </message>
        <message>
            <source>Copy command</source>
            <translation>复制命令</translation>
        </message>
        <message>
            <source>Set up connection</source>
            <translation>设置连接</translation>
        </message>
        <message>
            <source>Configure</source>
            <translation>配置</translation>
        </message>
        <message>
            <source>Remove integration</source>
            <translation>移除集成</translation>
        </message>
        <message>
            <source>Start session</source>
            <translation>开始会话</translation>
        </message>
        <message>
            <source>Unwrap</source>
            <translation>解除包装</translation>
        </message>
        <message>
            <source>Enable %1 for %2</source>
            <translation>为 %2 启用 %1</translation>
        </message>
        <message>
            <source>Lite</source>
            <translation>Lite</translation>
        </message>
        <message>
            <source>Full</source>
            <translation>Full</translation>
        </message>
        <message>
            <source>Ultra</source>
            <translation>Ultra</translation>
        </message>
        <message>
            <source>Working…</source>
            <translation>正在处理…</translation>
        </message>
        <message>
            <source>Status unavailable</source>
            <translation>状态不可用</translation>
        </message>
        <message>
            <source>External setup</source>
            <translation>外部设置</translation>
        </message>
        <message>
            <source>%1 skills installed</source>
            <translation>已安装 %1 个技能</translation>
        </message>
        <message>
            <source>Not detected</source>
            <translation>未检测到</translation>
        </message>
        <message>
            <source>Not available on Linux</source>
            <translation>在 Linux 上不可用</translation>
        </message>
        <message>
            <source>Not installed</source>
            <translation>未安装</translation>
        </message>
        <message>
            <source>%1 only</source>
            <translation>仅 %1</translation>
        </message>
        <message>
            <source>CLI installed</source>
            <translation>CLI 已安装</translation>
        </message>
        <message>
            <source>Installed</source>
            <translation>已安装</translation>
        </message>
        <message>
            <source>Enabled</source>
            <translation>已启用</translation>
        </message>
        <message>
            <source>Disabled</source>
            <translation>已停用</translation>
        </message>
        <message>
            <source>Opens the skills CLI, which asks which skills and which of your agents to install for. Review existing files there, then refresh this panel.</source>
            <translation>打开 skills CLI，它会询问要安装哪些技能以及为哪些智能体安装。请在那里检查已有文件，然后刷新此面板。</translation>
        </message>
        <message>
            <source>Ready. Ask your agent in any terminal to use your computer: open apps, browse, click, type and verify.</source>
            <translation>已就绪。在任意终端中让智能体使用你的电脑：打开应用、浏览、点击、输入并验证。</translation>
        </message>
        <message>
            <source>Grant these to Quibdeck once. Linux may ask to quit and reopen the app. Then any agent in any terminal can use your computer.</source>
            <translation>请向 Quibdeck 授予这些权限一次。Linux 可能会要求退出并重新打开应用。之后，任意终端中的任意智能体都能使用你的电脑。</translation>
        </message>
        <message>
            <source>Open a new terminal, start your agent, then paste the command with your task. For example: “Use TypeSafe to classify these customer comments.”</source>
            <translation>打开一个新终端，启动智能体，然后粘贴命令并附上你的任务。例如：“使用 TypeSafe 对这些客户评论进行分类。”</translation>
        </message>
        <message>
            <source>RTK is installed. Configure adds or updates the %1 integration; it does not reinstall RTK.</source>
            <translation>RTK 已安装。“配置”会添加或更新 %1 集成，不会重新安装 RTK。</translation>
        </message>
        <message>
            <source>Starts a new agent session through a local proxy. Stop that session with Ctrl+C; Unwrap restores the tool configuration.</source>
            <translation>通过本地代理启动新的智能体会话。按 Ctrl+C 结束该会话；“解除包装”会恢复工具配置。</translation>
        </message>
        <message>
            <source>Start a new session after installation. Lite / Full / Ultra / Off copy a mode command to send in your agent conversation.</source>
            <translation>安装后请开始新会话。Lite / Full / Ultra / 关闭 会复制一条模式命令，供你在与智能体的对话中发送。</translation>
        </message>
        <message>
            <source>Start a new agent session, then paste the command with your task or reference.</source>
            <translation>开始新的智能体会话，然后粘贴命令并附上你的任务或参考。</translation>
        </message>
        <message>
            <source>In Codex, start commands with $ instead of /.</source>
            <translation>在 Codex 中，命令以 $ 开头而不是 /。</translation>
        </message>
        <message>
            <source>Codex project hooks are optional and require separate setup and trust in Codex.</source>
            <translation>Codex 项目钩子是可选的，需要在 Codex 中另行设置并信任。</translation>
        </message>
        <message>
            <source>In Codex, manage it with /plugins and review it in /hooks.</source>
            <translation>在 Codex 中，用 /plugins 管理它，在 /hooks 中查看它。</translation>
        </message>
        <message>
            <source>Choose skills</source>
            <translation>选择技能</translation>
        </message>
        <message>
            <source>Remove from list</source>
            <translation>从列表中移除</translation>
        </message>
        <message>
            <source>Set up</source>
            <translation>设置</translation>
        </message>
        <message>
            <source>Installing…</source>
            <translation>正在安装…</translation>
        </message>
        <message>
            <source>Install</source>
            <translation>安装</translation>
        </message>
        <message>
            <source>Refresh installed skills</source>
            <translation>刷新已安装的技能</translation>
        </message>
        <message>
            <source>Installed skills refreshed.</source>
            <translation>已刷新已安装的技能。</translation>
        </message>
        <message>
            <source>Search skills</source>
            <translation>搜索技能</translation>
        </message>
        <message>
            <source>Checking installed skills…</source>
            <translation>正在检查已安装的技能…</translation>
        </message>
        <message>
            <source>Installs go to every supported agent on this computer (Claude Code, Codex); repositories can go to any agent the skills CLI knows. Your tools and settings stay in your user profile across Quibdeck updates.</source>
            <translation>安装会应用到这台电脑上每个受支持的代理（Claude Code、Codex）；仓库可以安装到 skills CLI 认识的任何代理。你的工具和设置在 Quibdeck 更新后仍保留在你的用户配置中。</translation>
        </message>
        <message>
            <source>Checking all tools…</source>
            <translation>正在检查所有工具…</translation>
        </message>
        <message>
            <source>Check all updates</source>
            <translation>检查所有更新</translation>
        </message>
        <message>
            <source>The tool configuration is restored.</source>
            <translation>工具配置将被恢复。</translation>
        </message>
        <message>
            <source>API key saved on this device.</source>
            <translation>API 密钥已保存在此设备上。</translation>
        </message>
        <message>
            <source>No API key saved. Add your own to enable API access.</source>
            <translation>尚未保存 API 密钥。添加你自己的密钥以启用 API 访问。</translation>
        </message>
        <message>
            <source>Save replacement</source>
            <translation>保存新密钥</translation>
        </message>
        <message>
            <source>Save key</source>
            <translation>保存密钥</translation>
        </message>
        <message>
            <source>TypeSafe API key</source>
            <translation>TypeSafe API 密钥</translation>
        </message>
        <message>
            <source>Replace key</source>
            <translation>替换密钥</translation>
        </message>
        <message>
            <source>Remove key</source>
            <translation>移除密钥</translation>
        </message>
        <message>
            <source>Get API key</source>
            <translation>获取 API 密钥</translation>
        </message>
        <message>
            <source>Stored on this device in a file only your user account can read, and shared across projects and agents in new Quibdeck terminals. Open a new terminal after changes; existing terminals keep their previous key until closed. API requests use your TypeSafe account.</source>
            <translation>保存在此设备上一个只有你的用户账户可读的文件中，并在新的 Quibdeck 终端中供各项目和代理共用。更改后请打开新终端；现有终端在关闭前仍使用之前的密钥。API 请求使用你的 TypeSafe 账户。</translation>
        </message>
        <message>
            <source>Remove the TypeSafe API key?</source>
            <translation>要移除 TypeSafe API 密钥吗？</translation>
        </message>
        <message>
            <source>New terminals stop using it. Existing terminals keep their previous key until closed.</source>
            <translation>新终端将不再使用它。现有终端在关闭前仍使用之前的密钥。</translation>
        </message>
        <message>
            <source>Recovery needed</source>
            <translation>需要恢复</translation>
        </message>
        <message>
            <source>Source differs — review changes</source>
            <translation>源文件有差异 — 查看更改</translation>
        </message>
        <message>
            <source>Update available</source>
            <translation>有可用更新</translation>
        </message>
        <message>
            <source>Release information</source>
            <translation>版本信息</translation>
        </message>
        <message>
            <source>Up to date</source>
            <translation>已是最新</translation>
        </message>
        <message>
            <source>Updates</source>
            <translation>更新</translation>
        </message>
        <message>
            <source>Update completed. Previous files are available in the backup.</source>
            <translation>更新已完成。之前的文件保存在备份中。</translation>
        </message>
        <message>
            <source>Previous files restored.</source>
            <translation>已恢复之前的文件。</translation>
        </message>
        <message>
            <source>Checking…</source>
            <translation>正在检查…</translation>
        </message>
        <message>
            <source>Check updates</source>
            <translation>检查更新</translation>
        </message>
        <message>
            <source>Back up &amp; update</source>
            <translation>备份并更新</translation>
        </message>
        <message>
            <source>Open full review</source>
            <translation>打开完整审阅</translation>
        </message>
        <message>
            <source>Roll back</source>
            <translation>回滚</translation>
        </message>
        <message>
            <source>Open backup</source>
            <translation>打开备份</translation>
        </message>
        <message>
            <source>Roll back %1 for %2?</source>
            <translation>要为 %2 回滚 %1 吗？</translation>
        </message>
        <message>
            <source>The files from before the last update are restored.</source>
            <translation>将恢复上次更新之前的文件。</translation>
        </message>
        <message>
            <source>Roll Back</source>
            <translation>回滚</translation>
        </message>
        <message>
            <source>Release / source changes</source>
            <translation>版本 / 源代码更改</translation>
        </message>
        <message>
            <source>Review file changes</source>
            <translation>查看文件更改</translation>
        </message>
        <message>
            <source>Remove the %1 integration?</source>
            <translation>移除 %1 集成？</translation>
        </message>
        <message>
            <source>RTK stays installed.</source>
            <translation>RTK 仍保持安装。</translation>
        </message>
        <message>
            <source>Unwrap %1?</source>
            <translation>解除 %1 的包装？</translation>
        </message>
        <message>
            <source>The tool configuration is restored.</source>
            <translation>工具配置将被恢复。</translation>
        </message>
        <message>
            <source>%1:</source>
            <translation>%1：</translation>
        </message>
        <message>
            <source>Remove the %1 integration?</source>
            <translation>移除 %1 集成？</translation>
        </message>
        <message>
            <source>First reads, changing nothing:</source>
            <translation>先读取，不做任何更改：</translation>
        </message>
        <message>
            <source>(in the folder of each marketplace the agent lists)</source>
            <translation>（在代理列出的每个市场的文件夹中）</translation>
        </message>
        <message>
            <source>Then runs:</source>
            <translation>然后运行：</translation>
        </message>
        <message>
            <source>Run the set-up of %1 in a new terminal?</source>
            <translation>要在新终端中运行 %1 的设置吗？</translation>
        </message>
        <message>
            <source>Run</source>
            <translation>运行</translation>
        </message>
        <message>
            <source>The files as they were after the interruption were kept. Copies are in the backup.</source>
            <translation>已按中断后的状态保留文件。副本位于备份中。</translation>
        </message>
        <message>
            <source>Repair</source>
            <translation>修复</translation>
        </message>
        <message>
            <source>Repair the interrupted update of %1 for %2?</source>
            <translation>要修复 %2 的 %1 被中断的更新吗？</translation>
        </message>
        <message>
            <source>The files from before the update are restored from the backup. If the backup cannot be used, the files as they are now are kept. Copies of both stay in the backup folder.</source>
            <translation>将从备份恢复更新前的文件。如果备份无法使用，则按当前状态保留文件。两者的副本都会留在备份文件夹中。</translation>
        </message>
        <message>
            <source>A tool or file gave an answer in a form Quibdeck cannot read. Update the tool, then try again.</source>
            <translation>某个工具或文件给出的回应格式 Quibdeck 无法读取。请更新该工具，然后重试。</translation>
        </message>
        <message>
            <source>Install skills from this repository for the selected agent. Your saved repository and installed files survive app updates.</source>
            <translation>从此仓库为所选代理安装技能。已保存的仓库和已安装的文件在应用更新后仍会保留。</translation>
        </message>
        <message>
            <source>there is no space left on the disk</source>
            <translation>磁盘已没有剩余空间</translation>
        </message>
        <message>
            <source>your disk quota is used up</source>
            <translation>你的磁盘配额已用完</translation>
        </message>
        <message>
            <source>permission denied</source>
            <translation>权限被拒绝</translation>
        </message>
        <message>
            <source>the disk is read-only</source>
            <translation>磁盘为只读</translation>
        </message>
        <message>
            <source>an item of that name already exists</source>
            <translation>已存在同名项目</translation>
        </message>
        <message>
            <source>it does not exist</source>
            <translation>它不存在</translation>
        </message>
        <message>
            <source>a part of the path is not a folder</source>
            <translation>路径的一部分不是文件夹</translation>
        </message>
        <message>
            <source>the folder is not empty</source>
            <translation>文件夹不为空</translation>
        </message>
        <message>
            <source>the disk could not be read or written</source>
            <translation>无法读取或写入磁盘</translation>
        </message>
        <message>
            <source>this kind of item is not supported</source>
            <translation>不支持这种项目</translation>
        </message>
        <message>
            <source>system error %1</source>
            <translation>系统错误 %1</translation>
        </message>
        <message>
            <source>Could not create the folder %1: %2. Check that item, then try again.</source>
            <translation>无法创建文件夹 %1：%2。请检查该项目，然后重试。</translation>
        </message>
        <message>
            <source>Could not list the folder %1: %2. Check that item, then try again.</source>
            <translation>无法列出文件夹 %1 的内容：%2。请检查该项目，然后重试。</translation>
        </message>
        <message>
            <source>Could not copy the file %1: %2. Check that item, then try again.</source>
            <translation>无法复制文件 %1：%2。请检查该项目，然后重试。</translation>
        </message>
        <message>
            <source>Could not copy %1: %2. Check that item, then try again.</source>
            <translation>无法复制 %1：%2。请检查该项目，然后重试。</translation>
        </message>
        <message>
            <source>Could not create the link %1: %2. Check that item, then try again.</source>
            <translation>无法创建链接 %1：%2。请检查该项目，然后重试。</translation>
        </message>
        <message>
            <source>Could not set the permissions of the folder %1: %2. Check that item, then try again.</source>
            <translation>无法设置文件夹 %1 的权限：%2。请检查该项目，然后重试。</translation>
        </message>
        <message>
            <source>Could not read the link %1: %2. Check that item, then try again.</source>
            <translation>无法读取链接 %1：%2。请检查该项目，然后重试。</translation>
        </message>
        <message>
            <source>Could not read the file %1: %2. Check that item, then try again.</source>
            <translation>无法读取文件 %1：%2。请检查该项目，然后重试。</translation>
        </message>
        <message>
            <source>A file step failed on %1: %2. Check that item, then try again.</source>
            <translation>对 %1 的文件操作失败：%2。请检查该项目，然后重试。</translation>
        </message>
        <message>
            <source>Could not move %1: %2.</source>
            <translation>无法移动 %1：%2。</translation>
        </message>
        <message>
            <source>Compress tool output</source>
            <translation>压缩工具输出</translation>
        </message>
        <message>
            <source>Trim noisy git, search, file listings and build logs before they reach the model.</source>
            <translation>在 git、搜索、文件列表和构建日志的冗长输出到达模型之前将其精简。</translation>
        </message>
        <message>
            <source>Compress context</source>
            <translation>压缩上下文</translation>
        </message>
        <message>
            <source>Run your coding agent through a local context-compression proxy.</source>
            <translation>让你的编程代理通过本地的上下文压缩代理服务器运行。</translation>
        </message>
        <message>
            <source>Compress replies</source>
            <translation>压缩回复</translation>
        </message>
        <message>
            <source>Shorter replies while keeping code and commands intact.</source>
            <translation>回复更简短，代码和命令保持不变。</translation>
        </message>
        <message>
            <source>Write less code</source>
            <translation>少写代码</translation>
        </message>
        <message>
            <source>Reuse existing solutions and avoid over-engineering.</source>
            <translation>复用现有方案，避免过度设计。</translation>
        </message>
        <message>
            <source>Give your UI a clear direction</source>
            <translation>为你的界面确立清晰方向</translation>
        </message>
        <message>
            <source>Design distinctive landing pages and portfolios with intentional typography, layout, motion and visual style.</source>
            <translation>以用心的字体排印、版式、动效和视觉风格，设计独具特色的落地页和作品集。</translation>
        </message>
        <message>
            <source>Polish your interface</source>
            <translation>打磨你的界面</translation>
        </message>
        <message>
            <source>Shape, critique, audit and refine interfaces with typography, color, layout and accessibility guidance.</source>
            <translation>借助字体排印、色彩、版式和无障碍方面的指导，塑造、评审、审查并完善界面。</translation>
        </message>
        <message>
            <source>Build scroll-driven websites</source>
            <translation>构建滚动驱动的网站</translation>
        </message>
        <message>
            <source>Plan and build interactive landing pages with scroll-driven video, layered scenes and responsive motion.</source>
            <translation>规划并构建带有滚动驱动视频、分层场景和响应式动效的交互落地页。</translation>
        </message>
        <message>
            <source>Extract a design language</source>
            <translation>提炼设计语言</translation>
        </message>
        <message>
            <source>Turn screenshots and reference sites into design tokens, style and visual effects, then build from that profile.</source>
            <translation>把截图和参考网站转化为设计令牌、风格和视觉效果，再依此配置构建。</translation>
        </message>
        <message>
            <source>Skills for design engineers</source>
            <translation>面向设计工程师的技能</translation>
        </message>
        <message>
            <source>Choose skills for baseline UI quality, accessibility, motion performance, metadata and DESIGN.md generation.</source>
            <translation>选择用于界面基础质量、无障碍、动效性能、元数据和生成 DESIGN.md 的技能。</translation>
        </message>
        <message>
            <source>Review application security</source>
            <translation>审查应用安全</translation>
        </message>
        <message>
            <source>Review authentication, API endpoints, input validation, secrets and sensitive data handling. Installs only the Security Review skill from ECC.</source>
            <translation>审查身份验证、API 端点、输入校验、密钥和敏感数据处理。只从 ECC 安装 Security Review 技能。</translation>
        </message>
        <message>
            <source>Control your Mac</source>
            <translation>控制你的 Mac</translation>
        </message>
        <message>
            <source>Ask your agent to use your Mac: it sees the screen, opens apps and browsers, clicks, types and verifies. Install adds the Peekaboo CLI and its skill.</source>
            <translation>让你的代理使用你的 Mac：它能看到屏幕、打开应用和浏览器、点击、输入并核对。安装会添加 Peekaboo CLI 及其技能。</translation>
        </message>
        <message>
            <source>Plan, test and review your work</source>
            <translation>规划、测试并审查你的工作</translation>
        </message>
        <message>
            <source>Choose skills for planning, test-driven development, systematic debugging and code review.</source>
            <translation>选择用于规划、测试驱动开发、系统化调试和代码审查的技能。</translation>
        </message>
        <message>
            <source>Build AI features with typed decisions</source>
            <translation>用类型化决策构建 AI 功能</translation>
        </message>
        <message>
            <source>Give your agent TypeSafe guidance for classification, ranking, extraction and verification. Optional: use your own TypeSafe API key.</source>
            <translation>为你的代理提供 TypeSafe 在分类、排序、提取和校验方面的指导。可选：使用你自己的 TypeSafe API 密钥。</translation>
        </message>
        <message>
            <source>Work with your Obsidian vault</source>
            <translation>使用你的 Obsidian 仓库</translation>
        </message>
        <message>
            <source>A complete skill pack for Obsidian Markdown, Bases, Canvas, the Obsidian CLI and clean web-page extraction.</source>
            <translation>一套完整的技能包，涵盖 Obsidian Markdown、Bases、Canvas、Obsidian CLI 和干净的网页提取。</translation>
        </message>
        <message>
            <source>Search your local knowledge</source>
            <translation>搜索你的本地知识</translation>
        </message>
        <message>
            <source>Search notes and documents with keywords, semantic search and local model reranking.</source>
            <translation>通过关键词、语义搜索和本地模型重排序来搜索笔记和文档。</translation>
        </message>
        <message>
            <source>Keep memory across sessions</source>
            <translation>跨会话保留记忆</translation>
        </message>
        <message>
            <source>Store reusable knowledge in local Markdown files that your agents and Obsidian can share.</source>
            <translation>把可复用的知识存放在本地 Markdown 文件中，供你的代理和 Obsidian 共用。</translation>
        </message>
        <message>
            <source>Build a linked digital brain</source>
            <translation>构建互相链接的数字大脑</translation>
        </message>
        <message>
            <source>Turn documents, research and agent conversations into a maintained, cross-linked Obsidian wiki.</source>
            <translation>把文档、研究资料和代理对话整理成持续维护、相互链接的 Obsidian 维基。</translation>
        </message>
        <message>
            <source>Connect facts over time</source>
            <translation>随时间连接事实</translation>
        </message>
        <message>
            <source>Build a searchable knowledge graph of facts, relationships and how they change over time.</source>
            <translation>构建可搜索的知识图谱，记录事实、关系及其随时间的变化。</translation>
        </message>
        <message>
            <source>Give agents long-term memory</source>
            <translation>赋予代理长期记忆</translation>
        </message>
        <message>
            <source>Extract connected knowledge from your data and recall it across coding-agent sessions.</source>
            <translation>从你的数据中提取互相关联的知识，并在编程代理的各次会话中调用。</translation>
        </message>
        <message>
            <source>Choose the skills you want to install. Start a new agent session and invoke using-superpowers to begin the workflow. This installs skill files; automatic session-start hooks are not included.</source>
            <translation>选择要安装的技能。开始新的代理会话并调用 using-superpowers 来启动工作流程。此操作会安装技能文件，不包含会话开始时的自动钩子。</translation>
        </message>
        <message>
            <source>Add your own document collections, then connect the MCP server or use the CLI from your agent.</source>
            <translation>添加你自己的文档集合，然后连接 MCP 服务器，或在代理中使用 CLI。</translation>
        </message>
        <message>
            <source>Connect Basic Memory to Claude or Codex through MCP and choose which note project to use.</source>
            <translation>通过 MCP 将 Basic Memory 连接到 Claude 或 Codex，并选择要使用的笔记项目。</translation>
        </message>
        <message>
            <source>Choose a vault and agent targets in the setup guide. Installing the CLI does not import conversations or change agent configuration.</source>
            <translation>在设置指南中选择一个仓库和目标代理。安装 CLI 不会导入对话，也不会更改代理配置。</translation>
        </message>
        <message>
            <source>Requires a graph database, an LLM provider and MCP connection setup. Follow the project’s setup guide.</source>
            <translation>需要图数据库、LLM 提供方和 MCP 连接设置。请按照该项目的设置指南操作。</translation>
        </message>
        <message>
            <source>Set up the memory service and its Claude or Codex integration. The project’s guide covers local and hosted configurations.</source>
            <translation>设置记忆服务及其与 Claude 或 Codex 的集成。该项目的指南涵盖本地和托管两种配置。</translation>
        </message>
    </context>
</TS>
