<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Terminal could not be created</source>
            <translation>无法创建终端</translation>
        </message>
        <message>
            <source>Select Project Folder</source>
            <translation>选择项目文件夹</translation>
        </message>
        <message>
            <source>New Project</source>
            <translation>新建项目</translation>
        </message>
        <message>
            <source>Name the project folder.</source>
            <translation>为项目文件夹命名。</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>继续</translation>
        </message>
        <message>
            <source>Project name contains invalid characters</source>
            <translation>项目名称包含无效字符</translation>
        </message>
        <message>
            <source>Select Parent Folder for New Project</source>
            <translation>为新项目选择父文件夹</translation>
        </message>
        <message>
            <source>Select Parent Folder</source>
            <translation>选择父文件夹</translation>
        </message>
        <message>
            <source>A folder with this name already exists in the selected location</source>
            <translation>所选位置已存在同名文件夹</translation>
        </message>
        <message>
            <source>Failed to create project folder: %1</source>
            <translation>无法创建项目文件夹：%1</translation>
        </message>
        <message>
            <source>The folder and its files stay where they are.</source>
            <translation>文件夹及其文件将保留在原处。</translation>
        </message>
        <message>
            <source>Its running terminal will be closed.</source>
            <translation>其正在运行的终端将被关闭。</translation>
        </message>
        <message>
            <source>Its %1 running terminals will be closed.</source>
            <translation>其 %1 个正在运行的终端将被关闭。</translation>
        </message>
        <message>
            <source>Agents running in them will be stopped.</source>
            <translation>其中运行的代理将被停止。</translation>
        </message>
        <message>
            <source>Remove %1 from the list?</source>
            <translation>要从列表中移除 %1 吗？</translation>
        </message>
        <message>
            <source>%1 is not running in this project. Start it first.</source>
            <translation>%1 未在此项目中运行。请先启动它。</translation>
        </message>
        <message>
            <source>Close %1?</source>
            <translation>要关闭 %1 吗？</translation>
        </message>
        <message>
            <source>An agent is still running in it and will be stopped.</source>
            <translation>其中仍有代理在运行，它将被停止。</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>关闭</translation>
        </message>
        <message>
            <source>Path is outside project directory or targets protected metadata</source>
            <translation>路径位于项目文件夹之外或指向受保护的元数据</translation>
        </message>
        <message>
            <source>Starting %1…</source>
            <translation>正在启动 %1…</translation>
        </message>
        <message>
            <source>%1 was not found. Install it, then retry.</source>
            <translation>未找到 %1。请安装后重试。</translation>
        </message>
        <message>
            <source>%1 started, but readiness could not be confirmed.</source>
            <translation>%1 已启动，但无法确认其已就绪。</translation>
        </message>
        <message>
            <source>Context prompt ready. Review it, then press Return.</source>
            <translation>上下文提示已就绪。请检查后按 Return 键。</translation>
        </message>
    </context>
</TS>
