<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>No OpenCode Go subscription on this key</source>
            <translation>此密钥没有 OpenCode Go 订阅</translation>
        </message>
        <message>
            <source>Usage rides on the opencode-go key OpenCode stores on sign-in — connect Go inside OpenCode (`opencode auth login`) and the notch reads it.</source>
            <translation>用量来自 OpenCode 登录时保存的 opencode-go 密钥——在 OpenCode 中连接 Go（`opencode auth login`），刘海就会读取它。</translation>
        </message>
        <message>
            <source>Monthly limit</source>
            <translation>每月限额</translation>
        </message>
    </context>
</TS>
