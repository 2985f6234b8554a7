<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Connecting…</source>
            <translation>正在连接…</translation>
        </message>
        <message>
            <source>Connected · %1 loaded</source>
            <translation>已连接 · 已加载 %1 个</translation>
        </message>
        <message>
            <source>Reading LM Studio's server log…</source>
            <translation>正在读取 LM Studio 的服务器日志…</translation>
        </message>
        <message>
            <source>No requests found in LM Studio's server log yet.</source>
            <translation>LM Studio 的服务器日志中还没有请求。</translation>
        </message>
        <message>
            <source>Today: %1 requests · %2 tokens in · %3 out, across %4 model(s) with history.</source>
            <translation>今天：%1 个请求 · 输入 %2 个令牌 · 输出 %3，涉及 %4 个有记录的模型。</translation>
        </message>
    </context>
</TS>
