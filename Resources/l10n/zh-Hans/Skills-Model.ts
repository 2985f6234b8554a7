<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Terminal is not ready</source>
            <translation>终端尚未就绪</translation>
        </message>
        <message>
            <source>%1 is busy. Wait for it to finish.</source>
            <translation>%1 正忙。请等待其完成。</translation>
        </message>
        <message>
            <source>Nothing was installed for %1.</source>
            <translation>未为 %1 安装任何内容。</translation>
        </message>
        <message>
            <source>%1 installed. Setup options are now available.</source>
            <translation>已安装 %1。现在可以使用设置选项。</translation>
        </message>
        <message>
            <source>%1 updated. Restart %2 to apply.</source>
            <translation>已更新 %1。重新启动 %2 以应用。</translation>
        </message>
        <message>
            <source>Command copied. Paste it into your agent conversation.</source>
            <translation>已复制命令。请将其粘贴到与代理的对话中。</translation>
        </message>
        <message>
            <source>Could not copy the command.</source>
            <translation>无法复制命令。</translation>
        </message>
        <message>
            <source>Repository is already in your list.</source>
            <translation>该仓库已在你的列表中。</translation>
        </message>
        <message>
            <source>Repository saved. Choose skills to install.</source>
            <translation>已保存仓库。请选择要安装的技能。</translation>
        </message>
        <message>
            <source>Removed from list. Installed skills are kept.</source>
            <translation>已从列表中移除。已安装的技能会保留。</translation>
        </message>
        <message>
            <source>Key saved. Open a new terminal to use it.</source>
            <translation>已保存密钥。打开新终端即可使用。</translation>
        </message>
        <message>
            <source>Key removed. Close existing terminals to stop using their previous key.</source>
            <translation>已移除密钥。关闭现有终端以停止使用之前的密钥。</translation>
        </message>
        <message>
            <source>Updated. Restart your agent to use the new version.</source>
            <translation>已更新。重新启动代理以使用新版本。</translation>
        </message>
        <message>
            <source>Previous files restored. Restart your agent.</source>
            <translation>已恢复之前的文件。请重新启动代理。</translation>
        </message>
        <message>
            <source>An interrupted update of %1 was undone. The previous files are back.</source>
            <translation>已撤销 %1 被中断的更新。之前的文件已恢复。</translation>
        </message>
        <message>
            <source>The interrupted update could not be undone. Use Repair to settle it.</source>
            <translation>无法撤销被中断的更新。请使用“修复”来处理。</translation>
        </message>
        <message>
            <source>The files as they are now were kept. Copies are in the backup folder.</source>
            <translation>已按当前状态保留文件。副本位于备份文件夹中。</translation>
        </message>
    </context>
</TS>
