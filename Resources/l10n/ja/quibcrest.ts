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
            <source>Resetting…</source>
            <translation>リセット中…</translation>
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
            <source>Matches this computer's preferred language.</source>
            <translation>このコンピュータの優先する言語に合わせます。</translation>
        </message>
        <message>
            <source>Quibcrest uses this language even if this computer does not.</source>
            <translation>このコンピュータの言語に関係なく、Quibcrestではこの言語を使用します。</translation>
        </message>
        <message>
            <source>Follow System</source>
            <translation>システムに従う</translation>
        </message>
        <message>
            <source>Device accent color</source>
            <translation>デバイスのアクセントカラー</translation>
        </message>
        <message>
            <source>Automatic</source>
            <translation>自動</translation>
        </message>
        <message>
            <source>5-Hour Limit</source>
            <translation>5時間制限</translation>
        </message>
        <message>
            <source>Weekly Limit</source>
            <translation>週間制限</translation>
        </message>
        <message>
            <source>Gemini Models</source>
            <translation>Geminiモデル</translation>
        </message>
        <message>
            <source>Claude and GPT models</source>
            <translation>ClaudeおよびGPTモデル</translation>
        </message>
        <message>
            <source>Taskbar</source>
            <translation>タスクバー</translation>
        </message>
        <message>
            <source>A normal app icon in the taskbar while Quibcrest is running.</source>
            <translation>Quibcrestの実行中、タスクバーに通常のアプリアイコンを表示します。</translation>
        </message>
        <message>
            <source>Menu bar</source>
            <translation>メニューバー</translation>
        </message>
        <message>
            <source>A small icon in the menu bar instead, and nothing in the taskbar.</source>
            <translation>代わりにメニューバーに小さなアイコンを表示し、タスクバーには何も表示しません。</translation>
        </message>
        <message>
            <source>Neither</source>
            <translation>どちらもなし</translation>
        </message>
        <message>
            <source>No icon anywhere. Open Quibcrest again from the applications menu to bring these settings back.</source>
            <translation>アイコンはどこにも表示されません。この設定に戻るには、アプリケーションメニューからQuibcrestをもう一度開いてください。</translation>
        </message>
        <message>
            <source>Main display</source>
            <translation>メインディスプレイ</translation>
        </message>
        <message>
            <source>The notch appears only on the display with the menu bar.</source>
            <translation>ノッチはメニューバーのあるディスプレイにのみ表示されます。</translation>
        </message>
        <message>
            <source>All displays</source>
            <translation>すべてのディスプレイ</translation>
        </message>
        <message>
            <source>Each display gets its own notch, and hovering one opens only that one.</source>
            <translation>ディスプレイごとにノッチが表示され、ポインタを置いたノッチだけが開きます。</translation>
        </message>
        <message>
            <source>Small</source>
            <translation>小</translation>
        </message>
        <message>
            <source>Takes the least room on the edge. Readable, but not from across the desk.</source>
            <translation>画面端のスペースを最小限に抑えます。読み取れますが、机の向こう側からは読めません。</translation>
        </message>
        <message>
            <source>Medium</source>
            <translation>中</translation>
        </message>
        <message>
            <source>The size the notch was drawn at.</source>
            <translation>ノッチ本来のデザインのサイズです。</translation>
        </message>
        <message>
            <source>Large</source>
            <translation>大</translation>
        </message>
        <message>
            <source>Easier to read at a glance, and harder to ignore.</source>
            <translation>ひと目で読みやすく、見逃しにくくなります。</translation>
        </message>
        <message>
            <source>Liquid Glass</source>
            <translation>Liquid Glass</translation>
        </message>
        <message>
            <source>System Liquid Glass. Follows this computer's Appearance settings, including Clear or Tinted glass and light or dark mode.</source>
            <translation>システムのLiquid Glass。クリア／色付きのガラスやライト／ダークモードなど、このコンピュータの外観設定に従います。</translation>
        </message>
        <message>
            <source>Dark glass</source>
            <translation>ダークガラス</translation>
        </message>
        <message>
            <source>Liquid Glass tinted black. Always dark, whatever this computer's appearance.</source>
            <translation>黒く色付けしたLiquid Glass。このコンピュータの外観にかかわらず、常にダーク表示です。</translation>
        </message>
        <message>
            <source>Solid black</source>
            <translation>ソリッドブラック</translation>
        </message>
        <message>
            <source>The original opaque black notch. Always dark, whatever this computer's appearance.</source>
            <translation>元の不透明な黒いノッチ。このコンピュータの外観にかかわらず、常にダーク表示です。</translation>
        </message>
        <message>
            <source>Always show</source>
            <translation>常に表示</translation>
        </message>
        <message>
            <source>The notch stays open with every reading visible.</source>
            <translation>ノッチが開いたままになり、すべての数値が表示されます。</translation>
        </message>
        <message>
            <source>Show on hover</source>
            <translation>ポインタを置いたときに表示</translation>
        </message>
        <message>
            <source>A small pill at the screen edge that opens when you reach it.</source>
            <translation>画面端に小さなピル型の表示が置かれ、ポインタが届くと開きます。</translation>
        </message>
        <message>
            <source>Hide</source>
            <translation>非表示</translation>
        </message>
        <message>
            <source>Nothing on screen. The readings stay in the menu bar menu when App icon is Menu bar. Otherwise, open Quibcrest again from the applications menu to bring these settings back.</source>
            <translation>画面には何も表示されません。「アプリアイコン」が「メニューバー」の場合、数値はメニューバーのメニューに表示されます。それ以外の場合は、アプリケーションメニューからQuibcrestをもう一度開くとこの設定に戻れます。</translation>
        </message>
        <message>
            <source>3 seconds</source>
            <translation>3秒</translation>
        </message>
        <message>
            <source>Long enough to notice, short enough to ignore.</source>
            <translation>気づくには十分で、気にならない程度の長さです。</translation>
        </message>
        <message>
            <source>5 seconds</source>
            <translation>5秒</translation>
        </message>
        <message>
            <source>Long enough to read the session's name and reach for it.</source>
            <translation>セッション名を読んでクリックするのに十分な長さです。</translation>
        </message>
        <message>
            <source>10 seconds</source>
            <translation>10秒</translation>
        </message>
        <message>
            <source>Stays until you have had a chance to look up.</source>
            <translation>顔を上げて確認できるまで表示されたままになります。</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>オフ</translation>
        </message>
        <message>
            <source>One ring per provider, showing the headline limit. The weekly allowance stays in the hover card.</source>
            <translation>プロバイダごとに1つのリングで主要な制限を表示します。週間の使用枠は、ポインタを置いたときのカードに表示されます。</translation>
        </message>
        <message>
            <source>Inside</source>
            <translation>内側</translation>
        </message>
        <message>
            <source>A thinner ring for the weekly limit, drawn inside the main one. It shares the gap with the working indicator.</source>
            <translation>週間制限を示す細いリングをメインのリングの内側に描きます。作業中インジケータと隙間を共有します。</translation>
        </message>
        <message>
            <source>Outside</source>
            <translation>外側</translation>
        </message>
        <message>
            <source>A thinner ring for the weekly limit, drawn around the main one, in the margin between the ring and the notch edge.</source>
            <translation>週間制限を示す細いリングを、メインのリングの外側、リングとノッチの縁の間の余白に描きます。</translation>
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
            <source>Linux refused this — try moving Quibcrest to the applications folder.</source>
            <translation>Linux が拒否しました — Quibcrest をアプリケーションフォルダに移動してみてください。</translation>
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
            <source>No reading</source>
            <translation>データなし</translation>
        </message>
        <message>
            <source>%1 used</source>
            <translation>%1使用済み</translation>
        </message>
        <message>
            <source>Waiting for the first reading…</source>
            <translation>最初のデータを待っています…</translation>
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
            <source>Command not found: %1</source>
            <translation>コマンドが見つかりません: %1</translation>
        </message>
        <message>
            <source>Could not start %1: %2</source>
            <translation>%1を起動できませんでした: %2</translation>
        </message>
        <message>
            <source>%1 timed out after %2 seconds.</source>
            <translation>%1は%2秒でタイムアウトしました。</translation>
        </message>
        <message>
            <source>%1 printed too much output.</source>
            <translation>%1の出力が多すぎます。</translation>
        </message>
        <message>
            <source>%1 was terminated by signal %2.</source>
            <translation>%1はシグナル%2で終了しました。</translation>
        </message>
        <message>
            <source>%1 exited with status %2.</source>
            <translation>%1はステータス%2で終了しました。</translation>
        </message>
        <message>
            <source>Opus</source>
            <translation>Opus</translation>
        </message>
        <message>
            <source>Sonnet</source>
            <translation>Sonnet</translation>
        </message>
        <message>
            <source>Scoped</source>
            <translation>モデル別</translation>
        </message>
        <message>
            <source>5-hour limit</source>
            <translation>5時間制限</translation>
        </message>
        <message>
            <source>5-hour</source>
            <translation>5時間</translation>
        </message>
        <message>
            <source>Weekly</source>
            <translation>週間</translation>
        </message>
        <message>
            <source>Show limit information in menu bar</source>
            <translation>メニューバーに制限情報を表示</translation>
        </message>
        <message>
            <source>Refresh all</source>
            <translation>すべて更新</translation>
        </message>
        <message>
            <source>Settings…</source>
            <translation>設定…</translation>
        </message>
        <message>
            <source>Quit Quibcrest</source>
            <translation>Quibcrestを終了</translation>
        </message>
        <message>
            <source>Thinking</source>
            <translation>思考中</translation>
        </message>
        <message>
            <source>Context </source>
            <translation>コンテキスト </translation>
        </message>
        <message>
            <source>Today </source>
            <translation>今日 </translation>
        </message>
        <message>
            <source>Quibcrest</source>
            <translation>Quibcrest</translation>
        </message>
        <message>
            <source>Claude answered, but listed no usage limits for this account. Some Enterprise and team plans don't report them.</source>
            <translation>Claude から応答はありましたが、このアカウントの使用制限は含まれていませんでした。Enterprise やチームの一部のプランでは報告されません。</translation>
        </message>
        <message>
            <source>Run `%1` once — it signs in and is what these readings come from. Use /login there to change account.</source>
            <translation>`%1` を一度実行してください — サインインされ、この値の取得元になります。アカウントを切り替えるにはそこで /login を使います。</translation>
        </message>
        <message>
            <source>The service's answer was too large to read.</source>
            <translation>サービスの応答が大きすぎるため、読み取れませんでした。</translation>
        </message>
    </context>
</TS>
