<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Token Saver</source>
            <translation>トークン節約</translation>
        </message>
        <message>
            <source>UI</source>
            <translation>UI</translation>
        </message>
        <message>
            <source>Brain</source>
            <translation>ブレイン</translation>
        </message>
        <message>
            <source>Security</source>
            <translation>セキュリティ</translation>
        </message>
        <message>
            <source>Development</source>
            <translation>開発</translation>
        </message>
        <message>
            <source>My Skills</source>
            <translation>マイスキル</translation>
        </message>
        <message>
            <source>Use https://%1/owner/repository or owner/repository.</source>
            <translation>https://%1/owner/repository または owner/repository の形式で入力してください。</translation>
        </message>
        <message>
            <source>Could not read saved skill repositories. The original file has been preserved.</source>
            <translation>保存したスキルリポジトリを読み込めませんでした。元のファイルはそのまま残っています。</translation>
        </message>
        <message>
            <source>Only your added repositories can be removed from this list.</source>
            <translation>このリストから削除できるのは、自分で追加したリポジトリだけです。</translation>
        </message>
        <message>
            <source>Could not create the folder %1: %2</source>
            <translation>フォルダ %1 を作成できませんでした: %2</translation>
        </message>
        <message>
            <source>Could not read the saved TypeSafe key. Check disk permissions, or replace or remove the key.</source>
            <translation>保存された TypeSafe キーを読み込めませんでした。ディスクのアクセス権を確認するか、キーを置き換えるか削除してください。</translation>
        </message>
        <message>
            <source>Enter a TypeSafe API key beginning with %1 (up to 512 characters).</source>
            <translation>%1 で始まる TypeSafe API キーを入力してください（512 文字以内）。</translation>
        </message>
        <message>
            <source>Could not save the TypeSafe key. Check disk permissions, then retry.</source>
            <translation>TypeSafe キーを保存できませんでした。ディスクのアクセス権を確認してから、もう一度お試しください。</translation>
        </message>
        <message>
            <source>Could not remove the TypeSafe key. Check disk permissions and retry.</source>
            <translation>TypeSafe キーを削除できませんでした。ディスクのアクセス権を確認して、もう一度お試しください。</translation>
        </message>
        <message>
            <source>"%1" cannot be passed to %2.</source>
            <translation>「%1」は %2 に渡せません。</translation>
        </message>
        <message>
            <source>Peekaboo, the desktop-control tool, has no Linux version, so it cannot be installed here.</source>
            <translation>デスクトップ操作ツール Peekaboo には Linux 版がないため、ここにはインストールできません。</translation>
        </message>
        <message>
            <source>Could not read %1.</source>
            <translation>%1 を読み込めませんでした。</translation>
        </message>
        <message>
            <source>%1 is not valid JSON.</source>
            <translation>%1 は有効な JSON ではありません。</translation>
        </message>
        <message>
            <source>Update Codex to read plugin status.</source>
            <translation>プラグインの状態を読み取るには Codex をアップデートしてください。</translation>
        </message>
        <message>
            <source>An existing %1 skill could not be matched to %2. Its files have been preserved.</source>
            <translation>既存のスキル %1 を %2 と照合できませんでした。ファイルはそのまま残っています。</translation>
        </message>
        <message>
            <source>Install Codex CLI first, then refresh.</source>
            <translation>先に Codex CLI をインストールしてから更新してください。</translation>
        </message>
        <message>
            <source>Another skill operation is running. Wait for it to finish.</source>
            <translation>別のスキル操作が実行中です。完了するまでお待ちください。</translation>
        </message>
        <message>
            <source>Install %1 first, then retry %2.</source>
            <translation>先に %1 をインストールしてから、%2 をもう一度試してください。</translation>
        </message>
        <message>
            <source>Install Homebrew first (it runs on Linux too, see brew.sh), then retry RTK.</source>
            <translation>先に Homebrew をインストールしてから（Linux でも動作します。brew.sh を参照）、RTK をもう一度試してください。</translation>
        </message>
        <message>
            <source>Install uv first, then retry Headroom.</source>
            <translation>先に uv をインストールしてから、Headroom をもう一度試してください。</translation>
        </message>
        <message>
            <source>Invalid skill or provider</source>
            <translation>無効なスキルまたはプロバイダ</translation>
        </message>
        <message>
            <source>Use this tool’s setup action.</source>
            <translation>このツールのセットアップ操作を使ってください。</translation>
        </message>
        <message>
            <source>Unknown skill.</source>
            <translation>不明なスキルです。</translation>
        </message>
        <message>
            <source>Could not link %1 to %2: %3</source>
            <translation>%1 を %2 にリンクできませんでした: %3</translation>
        </message>
        <message>
            <source>The install changed since it was shown. Check it and confirm again.</source>
            <translation>表示された後にインストール内容が変わりました。確認してもう一度承認してください。</translation>
        </message>
        <message>
            <source>The installer finished, but installation could not be verified. Refresh to check again.</source>
            <translation>インストーラは終了しましたが、インストールを確認できませんでした。更新してもう一度確認してください。</translation>
        </message>
        <message>
            <source>Unsupported skill action</source>
            <translation>サポートされていないスキル操作です</translation>
        </message>
        <message>
            <source>Update your CLI and retry: unexpected marketplace list format.</source>
            <translation>CLI を更新してもう一度お試しください: マーケットプレイス一覧の形式が想定外です。</translation>
        </message>
        <message>
            <source>The %1 marketplace has a different source. Remove it in your CLI and retry.</source>
            <translation>マーケットプレイス %1 のソースが異なります。CLI で削除してからもう一度お試しください。</translation>
        </message>
        <message>
            <source>Unsupported skill toggle</source>
            <translation>このスキルは切り替えられません</translation>
        </message>
        <message>
            <source>This build does not know where %1 comes from, so it cannot install it.</source>
            <translation>このビルドは %1 の入手元を把握していないため、インストールできません。</translation>
        </message>
        <message>
            <source>GitHub repository</source>
            <translation>GitHub リポジトリ</translation>
        </message>
        <message>
            <source>Add a skill repository, then choose what to install. Saved repositories stay here across app updates.</source>
            <translation>スキルのリポジトリを追加してから、インストールするものを選んでください。保存したリポジトリはアプリを更新しても残ります。</translation>
        </message>
        <message>
            <source>Adding…</source>
            <translation>追加中…</translation>
        </message>
        <message>
            <source>Add repository</source>
            <translation>リポジトリを追加</translation>
        </message>
        <message>
            <source>Already installed: nothing runs.</source>
            <translation>インストール済みです。何も実行されません。</translation>
        </message>
        <message>
            <source>Links %1 to the copy in %2; nothing runs.</source>
            <translation>%1 を %2 のコピーへのリンクにします。何も実行されません。</translation>
        </message>
        <message>
            <source>The marketplace is added only when the agent does not know it yet.</source>
            <translation>マーケットプレイスは、エージェントがまだ知らない場合にのみ追加されます。</translation>
        </message>
        <message>
            <source>Install %1</source>
            <translation>%1 をインストール</translation>
        </message>
        <message>
            <source>Install %1?</source>
            <translation>%1 をインストールしますか？</translation>
        </message>
        <message>
            <source>Nothing runs until you choose Install.</source>
            <translation>「インストール」を選ぶまで何も実行されません。</translation>
        </message>
        <message>
            <source>%1:</source>
            <translation>%1:</translation>
        </message>
        <message>
            <source>Granted</source>
            <translation>許可済み</translation>
        </message>
        <message>
            <source>Not granted</source>
            <translation>未許可</translation>
        </message>
        <message>
            <source>Allow</source>
            <translation>許可</translation>
        </message>
        <message>
            <source>Install for %1</source>
            <translation>%1 にインストール</translation>
        </message>
        <message>
            <source>Copy command</source>
            <translation>コマンドをコピー</translation>
        </message>
        <message>
            <source>Set up connection</source>
            <translation>接続を設定</translation>
        </message>
        <message>
            <source>Configure</source>
            <translation>設定</translation>
        </message>
        <message>
            <source>Remove integration</source>
            <translation>連携を削除</translation>
        </message>
        <message>
            <source>Start session</source>
            <translation>セッションを開始</translation>
        </message>
        <message>
            <source>Unwrap</source>
            <translation>ラップを解除</translation>
        </message>
        <message>
            <source>Enable %1 for %2</source>
            <translation>%2 で %1 を有効にする</translation>
        </message>
        <message>
            <source>Lite</source>
            <translation>Lite</translation>
        </message>
        <message>
            <source>Full</source>
            <translation>Full</translation>
        </message>
        <message>
            <source>Ultra</source>
            <translation>Ultra</translation>
        </message>
        <message>
            <source>Working…</source>
            <translation>処理中…</translation>
        </message>
        <message>
            <source>Status unavailable</source>
            <translation>状態を取得できません</translation>
        </message>
        <message>
            <source>External setup</source>
            <translation>外部で設定</translation>
        </message>
        <message>
            <source>%1 skills installed</source>
            <translation>%1 個のスキルをインストール済み</translation>
        </message>
        <message>
            <source>Not detected</source>
            <translation>検出されません</translation>
        </message>
        <message>
            <source>Not available on Linux</source>
            <translation>Linux では利用できません</translation>
        </message>
        <message>
            <source>Not installed</source>
            <translation>未インストール</translation>
        </message>
        <message>
            <source>%1 only</source>
            <translation>%1 のみ</translation>
        </message>
        <message>
            <source>CLI installed</source>
            <translation>CLI インストール済み</translation>
        </message>
        <message>
            <source>Installed</source>
            <translation>インストール済み</translation>
        </message>
        <message>
            <source>Enabled</source>
            <translation>有効</translation>
        </message>
        <message>
            <source>Disabled</source>
            <translation>無効</translation>
        </message>
        <message>
            <source>Opens the skills CLI, which asks which skills and which of your agents to install for. Review existing files there, then refresh this panel.</source>
            <translation>skills CLI を開きます。どのスキルを、どのエージェント向けにインストールするかを尋ねられます。そこで既存のファイルを確認してから、このパネルを更新してください。</translation>
        </message>
        <message>
            <source>Ready. Ask your agent in any terminal to use your computer: open apps, browse, click, type and verify.</source>
            <translation>準備完了です。任意のターミナルでエージェントにコンピュータの操作を頼めます: アプリを開く、ブラウズ、クリック、入力、確認。</translation>
        </message>
        <message>
            <source>Grant these to Quibdeck once. Linux may ask to quit and reopen the app. Then any agent in any terminal can use your computer.</source>
            <translation>これらを Quibdeck に一度だけ許可してください。Linux からアプリの終了と再起動を求められることがあります。その後は、どのターミナルのどのエージェントもコンピュータを操作できます。</translation>
        </message>
        <message>
            <source>Open a new terminal, start your agent, then paste the command with your task. For example: “Use TypeSafe to classify these customer comments.”</source>
            <translation>新しいターミナルを開いてエージェントを起動し、タスクを添えてコマンドを貼り付けます。例: 「TypeSafe を使ってこれらの顧客コメントを分類して。」</translation>
        </message>
        <message>
            <source>RTK is installed. Configure adds or updates the %1 integration; it does not reinstall RTK.</source>
            <translation>RTK はインストール済みです。設定は %1 の連携を追加または更新します。RTK を再インストールすることはありません。</translation>
        </message>
        <message>
            <source>Starts a new agent session through a local proxy. Stop that session with Ctrl+C; Unwrap restores the tool configuration.</source>
            <translation>ローカルのプロキシ経由で新しいエージェントセッションを開始します。セッションは Ctrl+C で終了します。ラップを解除するとツールの設定が元に戻ります。</translation>
        </message>
        <message>
            <source>Start a new session after installation. Lite / Full / Ultra / Off copy a mode command to send in your agent conversation.</source>
            <translation>インストール後に新しいセッションを開始してください。Lite / Full / Ultra / オフ はエージェントとの会話に送るモードコマンドをコピーします。</translation>
        </message>
        <message>
            <source>Start a new agent session, then paste the command with your task or reference.</source>
            <translation>新しいエージェントセッションを開始し、タスクや参照を添えてコマンドを貼り付けます。</translation>
        </message>
        <message>
            <source>In Codex, start commands with $ instead of /.</source>
            <translation>Codex ではコマンドを / の代わりに $ で始めます。</translation>
        </message>
        <message>
            <source>Codex project hooks are optional and require separate setup and trust in Codex.</source>
            <translation>Codex のプロジェクトフックは任意で、Codex での別途の設定と信頼の承認が必要です。</translation>
        </message>
        <message>
            <source>In Codex, manage it with /plugins and review it in /hooks.</source>
            <translation>Codex では /plugins で管理し、/hooks で確認します。</translation>
        </message>
        <message>
            <source>Choose skills</source>
            <translation>スキルを選ぶ</translation>
        </message>
        <message>
            <source>Remove from list</source>
            <translation>リストから削除</translation>
        </message>
        <message>
            <source>Set up</source>
            <translation>設定</translation>
        </message>
        <message>
            <source>Installing…</source>
            <translation>インストール中…</translation>
        </message>
        <message>
            <source>Install</source>
            <translation>インストール</translation>
        </message>
        <message>
            <source>Refresh installed skills</source>
            <translation>インストール済みのスキルを更新</translation>
        </message>
        <message>
            <source>Installed skills refreshed.</source>
            <translation>インストール済みのスキルを更新しました。</translation>
        </message>
        <message>
            <source>Search skills</source>
            <translation>スキルを検索</translation>
        </message>
        <message>
            <source>Checking installed skills…</source>
            <translation>インストール済みのスキルを確認中…</translation>
        </message>
        <message>
            <source>Installs go to every supported agent on this computer (Claude Code, Codex); repositories can go to any agent the skills CLI knows. Your tools and settings stay in your user profile across Quibdeck updates.</source>
            <translation>インストールはこのコンピュータで対応しているすべてのエージェント（Claude Code、Codex）に行われます。リポジトリは skills CLI が知っている任意のエージェントに入れられます。ツールと設定は Quibdeck を更新してもユーザープロファイルに残ります。</translation>
        </message>
        <message>
            <source>Checking all tools…</source>
            <translation>すべてのツールを確認中…</translation>
        </message>
        <message>
            <source>Check all updates</source>
            <translation>すべてのアップデートを確認</translation>
        </message>
        <message>
            <source>The tool configuration is restored.</source>
            <translation>ツールの設定が元に戻ります。</translation>
        </message>
        <message>
            <source>API key saved on this device.</source>
            <translation>API キーはこのデバイスに保存されています。</translation>
        </message>
        <message>
            <source>No API key saved. Add your own to enable API access.</source>
            <translation>API キーが保存されていません。API を利用するには自分のキーを追加してください。</translation>
        </message>
        <message>
            <source>Save replacement</source>
            <translation>新しいキーを保存</translation>
        </message>
        <message>
            <source>Save key</source>
            <translation>キーを保存</translation>
        </message>
        <message>
            <source>TypeSafe API key</source>
            <translation>TypeSafe API キー</translation>
        </message>
        <message>
            <source>Replace key</source>
            <translation>キーを置き換える</translation>
        </message>
        <message>
            <source>Remove key</source>
            <translation>キーを削除</translation>
        </message>
        <message>
            <source>Get API key</source>
            <translation>API キーを取得</translation>
        </message>
        <message>
            <source>Stored on this device in a file only your user account can read, and shared across projects and agents in new Quibdeck terminals. Open a new terminal after changes; existing terminals keep their previous key until closed. API requests use your TypeSafe account.</source>
            <translation>このデバイス上の、あなたのユーザーアカウントだけが読めるファイルに保存され、新しい Quibdeck ターミナルでプロジェクトやエージェントをまたいで共有されます。変更後は新しいターミナルを開いてください。既存のターミナルは閉じるまで以前のキーを使い続けます。API リクエストにはあなたの TypeSafe アカウントが使われます。</translation>
        </message>
        <message>
            <source>Remove the TypeSafe API key?</source>
            <translation>TypeSafe API キーを削除しますか？</translation>
        </message>
        <message>
            <source>New terminals stop using it. Existing terminals keep their previous key until closed.</source>
            <translation>新しいターミナルでは使われなくなります。既存のターミナルは閉じるまで以前のキーを使い続けます。</translation>
        </message>
        <message>
            <source>Recovery needed</source>
            <translation>復旧が必要です</translation>
        </message>
        <message>
            <source>Source differs — review changes</source>
            <translation>ソースに差分があります — 変更を確認</translation>
        </message>
        <message>
            <source>Update available</source>
            <translation>アップデートがあります</translation>
        </message>
        <message>
            <source>Release information</source>
            <translation>リリース情報</translation>
        </message>
        <message>
            <source>Up to date</source>
            <translation>最新です</translation>
        </message>
        <message>
            <source>Updates</source>
            <translation>アップデート</translation>
        </message>
        <message>
            <source>Update completed. Previous files are available in the backup.</source>
            <translation>アップデートが完了しました。以前のファイルはバックアップにあります。</translation>
        </message>
        <message>
            <source>Previous files restored.</source>
            <translation>以前のファイルを復元しました。</translation>
        </message>
        <message>
            <source>Checking…</source>
            <translation>確認中…</translation>
        </message>
        <message>
            <source>Check updates</source>
            <translation>アップデートを確認</translation>
        </message>
        <message>
            <source>Back up &amp; update</source>
            <translation>バックアップして更新</translation>
        </message>
        <message>
            <source>Open full review</source>
            <translation>レビュー全体を開く</translation>
        </message>
        <message>
            <source>Roll back</source>
            <translation>ロールバック</translation>
        </message>
        <message>
            <source>Open backup</source>
            <translation>バックアップを開く</translation>
        </message>
        <message>
            <source>Roll back %1 for %2?</source>
            <translation>%2 の %1 をロールバックしますか？</translation>
        </message>
        <message>
            <source>The files from before the last update are restored.</source>
            <translation>最後のアップデート前のファイルが復元されます。</translation>
        </message>
        <message>
            <source>Roll Back</source>
            <translation>ロールバック</translation>
        </message>
        <message>
            <source>Release / source changes</source>
            <translation>リリース / ソースの変更</translation>
        </message>
        <message>
            <source>Review file changes</source>
            <translation>ファイルの変更を確認</translation>
        </message>
        <message>
            <source>Remove the %1 integration?</source>
            <translation>%1 の連携を削除しますか？</translation>
        </message>
        <message>
            <source>RTK stays installed.</source>
            <translation>RTK はインストールされたままです。</translation>
        </message>
        <message>
            <source>Unwrap %1?</source>
            <translation>%1 のラップを解除しますか？</translation>
        </message>
        <message>
            <source>The tool configuration is restored.</source>
            <translation>ツールの設定が元に戻ります。</translation>
        </message>
        <message>
            <source>%1:</source>
            <translation>%1:</translation>
        </message>
        <message>
            <source>Remove the %1 integration?</source>
            <translation>%1 の連携を削除しますか？</translation>
        </message>
        <message>
            <source>First reads, changing nothing:</source>
            <translation>最初に読み取りのみ行います（何も変更しません）：</translation>
        </message>
        <message>
            <source>(in the folder of each marketplace the agent lists)</source>
            <translation>（エージェントが一覧表示する各マーケットプレイスのフォルダ内で）</translation>
        </message>
        <message>
            <source>Then runs:</source>
            <translation>次に実行します：</translation>
        </message>
        <message>
            <source>Run the set-up of %1 in a new terminal?</source>
            <translation>%1 のセットアップを新しいターミナルで実行しますか？</translation>
        </message>
        <message>
            <source>Run</source>
            <translation>実行</translation>
        </message>
        <message>
            <source>The files as they were after the interruption were kept. Copies are in the backup.</source>
            <translation>中断後の状態のままファイルを残しました。コピーはバックアップにあります。</translation>
        </message>
        <message>
            <source>Repair</source>
            <translation>修復</translation>
        </message>
        <message>
            <source>Repair the interrupted update of %1 for %2?</source>
            <translation>%2 の %1 の中断された更新を修復しますか？</translation>
        </message>
        <message>
            <source>The files from before the update are restored from the backup. If the backup cannot be used, the files as they are now are kept. Copies of both stay in the backup folder.</source>
            <translation>更新前のファイルをバックアップから復元します。バックアップが使えない場合は、現在のファイルをそのまま残します。どちらのコピーもバックアップフォルダに残ります。</translation>
        </message>
        <message>
            <source>A tool or file gave an answer in a form Quibdeck cannot read. Update the tool, then try again.</source>
            <translation>ツールまたはファイルが、Quibdeck が読み取れない形式で応答しました。ツールを更新してから、もう一度お試しください。</translation>
        </message>
        <message>
            <source>Install skills from this repository for the selected agent. Your saved repository and installed files survive app updates.</source>
            <translation>このリポジトリから、選んだエージェント用のスキルをインストールします。保存したリポジトリとインストール済みのファイルは、アプリを更新しても残ります。</translation>
        </message>
        <message>
            <source>there is no space left on the disk</source>
            <translation>ディスクの空き容量がありません</translation>
        </message>
        <message>
            <source>your disk quota is used up</source>
            <translation>ディスク使用量の上限に達しています</translation>
        </message>
        <message>
            <source>permission denied</source>
            <translation>アクセスが拒否されました</translation>
        </message>
        <message>
            <source>the disk is read-only</source>
            <translation>ディスクは読み取り専用です</translation>
        </message>
        <message>
            <source>an item of that name already exists</source>
            <translation>同じ名前の項目がすでにあります</translation>
        </message>
        <message>
            <source>it does not exist</source>
            <translation>存在しません</translation>
        </message>
        <message>
            <source>a part of the path is not a folder</source>
            <translation>パスの一部がフォルダではありません</translation>
        </message>
        <message>
            <source>the folder is not empty</source>
            <translation>フォルダが空ではありません</translation>
        </message>
        <message>
            <source>the disk could not be read or written</source>
            <translation>ディスクの読み書きができませんでした</translation>
        </message>
        <message>
            <source>this kind of item is not supported</source>
            <translation>この種類の項目には対応していません</translation>
        </message>
        <message>
            <source>system error %1</source>
            <translation>システムエラー %1</translation>
        </message>
        <message>
            <source>Could not create the folder %1: %2. Check that item, then try again.</source>
            <translation>フォルダ %1 を作成できませんでした: %2。この項目を確認してから、もう一度お試しください。</translation>
        </message>
        <message>
            <source>Could not list the folder %1: %2. Check that item, then try again.</source>
            <translation>フォルダ %1 の内容を読み取れませんでした: %2。この項目を確認してから、もう一度お試しください。</translation>
        </message>
        <message>
            <source>Could not copy the file %1: %2. Check that item, then try again.</source>
            <translation>ファイル %1 をコピーできませんでした: %2。この項目を確認してから、もう一度お試しください。</translation>
        </message>
        <message>
            <source>Could not copy %1: %2. Check that item, then try again.</source>
            <translation>%1 をコピーできませんでした: %2。この項目を確認してから、もう一度お試しください。</translation>
        </message>
        <message>
            <source>Could not create the link %1: %2. Check that item, then try again.</source>
            <translation>リンク %1 を作成できませんでした: %2。この項目を確認してから、もう一度お試しください。</translation>
        </message>
        <message>
            <source>Could not set the permissions of the folder %1: %2. Check that item, then try again.</source>
            <translation>フォルダ %1 のアクセス権を設定できませんでした: %2。この項目を確認してから、もう一度お試しください。</translation>
        </message>
        <message>
            <source>Could not read the link %1: %2. Check that item, then try again.</source>
            <translation>リンク %1 を読み取れませんでした: %2。この項目を確認してから、もう一度お試しください。</translation>
        </message>
        <message>
            <source>Could not read the file %1: %2. Check that item, then try again.</source>
            <translation>ファイル %1 を読み取れませんでした: %2。この項目を確認してから、もう一度お試しください。</translation>
        </message>
        <message>
            <source>A file step failed on %1: %2. Check that item, then try again.</source>
            <translation>%1 でファイル操作に失敗しました: %2。この項目を確認してから、もう一度お試しください。</translation>
        </message>
        <message>
            <source>Could not move %1: %2.</source>
            <translation>%1 を移動できませんでした: %2。</translation>
        </message>
        <message>
            <source>Compress tool output</source>
            <translation>ツールの出力を圧縮</translation>
        </message>
        <message>
            <source>Trim noisy git, search, file listings and build logs before they reach the model.</source>
            <translation>git、検索、ファイル一覧、ビルドログの冗長な出力を、モデルに届く前に削ります。</translation>
        </message>
        <message>
            <source>Compress context</source>
            <translation>コンテキストを圧縮</translation>
        </message>
        <message>
            <source>Run your coding agent through a local context-compression proxy.</source>
            <translation>コーディングエージェントを、コンテキストを圧縮するローカルプロキシ経由で動かします。</translation>
        </message>
        <message>
            <source>Compress replies</source>
            <translation>返答を圧縮</translation>
        </message>
        <message>
            <source>Shorter replies while keeping code and commands intact.</source>
            <translation>コードやコマンドはそのままに、返答を短くします。</translation>
        </message>
        <message>
            <source>Write less code</source>
            <translation>コードを減らす</translation>
        </message>
        <message>
            <source>Reuse existing solutions and avoid over-engineering.</source>
            <translation>既存の解決策を再利用し、作り込みすぎを避けます。</translation>
        </message>
        <message>
            <source>Give your UI a clear direction</source>
            <translation>UI に明確な方向性を</translation>
        </message>
        <message>
            <source>Design distinctive landing pages and portfolios with intentional typography, layout, motion and visual style.</source>
            <translation>意図のあるタイポグラフィ、レイアウト、動き、ビジュアルスタイルで、個性的なランディングページやポートフォリオをデザインします。</translation>
        </message>
        <message>
            <source>Polish your interface</source>
            <translation>インターフェースを磨く</translation>
        </message>
        <message>
            <source>Shape, critique, audit and refine interfaces with typography, color, layout and accessibility guidance.</source>
            <translation>タイポグラフィ、色、レイアウト、アクセシビリティの指針で、インターフェースを形づくり、批評し、監査し、磨きます。</translation>
        </message>
        <message>
            <source>Build scroll-driven websites</source>
            <translation>スクロール連動のサイトを作る</translation>
        </message>
        <message>
            <source>Plan and build interactive landing pages with scroll-driven video, layered scenes and responsive motion.</source>
            <translation>スクロール連動の動画、重なり合うシーン、レスポンシブな動きで、インタラクティブなランディングページを設計して作ります。</translation>
        </message>
        <message>
            <source>Extract a design language</source>
            <translation>デザイン言語を抽出</translation>
        </message>
        <message>
            <source>Turn screenshots and reference sites into design tokens, style and visual effects, then build from that profile.</source>
            <translation>スクリーンショットや参考サイトをデザイントークン、スタイル、視覚効果に変え、そのプロファイルをもとに作ります。</translation>
        </message>
        <message>
            <source>Skills for design engineers</source>
            <translation>デザインエンジニア向けスキル</translation>
        </message>
        <message>
            <source>Choose skills for baseline UI quality, accessibility, motion performance, metadata and DESIGN.md generation.</source>
            <translation>UI の基本品質、アクセシビリティ、アニメーションの性能、メタデータ、DESIGN.md の生成のためのスキルを選べます。</translation>
        </message>
        <message>
            <source>Review application security</source>
            <translation>アプリのセキュリティをレビュー</translation>
        </message>
        <message>
            <source>Review authentication, API endpoints, input validation, secrets and sensitive data handling. Installs only the Security Review skill from ECC.</source>
            <translation>認証、API エンドポイント、入力の検証、シークレット、機密データの扱いをレビューします。ECC からは Security Review スキルだけをインストールします。</translation>
        </message>
        <message>
            <source>Control your Mac</source>
            <translation>Mac を操作</translation>
        </message>
        <message>
            <source>Ask your agent to use your Mac: it sees the screen, opens apps and browsers, clicks, types and verifies. Install adds the Peekaboo CLI and its skill.</source>
            <translation>エージェントに Mac を使わせます。画面を見て、アプリやブラウザを開き、クリックし、入力し、確かめます。インストールすると Peekaboo CLI とそのスキルが追加されます。</translation>
        </message>
        <message>
            <source>Plan, test and review your work</source>
            <translation>作業を計画・テスト・レビュー</translation>
        </message>
        <message>
            <source>Choose skills for planning, test-driven development, systematic debugging and code review.</source>
            <translation>計画、テスト駆動開発、体系的なデバッグ、コードレビューのためのスキルを選べます。</translation>
        </message>
        <message>
            <source>Build AI features with typed decisions</source>
            <translation>型付きの判断で AI 機能を作る</translation>
        </message>
        <message>
            <source>Give your agent TypeSafe guidance for classification, ranking, extraction and verification. Optional: use your own TypeSafe API key.</source>
            <translation>分類、ランキング、抽出、検証のための TypeSafe のガイドをエージェントに与えます。任意で、自分の TypeSafe API キーも使えます。</translation>
        </message>
        <message>
            <source>Work with your Obsidian vault</source>
            <translation>Obsidian の保管庫で作業</translation>
        </message>
        <message>
            <source>A complete skill pack for Obsidian Markdown, Bases, Canvas, the Obsidian CLI and clean web-page extraction.</source>
            <translation>Obsidian の Markdown、Bases、Canvas、Obsidian CLI、ウェブページのきれいな取り込みのための、そろったスキルパックです。</translation>
        </message>
        <message>
            <source>Search your local knowledge</source>
            <translation>手元の知識を検索</translation>
        </message>
        <message>
            <source>Search notes and documents with keywords, semantic search and local model reranking.</source>
            <translation>キーワード、意味検索、ローカルモデルによる並べ替えで、メモや文書を検索します。</translation>
        </message>
        <message>
            <source>Keep memory across sessions</source>
            <translation>セッションをまたいで記憶</translation>
        </message>
        <message>
            <source>Store reusable knowledge in local Markdown files that your agents and Obsidian can share.</source>
            <translation>再利用できる知識を、エージェントと Obsidian で共有できるローカルの Markdown ファイルに保存します。</translation>
        </message>
        <message>
            <source>Build a linked digital brain</source>
            <translation>つながったデジタルブレインを作る</translation>
        </message>
        <message>
            <source>Turn documents, research and agent conversations into a maintained, cross-linked Obsidian wiki.</source>
            <translation>文書、調べもの、エージェントとの会話を、手入れされ相互にリンクされた Obsidian の Wiki にまとめます。</translation>
        </message>
        <message>
            <source>Connect facts over time</source>
            <translation>時間をまたいで事実をつなぐ</translation>
        </message>
        <message>
            <source>Build a searchable knowledge graph of facts, relationships and how they change over time.</source>
            <translation>事実、関係、その時間による変化からなる、検索できるナレッジグラフを作ります。</translation>
        </message>
        <message>
            <source>Give agents long-term memory</source>
            <translation>エージェントに長期記憶を</translation>
        </message>
        <message>
            <source>Extract connected knowledge from your data and recall it across coding-agent sessions.</source>
            <translation>データからつながった知識を引き出し、コーディングエージェントのセッションをまたいで思い出させます。</translation>
        </message>
        <message>
            <source>Choose the skills you want to install. Start a new agent session and invoke using-superpowers to begin the workflow. This installs skill files; automatic session-start hooks are not included.</source>
            <translation>インストールするスキルを選んでください。新しいエージェントのセッションを始め、using-superpowers を呼び出すとワークフローが始まります。インストールされるのはスキルのファイルで、セッション開始時の自動フックは含まれません。</translation>
        </message>
        <message>
            <source>Add your own document collections, then connect the MCP server or use the CLI from your agent.</source>
            <translation>自分の文書コレクションを追加し、MCP サーバーをつなぐか、エージェントから CLI を使ってください。</translation>
        </message>
        <message>
            <source>Connect Basic Memory to Claude or Codex through MCP and choose which note project to use.</source>
            <translation>MCP で Basic Memory を Claude か Codex につなぎ、使うノートのプロジェクトを選んでください。</translation>
        </message>
        <message>
            <source>Choose a vault and agent targets in the setup guide. Installing the CLI does not import conversations or change agent configuration.</source>
            <translation>セットアップガイドで保管庫と対象のエージェントを選んでください。CLI をインストールしても、会話は取り込まれず、エージェントの設定も変わりません。</translation>
        </message>
        <message>
            <source>Requires a graph database, an LLM provider and MCP connection setup. Follow the project’s setup guide.</source>
            <translation>グラフデータベース、LLM プロバイダ、MCP 接続の設定が必要です。プロジェクトのセットアップガイドに従ってください。</translation>
        </message>
        <message>
            <source>Set up the memory service and its Claude or Codex integration. The project’s guide covers local and hosted configurations.</source>
            <translation>メモリサービスと、その Claude または Codex との連携を設定してください。プロジェクトのガイドにはローカルとホスト型の構成が載っています。</translation>
        </message>
    </context>
</TS>
