<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>This file is too large to edit here</source>
            <translation>此文件太大，无法在此编辑</translation>
        </message>
        <message>
            <source>It is %1. Open it in its default app instead.</source>
            <translation>大小为 %1。请改用其默认应用打开。</translation>
        </message>
        <message>
            <source>This looks like a binary file</source>
            <translation>这看起来是一个二进制文件</translation>
        </message>
        <message>
            <source>It can't be shown as text. Open it in its default app instead.</source>
            <translation>无法显示为文本。请改用其默认应用打开。</translation>
        </message>
        <message>
            <source>Not UTF-8</source>
            <translation>不是 UTF-8</translation>
        </message>
        <message>
            <source>UTF-8 with BOM</source>
            <translation>UTF-8（带 BOM）</translation>
        </message>
        <message>
            <source>Line numbers</source>
            <translation>行号</translation>
        </message>
        <message>
            <source>Unfold (Ctrl+Alt+])</source>
            <translation>展开 (Ctrl+Alt+])</translation>
        </message>
        <message>
            <source>Close %1 (Ctrl+W)</source>
            <translation>关闭 %1 (Ctrl+W)</translation>
        </message>
        <message>
            <source>Ctrl+Tab next file, Ctrl+Shift+Tab previous</source>
            <translation>Ctrl+Tab 下一个文件，Ctrl+Shift+Tab 上一个</translation>
        </message>
        <message>
            <source>Close Others</source>
            <translation>关闭其他</translation>
        </message>
        <message>
            <source>Close All</source>
            <translation>全部关闭</translation>
        </message>
        <message>
            <source>Deleted on disk</source>
            <translation>已在磁盘上删除</translation>
        </message>
        <message>
            <source>Another app deleted this file.</source>
            <translation>另一个应用删除了此文件。</translation>
        </message>
        <message>
            <source>Another app deleted this file</source>
            <translation>另一个应用删除了此文件</translation>
        </message>
        <message>
            <source>Changed on disk</source>
            <translation>已在磁盘上更改</translation>
        </message>
        <message>
            <source>Read only</source>
            <translation>只读</translation>
        </message>
        <message>
            <source>Wrap Lines</source>
            <translation>自动换行</translation>
        </message>
        <message>
            <source>Find (Ctrl+F)</source>
            <translation>查找 (Ctrl+F)</translation>
        </message>
        <message>
            <source>Ln %1, Col %2</source>
            <translation>行 %1，列 %2</translation>
        </message>
        <message>
            <source>%1 selected</source>
            <translation>已选择 %1</translation>
        </message>
        <message>
            <source>Go to Line (Ctrl+L)</source>
            <translation>转到行 (Ctrl+L)</translation>
        </message>
        <message>
            <source>Go to line</source>
            <translation>转到行</translation>
        </message>
        <message>
            <source>Loading</source>
            <translation>正在加载</translation>
        </message>
        <message>
            <source>This file could not be opened</source>
            <translation>无法打开此文件</translation>
        </message>
        <message>
            <source>Open in Default App</source>
            <translation>在默认应用中打开</translation>
        </message>
        <message>
            <source>Save (Ctrl+S)</source>
            <translation>保存 (Ctrl+S)</translation>
        </message>
        <message>
            <source>Close All Editors</source>
            <translation>关闭所有编辑器</translation>
        </message>
        <message>
            <source>On</source>
            <translation>开启</translation>
        </message>
        <message>
            <source>Edit as Text</source>
            <translation>作为文本编辑</translation>
        </message>
        <message>
            <source>No application can open this file</source>
            <translation>没有应用程序可以打开此文件</translation>
        </message>
        <message>
            <source>Line</source>
            <translation>行</translation>
        </message>
        <message>
            <source>Line number</source>
            <translation>行号</translation>
        </message>
        <message>
            <source>Find</source>
            <translation>查找</translation>
        </message>
        <message>
            <source>Previous</source>
            <translation>上一个</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>下一个</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>完成</translation>
        </message>
        <message>
            <source>Replace</source>
            <translation>替换</translation>
        </message>
        <message>
            <source>Replace All</source>
            <translation>全部替换</translation>
        </message>
        <message>
            <source>This file has lines too long to edit here</source>
            <translation>此文件的行太长，无法在此编辑</translation>
        </message>
        <message>
            <source>Its longest line has %1 characters. Open it in its default app instead.</source>
            <translation>最长的一行有 %1 个字符。请改用其默认应用打开。</translation>
        </message>
        <message>
            <source>No results</source>
            <translation>无结果</translation>
        </message>
        <message>
            <source>Another app changed "%1"</source>
            <translation>另一个应用更改了“%1”</translation>
        </message>
        <message>
            <source>Saving now replaces its version with yours.</source>
            <translation>现在保存会用你的版本替换它的版本。</translation>
        </message>
        <message>
            <source>Keep Mine</source>
            <translation>保留我的</translation>
        </message>
        <message>
            <source>Take Theirs</source>
            <translation>采用他们的</translation>
        </message>
        <message>
            <source>Compare</source>
            <translation>比较</translation>
        </message>
        <message>
            <source>The marks show where your text differs from the file on disk</source>
            <translation>标记显示你的文本与磁盘上的文件不同之处</translation>
        </message>
        <message>
            <source>Another app changed this file. Saving asks which version to keep.</source>
            <translation>另一个应用更改了此文件。保存时会询问保留哪个版本。</translation>
        </message>
        <message>
            <source>Save "%1" As</source>
            <translation>将“%1”另存为</translation>
        </message>
        <message>
            <source>Its folder no longer exists. Enter a path in the project; missing folders are made.</source>
            <translation>它所在的文件夹已不存在。请输入项目中的路径；缺少的文件夹会被创建。</translation>
        </message>
        <message>
            <source>Path in the project</source>
            <translation>项目中的路径</translation>
        </message>
    </context>
</TS>
