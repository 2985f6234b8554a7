<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hant">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Terminal is not ready</source>
            <translation>終端機尚未就緒</translation>
        </message>
        <message>
            <source>%1 is busy. Wait for it to finish.</source>
            <translation>%1 正忙。請等待其完成。</translation>
        </message>
        <message>
            <source>Nothing was installed for %1.</source>
            <translation>未為 %1 安裝任何內容。</translation>
        </message>
        <message>
            <source>%1 installed. Setup options are now available.</source>
            <translation>已安裝 %1。現在可以使用設定選項。</translation>
        </message>
        <message>
            <source>%1 updated. Restart %2 to apply.</source>
            <translation>已更新 %1。重新啟動 %2 以套用。</translation>
        </message>
        <message>
            <source>Command copied. Paste it into your agent conversation.</source>
            <translation>已複製指令。請將其貼到與代理的對話中。</translation>
        </message>
        <message>
            <source>Could not copy the command.</source>
            <translation>無法複製指令。</translation>
        </message>
        <message>
            <source>Repository is already in your list.</source>
            <translation>該儲存庫已在你的清單中。</translation>
        </message>
        <message>
            <source>Repository saved. Choose skills to install.</source>
            <translation>已儲存儲存庫。請選擇要安裝的技能。</translation>
        </message>
        <message>
            <source>Removed from list. Installed skills are kept.</source>
            <translation>已從清單中移除。已安裝的技能會保留。</translation>
        </message>
        <message>
            <source>Key saved. Open a new terminal to use it.</source>
            <translation>已儲存金鑰。開啟新的終端機即可使用。</translation>
        </message>
        <message>
            <source>Key removed. Close existing terminals to stop using their previous key.</source>
            <translation>已移除金鑰。關閉現有終端機以停止使用先前的金鑰。</translation>
        </message>
        <message>
            <source>Updated. Restart your agent to use the new version.</source>
            <translation>已更新。重新啟動代理以使用新版本。</translation>
        </message>
        <message>
            <source>Previous files restored. Restart your agent.</source>
            <translation>已還原先前的檔案。請重新啟動代理。</translation>
        </message>
        <message>
            <source>An interrupted update of %1 was undone. The previous files are back.</source>
            <translation>已復原 %1 被中斷的更新。先前的檔案已恢復。</translation>
        </message>
        <message>
            <source>The interrupted update could not be undone. Use Repair to settle it.</source>
            <translation>無法復原被中斷的更新。請使用「修復」來處理。</translation>
        </message>
        <message>
            <source>The files as they are now were kept. Copies are in the backup folder.</source>
            <translation>已按目前狀態保留檔案。副本位於備份資料夾中。</translation>
        </message>
    </context>
</TS>
