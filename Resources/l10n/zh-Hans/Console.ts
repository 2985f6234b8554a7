<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans">
    <context>
        <name>Quibcrest</name>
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
