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
        <message>
            <source>Test</source>
            <translation>테스트</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>편집</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>삭제</translation>
        </message>
        <message>
            <source>e.g. My OpenRouter, Local vLLM</source>
            <translation>예: 내 OpenRouter, 로컬 vLLM</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>이름</translation>
        </message>
        <message>
            <source>Base URL</source>
            <translation>기본 URL</translation>
        </message>
        <message>
            <source>sk-... (optional for local)</source>
            <translation>sk-... (로컬은 선택 사항)</translation>
        </message>
        <message>
            <source>API Key</source>
            <translation>API 키</translation>
        </message>
        <message>
            <source>Auth Header</source>
            <translation>인증 헤더</translation>
        </message>
        <message>
            <source>Test Connection &amp; Fetch Models</source>
            <translation>연결 테스트 및 모델 가져오기</translation>
        </message>
        <message>
            <source>Model name (e.g. gpt-4o, llama-3.3)</source>
            <translation>모델 이름 (예: gpt-4o, llama-3.3)</translation>
        </message>
        <message>
            <source>Model</source>
            <translation>모델</translation>
        </message>
        <message>
            <source>Upload Custom Image...</source>
            <translation>사용자 이미지 업로드…</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>제거</translation>
        </message>
        <message>
            <source>Appearance &amp; Icon</source>
            <translation>모양 및 아이콘</translation>
        </message>
        <message>
            <source>Ring Accent</source>
            <translation>링 강조 색</translation>
        </message>
        <message>
            <source>Icon</source>
            <translation>아이콘</translation>
        </message>
        <message>
            <source>USD ($)</source>
            <translation>USD ($)</translation>
        </message>
        <message>
            <source>Tokens (Millions)</source>
            <translation>토큰 (백만)</translation>
        </message>
        <message>
            <source>e.g. 10.0 (leave empty for unlimited)</source>
            <translation>예: 10.0 (비워 두면 무제한)</translation>
        </message>
        <message>
            <source>Monthly Budget (M tokens)</source>
            <translation>월 예산 (백만 토큰)</translation>
        </message>
        <message>
            <source>e.g. 2.5</source>
            <translation>예: 2.5</translation>
        </message>
        <message>
            <source>Tokens Used (M tokens)</source>
            <translation>사용한 토큰 (백만)</translation>
        </message>
        <message>
            <source>e.g. 20.00 (leave empty for unlimited)</source>
            <translation>예: 20.00 (비워 두면 무제한)</translation>
        </message>
        <message>
            <source>Monthly Budget ($)</source>
            <translation>월 예산 ($)</translation>
        </message>
        <message>
            <source>e.g. 4.25</source>
            <translation>예: 4.25</translation>
        </message>
        <message>
            <source>Current Spend ($)</source>
            <translation>현재 지출 ($)</translation>
        </message>
        <message>
            <source>Show token count instead of percentage (%)</source>
            <translation>백분율(%) 대신 토큰 수 표시</translation>
        </message>
        <message>
            <source>Show dollar amount ($) instead of percentage (%)</source>
            <translation>백분율(%) 대신 달러 금액($) 표시</translation>
        </message>
        <message>
            <source>Show remaining budget instead of spent</source>
            <translation>지출 대신 남은 예산 표시</translation>
        </message>
        <message>
            <source>Reset Tokens</source>
            <translation>토큰 초기화</translation>
        </message>
        <message>
            <source>Reset Spend</source>
            <translation>지출 초기화</translation>
        </message>
        <message>
            <source>Monthly Budget &amp; Spend Tracking</source>
            <translation>월 예산 및 지출 추적</translation>
        </message>
        <message>
            <source>Tracking Unit</source>
            <translation>추적 단위</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>취소</translation>
        </message>
        <message>
            <source>Save Endpoint</source>
            <translation>엔드포인트 저장</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>표시</translation>
        </message>
        <message>
            <source>Testing…</source>
            <translation>테스트 중…</translation>
        </message>
        <message>
            <source>%1 (%2 ms)</source>
            <translation>%1 (%2ms)</translation>
        </message>
        <message>
            <source>Select a model...</source>
            <translation>모델 선택…</translation>
        </message>
        <message>
            <source>Images (*.png *.jpg *.jpeg *.svg *.gif *.bmp *.webp)</source>
            <translation>이미지 (*.png *.jpg *.jpeg *.svg *.gif *.bmp *.webp)</translation>
        </message>
        <message>
            <source>Add Endpoint</source>
            <translation>엔드포인트 추가</translation>
        </message>
        <message>
            <source>Custom Endpoints</source>
            <translation>사용자 엔드포인트</translation>
        </message>
        <message>
            <source>Connect any OpenAI-compatible API, local inference runtime, or custom proxy.</source>
            <translation>OpenAI 호환 API, 로컬 추론 런타임 또는 사용자 프록시를 연결합니다.</translation>
        </message>
        <message>
            <source>Configured Endpoints</source>
            <translation>구성된 엔드포인트</translation>
        </message>
        <message>
            <source>No custom endpoints yet. Click 'Add Endpoint' or pick a Quick Template to get started.</source>
            <translation>아직 사용자 엔드포인트가 없습니다. '엔드포인트 추가'를 클릭하거나 빠른 템플릿을 골라 시작하세요.</translation>
        </message>
        <message>
            <source>Hide Templates</source>
            <translation>템플릿 숨기기</translation>
        </message>
        <message>
            <source>Quick Templates</source>
            <translation>빠른 템플릿</translation>
        </message>
        <message>
            <source>Scanning…</source>
            <translation>검색 중…</translation>
        </message>
        <message>
            <source>Scan Local Engines</source>
            <translation>로컬 엔진 검색</translation>
        </message>
        <message>
            <source>New Custom Endpoint</source>
            <translation>새 사용자 엔드포인트</translation>
        </message>
        <message>
            <source>Edit Endpoint</source>
            <translation>엔드포인트 편집</translation>
        </message>
        <message>
            <source>Discovered Local Services:</source>
            <translation>발견된 로컬 서비스:</translation>
        </message>
        <message>
            <source>Add to Endpoints</source>
            <translation>엔드포인트에 추가</translation>
        </message>
        <message>
            <source>Choose a preset to pre-fill settings:</source>
            <translation>설정을 미리 채울 프리셋을 선택하세요:</translation>
        </message>
        <message>
            <source>The API key of %1 could not be removed from the keyring.</source>
            <translation>%1의 API 키를 키링에서 삭제하지 못했습니다.</translation>
        </message>
    </context>
</TS>
