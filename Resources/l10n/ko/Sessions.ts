<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Terminal</source>
            <translation>터미널</translation>
        </message>
        <message>
            <source>Desktop</source>
            <translation>데스크톱</translation>
        </message>
        <message>
            <source>VS Code</source>
            <translation>VS Code</translation>
        </message>
        <message>
            <source>Agent</source>
            <translation>에이전트</translation>
        </message>
        <message>
            <source>Question</source>
            <translation>질문</translation>
        </message>
        <message>
            <source>Approval</source>
            <translation>승인</translation>
        </message>
        <message>
            <source>Permission</source>
            <translation>권한</translation>
        </message>
        <message>
            <source>Working</source>
            <translation>작업 중</translation>
        </message>
        <message>
            <source>Complete</source>
            <translation>완료</translation>
        </message>
        <message>
            <source>Waiting</source>
            <translation>대기 중</translation>
        </message>
        <message>
            <source>Untitled chat</source>
            <translation>제목 없는 채팅</translation>
        </message>
        <message>
            <source>needs your input</source>
            <translation>입력이 필요합니다</translation>
        </message>
    </context>
</TS>
