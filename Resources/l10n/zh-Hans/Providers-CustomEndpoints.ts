<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>The address must start with http:// or https://</source>
            <translation>地址必须以 http:// 或 https:// 开头</translation>
        </message>
        <message>
            <source>The endpoint did not answer in time</source>
            <translation>端点未及时响应</translation>
        </message>
        <message>
            <source>Could not reach the endpoint</source>
            <translation>无法连接到端点</translation>
        </message>
        <message>
            <source>Not an HTTP endpoint</source>
            <translation>不是 HTTP 端点</translation>
        </message>
        <message>
            <source>The endpoint answered %1</source>
            <translation>端点返回了 %1</translation>
        </message>
        <message>
            <source>Custom Endpoint</source>
            <translation>自定义端点</translation>
        </message>
        <message>
            <source>Configure endpoint details and credentials in Settings.</source>
            <translation>请在设置中配置端点详情和凭据。</translation>
        </message>
        <message>
            <source>Tokens Used</source>
            <translation>已用令牌</translation>
        </message>
        <message>
            <source>Total Spend</source>
            <translation>总支出</translation>
        </message>
        <message>
            <source>Remaining Tokens</source>
            <translation>剩余令牌</translation>
        </message>
        <message>
            <source>Remaining Budget</source>
            <translation>剩余预算</translation>
        </message>
        <message>
            <source>%1 / %2 tokens remaining</source>
            <translation>剩余 %1 / %2 个令牌</translation>
        </message>
        <message>
            <source>%1 / %2 remaining</source>
            <translation>剩余 %1 / %2</translation>
        </message>
        <message>
            <source>Monthly Tokens</source>
            <translation>每月令牌</translation>
        </message>
        <message>
            <source>Monthly Budget</source>
            <translation>每月预算</translation>
        </message>
        <message>
            <source>%1 / %2 tokens</source>
            <translation>%1 / %2 个令牌</translation>
        </message>
        <message>
            <source>Tokens: %1</source>
            <translation>令牌：%1</translation>
        </message>
        <message>
            <source>Spend: %1</source>
            <translation>支出：%1</translation>
        </message>
        <message>
            <source>%1 / %2 left</source>
            <translation>剩余 %1 / %2</translation>
        </message>
        <message>
            <source>%1 ms</source>
            <translation>%1 毫秒</translation>
        </message>
        <message>
            <source>URL must start with http:// or https:// and have a valid host.</source>
            <translation>URL 必须以 http:// 或 https:// 开头，并包含有效的主机。</translation>
        </message>
        <message>
            <source>This endpoint was deleted while you were editing it, so nothing was saved.</source>
            <translation>编辑期间此端点已被删除，因此未保存任何内容。</translation>
        </message>
        <message>
            <source>The API key could not be saved in the keyring, so nothing was saved.</source>
            <translation>无法将 API 密钥保存到钥匙环，因此未保存任何内容。</translation>
        </message>
    </context>
</TS>
