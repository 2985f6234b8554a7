<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Apply</source>
            <translation>应用</translation>
        </message>
        <message>
            <source>Check connection</source>
            <translation>检查连接</translation>
        </message>
        <message>
            <source>Monitoring off.</source>
            <translation>监控已关闭。</translation>
        </message>
        <message>
            <source>Checking LM Studio…</source>
            <translation>正在检查 LM Studio…</translation>
        </message>
        <message>
            <source>Connecting to LM Studio…</source>
            <translation>正在连接 LM Studio…</translation>
        </message>
        <message>
            <source>The token could not be saved in the keyring.</source>
            <translation>无法将令牌保存到钥匙串。</translation>
        </message>
        <message>
            <source>The token could not be removed from the keyring.</source>
            <translation>无法从钥匙串中移除令牌。</translation>
        </message>
        <message>
            <source>A token is stored and sent with every request.</source>
            <translation>已保存令牌，每个请求都会附带。</translation>
        </message>
        <message>
            <source>Only needed when LM Studio's server requires a token (Developer → Server Settings). Without one, requests are sent with no Authorization header.</source>
            <translation>仅当 LM Studio 的服务器要求令牌时才需要（Developer → Server Settings）。没有令牌时，请求不带 Authorization 标头发送。</translation>
        </message>
        <message>
            <source>Monitor LM Studio</source>
            <translation>监视 LM Studio</translation>
        </message>
        <message>
            <source>Open LM Studio</source>
            <translation>打开 LM Studio</translation>
        </message>
        <message>
            <source>LM Studio server address</source>
            <translation>LM Studio 服务器地址</translation>
        </message>
        <message>
            <source>API token</source>
            <translation>API 令牌</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>保存</translation>
        </message>
        <message>
            <source>Saved</source>
            <translation>已保存</translation>
        </message>
        <message>
            <source>Activity, speed and tokens</source>
            <translation>活动、速度与 Token</translation>
        </message>
        <message>
            <source>What a model is doing comes from LM Studio's own status, polled several times a second. Speed, context use and token counts are read from ~/.lmstudio/server-logs; only the numbers are kept, never a prompt or a reply. Responses through the OpenAI-compatible endpoint carry no clock, so their speed is timed here and marked ~.</source>
            <translation>模型正在做什么来自 LM Studio 自身的状态，每秒查询数次。速度、上下文占用和 Token 数从 ~/.lmstudio/server-logs 读取；只保留数字，绝不保留提示词或回复。通过兼容 OpenAI 的端点返回的响应不带时间，因此其速度在这里计时并标记为 ~。</translation>
        </message>
        <message>
            <source>Loaded models appear in Accounts → Connected and are checked every second. Embedding models are not shown.</source>
            <translation>已加载的模型会出现在“账户 → 已连接”中，并每秒检查一次。不显示嵌入模型。</translation>
        </message>
        <message>
            <source>LM Studio sent a frame this version does not understand.</source>
            <translation>LM Studio 发送了此版本无法理解的帧。</translation>
        </message>
        <message>
            <source>LM Studio did not answer in time.</source>
            <translation>LM Studio 未及时响应。</translation>
        </message>
    </context>
</TS>
