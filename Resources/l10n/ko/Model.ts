<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>just now</source>
            <translation>방금 전</translation>
        </message>
        <message>
            <source>%1 hr %2 min</source>
            <translation>%1시간 %2분</translation>
        </message>
        <message>
            <source>%1 hr</source>
            <translation>%1시간</translation>
        </message>
        <message>
            <source>%1 min</source>
            <translation>%1분</translation>
        </message>
        <message>
            <source>%1 ago</source>
            <translation>%1 전</translation>
        </message>
        <message>
            <source>Resets in %1 min</source>
            <translation>%1분 후 재설정</translation>
        </message>
        <message>
            <source>Resets %1</source>
            <translation>%1에 재설정</translation>
        </message>
        <message>
            <source>Resets in %1 Days %2h</source>
            <translation>%1일 %2시간 후 재설정</translation>
        </message>
        <message>
            <source>Resets in %1 Day %2h</source>
            <translation>%1일 %2시간 후 재설정</translation>
        </message>
        <message>
            <source>Resets in %1h %2m</source>
            <translation>%1시간 %2분 후 재설정</translation>
        </message>
        <message>
            <source>&lt;1m</source>
            <translation>&lt;1분</translation>
        </message>
        <message>
            <source>%1h %2m</source>
            <translation>%1시간 %2분</translation>
        </message>
        <message>
            <source>%1m</source>
            <translation>%1분</translation>
        </message>
        <message>
            <source>Reset date</source>
            <translation>재설정 날짜</translation>
        </message>
        <message>
            <source>Minutes under an hour; otherwise the reset date and time.</source>
            <translation>1시간 미만이면 남은 분을, 그 외에는 재설정 날짜와 시간을 표시합니다.</translation>
        </message>
        <message>
            <source>Time remaining</source>
            <translation>남은 시간</translation>
        </message>
        <message>
            <source>Time until usage resets, such as 3 Days 3h or 3h 20m.</source>
            <translation>사용량이 재설정될 때까지 남은 시간을 3일 3시간 또는 3시간 20분처럼 표시합니다.</translation>
        </message>
        <message>
            <source>Online</source>
            <translation>온라인</translation>
        </message>
        <message>
            <source>Slow</source>
            <translation>느림</translation>
        </message>
        <message>
            <source>Unreachable</source>
            <translation>연결 불가</translation>
        </message>
        <message>
            <source>Not Checked</source>
            <translation>확인 안 됨</translation>
        </message>
        <message>
            <source>Generating</source>
            <translation>생성 중</translation>
        </message>
        <message>
            <source>Reading prompt</source>
            <translation>프롬프트 읽는 중</translation>
        </message>
        <message>
            <source>Prompt</source>
            <translation>프롬프트</translation>
        </message>
        <message>
            <source>%1 · %2 queued</source>
            <translation>%1 · 대기 %2개</translation>
        </message>
        <message>
            <source>%1 tokens</source>
            <translation>%1 토큰</translation>
        </message>
        <message>
            <source>%1 in · %2 out</source>
            <translation>입력 %1 · 출력 %2</translation>
        </message>
        <message>
            <source>via %1</source>
            <translation>%1 경유</translation>
        </message>
        <message>
            <source>Sign in to %1</source>
            <translation>%1에 로그인</translation>
        </message>
        <message>
            <source>Open %1</source>
            <translation>%1 열기</translation>
        </message>
        <message>
            <source>Sign in to %1 to read this account.</source>
            <translation>이 계정을 읽으려면 %1에 로그인하세요.</translation>
        </message>
        <message>
            <source>Ensure Antigravity IDE is running to read this account.</source>
            <translation>이 계정을 읽으려면 Antigravity IDE가 실행 중인지 확인하세요.</translation>
        </message>
        <message>
            <source>Sign in with %1 to read this account.</source>
            <translation>이 계정을 읽으려면 %1에서 로그인하세요.</translation>
        </message>
        <message>
            <source>Sign out in the %1 window to use another account.</source>
            <translation>다른 계정을 사용하려면 %1 창에서 로그아웃하세요.</translation>
        </message>
        <message>
            <source>Switch accounts in %1; the notch follows.</source>
            <translation>%1에서 계정을 전환하세요. 노치도 따라서 바뀝니다.</translation>
        </message>
        <message>
            <source>Switch accounts in the tool that owns it; the notch follows.</source>
            <translation>계정이 속한 도구에서 계정을 전환하세요. 노치도 따라서 바뀝니다.</translation>
        </message>
        <message>
            <source>Signs out of %1 — the session belongs to Quibcrest.</source>
            <translation>%1에서 로그아웃합니다 — 이 세션은 Quibcrest 전용입니다.</translation>
        </message>
        <message>
            <source>You stay signed in to %1 — end that session in %1 itself.</source>
            <translation>%1에는 로그인된 상태로 유지됩니다 — 해당 세션은 %1에서 직접 종료하세요.</translation>
        </message>
        <message>
            <source>You stay signed in to the tool that owns the account.</source>
            <translation>계정이 속한 도구에는 로그인된 상태로 유지됩니다.</translation>
        </message>
        <message>
            <source>Sign in to Claude Code to read your usage</source>
            <translation>사용량을 읽으려면 Claude Code에 로그인하세요</translation>
        </message>
        <message>
            <source>Sign in to Claude Code in ~/.claude-%1 to read your usage</source>
            <translation>사용량을 읽으려면 ~/.claude-%1에서 Claude Code에 로그인하세요</translation>
        </message>
        <message>
            <source>Sign in to Cursor in the editor</source>
            <translation>편집기에서 Cursor에 로그인하세요</translation>
        </message>
        <message>
            <source>Sign in to Codex to read your usage</source>
            <translation>사용량을 읽으려면 Codex에 로그인하세요</translation>
        </message>
        <message>
            <source>Sign in to DeepSeek Platform to read your usage</source>
            <translation>사용량을 읽으려면 DeepSeek Platform에 로그인하세요</translation>
        </message>
        <message>
            <source>Sign in to QianwenAI to read your Token Plan usage</source>
            <translation>Token Plan 사용량을 읽으려면 QianwenAI에 로그인하세요</translation>
        </message>
        <message>
            <source>Sign in to Codex in ~/.codex-%1 to read your usage</source>
            <translation>사용량을 읽으려면 ~/.codex-%1에서 Codex에 로그인하세요</translation>
        </message>
        <message>
            <source>Sign in to Antigravity to read your usage</source>
            <translation>사용량을 읽으려면 Antigravity에 로그인하세요</translation>
        </message>
        <message>
            <source>Sign in to Antigravity in ~/.gemini/antigravity-%1 to read your usage</source>
            <translation>사용량을 읽으려면 ~/.gemini/antigravity-%1에서 Antigravity에 로그인하세요</translation>
        </message>
        <message>
            <source>Set up a GLM Coding Plan key for a coding tool to read your usage</source>
            <translation>사용량을 읽으려면 코딩 도구에 GLM Coding Plan 키를 설정하세요</translation>
        </message>
        <message>
            <source>Sign in with GitHub CLI to read your Copilot usage</source>
            <translation>Copilot 사용량을 읽으려면 GitHub CLI로 로그인하세요</translation>
        </message>
        <message>
            <source>Connect the Go plan in OpenCode to read your usage</source>
            <translation>사용량을 읽으려면 OpenCode에서 Go 요금제를 연결하세요</translation>
        </message>
        <message>
            <source>Sign in with the Command Code app to read your usage</source>
            <translation>사용량을 읽으려면 Command Code 앱으로 로그인하세요</translation>
        </message>
        <message>
            <source>Sign in with kiro-cli to read your usage</source>
            <translation>사용량을 읽으려면 kiro-cli로 로그인하세요</translation>
        </message>
        <message>
            <source>Enter an Ollama API key in Settings, or export OLLAMA_API_KEY</source>
            <translation>설정에서 Ollama API 키를 입력하거나 OLLAMA_API_KEY를 내보내세요</translation>
        </message>
        <message>
            <source>Start Ollama to monitor your local models</source>
            <translation>로컬 모델을 모니터링하려면 Ollama를 실행하세요</translation>
        </message>
        <message>
            <source>Start LM Studio's server to monitor your local models</source>
            <translation>로컬 모델을 모니터링하려면 LM Studio 서버를 실행하세요</translation>
        </message>
        <message>
            <source>Sign in to %1 to read your usage</source>
            <translation>사용량을 읽으려면 %1에 로그인하세요</translation>
        </message>
        <message>
            <source>%1% Used · %2% left</source>
            <translation>%1% 사용 · %2% 남음</translation>
        </message>
        <message>
            <source>%1 left</source>
            <translation>%1 남음</translation>
        </message>
        <message>
            <source>%1 used</source>
            <translation>%1 사용</translation>
        </message>
        <message>
            <source>Couldn't read usage — %1</source>
            <translation>사용량을 읽지 못했습니다 — %1</translation>
        </message>
        <message>
            <source>Claude Code emptied this profile's saved login — it does that to every profile at once after it updates itself. Sign in again to %1 to read your usage.</source>
            <translation>Claude Code가 이 프로필에 저장된 로그인 정보를 비웠습니다 — Claude Code는 스스로 업데이트한 뒤 모든 프로필에 대해 한꺼번에 이렇게 합니다. 사용량을 읽으려면 %1에 다시 로그인하세요.</translation>
        </message>
        <message>
            <source>Linux refused Quibcrest access to %1's saved login. Use Allow access… in Settings to ask again.</source>
            <translation>Linux가 %1에 저장된 로그인 정보에 대한 Quibcrest의 접근을 거부했습니다. 다시 요청하려면 설정에서 '접근 허용…'을 사용하세요.</translation>
        </message>
        <message>
            <source>%1 until %2</source>
            <translation>%1 (%2까지)</translation>
        </message>
        <message>
            <source>%1 limit reached</source>
            <translation>%1 한도에 도달했습니다</translation>
        </message>
        <message>
            <source>Its %1 limit is spent — resets %2</source>
            <translation>%1 한도를 모두 사용했습니다 — %2에 재설정</translation>
        </message>
        <message>
            <source>Its %1 limit is spent.</source>
            <translation>%1 한도를 모두 사용했습니다.</translation>
        </message>
        <message>
            <source>%1 is at %2%</source>
            <translation>%1 사용량이 %2%에 도달했습니다</translation>
        </message>
        <message>
            <source>%1% of its %2 limit used.</source>
            <translation>%2 한도의 %1%를 사용했습니다.</translation>
        </message>
        <message>
            <source>%1 has reset</source>
            <translation>%1이(가) 재설정되었습니다</translation>
        </message>
        <message>
            <source>Its %1 limit is available again.</source>
            <translation>%1 한도를 다시 사용할 수 있습니다.</translation>
        </message>
        <message>
            <source>Loaded in %1.</source>
            <translation>%1에 로드됨.</translation>
        </message>
        <message>
            <source>Current session</source>
            <translation>현재 세션</translation>
        </message>
        <message>
            <source>All models</source>
            <translation>모든 모델</translation>
        </message>
        <message>
            <source>Daily quota</source>
            <translation>일일 할당량</translation>
        </message>
        <message>
            <source>The service's answer was too large to read.</source>
            <translation>서비스의 응답이 너무 커서 읽을 수 없었습니다.</translation>
        </message>
        <message>
            <source>LM Studio returned HTTP %1. Check the server address and configuration.</source>
            <translation>LM Studio가 HTTP %1을(를) 반환했습니다. 서버 주소와 설정을 확인하세요.</translation>
        </message>
        <message>
            <source>Use an HTTP address on this computer, such as http://127.0.0.1:1234.</source>
            <translation>이 컴퓨터의 HTTP 주소를 사용하세요(예: http://127.0.0.1:1234).</translation>
        </message>
        <message>
            <source>LM Studio server unavailable. Start the server in LM Studio's Developer tab and check the address.</source>
            <translation>LM Studio 서버를 사용할 수 없습니다. LM Studio의 Developer 탭에서 서버를 시작하고 주소를 확인하세요.</translation>
        </message>
        <message>
            <source>This server did not return an LM Studio model listing.</source>
            <translation>이 서버가 LM Studio 모델 목록을 반환하지 않았습니다.</translation>
        </message>
        <message>
            <source>LM Studio requires an API token. Create one in LM Studio → Developer → Server Settings and paste it in Settings → LM Studio.</source>
            <translation>LM Studio에는 API 토큰이 필요합니다. LM Studio → Developer → Server Settings에서 만든 뒤 설정 → LM Studio에 붙여 넣으세요.</translation>
        </message>
        <message>
            <source>Server reachable · No models loaded</source>
            <translation>서버 연결됨 · 로드된 모델 없음</translation>
        </message>
        <message>
            <source>1 model loaded</source>
            <translation>모델 1개 로드됨</translation>
        </message>
        <message>
            <source>%1 models loaded</source>
            <translation>모델 %1개 로드됨</translation>
        </message>
        <message>
            <source>%1 %2 · Context limit %3 · Quantization %4</source>
            <translation>%1 %2 · 컨텍스트 한도 %3 · 양자화 %4</translation>
        </message>
        <message>
            <source>unavailable</source>
            <translation>사용할 수 없음</translation>
        </message>
        <message>
            <source>Ollama returned HTTP %1. Check the server address and configuration.</source>
            <translation>Ollama가 HTTP %1을(를) 반환했습니다. 서버 주소와 설정을 확인하세요.</translation>
        </message>
        <message>
            <source>Use an HTTP address on this computer, such as http://127.0.0.1:11434.</source>
            <translation>이 컴퓨터의 HTTP 주소를 사용하세요(예: http://127.0.0.1:11434).</translation>
        </message>
        <message>
            <source>Ollama server unavailable. Open Ollama and check the server address.</source>
            <translation>Ollama 서버를 사용할 수 없습니다. Ollama를 열고 서버 주소를 확인하세요.</translation>
        </message>
        <message>
            <source>This server did not return an Ollama model listing.</source>
            <translation>이 서버가 Ollama 모델 목록을 반환하지 않았습니다.</translation>
        </message>
        <message>
            <source>Connecting to %1…</source>
            <translation>%1에 연결 중…</translation>
        </message>
        <message>
            <source>no response</source>
            <translation>응답 없음</translation>
        </message>
        <message>
            <source>Too many requests; Quibcrest asks again later.</source>
            <translation>요청이 너무 많습니다. Quibcrest가 나중에 다시 요청합니다.</translation>
        </message>
        <message>
            <source>Sign-in needed.</source>
            <translation>로그인이 필요합니다.</translation>
        </message>
        <message>
            <source>Access to the saved login was refused.</source>
            <translation>저장된 로그인에 대한 접근이 거부되었습니다.</translation>
        </message>
        <message>
            <source>The saved login has expired.</source>
            <translation>저장된 로그인이 만료되었습니다.</translation>
        </message>
        <message>
            <source>The saved login was emptied by its owner.</source>
            <translation>저장된 로그인이 소유자에 의해 비워졌습니다.</translation>
        </message>
        <message>
            <source>The service could not be reached.</source>
            <translation>서비스에 연결할 수 없습니다.</translation>
        </message>
        <message>
            <source>The request was cancelled.</source>
            <translation>요청이 취소되었습니다.</translation>
        </message>
        <message>
            <source>unknown error</source>
            <translation>알 수 없는 오류</translation>
        </message>
    </context>
</TS>
