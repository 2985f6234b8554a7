<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans">
    <context>
        <name>Quibcrest</name>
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
            <source>A valid absolute project path is required</source>
            <translation>需要有效的项目绝对路径</translation>
        </message>
        <message>
            <source>Project path must be a directory</source>
            <translation>项目路径必须是文件夹</translation>
        </message>
    </context>
</TS>
