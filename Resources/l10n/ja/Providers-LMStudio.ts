<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Apply</source>
            <translation>適用</translation>
        </message>
        <message>
            <source>Check connection</source>
            <translation>接続を確認</translation>
        </message>
        <message>
            <source>Monitoring off.</source>
            <translation>監視はオフです。</translation>
        </message>
        <message>
            <source>Checking LM Studio…</source>
            <translation>LM Studio を確認中…</translation>
        </message>
        <message>
            <source>Connecting to LM Studio…</source>
            <translation>LM Studio に接続中…</translation>
        </message>
        <message>
            <source>The token could not be saved in the keyring.</source>
            <translation>トークンをキーチェーンに保存できませんでした。</translation>
        </message>
        <message>
            <source>The token could not be removed from the keyring.</source>
            <translation>トークンをキーチェーンから削除できませんでした。</translation>
        </message>
        <message>
            <source>A token is stored and sent with every request.</source>
            <translation>トークンが保存されており、すべてのリクエストで送信されます。</translation>
        </message>
        <message>
            <source>Only needed when LM Studio's server requires a token (Developer → Server Settings). Without one, requests are sent with no Authorization header.</source>
            <translation>LM Studio のサーバーがトークンを要求する場合にのみ必要です（Developer → Server Settings）。トークンがない場合、リクエストは Authorization ヘッダーなしで送信されます。</translation>
        </message>
        <message>
            <source>Monitor LM Studio</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Open LM Studio</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>LM Studio server address</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>API token</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Save</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Saved</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Activity, speed and tokens</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>What a model is doing comes from LM Studio's own status, polled several times a second. Speed, context use and token counts are read from ~/.lmstudio/server-logs; only the numbers are kept, never a prompt or a reply. Responses through the OpenAI-compatible endpoint carry no clock, so their speed is timed here and marked ~.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Loaded models appear in Accounts → Connected and are checked every second. Embedding models are not shown.</source>
            <translation type="unfinished" />
        </message>
    </context>
</TS>
