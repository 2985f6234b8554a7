<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>just now</source>
            <translation>たった今</translation>
        </message>
        <message>
            <source>%1 hr %2 min</source>
            <translation>%1時間%2分</translation>
        </message>
        <message>
            <source>%1 hr</source>
            <translation>%1時間</translation>
        </message>
        <message>
            <source>%1 min</source>
            <translation>%1分</translation>
        </message>
        <message>
            <source>%1 ago</source>
            <translation>%1前</translation>
        </message>
        <message>
            <source>Resets in %1 min</source>
            <translation>%1分後にリセット</translation>
        </message>
        <message>
            <source>Resets %1</source>
            <translation>%1にリセット</translation>
        </message>
        <message>
            <source>Resets in %1 Days %2h</source>
            <translation>%1日%2時間後にリセット</translation>
        </message>
        <message>
            <source>Resets in %1 Day %2h</source>
            <translation>%1日%2時間後にリセット</translation>
        </message>
        <message>
            <source>Resets in %1h %2m</source>
            <translation>%1時間%2分後にリセット</translation>
        </message>
        <message>
            <source>&lt;1m</source>
            <translation>&lt;1分</translation>
        </message>
        <message>
            <source>%1h %2m</source>
            <translation>%1時間%2分</translation>
        </message>
        <message>
            <source>%1m</source>
            <translation>%1分</translation>
        </message>
        <message>
            <source>Reset date</source>
            <translation>リセット日時</translation>
        </message>
        <message>
            <source>Minutes under an hour; otherwise the reset date and time.</source>
            <translation>1時間未満なら残りの分数を、それ以外はリセットの日時を表示します。</translation>
        </message>
        <message>
            <source>Time remaining</source>
            <translation>残り時間</translation>
        </message>
        <message>
            <source>Time until usage resets, such as 3 Days 3h or 3h 20m.</source>
            <translation>使用量がリセットされるまでの時間を「3日3時間」や「3時間20分」のように表示します。</translation>
        </message>
        <message>
            <source>Online</source>
            <translation>オンライン</translation>
        </message>
        <message>
            <source>Slow</source>
            <translation>低速</translation>
        </message>
        <message>
            <source>Unreachable</source>
            <translation>接続不可</translation>
        </message>
        <message>
            <source>Not Checked</source>
            <translation>未確認</translation>
        </message>
        <message>
            <source>Generating</source>
            <translation>生成中</translation>
        </message>
        <message>
            <source>Reading prompt</source>
            <translation>プロンプトを読み込み中</translation>
        </message>
        <message>
            <source>Prompt</source>
            <translation>プロンプト</translation>
        </message>
        <message>
            <source>%1 · %2 queued</source>
            <translation>%1 · 待機中 %2 件</translation>
        </message>
        <message>
            <source>%1 tokens</source>
            <translation>%1 トークン</translation>
        </message>
        <message>
            <source>%1 in · %2 out</source>
            <translation>入力 %1 · 出力 %2</translation>
        </message>
        <message>
            <source>via %1</source>
            <translation>%1経由</translation>
        </message>
        <message>
            <source>Sign in to %1</source>
            <translation>%1にサインイン</translation>
        </message>
        <message>
            <source>Open %1</source>
            <translation>%1を開く</translation>
        </message>
        <message>
            <source>Sign in to %1 to read this account.</source>
            <translation>このアカウントを読み取るには、%1にサインインしてください。</translation>
        </message>
        <message>
            <source>Ensure Antigravity IDE is running to read this account.</source>
            <translation>このアカウントを読み取るには、Antigravity IDEを起動しておいてください。</translation>
        </message>
        <message>
            <source>Sign in with %1 to read this account.</source>
            <translation>このアカウントを読み取るには、%1でサインインしてください。</translation>
        </message>
        <message>
            <source>Sign out in the %1 window to use another account.</source>
            <translation>別のアカウントを使うには、%1のウインドウでサインアウトしてください。</translation>
        </message>
        <message>
            <source>Switch accounts in %1; the notch follows.</source>
            <translation>アカウントの切り替えは%1で行ってください。ノッチも追従します。</translation>
        </message>
        <message>
            <source>Switch accounts in the tool that owns it; the notch follows.</source>
            <translation>アカウントの切り替えは、そのアカウントを管理するツールで行ってください。ノッチも追従します。</translation>
        </message>
        <message>
            <source>Signs out of %1 — the session belongs to Quibcrest.</source>
            <translation>%1からサインアウトします — このセッションはQuibcrestのものです。</translation>
        </message>
        <message>
            <source>You stay signed in to %1 — end that session in %1 itself.</source>
            <translation>%1へのサインインは維持されます — そのセッションは%1で終了してください。</translation>
        </message>
        <message>
            <source>You stay signed in to the tool that owns the account.</source>
            <translation>アカウントを管理するツールへのサインインは維持されます。</translation>
        </message>
        <message>
            <source>Sign in to Claude Code to read your usage</source>
            <translation>使用量を読み取るには、Claude Codeにサインインしてください</translation>
        </message>
        <message>
            <source>Sign in to Claude Code in ~/.claude-%1 to read your usage</source>
            <translation>使用量を読み取るには、~/.claude-%1 でClaude Codeにサインインしてください</translation>
        </message>
        <message>
            <source>Sign in to Cursor in the editor</source>
            <translation>エディタでCursorにサインインしてください</translation>
        </message>
        <message>
            <source>Sign in to Codex to read your usage</source>
            <translation>使用量を読み取るには、Codexにサインインしてください</translation>
        </message>
        <message>
            <source>Sign in to DeepSeek Platform to read your usage</source>
            <translation>使用量を読み取るには、DeepSeek Platformにサインインしてください</translation>
        </message>
        <message>
            <source>Sign in to QianwenAI to read your Token Plan usage</source>
            <translation>Token Planの使用量を読み取るには、QianwenAIにサインインしてください</translation>
        </message>
        <message>
            <source>Sign in to Codex in ~/.codex-%1 to read your usage</source>
            <translation>使用量を読み取るには、~/.codex-%1 でCodexにサインインしてください</translation>
        </message>
        <message>
            <source>Sign in to Antigravity to read your usage</source>
            <translation>使用量を読み取るには、Antigravityにサインインしてください</translation>
        </message>
        <message>
            <source>Sign in to Antigravity in ~/.gemini/antigravity-%1 to read your usage</source>
            <translation>使用量を読み取るには、~/.gemini/antigravity-%1 でAntigravityにサインインしてください</translation>
        </message>
        <message>
            <source>Set up a GLM Coding Plan key for a coding tool to read your usage</source>
            <translation>使用量を読み取るには、コーディングツールにGLM Coding Planのキーを設定してください</translation>
        </message>
        <message>
            <source>Sign in with GitHub CLI to read your Copilot usage</source>
            <translation>Copilotの使用量を読み取るには、GitHub CLIでサインインしてください</translation>
        </message>
        <message>
            <source>Connect the Go plan in OpenCode to read your usage</source>
            <translation>使用量を読み取るには、OpenCodeでGoプランを接続してください</translation>
        </message>
        <message>
            <source>Sign in with the Command Code app to read your usage</source>
            <translation>使用量を読み取るには、Command Codeアプリでサインインしてください</translation>
        </message>
        <message>
            <source>Sign in with kiro-cli to read your usage</source>
            <translation>使用量を読み取るには、kiro-cliでサインインしてください</translation>
        </message>
        <message>
            <source>Enter an Ollama API key in Settings, or export OLLAMA_API_KEY</source>
            <translation>設定でOllama APIキーを入力するか、OLLAMA_API_KEYをエクスポートしてください</translation>
        </message>
        <message>
            <source>Start Ollama to monitor your local models</source>
            <translation>ローカルモデルを監視するには、Ollamaを起動してください</translation>
        </message>
        <message>
            <source>Start LM Studio's server to monitor your local models</source>
            <translation>ローカルモデルを監視するには、LM Studioのサーバーを起動してください</translation>
        </message>
        <message>
            <source>Sign in to %1 to read your usage</source>
            <translation>使用量を読み取るには、%1にサインインしてください</translation>
        </message>
        <message>
            <source>%1% Used · %2% left</source>
            <translation>%1%使用 · 残り%2%</translation>
        </message>
        <message>
            <source>%1 left</source>
            <translation>残り%1</translation>
        </message>
        <message>
            <source>%1 used</source>
            <translation>%1使用済み</translation>
        </message>
        <message>
            <source>Couldn't read usage — %1</source>
            <translation>使用量を読み取れませんでした — %1</translation>
        </message>
        <message>
            <source>Claude Code emptied this profile's saved login — it does that to every profile at once after it updates itself. Sign in again to %1 to read your usage.</source>
            <translation>Claude Codeがこのプロファイルの保存済みログイン情報を消去しました — Claude Codeは自身のアップデート後、すべてのプロファイルに対して一斉にこれを行います。使用量を読み取るには、%1にもう一度サインインしてください。</translation>
        </message>
        <message>
            <source>Linux refused Quibcrest access to %1's saved login. Use Allow access… in Settings to ask again.</source>
            <translation>Linuxにより、Quibcrestから%1の保存済みログイン情報へのアクセスが拒否されました。もう一度許可を求めるには、設定の「アクセスを許可…」を使用してください。</translation>
        </message>
        <message>
            <source>%1 until %2</source>
            <translation>%1（%2まで）</translation>
        </message>
        <message>
            <source>%1 limit reached</source>
            <translation>%1の制限に達しました</translation>
        </message>
        <message>
            <source>Its %1 limit is spent — resets %2</source>
            <translation>%1の制限を使い切りました — %2にリセット</translation>
        </message>
        <message>
            <source>Its %1 limit is spent.</source>
            <translation>%1の制限を使い切りました。</translation>
        </message>
        <message>
            <source>%1 is at %2%</source>
            <translation>%1の使用率が%2%になりました</translation>
        </message>
        <message>
            <source>%1% of its %2 limit used.</source>
            <translation>%2の制限の%1%を使用しました。</translation>
        </message>
        <message>
            <source>%1 has reset</source>
            <translation>%1がリセットされました</translation>
        </message>
        <message>
            <source>Its %1 limit is available again.</source>
            <translation>%1の制限が再び利用可能になりました。</translation>
        </message>
        <message>
            <source>Loaded in %1.</source>
            <translation>%1 に読み込み済み。</translation>
        </message>
        <message>
            <source>Current session</source>
            <translation>現在のセッション</translation>
        </message>
        <message>
            <source>All models</source>
            <translation>すべてのモデル</translation>
        </message>
        <message>
            <source>Daily quota</source>
            <translation>1日の割り当て</translation>
        </message>
        <message>
            <source>The service's answer was too large to read.</source>
            <translation>サービスの応答が大きすぎるため、読み取れませんでした。</translation>
        </message>
        <message>
            <source>LM Studio returned HTTP %1. Check the server address and configuration.</source>
            <translation>LM Studio が HTTP %1 を返しました。サーバーアドレスと設定を確認してください。</translation>
        </message>
        <message>
            <source>Use an HTTP address on this computer, such as http://127.0.0.1:1234.</source>
            <translation>このコンピュータ上の HTTP アドレスを使ってください（例: http://127.0.0.1:1234）。</translation>
        </message>
        <message>
            <source>LM Studio server unavailable. Start the server in LM Studio's Developer tab and check the address.</source>
            <translation>LM Studio サーバーに接続できません。LM Studio の Developer タブでサーバーを起動し、アドレスを確認してください。</translation>
        </message>
        <message>
            <source>This server did not return an LM Studio model listing.</source>
            <translation>このサーバーは LM Studio のモデル一覧を返しませんでした。</translation>
        </message>
        <message>
            <source>LM Studio requires an API token. Create one in LM Studio → Developer → Server Settings and paste it in Settings → LM Studio.</source>
            <translation>LM Studio には API トークンが必要です。LM Studio → Developer → Server Settings で作成し、設定 → LM Studio に貼り付けてください。</translation>
        </message>
        <message>
            <source>Server reachable · No models loaded</source>
            <translation>サーバー接続可 · 読み込まれたモデルなし</translation>
        </message>
        <message>
            <source>1 model loaded</source>
            <translation>1 個のモデルを読み込み済み</translation>
        </message>
        <message>
            <source>%1 models loaded</source>
            <translation>%1 個のモデルを読み込み済み</translation>
        </message>
        <message>
            <source>%1 %2 · Context limit %3 · Quantization %4</source>
            <translation>%1 %2 · コンテキスト上限 %3 · 量子化 %4</translation>
        </message>
        <message>
            <source>unavailable</source>
            <translation>利用不可</translation>
        </message>
        <message>
            <source>Ollama returned HTTP %1. Check the server address and configuration.</source>
            <translation>Ollama が HTTP %1 を返しました。サーバーアドレスと設定を確認してください。</translation>
        </message>
        <message>
            <source>Use an HTTP address on this computer, such as http://127.0.0.1:11434.</source>
            <translation>このコンピュータ上の HTTP アドレスを使ってください（例: http://127.0.0.1:11434）。</translation>
        </message>
        <message>
            <source>Ollama server unavailable. Open Ollama and check the server address.</source>
            <translation>Ollama サーバーに接続できません。Ollama を開き、サーバーアドレスを確認してください。</translation>
        </message>
        <message>
            <source>This server did not return an Ollama model listing.</source>
            <translation>このサーバーは Ollama のモデル一覧を返しませんでした。</translation>
        </message>
        <message>
            <source>Connecting to %1…</source>
            <translation>%1 に接続中…</translation>
        </message>
        <message>
            <source>no response</source>
            <translation>応答なし</translation>
        </message>
        <message>
            <source>Too many requests; Quibcrest asks again later.</source>
            <translation>リクエストが多すぎます。Quibcrest は後で再試行します。</translation>
        </message>
        <message>
            <source>Sign-in needed.</source>
            <translation>サインインが必要です。</translation>
        </message>
        <message>
            <source>Access to the saved login was refused.</source>
            <translation>保存されたログインへのアクセスが拒否されました。</translation>
        </message>
        <message>
            <source>The saved login has expired.</source>
            <translation>保存されたログインの有効期限が切れました。</translation>
        </message>
        <message>
            <source>The saved login was emptied by its owner.</source>
            <translation>保存されたログインは所有者によって消去されました。</translation>
        </message>
        <message>
            <source>The service could not be reached.</source>
            <translation>サービスに接続できません。</translation>
        </message>
        <message>
            <source>The request was cancelled.</source>
            <translation>リクエストは取り消されました。</translation>
        </message>
        <message>
            <source>unknown error</source>
            <translation>不明なエラー</translation>
        </message>
    </context>
</TS>
