<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>The address must start with http:// or https://</source>
            <translation>アドレスは http:// または https:// で始まる必要があります</translation>
        </message>
        <message>
            <source>The endpoint did not answer in time</source>
            <translation>エンドポイントが時間内に応答しませんでした</translation>
        </message>
        <message>
            <source>Could not reach the endpoint</source>
            <translation>エンドポイントに接続できませんでした</translation>
        </message>
        <message>
            <source>Not an HTTP endpoint</source>
            <translation>HTTP エンドポイントではありません</translation>
        </message>
        <message>
            <source>The endpoint answered %1</source>
            <translation>エンドポイントの応答: %1</translation>
        </message>
        <message>
            <source>Custom Endpoint</source>
            <translation>カスタムエンドポイント</translation>
        </message>
        <message>
            <source>Configure endpoint details and credentials in Settings.</source>
            <translation>エンドポイントの詳細と認証情報は設定で構成してください。</translation>
        </message>
        <message>
            <source>Tokens Used</source>
            <translation>使用トークン</translation>
        </message>
        <message>
            <source>Total Spend</source>
            <translation>支出合計</translation>
        </message>
        <message>
            <source>Remaining Tokens</source>
            <translation>残りトークン</translation>
        </message>
        <message>
            <source>Remaining Budget</source>
            <translation>残り予算</translation>
        </message>
        <message>
            <source>%1 / %2 tokens remaining</source>
            <translation>残り %1 / %2 トークン</translation>
        </message>
        <message>
            <source>%1 / %2 remaining</source>
            <translation>残り %1 / %2</translation>
        </message>
        <message>
            <source>Monthly Tokens</source>
            <translation>月間トークン</translation>
        </message>
        <message>
            <source>Monthly Budget</source>
            <translation>月間予算</translation>
        </message>
        <message>
            <source>%1 / %2 tokens</source>
            <translation>%1 / %2 トークン</translation>
        </message>
        <message>
            <source>Tokens: %1</source>
            <translation>トークン: %1</translation>
        </message>
        <message>
            <source>Spend: %1</source>
            <translation>支出: %1</translation>
        </message>
        <message>
            <source>%1 / %2 left</source>
            <translation>残り %1 / %2</translation>
        </message>
        <message>
            <source>%1 ms</source>
            <translation>%1 ms</translation>
        </message>
        <message>
            <source>URL must start with http:// or https:// and have a valid host.</source>
            <translation>URL は http:// または https:// で始まり、有効なホストを含む必要があります。</translation>
        </message>
        <message>
            <source>This endpoint was deleted while you were editing it, so nothing was saved.</source>
            <translation>編集中にこのエンドポイントが削除されたため、何も保存されませんでした。</translation>
        </message>
        <message>
            <source>The API key could not be saved in the keyring, so nothing was saved.</source>
            <translation>API キーをキーリングに保存できなかったため、何も保存されませんでした。</translation>
        </message>
    </context>
</TS>
