<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Close panel</source>
            <translation>パネルを閉じる</translation>
        </message>
        <message>
            <source>Unsupported appearance settings. The saved file was preserved.</source>
            <translation>サポートされていない外観設定です。保存されたファイルはそのまま残されています。</translation>
        </message>
        <message>
            <source>Invalid appearance mode.</source>
            <translation>外観モードが無効です。</translation>
        </message>
        <message>
            <source>Invalid saved palette.</source>
            <translation>保存されたパレットが無効です。</translation>
        </message>
        <message>
            <source>Use six-digit HEX colors.</source>
            <translation>6 桁の HEX カラーを使用してください。</translation>
        </message>
        <message>
            <source>Invalid theme style.</source>
            <translation>テーマのスタイルが無効です。</translation>
        </message>
        <message>
            <source>Invalid theme style value.</source>
            <translation>テーマのスタイルの値が無効です。</translation>
        </message>
        <message>
            <source>Invalid glass setting.</source>
            <translation>ガラスの設定が無効です。</translation>
        </message>
        <message>
            <source>Could not read appearance.json. The original file is preserved.</source>
            <translation>appearance.json を読み込めませんでした。元のファイルはそのまま残されています。</translation>
        </message>
        <message>
            <source>Unknown appearance change.</source>
            <translation>不明な外観の変更です。</translation>
        </message>
        <message>
            <source>Unknown theme.</source>
            <translation>不明なテーマです。</translation>
        </message>
        <message>
            <source>Unknown color.</source>
            <translation>不明な色です。</translation>
        </message>
        <message>
            <source>%1 colour</source>
            <translation>%1 の色</translation>
        </message>
        <message>
            <source>Accent</source>
            <translation>アクセント</translation>
        </message>
        <message>
            <source>Folders</source>
            <translation>フォルダ</translation>
        </message>
        <message>
            <source>Background</source>
            <translation>背景</translation>
        </message>
        <message>
            <source>Panels</source>
            <translation>パネル</translation>
        </message>
        <message>
            <source>Deep background</source>
            <translation>最背面</translation>
        </message>
        <message>
            <source>Cards</source>
            <translation>カード</translation>
        </message>
        <message>
            <source>Menus</source>
            <translation>メニュー</translation>
        </message>
        <message>
            <source>Hover</source>
            <translation>ホバー</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>テキスト</translation>
        </message>
        <message>
            <source>Secondary text</source>
            <translation>副テキスト</translation>
        </message>
        <message>
            <source>Labels</source>
            <translation>ラベル</translation>
        </message>
        <message>
            <source>Muted text</source>
            <translation>控えめなテキスト</translation>
        </message>
        <message>
            <source>Terminal background</source>
            <translation>ターミナルの背景</translation>
        </message>
        <message>
            <source>Terminal text</source>
            <translation>ターミナルのテキスト</translation>
        </message>
        <message>
            <source>Success</source>
            <translation>成功</translation>
        </message>
        <message>
            <source>Git branches</source>
            <translation>Git ブランチ</translation>
        </message>
        <message>
            <source>Added lines</source>
            <translation>追加行</translation>
        </message>
        <message>
            <source>Removed lines</source>
            <translation>削除行</translation>
        </message>
        <message>
            <source>JavaScript files</source>
            <translation>JavaScript ファイル</translation>
        </message>
        <message>
            <source>JSON files</source>
            <translation>JSON ファイル</translation>
        </message>
        <message>
            <source>Markdown files</source>
            <translation>Markdown ファイル</translation>
        </message>
        <message>
            <source>black</source>
            <translation>黒</translation>
        </message>
        <message>
            <source>red</source>
            <translation>赤</translation>
        </message>
        <message>
            <source>green</source>
            <translation>緑</translation>
        </message>
        <message>
            <source>yellow</source>
            <translation>黄</translation>
        </message>
        <message>
            <source>blue</source>
            <translation>青</translation>
        </message>
        <message>
            <source>magenta</source>
            <translation>マゼンタ</translation>
        </message>
        <message>
            <source>cyan</source>
            <translation>シアン</translation>
        </message>
        <message>
            <source>white</source>
            <translation>白</translation>
        </message>
        <message>
            <source>Bright Black</source>
            <translation>明るい黒</translation>
        </message>
        <message>
            <source>Bright Red</source>
            <translation>明るい赤</translation>
        </message>
        <message>
            <source>Bright Green</source>
            <translation>明るい緑</translation>
        </message>
        <message>
            <source>Bright Yellow</source>
            <translation>明るい黄</translation>
        </message>
        <message>
            <source>Bright Blue</source>
            <translation>明るい青</translation>
        </message>
        <message>
            <source>Bright Magenta</source>
            <translation>明るいマゼンタ</translation>
        </message>
        <message>
            <source>Bright Cyan</source>
            <translation>明るいシアン</translation>
        </message>
        <message>
            <source>Bright White</source>
            <translation>明るい白</translation>
        </message>
        <message>
            <source>Quibdeck</source>
            <translation>Quibdeck</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>ライト</translation>
        </message>
        <message>
            <source>Dark</source>
            <translation>ダーク</translation>
        </message>
        <message>
            <source>System</source>
            <translation>システム</translation>
        </message>
        <message>
            <source>Mode</source>
            <translation>モード</translation>
        </message>
        <message>
            <source>Light themes</source>
            <translation>ライトテーマ</translation>
        </message>
        <message>
            <source>Dark themes</source>
            <translation>ダークテーマ</translation>
        </message>
        <message>
            <source>Glass</source>
            <translation>ガラス</translation>
        </message>
        <message>
            <source>Let the desktop show through the window, the terminal included.</source>
            <translation>ウインドウ越しにデスクトップを透かします（ターミナルも含む）。</translation>
        </message>
        <message>
            <source>Quibdeck colors</source>
            <translation>Quibdeck の色</translation>
        </message>
        <message>
            <source>Edit palette</source>
            <translation>編集するパレット</translation>
        </message>
        <message>
            <source>All interface colors</source>
            <translation>すべてのインターフェイスの色</translation>
        </message>
        <message>
            <source>Terminal palette</source>
            <translation>ターミナルのパレット</translation>
        </message>
        <message>
            <source>Reset appearance</source>
            <translation>外観をリセット</translation>
        </message>
        <message>
            <source>Reset all appearance settings to the defaults?</source>
            <translation>すべての外観設定をデフォルトに戻しますか？</translation>
        </message>
        <message>
            <source>Reset</source>
            <translation>リセット</translation>
        </message>
        <message>
            <source>Saved on this computer. Kept across app updates.</source>
            <translation>このコンピュータに保存されます。アプリをアップデートしても保持されます。</translation>
        </message>
        <message>
            <source>A valid absolute project path is required</source>
            <translation>有効な絶対パスのプロジェクトパスが必要です</translation>
        </message>
        <message>
            <source>Project path must be a directory</source>
            <translation>プロジェクトパスはフォルダである必要があります</translation>
        </message>
        <message>
            <source>Claude Commands</source>
            <translation>Claude のコマンド</translation>
        </message>
        <message>
            <source>Codex Commands</source>
            <translation>Codex のコマンド</translation>
        </message>
        <message>
            <source>Requires Node.js and npm</source>
            <translation>Node.js と npm が必要です</translation>
        </message>
        <message>
            <source>Grok Commands</source>
            <translation>Grok のコマンド</translation>
        </message>
        <message>
            <source>Gemini Commands</source>
            <translation>Gemini のコマンド</translation>
        </message>
        <message>
            <source>Requires Node.js 20+ and npm</source>
            <translation>Node.js 20+ と npm が必要です</translation>
        </message>
        <message>
            <source>Copilot Commands</source>
            <translation>Copilot のコマンド</translation>
        </message>
        <message>
            <source>Requires Node.js 22+ and npm</source>
            <translation>Node.js 22+ と npm が必要です</translation>
        </message>
        <message>
            <source>Cursor Commands</source>
            <translation>Cursor のコマンド</translation>
        </message>
        <message>
            <source>Qwen Commands</source>
            <translation>Qwen のコマンド</translation>
        </message>
        <message>
            <source>Kimi Commands</source>
            <translation>Kimi のコマンド</translation>
        </message>
        <message>
            <source>Requires Node.js 22.19+ and npm</source>
            <translation>Node.js 22.19+ と npm が必要です</translation>
        </message>
        <message>
            <source>New Terminal</source>
            <translation>新規ターミナル</translation>
        </message>
        <message>
            <source>No terminals for this project</source>
            <translation>このプロジェクトにはターミナルがありません</translation>
        </message>
        <message>
            <source>Press Ctrl+Shift+T to open one.</source>
            <translation>Ctrl+Shift+T を押して開きます。</translation>
        </message>
        <message>
            <source>Ctrl+Shift+%1</source>
            <translation>Ctrl+Shift+%1</translation>
        </message>
        <message>
            <source>Close %1 (Ctrl+Shift+W)</source>
            <translation>%1 を閉じる (Ctrl+Shift+W)</translation>
        </message>
        <message>
            <source>Show Editor (%1 open)</source>
            <translation>エディタを表示 (%1 件開いています)</translation>
        </message>
        <message>
            <source>%1 running</source>
            <translation>%1 実行中</translation>
        </message>
        <message>
            <source>%1 idle</source>
            <translation>%1 待機中</translation>
        </message>
        <message>
            <source>Running</source>
            <translation>実行中</translation>
        </message>
        <message>
            <source>Idle</source>
            <translation>待機中</translation>
        </message>
        <message>
            <source>New Terminal (Ctrl+Shift+T). Hold for a shell.</source>
            <translation>新規ターミナル (Ctrl+Shift+T)。長押しでシェルを選択。</translation>
        </message>
        <message>
            <source>Rename…</source>
            <translation>名前を変更…</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>閉じる</translation>
        </message>
        <message>
            <source>Start %1</source>
            <translation>%1 を起動</translation>
        </message>
        <message>
            <source>Open a project first (Ctrl+Shift+O)</source>
            <translation>先にプロジェクトを開いてください（Ctrl+Shift+O）</translation>
        </message>
        <message>
            <source>Start %1 (%2)</source>
            <translation>%1 を起動（%2）</translation>
        </message>
        <message>
            <source>Usage not tracked</source>
            <translation>使用量を追跡していません</translation>
        </message>
        <message>
            <source>Local models</source>
            <translation>ローカルモデル</translation>
        </message>
        <message>
            <source>Choose AI coding tool</source>
            <translation>AI コーディングツールを選択</translation>
        </message>
        <message>
            <source>Remove from List</source>
            <translation>リストから削除</translation>
        </message>
        <message>
            <source>New Project</source>
            <translation>新規プロジェクト</translation>
        </message>
        <message>
            <source>Add Project Folder</source>
            <translation>プロジェクトフォルダを追加</translation>
        </message>
        <message>
            <source>Projects</source>
            <translation>プロジェクト</translation>
        </message>
        <message>
            <source>No projects yet. Add a project to get started.</source>
            <translation>まだプロジェクトがありません。プロジェクトを追加して始めましょう。</translation>
        </message>
        <message>
            <source>Copied.</source>
            <translation>コピーしました。</translation>
        </message>
        <message>
            <source>Copy Path</source>
            <translation>パスをコピー</translation>
        </message>
        <message>
            <source>Copy Project Name</source>
            <translation>プロジェクト名をコピー</translation>
        </message>
        <message>
            <source>Reveal in File Manager</source>
            <translation>ファイルマネージャで表示</translation>
        </message>
        <message>
            <source>Remove from List…</source>
            <translation>リストから削除…</translation>
        </message>
        <message>
            <source>Title</source>
            <translation>タイトル</translation>
        </message>
        <message>
            <source>Category (optional)</source>
            <translation>カテゴリ（任意）</translation>
        </message>
        <message>
            <source>Save to</source>
            <translation>保存先</translation>
        </message>
        <message>
            <source>This project</source>
            <translation>このプロジェクト</translation>
        </message>
        <message>
            <source>All projects</source>
            <translation>すべてのプロジェクト</translation>
        </message>
        <message>
            <source>Edit Prompt</source>
            <translation>プロンプトを編集</translation>
        </message>
        <message>
            <source>New Prompt</source>
            <translation>新規プロンプト</translation>
        </message>
        <message>
            <source>All</source>
            <translation>すべて</translation>
        </message>
        <message>
            <source>Global</source>
            <translation>グローバル</translation>
        </message>
        <message>
            <source>Project</source>
            <translation>プロジェクト</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>追加</translation>
        </message>
        <message>
            <source>Select prompt scope</source>
            <translation>プロンプトの範囲を選択</translation>
        </message>
        <message>
            <source>Search prompts</source>
            <translation>プロンプトを検索</translation>
        </message>
        <message>
            <source>Saved Prompts</source>
            <translation>保存したプロンプト</translation>
        </message>
        <message>
            <source>No saved prompts</source>
            <translation>保存したプロンプトはありません</translation>
        </message>
        <message>
            <source>Click Add to save your first prompt.</source>
            <translation>「追加」をクリックして最初のプロンプトを保存しましょう。</translation>
        </message>
        <message>
            <source>No prompts match</source>
            <translation>一致するプロンプトはありません</translation>
        </message>
        <message>
            <source>Copied to clipboard</source>
            <translation>クリップボードにコピーしました</translation>
        </message>
        <message>
            <source>Delete "%1"?</source>
            <translation>「%1」を削除しますか？</translation>
        </message>
        <message>
            <source>This cannot be undone.</source>
            <translation>この操作は取り消せません。</translation>
        </message>
        <message>
            <source>Could not save the prompt</source>
            <translation>プロンプトを保存できませんでした</translation>
        </message>
        <message>
            <source>Prompt updated</source>
            <translation>プロンプトを更新しました</translation>
        </message>
        <message>
            <source>Prompt saved</source>
            <translation>プロンプトを保存しました</translation>
        </message>
        <message>
            <source>Paste into Terminal</source>
            <translation>ターミナルに貼り付け</translation>
        </message>
        <message>
            <source>Favorite</source>
            <translation>お気に入り</translation>
        </message>
        <message>
            <source>Double-click to paste into the terminal</source>
            <translation>ダブルクリックでターミナルに貼り付け</translation>
        </message>
        <message>
            <source>Unfavorite</source>
            <translation>お気に入りから外す</translation>
        </message>
        <message>
            <source>Edit…</source>
            <translation>編集…</translation>
        </message>
        <message>
            <source>Delete…</source>
            <translation>削除…</translation>
        </message>
        <message>
            <source>Toggle Sidebar (Ctrl+Shift+B)</source>
            <translation>サイドバーの表示切り替え (Ctrl+Shift+B)</translation>
        </message>
        <message>
            <source>Show Tabs</source>
            <translation>タブで表示</translation>
        </message>
        <message>
            <source>Show Grid</source>
            <translation>グリッドで表示</translation>
        </message>
        <message>
            <source>Grid Layout</source>
            <translation>グリッドのレイアウト</translation>
        </message>
        <message>
            <source>Skills</source>
            <translation>スキル</translation>
        </message>
        <message>
            <source>Source Control (Ctrl+Shift+G)</source>
            <translation>ソース管理 (Ctrl+Shift+G)</translation>
        </message>
        <message>
            <source>Saved Prompts (Ctrl+Shift+S)</source>
            <translation>保存したプロンプト (Ctrl+Shift+S)</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>設定</translation>
        </message>
        <message>
            <source>Quib Deck</source>
            <translation>Quib Deck</translation>
        </message>
        <message>
            <source>%1, %2 changed</source>
            <translation>%1、%2 件の変更</translation>
        </message>
        <message>
            <source>%1 command not found</source>
            <translation>%1 のコマンドが見つかりません</translation>
        </message>
        <message>
            <source>Install it below, or check PATH if already installed. %1. After installation, open a new terminal and start %2.</source>
            <translation>下のコマンドでインストールするか、インストール済みなら PATH を確認してください。%1。インストール後、新しいターミナルを開いて %2 を起動してください。</translation>
        </message>
        <message>
            <source>Copy Install Command</source>
            <translation>インストールコマンドをコピー</translation>
        </message>
        <message>
            <source>Setup Guide</source>
            <translation>セットアップガイド</translation>
        </message>
        <message>
            <source>Dismiss</source>
            <translation>閉じる</translation>
        </message>
        <message>
            <source>%1 installation</source>
            <translation>%1 のインストール</translation>
        </message>
        <message>
            <source>Could not delete the prompt</source>
            <translation>プロンプトを削除できませんでした</translation>
        </message>
        <message>
            <source>Files refreshed.</source>
            <translation>ファイルを更新しました。</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>New File…</source>
            <translation>新規ファイル…</translation>
        </message>
        <message>
            <source>New File</source>
            <translation>新規ファイル</translation>
        </message>
        <message>
            <source>File name</source>
            <translation>ファイル名</translation>
        </message>
        <message>
            <source>New Folder…</source>
            <translation>新規フォルダ…</translation>
        </message>
        <message>
            <source>New Folder</source>
            <translation>新規フォルダ</translation>
        </message>
        <message>
            <source>Folder name</source>
            <translation>フォルダ名</translation>
        </message>
        <message>
            <source>cd to Directory</source>
            <translation>このフォルダへ cd</translation>
        </message>
        <message>
            <source>Open in New Terminal</source>
            <translation>新しいターミナルで開く</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>開く</translation>
        </message>
        <message>
            <source>Rename "%1"</source>
            <translation>「%1」の名前を変更</translation>
        </message>
        <message>
            <source>New name</source>
            <translation>新しい名前</translation>
        </message>
        <message>
            <source>Move to Trash…</source>
            <translation>ゴミ箱に入れる…</translation>
        </message>
        <message>
            <source>Move "%1" to the Trash?</source>
            <translation>「%1」をゴミ箱に入れますか？</translation>
        </message>
        <message>
            <source>You can put it back from the Trash.</source>
            <translation>ゴミ箱から元に戻せます。</translation>
        </message>
        <message>
            <source>Move to Trash</source>
            <translation>ゴミ箱に入れる</translation>
        </message>
        <message>
            <source>Path copied.</source>
            <translation>パスをコピーしました。</translation>
        </message>
        <message>
            <source>Copy Relative Path</source>
            <translation>相対パスをコピー</translation>
        </message>
        <message>
            <source>Audit Context</source>
            <translation>コンテキストを監査</translation>
        </message>
        <message>
            <source>Initialize Context</source>
            <translation>コンテキストを初期化</translation>
        </message>
        <message>
            <source>Audit this project's Quibdeck context with the selected agent</source>
            <translation>選択したエージェントでこのプロジェクトの Quibdeck コンテキストを監査します</translation>
        </message>
        <message>
            <source>Set up this project's Quibdeck context with the selected agent</source>
            <translation>選択したエージェントでこのプロジェクトの Quibdeck コンテキストを用意します</translation>
        </message>
        <message>
            <source>Refresh Files</source>
            <translation>ファイルを更新</translation>
        </message>
        <message>
            <source>Files</source>
            <translation>ファイル</translation>
        </message>
        <message>
            <source>Its unsaved changes stay in the editor, and saving them writes the file again. You can put it back from the Trash.</source>
            <translation>保存していない変更はエディタに残り、保存するとファイルが作り直されます。ゴミ箱から元に戻せます。</translation>
        </message>
        <message>
            <source>Unsaved changes to %1 stay in the editor, and saving them asks where to put them. You can put it back from the Trash.</source>
            <translation>%1 の保存していない変更はエディタに残り、保存するときに保存先を尋ねます。ゴミ箱から元に戻せます。</translation>
        </message>
    </context>
</TS>
