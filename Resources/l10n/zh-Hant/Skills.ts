<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hant">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Token Saver</source>
            <translation>節省權杖</translation>
        </message>
        <message>
            <source>UI</source>
            <translation>介面</translation>
        </message>
        <message>
            <source>Brain</source>
            <translation>大腦</translation>
        </message>
        <message>
            <source>Security</source>
            <translation>安全</translation>
        </message>
        <message>
            <source>Development</source>
            <translation>開發</translation>
        </message>
        <message>
            <source>My Skills</source>
            <translation>我的技能</translation>
        </message>
        <message>
            <source>Use https://%1/owner/repository or owner/repository.</source>
            <translation>請使用 https://%1/owner/repository 或 owner/repository。</translation>
        </message>
        <message>
            <source>Could not read saved skill repositories. The original file has been preserved.</source>
            <translation>無法讀取已儲存的技能儲存庫。原始檔案已保留。</translation>
        </message>
        <message>
            <source>Only your added repositories can be removed from this list.</source>
            <translation>只能從此列表中移除你新增的儲存庫。</translation>
        </message>
        <message>
            <source>Could not create the folder %1: %2</source>
            <translation>無法建立資料夾 %1：%2</translation>
        </message>
        <message>
            <source>Could not read the saved TypeSafe key. Check disk permissions, or replace or remove the key.</source>
            <translation>無法讀取已儲存的 TypeSafe 金鑰。請檢查磁碟權限，或取代或移除該金鑰。</translation>
        </message>
        <message>
            <source>Enter a TypeSafe API key beginning with %1 (up to 512 characters).</source>
            <translation>請輸入以 %1 開頭的 TypeSafe API 金鑰（最多 512 個字元）。</translation>
        </message>
        <message>
            <source>Could not save the TypeSafe key. Check disk permissions, then retry.</source>
            <translation>無法儲存 TypeSafe 金鑰。請檢查磁碟權限後再試一次。</translation>
        </message>
        <message>
            <source>Could not remove the TypeSafe key. Check disk permissions and retry.</source>
            <translation>無法移除 TypeSafe 金鑰。請檢查磁碟權限並再試一次。</translation>
        </message>
        <message>
            <source>"%1" cannot be passed to %2.</source>
            <translation>無法將「%1」傳遞給 %2。</translation>
        </message>
        <message>
            <source>Peekaboo, the desktop-control tool, has no Linux version, so it cannot be installed here.</source>
            <translation>桌面控制工具 Peekaboo 沒有 Linux 版本，因此無法在此安裝。</translation>
        </message>
        <message>
            <source>Could not read %1.</source>
            <translation>無法讀取 %1。</translation>
        </message>
        <message>
            <source>%1 is not valid JSON.</source>
            <translation>%1 不是有效的 JSON。</translation>
        </message>
        <message>
            <source>Update Codex to read plugin status.</source>
            <translation>請更新 Codex 以讀取外掛程式狀態。</translation>
        </message>
        <message>
            <source>An existing %1 skill could not be matched to %2. Its files have been preserved.</source>
            <translation>無法將現有的 %1 技能與 %2 對應。其檔案已保留。</translation>
        </message>
        <message>
            <source>Install Codex CLI first, then refresh.</source>
            <translation>請先安裝 Codex CLI，然後重新整理。</translation>
        </message>
        <message>
            <source>Another skill operation is running. Wait for it to finish.</source>
            <translation>另一個技能操作正在進行。請等待其完成。</translation>
        </message>
        <message>
            <source>Install %1 first, then retry %2.</source>
            <translation>請先安裝 %1，然後重試 %2。</translation>
        </message>
        <message>
            <source>Install Homebrew first (it runs on Linux too, see brew.sh), then retry RTK.</source>
            <translation>請先安裝 Homebrew（它也能在 Linux 上執行，請見 brew.sh），然後重試 RTK。</translation>
        </message>
        <message>
            <source>Install uv first, then retry Headroom.</source>
            <translation>請先安裝 uv，然後重試 Headroom。</translation>
        </message>
        <message>
            <source>Invalid skill or provider</source>
            <translation>技能或提供者無效</translation>
        </message>
        <message>
            <source>Use this tool’s setup action.</source>
            <translation>請使用此工具的設定操作。</translation>
        </message>
        <message>
            <source>Unknown skill.</source>
            <translation>未知技能。</translation>
        </message>
        <message>
            <source>Could not link %1 to %2: %3</source>
            <translation>無法將 %1 連結到 %2：%3</translation>
        </message>
        <message>
            <source>The install changed since it was shown. Check it and confirm again.</source>
            <translation>安裝內容在顯示後已變更。請檢查後再次確認。</translation>
        </message>
        <message>
            <source>The installer finished, but installation could not be verified. Refresh to check again.</source>
            <translation>安裝程式已完成，但無法驗證安裝。請重新整理以再次檢查。</translation>
        </message>
        <message>
            <source>Unsupported skill action</source>
            <translation>不支援的技能操作</translation>
        </message>
        <message>
            <source>Update your CLI and retry: unexpected marketplace list format.</source>
            <translation>請更新你的 CLI 後再試一次：市集清單格式不符預期。</translation>
        </message>
        <message>
            <source>The %1 marketplace has a different source. Remove it in your CLI and retry.</source>
            <translation>市集 %1 的來源不同。請在你的 CLI 中移除後再試一次。</translation>
        </message>
        <message>
            <source>Unsupported skill toggle</source>
            <translation>不支援切換此技能</translation>
        </message>
        <message>
            <source>This build does not know where %1 comes from, so it cannot install it.</source>
            <translation>此版本不知道 %1 的來源，因此無法安裝。</translation>
        </message>
        <message>
            <source>GitHub repository</source>
            <translation>GitHub 儲存庫</translation>
        </message>
        <message>
            <source>Add a skill repository, then choose what to install. Saved repositories stay here across app updates.</source>
            <translation>新增一個技能儲存庫，然後選擇要安裝的內容。已儲存的儲存庫在 App 更新後仍會保留在這裡。</translation>
        </message>
        <message>
            <source>Adding…</source>
            <translation>正在新增…</translation>
        </message>
        <message>
            <source>Add repository</source>
            <translation>新增儲存庫</translation>
        </message>
        <message>
            <source>Already installed: nothing runs.</source>
            <translation>已安裝：不會執行任何指令。</translation>
        </message>
        <message>
            <source>Links %1 to the copy in %2; nothing runs.</source>
            <translation>將 %1 連結到 %2 中的副本；不會執行任何指令。</translation>
        </message>
        <message>
            <source>The marketplace is added only when the agent does not know it yet.</source>
            <translation>僅在代理尚不知道該市集時才會新增它。</translation>
        </message>
        <message>
            <source>Install %1</source>
            <translation>安裝 %1</translation>
        </message>
        <message>
            <source>Install %1?</source>
            <translation>要安裝 %1 嗎？</translation>
        </message>
        <message>
            <source>Nothing runs until you choose Install.</source>
            <translation>在你選擇「安裝」之前不會執行任何指令。</translation>
        </message>
        <message>
            <source>%1:</source>
            <translation>%1：</translation>
        </message>
        <message>
            <source>Granted</source>
            <translation>已授權</translation>
        </message>
        <message>
            <source>Not granted</source>
            <translation>未授權</translation>
        </message>
        <message>
            <source>Allow</source>
            <translation>允許</translation>
        </message>
        <message>
            <source>Install for %1</source>
            <translation>為 %1 安裝</translation>
        </message>
        <message>
            <source>Copy command</source>
            <translation>拷貝指令</translation>
        </message>
        <message>
            <source>Set up connection</source>
            <translation>設定連線</translation>
        </message>
        <message>
            <source>Configure</source>
            <translation>設定</translation>
        </message>
        <message>
            <source>Remove integration</source>
            <translation>移除整合</translation>
        </message>
        <message>
            <source>Start session</source>
            <translation>開始工作階段</translation>
        </message>
        <message>
            <source>Unwrap</source>
            <translation>解除包裝</translation>
        </message>
        <message>
            <source>Enable %1 for %2</source>
            <translation>為 %2 啟用 %1</translation>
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
            <translation>正在處理…</translation>
        </message>
        <message>
            <source>Status unavailable</source>
            <translation>狀態無法使用</translation>
        </message>
        <message>
            <source>External setup</source>
            <translation>外部設定</translation>
        </message>
        <message>
            <source>%1 skills installed</source>
            <translation>已安裝 %1 個技能</translation>
        </message>
        <message>
            <source>Not detected</source>
            <translation>未偵測到</translation>
        </message>
        <message>
            <source>Not available on Linux</source>
            <translation>在 Linux 上無法使用</translation>
        </message>
        <message>
            <source>Not installed</source>
            <translation>未安裝</translation>
        </message>
        <message>
            <source>%1 only</source>
            <translation>僅 %1</translation>
        </message>
        <message>
            <source>CLI installed</source>
            <translation>CLI 已安裝</translation>
        </message>
        <message>
            <source>Installed</source>
            <translation>已安裝</translation>
        </message>
        <message>
            <source>Enabled</source>
            <translation>已啟用</translation>
        </message>
        <message>
            <source>Disabled</source>
            <translation>已停用</translation>
        </message>
        <message>
            <source>Opens the skills CLI, which asks which skills and which of your agents to install for. Review existing files there, then refresh this panel.</source>
            <translation>開啟 skills CLI，它會詢問要安裝哪些技能，以及要為哪些代理程式安裝。請在那裡檢查現有檔案，然後重新整理此面板。</translation>
        </message>
        <message>
            <source>Ready. Ask your agent in any terminal to use your computer: open apps, browse, click, type and verify.</source>
            <translation>已就緒。在任何終端機中請代理程式使用你的電腦：開啟 App、瀏覽、點按、輸入並確認。</translation>
        </message>
        <message>
            <source>Grant these to Quibdeck once. Linux may ask to quit and reopen the app. Then any agent in any terminal can use your computer.</source>
            <translation>請授予 Quibdeck 這些權限一次。Linux 可能會要求結束並重新開啟 App。之後，任何終端機中的任何代理程式都能使用你的電腦。</translation>
        </message>
        <message>
            <source>Open a new terminal, start your agent, then paste the command with your task. For example: “Use TypeSafe to classify these customer comments.”</source>
            <translation>開啟新的終端機，啟動代理程式，然後貼上指令並附上你的工作。例如：「使用 TypeSafe 將這些客戶意見分類。」</translation>
        </message>
        <message>
            <source>RTK is installed. Configure adds or updates the %1 integration; it does not reinstall RTK.</source>
            <translation>RTK 已安裝。「設定」會加入或更新 %1 整合，不會重新安裝 RTK。</translation>
        </message>
        <message>
            <source>Starts a new agent session through a local proxy. Stop that session with Ctrl+C; Unwrap restores the tool configuration.</source>
            <translation>透過本機代理伺服器開始新的代理程式工作階段。按 Ctrl+C 結束該工作階段；「解除包裝」會還原工具設定。</translation>
        </message>
        <message>
            <source>Start a new session after installation. Lite / Full / Ultra / Off copy a mode command to send in your agent conversation.</source>
            <translation>安裝後請開始新的工作階段。Lite / Full / Ultra / 關閉 會拷貝一條模式指令，讓你在與代理程式的對話中傳送。</translation>
        </message>
        <message>
            <source>Start a new agent session, then paste the command with your task or reference.</source>
            <translation>開始新的代理程式工作階段，然後貼上指令並附上你的工作或參考資料。</translation>
        </message>
        <message>
            <source>In Codex, start commands with $ instead of /.</source>
            <translation>在 Codex 中，指令以 $ 開頭而非 /。</translation>
        </message>
        <message>
            <source>Codex project hooks are optional and require separate setup and trust in Codex.</source>
            <translation>Codex 專案掛鉤為選用，需要在 Codex 中另行設定並信任。</translation>
        </message>
        <message>
            <source>In Codex, manage it with /plugins and review it in /hooks.</source>
            <translation>在 Codex 中，用 /plugins 管理它，並在 /hooks 中檢視它。</translation>
        </message>
        <message>
            <source>Choose skills</source>
            <translation>選擇技能</translation>
        </message>
        <message>
            <source>Remove from list</source>
            <translation>從列表中移除</translation>
        </message>
        <message>
            <source>Set up</source>
            <translation>設定</translation>
        </message>
        <message>
            <source>Installing…</source>
            <translation>正在安裝…</translation>
        </message>
        <message>
            <source>Install</source>
            <translation>安裝</translation>
        </message>
        <message>
            <source>Refresh installed skills</source>
            <translation>重新整理已安裝的技能</translation>
        </message>
        <message>
            <source>Installed skills refreshed.</source>
            <translation>已重新整理已安裝的技能。</translation>
        </message>
        <message>
            <source>Search skills</source>
            <translation>搜尋技能</translation>
        </message>
        <message>
            <source>Checking installed skills…</source>
            <translation>正在檢查已安裝的技能…</translation>
        </message>
        <message>
            <source>Installs go to every supported agent on this computer (Claude Code, Codex); repositories can go to any agent the skills CLI knows. Your tools and settings stay in your user profile across Quibdeck updates.</source>
            <translation>安裝會套用到這台電腦上每個支援的代理（Claude Code、Codex）；儲存庫可以安裝到 skills CLI 認得的任何代理。你的工具和設定在 Quibdeck 更新後仍保留在你的使用者設定檔中。</translation>
        </message>
        <message>
            <source>Checking all tools…</source>
            <translation>正在檢查所有工具…</translation>
        </message>
        <message>
            <source>Check all updates</source>
            <translation>檢查所有更新</translation>
        </message>
        <message>
            <source>The tool configuration is restored.</source>
            <translation>工具設定將會還原。</translation>
        </message>
        <message>
            <source>API key saved on this device.</source>
            <translation>API 金鑰已儲存在此裝置上。</translation>
        </message>
        <message>
            <source>No API key saved. Add your own to enable API access.</source>
            <translation>尚未儲存 API 金鑰。加入你自己的金鑰以啟用 API 存取。</translation>
        </message>
        <message>
            <source>Save replacement</source>
            <translation>儲存新金鑰</translation>
        </message>
        <message>
            <source>Save key</source>
            <translation>儲存金鑰</translation>
        </message>
        <message>
            <source>TypeSafe API key</source>
            <translation>TypeSafe API 金鑰</translation>
        </message>
        <message>
            <source>Replace key</source>
            <translation>替換金鑰</translation>
        </message>
        <message>
            <source>Remove key</source>
            <translation>移除金鑰</translation>
        </message>
        <message>
            <source>Get API key</source>
            <translation>取得 API 金鑰</translation>
        </message>
        <message>
            <source>Stored on this device in a file only your user account can read, and shared across projects and agents in new Quibdeck terminals. Open a new terminal after changes; existing terminals keep their previous key until closed. API requests use your TypeSafe account.</source>
            <translation>儲存在此裝置上一個只有你的使用者帳號可讀取的檔案中，並在新的 Quibdeck 終端機中供各專案與代理程式共用。變更後請開啟新的終端機；現有終端機在關閉前仍使用先前的金鑰。API 請求使用你的 TypeSafe 帳號。</translation>
        </message>
        <message>
            <source>Remove the TypeSafe API key?</source>
            <translation>要移除 TypeSafe API 金鑰嗎？</translation>
        </message>
        <message>
            <source>New terminals stop using it. Existing terminals keep their previous key until closed.</source>
            <translation>新的終端機將不再使用它。現有終端機在關閉前仍使用先前的金鑰。</translation>
        </message>
        <message>
            <source>Recovery needed</source>
            <translation>需要復原</translation>
        </message>
        <message>
            <source>Source differs — review changes</source>
            <translation>來源有差異 — 檢視變更</translation>
        </message>
        <message>
            <source>Update available</source>
            <translation>有可用更新</translation>
        </message>
        <message>
            <source>Release information</source>
            <translation>版本資訊</translation>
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
            <translation>更新已完成。先前的檔案保存在備份中。</translation>
        </message>
        <message>
            <source>Previous files restored.</source>
            <translation>已還原先前的檔案。</translation>
        </message>
        <message>
            <source>Checking…</source>
            <translation>正在檢查…</translation>
        </message>
        <message>
            <source>Check updates</source>
            <translation>檢查更新</translation>
        </message>
        <message>
            <source>Back up &amp; update</source>
            <translation>備份並更新</translation>
        </message>
        <message>
            <source>Open full review</source>
            <translation>開啟完整審閱</translation>
        </message>
        <message>
            <source>Roll back</source>
            <translation>還原</translation>
        </message>
        <message>
            <source>Open backup</source>
            <translation>開啟備份</translation>
        </message>
        <message>
            <source>Roll back %1 for %2?</source>
            <translation>要為 %2 還原 %1 嗎？</translation>
        </message>
        <message>
            <source>The files from before the last update are restored.</source>
            <translation>將還原上次更新前的檔案。</translation>
        </message>
        <message>
            <source>Roll Back</source>
            <translation>還原</translation>
        </message>
        <message>
            <source>Release / source changes</source>
            <translation>版本 / 來源變更</translation>
        </message>
        <message>
            <source>Review file changes</source>
            <translation>檢視檔案變更</translation>
        </message>
        <message>
            <source>Remove the %1 integration?</source>
            <translation>要移除 %1 整合嗎？</translation>
        </message>
        <message>
            <source>RTK stays installed.</source>
            <translation>RTK 會保持安裝。</translation>
        </message>
        <message>
            <source>Unwrap %1?</source>
            <translation>要解除 %1 的包裝嗎？</translation>
        </message>
        <message>
            <source>The tool configuration is restored.</source>
            <translation>工具設定將會還原。</translation>
        </message>
        <message>
            <source>%1:</source>
            <translation>%1：</translation>
        </message>
        <message>
            <source>Remove the %1 integration?</source>
            <translation>要移除 %1 整合嗎？</translation>
        </message>
        <message>
            <source>First reads, changing nothing:</source>
            <translation>先讀取，不做任何變更：</translation>
        </message>
        <message>
            <source>(in the folder of each marketplace the agent lists)</source>
            <translation>（在代理列出的每個市集的資料夾中）</translation>
        </message>
        <message>
            <source>Then runs:</source>
            <translation>然後執行：</translation>
        </message>
        <message>
            <source>Run the set-up of %1 in a new terminal?</source>
            <translation>要在新終端機中執行 %1 的設定嗎？</translation>
        </message>
        <message>
            <source>Run</source>
            <translation>執行</translation>
        </message>
        <message>
            <source>The files as they were after the interruption were kept. Copies are in the backup.</source>
            <translation>已按中斷後的狀態保留檔案。副本位於備份中。</translation>
        </message>
        <message>
            <source>Repair</source>
            <translation>修復</translation>
        </message>
        <message>
            <source>Repair the interrupted update of %1 for %2?</source>
            <translation>要修復 %2 的 %1 被中斷的更新嗎？</translation>
        </message>
        <message>
            <source>The files from before the update are restored from the backup. If the backup cannot be used, the files as they are now are kept. Copies of both stay in the backup folder.</source>
            <translation>將從備份還原更新前的檔案。如果備份無法使用，則按目前狀態保留檔案。兩者的副本都會留在備份資料夾中。</translation>
        </message>
        <message>
            <source>A tool or file gave an answer in a form Quibdeck cannot read. Update the tool, then try again.</source>
            <translation>某個工具或檔案給出的回應格式 Quibdeck 無法讀取。請更新該工具，然後再試一次。</translation>
        </message>
        <message>
            <source>Install skills from this repository for the selected agent. Your saved repository and installed files survive app updates.</source>
            <translation>從此儲存庫為所選代理安裝技能。已儲存的儲存庫與已安裝的檔案在 App 更新後仍會保留。</translation>
        </message>
        <message>
            <source>there is no space left on the disk</source>
            <translation>磁碟已沒有剩餘空間</translation>
        </message>
        <message>
            <source>your disk quota is used up</source>
            <translation>你的磁碟配額已用完</translation>
        </message>
        <message>
            <source>permission denied</source>
            <translation>權限被拒絕</translation>
        </message>
        <message>
            <source>the disk is read-only</source>
            <translation>磁碟為唯讀</translation>
        </message>
        <message>
            <source>an item of that name already exists</source>
            <translation>已存在同名項目</translation>
        </message>
        <message>
            <source>it does not exist</source>
            <translation>它不存在</translation>
        </message>
        <message>
            <source>a part of the path is not a folder</source>
            <translation>路徑的一部分不是資料夾</translation>
        </message>
        <message>
            <source>the folder is not empty</source>
            <translation>資料夾不是空的</translation>
        </message>
        <message>
            <source>the disk could not be read or written</source>
            <translation>無法讀取或寫入磁碟</translation>
        </message>
        <message>
            <source>this kind of item is not supported</source>
            <translation>不支援這種項目</translation>
        </message>
        <message>
            <source>system error %1</source>
            <translation>系統錯誤 %1</translation>
        </message>
        <message>
            <source>Could not create the folder %1: %2. Check that item, then try again.</source>
            <translation>無法建立資料夾 %1：%2。請檢查該項目，然後再試一次。</translation>
        </message>
        <message>
            <source>Could not list the folder %1: %2. Check that item, then try again.</source>
            <translation>無法列出資料夾 %1 的內容：%2。請檢查該項目，然後再試一次。</translation>
        </message>
        <message>
            <source>Could not copy the file %1: %2. Check that item, then try again.</source>
            <translation>無法複製檔案 %1：%2。請檢查該項目，然後再試一次。</translation>
        </message>
        <message>
            <source>Could not copy %1: %2. Check that item, then try again.</source>
            <translation>無法複製 %1：%2。請檢查該項目，然後再試一次。</translation>
        </message>
        <message>
            <source>Could not create the link %1: %2. Check that item, then try again.</source>
            <translation>無法建立連結 %1：%2。請檢查該項目，然後再試一次。</translation>
        </message>
        <message>
            <source>Could not set the permissions of the folder %1: %2. Check that item, then try again.</source>
            <translation>無法設定資料夾 %1 的權限：%2。請檢查該項目，然後再試一次。</translation>
        </message>
        <message>
            <source>Could not read the link %1: %2. Check that item, then try again.</source>
            <translation>無法讀取連結 %1：%2。請檢查該項目，然後再試一次。</translation>
        </message>
        <message>
            <source>Could not read the file %1: %2. Check that item, then try again.</source>
            <translation>無法讀取檔案 %1：%2。請檢查該項目，然後再試一次。</translation>
        </message>
        <message>
            <source>A file step failed on %1: %2. Check that item, then try again.</source>
            <translation>對 %1 的檔案操作失敗：%2。請檢查該項目，然後再試一次。</translation>
        </message>
        <message>
            <source>Could not move %1: %2.</source>
            <translation>無法移動 %1：%2。</translation>
        </message>
        <message>
            <source>Compress tool output</source>
            <translation>壓縮工具輸出</translation>
        </message>
        <message>
            <source>Trim noisy git, search, file listings and build logs before they reach the model.</source>
            <translation>在 git、搜尋、檔案列表與建置記錄的冗長輸出送達模型之前將其精簡。</translation>
        </message>
        <message>
            <source>Compress context</source>
            <translation>壓縮上下文</translation>
        </message>
        <message>
            <source>Run your coding agent through a local context-compression proxy.</source>
            <translation>讓你的程式設計代理透過本機的上下文壓縮代理伺服器執行。</translation>
        </message>
        <message>
            <source>Compress replies</source>
            <translation>壓縮回覆</translation>
        </message>
        <message>
            <source>Shorter replies while keeping code and commands intact.</source>
            <translation>回覆更簡短，程式碼與指令保持不變。</translation>
        </message>
        <message>
            <source>Write less code</source>
            <translation>少寫程式碼</translation>
        </message>
        <message>
            <source>Reuse existing solutions and avoid over-engineering.</source>
            <translation>重複使用現有方案，避免過度設計。</translation>
        </message>
        <message>
            <source>Give your UI a clear direction</source>
            <translation>為你的介面確立清楚方向</translation>
        </message>
        <message>
            <source>Design distinctive landing pages and portfolios with intentional typography, layout, motion and visual style.</source>
            <translation>以用心的字體排印、版面、動態與視覺風格，設計獨具特色的著陸頁與作品集。</translation>
        </message>
        <message>
            <source>Polish your interface</source>
            <translation>打磨你的介面</translation>
        </message>
        <message>
            <source>Shape, critique, audit and refine interfaces with typography, color, layout and accessibility guidance.</source>
            <translation>藉助字體排印、色彩、版面與無障礙方面的指引，塑造、評析、審查並完善介面。</translation>
        </message>
        <message>
            <source>Build scroll-driven websites</source>
            <translation>建構捲動驅動的網站</translation>
        </message>
        <message>
            <source>Plan and build interactive landing pages with scroll-driven video, layered scenes and responsive motion.</source>
            <translation>規劃並建構具有捲動驅動影片、分層場景與回應式動態的互動著陸頁。</translation>
        </message>
        <message>
            <source>Extract a design language</source>
            <translation>提煉設計語言</translation>
        </message>
        <message>
            <source>Turn screenshots and reference sites into design tokens, style and visual effects, then build from that profile.</source>
            <translation>把螢幕截圖與參考網站轉化為設計權杖、風格與視覺效果，再依此設定檔建構。</translation>
        </message>
        <message>
            <source>Skills for design engineers</source>
            <translation>給設計工程師的技能</translation>
        </message>
        <message>
            <source>Choose skills for baseline UI quality, accessibility, motion performance, metadata and DESIGN.md generation.</source>
            <translation>選擇用於介面基礎品質、無障礙、動態效能、中繼資料與產生 DESIGN.md 的技能。</translation>
        </message>
        <message>
            <source>Review application security</source>
            <translation>審查應用程式安全性</translation>
        </message>
        <message>
            <source>Review authentication, API endpoints, input validation, secrets and sensitive data handling. Installs only the Security Review skill from ECC.</source>
            <translation>審查身分驗證、API 端點、輸入驗證、密鑰與敏感資料處理。只從 ECC 安裝 Security Review 技能。</translation>
        </message>
        <message>
            <source>Control your Mac</source>
            <translation>控制你的 Mac</translation>
        </message>
        <message>
            <source>Ask your agent to use your Mac: it sees the screen, opens apps and browsers, clicks, types and verifies. Install adds the Peekaboo CLI and its skill.</source>
            <translation>讓你的代理使用你的 Mac：它能看到螢幕、打開 App 與瀏覽器、點按、輸入並核對。安裝會加入 Peekaboo CLI 及其技能。</translation>
        </message>
        <message>
            <source>Plan, test and review your work</source>
            <translation>規劃、測試並審查你的工作</translation>
        </message>
        <message>
            <source>Choose skills for planning, test-driven development, systematic debugging and code review.</source>
            <translation>選擇用於規劃、測試驅動開發、系統化除錯與程式碼審查的技能。</translation>
        </message>
        <message>
            <source>Build AI features with typed decisions</source>
            <translation>用型別化決策建構 AI 功能</translation>
        </message>
        <message>
            <source>Give your agent TypeSafe guidance for classification, ranking, extraction and verification. Optional: use your own TypeSafe API key.</source>
            <translation>為你的代理提供 TypeSafe 在分類、排序、擷取與驗證方面的指引。選用：使用你自己的 TypeSafe API 金鑰。</translation>
        </message>
        <message>
            <source>Work with your Obsidian vault</source>
            <translation>使用你的 Obsidian 儲存庫</translation>
        </message>
        <message>
            <source>A complete skill pack for Obsidian Markdown, Bases, Canvas, the Obsidian CLI and clean web-page extraction.</source>
            <translation>一套完整的技能包，涵蓋 Obsidian Markdown、Bases、Canvas、Obsidian CLI 與乾淨的網頁擷取。</translation>
        </message>
        <message>
            <source>Search your local knowledge</source>
            <translation>搜尋你的本機知識</translation>
        </message>
        <message>
            <source>Search notes and documents with keywords, semantic search and local model reranking.</source>
            <translation>透過關鍵字、語意搜尋與本機模型重新排序來搜尋筆記和文件。</translation>
        </message>
        <message>
            <source>Keep memory across sessions</source>
            <translation>跨工作階段保留記憶</translation>
        </message>
        <message>
            <source>Store reusable knowledge in local Markdown files that your agents and Obsidian can share.</source>
            <translation>把可重複使用的知識存放在本機 Markdown 檔案中，供你的代理與 Obsidian 共用。</translation>
        </message>
        <message>
            <source>Build a linked digital brain</source>
            <translation>建構互相連結的數位大腦</translation>
        </message>
        <message>
            <source>Turn documents, research and agent conversations into a maintained, cross-linked Obsidian wiki.</source>
            <translation>把文件、研究資料與代理對話整理成持續維護、相互連結的 Obsidian 維基。</translation>
        </message>
        <message>
            <source>Connect facts over time</source>
            <translation>隨時間串連事實</translation>
        </message>
        <message>
            <source>Build a searchable knowledge graph of facts, relationships and how they change over time.</source>
            <translation>建構可搜尋的知識圖譜，記錄事實、關係及其隨時間的變化。</translation>
        </message>
        <message>
            <source>Give agents long-term memory</source>
            <translation>賦予代理長期記憶</translation>
        </message>
        <message>
            <source>Extract connected knowledge from your data and recall it across coding-agent sessions.</source>
            <translation>從你的資料中擷取互相關聯的知識，並在程式設計代理的各次工作階段中取用。</translation>
        </message>
        <message>
            <source>Choose the skills you want to install. Start a new agent session and invoke using-superpowers to begin the workflow. This installs skill files; automatic session-start hooks are not included.</source>
            <translation>選擇要安裝的技能。開始新的代理工作階段並呼叫 using-superpowers 來啟動工作流程。此操作會安裝技能檔案，不含工作階段開始時的自動掛鉤。</translation>
        </message>
        <message>
            <source>Add your own document collections, then connect the MCP server or use the CLI from your agent.</source>
            <translation>加入你自己的文件集合，然後連接 MCP 伺服器，或在代理中使用 CLI。</translation>
        </message>
        <message>
            <source>Connect Basic Memory to Claude or Codex through MCP and choose which note project to use.</source>
            <translation>透過 MCP 將 Basic Memory 連接到 Claude 或 Codex，並選擇要使用的筆記專案。</translation>
        </message>
        <message>
            <source>Choose a vault and agent targets in the setup guide. Installing the CLI does not import conversations or change agent configuration.</source>
            <translation>在設定指南中選擇一個儲存庫與目標代理。安裝 CLI 不會匯入對話，也不會變更代理設定。</translation>
        </message>
        <message>
            <source>Requires a graph database, an LLM provider and MCP connection setup. Follow the project’s setup guide.</source>
            <translation>需要圖形資料庫、LLM 供應商與 MCP 連線設定。請依照該專案的設定指南操作。</translation>
        </message>
        <message>
            <source>Set up the memory service and its Claude or Codex integration. The project’s guide covers local and hosted configurations.</source>
            <translation>設定記憶服務及其與 Claude 或 Codex 的整合。該專案的指南涵蓋本機與託管兩種設定。</translation>
        </message>
    </context>
</TS>
