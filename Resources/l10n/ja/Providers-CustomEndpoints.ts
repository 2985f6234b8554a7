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
            <translation type="unfinished" />
        </message>
        <message>
            <source>Edit</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Delete</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>e.g. My OpenRouter, Local vLLM</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Name</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Base URL</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sk-... (optional for local)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>API Key</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Auth Header</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Test Connection &amp; Fetch Models</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Model name (e.g. gpt-4o, llama-3.3)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Model</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Upload Custom Image...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Remove</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Appearance &amp; Icon</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ring Accent</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Icon</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>USD ($)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Tokens (Millions)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>e.g. 10.0 (leave empty for unlimited)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Monthly Budget (M tokens)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>e.g. 2.5</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Tokens Used (M tokens)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>e.g. 20.00 (leave empty for unlimited)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Monthly Budget ($)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>e.g. 4.25</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Current Spend ($)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Show token count instead of percentage (%)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Show dollar amount ($) instead of percentage (%)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Show remaining budget instead of spent</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Reset Tokens</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Reset Spend</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Monthly Budget &amp; Spend Tracking</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Tracking Unit</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cancel</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Save Endpoint</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Show</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Testing…</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 (%2 ms)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Select a model...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Images (*.png *.jpg *.jpeg *.svg *.gif *.bmp *.webp)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Add Endpoint</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Custom Endpoints</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Connect any OpenAI-compatible API, local inference runtime, or custom proxy.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Configured Endpoints</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No custom endpoints yet. Click 'Add Endpoint' or pick a Quick Template to get started.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Hide Templates</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Quick Templates</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Scanning…</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Scan Local Engines</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>New Custom Endpoint</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Edit Endpoint</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Discovered Local Services:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Add to Endpoints</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Choose a preset to pre-fill settings:</source>
            <translation type="unfinished" />
        </message>
    </context>
</TS>
