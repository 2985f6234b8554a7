<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hant">
    <context>
        <name>Quibcrest</name>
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
