<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hant">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>The %1 sign-in window cannot open: Quibcrest could not load its browser engine. Reinstalling Quibcrest brings it back.</source>
            <translation>無法開啟 %1 的登入視窗：Quibcrest 無法載入其瀏覽器引擎。重新安裝 Quibcrest 即可恢復。</translation>
        </message>
    </context>
</TS>
