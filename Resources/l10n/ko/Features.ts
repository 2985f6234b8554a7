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
        <message>
            <source>No unused resets</source>
            <translation>사용하지 않은 초기화 없음</translation>
        </message>
        <message>
            <source>1 unused reset</source>
            <translation>사용하지 않은 초기화 1회</translation>
        </message>
        <message>
            <source>%1 unused resets</source>
            <translation>사용하지 않은 초기화 %1회</translation>
        </message>
        <message>
            <source>Expires %1</source>
            <translation>만료 %1</translation>
        </message>
        <message>
            <source>Next expires %1</source>
            <translation>다음 만료 %1</translation>
        </message>
        <message>
            <source>Unused resets</source>
            <translation>사용하지 않은 초기화</translation>
        </message>
        <message>
            <source>Lifetime tokens</source>
            <translation>누적 토큰</translation>
        </message>
        <message>
            <source>Peak tokens</source>
            <translation>최대 토큰</translation>
        </message>
        <message>
            <source>Longest chat</source>
            <translation>가장 긴 대화</translation>
        </message>
        <message>
            <source>Current streak</source>
            <translation>현재 연속 일수</translation>
        </message>
        <message>
            <source>Longest streak</source>
            <translation>최장 연속 일수</translation>
        </message>
        <message>
            <source>Today</source>
            <translation>오늘</translation>
        </message>
        <message>
            <source>30-day tokens</source>
            <translation>30일 토큰</translation>
        </message>
        <message>
            <source>peak %1</source>
            <translation>최고 %1</translation>
        </message>
        <message>
            <source>Tokens</source>
            <translation>토큰</translation>
        </message>
        <message>
            <source>Cost</source>
            <translation>비용</translation>
        </message>
        <message>
            <source>Requests</source>
            <translation>요청</translation>
        </message>
        <message>
            <source>API keys</source>
            <translation>API 키</translation>
        </message>
        <message>
            <source>Off-peak pricing · baseline</source>
            <translation>비혼잡 요금 · 기본</translation>
        </message>
        <message>
            <source>Peak pricing · 2× off-peak</source>
            <translation>혼잡 요금 · 비혼잡의 2배</translation>
        </message>
        <message>
            <source>Next off-peak</source>
            <translation>다음 비혼잡</translation>
        </message>
        <message>
            <source>Next peak</source>
            <translation>다음 혼잡</translation>
        </message>
        <message>
            <source>Usage details</source>
            <translation>사용 세부 정보</translation>
        </message>
        <message>
            <source>Pricing</source>
            <translation>요금</translation>
        </message>
        <message>
            <source>Daily tokens</source>
            <translation>일별 토큰</translation>
        </message>
        <message>
            <source>Daily cost</source>
            <translation>일별 비용</translation>
        </message>
        <message>
            <source>%1 · Local</source>
            <translation>%1 · 로컬</translation>
        </message>
        <message>
            <source>%1 Usage</source>
            <translation>%1 사용량</translation>
        </message>
        <message>
            <source>working</source>
            <translation>작업 중</translation>
        </message>
        <message>
            <source>waiting</source>
            <translation>대기 중</translation>
        </message>
        <message>
            <source>complete</source>
            <translation>완료</translation>
        </message>
        <message>
            <source>idle</source>
            <translation>유휴</translation>
        </message>
        <message>
            <source>and %1 more</source>
            <translation>외 %1개</translation>
        </message>
        <message>
            <source>%1 Reset</source>
            <translation>%1 재설정</translation>
        </message>
        <message>
            <source>%1 Limit Reached</source>
            <translation>%1 한도 도달</translation>
        </message>
        <message>
            <source>%1 Weekly Limit</source>
            <translation>%1 주간 한도</translation>
        </message>
        <message>
            <source>%1 limit refreshed</source>
            <translation>%1 한도 갱신됨</translation>
        </message>
        <message>
            <source>%1 limit is spent</source>
            <translation>%1 한도 소진</translation>
        </message>
        <message>
            <source>Quota is available (0% used)</source>
            <translation>할당량 사용 가능 (0% 사용)</translation>
        </message>
        <message>
            <source>Session limit reached (100% used)</source>
            <translation>세션 한도 도달 (100% 사용)</translation>
        </message>
        <message>
            <source>Weekly limit reached (100% used)</source>
            <translation>주간 한도 도달 (100% 사용)</translation>
        </message>
        <message>
            <source>Next reset</source>
            <translation>다음 재설정</translation>
        </message>
        <message>
            <source>Resets at</source>
            <translation>재설정 시각</translation>
        </message>
    </context>
</TS>
