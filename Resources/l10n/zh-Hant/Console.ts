<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hant">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Close panel</source>
            <translation>關閉面板</translation>
        </message>
        <message>
            <source>Unsupported appearance settings. The saved file was preserved.</source>
            <translation>不支援的外觀設定。已保留儲存的檔案。</translation>
        </message>
        <message>
            <source>Invalid appearance mode.</source>
            <translation>外觀模式無效。</translation>
        </message>
        <message>
            <source>Invalid saved palette.</source>
            <translation>儲存的調色盤無效。</translation>
        </message>
        <message>
            <source>Use six-digit HEX colors.</source>
            <translation>請使用六位數 HEX 顏色。</translation>
        </message>
        <message>
            <source>Invalid theme style.</source>
            <translation>主題樣式無效。</translation>
        </message>
        <message>
            <source>Invalid theme style value.</source>
            <translation>主題樣式值無效。</translation>
        </message>
        <message>
            <source>Invalid glass setting.</source>
            <translation>玻璃設定無效。</translation>
        </message>
        <message>
            <source>Could not read appearance.json. The original file is preserved.</source>
            <translation>無法讀取 appearance.json。原始檔案已保留。</translation>
        </message>
        <message>
            <source>Unknown appearance change.</source>
            <translation>未知的外觀變更。</translation>
        </message>
        <message>
            <source>Unknown theme.</source>
            <translation>未知的主題。</translation>
        </message>
        <message>
            <source>Unknown color.</source>
            <translation>未知的顏色。</translation>
        </message>
        <message>
            <source>%1 colour</source>
            <translation>%1顏色</translation>
        </message>
        <message>
            <source>Accent</source>
            <translation>強調色</translation>
        </message>
        <message>
            <source>Folders</source>
            <translation>檔案夾</translation>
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
            <translation>深層背景</translation>
        </message>
        <message>
            <source>Cards</source>
            <translation>卡片</translation>
        </message>
        <message>
            <source>Menus</source>
            <translation>選單</translation>
        </message>
        <message>
            <source>Hover</source>
            <translation>懸停</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>文字</translation>
        </message>
        <message>
            <source>Secondary text</source>
            <translation>次要文字</translation>
        </message>
        <message>
            <source>Labels</source>
            <translation>標籤</translation>
        </message>
        <message>
            <source>Muted text</source>
            <translation>淡化文字</translation>
        </message>
        <message>
            <source>Terminal background</source>
            <translation>終端機背景</translation>
        </message>
        <message>
            <source>Terminal text</source>
            <translation>終端機文字</translation>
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
            <translation>刪除行</translation>
        </message>
        <message>
            <source>JavaScript files</source>
            <translation>JavaScript 檔案</translation>
        </message>
        <message>
            <source>JSON files</source>
            <translation>JSON 檔案</translation>
        </message>
        <message>
            <source>Markdown files</source>
            <translation>Markdown 檔案</translation>
        </message>
        <message>
            <source>black</source>
            <translation>黑</translation>
        </message>
        <message>
            <source>red</source>
            <translation>紅</translation>
        </message>
        <message>
            <source>green</source>
            <translation>綠</translation>
        </message>
        <message>
            <source>yellow</source>
            <translation>黃</translation>
        </message>
        <message>
            <source>blue</source>
            <translation>藍</translation>
        </message>
        <message>
            <source>magenta</source>
            <translation>洋紅</translation>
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
            <translation>亮紅</translation>
        </message>
        <message>
            <source>Bright Green</source>
            <translation>亮綠</translation>
        </message>
        <message>
            <source>Bright Yellow</source>
            <translation>亮黃</translation>
        </message>
        <message>
            <source>Bright Blue</source>
            <translation>亮藍</translation>
        </message>
        <message>
            <source>Bright Magenta</source>
            <translation>亮洋紅</translation>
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
            <translation>淺色</translation>
        </message>
        <message>
            <source>Dark</source>
            <translation>深色</translation>
        </message>
        <message>
            <source>System</source>
            <translation>系統</translation>
        </message>
        <message>
            <source>Mode</source>
            <translation>模式</translation>
        </message>
        <message>
            <source>Light themes</source>
            <translation>淺色主題</translation>
        </message>
        <message>
            <source>Dark themes</source>
            <translation>深色主題</translation>
        </message>
        <message>
            <source>Glass</source>
            <translation>玻璃</translation>
        </message>
        <message>
            <source>Let the desktop show through the window, the terminal included.</source>
            <translation>讓桌面透過視窗顯示，終端機也包括在內。</translation>
        </message>
        <message>
            <source>Quibdeck colors</source>
            <translation>Quibdeck 顏色</translation>
        </message>
        <message>
            <source>Edit palette</source>
            <translation>編輯調色盤</translation>
        </message>
        <message>
            <source>All interface colors</source>
            <translation>所有介面顏色</translation>
        </message>
        <message>
            <source>Terminal palette</source>
            <translation>終端機調色盤</translation>
        </message>
        <message>
            <source>Reset appearance</source>
            <translation>重設外觀</translation>
        </message>
        <message>
            <source>Reset all appearance settings to the defaults?</source>
            <translation>要將所有外觀設定重設為預設值嗎？</translation>
        </message>
        <message>
            <source>Reset</source>
            <translation>重設</translation>
        </message>
        <message>
            <source>Saved on this computer. Kept across app updates.</source>
            <translation>已儲存在這台電腦上。App 更新後仍會保留。</translation>
        </message>
        <message>
            <source>A valid absolute project path is required</source>
            <translation>需要有效的專案絕對路徑</translation>
        </message>
        <message>
            <source>Project path must be a directory</source>
            <translation>專案路徑必須是資料夾</translation>
        </message>
        <message>
            <source>Claude Commands</source>
            <translation>Claude 指令</translation>
        </message>
        <message>
            <source>Codex Commands</source>
            <translation>Codex 指令</translation>
        </message>
        <message>
            <source>Requires Node.js and npm</source>
            <translation>需要 Node.js 和 npm</translation>
        </message>
        <message>
            <source>Grok Commands</source>
            <translation>Grok 指令</translation>
        </message>
        <message>
            <source>Gemini Commands</source>
            <translation>Gemini 指令</translation>
        </message>
        <message>
            <source>Requires Node.js 20+ and npm</source>
            <translation>需要 Node.js 20+ 和 npm</translation>
        </message>
        <message>
            <source>Copilot Commands</source>
            <translation>Copilot 指令</translation>
        </message>
        <message>
            <source>Requires Node.js 22+ and npm</source>
            <translation>需要 Node.js 22+ 和 npm</translation>
        </message>
        <message>
            <source>Cursor Commands</source>
            <translation>Cursor 指令</translation>
        </message>
        <message>
            <source>Qwen Commands</source>
            <translation>Qwen 指令</translation>
        </message>
        <message>
            <source>Kimi Commands</source>
            <translation>Kimi 指令</translation>
        </message>
        <message>
            <source>Requires Node.js 22.19+ and npm</source>
            <translation>需要 Node.js 22.19+ 和 npm</translation>
        </message>
        <message>
            <source>New Terminal</source>
            <translation>新增終端機</translation>
        </message>
        <message>
            <source>No terminals for this project</source>
            <translation>此專案沒有終端機</translation>
        </message>
        <message>
            <source>Press Ctrl+Shift+T to open one.</source>
            <translation>按 Ctrl+Shift+T 開啟一個。</translation>
        </message>
        <message>
            <source>Ctrl+Shift+%1</source>
            <translation>Ctrl+Shift+%1</translation>
        </message>
        <message>
            <source>Close %1 (Ctrl+Shift+W)</source>
            <translation>關閉 %1 (Ctrl+Shift+W)</translation>
        </message>
        <message>
            <source>Show Editor (%1 open)</source>
            <translation>顯示編輯器（已開啟 %1 個）</translation>
        </message>
        <message>
            <source>%1 running</source>
            <translation>%1 正在執行</translation>
        </message>
        <message>
            <source>%1 idle</source>
            <translation>%1 閒置</translation>
        </message>
        <message>
            <source>Running</source>
            <translation>正在執行</translation>
        </message>
        <message>
            <source>Idle</source>
            <translation>閒置</translation>
        </message>
        <message>
            <source>New Terminal (Ctrl+Shift+T). Hold for a shell.</source>
            <translation>新增終端機 (Ctrl+Shift+T)。按住可選擇 Shell。</translation>
        </message>
        <message>
            <source>Rename…</source>
            <translation>重新命名…</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>關閉</translation>
        </message>
        <message>
            <source>Start %1</source>
            <translation>啟動 %1</translation>
        </message>
        <message>
            <source>Open a project first (Ctrl+Shift+O)</source>
            <translation>請先開啟一個專案（Ctrl+Shift+O）</translation>
        </message>
        <message>
            <source>Start %1 (%2)</source>
            <translation>啟動 %1（%2）</translation>
        </message>
        <message>
            <source>Usage not tracked</source>
            <translation>未追蹤用量</translation>
        </message>
        <message>
            <source>Local models</source>
            <translation>本機模型</translation>
        </message>
        <message>
            <source>Choose AI coding tool</source>
            <translation>選擇 AI 程式設計工具</translation>
        </message>
        <message>
            <source>Remove from List</source>
            <translation>從列表中移除</translation>
        </message>
        <message>
            <source>New Project</source>
            <translation>新增專案</translation>
        </message>
        <message>
            <source>Add Project Folder</source>
            <translation>加入專案資料夾</translation>
        </message>
        <message>
            <source>Projects</source>
            <translation>專案</translation>
        </message>
        <message>
            <source>No projects yet. Add a project to get started.</source>
            <translation>尚無專案。加入一個專案即可開始。</translation>
        </message>
        <message>
            <source>Copied.</source>
            <translation>已拷貝。</translation>
        </message>
        <message>
            <source>Copy Path</source>
            <translation>拷貝路徑</translation>
        </message>
        <message>
            <source>Copy Project Name</source>
            <translation>拷貝專案名稱</translation>
        </message>
        <message>
            <source>Reveal in File Manager</source>
            <translation>在檔案管理員中顯示</translation>
        </message>
        <message>
            <source>Remove from List…</source>
            <translation>從列表中移除…</translation>
        </message>
        <message>
            <source>Title</source>
            <translation>標題</translation>
        </message>
        <message>
            <source>Category (optional)</source>
            <translation>類別（選填）</translation>
        </message>
        <message>
            <source>Save to</source>
            <translation>儲存到</translation>
        </message>
        <message>
            <source>This project</source>
            <translation>此專案</translation>
        </message>
        <message>
            <source>All projects</source>
            <translation>所有專案</translation>
        </message>
        <message>
            <source>Edit Prompt</source>
            <translation>編輯提示詞</translation>
        </message>
        <message>
            <source>New Prompt</source>
            <translation>新增提示詞</translation>
        </message>
        <message>
            <source>All</source>
            <translation>全部</translation>
        </message>
        <message>
            <source>Global</source>
            <translation>全域</translation>
        </message>
        <message>
            <source>Project</source>
            <translation>專案</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>加入</translation>
        </message>
        <message>
            <source>Select prompt scope</source>
            <translation>選擇提示詞範圍</translation>
        </message>
        <message>
            <source>Search prompts</source>
            <translation>搜尋提示詞</translation>
        </message>
        <message>
            <source>Saved Prompts</source>
            <translation>已儲存的提示詞</translation>
        </message>
        <message>
            <source>No saved prompts</source>
            <translation>沒有已儲存的提示詞</translation>
        </message>
        <message>
            <source>Click Add to save your first prompt.</source>
            <translation>按一下「加入」儲存你的第一個提示詞。</translation>
        </message>
        <message>
            <source>No prompts match</source>
            <translation>沒有符合的提示詞</translation>
        </message>
        <message>
            <source>Copied to clipboard</source>
            <translation>已拷貝到剪貼簿</translation>
        </message>
        <message>
            <source>Delete "%1"?</source>
            <translation>刪除「%1」？</translation>
        </message>
        <message>
            <source>This cannot be undone.</source>
            <translation>此操作無法復原。</translation>
        </message>
        <message>
            <source>Could not save the prompt</source>
            <translation>無法儲存提示詞</translation>
        </message>
        <message>
            <source>Prompt updated</source>
            <translation>提示詞已更新</translation>
        </message>
        <message>
            <source>Prompt saved</source>
            <translation>提示詞已儲存</translation>
        </message>
        <message>
            <source>Paste into Terminal</source>
            <translation>貼上到終端機</translation>
        </message>
        <message>
            <source>Favorite</source>
            <translation>收藏</translation>
        </message>
        <message>
            <source>Double-click to paste into the terminal</source>
            <translation>按兩下以貼上到終端機</translation>
        </message>
        <message>
            <source>Unfavorite</source>
            <translation>取消收藏</translation>
        </message>
        <message>
            <source>Edit…</source>
            <translation>編輯…</translation>
        </message>
        <message>
            <source>Delete…</source>
            <translation>刪除…</translation>
        </message>
        <message>
            <source>Toggle Sidebar (Ctrl+Shift+B)</source>
            <translation>切換側邊欄 (Ctrl+Shift+B)</translation>
        </message>
        <message>
            <source>Show Tabs</source>
            <translation>顯示標籤頁</translation>
        </message>
        <message>
            <source>Show Grid</source>
            <translation>顯示網格</translation>
        </message>
        <message>
            <source>Grid Layout</source>
            <translation>網格佈局</translation>
        </message>
        <message>
            <source>Skills</source>
            <translation>技能</translation>
        </message>
        <message>
            <source>Source Control (Ctrl+Shift+G)</source>
            <translation>原始碼控制 (Ctrl+Shift+G)</translation>
        </message>
        <message>
            <source>Saved Prompts (Ctrl+Shift+S)</source>
            <translation>已儲存的提示詞 (Ctrl+Shift+S)</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>設定</translation>
        </message>
        <message>
            <source>Quib Deck</source>
            <translation>Quib Deck</translation>
        </message>
        <message>
            <source>%1, %2 changed</source>
            <translation>%1，%2 項變更</translation>
        </message>
        <message>
            <source>%1 command not found</source>
            <translation>找不到 %1 指令</translation>
        </message>
        <message>
            <source>Install it below, or check PATH if already installed. %1. After installation, open a new terminal and start %2.</source>
            <translation>請用下方的指令安裝；如果已經安裝，請檢查 PATH。%1。安裝後，開啟新的終端機並啟動 %2。</translation>
        </message>
        <message>
            <source>Copy Install Command</source>
            <translation>拷貝安裝指令</translation>
        </message>
        <message>
            <source>Setup Guide</source>
            <translation>設定指南</translation>
        </message>
        <message>
            <source>Dismiss</source>
            <translation>關閉</translation>
        </message>
        <message>
            <source>%1 installation</source>
            <translation>%1 安裝</translation>
        </message>
        <message>
            <source>Could not delete the prompt</source>
            <translation>無法刪除提示詞</translation>
        </message>
        <message>
            <source>Files refreshed.</source>
            <translation>檔案已重新整理。</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>好</translation>
        </message>
        <message>
            <source>New File…</source>
            <translation>新增檔案…</translation>
        </message>
        <message>
            <source>New File</source>
            <translation>新增檔案</translation>
        </message>
        <message>
            <source>File name</source>
            <translation>檔案名稱</translation>
        </message>
        <message>
            <source>New Folder…</source>
            <translation>新增資料夾…</translation>
        </message>
        <message>
            <source>New Folder</source>
            <translation>新增資料夾</translation>
        </message>
        <message>
            <source>Folder name</source>
            <translation>資料夾名稱</translation>
        </message>
        <message>
            <source>cd to Directory</source>
            <translation>cd 到此資料夾</translation>
        </message>
        <message>
            <source>Open in New Terminal</source>
            <translation>在新終端機中開啟</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>開啟</translation>
        </message>
        <message>
            <source>Rename "%1"</source>
            <translation>重新命名「%1」</translation>
        </message>
        <message>
            <source>New name</source>
            <translation>新名稱</translation>
        </message>
        <message>
            <source>Move to Trash…</source>
            <translation>移到垃圾桶…</translation>
        </message>
        <message>
            <source>Move "%1" to the Trash?</source>
            <translation>將「%1」移到垃圾桶？</translation>
        </message>
        <message>
            <source>You can put it back from the Trash.</source>
            <translation>你可以從垃圾桶中放回。</translation>
        </message>
        <message>
            <source>Move to Trash</source>
            <translation>移到垃圾桶</translation>
        </message>
        <message>
            <source>Path copied.</source>
            <translation>路徑已拷貝。</translation>
        </message>
        <message>
            <source>Copy Relative Path</source>
            <translation>拷貝相對路徑</translation>
        </message>
        <message>
            <source>Audit Context</source>
            <translation>稽核脈絡</translation>
        </message>
        <message>
            <source>Initialize Context</source>
            <translation>初始化脈絡</translation>
        </message>
        <message>
            <source>Audit this project's Quibdeck context with the selected agent</source>
            <translation>用所選代理稽核此專案的 Quibdeck 脈絡</translation>
        </message>
        <message>
            <source>Set up this project's Quibdeck context with the selected agent</source>
            <translation>用所選代理設定此專案的 Quibdeck 脈絡</translation>
        </message>
        <message>
            <source>Refresh Files</source>
            <translation>重新整理檔案</translation>
        </message>
        <message>
            <source>Files</source>
            <translation>檔案</translation>
        </message>
        <message>
            <source>Its unsaved changes stay in the editor, and saving them writes the file again. You can put it back from the Trash.</source>
            <translation>未儲存的變更會留在編輯器中，儲存時會重新寫入該檔案。你可以從垃圾桶中放回。</translation>
        </message>
        <message>
            <source>Unsaved changes to %1 stay in the editor, and saving them asks where to put them. You can put it back from the Trash.</source>
            <translation>%1 中未儲存的變更會留在編輯器中，儲存時會詢問要放在哪裡。你可以從垃圾桶中放回。</translation>
        </message>
    </context>
</TS>
