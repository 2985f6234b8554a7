<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Daily pace</source>
            <translation>每日节奏</translation>
        </message>
        <message>
            <source>%1% deficit</source>
            <translation>超出 %1%</translation>
        </message>
        <message>
            <source>%1% reserved</source>
            <translation>余量 %1%</translation>
        </message>
        <message>
            <source>%1% used</source>
            <translation>已用 %1%</translation>
        </message>
        <message>
            <source>Spent</source>
            <translation>已花费</translation>
        </message>
        <message>
            <source>Remaining</source>
            <translation>剩余</translation>
        </message>
        <message>
            <source>Funded</source>
            <translation>已充值</translation>
        </message>
        <message>
            <source>Very slow</source>
            <translation>非常慢</translation>
        </message>
        <message>
            <source>Smooth</source>
            <translation>流畅</translation>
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
            <translation>内存</translation>
        </message>
        <message>
            <source>VRAM</source>
            <translation>显存</translation>
        </message>
        <message>
            <source>RAM</source>
            <translation>内存 (RAM)</translation>
        </message>
        <message>
            <source>Unavailable</source>
            <translation>不可用</translation>
        </message>
        <message>
            <source>Last speed (derived)</source>
            <translation>最近速度（推算）</translation>
        </message>
        <message>
            <source>Not measured</source>
            <translation>未测量</translation>
        </message>
        <message>
            <source>Speed band</source>
            <translation>速度档</translation>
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
            <translation>卸载</translation>
        </message>
        <message>
            <source>Measured</source>
            <translation>测量时间</translation>
        </message>
        <message>
            <source>Context used</source>
            <translation>已用上下文</translation>
        </message>
        <message>
            <source>Tokens today</source>
            <translation>今日令牌</translation>
        </message>
        <message>
            <source>Requests today</source>
            <translation>今日请求</translation>
        </message>
        <message>
            <source>Reasoning share</source>
            <translation>推理占比</translation>
        </message>
        <message>
            <source>Draft accepted</source>
            <translation>草稿采纳</translation>
        </message>
        <message>
            <source>No unused resets</source>
            <translation>没有未使用的重置</translation>
        </message>
        <message>
            <source>1 unused reset</source>
            <translation>1 次未使用的重置</translation>
        </message>
        <message>
            <source>%1 unused resets</source>
            <translation>%1 次未使用的重置</translation>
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
            <translation>未使用的重置</translation>
        </message>
        <message>
            <source>Lifetime tokens</source>
            <translation>累计令牌</translation>
        </message>
        <message>
            <source>Peak tokens</source>
            <translation>峰值令牌</translation>
        </message>
        <message>
            <source>Longest chat</source>
            <translation>最长对话</translation>
        </message>
        <message>
            <source>Current streak</source>
            <translation>当前连续天数</translation>
        </message>
        <message>
            <source>Longest streak</source>
            <translation>最长连续天数</translation>
        </message>
        <message>
            <source>Today</source>
            <translation>今天</translation>
        </message>
        <message>
            <source>30-day tokens</source>
            <translation>30 天令牌</translation>
        </message>
        <message>
            <source>peak %1</source>
            <translation>峰值 %1</translation>
        </message>
        <message>
            <source>Tokens</source>
            <translation>令牌</translation>
        </message>
        <message>
            <source>Cost</source>
            <translation>费用</translation>
        </message>
        <message>
            <source>Requests</source>
            <translation>请求</translation>
        </message>
        <message>
            <source>API keys</source>
            <translation>API 密钥</translation>
        </message>
        <message>
            <source>Off-peak pricing · baseline</source>
            <translation>闲时价格 · 基准</translation>
        </message>
        <message>
            <source>Peak pricing · 2× off-peak</source>
            <translation>高峰价格 · 闲时的 2 倍</translation>
        </message>
        <message>
            <source>Next off-peak</source>
            <translation>下次闲时</translation>
        </message>
        <message>
            <source>Next peak</source>
            <translation>下次高峰</translation>
        </message>
        <message>
            <source>Usage details</source>
            <translation>用量详情</translation>
        </message>
        <message>
            <source>Pricing</source>
            <translation>价格</translation>
        </message>
        <message>
            <source>Daily tokens</source>
            <translation>每日令牌</translation>
        </message>
        <message>
            <source>Daily cost</source>
            <translation>每日费用</translation>
        </message>
        <message>
            <source>%1 · Local</source>
            <translation>%1 · 本地</translation>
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
            <translation>空闲</translation>
        </message>
        <message>
            <source>and %1 more</source>
            <translation>还有 %1 个</translation>
        </message>
        <message>
            <source>%1 Reset</source>
            <translation>%1 已重置</translation>
        </message>
        <message>
            <source>%1 Limit Reached</source>
            <translation>%1 已达上限</translation>
        </message>
        <message>
            <source>%1 Weekly Limit</source>
            <translation>%1 每周上限</translation>
        </message>
        <message>
            <source>%1 limit refreshed</source>
            <translation>%1 额度已恢复</translation>
        </message>
        <message>
            <source>%1 limit is spent</source>
            <translation>%1 额度已用完</translation>
        </message>
        <message>
            <source>Quota is available (0% used)</source>
            <translation>配额可用（已用 0%）</translation>
        </message>
        <message>
            <source>Session limit reached (100% used)</source>
            <translation>已达会话上限（已用 100%）</translation>
        </message>
        <message>
            <source>Weekly limit reached (100% used)</source>
            <translation>已达每周上限（已用 100%）</translation>
        </message>
        <message>
            <source>Next reset</source>
            <translation>下次重置</translation>
        </message>
        <message>
            <source>Resets at</source>
            <translation>重置时间</translation>
        </message>
    </context>
</TS>
