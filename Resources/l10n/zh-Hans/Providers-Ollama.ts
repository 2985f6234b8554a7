<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Enter an Ollama API key below, or export OLLAMA_API_KEY in your shell.</source>
            <translation>请在下方输入 Ollama API 密钥，或在 shell 中 export OLLAMA_API_KEY。</translation>
        </message>
        <message>
            <source>Monthly usage</source>
            <translation>每月用量</translation>
        </message>
        <message>
            <source>Session usage</source>
            <translation>会话用量</translation>
        </message>
        <message>
            <source>Weekly usage</source>
            <translation>每周用量</translation>
        </message>
        <message>
            <source>No Ollama usage recorded yet for this period.</source>
            <translation>此期间尚无 Ollama 用量记录。</translation>
        </message>
        <message>
            <source>Check connection</source>
            <translation>检查连接</translation>
        </message>
        <message>
            <source>Apply</source>
            <translation>应用</translation>
        </message>
        <message>
            <source>Monitoring off.</source>
            <translation>监控已关闭。</translation>
        </message>
        <message>
            <source>Checking Ollama…</source>
            <translation>正在检查 Ollama…</translation>
        </message>
        <message>
            <source>Connecting to Ollama…</source>
            <translation>正在连接 Ollama…</translation>
        </message>
        <message>
            <source>Listening at %1</source>
            <translation>正在监听 %1</translation>
        </message>
        <message>
            <source>Generation speed received for %1 model(s).</source>
            <translation>已收到 %1 个模型的生成速度。</translation>
        </message>
        <message>
            <source>Waiting for a completed response through this address.</source>
            <translation>正在等待通过此地址完成的响应。</translation>
        </message>
        <message>
            <source>Set your chat client's Ollama address to the one above, or run this in a terminal:</source>
            <translation>请将聊天客户端的 Ollama 地址设为上面的地址，或在终端中运行：</translation>
        </message>
        <message>
            <source>Keep Quibcrest open. Speed appears after each completed native Ollama response. Requests sent directly to the server address only provide model detection here.</source>
            <translation>请保持 Quibcrest 打开。每次原生 Ollama 响应完成后会显示速度。直接发送到服务器地址的请求在这里只用于检测模型。</translation>
        </message>
        <message>
            <source>Monitor Ollama</source>
            <translation>监控 Ollama</translation>
        </message>
        <message>
            <source>Open Ollama</source>
            <translation>打开 Ollama</translation>
        </message>
        <message>
            <source>Server address</source>
            <translation>服务器地址</translation>
        </message>
        <message>
            <source>Ollama server address</source>
            <translation>Ollama 服务器地址</translation>
        </message>
        <message>
            <source>Detected models appear in Accounts → Connected. Model loading and unloading is checked every second.</source>
            <translation>检测到的模型会显示在“账户 → 已连接”中。每秒检查一次模型的加载和卸载。</translation>
        </message>
        <message>
            <source>Measure speed and thinking</source>
            <translation>测量速度和思考</translation>
        </message>
        <message>
            <source>To measure responses, point your chat client to http://127.0.0.1:11435 and keep Quibcrest open.</source>
            <translation>要测量响应，请将聊天客户端指向 http://127.0.0.1:11435，并保持 Quibcrest 打开。</translation>
        </message>
        <message>
            <source>Speed and thinking</source>
            <translation>速度与思考</translation>
        </message>
        <message>
            <source>The saved Ollama API key could not be removed from the keyring.</source>
            <translation>无法从密钥环中删除已保存的 Ollama API 密钥。</translation>
        </message>
    </context>
</TS>
