<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Device accent color</source>
            <translation>设备强调色</translation>
        </message>
        <message>
            <source>Automatic</source>
            <translation>自动</translation>
        </message>
        <message>
            <source>5-Hour Limit</source>
            <translation>5小时限额</translation>
        </message>
        <message>
            <source>Gemini Models</source>
            <translation>Gemini 模型</translation>
        </message>
        <message>
            <source>Claude and GPT models</source>
            <translation>Claude 和 GPT 模型</translation>
        </message>
        <message>
            <source>Taskbar</source>
            <translation>任务栏</translation>
        </message>
        <message>
            <source>A normal app icon in the taskbar while Quibcrest is running.</source>
            <translation>Quibcrest 运行时，在任务栏中显示常规的应用图标。</translation>
        </message>
        <message>
            <source>Menu bar</source>
            <translation>菜单栏</translation>
        </message>
        <message>
            <source>A small icon in the menu bar instead, and nothing in the taskbar.</source>
            <translation>改为在菜单栏中显示小图标，任务栏中不显示任何内容。</translation>
        </message>
        <message>
            <source>Neither</source>
            <translation>都不显示</translation>
        </message>
        <message>
            <source>No icon anywhere. Open Quibcrest again from the applications menu to bring these settings back.</source>
            <translation>任何位置都不显示图标。要找回这些设置，请从应用程序菜单重新打开 Quibcrest。</translation>
        </message>
        <message>
            <source>Main display</source>
            <translation>主显示器</translation>
        </message>
        <message>
            <source>The notch appears only on the display with the menu bar.</source>
            <translation>刘海仅出现在带有菜单栏的显示器上。</translation>
        </message>
        <message>
            <source>All displays</source>
            <translation>所有显示器</translation>
        </message>
        <message>
            <source>Each display gets its own notch, and hovering one opens only that one.</source>
            <translation>每台显示器都有自己的刘海，悬停时只会展开对应的那一个。</translation>
        </message>
        <message>
            <source>Small</source>
            <translation>小</translation>
        </message>
        <message>
            <source>Takes the least room on the edge. Readable, but not from across the desk.</source>
            <translation>在屏幕边缘占用的空间最少。可以看清，但隔着桌子就看不清了。</translation>
        </message>
        <message>
            <source>Medium</source>
            <translation>中</translation>
        </message>
        <message>
            <source>The size the notch was drawn at.</source>
            <translation>刘海设计时的原始尺寸。</translation>
        </message>
        <message>
            <source>Large</source>
            <translation>大</translation>
        </message>
        <message>
            <source>Easier to read at a glance, and harder to ignore.</source>
            <translation>一眼就能看清，也更难被忽略。</translation>
        </message>
        <message>
            <source>Liquid Glass</source>
            <translation>液态玻璃</translation>
        </message>
        <message>
            <source>System Liquid Glass. Follows this computer's Appearance settings, including Clear or Tinted glass and light or dark mode.</source>
            <translation>系统液态玻璃。跟随这台电脑的外观设置，包括透明或着色玻璃，以及浅色或深色模式。</translation>
        </message>
        <message>
            <source>Dark glass</source>
            <translation>深色玻璃</translation>
        </message>
        <message>
            <source>Liquid Glass tinted black. Always dark, whatever this computer's appearance.</source>
            <translation>着黑色的液态玻璃。无论这台电脑的外观如何，始终为深色。</translation>
        </message>
        <message>
            <source>Solid black</source>
            <translation>纯黑</translation>
        </message>
        <message>
            <source>The original opaque black notch. Always dark, whatever this computer's appearance.</source>
            <translation>原始的不透明黑色刘海。无论这台电脑的外观如何，始终为深色。</translation>
        </message>
        <message>
            <source>Always show</source>
            <translation>始终显示</translation>
        </message>
        <message>
            <source>The notch stays open with every reading visible.</source>
            <translation>刘海保持展开，所有数值均可见。</translation>
        </message>
        <message>
            <source>Show on hover</source>
            <translation>悬停时显示</translation>
        </message>
        <message>
            <source>A small pill at the screen edge that opens when you reach it.</source>
            <translation>屏幕边缘的一个小胶囊，指针移到那里时展开。</translation>
        </message>
        <message>
            <source>Hide</source>
            <translation>隐藏</translation>
        </message>
        <message>
            <source>Nothing on screen. The readings stay in the menu bar menu when App icon is Menu bar. Otherwise, open Quibcrest again from the applications menu to bring these settings back.</source>
            <translation>屏幕上不显示任何内容。当“应用图标”设为“菜单栏”时，数值仍保留在菜单栏菜单中。否则，请从应用程序菜单重新打开 Quibcrest 以找回这些设置。</translation>
        </message>
        <message>
            <source>3 seconds</source>
            <translation>3秒</translation>
        </message>
        <message>
            <source>Long enough to notice, short enough to ignore.</source>
            <translation>足以引起注意，又短到可以忽略。</translation>
        </message>
        <message>
            <source>5 seconds</source>
            <translation>5秒</translation>
        </message>
        <message>
            <source>Long enough to read the session's name and reach for it.</source>
            <translation>足以看清会话名称并点击它。</translation>
        </message>
        <message>
            <source>10 seconds</source>
            <translation>10秒</translation>
        </message>
        <message>
            <source>Stays until you have had a chance to look up.</source>
            <translation>一直显示，直到你有机会抬头查看。</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>关闭</translation>
        </message>
        <message>
            <source>One ring per provider, showing the headline limit. The weekly allowance stays in the hover card.</source>
            <translation>每个服务商一个圆环，显示主要限额。每周额度保留在悬停卡片中。</translation>
        </message>
        <message>
            <source>Inside</source>
            <translation>内侧</translation>
        </message>
        <message>
            <source>A thinner ring for the weekly limit, drawn inside the main one. It shares the gap with the working indicator.</source>
            <translation>在主圆环内侧绘制一个更细的圆环，显示每周限额。它与工作指示器共用间隙。</translation>
        </message>
        <message>
            <source>Outside</source>
            <translation>外侧</translation>
        </message>
        <message>
            <source>A thinner ring for the weekly limit, drawn around the main one, in the margin between the ring and the notch edge.</source>
            <translation>在主圆环外侧绘制一个更细的圆环，显示每周限额，位于圆环与刘海边缘之间的留白处。</translation>
        </message>
        <message>
            <source>Linux refused this — try moving Quibcrest to the applications folder.</source>
            <translation>Linux 拒绝了此操作 — 请尝试将 Quibcrest 移到应用程序文件夹。</translation>
        </message>
        <message>
            <source>Sun</source>
            <translation>周日</translation>
        </message>
        <message>
            <source>Mon</source>
            <translation>周一</translation>
        </message>
        <message>
            <source>Tue</source>
            <translation>周二</translation>
        </message>
        <message>
            <source>Wed</source>
            <translation>周三</translation>
        </message>
        <message>
            <source>Thu</source>
            <translation>周四</translation>
        </message>
        <message>
            <source>Fri</source>
            <translation>周五</translation>
        </message>
        <message>
            <source>Sat</source>
            <translation>周六</translation>
        </message>
        <message>
            <source>Window %1</source>
            <translation>时段 %1</translation>
        </message>
    </context>
</TS>
