<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
    <context>
        <name>Quibcrest</name>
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
            <source>Tray</source>
            <translation>시스템 트레이</translation>
        </message>
        <message>
            <source>A small icon in the tray instead, and nothing in the taskbar.</source>
            <translation>대신 시스템 트레이에 작은 아이콘을 표시하고 작업 표시줄에는 아무것도 표시하지 않습니다.</translation>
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
            <source>The notch appears on one display only.</source>
            <translation>노치는 하나의 디스플레이에만 나타납니다.</translation>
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
            <source>Nothing on screen. The readings stay in the tray menu when App icon is Tray. Otherwise, open Quibcrest again from the applications menu to bring these settings back.</source>
            <translation>화면에 아무것도 표시하지 않습니다. '앱 아이콘'이 '시스템 트레이'로 설정되어 있으면 수치는 시스템 트레이 메뉴에 계속 표시됩니다. 그렇지 않으면 응용 프로그램 메뉴에서 Quibcrest를 다시 열어 이 설정으로 돌아오세요.</translation>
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
            <source>Linux refused this — try moving Quibcrest to the applications folder.</source>
            <translation>Linux에서 거부했습니다 — Quibcrest를 응용 프로그램 폴더로 옮겨 보세요.</translation>
        </message>
        <message>
            <source>Sun</source>
            <translation>일</translation>
        </message>
        <message>
            <source>Mon</source>
            <translation>월</translation>
        </message>
        <message>
            <source>Tue</source>
            <translation>화</translation>
        </message>
        <message>
            <source>Wed</source>
            <translation>수</translation>
        </message>
        <message>
            <source>Thu</source>
            <translation>목</translation>
        </message>
        <message>
            <source>Fri</source>
            <translation>금</translation>
        </message>
        <message>
            <source>Sat</source>
            <translation>토</translation>
        </message>
        <message>
            <source>Window %1</source>
            <translation>시간대 %1</translation>
        </message>
        <message>
            <source>Selected</source>
            <translation>선택됨</translation>
        </message>
        <message>
            <source>Not selected</source>
            <translation>선택 안 됨</translation>
        </message>
        <message>
            <source>Opens %1, which is where this account is signed in.</source>
            <translation>이 계정이 로그인된 %1을(를) 엽니다.</translation>
        </message>
        <message>
            <source>Opens %1 in your browser. That site has its own sign-in, separate from the credential read here.</source>
            <translation>브라우저에서 %1을(를) 엽니다. 그 사이트에는 여기서 읽는 자격 증명과 별개인 자체 로그인이 있습니다.</translation>
        </message>
        <message>
            <source>Allow access…</source>
            <translation>접근 허용…</translation>
        </message>
        <message>
            <source>Switch…</source>
            <translation>전환…</translation>
        </message>
        <message>
            <source>Notch reads</source>
            <translation>노치 표시 항목</translation>
        </message>
        <message>
            <source>Model data</source>
            <translation>모델 데이터</translation>
        </message>
        <message>
            <source>Choose which limit appears in the main notch for Antigravity.</source>
            <translation>Antigravity의 기본 노치에 표시할 한도를 선택하세요.</translation>
        </message>
        <message>
            <source>None</source>
            <translation>없음</translation>
        </message>
        <message>
            <source>Monthly budget</source>
            <translation>월 예산</translation>
        </message>
        <message>
            <source>tokens</source>
            <translation>토큰</translation>
        </message>
        <message>
            <source>Fills the ring against a ceiling you choose; Google publishes none for an API key.</source>
            <translation>직접 정한 상한에 맞춰 링을 채웁니다. Google은 API 키의 상한을 공개하지 않습니다.</translation>
        </message>
        <message>
            <source>Ollama API key</source>
            <translation>Ollama API 키</translation>
        </message>
        <message>
            <source>Paste your key</source>
            <translation>키 붙여 넣기</translation>
        </message>
        <message>
            <source>International</source>
            <translation>국제</translation>
        </message>
        <message>
            <source>China mainland</source>
            <translation>중국 본토</translation>
        </message>
        <message>
            <source>Region</source>
            <translation>지역</translation>
        </message>
        <message>
            <source>MiniMax Coding Plan key</source>
            <translation>MiniMax Coding Plan 키</translation>
        </message>
        <message>
            <source>Cookie header (optional)</source>
            <translation>Cookie 헤더 (선택 사항)</translation>
        </message>
        <message>
            <source>Cookie: …</source>
            <translation>Cookie: …</translation>
        </message>
        <message>
            <source>Sign in to MiniMax in Quibcrest, or paste a Coding Plan key. A Cookie header is optional. Quibcrest never reads a browser's cookies.</source>
            <translation>Quibcrest에서 MiniMax에 로그인하거나 Coding Plan 키를 붙여 넣으세요. Cookie 헤더는 선택 사항입니다. Quibcrest는 브라우저의 쿠키를 절대 읽지 않습니다.</translation>
        </message>
        <message>
            <source>Quibcrest cannot read %1 in this version yet.</source>
            <translation>이 버전의 Quibcrest는 아직 %1을(를) 읽을 수 없습니다.</translation>
        </message>
        <message>
            <source>Show or hide this model in the notch. It stays loaded in %1.</source>
            <translation>노치에서 이 모델을 표시하거나 숨깁니다. %1에는 계속 로드되어 있습니다.</translation>
        </message>
        <message>
            <source>Switch off to stop reading %1 and forget its readings. %2</source>
            <translation>끄면 %1 읽기를 멈추고 기록된 값을 지웁니다. %2</translation>
        </message>
        <message>
            <source>Switch on to sign in and read %1 again.</source>
            <translation>켜면 로그인하고 %1을(를) 다시 읽습니다.</translation>
        </message>
        <message>
            <source>Drag to reorder. The notch draws the rings in this order.</source>
            <translation>드래그하여 순서를 바꾸세요. 노치는 이 순서로 링을 그립니다.</translation>
        </message>
        <message>
            <source>Switch this on to give it a ring in the notch.</source>
            <translation>켜면 노치에 링이 생깁니다.</translation>
        </message>
        <message>
            <source>Alerts for %1 are muted. Click to unmute.</source>
            <translation>%1 알림이 음소거되었습니다. 클릭하여 해제하세요.</translation>
        </message>
        <message>
            <source>Alert when %1 crosses 80% and 100% of a limit.</source>
            <translation>%1이(가) 한도의 80%와 100%를 넘으면 알립니다.</translation>
        </message>
        <message>
            <source>Asks the keyring for %1's saved login again. Deny stops Quibcrest reading it until you ask again.</source>
            <translation>키링에 %1의 저장된 로그인을 다시 요청합니다. 거부하면 다시 요청할 때까지 Quibcrest가 읽지 않습니다.</translation>
        </message>
        <message>
            <source>%1 %2 · via %3</source>
            <translation>%1 %2 · %3 경유</translation>
        </message>
        <message>
            <source>Hidden from the notch · Loaded in %1</source>
            <translation>노치에서 숨김 · %1에 로드됨</translation>
        </message>
        <message>
            <source>Not available in this version of Quibcrest yet.</source>
            <translation>이 버전의 Quibcrest에서는 아직 사용할 수 없습니다.</translation>
        </message>
        <message>
            <source>Signed out — nothing is read, and no readings are kept.</source>
            <translation>로그아웃됨 — 아무것도 읽지 않으며 값도 보관하지 않습니다.</translation>
        </message>
        <message>
            <source>Quibcrest is not reading %1's saved login. Choose Allow access… above and answer Allow.</source>
            <translation>Quibcrest가 %1의 저장된 로그인을 읽지 않고 있습니다. 위의 접근 허용…을 선택하고 허용으로 답하세요.</translation>
        </message>
        <message>
            <source>%1 usage needs its sign-in renewed — run `claude` once in a terminal.</source>
            <translation>%1 로그인을 갱신해야 합니다 — 터미널에서 `claude`를 한 번 실행하세요.</translation>
        </message>
        <message>
            <source>Connect an assistant to get started</source>
            <translation>어시스턴트를 연결하여 시작하세요</translation>
        </message>
        <message>
            <source>Quibcrest reads usage from tools already signed in on this computer — it never asks for your password. Install and sign in to any of Claude Code (the terminal tool, not the Claude app), Cursor (the editor or cursor-agent), Codex, Antigravity, GLM, Grok, OpenCode, Command Code, GitHub Copilot, Kimi Code, Kiro or a Gemini API key (via Gemini CLI, OpenCode or Hermes), and its ring appears in the notch.</source>
            <translation>Quibcrest는 이 컴퓨터에 이미 로그인된 도구에서 사용량을 읽습니다 — 비밀번호를 묻지 않습니다. Claude Code(Claude 앱이 아닌 터미널 도구), Cursor(편집기 또는 cursor-agent), Codex, Antigravity, GLM, Grok, OpenCode, Command Code, GitHub Copilot, Kimi Code, Kiro 또는 Gemini API 키(Gemini CLI, OpenCode, Hermes 경유) 중 하나를 설치하고 로그인하면 그 링이 노치에 나타납니다.</translation>
        </message>
        <message>
            <source>Linux may ask before Quibcrest reads Claude Code's, Antigravity's or cursor-agent's saved login. Background refreshes never show that question; it appears only when you click Allow access…, and Deny stops Quibcrest reading that login until you ask again.</source>
            <translation>Quibcrest가 Claude Code, Antigravity 또는 cursor-agent의 저장된 로그인을 읽기 전에 Linux가 물어볼 수 있습니다. 백그라운드 새로 고침에서는 이 질문이 나타나지 않으며, 접근 허용…을 클릭할 때만 나타납니다. 거부하면 다시 요청할 때까지 Quibcrest가 그 로그인을 읽지 않습니다.</translation>
        </message>
        <message>
            <source>Connected</source>
            <translation>연결됨</translation>
        </message>
        <message>
            <source>Not connected</source>
            <translation>연결 안 됨</translation>
        </message>
        <message>
            <source>Most readings are borrowed from a tool that already holds the account. DeepSeek and MiniMax are the exceptions: clicking Sign in opens a Quibcrest window for that account, and signing out here clears only that session and its saved reading.</source>
            <translation>대부분의 값은 이미 계정을 가진 도구에서 빌려옵니다. DeepSeek와 MiniMax는 예외입니다. 로그인을 클릭하면 해당 계정용 Quibcrest 창이 열리고, 여기서 로그아웃하면 그 세션과 저장된 값만 지워집니다.</translation>
        </message>
        <message>
            <source>These have no ring to place. Switch one on and it joins the end of the list above.</source>
            <translation>이 항목들은 배치할 링이 없습니다. 하나를 켜면 위 목록의 끝에 추가됩니다.</translation>
        </message>
        <message>
            <source>Nothing is connected, so the notch has no rings to draw.</source>
            <translation>연결된 것이 없어서 노치에 그릴 링이 없습니다.</translation>
        </message>
        <message>
            <source>The notch draws these in this order. Drag one by its handle to move it.</source>
            <translation>노치는 이 순서로 그립니다. 손잡이를 드래그하여 옮기세요.</translation>
        </message>
        <message>
            <source>Moves to the display containing the window receiving keyboard input.</source>
            <translation>키보드 입력을 받는 창이 있는 디스플레이로 이동합니다.</translation>
        </message>
        <message>
            <source>Pinned to %1.</source>
            <translation>%1에 고정됨.</translation>
        </message>
        <message>
            <source>That display is disconnected. Quibcrest follows the active window until it returns.</source>
            <translation>그 디스플레이는 연결이 끊겼습니다. 돌아올 때까지 Quibcrest는 활성 창을 따라갑니다.</translation>
        </message>
        <message>
            <source>Notch</source>
            <translation>노치</translation>
        </message>
        <message>
            <source>Reset time</source>
            <translation>초기화 시간</translation>
        </message>
        <message>
            <source>Show usage pace</source>
            <translation>사용 속도 표시</translation>
        </message>
        <message>
            <source>Compares each timed allowance with the time left until reset, showing quota in deficit or held in reserve.</source>
            <translation>시간제 한도를 초기화까지 남은 시간과 비교하여 부족분이나 여유분을 보여 줍니다.</translation>
        </message>
        <message>
            <source>Show Spark and code review</source>
            <translation>Spark 및 코드 리뷰 표시</translation>
        </message>
        <message>
            <source>The ring still follows the main Codex window. Spark and code review stay in the hover card.</source>
            <translation>링은 계속 Codex의 기본 창을 따릅니다. Spark와 코드 리뷰는 호버 카드에 남습니다.</translation>
        </message>
        <message>
            <source>Weekly ring</source>
            <translation>주간 링</translation>
        </message>
        <message>
            <source>Dashed weekly ring</source>
            <translation>점선 주간 링</translation>
        </message>
        <message>
            <source>Claude daily pace ring</source>
            <translation>Claude 일일 속도 링</translation>
        </message>
        <message>
            <source>Claude's main ring shows today's share of the weekly limit — a seventh a day, counted from the weekly reset — instead of the session. The session moves to the thin ring and the card; alerts follow the daily ring.</source>
            <translation>Claude의 기본 링이 세션 대신 주간 한도 중 오늘 몫(주간 초기화부터 계산한 하루 7분의 1)을 보여 줍니다. 세션은 얇은 링과 카드로 옮겨지고, 알림은 일일 링을 따릅니다.</translation>
        </message>
        <message>
            <source>Fold for full-screen apps</source>
            <translation>전체 화면 앱에서 접기</translation>
        </message>
        <message>
            <source>The notch folds away while a full-screen app is frontmost, and returns when you leave it. Off keeps it in place over full-screen apps.</source>
            <translation>전체 화면 앱이 맨 앞에 있는 동안 노치가 접히고, 벗어나면 돌아옵니다. 끄면 전체 화면 앱 위에서도 제자리에 있습니다.</translation>
        </message>
        <message>
            <source>Edge</source>
            <translation>가장자리</translation>
        </message>
        <message>
            <source>Preset</source>
            <translation>프리셋</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>사용자 지정</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>크기</translation>
        </message>
        <message>
            <source>Scales the whole surface — rings, text and tooltip together — so the proportions stay as drawn. 100% is the size the notch was designed at.</source>
            <translation>링, 텍스트, 도움말을 함께 전체 표면 크기를 조절하여 그려진 비율을 유지합니다. 100%는 노치가 설계된 크기입니다.</translation>
        </message>
        <message>
            <source>Preset size</source>
            <translation>프리셋 크기</translation>
        </message>
        <message>
            <source>Recentre</source>
            <translation>가운데로</translation>
        </message>
        <message>
            <source>Hold Alt and drag the notch to slide it along its edge. Each edge remembers where you left it.</source>
            <translation>Alt 키를 누른 채 노치를 드래그하면 가장자리를 따라 옮길 수 있습니다. 가장자리마다 놓아 둔 위치를 기억합니다.</translation>
        </message>
        <message>
            <source>Show move handle</source>
            <translation>이동 손잡이 표시</translation>
        </message>
        <message>
            <source>The arc above the notch. Hold it to carry the notch to another edge — Edge above does the same.</source>
            <translation>노치 위의 호입니다. 누른 채로 노치를 다른 가장자리로 옮길 수 있습니다 — 위의 가장자리 설정도 같은 일을 합니다.</translation>
        </message>
        <message>
            <source>Displays</source>
            <translation>디스플레이</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>디스플레이</translation>
        </message>
        <message>
            <source>Usage Limits</source>
            <translation>사용 한도</translation>
        </message>
        <message>
            <source>Watch limit</source>
            <translation>주의 기준</translation>
        </message>
        <message>
            <source>Critical limit</source>
            <translation>위험 기준</translation>
        </message>
        <message>
            <source>Reset to defaults</source>
            <translation>기본값으로 재설정</translation>
        </message>
        <message>
            <source>App</source>
            <translation>앱</translation>
        </message>
        <message>
            <source>Accent color</source>
            <translation>강조 색상</translation>
        </message>
        <message>
            <source>App icon</source>
            <translation>앱 아이콘</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>언어</translation>
        </message>
        <message>
            <source>Follow active window</source>
            <translation>활성 창 따라가기</translation>
        </message>
        <message>
            <source>Unavailable display</source>
            <translation>사용할 수 없는 디스플레이</translation>
        </message>
        <message>
            <source>Peak/off-peak pricing</source>
            <translation>피크/비피크 요금</translation>
        </message>
        <message>
            <source>Show DeepSeek pricing</source>
            <translation>DeepSeek 요금 표시</translation>
        </message>
        <message>
            <source>Shows the current billing phase and the next peak/off-peak change on the DeepSeek usage card.</source>
            <translation>DeepSeek 사용량 카드에 현재 요금 단계와 다음 피크/비피크 전환을 표시합니다.</translation>
        </message>
        <message>
            <source>Peak rule</source>
            <translation>피크 규칙</translation>
        </message>
        <message>
            <source>The schedule is maintained locally because it cannot be read reliably from an official API. Times below are UTC; the card converts the next change to your local time.</source>
            <translation>공식 API에서 안정적으로 읽을 수 없어 일정은 로컬에서 관리합니다. 아래 시간은 UTC이며, 카드는 다음 전환을 현지 시간으로 바꿔 보여 줍니다.</translation>
        </message>
        <message>
            <source>Peak days</source>
            <translation>피크 요일</translation>
        </message>
        <message>
            <source>Add peak window</source>
            <translation>피크 시간대 추가</translation>
        </message>
        <message>
            <source>Restore current default rule</source>
            <translation>현재 기본 규칙 복원</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>시작</translation>
        </message>
        <message>
            <source>End</source>
            <translation>종료</translation>
        </message>
        <message>
            <source>to</source>
            <translation>~</translation>
        </message>
        <message>
            <source>Remove peak window</source>
            <translation>피크 시간대 제거</translation>
        </message>
        <message>
            <source>Open Quibcrest at login</source>
            <translation>로그인 시 Quibcrest 열기</translation>
        </message>
        <message>
            <source>Swaps the icon for each chosen provider's five-hour limit — how much is used and how long until it resets.</source>
            <translation>아이콘을 선택한 각 제공업체의 5시간 한도로 바꿉니다 — 얼마나 사용했고 초기화까지 얼마나 남았는지.</translation>
        </message>
        <message>
            <source>Show weekly limit in the tray</source>
            <translation>시스템 트레이에 주간 한도 표시</translation>
        </message>
        <message>
            <source>Adds a compact weekly-usage ring around each chosen provider that publishes it.</source>
            <translation>주간 사용량을 공개하는 선택된 각 제공업체 주위에 작은 주간 사용량 링을 추가합니다.</translation>
        </message>
        <message>
            <source>Past two, each shows its share alone and the countdowns move to the tooltip. Past four, the rest are in the menu.</source>
            <translation>둘을 넘으면 각각 자기 몫만 보여 주고 카운트다운은 도움말로 옮겨집니다. 넷을 넘으면 나머지는 메뉴에 있습니다.</translation>
        </message>
        <message>
            <source>Shows %1's five-hour limit in the tray. Quibcrest reads it either way.</source>
            <translation>%1의 5시간 한도를 시스템 트레이에 표시합니다. Quibcrest는 어느 쪽이든 읽습니다.</translation>
        </message>
        <message>
            <source>Nothing Quibcrest reads has a five-hour limit to show yet. Claude and Codex do — switch one on in Accounts.</source>
            <translation>Quibcrest가 읽는 것 중 아직 표시할 5시간 한도가 있는 것이 없습니다. Claude와 Codex에는 있습니다 — 계정에서 하나를 켜세요.</translation>
        </message>
        <message>
            <source>Leaving a provider out keeps it out of the tray only — Quibcrest still reads it. With none chosen, the icon comes back.</source>
            <translation>제공업체를 빼면 시스템 트레이에서만 사라집니다 — Quibcrest는 계속 읽습니다. 아무것도 선택하지 않으면 아이콘이 돌아옵니다.</translation>
        </message>
        <message>
            <source>Play %1</source>
            <translation>%1 재생</translation>
        </message>
        <message>
            <source>%1 (missing)</source>
            <translation>%1 (없음)</translation>
        </message>
        <message>
            <source>When a session ends</source>
            <translation>세션이 끝날 때</translation>
        </message>
        <message>
            <source>Open the notch for a moment</source>
            <translation>노치를 잠시 열기</translation>
        </message>
        <message>
            <source>For</source>
            <translation>시간</translation>
        </message>
        <message>
            <source>Play a sound</source>
            <translation>소리 재생</translation>
        </message>
        <message>
            <source>Finished</source>
            <translation>완료</translation>
        </message>
        <message>
            <source>Waiting on you</source>
            <translation>응답 대기 중</translation>
        </message>
        <message>
            <source>Quibcrest already knows the moment an agent stops working or stops to ask you something. Clicking the notch while it is open brings that session's app to the front — the app, not the tab: only some terminals let anything outside them choose a tab, so the tooltip names the session instead.</source>
            <translation>Quibcrest는 에이전트가 작업을 멈추거나 무언가를 묻기 위해 멈추는 순간을 이미 알고 있습니다. 열린 노치를 클릭하면 그 세션의 앱이 앞으로 나옵니다 — 탭이 아니라 앱입니다. 외부에서 탭을 고를 수 있는 터미널은 일부뿐이라 대신 도움말에 세션 이름을 표시합니다.</translation>
        </message>
        <message>
            <source>The sound plays as a desktop event sound, so the system-sounds volume in the desktop's sound settings sets how loud it is.</source>
            <translation>소리는 데스크톱 이벤트 소리로 재생되므로, 데스크톱 사운드 설정의 시스템 소리 음량이 크기를 정합니다.</translation>
        </message>
        <message>
            <source>When a limit is reached</source>
            <translation>한도에 도달했을 때</translation>
        </message>
        <message>
            <source>Show notification for session limit</source>
            <translation>세션 한도 알림 표시</translation>
        </message>
        <message>
            <source>Show notification for weekly limit</source>
            <translation>주간 한도 알림 표시</translation>
        </message>
        <message>
            <source>Alert sound</source>
            <translation>알림 소리</translation>
        </message>
        <message>
            <source>Preview session limit alert</source>
            <translation>세션 한도 알림 미리 보기</translation>
        </message>
        <message>
            <source>Preview weekly limit alert</source>
            <translation>주간 한도 알림 미리 보기</translation>
        </message>
        <message>
            <source>Displays a notification card from the side of the notch when a provider's session or weekly usage limit is reached.</source>
            <translation>제공업체의 세션 또는 주간 사용 한도에 도달하면 노치 옆에서 알림 카드를 표시합니다.</translation>
        </message>
        <message>
            <source>When a limit resets</source>
            <translation>한도가 초기화될 때</translation>
        </message>
        <message>
            <source>Show notification from notch</source>
            <translation>노치에서 알림 표시</translation>
        </message>
        <message>
            <source>Reset sound</source>
            <translation>초기화 소리</translation>
        </message>
        <message>
            <source>Preview notification</source>
            <translation>알림 미리 보기</translation>
        </message>
        <message>
            <source>Displays a notification card from the side of the notch when a provider's usage limit resets.</source>
            <translation>제공업체의 사용 한도가 초기화되면 노치 옆에서 알림 카드를 표시합니다.</translation>
        </message>
        <message>
            <source>Threshold alerts</source>
            <translation>임계값 알림</translation>
        </message>
        <message>
            <source>A system notification the moment a provider's headline limit crosses 80%, and again at 100% — once per crossing, and again only after the window rolls over. Mute one from the bell beside its row in Accounts.</source>
            <translation>제공업체의 주요 한도가 80%를 넘는 순간과 100%에서 다시 시스템 알림을 보냅니다 — 넘을 때마다 한 번, 그리고 기간이 바뀐 뒤에만 다시 보냅니다. 계정에서 각 행 옆의 종으로 음소거하세요.</translation>
        </message>
        <message>
            <source>%1%</source>
            <translation>%1%</translation>
        </message>
        <message>
            <source>Accounts</source>
            <translation>계정</translation>
        </message>
        <message>
            <source>Choose which providers the notch reads.</source>
            <translation>노치가 읽을 제공업체를 선택하세요.</translation>
        </message>
        <message>
            <source>Peak and off-peak pricing for your DeepSeek spend.</source>
            <translation>DeepSeek 지출에 대한 피크 및 비피크 요금.</translation>
        </message>
        <message>
            <source>Models running in Ollama on this computer.</source>
            <translation>이 컴퓨터의 Ollama에서 실행 중인 모델.</translation>
        </message>
        <message>
            <source>Models loaded in LM Studio on this computer.</source>
            <translation>이 컴퓨터의 LM Studio에 로드된 모델.</translation>
        </message>
        <message>
            <source>OpenAI-compatible APIs, local runtimes and custom proxies.</source>
            <translation>OpenAI 호환 API, 로컬 런타임 및 사용자 프록시.</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>모양</translation>
        </message>
        <message>
            <source>How the notch looks and where it sits.</source>
            <translation>노치의 모양과 위치.</translation>
        </message>
        <message>
            <source>Notifications</source>
            <translation>알림</translation>
        </message>
        <message>
            <source>What Quibcrest tells you, and when.</source>
            <translation>Quibcrest가 무엇을 언제 알려 주는지.</translation>
        </message>
        <message>
            <source>General</source>
            <translation>일반</translation>
        </message>
        <message>
            <source>Startup, updates and everything else.</source>
            <translation>시작, 업데이트 및 기타 모든 것.</translation>
        </message>
        <message>
            <source>Connection</source>
            <translation>연결</translation>
        </message>
        <message>
            <source>Quibcrest Settings</source>
            <translation>Quibcrest 설정</translation>
        </message>
    </context>
</TS>
