<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>The address must start with http:// or https://</source>
            <translation>주소는 http:// 또는 https://로 시작해야 합니다</translation>
        </message>
        <message>
            <source>The endpoint did not answer in time</source>
            <translation>엔드포인트가 제시간에 응답하지 않았습니다</translation>
        </message>
        <message>
            <source>Could not reach the endpoint</source>
            <translation>엔드포인트에 연결할 수 없습니다</translation>
        </message>
        <message>
            <source>Not an HTTP endpoint</source>
            <translation>HTTP 엔드포인트가 아닙니다</translation>
        </message>
        <message>
            <source>The endpoint answered %1</source>
            <translation>엔드포인트 응답: %1</translation>
        </message>
        <message>
            <source>Custom Endpoint</source>
            <translation>사용자 지정 엔드포인트</translation>
        </message>
        <message>
            <source>Configure endpoint details and credentials in Settings.</source>
            <translation>설정에서 엔드포인트 세부 정보와 자격 증명을 구성하세요.</translation>
        </message>
        <message>
            <source>Tokens Used</source>
            <translation>사용한 토큰</translation>
        </message>
        <message>
            <source>Total Spend</source>
            <translation>총 지출</translation>
        </message>
        <message>
            <source>Remaining Tokens</source>
            <translation>남은 토큰</translation>
        </message>
        <message>
            <source>Remaining Budget</source>
            <translation>남은 예산</translation>
        </message>
        <message>
            <source>%1 / %2 tokens remaining</source>
            <translation>%1 / %2 토큰 남음</translation>
        </message>
        <message>
            <source>%1 / %2 remaining</source>
            <translation>%1 / %2 남음</translation>
        </message>
        <message>
            <source>Monthly Tokens</source>
            <translation>월간 토큰</translation>
        </message>
        <message>
            <source>Monthly Budget</source>
            <translation>월간 예산</translation>
        </message>
        <message>
            <source>%1 / %2 tokens</source>
            <translation>%1 / %2 토큰</translation>
        </message>
        <message>
            <source>Tokens: %1</source>
            <translation>토큰: %1</translation>
        </message>
        <message>
            <source>Spend: %1</source>
            <translation>지출: %1</translation>
        </message>
        <message>
            <source>%1 / %2 left</source>
            <translation>%1 / %2 남음</translation>
        </message>
        <message>
            <source>%1 ms</source>
            <translation>%1ms</translation>
        </message>
        <message>
            <source>URL must start with http:// or https:// and have a valid host.</source>
            <translation>URL은 http:// 또는 https://로 시작하고 올바른 호스트가 있어야 합니다.</translation>
        </message>
        <message>
            <source>This endpoint was deleted while you were editing it, so nothing was saved.</source>
            <translation>편집하는 동안 이 엔드포인트가 삭제되어 아무것도 저장되지 않았습니다.</translation>
        </message>
        <message>
            <source>The API key could not be saved in the keyring, so nothing was saved.</source>
            <translation>API 키를 키링에 저장하지 못해 아무것도 저장되지 않았습니다.</translation>
        </message>
    </context>
</TS>
