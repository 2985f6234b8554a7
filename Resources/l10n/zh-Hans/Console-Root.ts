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
            <source>A program is still running in it and will be stopped.</source>
            <translation>其中仍有程序在运行，它将被停止。</translation>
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
        <message>
            <source>Review</source>
            <translation>审查</translation>
        </message>
        <message>
            <source>Switch Model</source>
            <translation>切换模型</translation>
        </message>
        <message>
            <source>Permissions</source>
            <translation>权限</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>帮助</translation>
        </message>
        <message>
            <source>Fold</source>
            <translation>折叠</translation>
        </message>
        <message>
            <source>Unfold</source>
            <translation>展开</translation>
        </message>
        <message>
            <source>Fold All</source>
            <translation>全部折叠</translation>
        </message>
        <message>
            <source>Unfold All</source>
            <translation>全部展开</translation>
        </message>
        <message>
            <source>Check for Updates…</source>
            <translation>检查更新…</translation>
        </message>
        <message>
            <source>File</source>
            <translation>文件</translation>
        </message>
        <message>
            <source>New Terminal</source>
            <translation>新建终端</translation>
        </message>
        <message>
            <source>New Project…</source>
            <translation>新建项目…</translation>
        </message>
        <message>
            <source>Add Project Folder…</source>
            <translation>添加项目文件夹…</translation>
        </message>
        <message>
            <source>Close Terminal</source>
            <translation>关闭终端</translation>
        </message>
        <message>
            <source>Initialize Project (%1)</source>
            <translation>初始化项目 (%1)</translation>
        </message>
        <message>
            <source>Commit Changes (%1)</source>
            <translation>提交更改 (%1)</translation>
        </message>
        <message>
            <source>Start %1</source>
            <translation>启动 %1</translation>
        </message>
        <message>
            <source>%1 Setup Guide…</source>
            <translation>%1 设置指南…</translation>
        </message>
        <message>
            <source>Switch AI Tool</source>
            <translation>切换 AI 工具</translation>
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
            <source>View</source>
            <translation>显示</translation>
        </message>
        <message>
            <source>Toggle Sidebar</source>
            <translation>显示/隐藏边栏</translation>
        </message>
        <message>
            <source>Toggle Grid</source>
            <translation>切换网格</translation>
        </message>
        <message>
            <source>Source Control</source>
            <translation>源代码管理</translation>
        </message>
        <message>
            <source>Saved Prompts</source>
            <translation>已存提示词</translation>
        </message>
        <message>
            <source>Skills</source>
            <translation>技能</translation>
        </message>
        <message>
            <source>Previous Project</source>
            <translation>上一个项目</translation>
        </message>
        <message>
            <source>Next Project</source>
            <translation>下一个项目</translation>
        </message>
        <message>
            <source>Next Tab</source>
            <translation>下一个标签页</translation>
        </message>
        <message>
            <source>Previous Tab</source>
            <translation>上一个标签页</translation>
        </message>
        <message>
            <source>Terminal %1</source>
            <translation>终端 %1</translation>
        </message>
        <message>
            <source>Editor</source>
            <translation>编辑器</translation>
        </message>
        <message>
            <source>Show Editor</source>
            <translation>显示编辑器</translation>
        </message>
        <message>
            <source>An agent</source>
            <translation>一个代理</translation>
        </message>
        <message>
            <source>%1 in %2</source>
            <translation>%2 中的 %1</translation>
        </message>
        <message>
            <source>%1 is still running and will be stopped.</source>
            <translation>%1 仍在运行，将被停止。</translation>
        </message>
        <message>
            <source>These agents are still running and will be stopped: %1.</source>
            <translation>以下代理仍在运行，将被停止：%1。</translation>
        </message>
        <message>
            <source>Quit Quibcrest while agents are running?</source>
            <translation>要在代理运行时退出 Quibcrest 吗？</translation>
        </message>
        <message>
            <source>Quit</source>
            <translation>退出</translation>
        </message>
    </context>
</TS>
