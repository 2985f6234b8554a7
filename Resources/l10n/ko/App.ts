<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Resetting…</source>
            <translation>재설정 중…</translation>
        </message>
        <message>
            <source>Weekly Limit</source>
            <translation>주간 한도</translation>
        </message>
        <message>
            <source>No reading</source>
            <translation>데이터 없음</translation>
        </message>
        <message>
            <source>Waiting for the first reading…</source>
            <translation>첫 데이터를 기다리는 중…</translation>
        </message>
        <message>
            <source>5-hour limit</source>
            <translation>5시간 한도</translation>
        </message>
        <message>
            <source>5-hour</source>
            <translation>5시간</translation>
        </message>
        <message>
            <source>Weekly</source>
            <translation>주간</translation>
        </message>
        <message>
            <source>Show limit information in the tray</source>
            <translation>시스템 트레이에 한도 정보 표시</translation>
        </message>
        <message>
            <source>Refresh all</source>
            <translation>모두 새로 고침</translation>
        </message>
        <message>
            <source>Settings…</source>
            <translation>설정…</translation>
        </message>
        <message>
            <source>Quit Quibcrest</source>
            <translation>Quibcrest 종료</translation>
        </message>
        <message>
            <source>Thinking</source>
            <translation>생각 중</translation>
        </message>
        <message>
            <source>Context </source>
            <translation>컨텍스트 </translation>
        </message>
        <message>
            <source>Today </source>
            <translation>오늘 </translation>
        </message>
        <message>
            <source>Quibcrest</source>
            <translation>Quibcrest</translation>
        </message>
        <message>
            <source>Sign in %1…</source>
            <translation>%1에 로그인…</translation>
        </message>
        <message>
            <source>Sign out of %1</source>
            <translation>%1에서 로그아웃</translation>
        </message>
        <message>
            <source>Could not sign out of %1</source>
            <translation>%1에서 로그아웃하지 못했습니다</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>오류</translation>
        </message>
        <message>
            <source>Log out</source>
            <translation>로그아웃</translation>
        </message>
        <message>
            <source>Message</source>
            <translation>메시지</translation>
        </message>
        <message>
            <source>Suspend failed</source>
            <translation>절전 실패</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>경고</translation>
        </message>
        <message>
            <source>Log in</source>
            <translation>로그인</translation>
        </message>
        <message>
            <source>Attention</source>
            <translation>주의</translation>
        </message>
        <message>
            <source>Bell</source>
            <translation>벨</translation>
        </message>
        <message>
            <source>Information</source>
            <translation>정보</translation>
        </message>
        <message>
            <source>Power plugged in</source>
            <translation>전원 연결됨</translation>
        </message>
        <message>
            <source>Network connected</source>
            <translation>네트워크 연결됨</translation>
        </message>
        <message>
            <source>Volume change</source>
            <translation>볼륨 변경</translation>
        </message>
        <message>
            <source>Quibcrest is already running but busy</source>
            <translation>Quibcrest가 이미 실행 중이지만 바쁩니다</translation>
        </message>
        <message>
            <source>It did not answer in time. It holds open terminals, so it was left running. Try again in a moment.</source>
            <translation>제시간에 응답하지 않았습니다. 열린 터미널이 있어 계속 실행 중입니다. 잠시 후 다시 시도하세요.</translation>
        </message>
        <message>
            <source>Open Quib Deck</source>
            <translation>Quib Deck 열기</translation>
        </message>
    </context>
</TS>
