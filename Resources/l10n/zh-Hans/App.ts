<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Resetting…</source>
            <translation>正在重置…</translation>
        </message>
        <message>
            <source>Weekly Limit</source>
            <translation>每周限额</translation>
        </message>
        <message>
            <source>No reading</source>
            <translation>暂无数据</translation>
        </message>
        <message>
            <source>Waiting for the first reading…</source>
            <translation>正在等待首次数据…</translation>
        </message>
        <message>
            <source>5-hour limit</source>
            <translation>5 小时限额</translation>
        </message>
        <message>
            <source>5-hour</source>
            <translation>5 小时</translation>
        </message>
        <message>
            <source>Weekly</source>
            <translation>每周</translation>
        </message>
        <message>
            <source>Show limit information in the tray</source>
            <translation>在系统托盘中显示限额信息</translation>
        </message>
        <message>
            <source>Refresh all</source>
            <translation>全部刷新</translation>
        </message>
        <message>
            <source>Settings…</source>
            <translation>设置…</translation>
        </message>
        <message>
            <source>Quit Quibcrest</source>
            <translation>退出 Quibcrest</translation>
        </message>
        <message>
            <source>Thinking</source>
            <translation>思考中</translation>
        </message>
        <message>
            <source>Context </source>
            <translation>上下文 </translation>
        </message>
        <message>
            <source>Today </source>
            <translation>今日 </translation>
        </message>
        <message>
            <source>Quibcrest</source>
            <translation>Quibcrest</translation>
        </message>
        <message>
            <source>Sign in %1…</source>
            <translation>登录 %1…</translation>
        </message>
        <message>
            <source>Sign out of %1</source>
            <translation>退出 %1</translation>
        </message>
        <message>
            <source>Could not sign out of %1</source>
            <translation>无法退出 %1</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>错误</translation>
        </message>
        <message>
            <source>Log out</source>
            <translation>注销</translation>
        </message>
        <message>
            <source>Message</source>
            <translation>消息</translation>
        </message>
        <message>
            <source>Suspend failed</source>
            <translation>挂起失败</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>警告</translation>
        </message>
        <message>
            <source>Log in</source>
            <translation>登录</translation>
        </message>
        <message>
            <source>Attention</source>
            <translation>注意</translation>
        </message>
        <message>
            <source>Bell</source>
            <translation>铃声</translation>
        </message>
        <message>
            <source>Information</source>
            <translation>信息</translation>
        </message>
        <message>
            <source>Power plugged in</source>
            <translation>电源已接通</translation>
        </message>
        <message>
            <source>Network connected</source>
            <translation>网络已连接</translation>
        </message>
        <message>
            <source>Volume change</source>
            <translation>音量变化</translation>
        </message>
        <message>
            <source>Quibcrest is already running but busy</source>
            <translation>Quibcrest 已在运行，但正忙</translation>
        </message>
        <message>
            <source>It did not answer in time. It holds open terminals, so it was left running. Try again in a moment.</source>
            <translation>它未能及时响应。它有打开的终端，因此保持运行。请稍后再试。</translation>
        </message>
        <message>
            <source>Open Quib Deck</source>
            <translation>打开 Quib Deck</translation>
        </message>
    </context>
</TS>
