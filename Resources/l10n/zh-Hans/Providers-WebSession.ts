<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>The %1 sign-in window cannot open: Quibcrest could not load its browser engine. Reinstalling Quibcrest brings it back.</source>
            <translation>无法打开 %1 的登录窗口：Quibcrest 无法加载其浏览器引擎。重新安装 Quibcrest 即可恢复。</translation>
        </message>
    </context>
</TS>
