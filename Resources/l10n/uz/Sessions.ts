<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uz">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Terminal</source>
            <translation>Terminal</translation>
        </message>
        <message>
            <source>Desktop</source>
            <translation>Ish stoli</translation>
        </message>
        <message>
            <source>VS Code</source>
            <translation>VS Code</translation>
        </message>
        <message>
            <source>Agent</source>
            <translation>Agent</translation>
        </message>
        <message>
            <source>Question</source>
            <translation>Savol</translation>
        </message>
        <message>
            <source>Approval</source>
            <translation>Tasdiqlash</translation>
        </message>
        <message>
            <source>Permission</source>
            <translation>Ruxsat</translation>
        </message>
        <message>
            <source>Working</source>
            <translation>Ishlamoqda</translation>
        </message>
        <message>
            <source>Complete</source>
            <translation>Tugadi</translation>
        </message>
        <message>
            <source>Waiting</source>
            <translation>Kutmoqda</translation>
        </message>
        <message>
            <source>Untitled chat</source>
            <translation>Nomsiz suhbat</translation>
        </message>
        <message>
            <source>needs your input</source>
            <translation>javobingizni kutmoqda</translation>
        </message>
    </context>
</TS>
