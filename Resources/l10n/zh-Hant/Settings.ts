<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hant">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Device accent color</source>
            <translation>裝置強調色</translation>
        </message>
        <message>
            <source>Automatic</source>
            <translation>自動</translation>
        </message>
        <message>
            <source>5-Hour Limit</source>
            <translation>5小時限額</translation>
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
            <translation>工作列</translation>
        </message>
        <message>
            <source>A normal app icon in the taskbar while Quibcrest is running.</source>
            <translation>Quibcrest 執行期間，在工作列顯示一般的應用程式圖示。</translation>
        </message>
        <message>
            <source>Menu bar</source>
            <translation>選單列</translation>
        </message>
        <message>
            <source>A small icon in the menu bar instead, and nothing in the taskbar.</source>
            <translation>改為在選單列顯示小圖示，工作列則不顯示任何內容。</translation>
        </message>
        <message>
            <source>Neither</source>
            <translation>都不顯示</translation>
        </message>
        <message>
            <source>No icon anywhere. Open Quibcrest again from the applications menu to bring these settings back.</source>
            <translation>任何地方都不顯示圖示。若要找回這些設定，請從應用程式選單重新開啟 Quibcrest。</translation>
        </message>
        <message>
            <source>Main display</source>
            <translation>主要顯示器</translation>
        </message>
        <message>
            <source>The notch appears only on the display with the menu bar.</source>
            <translation>瀏海只會出現在有選單列的顯示器上。</translation>
        </message>
        <message>
            <source>All displays</source>
            <translation>所有顯示器</translation>
        </message>
        <message>
            <source>Each display gets its own notch, and hovering one opens only that one.</source>
            <translation>每部顯示器都有自己的瀏海，游標停留時只會展開該部顯示器的瀏海。</translation>
        </message>
        <message>
            <source>Small</source>
            <translation>小</translation>
        </message>
        <message>
            <source>Takes the least room on the edge. Readable, but not from across the desk.</source>
            <translation>在螢幕邊緣佔用的空間最少。看得清楚，但隔著桌子就看不清了。</translation>
        </message>
        <message>
            <source>Medium</source>
            <translation>中</translation>
        </message>
        <message>
            <source>The size the notch was drawn at.</source>
            <translation>瀏海設計時的原始尺寸。</translation>
        </message>
        <message>
            <source>Large</source>
            <translation>大</translation>
        </message>
        <message>
            <source>Easier to read at a glance, and harder to ignore.</source>
            <translation>一眼就能看清，也更難忽略。</translation>
        </message>
        <message>
            <source>Liquid Glass</source>
            <translation>液態玻璃</translation>
        </message>
        <message>
            <source>System Liquid Glass. Follows this computer's Appearance settings, including Clear or Tinted glass and light or dark mode.</source>
            <translation>系統液態玻璃。跟隨這部電腦的外觀設定，包括透明或染色玻璃，以及淺色或深色模式。</translation>
        </message>
        <message>
            <source>Dark glass</source>
            <translation>深色玻璃</translation>
        </message>
        <message>
            <source>Liquid Glass tinted black. Always dark, whatever this computer's appearance.</source>
            <translation>染成黑色的液態玻璃。無論這部電腦的外觀為何，一律為深色。</translation>
        </message>
        <message>
            <source>Solid black</source>
            <translation>純黑</translation>
        </message>
        <message>
            <source>The original opaque black notch. Always dark, whatever this computer's appearance.</source>
            <translation>原始的不透明黑色瀏海。無論這部電腦的外觀為何，一律為深色。</translation>
        </message>
        <message>
            <source>Always show</source>
            <translation>永遠顯示</translation>
        </message>
        <message>
            <source>The notch stays open with every reading visible.</source>
            <translation>瀏海保持展開，所有數值皆可見。</translation>
        </message>
        <message>
            <source>Show on hover</source>
            <translation>游標停留時顯示</translation>
        </message>
        <message>
            <source>A small pill at the screen edge that opens when you reach it.</source>
            <translation>螢幕邊緣的一個小膠囊，游標移到該處時展開。</translation>
        </message>
        <message>
            <source>Hide</source>
            <translation>隱藏</translation>
        </message>
        <message>
            <source>Nothing on screen. The readings stay in the menu bar menu when App icon is Menu bar. Otherwise, open Quibcrest again from the applications menu to bring these settings back.</source>
            <translation>螢幕上不顯示任何內容。當「應用程式圖示」設為「選單列」時，數值仍會保留在選單列選單中。否則，請從應用程式選單重新開啟 Quibcrest 以找回這些設定。</translation>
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
            <translation>足以看清工作階段名稱並點按它。</translation>
        </message>
        <message>
            <source>10 seconds</source>
            <translation>10秒</translation>
        </message>
        <message>
            <source>Stays until you have had a chance to look up.</source>
            <translation>持續顯示，直到你有機會抬頭查看。</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>關閉</translation>
        </message>
        <message>
            <source>One ring per provider, showing the headline limit. The weekly allowance stays in the hover card.</source>
            <translation>每個供應商一個圓環，顯示主要限額。每週額度保留在游標停留時顯示的卡片中。</translation>
        </message>
        <message>
            <source>Inside</source>
            <translation>內側</translation>
        </message>
        <message>
            <source>A thinner ring for the weekly limit, drawn inside the main one. It shares the gap with the working indicator.</source>
            <translation>在主圓環內側繪製較細的圓環，顯示每週限額。它與工作指示器共用間隙。</translation>
        </message>
        <message>
            <source>Outside</source>
            <translation>外側</translation>
        </message>
        <message>
            <source>A thinner ring for the weekly limit, drawn around the main one, in the margin between the ring and the notch edge.</source>
            <translation>在主圓環外側繪製較細的圓環，顯示每週限額，位於圓環與瀏海邊緣之間的留白處。</translation>
        </message>
        <message>
            <source>Linux refused this — try moving Quibcrest to the applications folder.</source>
            <translation>Linux 拒絕了此操作 — 請嘗試將 Quibcrest 移到應用程式資料夾。</translation>
        </message>
        <message>
            <source>Sun</source>
            <translation>週日</translation>
        </message>
        <message>
            <source>Mon</source>
            <translation>週一</translation>
        </message>
        <message>
            <source>Tue</source>
            <translation>週二</translation>
        </message>
        <message>
            <source>Wed</source>
            <translation>週三</translation>
        </message>
        <message>
            <source>Thu</source>
            <translation>週四</translation>
        </message>
        <message>
            <source>Fri</source>
            <translation>週五</translation>
        </message>
        <message>
            <source>Sat</source>
            <translation>週六</translation>
        </message>
        <message>
            <source>Window %1</source>
            <translation>時段 %1</translation>
        </message>
    </context>
</TS>
