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
            <translation type="unfinished" />
        </message>
        <message>
            <source>Open LM Studio</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>LM Studio server address</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>API token</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Save</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Saved</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Activity, speed and tokens</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>What a model is doing comes from LM Studio's own status, polled several times a second. Speed, context use and token counts are read from ~/.lmstudio/server-logs; only the numbers are kept, never a prompt or a reply. Responses through the OpenAI-compatible endpoint carry no clock, so their speed is timed here and marked ~.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Loaded models appear in Accounts → Connected and are checked every second. Embedding models are not shown.</source>
            <translation type="unfinished" />
        </message>
    </context>
</TS>
