<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hant">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Unsupported appearance settings. The saved file was preserved.</source>
            <translation>不支援的外觀設定。已保留儲存的檔案。</translation>
        </message>
        <message>
            <source>Invalid appearance mode.</source>
            <translation>外觀模式無效。</translation>
        </message>
        <message>
            <source>Invalid saved palette.</source>
            <translation>儲存的調色盤無效。</translation>
        </message>
        <message>
            <source>Use six-digit HEX colors.</source>
            <translation>請使用六位數 HEX 顏色。</translation>
        </message>
        <message>
            <source>Invalid theme style.</source>
            <translation>主題樣式無效。</translation>
        </message>
        <message>
            <source>Invalid theme style value.</source>
            <translation>主題樣式值無效。</translation>
        </message>
        <message>
            <source>Invalid glass setting.</source>
            <translation>玻璃設定無效。</translation>
        </message>
        <message>
            <source>Could not read appearance.json. The original file is preserved.</source>
            <translation>無法讀取 appearance.json。原始檔案已保留。</translation>
        </message>
        <message>
            <source>Unknown appearance change.</source>
            <translation>未知的外觀變更。</translation>
        </message>
        <message>
            <source>Unknown theme.</source>
            <translation>未知的主題。</translation>
        </message>
        <message>
            <source>Unknown color.</source>
            <translation>未知的顏色。</translation>
        </message>
        <message>
            <source>A valid absolute project path is required</source>
            <translation>需要有效的專案絕對路徑</translation>
        </message>
        <message>
            <source>Project path must be a directory</source>
            <translation>專案路徑必須是資料夾</translation>
        </message>
    </context>
</TS>
