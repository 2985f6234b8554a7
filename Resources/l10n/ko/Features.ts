<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Daily pace</source>
            <translation>일일 페이스</translation>
        </message>
        <message>
            <source>%1% deficit</source>
            <translation>%1% 초과</translation>
        </message>
        <message>
            <source>%1% reserved</source>
            <translation>%1% 여유</translation>
        </message>
        <message>
            <source>%1% used</source>
            <translation>%1% 사용</translation>
        </message>
        <message>
            <source>Spent</source>
            <translation>사용액</translation>
        </message>
        <message>
            <source>Remaining</source>
            <translation>잔액</translation>
        </message>
        <message>
            <source>Funded</source>
            <translation>충전액</translation>
        </message>
        <message>
            <source>Very slow</source>
            <translation>매우 느림</translation>
        </message>
        <message>
            <source>Smooth</source>
            <translation>원활함</translation>
        </message>
        <message>
            <source>Very fast</source>
            <translation>매우 빠름</translation>
        </message>
        <message>
            <source>Model size</source>
            <translation>모델 크기</translation>
        </message>
        <message>
            <source>Memory</source>
            <translation>메모리</translation>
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
            <translation>사용할 수 없음</translation>
        </message>
        <message>
            <source>Last speed (derived)</source>
            <translation>최근 속도(추정)</translation>
        </message>
        <message>
            <source>Not measured</source>
            <translation>측정되지 않음</translation>
        </message>
        <message>
            <source>Speed band</source>
            <translation>속도 구간</translation>
        </message>
        <message>
            <source>Context limit</source>
            <translation>컨텍스트 한도</translation>
        </message>
        <message>
            <source>Quantization</source>
            <translation>양자화</translation>
        </message>
        <message>
            <source>Pending</source>
            <translation>대기 중</translation>
        </message>
        <message>
            <source>Unloads</source>
            <translation>언로드</translation>
        </message>
        <message>
            <source>Measured</source>
            <translation>측정</translation>
        </message>
        <message>
            <source>Context used</source>
            <translation>사용한 컨텍스트</translation>
        </message>
        <message>
            <source>Tokens today</source>
            <translation>오늘 토큰</translation>
        </message>
        <message>
            <source>Requests today</source>
            <translation>오늘 요청</translation>
        </message>
        <message>
            <source>Reasoning share</source>
            <translation>추론 비율</translation>
        </message>
        <message>
            <source>Draft accepted</source>
            <translation>초안 수락률</translation>
        </message>
    </context>
</TS>
