<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hant">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>first %1 frames</source>
            <translation>前 %1 格</translation>
        </message>
        <message>
            <source>%1 frames</source>
            <translation>%1 格</translation>
        </message>
        <message>
            <source>Can't show this file</source>
            <translation>無法顯示此檔案</translation>
        </message>
        <message>
            <source>Open in Default App</source>
            <translation>在預設 App 中打開</translation>
        </message>
        <message>
            <source>Edit as Text</source>
            <translation>以文字編輯</translation>
        </message>
        <message>
            <source>Image, %1</source>
            <translation>影像，%1</translation>
        </message>
        <message>
            <source>Zoom</source>
            <translation>縮放</translation>
        </message>
        <message>
            <source>Pause Animation</source>
            <translation>暫停動畫</translation>
        </message>
        <message>
            <source>Play Animation</source>
            <translation>播放動畫</translation>
        </message>
        <message>
            <source>%1 percent</source>
            <translation>百分之 %1</translation>
        </message>
        <message>
            <source>Loading</source>
            <translation>正在載入</translation>
        </message>
        <message>
            <source>The file couldn't be read.</source>
            <translation>無法讀取檔案。</translation>
        </message>
        <message>
            <source>This PDF couldn't be opened. The file may be damaged.</source>
            <translation>無法打開此 PDF。檔案可能已損毀。</translation>
        </message>
        <message>
            <source>This PDF is password protected.</source>
            <translation>此 PDF 受密碼保護。</translation>
        </message>
        <message>
            <source>PDF document</source>
            <translation>PDF 文件</translation>
        </message>
        <message>
            <source>Playback position</source>
            <translation>播放位置</translation>
        </message>
        <message>
            <source>Volume</source>
            <translation>音量</translation>
        </message>
        <message>
            <source>%1 of %2</source>
            <translation>%1 / %2</translation>
        </message>
        <message>
            <source>Video player</source>
            <translation>影片播放器</translation>
        </message>
        <message>
            <source>This isn't an image, video, audio file or PDF.</source>
            <translation>這不是影像、影片、音訊檔案或 PDF。</translation>
        </message>
        <message>
            <source>This image is empty, or its format isn't supported.</source>
            <translation>此影像是空的，或其格式不受支援。</translation>
        </message>
        <message>
            <source>This image couldn't be decoded. The file may be damaged.</source>
            <translation>無法解碼此影像。檔案可能已損毀。</translation>
        </message>
        <message>
            <source>This SVG couldn't be drawn. It may use features Linux can't render.</source>
            <translation>無法繪製此 SVG。它可能使用了 Linux 無法呈現的功能。</translation>
        </message>
        <message>
            <source>Zoom Out (Ctrl-)</source>
            <translation>縮小 (Ctrl-)</translation>
        </message>
        <message>
            <source>Zoom In (Ctrl+)</source>
            <translation>放大 (Ctrl+)</translation>
        </message>
        <message>
            <source>Actual Size</source>
            <translation>實際大小</translation>
        </message>
        <message>
            <source>Zoom to Fit (Ctrl+0)</source>
            <translation>縮放至適合 (Ctrl+0)</translation>
        </message>
        <message>
            <source>This image is too large to show (%1 pixels).</source>
            <translation>此影像太大，無法顯示（%1 像素）。</translation>
        </message>
        <message>
            <source>Page %1 of %2</source>
            <translation>第 %1 頁，共 %2 頁</translation>
        </message>
        <message>
            <source>Picture in Picture</source>
            <translation>子母畫面</translation>
        </message>
        <message>
            <source>Full Screen</source>
            <translation>全螢幕</translation>
        </message>
        <message>
            <source>Exit Full Screen</source>
            <translation>結束全螢幕</translation>
        </message>
        <message>
            <source>Back to the Tab</source>
            <translation>放回分頁</translation>
        </message>
        <message>
            <source>Playing in Picture in Picture</source>
            <translation>正在以子母畫面播放</translation>
        </message>
        <message>
            <source>Playing in Full Screen</source>
            <translation>正在全螢幕播放</translation>
        </message>
    </context>
</TS>
