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
            <translation type="unfinished" />
        </message>
        <message>
            <source>Not selected</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Opens %1, which is where this account is signed in.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Opens %1 in your browser. That site has its own sign-in, separate from the credential read here.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Allow access…</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Switch…</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Notch reads</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Model data</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Choose which limit appears in the main notch for Antigravity.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>None</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Monthly budget</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>tokens</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Fills the ring against a ceiling you choose; Google publishes none for an API key.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ollama API key</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Paste your key</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>International</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>China mainland</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Region</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>MiniMax Coding Plan key</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cookie header (optional)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cookie: …</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Sign in to MiniMax in Quibcrest, or paste a Coding Plan key. A Cookie header is optional. Quibcrest never reads a browser's cookies.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Quibcrest cannot read %1 in this version yet.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Show or hide this model in the notch. It stays loaded in %1.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Switch off to stop reading %1 and forget its readings. %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Switch on to sign in and read %1 again.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Drag to reorder. The notch draws the rings in this order.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Switch this on to give it a ring in the notch.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Alerts for %1 are muted. Click to unmute.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Alert when %1 crosses 80% and 100% of a limit.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Asks the keyring for %1's saved login again. Deny stops Quibcrest reading it until you ask again.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 %2 · via %3</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Hidden from the notch · Loaded in %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Not available in this version of Quibcrest yet.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Signed out — nothing is read, and no readings are kept.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Quibcrest is not reading %1's saved login. Choose Allow access… above and answer Allow.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 usage needs its sign-in renewed — run `claude` once in a terminal.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Connect an assistant to get started</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Quibcrest reads usage from tools already signed in on this computer — it never asks for your password. Install and sign in to any of Claude Code (the terminal tool, not the Claude app), Cursor (the editor or cursor-agent), Codex, Antigravity, GLM, Grok, OpenCode, Command Code, GitHub Copilot, Kimi Code, Kiro or a Gemini API key (via Gemini CLI, OpenCode or Hermes), and its ring appears in the notch.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Linux may ask before Quibcrest reads Claude Code's, Antigravity's or cursor-agent's saved login. Background refreshes never show that question; it appears only when you click Allow access…, and Deny stops Quibcrest reading that login until you ask again.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Connected</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Not connected</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Most readings are borrowed from a tool that already holds the account. DeepSeek and MiniMax are the exceptions: clicking Sign in opens a Quibcrest window for that account, and signing out here clears only that session and its saved reading.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>These have no ring to place. Switch one on and it joins the end of the list above.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Nothing is connected, so the notch has no rings to draw.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The notch draws these in this order. Drag one by its handle to move it.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Moves to the display containing the window receiving keyboard input.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Pinned to %1.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>That display is disconnected. Quibcrest follows the active window until it returns.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Notch</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Reset time</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Show usage pace</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Compares each timed allowance with the time left until reset, showing quota in deficit or held in reserve.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Show Spark and code review</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The ring still follows the main Codex window. Spark and code review stay in the hover card.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Weekly ring</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Dashed weekly ring</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Claude daily pace ring</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Claude's main ring shows today's share of the weekly limit — a seventh a day, counted from the weekly reset — instead of the session. The session moves to the thin ring and the card; alerts follow the daily ring.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Fold for full-screen apps</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The notch folds away while a full-screen app is frontmost, and returns when you leave it. Off keeps it in place over full-screen apps.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Edge</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Preset</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Custom</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Size</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Scales the whole surface — rings, text and tooltip together — so the proportions stay as drawn. 100% is the size the notch was designed at.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Preset size</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Recentre</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Hold Alt and drag the notch to slide it along its edge. Each edge remembers where you left it.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Show move handle</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The arc above the notch. Hold it to carry the notch to another edge — Edge above does the same.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Displays</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Display</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Usage Limits</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Watch limit</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Critical limit</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Reset to defaults</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>App</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Accent color</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>App icon</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Language</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Follow active window</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Unavailable display</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Peak/off-peak pricing</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Show DeepSeek pricing</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Shows the current billing phase and the next peak/off-peak change on the DeepSeek usage card.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Peak rule</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The schedule is maintained locally because it cannot be read reliably from an official API. Times below are UTC; the card converts the next change to your local time.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Peak days</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Add peak window</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Restore current default rule</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Start</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>End</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>to</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Remove peak window</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Open Quibcrest at login</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Swaps the icon for each chosen provider's five-hour limit — how much is used and how long until it resets.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Show weekly limit in menu bar</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Adds a compact weekly-usage ring around each chosen provider that publishes it.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Past two, each shows its share alone and the countdowns move to the tooltip. Past four, the rest are in the menu.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Shows %1's five-hour limit in the menu bar. Quibcrest reads it either way.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Nothing Quibcrest reads has a five-hour limit to show yet. Claude and Codex do — switch one on in Accounts.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Leaving a provider out keeps it off the menu bar only — Quibcrest still reads it. With none chosen, the icon comes back.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Play %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 (missing)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>When a session ends</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Open the notch for a moment</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>For</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Play a sound</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Finished</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Waiting on you</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Quibcrest already knows the moment an agent stops working or stops to ask you something. Clicking the notch while it is open brings that session's app to the front — the app, not the tab: only some terminals let anything outside them choose a tab, so the tooltip names the session instead.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The sound plays as a desktop event sound, so the system-sounds volume in the desktop's sound settings sets how loud it is.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>When a limit is reached</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Show notification for session limit</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Show notification for weekly limit</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Alert sound</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Preview session limit alert</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Preview weekly limit alert</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Displays a notification card from the side of the notch when a provider's session or weekly usage limit is reached.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>When a limit resets</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Show notification from notch</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Reset sound</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Preview notification</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Displays a notification card from the side of the notch when a provider's usage limit resets.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Threshold alerts</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>A system notification the moment a provider's headline limit crosses 80%, and again at 100% — once per crossing, and again only after the window rolls over. Mute one from the bell beside its row in Accounts.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1%</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Accounts</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Choose which providers the notch reads.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Peak and off-peak pricing for your DeepSeek spend.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Models running in Ollama on this computer.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Models loaded in LM Studio on this computer.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>OpenAI-compatible APIs, local runtimes and custom proxies.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Appearance</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>How the notch looks and where it sits.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Notifications</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>What Quibcrest tells you, and when.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>General</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Startup, updates and everything else.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Connection</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Quibcrest Settings</source>
            <translation type="unfinished" />
        </message>
    </context>
</TS>
