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
    </context>
</TS>
