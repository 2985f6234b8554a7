<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Enter an Ollama API key below, or export OLLAMA_API_KEY in your shell.</source>
            <translation>아래에 Ollama API 키를 입력하거나 셸에서 OLLAMA_API_KEY를 export하세요.</translation>
        </message>
        <message>
            <source>Monthly usage</source>
            <translation>월간 사용량</translation>
        </message>
        <message>
            <source>Session usage</source>
            <translation>세션 사용량</translation>
        </message>
        <message>
            <source>Weekly usage</source>
            <translation>주간 사용량</translation>
        </message>
        <message>
            <source>No Ollama usage recorded yet for this period.</source>
            <translation>이 기간에 기록된 Ollama 사용량이 아직 없습니다.</translation>
        </message>
        <message>
            <source>Check connection</source>
            <translation>연결 확인</translation>
        </message>
        <message>
            <source>Apply</source>
            <translation>적용</translation>
        </message>
        <message>
            <source>Monitoring off.</source>
            <translation>모니터링이 꺼져 있습니다.</translation>
        </message>
        <message>
            <source>Checking Ollama…</source>
            <translation>Ollama 확인 중…</translation>
        </message>
        <message>
            <source>Connecting to Ollama…</source>
            <translation>Ollama에 연결하는 중…</translation>
        </message>
        <message>
            <source>Listening at %1</source>
            <translation>%1에서 수신 대기 중</translation>
        </message>
        <message>
            <source>Generation speed received for %1 model(s).</source>
            <translation>모델 %1개의 생성 속도를 받았습니다.</translation>
        </message>
        <message>
            <source>Waiting for a completed response through this address.</source>
            <translation>이 주소를 통한 완료된 응답을 기다리는 중입니다.</translation>
        </message>
        <message>
            <source>Set your chat client's Ollama address to the one above, or run this in a terminal:</source>
            <translation>채팅 클라이언트의 Ollama 주소를 위 주소로 설정하거나 터미널에서 다음을 실행하세요:</translation>
        </message>
        <message>
            <source>Keep Quibcrest open. Speed appears after each completed native Ollama response. Requests sent directly to the server address only provide model detection here.</source>
            <translation>Quibcrest를 열어 두세요. 속도는 기본 Ollama 응답이 완료될 때마다 표시됩니다. 서버 주소로 직접 보낸 요청은 여기서 모델 감지에만 쓰입니다.</translation>
        </message>
        <message>
            <source>Monitor Ollama</source>
            <translation>Ollama 모니터링</translation>
        </message>
        <message>
            <source>Open Ollama</source>
            <translation>Ollama 열기</translation>
        </message>
        <message>
            <source>Server address</source>
            <translation>서버 주소</translation>
        </message>
        <message>
            <source>Ollama server address</source>
            <translation>Ollama 서버 주소</translation>
        </message>
        <message>
            <source>Detected models appear in Accounts → Connected. Model loading and unloading is checked every second.</source>
            <translation>감지된 모델은 계정 → 연결됨에 표시됩니다. 모델 로드와 언로드는 매초 확인됩니다.</translation>
        </message>
        <message>
            <source>Measure speed and thinking</source>
            <translation>속도와 생각 측정</translation>
        </message>
        <message>
            <source>To measure responses, point your chat client to http://127.0.0.1:11435 and keep Quibcrest open.</source>
            <translation>응답을 측정하려면 채팅 클라이언트를 http://127.0.0.1:11435로 지정하고 Quibcrest를 열어 두세요.</translation>
        </message>
        <message>
            <source>Speed and thinking</source>
            <translation>속도와 생각</translation>
        </message>
        <message>
            <source>The saved Ollama API key could not be removed from the keyring.</source>
            <translation>저장된 Ollama API 키를 키링에서 삭제하지 못했습니다.</translation>
        </message>
    </context>
</TS>
