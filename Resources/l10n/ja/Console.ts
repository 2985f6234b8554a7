<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>A valid absolute project path is required</source>
            <translation>有効な絶対パスのプロジェクトパスが必要です</translation>
        </message>
        <message>
            <source>Project path must be a directory</source>
            <translation>プロジェクトパスはフォルダである必要があります</translation>
        </message>
    </context>
</TS>
