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
            <source>Show limit information in menu bar</source>
            <translation>在菜单栏中显示限额信息</translation>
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
    </context>
</TS>
