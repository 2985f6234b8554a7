<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>The MiniMax API key could not be saved in the keyring.</source>
            <translation>无法将 MiniMax API 密钥保存到密钥环。</translation>
        </message>
        <message>
            <source>No cookie was found in the pasted text.</source>
            <translation>粘贴的文本中未找到 Cookie。</translation>
        </message>
        <message>
            <source>The MiniMax cookie could not be saved in the keyring.</source>
            <translation>无法将 MiniMax Cookie 保存到密钥环。</translation>
        </message>
        <message>
            <source>The saved MiniMax key or cookie could not be removed from the keyring.</source>
            <translation>无法从密钥环中删除已保存的 MiniMax 密钥或 Cookie。</translation>
        </message>
        <message>
            <source>MiniMax reported no usage windows</source>
            <translation>MiniMax 未报告任何用量窗口</translation>
        </message>
        <message>
            <source>5h limit</source>
            <translation>5 小时限额</translation>
        </message>
        <message>
            <source>Weekly limit</source>
            <translation>每周限额</translation>
        </message>
    </context>
</TS>
