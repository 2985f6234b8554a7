<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hant">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>No OpenCode Go subscription on this key</source>
            <translation>此金鑰沒有 OpenCode Go 訂閱</translation>
        </message>
        <message>
            <source>Usage rides on the opencode-go key OpenCode stores on sign-in — connect Go inside OpenCode (`opencode auth login`) and the notch reads it.</source>
            <translation>用量來自 OpenCode 登入時保存的 opencode-go 金鑰——在 OpenCode 中連接 Go（`opencode auth login`），瀏海就會讀取它。</translation>
        </message>
        <message>
            <source>Monthly limit</source>
            <translation>每月限額</translation>
        </message>
    </context>
</TS>
