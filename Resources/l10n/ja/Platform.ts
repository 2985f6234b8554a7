<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>The file “%1” could not be saved.</source>
            <translation>ファイル「%1」を保存できませんでした。</translation>
        </message>
        <message>
            <source>The keyring did what was asked.</source>
            <translation>キーリングは要求どおりに処理しました。</translation>
        </message>
        <message>
            <source>The keyring holds no such item.</source>
            <translation>キーリングにその項目はありません。</translation>
        </message>
        <message>
            <source>The keyring is locked. Unlock it and try again.</source>
            <translation>キーリングがロックされています。ロックを解除してもう一度お試しください。</translation>
        </message>
        <message>
            <source>The keyring refused access.</source>
            <translation>キーリングがアクセスを拒否しました。</translation>
        </message>
        <message>
            <source>The keyring's unlock prompt was dismissed.</source>
            <translation>キーリングのロック解除の確認が閉じられました。</translation>
        </message>
        <message>
            <source>No keyring is available: no Secret Service answers on the session bus.</source>
            <translation>使用できるキーリングがありません。セッションバスで Secret Service が応答しません。</translation>
        </message>
        <message>
            <source>The keyring already holds this item.</source>
            <translation>キーリングにはこの項目がすでにあります。</translation>
        </message>
        <message>
            <source>The keyring could not make sense of the request.</source>
            <translation>キーリングは要求を理解できませんでした。</translation>
        </message>
        <message>
            <source>The keyring service failed.</source>
            <translation>キーリングのサービスでエラーが発生しました。</translation>
        </message>
    </context>
</TS>
