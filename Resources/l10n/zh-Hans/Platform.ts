<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>The file “%1” could not be saved.</source>
            <translation>无法保存文件“%1”。</translation>
        </message>
        <message>
            <source>The keyring did what was asked.</source>
            <translation>密钥环已完成所请求的操作。</translation>
        </message>
        <message>
            <source>The keyring holds no such item.</source>
            <translation>密钥环中没有该项目。</translation>
        </message>
        <message>
            <source>The keyring is locked. Unlock it and try again.</source>
            <translation>密钥环已锁定。请解锁后重试。</translation>
        </message>
        <message>
            <source>The keyring refused access.</source>
            <translation>密钥环拒绝了访问。</translation>
        </message>
        <message>
            <source>The keyring's unlock prompt was dismissed.</source>
            <translation>密钥环的解锁提示已被关闭。</translation>
        </message>
        <message>
            <source>No keyring is available: no Secret Service answers on the session bus.</source>
            <translation>没有可用的密钥环：会话总线上没有 Secret Service 响应。</translation>
        </message>
        <message>
            <source>The keyring already holds this item.</source>
            <translation>密钥环中已有此项目。</translation>
        </message>
        <message>
            <source>The keyring could not make sense of the request.</source>
            <translation>密钥环无法理解该请求。</translation>
        </message>
        <message>
            <source>The keyring service failed.</source>
            <translation>密钥环服务出错。</translation>
        </message>
    </context>
</TS>
