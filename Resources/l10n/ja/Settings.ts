<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
    <context>
        <name>Quibcrest</name>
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
            <source>Tray</source>
            <translation>システムトレイ</translation>
        </message>
        <message>
            <source>A small icon in the tray instead, and nothing in the taskbar.</source>
            <translation>代わりにシステムトレイに小さなアイコンを表示し、タスクバーには何も表示しません。</translation>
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
            <source>The notch appears on one display only.</source>
            <translation>ノッチは1台のディスプレイにのみ表示されます。</translation>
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
            <source>Nothing on screen. The readings stay in the tray menu when App icon is Tray. Otherwise, open Quibcrest again from the applications menu to bring these settings back.</source>
            <translation>画面には何も表示されません。「アプリアイコン」が「システムトレイ」の場合、数値はシステムトレイのメニューに表示されます。それ以外の場合は、アプリケーションメニューからQuibcrestをもう一度開くとこの設定に戻れます。</translation>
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
            <source>Linux refused this — try moving Quibcrest to the applications folder.</source>
            <translation>Linux が拒否しました — Quibcrest をアプリケーションフォルダに移動してみてください。</translation>
        </message>
        <message>
            <source>Sun</source>
            <translation>日</translation>
        </message>
        <message>
            <source>Mon</source>
            <translation>月</translation>
        </message>
        <message>
            <source>Tue</source>
            <translation>火</translation>
        </message>
        <message>
            <source>Wed</source>
            <translation>水</translation>
        </message>
        <message>
            <source>Thu</source>
            <translation>木</translation>
        </message>
        <message>
            <source>Fri</source>
            <translation>金</translation>
        </message>
        <message>
            <source>Sat</source>
            <translation>土</translation>
        </message>
        <message>
            <source>Window %1</source>
            <translation>時間帯 %1</translation>
        </message>
        <message>
            <source>Selected</source>
            <translation>選択中</translation>
        </message>
        <message>
            <source>Not selected</source>
            <translation>未選択</translation>
        </message>
        <message>
            <source>Opens %1, which is where this account is signed in.</source>
            <translation>このアカウントでサインインしている %1 を開きます。</translation>
        </message>
        <message>
            <source>Opens %1 in your browser. That site has its own sign-in, separate from the credential read here.</source>
            <translation>%1 をブラウザで開きます。そのサイトには、ここで読み取る資格情報とは別のサインインがあります。</translation>
        </message>
        <message>
            <source>Allow access…</source>
            <translation>アクセスを許可…</translation>
        </message>
        <message>
            <source>Switch…</source>
            <translation>切り替え…</translation>
        </message>
        <message>
            <source>Notch reads</source>
            <translation>ノッチの表示</translation>
        </message>
        <message>
            <source>Model data</source>
            <translation>モデルデータ</translation>
        </message>
        <message>
            <source>Choose which limit appears in the main notch for Antigravity.</source>
            <translation>Antigravity のメインノッチに表示する制限を選びます。</translation>
        </message>
        <message>
            <source>None</source>
            <translation>なし</translation>
        </message>
        <message>
            <source>Monthly budget</source>
            <translation>月間予算</translation>
        </message>
        <message>
            <source>tokens</source>
            <translation>トークン</translation>
        </message>
        <message>
            <source>Fills the ring against a ceiling you choose; Google publishes none for an API key.</source>
            <translation>選んだ上限に対してリングを満たします。Google は API キーの上限を公開していません。</translation>
        </message>
        <message>
            <source>Ollama API key</source>
            <translation>Ollama API キー</translation>
        </message>
        <message>
            <source>Paste your key</source>
            <translation>キーを貼り付け</translation>
        </message>
        <message>
            <source>International</source>
            <translation>国際版</translation>
        </message>
        <message>
            <source>China mainland</source>
            <translation>中国本土</translation>
        </message>
        <message>
            <source>Region</source>
            <translation>リージョン</translation>
        </message>
        <message>
            <source>MiniMax Coding Plan key</source>
            <translation>MiniMax Coding Plan キー</translation>
        </message>
        <message>
            <source>Cookie header (optional)</source>
            <translation>Cookie ヘッダー（任意）</translation>
        </message>
        <message>
            <source>Cookie: …</source>
            <translation>Cookie: …</translation>
        </message>
        <message>
            <source>Sign in to MiniMax in Quibcrest, or paste a Coding Plan key. A Cookie header is optional. Quibcrest never reads a browser's cookies.</source>
            <translation>Quibcrest で MiniMax にサインインするか、Coding Plan キーを貼り付けてください。Cookie ヘッダーは任意です。Quibcrest がブラウザの Cookie を読むことはありません。</translation>
        </message>
        <message>
            <source>Quibcrest cannot read %1 in this version yet.</source>
            <translation>このバージョンの Quibcrest はまだ %1 を読み取れません。</translation>
        </message>
        <message>
            <source>Show or hide this model in the notch. It stays loaded in %1.</source>
            <translation>このモデルをノッチに表示または非表示にします。%1 には読み込まれたままです。</translation>
        </message>
        <message>
            <source>Switch off to stop reading %1 and forget its readings. %2</source>
            <translation>オフにすると %1 の読み取りをやめ、その値を消去します。%2</translation>
        </message>
        <message>
            <source>Switch on to sign in and read %1 again.</source>
            <translation>オンにするとサインインして %1 を再び読み取ります。</translation>
        </message>
        <message>
            <source>Drag to reorder. The notch draws the rings in this order.</source>
            <translation>ドラッグで並べ替え。ノッチはこの順にリングを描きます。</translation>
        </message>
        <message>
            <source>Switch this on to give it a ring in the notch.</source>
            <translation>オンにするとノッチにリングが追加されます。</translation>
        </message>
        <message>
            <source>Alerts for %1 are muted. Click to unmute.</source>
            <translation>%1 の通知はミュート中です。クリックで解除します。</translation>
        </message>
        <message>
            <source>Alert when %1 crosses 80% and 100% of a limit.</source>
            <translation>%1 が制限の 80% と 100% を超えたら通知します。</translation>
        </message>
        <message>
            <source>Asks the keyring for %1's saved login again. Deny stops Quibcrest reading it until you ask again.</source>
            <translation>%1 の保存済みログインをキーリングにもう一度問い合わせます。「拒否」にすると、再度依頼するまで Quibcrest は読み取りません。</translation>
        </message>
        <message>
            <source>%1 %2 · via %3</source>
            <translation>%1 %2 · %3 経由</translation>
        </message>
        <message>
            <source>Hidden from the notch · Loaded in %1</source>
            <translation>ノッチで非表示 · %1 に読み込み済み</translation>
        </message>
        <message>
            <source>Not available in this version of Quibcrest yet.</source>
            <translation>このバージョンの Quibcrest ではまだ利用できません。</translation>
        </message>
        <message>
            <source>Signed out — nothing is read, and no readings are kept.</source>
            <translation>サインアウト済み — 何も読み取らず、値も保持しません。</translation>
        </message>
        <message>
            <source>Quibcrest is not reading %1's saved login. Choose Allow access… above and answer Allow.</source>
            <translation>Quibcrest は %1 の保存済みログインを読み取っていません。上の「アクセスを許可…」を選び、「許可」と答えてください。</translation>
        </message>
        <message>
            <source>%1 usage needs its sign-in renewed — run `claude` once in a terminal.</source>
            <translation>%1 のサインインを更新する必要があります — ターミナルで `claude` を一度実行してください。</translation>
        </message>
        <message>
            <source>Connect an assistant to get started</source>
            <translation>アシスタントを接続して始めましょう</translation>
        </message>
        <message>
            <source>Quibcrest reads usage from tools already signed in on this computer — it never asks for your password. Install and sign in to any of Claude Code (the terminal tool, not the Claude app), Cursor (the editor or cursor-agent), Codex, Antigravity, GLM, Grok, OpenCode, Command Code, GitHub Copilot, Kimi Code, Kiro or a Gemini API key (via Gemini CLI, OpenCode or Hermes), and its ring appears in the notch.</source>
            <translation>Quibcrest は、このコンピュータですでにサインインしているツールから使用量を読み取ります — パスワードを尋ねることはありません。Claude Code（Claude アプリではなくターミナルツール）、Cursor（エディタまたは cursor-agent）、Codex、Antigravity、GLM、Grok、OpenCode、Command Code、GitHub Copilot、Kimi Code、Kiro、または Gemini API キー（Gemini CLI、OpenCode、Hermes 経由）のいずれかをインストールしてサインインすると、そのリングがノッチに表示されます。</translation>
        </message>
        <message>
            <source>Linux may ask before Quibcrest reads Claude Code's, Antigravity's or cursor-agent's saved login. Background refreshes never show that question; it appears only when you click Allow access…, and Deny stops Quibcrest reading that login until you ask again.</source>
            <translation>Quibcrest が Claude Code、Antigravity、cursor-agent の保存済みログインを読む前に、Linux が確認することがあります。バックグラウンドの更新ではこの確認は表示されず、「アクセスを許可…」をクリックしたときだけ表示されます。「拒否」にすると、再度依頼するまで Quibcrest はそのログインを読み取りません。</translation>
        </message>
        <message>
            <source>Connected</source>
            <translation>接続済み</translation>
        </message>
        <message>
            <source>Not connected</source>
            <translation>未接続</translation>
        </message>
        <message>
            <source>Most readings are borrowed from a tool that already holds the account. DeepSeek and MiniMax are the exceptions: clicking Sign in opens a Quibcrest window for that account, and signing out here clears only that session and its saved reading.</source>
            <translation>ほとんどの値は、すでにアカウントを持つツールから借りています。例外は DeepSeek と MiniMax です。「サインイン」をクリックするとそのアカウント用の Quibcrest ウインドウが開き、ここでサインアウトするとそのセッションと保存された値だけが消去されます。</translation>
        </message>
        <message>
            <source>These have no ring to place. Switch one on and it joins the end of the list above.</source>
            <translation>これらには配置するリングがありません。オンにすると上のリストの末尾に加わります。</translation>
        </message>
        <message>
            <source>Nothing is connected, so the notch has no rings to draw.</source>
            <translation>何も接続されていないため、ノッチに描くリングがありません。</translation>
        </message>
        <message>
            <source>The notch draws these in this order. Drag one by its handle to move it.</source>
            <translation>ノッチはこの順に描きます。ハンドルをドラッグして移動できます。</translation>
        </message>
        <message>
            <source>Moves to the display containing the window receiving keyboard input.</source>
            <translation>キーボード入力を受けているウインドウのあるディスプレイに移動します。</translation>
        </message>
        <message>
            <source>Pinned to %1.</source>
            <translation>%1 に固定。</translation>
        </message>
        <message>
            <source>That display is disconnected. Quibcrest follows the active window until it returns.</source>
            <translation>そのディスプレイは接続されていません。戻るまで Quibcrest はアクティブなウインドウに従います。</translation>
        </message>
        <message>
            <source>Notch</source>
            <translation>ノッチ</translation>
        </message>
        <message>
            <source>Reset time</source>
            <translation>リセット時刻</translation>
        </message>
        <message>
            <source>Show usage pace</source>
            <translation>使用ペースを表示</translation>
        </message>
        <message>
            <source>Compares each timed allowance with the time left until reset, showing quota in deficit or held in reserve.</source>
            <translation>時間制限のある各枠をリセットまでの残り時間と比べ、使いすぎか余裕があるかを示します。</translation>
        </message>
        <message>
            <source>Show Spark and code review</source>
            <translation>Spark とコードレビューを表示</translation>
        </message>
        <message>
            <source>The ring still follows the main Codex window. Spark and code review stay in the hover card.</source>
            <translation>リングは引き続き Codex のメインウインドウに従います。Spark とコードレビューはホバーカードに残ります。</translation>
        </message>
        <message>
            <source>Weekly ring</source>
            <translation>週間リング</translation>
        </message>
        <message>
            <source>Dashed weekly ring</source>
            <translation>破線の週間リング</translation>
        </message>
        <message>
            <source>Claude daily pace ring</source>
            <translation>Claude 日次ペースリング</translation>
        </message>
        <message>
            <source>Claude's main ring shows today's share of the weekly limit — a seventh a day, counted from the weekly reset — instead of the session. The session moves to the thin ring and the card; alerts follow the daily ring.</source>
            <translation>Claude のメインリングは、セッションの代わりに週間制限のうち今日の分（週間リセットから数えて 1 日あたり 7 分の 1）を示します。セッションは細いリングとカードに移り、通知は日次リングに従います。</translation>
        </message>
        <message>
            <source>Fold for full-screen apps</source>
            <translation>フルスクリーンアプリでは折りたたむ</translation>
        </message>
        <message>
            <source>The notch folds away while a full-screen app is frontmost, and returns when you leave it. Off keeps it in place over full-screen apps.</source>
            <translation>フルスクリーンアプリが最前面にある間はノッチが折りたたまれ、離れると戻ります。オフにするとフルスクリーンアプリの上でもそのまま表示されます。</translation>
        </message>
        <message>
            <source>Edge</source>
            <translation>端</translation>
        </message>
        <message>
            <source>Preset</source>
            <translation>プリセット</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>カスタム</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>サイズ</translation>
        </message>
        <message>
            <source>Scales the whole surface — rings, text and tooltip together — so the proportions stay as drawn. 100% is the size the notch was designed at.</source>
            <translation>リング、テキスト、ツールチップをまとめて全体を拡大縮小し、描かれたとおりの比率を保ちます。100% はノッチの設計時のサイズです。</translation>
        </message>
        <message>
            <source>Preset size</source>
            <translation>プリセットサイズ</translation>
        </message>
        <message>
            <source>Recentre</source>
            <translation>中央に戻す</translation>
        </message>
        <message>
            <source>Hold Alt and drag the notch to slide it along its edge. Each edge remembers where you left it.</source>
            <translation>Alt を押しながらノッチをドラッグすると、端に沿って移動できます。端ごとに置いた位置を記憶します。</translation>
        </message>
        <message>
            <source>Show move handle</source>
            <translation>移動ハンドルを表示</translation>
        </message>
        <message>
            <source>The arc above the notch. Hold it to carry the notch to another edge — Edge above does the same.</source>
            <translation>ノッチ上の弧です。押したまま動かすとノッチを別の端へ運べます。上の「端」でも同じことができます。</translation>
        </message>
        <message>
            <source>Displays</source>
            <translation>ディスプレイ</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>ディスプレイ</translation>
        </message>
        <message>
            <source>Usage Limits</source>
            <translation>使用制限</translation>
        </message>
        <message>
            <source>Watch limit</source>
            <translation>注意レベル</translation>
        </message>
        <message>
            <source>Critical limit</source>
            <translation>危険レベル</translation>
        </message>
        <message>
            <source>Reset to defaults</source>
            <translation>デフォルトに戻す</translation>
        </message>
        <message>
            <source>App</source>
            <translation>アプリ</translation>
        </message>
        <message>
            <source>Accent color</source>
            <translation>アクセントカラー</translation>
        </message>
        <message>
            <source>App icon</source>
            <translation>アプリアイコン</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>言語</translation>
        </message>
        <message>
            <source>Follow active window</source>
            <translation>アクティブなウインドウに従う</translation>
        </message>
        <message>
            <source>Unavailable display</source>
            <translation>利用できないディスプレイ</translation>
        </message>
        <message>
            <source>Peak/off-peak pricing</source>
            <translation>ピーク/オフピーク料金</translation>
        </message>
        <message>
            <source>Show DeepSeek pricing</source>
            <translation>DeepSeek の料金を表示</translation>
        </message>
        <message>
            <source>Shows the current billing phase and the next peak/off-peak change on the DeepSeek usage card.</source>
            <translation>DeepSeek の使用量カードに現在の課金フェーズと、次のピーク/オフピークの切り替えを表示します。</translation>
        </message>
        <message>
            <source>Peak rule</source>
            <translation>ピークのルール</translation>
        </message>
        <message>
            <source>The schedule is maintained locally because it cannot be read reliably from an official API. Times below are UTC; the card converts the next change to your local time.</source>
            <translation>公式 API から確実に読み取れないため、スケジュールはローカルで管理しています。以下の時刻は UTC です。カードでは次の切り替えを現地時刻に変換します。</translation>
        </message>
        <message>
            <source>Peak days</source>
            <translation>ピークの曜日</translation>
        </message>
        <message>
            <source>Add peak window</source>
            <translation>ピーク時間帯を追加</translation>
        </message>
        <message>
            <source>Restore current default rule</source>
            <translation>現在のデフォルトルールに戻す</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>開始</translation>
        </message>
        <message>
            <source>End</source>
            <translation>終了</translation>
        </message>
        <message>
            <source>to</source>
            <translation>〜</translation>
        </message>
        <message>
            <source>Remove peak window</source>
            <translation>ピーク時間帯を削除</translation>
        </message>
        <message>
            <source>Open Quibcrest at login</source>
            <translation>ログイン時に Quibcrest を開く</translation>
        </message>
        <message>
            <source>Swaps the icon for each chosen provider's five-hour limit — how much is used and how long until it resets.</source>
            <translation>アイコンを、選んだ各プロバイダの 5 時間制限（使用量とリセットまでの時間）に置き換えます。</translation>
        </message>
        <message>
            <source>Show weekly limit in the tray</source>
            <translation>システムトレイに週間制限を表示</translation>
        </message>
        <message>
            <source>Adds a compact weekly-usage ring around each chosen provider that publishes it.</source>
            <translation>公開している選択プロバイダそれぞれの周りに、小さな週間使用量リングを追加します。</translation>
        </message>
        <message>
            <source>Past two, each shows its share alone and the countdowns move to the tooltip. Past four, the rest are in the menu.</source>
            <translation>3 つ以上では各自の割合だけを表示し、カウントダウンはツールチップに移ります。5 つ以上では残りがメニューに入ります。</translation>
        </message>
        <message>
            <source>Shows %1's five-hour limit in the tray. Quibcrest reads it either way.</source>
            <translation>%1 の 5 時間制限をシステムトレイに表示します。Quibcrest はどちらの場合も読み取ります。</translation>
        </message>
        <message>
            <source>Nothing Quibcrest reads has a five-hour limit to show yet. Claude and Codex do — switch one on in Accounts.</source>
            <translation>Quibcrest が読み取るものには、まだ表示できる 5 時間制限がありません。Claude と Codex にはあります — 「アカウント」でどちらかをオンにしてください。</translation>
        </message>
        <message>
            <source>Leaving a provider out keeps it out of the tray only — Quibcrest still reads it. With none chosen, the icon comes back.</source>
            <translation>プロバイダを外してもシステムトレイに表示されなくなるだけで、Quibcrest は読み取り続けます。何も選ばないとアイコンが戻ります。</translation>
        </message>
        <message>
            <source>Play %1</source>
            <translation>%1 を再生</translation>
        </message>
        <message>
            <source>%1 (missing)</source>
            <translation>%1（見つかりません）</translation>
        </message>
        <message>
            <source>When a session ends</source>
            <translation>セッション終了時</translation>
        </message>
        <message>
            <source>Open the notch for a moment</source>
            <translation>ノッチを少しの間開く</translation>
        </message>
        <message>
            <source>For</source>
            <translation>表示時間</translation>
        </message>
        <message>
            <source>Play a sound</source>
            <translation>サウンドを再生</translation>
        </message>
        <message>
            <source>Finished</source>
            <translation>完了</translation>
        </message>
        <message>
            <source>Waiting on you</source>
            <translation>あなたの入力待ち</translation>
        </message>
        <message>
            <source>Quibcrest already knows the moment an agent stops working or stops to ask you something. Clicking the notch while it is open brings that session's app to the front — the app, not the tab: only some terminals let anything outside them choose a tab, so the tooltip names the session instead.</source>
            <translation>Quibcrest は、エージェントが作業をやめた瞬間や質問のために止まった瞬間をすでに把握しています。開いているノッチをクリックすると、そのセッションのアプリが前面に出ます — タブではなくアプリです。外部からタブを選べる端末は一部だけなので、代わりにツールチップにセッション名を表示します。</translation>
        </message>
        <message>
            <source>The sound plays as a desktop event sound, so the system-sounds volume in the desktop's sound settings sets how loud it is.</source>
            <translation>サウンドはデスクトップのイベント音として再生されるため、音量はデスクトップのサウンド設定にあるシステム音の音量で決まります。</translation>
        </message>
        <message>
            <source>When a limit is reached</source>
            <translation>制限に達したとき</translation>
        </message>
        <message>
            <source>Show notification for session limit</source>
            <translation>セッション制限の通知を表示</translation>
        </message>
        <message>
            <source>Show notification for weekly limit</source>
            <translation>週間制限の通知を表示</translation>
        </message>
        <message>
            <source>Alert sound</source>
            <translation>アラート音</translation>
        </message>
        <message>
            <source>Preview session limit alert</source>
            <translation>セッション制限アラートをプレビュー</translation>
        </message>
        <message>
            <source>Preview weekly limit alert</source>
            <translation>週間制限アラートをプレビュー</translation>
        </message>
        <message>
            <source>Displays a notification card from the side of the notch when a provider's session or weekly usage limit is reached.</source>
            <translation>プロバイダのセッション制限または週間制限に達したとき、ノッチの横から通知カードを表示します。</translation>
        </message>
        <message>
            <source>When a limit resets</source>
            <translation>制限がリセットされたとき</translation>
        </message>
        <message>
            <source>Show notification from notch</source>
            <translation>ノッチから通知を表示</translation>
        </message>
        <message>
            <source>Reset sound</source>
            <translation>リセット音</translation>
        </message>
        <message>
            <source>Preview notification</source>
            <translation>通知をプレビュー</translation>
        </message>
        <message>
            <source>Displays a notification card from the side of the notch when a provider's usage limit resets.</source>
            <translation>プロバイダの使用制限がリセットされたとき、ノッチの横から通知カードを表示します。</translation>
        </message>
        <message>
            <source>Threshold alerts</source>
            <translation>しきい値アラート</translation>
        </message>
        <message>
            <source>A system notification the moment a provider's headline limit crosses 80%, and again at 100% — once per crossing, and again only after the window rolls over. Mute one from the bell beside its row in Accounts.</source>
            <translation>プロバイダの主要な制限が 80% を超えた瞬間と、100% に達したときにシステム通知を出します — 超えるたびに 1 回、期間が切り替わるまで再通知しません。「アカウント」の各行の横にあるベルでミュートできます。</translation>
        </message>
        <message>
            <source>%1%</source>
            <translation>%1%</translation>
        </message>
        <message>
            <source>Accounts</source>
            <translation>アカウント</translation>
        </message>
        <message>
            <source>Choose which providers the notch reads.</source>
            <translation>ノッチが読み取るプロバイダを選びます。</translation>
        </message>
        <message>
            <source>Peak and off-peak pricing for your DeepSeek spend.</source>
            <translation>DeepSeek の支出に対するピーク/オフピーク料金。</translation>
        </message>
        <message>
            <source>Models running in Ollama on this computer.</source>
            <translation>このコンピュータの Ollama で実行中のモデル。</translation>
        </message>
        <message>
            <source>Models loaded in LM Studio on this computer.</source>
            <translation>このコンピュータの LM Studio に読み込まれたモデル。</translation>
        </message>
        <message>
            <source>OpenAI-compatible APIs, local runtimes and custom proxies.</source>
            <translation>OpenAI 互換の API、ローカルランタイム、カスタムプロキシ。</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>外観</translation>
        </message>
        <message>
            <source>How the notch looks and where it sits.</source>
            <translation>ノッチの見た目と位置。</translation>
        </message>
        <message>
            <source>Notifications</source>
            <translation>通知</translation>
        </message>
        <message>
            <source>What Quibcrest tells you, and when.</source>
            <translation>Quibcrest が何をいつ知らせるか。</translation>
        </message>
        <message>
            <source>General</source>
            <translation>一般</translation>
        </message>
        <message>
            <source>Startup, updates and everything else.</source>
            <translation>起動、アップデート、その他すべて。</translation>
        </message>
        <message>
            <source>Connection</source>
            <translation>接続</translation>
        </message>
        <message>
            <source>Quibcrest Settings</source>
            <translation>Quibcrest 設定</translation>
        </message>
    </context>
</TS>
