<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Working</source>
            <translation>処理中</translation>
        </message>
        <message>
            <source>Clear search</source>
            <translation>検索をクリア</translation>
        </message>
        <message>
            <source>Unsaved</source>
            <translation>未保存</translation>
        </message>
        <message>
            <source>Move to Start</source>
            <translation>先頭へ移動</translation>
        </message>
        <message>
            <source>Move to End</source>
            <translation>末尾へ移動</translation>
        </message>
        <message>
            <source>Collapse</source>
            <translation>折りたたむ</translation>
        </message>
        <message>
            <source>Expand</source>
            <translation>展開</translation>
        </message>
    </context>
</TS>
