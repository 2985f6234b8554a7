<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hant">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Terminal could not be created</source>
            <translation>無法建立終端機</translation>
        </message>
        <message>
            <source>Select Project Folder</source>
            <translation>選擇專案資料夾</translation>
        </message>
        <message>
            <source>New Project</source>
            <translation>新增專案</translation>
        </message>
        <message>
            <source>Name the project folder.</source>
            <translation>為專案資料夾命名。</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>繼續</translation>
        </message>
        <message>
            <source>Project name contains invalid characters</source>
            <translation>專案名稱包含無效字元</translation>
        </message>
        <message>
            <source>Select Parent Folder for New Project</source>
            <translation>為新專案選擇上層資料夾</translation>
        </message>
        <message>
            <source>Select Parent Folder</source>
            <translation>選擇上層資料夾</translation>
        </message>
        <message>
            <source>A folder with this name already exists in the selected location</source>
            <translation>所選位置已有同名資料夾</translation>
        </message>
        <message>
            <source>Failed to create project folder: %1</source>
            <translation>無法建立專案資料夾：%1</translation>
        </message>
        <message>
            <source>The folder and its files stay where they are.</source>
            <translation>資料夾及其檔案會留在原處。</translation>
        </message>
        <message>
            <source>Its running terminal will be closed.</source>
            <translation>其執行中的終端機將被關閉。</translation>
        </message>
        <message>
            <source>Its %1 running terminals will be closed.</source>
            <translation>其 %1 個執行中的終端機將被關閉。</translation>
        </message>
        <message>
            <source>Agents running in them will be stopped.</source>
            <translation>其中執行的代理將被停止。</translation>
        </message>
        <message>
            <source>Remove %1 from the list?</source>
            <translation>要從清單中移除 %1 嗎？</translation>
        </message>
        <message>
            <source>%1 is not running in this project. Start it first.</source>
            <translation>%1 未在此專案中執行。請先啟動它。</translation>
        </message>
        <message>
            <source>Close %1?</source>
            <translation>要關閉 %1 嗎？</translation>
        </message>
        <message>
            <source>An agent is still running in it and will be stopped.</source>
            <translation>其中仍有代理在執行，它將被停止。</translation>
        </message>
        <message>
            <source>A program is still running in it and will be stopped.</source>
            <translation>其中仍有程式在執行，它將被停止。</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>關閉</translation>
        </message>
        <message>
            <source>Path is outside project directory or targets protected metadata</source>
            <translation>路徑位於專案資料夾之外或指向受保護的中繼資料</translation>
        </message>
        <message>
            <source>Starting %1…</source>
            <translation>正在啟動 %1…</translation>
        </message>
        <message>
            <source>%1 was not found. Install it, then retry.</source>
            <translation>找不到 %1。請安裝後再試一次。</translation>
        </message>
        <message>
            <source>%1 started, but readiness could not be confirmed.</source>
            <translation>%1 已啟動，但無法確認其已就緒。</translation>
        </message>
        <message>
            <source>Context prompt ready. Review it, then press Return.</source>
            <translation>內容提示已就緒。請檢查後按 Return 鍵。</translation>
        </message>
        <message>
            <source>Review</source>
            <translation>審查</translation>
        </message>
        <message>
            <source>Switch Model</source>
            <translation>切換模型</translation>
        </message>
        <message>
            <source>Permissions</source>
            <translation>權限</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>說明</translation>
        </message>
        <message>
            <source>Fold</source>
            <translation>摺疊</translation>
        </message>
        <message>
            <source>Unfold</source>
            <translation>展開</translation>
        </message>
        <message>
            <source>Fold All</source>
            <translation>全部摺疊</translation>
        </message>
        <message>
            <source>Unfold All</source>
            <translation>全部展開</translation>
        </message>
        <message>
            <source>Check for Updates…</source>
            <translation>檢查更新…</translation>
        </message>
        <message>
            <source>File</source>
            <translation>檔案</translation>
        </message>
        <message>
            <source>New Terminal</source>
            <translation>新增終端機</translation>
        </message>
        <message>
            <source>New Project…</source>
            <translation>新增專案…</translation>
        </message>
        <message>
            <source>Add Project Folder…</source>
            <translation>加入專案資料夾…</translation>
        </message>
        <message>
            <source>Close Terminal</source>
            <translation>關閉終端機</translation>
        </message>
        <message>
            <source>Initialize Project (%1)</source>
            <translation>初始化專案 (%1)</translation>
        </message>
        <message>
            <source>Commit Changes (%1)</source>
            <translation>提交變更 (%1)</translation>
        </message>
        <message>
            <source>Start %1</source>
            <translation>啟動 %1</translation>
        </message>
        <message>
            <source>%1 Setup Guide…</source>
            <translation>%1 設定指南…</translation>
        </message>
        <message>
            <source>Switch AI Tool</source>
            <translation>切換 AI 工具</translation>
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
            <source>View</source>
            <translation>顯示方式</translation>
        </message>
        <message>
            <source>Toggle Sidebar</source>
            <translation>顯示/隱藏側邊欄</translation>
        </message>
        <message>
            <source>Toggle Grid</source>
            <translation>切換網格</translation>
        </message>
        <message>
            <source>Source Control</source>
            <translation>原始碼控制</translation>
        </message>
        <message>
            <source>Saved Prompts</source>
            <translation>已儲存的提示詞</translation>
        </message>
        <message>
            <source>Skills</source>
            <translation>技能</translation>
        </message>
        <message>
            <source>Previous Project</source>
            <translation>上一個專案</translation>
        </message>
        <message>
            <source>Next Project</source>
            <translation>下一個專案</translation>
        </message>
        <message>
            <source>Next Tab</source>
            <translation>下一個標籤頁</translation>
        </message>
        <message>
            <source>Previous Tab</source>
            <translation>上一個標籤頁</translation>
        </message>
        <message>
            <source>Terminal %1</source>
            <translation>終端機 %1</translation>
        </message>
        <message>
            <source>Editor</source>
            <translation>編輯器</translation>
        </message>
        <message>
            <source>Show Editor</source>
            <translation>顯示編輯器</translation>
        </message>
        <message>
            <source>An agent</source>
            <translation>一個代理</translation>
        </message>
        <message>
            <source>%1 in %2</source>
            <translation>%2 中的 %1</translation>
        </message>
        <message>
            <source>%1 is still running and will be stopped.</source>
            <translation>%1 仍在執行，將被停止。</translation>
        </message>
        <message>
            <source>These agents are still running and will be stopped: %1.</source>
            <translation>以下代理仍在執行，將被停止：%1。</translation>
        </message>
        <message>
            <source>Quit Quibcrest while agents are running?</source>
            <translation>要在代理執行時結束 Quibcrest 嗎？</translation>
        </message>
        <message>
            <source>Quit</source>
            <translation>結束</translation>
        </message>
    </context>
</TS>
