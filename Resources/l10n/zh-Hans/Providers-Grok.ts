<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Run grok login — it signs in and refreshes the token this reads.</source>
            <translation>运行 grok login——它会登录并刷新这里读取的令牌。</translation>
        </message>
        <message>
            <source>Grok Build</source>
            <translation>Grok Build</translation>
        </message>
        <message>
            <source>Weekly limit</source>
            <translation>每周限额</translation>
        </message>
        <message>
            <source>Grok has nothing metered on this account yet</source>
            <translation>Grok 在此账户上尚无计量内容</translation>
        </message>
    </context>
</TS>
