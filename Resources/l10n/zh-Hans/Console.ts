<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Close panel</source>
            <translation>关闭面板</translation>
        </message>
        <message>
            <source>Unsupported appearance settings. The saved file was preserved.</source>
            <translation>不支持的外观设置。已保留保存的文件。</translation>
        </message>
        <message>
            <source>Invalid appearance mode.</source>
            <translation>外观模式无效。</translation>
        </message>
        <message>
            <source>Invalid saved palette.</source>
            <translation>保存的调色板无效。</translation>
        </message>
        <message>
            <source>Use six-digit HEX colors.</source>
            <translation>请使用六位 HEX 颜色。</translation>
        </message>
        <message>
            <source>Invalid theme style.</source>
            <translation>主题样式无效。</translation>
        </message>
        <message>
            <source>Invalid theme style value.</source>
            <translation>主题样式值无效。</translation>
        </message>
        <message>
            <source>Invalid glass setting.</source>
            <translation>玻璃设置无效。</translation>
        </message>
        <message>
            <source>Could not read appearance.json. The original file is preserved.</source>
            <translation>无法读取 appearance.json。原始文件已保留。</translation>
        </message>
        <message>
            <source>Unknown appearance change.</source>
            <translation>未知的外观更改。</translation>
        </message>
        <message>
            <source>Unknown theme.</source>
            <translation>未知的主题。</translation>
        </message>
        <message>
            <source>Unknown color.</source>
            <translation>未知的颜色。</translation>
        </message>
        <message>
            <source>%1 colour</source>
            <translation>%1颜色</translation>
        </message>
        <message>
            <source>Accent</source>
            <translation>强调色</translation>
        </message>
        <message>
            <source>Folders</source>
            <translation>文件夹</translation>
        </message>
        <message>
            <source>Background</source>
            <translation>背景</translation>
        </message>
        <message>
            <source>Panels</source>
            <translation>面板</translation>
        </message>
        <message>
            <source>Deep background</source>
            <translation>深层背景</translation>
        </message>
        <message>
            <source>Cards</source>
            <translation>卡片</translation>
        </message>
        <message>
            <source>Menus</source>
            <translation>菜单</translation>
        </message>
        <message>
            <source>Hover</source>
            <translation>悬停</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>文本</translation>
        </message>
        <message>
            <source>Secondary text</source>
            <translation>次要文本</translation>
        </message>
        <message>
            <source>Labels</source>
            <translation>标签</translation>
        </message>
        <message>
            <source>Muted text</source>
            <translation>弱化文本</translation>
        </message>
        <message>
            <source>Terminal background</source>
            <translation>终端背景</translation>
        </message>
        <message>
            <source>Terminal text</source>
            <translation>终端文本</translation>
        </message>
        <message>
            <source>Success</source>
            <translation>成功</translation>
        </message>
        <message>
            <source>Git branches</source>
            <translation>Git 分支</translation>
        </message>
        <message>
            <source>Added lines</source>
            <translation>新增行</translation>
        </message>
        <message>
            <source>Removed lines</source>
            <translation>删除行</translation>
        </message>
        <message>
            <source>JavaScript files</source>
            <translation>JavaScript 文件</translation>
        </message>
        <message>
            <source>JSON files</source>
            <translation>JSON 文件</translation>
        </message>
        <message>
            <source>Markdown files</source>
            <translation>Markdown 文件</translation>
        </message>
        <message>
            <source>black</source>
            <translation>黑</translation>
        </message>
        <message>
            <source>red</source>
            <translation>红</translation>
        </message>
        <message>
            <source>green</source>
            <translation>绿</translation>
        </message>
        <message>
            <source>yellow</source>
            <translation>黄</translation>
        </message>
        <message>
            <source>blue</source>
            <translation>蓝</translation>
        </message>
        <message>
            <source>magenta</source>
            <translation>品红</translation>
        </message>
        <message>
            <source>cyan</source>
            <translation>青</translation>
        </message>
        <message>
            <source>white</source>
            <translation>白</translation>
        </message>
        <message>
            <source>Bright Black</source>
            <translation>亮黑</translation>
        </message>
        <message>
            <source>Bright Red</source>
            <translation>亮红</translation>
        </message>
        <message>
            <source>Bright Green</source>
            <translation>亮绿</translation>
        </message>
        <message>
            <source>Bright Yellow</source>
            <translation>亮黄</translation>
        </message>
        <message>
            <source>Bright Blue</source>
            <translation>亮蓝</translation>
        </message>
        <message>
            <source>Bright Magenta</source>
            <translation>亮品红</translation>
        </message>
        <message>
            <source>Bright Cyan</source>
            <translation>亮青</translation>
        </message>
        <message>
            <source>Bright White</source>
            <translation>亮白</translation>
        </message>
        <message>
            <source>Quibdeck</source>
            <translation>Quibdeck</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>浅色</translation>
        </message>
        <message>
            <source>Dark</source>
            <translation>深色</translation>
        </message>
        <message>
            <source>System</source>
            <translation>系统</translation>
        </message>
        <message>
            <source>Mode</source>
            <translation>模式</translation>
        </message>
        <message>
            <source>Light themes</source>
            <translation>浅色主题</translation>
        </message>
        <message>
            <source>Dark themes</source>
            <translation>深色主题</translation>
        </message>
        <message>
            <source>Glass</source>
            <translation>玻璃</translation>
        </message>
        <message>
            <source>Let the desktop show through the window, the terminal included.</source>
            <translation>让桌面透过窗口显示，终端也包括在内。</translation>
        </message>
        <message>
            <source>Quibdeck colors</source>
            <translation>Quibdeck 颜色</translation>
        </message>
        <message>
            <source>Edit palette</source>
            <translation>编辑调色板</translation>
        </message>
        <message>
            <source>All interface colors</source>
            <translation>所有界面颜色</translation>
        </message>
        <message>
            <source>Terminal palette</source>
            <translation>终端调色板</translation>
        </message>
        <message>
            <source>Reset appearance</source>
            <translation>重置外观</translation>
        </message>
        <message>
            <source>Reset all appearance settings to the defaults?</source>
            <translation>要将所有外观设置恢复为默认值吗？</translation>
        </message>
        <message>
            <source>Reset</source>
            <translation>重置</translation>
        </message>
        <message>
            <source>Saved on this computer. Kept across app updates.</source>
            <translation>已保存在这台电脑上。应用更新后仍会保留。</translation>
        </message>
        <message>
            <source>A valid absolute project path is required</source>
            <translation>需要有效的项目绝对路径</translation>
        </message>
        <message>
            <source>Project path must be a directory</source>
            <translation>项目路径必须是文件夹</translation>
        </message>
        <message>
            <source>Claude Commands</source>
            <translation>Claude 命令</translation>
        </message>
        <message>
            <source>Codex Commands</source>
            <translation>Codex 命令</translation>
        </message>
        <message>
            <source>Requires Node.js and npm</source>
            <translation>需要 Node.js 和 npm</translation>
        </message>
        <message>
            <source>Grok Commands</source>
            <translation>Grok 命令</translation>
        </message>
        <message>
            <source>Gemini Commands</source>
            <translation>Gemini 命令</translation>
        </message>
        <message>
            <source>Requires Node.js 20+ and npm</source>
            <translation>需要 Node.js 20+ 和 npm</translation>
        </message>
        <message>
            <source>Copilot Commands</source>
            <translation>Copilot 命令</translation>
        </message>
        <message>
            <source>Requires Node.js 22+ and npm</source>
            <translation>需要 Node.js 22+ 和 npm</translation>
        </message>
        <message>
            <source>Cursor Commands</source>
            <translation>Cursor 命令</translation>
        </message>
        <message>
            <source>Qwen Commands</source>
            <translation>Qwen 命令</translation>
        </message>
        <message>
            <source>Kimi Commands</source>
            <translation>Kimi 命令</translation>
        </message>
        <message>
            <source>Requires Node.js 22.19+ and npm</source>
            <translation>需要 Node.js 22.19+ 和 npm</translation>
        </message>
        <message>
            <source>New Terminal</source>
            <translation>新建终端</translation>
        </message>
        <message>
            <source>No terminals for this project</source>
            <translation>此项目没有终端</translation>
        </message>
        <message>
            <source>Press Ctrl+Shift+T to open one.</source>
            <translation>按 Ctrl+Shift+T 打开一个。</translation>
        </message>
        <message>
            <source>Ctrl+Shift+%1</source>
            <translation>Ctrl+Shift+%1</translation>
        </message>
        <message>
            <source>Close %1 (Ctrl+Shift+W)</source>
            <translation>关闭 %1 (Ctrl+Shift+W)</translation>
        </message>
        <message>
            <source>Show Editor (%1 open)</source>
            <translation>显示编辑器（已打开 %1 个）</translation>
        </message>
        <message>
            <source>%1 running</source>
            <translation>%1 正在运行</translation>
        </message>
        <message>
            <source>%1 idle</source>
            <translation>%1 空闲</translation>
        </message>
        <message>
            <source>Running</source>
            <translation>正在运行</translation>
        </message>
        <message>
            <source>Idle</source>
            <translation>空闲</translation>
        </message>
        <message>
            <source>New Terminal (Ctrl+Shift+T). Hold for a shell.</source>
            <translation>新建终端 (Ctrl+Shift+T)。按住可选择 Shell。</translation>
        </message>
        <message>
            <source>Rename…</source>
            <translation>重命名…</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>关闭</translation>
        </message>
        <message>
            <source>Start %1</source>
            <translation>启动 %1</translation>
        </message>
        <message>
            <source>Open a project first (Ctrl+Shift+O)</source>
            <translation>请先打开一个项目（Ctrl+Shift+O）</translation>
        </message>
        <message>
            <source>Start %1 (%2)</source>
            <translation>启动 %1（%2）</translation>
        </message>
        <message>
            <source>Usage not tracked</source>
            <translation>未跟踪用量</translation>
        </message>
        <message>
            <source>Local models</source>
            <translation>本地模型</translation>
        </message>
        <message>
            <source>Choose AI coding tool</source>
            <translation>选择 AI 编程工具</translation>
        </message>
        <message>
            <source>Remove from List</source>
            <translation>从列表中移除</translation>
        </message>
        <message>
            <source>New Project</source>
            <translation>新建项目</translation>
        </message>
        <message>
            <source>Add Project Folder</source>
            <translation>添加项目文件夹</translation>
        </message>
        <message>
            <source>Projects</source>
            <translation>项目</translation>
        </message>
        <message>
            <source>No projects yet. Add a project to get started.</source>
            <translation>还没有项目。添加一个项目即可开始。</translation>
        </message>
        <message>
            <source>Copied.</source>
            <translation>已拷贝。</translation>
        </message>
        <message>
            <source>Copy Path</source>
            <translation>拷贝路径</translation>
        </message>
        <message>
            <source>Copy Project Name</source>
            <translation>拷贝项目名称</translation>
        </message>
        <message>
            <source>Reveal in File Manager</source>
            <translation>在文件管理器中显示</translation>
        </message>
        <message>
            <source>Remove from List…</source>
            <translation>从列表中移除…</translation>
        </message>
        <message>
            <source>Title</source>
            <translation>标题</translation>
        </message>
        <message>
            <source>Category (optional)</source>
            <translation>类别（可选）</translation>
        </message>
        <message>
            <source>Save to</source>
            <translation>保存到</translation>
        </message>
        <message>
            <source>This project</source>
            <translation>此项目</translation>
        </message>
        <message>
            <source>All projects</source>
            <translation>所有项目</translation>
        </message>
        <message>
            <source>Edit Prompt</source>
            <translation>编辑提示词</translation>
        </message>
        <message>
            <source>New Prompt</source>
            <translation>新建提示词</translation>
        </message>
        <message>
            <source>All</source>
            <translation>全部</translation>
        </message>
        <message>
            <source>Global</source>
            <translation>全局</translation>
        </message>
        <message>
            <source>Project</source>
            <translation>项目</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>添加</translation>
        </message>
        <message>
            <source>Select prompt scope</source>
            <translation>选择提示词范围</translation>
        </message>
        <message>
            <source>Search prompts</source>
            <translation>搜索提示词</translation>
        </message>
        <message>
            <source>Saved Prompts</source>
            <translation>已保存的提示词</translation>
        </message>
        <message>
            <source>No saved prompts</source>
            <translation>没有已保存的提示词</translation>
        </message>
        <message>
            <source>Click Add to save your first prompt.</source>
            <translation>点按“添加”保存你的第一个提示词。</translation>
        </message>
        <message>
            <source>No prompts match</source>
            <translation>没有匹配的提示词</translation>
        </message>
        <message>
            <source>Copied to clipboard</source>
            <translation>已拷贝到剪贴板</translation>
        </message>
        <message>
            <source>Delete "%1"?</source>
            <translation>删除“%1”？</translation>
        </message>
        <message>
            <source>This cannot be undone.</source>
            <translation>此操作无法撤销。</translation>
        </message>
        <message>
            <source>Could not save the prompt</source>
            <translation>无法保存提示词</translation>
        </message>
        <message>
            <source>Prompt updated</source>
            <translation>提示词已更新</translation>
        </message>
        <message>
            <source>Prompt saved</source>
            <translation>提示词已保存</translation>
        </message>
        <message>
            <source>Paste into Terminal</source>
            <translation>粘贴到终端</translation>
        </message>
        <message>
            <source>Favorite</source>
            <translation>收藏</translation>
        </message>
        <message>
            <source>Double-click to paste into the terminal</source>
            <translation>连按两次以粘贴到终端</translation>
        </message>
        <message>
            <source>Unfavorite</source>
            <translation>取消收藏</translation>
        </message>
        <message>
            <source>Edit…</source>
            <translation>编辑…</translation>
        </message>
        <message>
            <source>Delete…</source>
            <translation>删除…</translation>
        </message>
        <message>
            <source>Toggle Sidebar (Ctrl+Shift+B)</source>
            <translation>切换边栏 (Ctrl+Shift+B)</translation>
        </message>
        <message>
            <source>Show Tabs</source>
            <translation>显示标签页</translation>
        </message>
        <message>
            <source>Show Grid</source>
            <translation>显示网格</translation>
        </message>
        <message>
            <source>Grid Layout</source>
            <translation>网格布局</translation>
        </message>
        <message>
            <source>Skills</source>
            <translation>技能</translation>
        </message>
        <message>
            <source>Source Control (Ctrl+Shift+G)</source>
            <translation>源代码管理 (Ctrl+Shift+G)</translation>
        </message>
        <message>
            <source>Saved Prompts (Ctrl+Shift+S)</source>
            <translation>已保存的提示词 (Ctrl+Shift+S)</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>设置</translation>
        </message>
        <message>
            <source>Quib Deck</source>
            <translation>Quib Deck</translation>
        </message>
        <message>
            <source>%1, %2 changed</source>
            <translation>%1，%2 项更改</translation>
        </message>
        <message>
            <source>%1 command not found</source>
            <translation>未找到 %1 命令</translation>
        </message>
        <message>
            <source>Install it below, or check PATH if already installed. %1. After installation, open a new terminal and start %2.</source>
            <translation>请用下面的命令安装；如果已经安装，请检查 PATH。%1。安装后，打开新的终端并启动 %2。</translation>
        </message>
        <message>
            <source>Copy Install Command</source>
            <translation>复制安装命令</translation>
        </message>
        <message>
            <source>Setup Guide</source>
            <translation>设置指南</translation>
        </message>
        <message>
            <source>Dismiss</source>
            <translation>关闭</translation>
        </message>
        <message>
            <source>%1 installation</source>
            <translation>%1 安装</translation>
        </message>
        <message>
            <source>Could not delete the prompt</source>
            <translation>无法删除提示词</translation>
        </message>
        <message>
            <source>Files refreshed.</source>
            <translation>文件已刷新。</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>好</translation>
        </message>
        <message>
            <source>New File…</source>
            <translation>新建文件…</translation>
        </message>
        <message>
            <source>New File</source>
            <translation>新建文件</translation>
        </message>
        <message>
            <source>File name</source>
            <translation>文件名</translation>
        </message>
        <message>
            <source>New Folder…</source>
            <translation>新建文件夹…</translation>
        </message>
        <message>
            <source>New Folder</source>
            <translation>新建文件夹</translation>
        </message>
        <message>
            <source>Folder name</source>
            <translation>文件夹名</translation>
        </message>
        <message>
            <source>cd to Directory</source>
            <translation>cd 到此文件夹</translation>
        </message>
        <message>
            <source>Open in New Terminal</source>
            <translation>在新终端中打开</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>打开</translation>
        </message>
        <message>
            <source>Rename "%1"</source>
            <translation>重命名“%1”</translation>
        </message>
        <message>
            <source>New name</source>
            <translation>新名称</translation>
        </message>
        <message>
            <source>Move to Trash…</source>
            <translation>移到废纸篓…</translation>
        </message>
        <message>
            <source>Move "%1" to the Trash?</source>
            <translation>将“%1”移到废纸篓？</translation>
        </message>
        <message>
            <source>You can put it back from the Trash.</source>
            <translation>你可以从废纸篓中放回。</translation>
        </message>
        <message>
            <source>Move to Trash</source>
            <translation>移到废纸篓</translation>
        </message>
        <message>
            <source>Path copied.</source>
            <translation>路径已复制。</translation>
        </message>
        <message>
            <source>Copy Relative Path</source>
            <translation>复制相对路径</translation>
        </message>
        <message>
            <source>Audit Context</source>
            <translation>审核上下文</translation>
        </message>
        <message>
            <source>Initialize Context</source>
            <translation>初始化上下文</translation>
        </message>
        <message>
            <source>Audit this project's Quibdeck context with the selected agent</source>
            <translation>用所选代理审核此项目的 Quibdeck 上下文</translation>
        </message>
        <message>
            <source>Set up this project's Quibdeck context with the selected agent</source>
            <translation>用所选代理设置此项目的 Quibdeck 上下文</translation>
        </message>
        <message>
            <source>Refresh Files</source>
            <translation>刷新文件</translation>
        </message>
        <message>
            <source>Files</source>
            <translation>文件</translation>
        </message>
        <message>
            <source>Its unsaved changes stay in the editor, and saving them writes the file again. You can put it back from the Trash.</source>
            <translation>未保存的更改会留在编辑器中，保存时会重新写入该文件。你可以从废纸篓中放回。</translation>
        </message>
        <message>
            <source>Unsaved changes to %1 stay in the editor, and saving them asks where to put them. You can put it back from the Trash.</source>
            <translation>%1 中未保存的更改会留在编辑器中，保存时会询问放在哪里。你可以从废纸篓中放回。</translation>
        </message>
    </context>
</TS>
