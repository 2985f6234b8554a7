<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
    <context>
        <name>Quibcrest</name>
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
            <source>A valid absolute project path is required</source>
            <translation>有効な絶対パスのプロジェクトパスが必要です</translation>
        </message>
        <message>
            <source>Project path must be a directory</source>
            <translation>プロジェクトパスはフォルダである必要があります</translation>
        </message>
    </context>
</TS>
