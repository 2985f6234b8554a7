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
            <translation>LM Studio を監視</translation>
        </message>
        <message>
            <source>Open LM Studio</source>
            <translation>LM Studio を開く</translation>
        </message>
        <message>
            <source>LM Studio server address</source>
            <translation>LM Studio サーバーのアドレス</translation>
        </message>
        <message>
            <source>API token</source>
            <translation>API トークン</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>保存</translation>
        </message>
        <message>
            <source>Saved</source>
            <translation>保存しました</translation>
        </message>
        <message>
            <source>Activity, speed and tokens</source>
            <translation>アクティビティ、速度、トークン</translation>
        </message>
        <message>
            <source>What a model is doing comes from LM Studio's own status, polled several times a second. Speed, context use and token counts are read from ~/.lmstudio/server-logs; only the numbers are kept, never a prompt or a reply. Responses through the OpenAI-compatible endpoint carry no clock, so their speed is timed here and marked ~.</source>
            <translation>モデルの動作状況は LM Studio 自身のステータスから取得し、1 秒に数回問い合わせます。速度、コンテキストの使用量、トークン数は ~/.lmstudio/server-logs から読み取ります。保持するのは数値だけで、プロンプトや応答は保持しません。OpenAI 互換エンドポイント経由の応答には時刻がないため、その速度はここで計測し ~ を付けて表示します。</translation>
        </message>
        <message>
            <source>Loaded models appear in Accounts → Connected and are checked every second. Embedding models are not shown.</source>
            <translation>読み込まれたモデルは「アカウント → 接続済み」に表示され、毎秒確認されます。埋め込みモデルは表示されません。</translation>
        </message>
        <message>
            <source>LM Studio sent a frame this version does not understand.</source>
            <translation>LM Studio がこのバージョンでは理解できないフレームを送信しました。</translation>
        </message>
        <message>
            <source>LM Studio did not answer in time.</source>
            <translation>LM Studio が時間内に応答しませんでした。</translation>
        </message>
    </context>
</TS>
