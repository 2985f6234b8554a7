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
            <source>Resetting…</source>
            <translation>재설정 중…</translation>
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
            <source>Matches this computer's preferred language.</source>
            <translation>이 컴퓨터의 기본 언어를 따릅니다.</translation>
        </message>
        <message>
            <source>Quibcrest uses this language even if this computer does not.</source>
            <translation>컴퓨터의 언어와 관계없이 Quibcrest에서 이 언어를 사용합니다.</translation>
        </message>
        <message>
            <source>Follow System</source>
            <translation>시스템 설정 따르기</translation>
        </message>
        <message>
            <source>Device accent color</source>
            <translation>기기 강조 색상</translation>
        </message>
        <message>
            <source>Automatic</source>
            <translation>자동</translation>
        </message>
        <message>
            <source>5-Hour Limit</source>
            <translation>5시간 한도</translation>
        </message>
        <message>
            <source>Weekly Limit</source>
            <translation>주간 한도</translation>
        </message>
        <message>
            <source>Gemini Models</source>
            <translation>Gemini 모델</translation>
        </message>
        <message>
            <source>Claude and GPT models</source>
            <translation>Claude 및 GPT 모델</translation>
        </message>
        <message>
            <source>Taskbar</source>
            <translation>작업 표시줄</translation>
        </message>
        <message>
            <source>A normal app icon in the taskbar while Quibcrest is running.</source>
            <translation>Quibcrest가 실행 중일 때 작업 표시줄에 일반 앱 아이콘을 표시합니다.</translation>
        </message>
        <message>
            <source>Menu bar</source>
            <translation>메뉴 막대</translation>
        </message>
        <message>
            <source>A small icon in the menu bar instead, and nothing in the taskbar.</source>
            <translation>대신 메뉴 막대에 작은 아이콘을 표시하고 작업 표시줄에는 아무것도 표시하지 않습니다.</translation>
        </message>
        <message>
            <source>Neither</source>
            <translation>둘 다 안 함</translation>
        </message>
        <message>
            <source>No icon anywhere. Open Quibcrest again from the applications menu to bring these settings back.</source>
            <translation>아이콘을 어디에도 표시하지 않습니다. 이 설정으로 돌아오려면 응용 프로그램 메뉴에서 Quibcrest를 다시 여세요.</translation>
        </message>
        <message>
            <source>Main display</source>
            <translation>주 디스플레이</translation>
        </message>
        <message>
            <source>The notch appears only on the display with the menu bar.</source>
            <translation>노치는 메뉴 막대가 있는 디스플레이에만 나타납니다.</translation>
        </message>
        <message>
            <source>All displays</source>
            <translation>모든 디스플레이</translation>
        </message>
        <message>
            <source>Each display gets its own notch, and hovering one opens only that one.</source>
            <translation>디스플레이마다 노치가 따로 있으며, 포인터를 올린 노치만 열립니다.</translation>
        </message>
        <message>
            <source>Small</source>
            <translation>작게</translation>
        </message>
        <message>
            <source>Takes the least room on the edge. Readable, but not from across the desk.</source>
            <translation>가장자리 공간을 가장 적게 차지합니다. 읽을 수는 있지만 책상 건너편에서는 어렵습니다.</translation>
        </message>
        <message>
            <source>Medium</source>
            <translation>보통</translation>
        </message>
        <message>
            <source>The size the notch was drawn at.</source>
            <translation>노치가 원래 디자인된 크기입니다.</translation>
        </message>
        <message>
            <source>Large</source>
            <translation>크게</translation>
        </message>
        <message>
            <source>Easier to read at a glance, and harder to ignore.</source>
            <translation>한눈에 읽기 쉽고 놓치기도 어렵습니다.</translation>
        </message>
        <message>
            <source>Liquid Glass</source>
            <translation>Liquid Glass</translation>
        </message>
        <message>
            <source>System Liquid Glass. Follows this computer's Appearance settings, including Clear or Tinted glass and light or dark mode.</source>
            <translation>시스템 Liquid Glass. 투명 또는 색조 유리, 라이트 또는 다크 모드를 포함해 이 컴퓨터의 화면 모드 설정을 따릅니다.</translation>
        </message>
        <message>
            <source>Dark glass</source>
            <translation>어두운 유리</translation>
        </message>
        <message>
            <source>Liquid Glass tinted black. Always dark, whatever this computer's appearance.</source>
            <translation>검은색 색조를 입힌 Liquid Glass. 이 컴퓨터의 화면 모드와 관계없이 항상 어둡게 표시됩니다.</translation>
        </message>
        <message>
            <source>Solid black</source>
            <translation>불투명 검정</translation>
        </message>
        <message>
            <source>The original opaque black notch. Always dark, whatever this computer's appearance.</source>
            <translation>원래의 불투명한 검은색 노치. 이 컴퓨터의 화면 모드와 관계없이 항상 어둡게 표시됩니다.</translation>
        </message>
        <message>
            <source>Always show</source>
            <translation>항상 표시</translation>
        </message>
        <message>
            <source>The notch stays open with every reading visible.</source>
            <translation>노치가 열린 상태로 유지되며 모든 수치가 표시됩니다.</translation>
        </message>
        <message>
            <source>Show on hover</source>
            <translation>포인터를 올리면 표시</translation>
        </message>
        <message>
            <source>A small pill at the screen edge that opens when you reach it.</source>
            <translation>화면 가장자리에 작은 알약 모양이 표시되고, 포인터가 닿으면 열립니다.</translation>
        </message>
        <message>
            <source>Hide</source>
            <translation>숨기기</translation>
        </message>
        <message>
            <source>Nothing on screen. The readings stay in the menu bar menu when App icon is Menu bar. Otherwise, open Quibcrest again from the applications menu to bring these settings back.</source>
            <translation>화면에 아무것도 표시하지 않습니다. '앱 아이콘'이 '메뉴 막대'로 설정되어 있으면 수치는 메뉴 막대 메뉴에 계속 표시됩니다. 그렇지 않으면 응용 프로그램 메뉴에서 Quibcrest를 다시 열어 이 설정으로 돌아오세요.</translation>
        </message>
        <message>
            <source>3 seconds</source>
            <translation>3초</translation>
        </message>
        <message>
            <source>Long enough to notice, short enough to ignore.</source>
            <translation>알아차리기에는 충분하고, 신경 쓰이지 않을 만큼 짧습니다.</translation>
        </message>
        <message>
            <source>5 seconds</source>
            <translation>5초</translation>
        </message>
        <message>
            <source>Long enough to read the session's name and reach for it.</source>
            <translation>세션 이름을 읽고 클릭하기에 충분한 시간입니다.</translation>
        </message>
        <message>
            <source>10 seconds</source>
            <translation>10초</translation>
        </message>
        <message>
            <source>Stays until you have had a chance to look up.</source>
            <translation>고개를 들어 확인할 수 있을 때까지 표시됩니다.</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>끔</translation>
        </message>
        <message>
            <source>One ring per provider, showing the headline limit. The weekly allowance stays in the hover card.</source>
            <translation>제공업체마다 링 하나로 주요 한도를 표시합니다. 주간 사용량은 포인터를 올리면 나타나는 카드에 표시됩니다.</translation>
        </message>
        <message>
            <source>Inside</source>
            <translation>안쪽</translation>
        </message>
        <message>
            <source>A thinner ring for the weekly limit, drawn inside the main one. It shares the gap with the working indicator.</source>
            <translation>주간 한도를 나타내는 더 얇은 링을 기본 링 안쪽에 그립니다. 작업 중 표시기와 간격을 함께 사용합니다.</translation>
        </message>
        <message>
            <source>Outside</source>
            <translation>바깥쪽</translation>
        </message>
        <message>
            <source>A thinner ring for the weekly limit, drawn around the main one, in the margin between the ring and the notch edge.</source>
            <translation>주간 한도를 나타내는 더 얇은 링을 기본 링 바깥쪽, 링과 노치 가장자리 사이의 여백에 그립니다.</translation>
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
            <source>Linux refused this — try moving Quibcrest to the applications folder.</source>
            <translation>Linux에서 거부했습니다 — Quibcrest를 응용 프로그램 폴더로 옮겨 보세요.</translation>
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
            <source>No reading</source>
            <translation>데이터 없음</translation>
        </message>
        <message>
            <source>%1 used</source>
            <translation>%1 사용</translation>
        </message>
        <message>
            <source>Waiting for the first reading…</source>
            <translation>첫 데이터를 기다리는 중…</translation>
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
            <source>Command not found: %1</source>
            <translation>명령을 찾을 수 없습니다: %1</translation>
        </message>
        <message>
            <source>Could not start %1: %2</source>
            <translation>%1을(를) 시작할 수 없습니다: %2</translation>
        </message>
        <message>
            <source>%1 timed out after %2 seconds.</source>
            <translation>%1이(가) %2초 후 시간 초과되었습니다.</translation>
        </message>
        <message>
            <source>%1 printed too much output.</source>
            <translation>%1의 출력이 너무 많습니다.</translation>
        </message>
        <message>
            <source>%1 was terminated by signal %2.</source>
            <translation>%1이(가) 신호 %2(으)로 종료되었습니다.</translation>
        </message>
        <message>
            <source>%1 exited with status %2.</source>
            <translation>%1이(가) 상태 %2(으)로 종료되었습니다.</translation>
        </message>
        <message>
            <source>Opus</source>
            <translation>Opus</translation>
        </message>
        <message>
            <source>Sonnet</source>
            <translation>Sonnet</translation>
        </message>
        <message>
            <source>Scoped</source>
            <translation>모델별</translation>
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
            <source>Show limit information in menu bar</source>
            <translation>메뉴 막대에 한도 정보 표시</translation>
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
            <source>Claude answered, but listed no usage limits for this account. Some Enterprise and team plans don't report them.</source>
            <translation>Claude가 응답했지만 이 계정의 사용 한도를 알려 주지 않았습니다. 일부 Enterprise 및 팀 요금제는 한도를 보고하지 않습니다.</translation>
        </message>
        <message>
            <source>Run `%1` once — it signs in and is what these readings come from. Use /login there to change account.</source>
            <translation>`%1`을(를) 한 번 실행하세요 — 로그인되며 이 수치는 거기서 가져옵니다. 계정을 바꾸려면 그곳에서 /login을 사용하세요.</translation>
        </message>
        <message>
            <source>The service's answer was too large to read.</source>
            <translation>서비스의 응답이 너무 커서 읽을 수 없었습니다.</translation>
        </message>
    </context>
</TS>
