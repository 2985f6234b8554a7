<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hant">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Daily pace</source>
            <translation>每日節奏</translation>
        </message>
        <message>
            <source>%1% deficit</source>
            <translation>超出 %1%</translation>
        </message>
        <message>
            <source>%1% reserved</source>
            <translation>餘量 %1%</translation>
        </message>
        <message>
            <source>%1% used</source>
            <translation>已用 %1%</translation>
        </message>
        <message>
            <source>Spent</source>
            <translation>已花費</translation>
        </message>
        <message>
            <source>Remaining</source>
            <translation>剩餘</translation>
        </message>
        <message>
            <source>Funded</source>
            <translation>已儲值</translation>
        </message>
        <message>
            <source>Very slow</source>
            <translation>非常慢</translation>
        </message>
        <message>
            <source>Smooth</source>
            <translation>流暢</translation>
        </message>
        <message>
            <source>Very fast</source>
            <translation>非常快</translation>
        </message>
        <message>
            <source>Model size</source>
            <translation>模型大小</translation>
        </message>
        <message>
            <source>Memory</source>
            <translation>記憶體</translation>
        </message>
        <message>
            <source>VRAM</source>
            <translation>顯示記憶體</translation>
        </message>
        <message>
            <source>RAM</source>
            <translation>記憶體 (RAM)</translation>
        </message>
        <message>
            <source>Unavailable</source>
            <translation>無法使用</translation>
        </message>
        <message>
            <source>Last speed (derived)</source>
            <translation>最近速度（推算）</translation>
        </message>
        <message>
            <source>Not measured</source>
            <translation>未測量</translation>
        </message>
        <message>
            <source>Speed band</source>
            <translation>速度檔</translation>
        </message>
        <message>
            <source>Context limit</source>
            <translation>上下文上限</translation>
        </message>
        <message>
            <source>Quantization</source>
            <translation>量化</translation>
        </message>
        <message>
            <source>Pending</source>
            <translation>待定</translation>
        </message>
        <message>
            <source>Unloads</source>
            <translation>卸載</translation>
        </message>
        <message>
            <source>Measured</source>
            <translation>測量時間</translation>
        </message>
        <message>
            <source>Context used</source>
            <translation>已用上下文</translation>
        </message>
        <message>
            <source>Tokens today</source>
            <translation>今日權杖</translation>
        </message>
        <message>
            <source>Requests today</source>
            <translation>今日請求</translation>
        </message>
        <message>
            <source>Reasoning share</source>
            <translation>推理占比</translation>
        </message>
        <message>
            <source>Draft accepted</source>
            <translation>草稿採納</translation>
        </message>
        <message>
            <source>No unused resets</source>
            <translation>沒有未使用的重設</translation>
        </message>
        <message>
            <source>1 unused reset</source>
            <translation>1 次未使用的重設</translation>
        </message>
        <message>
            <source>%1 unused resets</source>
            <translation>%1 次未使用的重設</translation>
        </message>
        <message>
            <source>Expires %1</source>
            <translation>到期 %1</translation>
        </message>
        <message>
            <source>Next expires %1</source>
            <translation>下次到期 %1</translation>
        </message>
        <message>
            <source>Unused resets</source>
            <translation>未使用的重設</translation>
        </message>
        <message>
            <source>Lifetime tokens</source>
            <translation>累計權杖</translation>
        </message>
        <message>
            <source>Peak tokens</source>
            <translation>峰值權杖</translation>
        </message>
        <message>
            <source>Longest chat</source>
            <translation>最長對話</translation>
        </message>
        <message>
            <source>Current streak</source>
            <translation>目前連續天數</translation>
        </message>
        <message>
            <source>Longest streak</source>
            <translation>最長連續天數</translation>
        </message>
        <message>
            <source>Today</source>
            <translation>今天</translation>
        </message>
        <message>
            <source>30-day tokens</source>
            <translation>30 天權杖</translation>
        </message>
        <message>
            <source>peak %1</source>
            <translation>峰值 %1</translation>
        </message>
        <message>
            <source>Tokens</source>
            <translation>權杖</translation>
        </message>
        <message>
            <source>Cost</source>
            <translation>費用</translation>
        </message>
        <message>
            <source>Requests</source>
            <translation>請求</translation>
        </message>
        <message>
            <source>API keys</source>
            <translation>API 金鑰</translation>
        </message>
        <message>
            <source>Off-peak pricing · baseline</source>
            <translation>離峰價格 · 基準</translation>
        </message>
        <message>
            <source>Peak pricing · 2× off-peak</source>
            <translation>尖峰價格 · 離峰的 2 倍</translation>
        </message>
        <message>
            <source>Next off-peak</source>
            <translation>下次離峰</translation>
        </message>
        <message>
            <source>Next peak</source>
            <translation>下次尖峰</translation>
        </message>
        <message>
            <source>Usage details</source>
            <translation>用量詳情</translation>
        </message>
        <message>
            <source>Pricing</source>
            <translation>價格</translation>
        </message>
        <message>
            <source>Daily tokens</source>
            <translation>每日權杖</translation>
        </message>
        <message>
            <source>Daily cost</source>
            <translation>每日費用</translation>
        </message>
        <message>
            <source>%1 · Local</source>
            <translation>%1 · 本機</translation>
        </message>
        <message>
            <source>%1 Usage</source>
            <translation>%1 用量</translation>
        </message>
        <message>
            <source>working</source>
            <translation>工作中</translation>
        </message>
        <message>
            <source>waiting</source>
            <translation>等待中</translation>
        </message>
        <message>
            <source>complete</source>
            <translation>已完成</translation>
        </message>
        <message>
            <source>idle</source>
            <translation>閒置</translation>
        </message>
        <message>
            <source>and %1 more</source>
            <translation>還有 %1 個</translation>
        </message>
        <message>
            <source>%1 Reset</source>
            <translation>%1 已重設</translation>
        </message>
        <message>
            <source>%1 Limit Reached</source>
            <translation>%1 已達上限</translation>
        </message>
        <message>
            <source>%1 Weekly Limit</source>
            <translation>%1 每週上限</translation>
        </message>
        <message>
            <source>%1 limit refreshed</source>
            <translation>%1 額度已恢復</translation>
        </message>
        <message>
            <source>%1 limit is spent</source>
            <translation>%1 額度已用完</translation>
        </message>
        <message>
            <source>Quota is available (0% used)</source>
            <translation>配額可用（已用 0%）</translation>
        </message>
        <message>
            <source>Session limit reached (100% used)</source>
            <translation>已達工作階段上限（已用 100%）</translation>
        </message>
        <message>
            <source>Weekly limit reached (100% used)</source>
            <translation>已達每週上限（已用 100%）</translation>
        </message>
        <message>
            <source>Next reset</source>
            <translation>下次重設</translation>
        </message>
        <message>
            <source>Resets at</source>
            <translation>重設時間</translation>
        </message>
    </context>
</TS>
