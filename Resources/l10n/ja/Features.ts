<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Daily pace</source>
            <translation>1日のペース</translation>
        </message>
        <message>
            <source>%1% deficit</source>
            <translation>%1% 超過</translation>
        </message>
        <message>
            <source>%1% reserved</source>
            <translation>%1% 余裕</translation>
        </message>
        <message>
            <source>%1% used</source>
            <translation>%1% 使用</translation>
        </message>
        <message>
            <source>Spent</source>
            <translation>使用額</translation>
        </message>
        <message>
            <source>Remaining</source>
            <translation>残額</translation>
        </message>
        <message>
            <source>Funded</source>
            <translation>入金額</translation>
        </message>
        <message>
            <source>Very slow</source>
            <translation>非常に遅い</translation>
        </message>
        <message>
            <source>Smooth</source>
            <translation>スムーズ</translation>
        </message>
        <message>
            <source>Very fast</source>
            <translation>非常に速い</translation>
        </message>
        <message>
            <source>Model size</source>
            <translation>モデルサイズ</translation>
        </message>
        <message>
            <source>Memory</source>
            <translation>メモリ</translation>
        </message>
        <message>
            <source>VRAM</source>
            <translation>VRAM</translation>
        </message>
        <message>
            <source>RAM</source>
            <translation>RAM</translation>
        </message>
        <message>
            <source>Unavailable</source>
            <translation>利用不可</translation>
        </message>
        <message>
            <source>Last speed (derived)</source>
            <translation>直近の速度（推定）</translation>
        </message>
        <message>
            <source>Not measured</source>
            <translation>未計測</translation>
        </message>
        <message>
            <source>Speed band</source>
            <translation>速度帯</translation>
        </message>
        <message>
            <source>Context limit</source>
            <translation>コンテキスト上限</translation>
        </message>
        <message>
            <source>Quantization</source>
            <translation>量子化</translation>
        </message>
        <message>
            <source>Pending</source>
            <translation>保留中</translation>
        </message>
        <message>
            <source>Unloads</source>
            <translation>アンロード</translation>
        </message>
        <message>
            <source>Measured</source>
            <translation>計測</translation>
        </message>
        <message>
            <source>Context used</source>
            <translation>使用中のコンテキスト</translation>
        </message>
        <message>
            <source>Tokens today</source>
            <translation>今日のトークン</translation>
        </message>
        <message>
            <source>Requests today</source>
            <translation>今日のリクエスト</translation>
        </message>
        <message>
            <source>Reasoning share</source>
            <translation>推論の割合</translation>
        </message>
        <message>
            <source>Draft accepted</source>
            <translation>ドラフト採用率</translation>
        </message>
        <message>
            <source>No unused resets</source>
            <translation>未使用のリセットなし</translation>
        </message>
        <message>
            <source>1 unused reset</source>
            <translation>未使用のリセット 1 回</translation>
        </message>
        <message>
            <source>%1 unused resets</source>
            <translation>未使用のリセット %1 回</translation>
        </message>
        <message>
            <source>Expires %1</source>
            <translation>有効期限 %1</translation>
        </message>
        <message>
            <source>Next expires %1</source>
            <translation>次の有効期限 %1</translation>
        </message>
        <message>
            <source>Unused resets</source>
            <translation>未使用のリセット</translation>
        </message>
        <message>
            <source>Lifetime tokens</source>
            <translation>累計トークン</translation>
        </message>
        <message>
            <source>Peak tokens</source>
            <translation>最大トークン</translation>
        </message>
        <message>
            <source>Longest chat</source>
            <translation>最長のチャット</translation>
        </message>
        <message>
            <source>Current streak</source>
            <translation>現在の連続日数</translation>
        </message>
        <message>
            <source>Longest streak</source>
            <translation>最長の連続日数</translation>
        </message>
        <message>
            <source>Today</source>
            <translation>今日</translation>
        </message>
        <message>
            <source>30-day tokens</source>
            <translation>30 日間のトークン</translation>
        </message>
        <message>
            <source>peak %1</source>
            <translation>最大 %1</translation>
        </message>
        <message>
            <source>Tokens</source>
            <translation>トークン</translation>
        </message>
        <message>
            <source>Cost</source>
            <translation>費用</translation>
        </message>
        <message>
            <source>Requests</source>
            <translation>リクエスト</translation>
        </message>
        <message>
            <source>API keys</source>
            <translation>API キー</translation>
        </message>
        <message>
            <source>Off-peak pricing · baseline</source>
            <translation>オフピーク料金 · 基本</translation>
        </message>
        <message>
            <source>Peak pricing · 2× off-peak</source>
            <translation>ピーク料金 · オフピークの 2 倍</translation>
        </message>
        <message>
            <source>Next off-peak</source>
            <translation>次のオフピーク</translation>
        </message>
        <message>
            <source>Next peak</source>
            <translation>次のピーク</translation>
        </message>
        <message>
            <source>Usage details</source>
            <translation>使用状況の詳細</translation>
        </message>
        <message>
            <source>Pricing</source>
            <translation>料金</translation>
        </message>
        <message>
            <source>Daily tokens</source>
            <translation>1日のトークン</translation>
        </message>
        <message>
            <source>Daily cost</source>
            <translation>1日の費用</translation>
        </message>
        <message>
            <source>%1 · Local</source>
            <translation>%1 · ローカル</translation>
        </message>
        <message>
            <source>%1 Usage</source>
            <translation>%1 の使用量</translation>
        </message>
        <message>
            <source>working</source>
            <translation>作業中</translation>
        </message>
        <message>
            <source>waiting</source>
            <translation>待機中</translation>
        </message>
        <message>
            <source>complete</source>
            <translation>完了</translation>
        </message>
        <message>
            <source>idle</source>
            <translation>アイドル</translation>
        </message>
        <message>
            <source>and %1 more</source>
            <translation>他 %1 件</translation>
        </message>
        <message>
            <source>%1 Reset</source>
            <translation>%1 リセット</translation>
        </message>
        <message>
            <source>%1 Limit Reached</source>
            <translation>%1 上限に到達</translation>
        </message>
        <message>
            <source>%1 Weekly Limit</source>
            <translation>%1 週間上限</translation>
        </message>
        <message>
            <source>%1 limit refreshed</source>
            <translation>%1 の上限が回復</translation>
        </message>
        <message>
            <source>%1 limit is spent</source>
            <translation>%1 の上限を使い切りました</translation>
        </message>
        <message>
            <source>Quota is available (0% used)</source>
            <translation>クォータ利用可能（使用率 0%）</translation>
        </message>
        <message>
            <source>Session limit reached (100% used)</source>
            <translation>セッション上限に到達（使用率 100%）</translation>
        </message>
        <message>
            <source>Weekly limit reached (100% used)</source>
            <translation>週間上限に到達（使用率 100%）</translation>
        </message>
        <message>
            <source>Next reset</source>
            <translation>次のリセット</translation>
        </message>
        <message>
            <source>Resets at</source>
            <translation>リセット時刻</translation>
        </message>
    </context>
</TS>
