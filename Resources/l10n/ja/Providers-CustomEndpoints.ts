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
        <message>
            <source>Test</source>
            <translation>テスト</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>編集</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>削除</translation>
        </message>
        <message>
            <source>e.g. My OpenRouter, Local vLLM</source>
            <translation>例: My OpenRouter、ローカル vLLM</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>名前</translation>
        </message>
        <message>
            <source>Base URL</source>
            <translation>ベース URL</translation>
        </message>
        <message>
            <source>sk-... (optional for local)</source>
            <translation>sk-...（ローカルでは省略可）</translation>
        </message>
        <message>
            <source>API Key</source>
            <translation>API キー</translation>
        </message>
        <message>
            <source>Auth Header</source>
            <translation>認証ヘッダー</translation>
        </message>
        <message>
            <source>Test Connection &amp; Fetch Models</source>
            <translation>接続をテストしてモデルを取得</translation>
        </message>
        <message>
            <source>Model name (e.g. gpt-4o, llama-3.3)</source>
            <translation>モデル名（例: gpt-4o、llama-3.3）</translation>
        </message>
        <message>
            <source>Model</source>
            <translation>モデル</translation>
        </message>
        <message>
            <source>Upload Custom Image...</source>
            <translation>カスタム画像をアップロード…</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>削除</translation>
        </message>
        <message>
            <source>Appearance &amp; Icon</source>
            <translation>外観とアイコン</translation>
        </message>
        <message>
            <source>Ring Accent</source>
            <translation>リングのアクセント</translation>
        </message>
        <message>
            <source>Icon</source>
            <translation>アイコン</translation>
        </message>
        <message>
            <source>USD ($)</source>
            <translation>USD ($)</translation>
        </message>
        <message>
            <source>Tokens (Millions)</source>
            <translation>トークン（百万）</translation>
        </message>
        <message>
            <source>e.g. 10.0 (leave empty for unlimited)</source>
            <translation>例: 10.0（空欄で無制限）</translation>
        </message>
        <message>
            <source>Monthly Budget (M tokens)</source>
            <translation>月間予算（百万トークン）</translation>
        </message>
        <message>
            <source>e.g. 2.5</source>
            <translation>例: 2.5</translation>
        </message>
        <message>
            <source>Tokens Used (M tokens)</source>
            <translation>使用トークン（百万）</translation>
        </message>
        <message>
            <source>e.g. 20.00 (leave empty for unlimited)</source>
            <translation>例: 20.00（空欄で無制限）</translation>
        </message>
        <message>
            <source>Monthly Budget ($)</source>
            <translation>月間予算 ($)</translation>
        </message>
        <message>
            <source>e.g. 4.25</source>
            <translation>例: 4.25</translation>
        </message>
        <message>
            <source>Current Spend ($)</source>
            <translation>現在の支出 ($)</translation>
        </message>
        <message>
            <source>Show token count instead of percentage (%)</source>
            <translation>割合 (%) の代わりにトークン数を表示</translation>
        </message>
        <message>
            <source>Show dollar amount ($) instead of percentage (%)</source>
            <translation>割合 (%) の代わりに金額 ($) を表示</translation>
        </message>
        <message>
            <source>Show remaining budget instead of spent</source>
            <translation>支出の代わりに残りの予算を表示</translation>
        </message>
        <message>
            <source>Reset Tokens</source>
            <translation>トークンをリセット</translation>
        </message>
        <message>
            <source>Reset Spend</source>
            <translation>支出をリセット</translation>
        </message>
        <message>
            <source>Monthly Budget &amp; Spend Tracking</source>
            <translation>月間予算と支出の追跡</translation>
        </message>
        <message>
            <source>Tracking Unit</source>
            <translation>追跡単位</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>キャンセル</translation>
        </message>
        <message>
            <source>Save Endpoint</source>
            <translation>エンドポイントを保存</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>表示</translation>
        </message>
        <message>
            <source>Testing…</source>
            <translation>テスト中…</translation>
        </message>
        <message>
            <source>%1 (%2 ms)</source>
            <translation>%1（%2 ms）</translation>
        </message>
        <message>
            <source>Select a model...</source>
            <translation>モデルを選択…</translation>
        </message>
        <message>
            <source>Images (*.png *.jpg *.jpeg *.svg *.gif *.bmp *.webp)</source>
            <translation>画像 (*.png *.jpg *.jpeg *.svg *.gif *.bmp *.webp)</translation>
        </message>
        <message>
            <source>Add Endpoint</source>
            <translation>エンドポイントを追加</translation>
        </message>
        <message>
            <source>Custom Endpoints</source>
            <translation>カスタムエンドポイント</translation>
        </message>
        <message>
            <source>Connect any OpenAI-compatible API, local inference runtime, or custom proxy.</source>
            <translation>OpenAI 互換の API、ローカル推論ランタイム、カスタムプロキシに接続します。</translation>
        </message>
        <message>
            <source>Configured Endpoints</source>
            <translation>設定済みのエンドポイント</translation>
        </message>
        <message>
            <source>No custom endpoints yet. Click 'Add Endpoint' or pick a Quick Template to get started.</source>
            <translation>カスタムエンドポイントはまだありません。「エンドポイントを追加」をクリックするか、クイックテンプレートを選んで始めましょう。</translation>
        </message>
        <message>
            <source>Hide Templates</source>
            <translation>テンプレートを隠す</translation>
        </message>
        <message>
            <source>Quick Templates</source>
            <translation>クイックテンプレート</translation>
        </message>
        <message>
            <source>Scanning…</source>
            <translation>スキャン中…</translation>
        </message>
        <message>
            <source>Scan Local Engines</source>
            <translation>ローカルエンジンをスキャン</translation>
        </message>
        <message>
            <source>New Custom Endpoint</source>
            <translation>新しいカスタムエンドポイント</translation>
        </message>
        <message>
            <source>Edit Endpoint</source>
            <translation>エンドポイントを編集</translation>
        </message>
        <message>
            <source>Discovered Local Services:</source>
            <translation>見つかったローカルサービス:</translation>
        </message>
        <message>
            <source>Add to Endpoints</source>
            <translation>エンドポイントに追加</translation>
        </message>
        <message>
            <source>Choose a preset to pre-fill settings:</source>
            <translation>プリセットを選んで設定を入力:</translation>
        </message>
        <message>
            <source>The API key of %1 could not be removed from the keyring.</source>
            <translation>%1 の API キーをキーリングから削除できませんでした。</translation>
        </message>
    </context>
</TS>
