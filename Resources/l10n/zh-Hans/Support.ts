<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Command not found: %1</source>
            <translation>找不到命令：%1</translation>
        </message>
        <message>
            <source>Could not start %1: %2</source>
            <translation>无法启动 %1：%2</translation>
        </message>
        <message>
            <source>%1 timed out after %2 seconds.</source>
            <translation>%1 在 %2 秒后超时。</translation>
        </message>
        <message>
            <source>%1 printed too much output.</source>
            <translation>%1 的输出过多。</translation>
        </message>
        <message>
            <source>%1 was terminated by signal %2.</source>
            <translation>%1 被信号 %2 终止。</translation>
        </message>
        <message>
            <source>%1 exited with status %2.</source>
            <translation>%1 以状态 %2 退出。</translation>
        </message>
        <message>
            <source>Save changes to "%1"?</source>
            <translation>要保存对“%1”的更改吗？</translation>
        </message>
        <message>
            <source>Your changes are lost if you don't save them.</source>
            <translation>如果不保存，你的更改将会丢失。</translation>
        </message>
        <message>
            <source>Don't Save</source>
            <translation>不保存</translation>
        </message>
    </context>
</TS>
