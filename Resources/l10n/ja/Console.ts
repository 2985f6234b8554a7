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
    </context>
</TS>
