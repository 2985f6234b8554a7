<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Apply</source>
            <translation>적용</translation>
        </message>
        <message>
            <source>Check connection</source>
            <translation>연결 확인</translation>
        </message>
        <message>
            <source>Monitoring off.</source>
            <translation>모니터링 꺼짐.</translation>
        </message>
        <message>
            <source>Checking LM Studio…</source>
            <translation>LM Studio 확인 중…</translation>
        </message>
        <message>
            <source>Connecting to LM Studio…</source>
            <translation>LM Studio에 연결 중…</translation>
        </message>
        <message>
            <source>The token could not be saved in the keyring.</source>
            <translation>토큰을 키체인에 저장하지 못했습니다.</translation>
        </message>
        <message>
            <source>The token could not be removed from the keyring.</source>
            <translation>토큰을 키체인에서 제거하지 못했습니다.</translation>
        </message>
        <message>
            <source>A token is stored and sent with every request.</source>
            <translation>토큰이 저장되어 있으며 모든 요청에 함께 전송됩니다.</translation>
        </message>
        <message>
            <source>Only needed when LM Studio's server requires a token (Developer → Server Settings). Without one, requests are sent with no Authorization header.</source>
            <translation>LM Studio 서버가 토큰을 요구할 때만 필요합니다(Developer → Server Settings). 토큰이 없으면 Authorization 헤더 없이 요청을 보냅니다.</translation>
        </message>
        <message>
            <source>Monitor LM Studio</source>
            <translation>LM Studio 모니터링</translation>
        </message>
        <message>
            <source>Open LM Studio</source>
            <translation>LM Studio 열기</translation>
        </message>
        <message>
            <source>LM Studio server address</source>
            <translation>LM Studio 서버 주소</translation>
        </message>
        <message>
            <source>API token</source>
            <translation>API 토큰</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>저장</translation>
        </message>
        <message>
            <source>Saved</source>
            <translation>저장됨</translation>
        </message>
        <message>
            <source>Activity, speed and tokens</source>
            <translation>활동, 속도 및 토큰</translation>
        </message>
        <message>
            <source>What a model is doing comes from LM Studio's own status, polled several times a second. Speed, context use and token counts are read from ~/.lmstudio/server-logs; only the numbers are kept, never a prompt or a reply. Responses through the OpenAI-compatible endpoint carry no clock, so their speed is timed here and marked ~.</source>
            <translation>모델이 하는 일은 LM Studio 자체 상태에서 가져오며, 초당 여러 번 확인합니다. 속도, 컨텍스트 사용량, 토큰 수는 ~/.lmstudio/server-logs에서 읽습니다. 숫자만 보관하며 프롬프트나 응답은 절대 보관하지 않습니다. OpenAI 호환 엔드포인트를 통한 응답에는 시간 정보가 없어서 여기서 속도를 측정하고 ~로 표시합니다.</translation>
        </message>
        <message>
            <source>Loaded models appear in Accounts → Connected and are checked every second. Embedding models are not shown.</source>
            <translation>로드된 모델은 계정 → 연결됨에 나타나며 매초 확인됩니다. 임베딩 모델은 표시되지 않습니다.</translation>
        </message>
        <message>
            <source>LM Studio sent a frame this version does not understand.</source>
            <translation>LM Studio가 이 버전에서 이해할 수 없는 프레임을 보냈습니다.</translation>
        </message>
        <message>
            <source>LM Studio did not answer in time.</source>
            <translation>LM Studio가 제때 응답하지 않았습니다.</translation>
        </message>
    </context>
</TS>
