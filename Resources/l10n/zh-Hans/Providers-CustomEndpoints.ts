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
        <message>
            <source>Test</source>
            <translation>测试</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>编辑</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>删除</translation>
        </message>
        <message>
            <source>e.g. My OpenRouter, Local vLLM</source>
            <translation>例如：我的 OpenRouter、本地 vLLM</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>名称</translation>
        </message>
        <message>
            <source>Base URL</source>
            <translation>基础 URL</translation>
        </message>
        <message>
            <source>sk-... (optional for local)</source>
            <translation>sk-...（本地可不填）</translation>
        </message>
        <message>
            <source>API Key</source>
            <translation>API 密钥</translation>
        </message>
        <message>
            <source>Auth Header</source>
            <translation>认证标头</translation>
        </message>
        <message>
            <source>Test Connection &amp; Fetch Models</source>
            <translation>测试连接并获取模型</translation>
        </message>
        <message>
            <source>Model name (e.g. gpt-4o, llama-3.3)</source>
            <translation>模型名称（例如 gpt-4o、llama-3.3）</translation>
        </message>
        <message>
            <source>Model</source>
            <translation>模型</translation>
        </message>
        <message>
            <source>Upload Custom Image...</source>
            <translation>上传自定义图片…</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>移除</translation>
        </message>
        <message>
            <source>Appearance &amp; Icon</source>
            <translation>外观与图标</translation>
        </message>
        <message>
            <source>Ring Accent</source>
            <translation>圆环强调色</translation>
        </message>
        <message>
            <source>Icon</source>
            <translation>图标</translation>
        </message>
        <message>
            <source>USD ($)</source>
            <translation>USD ($)</translation>
        </message>
        <message>
            <source>Tokens (Millions)</source>
            <translation>Token（百万）</translation>
        </message>
        <message>
            <source>e.g. 10.0 (leave empty for unlimited)</source>
            <translation>例如 10.0（留空表示不限）</translation>
        </message>
        <message>
            <source>Monthly Budget (M tokens)</source>
            <translation>每月预算（百万 Token）</translation>
        </message>
        <message>
            <source>e.g. 2.5</source>
            <translation>例如 2.5</translation>
        </message>
        <message>
            <source>Tokens Used (M tokens)</source>
            <translation>已用 Token（百万）</translation>
        </message>
        <message>
            <source>e.g. 20.00 (leave empty for unlimited)</source>
            <translation>例如 20.00（留空表示不限）</translation>
        </message>
        <message>
            <source>Monthly Budget ($)</source>
            <translation>每月预算 ($)</translation>
        </message>
        <message>
            <source>e.g. 4.25</source>
            <translation>例如 4.25</translation>
        </message>
        <message>
            <source>Current Spend ($)</source>
            <translation>当前花费 ($)</translation>
        </message>
        <message>
            <source>Show token count instead of percentage (%)</source>
            <translation>显示 Token 数而非百分比 (%)</translation>
        </message>
        <message>
            <source>Show dollar amount ($) instead of percentage (%)</source>
            <translation>显示美元金额 ($) 而非百分比 (%)</translation>
        </message>
        <message>
            <source>Show remaining budget instead of spent</source>
            <translation>显示剩余预算而非已花费</translation>
        </message>
        <message>
            <source>Reset Tokens</source>
            <translation>重置 Token</translation>
        </message>
        <message>
            <source>Reset Spend</source>
            <translation>重置花费</translation>
        </message>
        <message>
            <source>Monthly Budget &amp; Spend Tracking</source>
            <translation>每月预算与花费跟踪</translation>
        </message>
        <message>
            <source>Tracking Unit</source>
            <translation>跟踪单位</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Save Endpoint</source>
            <translation>保存端点</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>显示</translation>
        </message>
        <message>
            <source>Testing…</source>
            <translation>正在测试…</translation>
        </message>
        <message>
            <source>%1 (%2 ms)</source>
            <translation>%1（%2 毫秒）</translation>
        </message>
        <message>
            <source>Select a model...</source>
            <translation>选择模型…</translation>
        </message>
        <message>
            <source>Images (*.png *.jpg *.jpeg *.svg *.gif *.bmp *.webp)</source>
            <translation>图片 (*.png *.jpg *.jpeg *.svg *.gif *.bmp *.webp)</translation>
        </message>
        <message>
            <source>Add Endpoint</source>
            <translation>添加端点</translation>
        </message>
        <message>
            <source>Custom Endpoints</source>
            <translation>自定义端点</translation>
        </message>
        <message>
            <source>Connect any OpenAI-compatible API, local inference runtime, or custom proxy.</source>
            <translation>连接任何兼容 OpenAI 的 API、本地推理运行时或自定义代理。</translation>
        </message>
        <message>
            <source>Configured Endpoints</source>
            <translation>已配置的端点</translation>
        </message>
        <message>
            <source>No custom endpoints yet. Click 'Add Endpoint' or pick a Quick Template to get started.</source>
            <translation>还没有自定义端点。点击“添加端点”或选择一个快速模板开始。</translation>
        </message>
        <message>
            <source>Hide Templates</source>
            <translation>隐藏模板</translation>
        </message>
        <message>
            <source>Quick Templates</source>
            <translation>快速模板</translation>
        </message>
        <message>
            <source>Scanning…</source>
            <translation>正在扫描…</translation>
        </message>
        <message>
            <source>Scan Local Engines</source>
            <translation>扫描本地引擎</translation>
        </message>
        <message>
            <source>New Custom Endpoint</source>
            <translation>新建自定义端点</translation>
        </message>
        <message>
            <source>Edit Endpoint</source>
            <translation>编辑端点</translation>
        </message>
        <message>
            <source>Discovered Local Services:</source>
            <translation>发现的本地服务：</translation>
        </message>
        <message>
            <source>Add to Endpoints</source>
            <translation>添加到端点</translation>
        </message>
        <message>
            <source>Choose a preset to pre-fill settings:</source>
            <translation>选择一个预设以预填设置：</translation>
        </message>
        <message>
            <source>The API key of %1 could not be removed from the keyring.</source>
            <translation>无法从密钥环中删除 %1 的 API 密钥。</translation>
        </message>
    </context>
</TS>
