<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Enter an Ollama API key below, or export OLLAMA_API_KEY in your shell.</source>
            <translation>下に Ollama の API キーを入力するか、シェルで OLLAMA_API_KEY を export してください。</translation>
        </message>
        <message>
            <source>Monthly usage</source>
            <translation>月間使用量</translation>
        </message>
        <message>
            <source>Session usage</source>
            <translation>セッション使用量</translation>
        </message>
        <message>
            <source>Weekly usage</source>
            <translation>週間使用量</translation>
        </message>
        <message>
            <source>No Ollama usage recorded yet for this period.</source>
            <translation>この期間の Ollama の使用はまだ記録されていません。</translation>
        </message>
        <message>
            <source>Check connection</source>
            <translation>接続を確認</translation>
        </message>
        <message>
            <source>Apply</source>
            <translation>適用</translation>
        </message>
        <message>
            <source>Monitoring off.</source>
            <translation>監視はオフです。</translation>
        </message>
        <message>
            <source>Checking Ollama…</source>
            <translation>Ollama を確認中…</translation>
        </message>
        <message>
            <source>Connecting to Ollama…</source>
            <translation>Ollama に接続中…</translation>
        </message>
        <message>
            <source>Listening at %1</source>
            <translation>%1 で待ち受け中</translation>
        </message>
        <message>
            <source>Generation speed received for %1 model(s).</source>
            <translation>%1 個のモデルの生成速度を受信しました。</translation>
        </message>
        <message>
            <source>Waiting for a completed response through this address.</source>
            <translation>このアドレス経由の完了した応答を待っています。</translation>
        </message>
        <message>
            <source>Set your chat client's Ollama address to the one above, or run this in a terminal:</source>
            <translation>チャットクライアントの Ollama アドレスを上記に設定するか、ターミナルで次を実行してください:</translation>
        </message>
        <message>
            <source>Keep Quibcrest open. Speed appears after each completed native Ollama response. Requests sent directly to the server address only provide model detection here.</source>
            <translation>Quibcrest を開いたままにしてください。速度はネイティブの Ollama 応答が完了するたびに表示されます。サーバーアドレスへ直接送ったリクエストは、ここではモデルの検出にのみ使われます。</translation>
        </message>
        <message>
            <source>Monitor Ollama</source>
            <translation>Ollama を監視</translation>
        </message>
        <message>
            <source>Open Ollama</source>
            <translation>Ollama を開く</translation>
        </message>
        <message>
            <source>Server address</source>
            <translation>サーバーアドレス</translation>
        </message>
        <message>
            <source>Ollama server address</source>
            <translation>Ollama サーバーのアドレス</translation>
        </message>
        <message>
            <source>Detected models appear in Accounts → Connected. Model loading and unloading is checked every second.</source>
            <translation>検出されたモデルは「アカウント → 接続済み」に表示されます。モデルの読み込みと解放は毎秒確認されます。</translation>
        </message>
        <message>
            <source>Measure speed and thinking</source>
            <translation>速度と思考を計測</translation>
        </message>
        <message>
            <source>To measure responses, point your chat client to http://127.0.0.1:11435 and keep Quibcrest open.</source>
            <translation>応答を計測するには、チャットクライアントの接続先を http://127.0.0.1:11435 にして、Quibcrest を開いたままにしてください。</translation>
        </message>
        <message>
            <source>Speed and thinking</source>
            <translation>速度と思考</translation>
        </message>
        <message>
            <source>The saved Ollama API key could not be removed from the keyring.</source>
            <translation>保存済みの Ollama API キーをキーリングから削除できませんでした。</translation>
        </message>
    </context>
</TS>
