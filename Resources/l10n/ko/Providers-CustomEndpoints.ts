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
            <translation type="unfinished" />
        </message>
        <message>
            <source>Edit</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Delete</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>e.g. My OpenRouter, Local vLLM</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Name</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Base URL</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sk-... (optional for local)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>API Key</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Auth Header</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Test Connection &amp; Fetch Models</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Model name (e.g. gpt-4o, llama-3.3)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Model</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Upload Custom Image...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Remove</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Appearance &amp; Icon</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ring Accent</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Icon</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>USD ($)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Tokens (Millions)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>e.g. 10.0 (leave empty for unlimited)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Monthly Budget (M tokens)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>e.g. 2.5</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Tokens Used (M tokens)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>e.g. 20.00 (leave empty for unlimited)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Monthly Budget ($)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>e.g. 4.25</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Current Spend ($)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Show token count instead of percentage (%)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Show dollar amount ($) instead of percentage (%)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Show remaining budget instead of spent</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Reset Tokens</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Reset Spend</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Monthly Budget &amp; Spend Tracking</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Tracking Unit</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cancel</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Save Endpoint</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Show</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Testing…</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 (%2 ms)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Select a model...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Images (*.png *.jpg *.jpeg *.svg *.gif *.bmp *.webp)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Add Endpoint</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Custom Endpoints</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Connect any OpenAI-compatible API, local inference runtime, or custom proxy.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Configured Endpoints</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No custom endpoints yet. Click 'Add Endpoint' or pick a Quick Template to get started.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Hide Templates</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Quick Templates</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Scanning…</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Scan Local Engines</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>New Custom Endpoint</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Edit Endpoint</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Discovered Local Services:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Add to Endpoints</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Choose a preset to pre-fill settings:</source>
            <translation type="unfinished" />
        </message>
    </context>
</TS>
