<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>first %1 frames</source>
            <translation>前 %1 帧</translation>
        </message>
        <message>
            <source>%1 frames</source>
            <translation>%1 帧</translation>
        </message>
        <message>
            <source>Can't show this file</source>
            <translation>无法显示此文件</translation>
        </message>
        <message>
            <source>Open in Default App</source>
            <translation>在默认应用中打开</translation>
        </message>
        <message>
            <source>Edit as Text</source>
            <translation>以文本编辑</translation>
        </message>
        <message>
            <source>Image, %1</source>
            <translation>图像，%1</translation>
        </message>
        <message>
            <source>Zoom</source>
            <translation>缩放</translation>
        </message>
        <message>
            <source>Pause Animation</source>
            <translation>暂停动画</translation>
        </message>
        <message>
            <source>Play Animation</source>
            <translation>播放动画</translation>
        </message>
        <message>
            <source>%1 percent</source>
            <translation>百分之 %1</translation>
        </message>
        <message>
            <source>Loading</source>
            <translation>正在载入</translation>
        </message>
        <message>
            <source>The file couldn't be read.</source>
            <translation>无法读取文件。</translation>
        </message>
        <message>
            <source>This PDF couldn't be opened. The file may be damaged.</source>
            <translation>无法打开此 PDF。文件可能已损坏。</translation>
        </message>
        <message>
            <source>This PDF is password protected.</source>
            <translation>此 PDF 受密码保护。</translation>
        </message>
        <message>
            <source>PDF document</source>
            <translation>PDF 文稿</translation>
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
            <translation>视频播放器</translation>
        </message>
        <message>
            <source>This isn't an image, video, audio file or PDF.</source>
            <translation>这不是图像、视频、音频文件或 PDF。</translation>
        </message>
        <message>
            <source>This image is empty, or its format isn't supported.</source>
            <translation>此图像为空，或其格式不受支持。</translation>
        </message>
        <message>
            <source>This image couldn't be decoded. The file may be damaged.</source>
            <translation>无法解码此图像。文件可能已损坏。</translation>
        </message>
        <message>
            <source>This SVG couldn't be drawn. It may use features Linux can't render.</source>
            <translation>无法绘制此 SVG。它可能使用了 Linux 无法渲染的功能。</translation>
        </message>
        <message>
            <source>Zoom Out (Ctrl-)</source>
            <translation>缩小 (Ctrl-)</translation>
        </message>
        <message>
            <source>Zoom In (Ctrl+)</source>
            <translation>放大 (Ctrl+)</translation>
        </message>
        <message>
            <source>Actual Size</source>
            <translation>实际大小</translation>
        </message>
        <message>
            <source>Zoom to Fit (Ctrl+0)</source>
            <translation>缩放至适合 (Ctrl+0)</translation>
        </message>
        <message>
            <source>This image is too large to show (%1 pixels).</source>
            <translation>此图像太大，无法显示（%1 像素）。</translation>
        </message>
        <message>
            <source>Page %1 of %2</source>
            <translation>第 %1 页，共 %2 页</translation>
        </message>
        <message>
            <source>Picture in Picture</source>
            <translation>画中画</translation>
        </message>
        <message>
            <source>Full Screen</source>
            <translation>全屏</translation>
        </message>
        <message>
            <source>Exit Full Screen</source>
            <translation>退出全屏</translation>
        </message>
        <message>
            <source>Back to the Tab</source>
            <translation>放回标签页</translation>
        </message>
        <message>
            <source>Playing in Picture in Picture</source>
            <translation>正在以画中画播放</translation>
        </message>
        <message>
            <source>Playing in Full Screen</source>
            <translation>正在全屏播放</translation>
        </message>
    </context>
</TS>
