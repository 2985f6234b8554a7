<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>first %1 frames</source>
            <translation>最初の %1 フレーム</translation>
        </message>
        <message>
            <source>%1 frames</source>
            <translation>%1 フレーム</translation>
        </message>
        <message>
            <source>Can't show this file</source>
            <translation>このファイルを表示できません</translation>
        </message>
        <message>
            <source>Open in Default App</source>
            <translation>デフォルトのアプリで開く</translation>
        </message>
        <message>
            <source>Edit as Text</source>
            <translation>テキストとして編集</translation>
        </message>
        <message>
            <source>Image, %1</source>
            <translation>画像、%1</translation>
        </message>
        <message>
            <source>Zoom</source>
            <translation>ズーム</translation>
        </message>
        <message>
            <source>Pause Animation</source>
            <translation>アニメーションを一時停止</translation>
        </message>
        <message>
            <source>Play Animation</source>
            <translation>アニメーションを再生</translation>
        </message>
        <message>
            <source>%1 percent</source>
            <translation>%1 パーセント</translation>
        </message>
        <message>
            <source>Loading</source>
            <translation>読み込み中</translation>
        </message>
        <message>
            <source>The file couldn't be read.</source>
            <translation>ファイルを読み込めませんでした。</translation>
        </message>
        <message>
            <source>This PDF couldn't be opened. The file may be damaged.</source>
            <translation>この PDF を開けませんでした。ファイルが破損している可能性があります。</translation>
        </message>
        <message>
            <source>This PDF is password protected.</source>
            <translation>この PDF はパスワードで保護されています。</translation>
        </message>
        <message>
            <source>PDF document</source>
            <translation>PDF 書類</translation>
        </message>
        <message>
            <source>Playback position</source>
            <translation>再生位置</translation>
        </message>
        <message>
            <source>Volume</source>
            <translation>音量</translation>
        </message>
        <message>
            <source>%1 of %2</source>
            <translation>%1 / %2</translation>
        </message>
        <message>
            <source>Video player</source>
            <translation>ビデオプレーヤー</translation>
        </message>
        <message>
            <source>This isn't an image, video, audio file or PDF.</source>
            <translation>これは画像、ビデオ、オーディオファイル、PDF のいずれでもありません。</translation>
        </message>
        <message>
            <source>This image is empty, or its format isn't supported.</source>
            <translation>この画像は空か、フォーマットがサポートされていません。</translation>
        </message>
        <message>
            <source>This image couldn't be decoded. The file may be damaged.</source>
            <translation>この画像をデコードできませんでした。ファイルが破損している可能性があります。</translation>
        </message>
        <message>
            <source>This SVG couldn't be drawn. It may use features Linux can't render.</source>
            <translation>この SVG を描画できませんでした。Linux で表示できない機能を使っている可能性があります。</translation>
        </message>
        <message>
            <source>Zoom Out (Ctrl-)</source>
            <translation>縮小 (Ctrl-)</translation>
        </message>
        <message>
            <source>Zoom In (Ctrl+)</source>
            <translation>拡大 (Ctrl+)</translation>
        </message>
        <message>
            <source>Actual Size</source>
            <translation>実際のサイズ</translation>
        </message>
        <message>
            <source>Zoom to Fit (Ctrl+0)</source>
            <translation>ウインドウに合わせる (Ctrl+0)</translation>
        </message>
        <message>
            <source>This image is too large to show (%1 pixels).</source>
            <translation>この画像は大きすぎて表示できません（%1 ピクセル）。</translation>
        </message>
        <message>
            <source>Page %1 of %2</source>
            <translation>%1 / %2 ページ</translation>
        </message>
        <message>
            <source>Picture in Picture</source>
            <translation>ピクチャ・イン・ピクチャ</translation>
        </message>
        <message>
            <source>Full Screen</source>
            <translation>フルスクリーン</translation>
        </message>
        <message>
            <source>Exit Full Screen</source>
            <translation>フルスクリーンを終了</translation>
        </message>
        <message>
            <source>Back to the Tab</source>
            <translation>タブに戻す</translation>
        </message>
        <message>
            <source>Playing in Picture in Picture</source>
            <translation>ピクチャ・イン・ピクチャで再生中</translation>
        </message>
        <message>
            <source>Playing in Full Screen</source>
            <translation>フルスクリーンで再生中</translation>
        </message>
    </context>
</TS>
