<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Token Saver</source>
            <translation>토큰 절약</translation>
        </message>
        <message>
            <source>UI</source>
            <translation>UI</translation>
        </message>
        <message>
            <source>Brain</source>
            <translation>브레인</translation>
        </message>
        <message>
            <source>Security</source>
            <translation>보안</translation>
        </message>
        <message>
            <source>Development</source>
            <translation>개발</translation>
        </message>
        <message>
            <source>My Skills</source>
            <translation>내 스킬</translation>
        </message>
        <message>
            <source>Use https://%1/owner/repository or owner/repository.</source>
            <translation>https://%1/owner/repository 또는 owner/repository 형식을 사용하세요.</translation>
        </message>
        <message>
            <source>Could not read saved skill repositories. The original file has been preserved.</source>
            <translation>저장된 스킬 저장소를 읽을 수 없습니다. 원본 파일은 그대로 보존되었습니다.</translation>
        </message>
        <message>
            <source>Only your added repositories can be removed from this list.</source>
            <translation>이 목록에서는 직접 추가한 저장소만 제거할 수 있습니다.</translation>
        </message>
        <message>
            <source>Could not create the folder %1: %2</source>
            <translation>폴더 %1을(를) 만들 수 없습니다: %2</translation>
        </message>
        <message>
            <source>Could not read the saved TypeSafe key. Check disk permissions, or replace or remove the key.</source>
            <translation>저장된 TypeSafe 키를 읽을 수 없습니다. 디스크 권한을 확인하거나 키를 바꾸거나 제거하세요.</translation>
        </message>
        <message>
            <source>Enter a TypeSafe API key beginning with %1 (up to 512 characters).</source>
            <translation>%1(으)로 시작하는 TypeSafe API 키를 입력하세요(최대 512자).</translation>
        </message>
        <message>
            <source>Could not save the TypeSafe key. Check disk permissions, then retry.</source>
            <translation>TypeSafe 키를 저장할 수 없습니다. 디스크 권한을 확인한 후 다시 시도하세요.</translation>
        </message>
        <message>
            <source>Could not remove the TypeSafe key. Check disk permissions and retry.</source>
            <translation>TypeSafe 키를 제거할 수 없습니다. 디스크 권한을 확인하고 다시 시도하세요.</translation>
        </message>
        <message>
            <source>"%1" cannot be passed to %2.</source>
            <translation>"%1"은(는) %2에 전달할 수 없습니다.</translation>
        </message>
        <message>
            <source>Peekaboo, the desktop-control tool, has no Linux version, so it cannot be installed here.</source>
            <translation>데스크톱 제어 도구인 Peekaboo는 Linux 버전이 없어 여기에 설치할 수 없습니다.</translation>
        </message>
        <message>
            <source>Could not read %1.</source>
            <translation>%1을(를) 읽을 수 없습니다.</translation>
        </message>
        <message>
            <source>%1 is not valid JSON.</source>
            <translation>%1은(는) 올바른 JSON이 아닙니다.</translation>
        </message>
        <message>
            <source>Update Codex to read plugin status.</source>
            <translation>플러그인 상태를 읽으려면 Codex를 업데이트하세요.</translation>
        </message>
        <message>
            <source>An existing %1 skill could not be matched to %2. Its files have been preserved.</source>
            <translation>기존 %1 스킬을 %2와(과) 연결할 수 없습니다. 해당 파일은 보존되었습니다.</translation>
        </message>
        <message>
            <source>Install Codex CLI first, then refresh.</source>
            <translation>먼저 Codex CLI를 설치한 다음 새로 고치세요.</translation>
        </message>
        <message>
            <source>Another skill operation is running. Wait for it to finish.</source>
            <translation>다른 스킬 작업이 실행 중입니다. 끝날 때까지 기다리세요.</translation>
        </message>
        <message>
            <source>Install %1 first, then retry %2.</source>
            <translation>먼저 %1을(를) 설치한 다음 %2을(를) 다시 시도하세요.</translation>
        </message>
        <message>
            <source>Install Homebrew first (it runs on Linux too, see brew.sh), then retry RTK.</source>
            <translation>먼저 Homebrew를 설치한 다음(Linux에서도 작동합니다. brew.sh 참고) RTK를 다시 시도하세요.</translation>
        </message>
        <message>
            <source>Install uv first, then retry Headroom.</source>
            <translation>먼저 uv를 설치한 다음 Headroom을 다시 시도하세요.</translation>
        </message>
        <message>
            <source>Invalid skill or provider</source>
            <translation>잘못된 스킬 또는 제공자</translation>
        </message>
        <message>
            <source>Use this tool’s setup action.</source>
            <translation>이 도구의 설정 작업을 사용하세요.</translation>
        </message>
        <message>
            <source>Unknown skill.</source>
            <translation>알 수 없는 스킬입니다.</translation>
        </message>
        <message>
            <source>Could not link %1 to %2: %3</source>
            <translation>%1을(를) %2에 연결할 수 없습니다: %3</translation>
        </message>
        <message>
            <source>The install changed since it was shown. Check it and confirm again.</source>
            <translation>표시된 이후 설치 내용이 바뀌었습니다. 확인한 다음 다시 승인하세요.</translation>
        </message>
        <message>
            <source>The installer finished, but installation could not be verified. Refresh to check again.</source>
            <translation>설치 프로그램이 끝났지만 설치를 확인할 수 없습니다. 새로 고쳐 다시 확인하세요.</translation>
        </message>
        <message>
            <source>Unsupported skill action</source>
            <translation>지원되지 않는 스킬 작업</translation>
        </message>
        <message>
            <source>Update your CLI and retry: unexpected marketplace list format.</source>
            <translation>CLI를 업데이트하고 다시 시도하세요: 마켓플레이스 목록 형식이 예상과 다릅니다.</translation>
        </message>
        <message>
            <source>The %1 marketplace has a different source. Remove it in your CLI and retry.</source>
            <translation>%1 마켓플레이스의 소스가 다릅니다. CLI에서 제거한 후 다시 시도하세요.</translation>
        </message>
        <message>
            <source>Unsupported skill toggle</source>
            <translation>지원되지 않는 스킬 전환</translation>
        </message>
        <message>
            <source>This build does not know where %1 comes from, so it cannot install it.</source>
            <translation>이 빌드는 %1의 출처를 알지 못하므로 설치할 수 없습니다.</translation>
        </message>
        <message>
            <source>GitHub repository</source>
            <translation>GitHub 저장소</translation>
        </message>
        <message>
            <source>Add a skill repository, then choose what to install. Saved repositories stay here across app updates.</source>
            <translation>스킬 저장소를 추가한 다음 설치할 항목을 고르세요. 저장한 저장소는 앱을 업데이트해도 여기에 남습니다.</translation>
        </message>
        <message>
            <source>Adding…</source>
            <translation>추가하는 중…</translation>
        </message>
        <message>
            <source>Add repository</source>
            <translation>저장소 추가</translation>
        </message>
        <message>
            <source>Already installed: nothing runs.</source>
            <translation>이미 설치되어 있습니다. 아무것도 실행되지 않습니다.</translation>
        </message>
        <message>
            <source>Links %1 to the copy in %2; nothing runs.</source>
            <translation>%1을(를) %2의 사본에 연결합니다. 아무것도 실행되지 않습니다.</translation>
        </message>
        <message>
            <source>The marketplace is added only when the agent does not know it yet.</source>
            <translation>마켓플레이스는 에이전트가 아직 모를 때만 추가됩니다.</translation>
        </message>
        <message>
            <source>Install %1</source>
            <translation>%1 설치</translation>
        </message>
        <message>
            <source>Install %1?</source>
            <translation>%1을(를) 설치할까요?</translation>
        </message>
        <message>
            <source>Nothing runs until you choose Install.</source>
            <translation>설치를 선택하기 전에는 아무것도 실행되지 않습니다.</translation>
        </message>
        <message>
            <source>%1:</source>
            <translation>%1:</translation>
        </message>
        <message>
            <source>Granted</source>
            <translation>허용됨</translation>
        </message>
        <message>
            <source>Not granted</source>
            <translation>허용 안 됨</translation>
        </message>
        <message>
            <source>Allow</source>
            <translation>허용</translation>
        </message>
        <message>
            <source>Install for %1</source>
            <translation>%1용으로 설치</translation>
        </message>
        <message>
            <source>Copy command</source>
            <translation>명령 복사</translation>
        </message>
        <message>
            <source>Set up connection</source>
            <translation>연결 설정</translation>
        </message>
        <message>
            <source>Configure</source>
            <translation>구성</translation>
        </message>
        <message>
            <source>Remove integration</source>
            <translation>통합 제거</translation>
        </message>
        <message>
            <source>Start session</source>
            <translation>세션 시작</translation>
        </message>
        <message>
            <source>Unwrap</source>
            <translation>래핑 해제</translation>
        </message>
        <message>
            <source>Enable %1 for %2</source>
            <translation>%2에서 %1 사용</translation>
        </message>
        <message>
            <source>Lite</source>
            <translation>Lite</translation>
        </message>
        <message>
            <source>Full</source>
            <translation>Full</translation>
        </message>
        <message>
            <source>Ultra</source>
            <translation>Ultra</translation>
        </message>
        <message>
            <source>Working…</source>
            <translation>작업 중…</translation>
        </message>
        <message>
            <source>Status unavailable</source>
            <translation>상태를 알 수 없음</translation>
        </message>
        <message>
            <source>External setup</source>
            <translation>외부 설정</translation>
        </message>
        <message>
            <source>%1 skills installed</source>
            <translation>스킬 %1개 설치됨</translation>
        </message>
        <message>
            <source>Not detected</source>
            <translation>감지되지 않음</translation>
        </message>
        <message>
            <source>Not available on Linux</source>
            <translation>Linux에서 사용할 수 없음</translation>
        </message>
        <message>
            <source>Not installed</source>
            <translation>설치되지 않음</translation>
        </message>
        <message>
            <source>%1 only</source>
            <translation>%1만</translation>
        </message>
        <message>
            <source>CLI installed</source>
            <translation>CLI 설치됨</translation>
        </message>
        <message>
            <source>Installed</source>
            <translation>설치됨</translation>
        </message>
        <message>
            <source>Enabled</source>
            <translation>사용</translation>
        </message>
        <message>
            <source>Disabled</source>
            <translation>사용 안 함</translation>
        </message>
        <message>
            <source>Opens the skills CLI, which asks which skills and which of your agents to install for. Review existing files there, then refresh this panel.</source>
            <translation>skills CLI를 엽니다. 어떤 스킬을 어느 에이전트용으로 설치할지 묻습니다. 그곳에서 기존 파일을 검토한 뒤 이 패널을 새로 고치세요.</translation>
        </message>
        <message>
            <source>Ready. Ask your agent in any terminal to use your computer: open apps, browse, click, type and verify.</source>
            <translation>준비되었습니다. 아무 터미널에서나 에이전트에게 컴퓨터 사용을 요청하세요: 앱 열기, 탐색, 클릭, 입력, 확인.</translation>
        </message>
        <message>
            <source>Grant these to Quibdeck once. Linux may ask to quit and reopen the app. Then any agent in any terminal can use your computer.</source>
            <translation>Quibdeck에 이 권한을 한 번만 허용하세요. Linux가 앱을 종료했다가 다시 열라고 할 수 있습니다. 그 후에는 어느 터미널의 어느 에이전트든 컴퓨터를 사용할 수 있습니다.</translation>
        </message>
        <message>
            <source>Open a new terminal, start your agent, then paste the command with your task. For example: “Use TypeSafe to classify these customer comments.”</source>
            <translation>새 터미널을 열고 에이전트를 시작한 다음 작업과 함께 명령을 붙여 넣으세요. 예: “TypeSafe로 이 고객 의견들을 분류해 줘.”</translation>
        </message>
        <message>
            <source>RTK is installed. Configure adds or updates the %1 integration; it does not reinstall RTK.</source>
            <translation>RTK가 설치되어 있습니다. 구성은 %1 통합을 추가하거나 업데이트하며 RTK를 다시 설치하지 않습니다.</translation>
        </message>
        <message>
            <source>Starts a new agent session through a local proxy. Stop that session with Ctrl+C; Unwrap restores the tool configuration.</source>
            <translation>로컬 프록시를 거쳐 새 에이전트 세션을 시작합니다. 세션은 Ctrl+C로 끝내세요. 래핑 해제는 도구 구성을 되돌립니다.</translation>
        </message>
        <message>
            <source>Start a new session after installation. Lite / Full / Ultra / Off copy a mode command to send in your agent conversation.</source>
            <translation>설치 후 새 세션을 시작하세요. Lite / Full / Ultra / 끔은 에이전트 대화에 보낼 모드 명령을 복사합니다.</translation>
        </message>
        <message>
            <source>Start a new agent session, then paste the command with your task or reference.</source>
            <translation>새 에이전트 세션을 시작한 다음 작업이나 참조와 함께 명령을 붙여 넣으세요.</translation>
        </message>
        <message>
            <source>In Codex, start commands with $ instead of /.</source>
            <translation>Codex에서는 명령을 / 대신 $로 시작하세요.</translation>
        </message>
        <message>
            <source>Codex project hooks are optional and require separate setup and trust in Codex.</source>
            <translation>Codex 프로젝트 훅은 선택 사항이며 Codex에서 별도의 설정과 신뢰 승인이 필요합니다.</translation>
        </message>
        <message>
            <source>In Codex, manage it with /plugins and review it in /hooks.</source>
            <translation>Codex에서는 /plugins로 관리하고 /hooks에서 검토하세요.</translation>
        </message>
        <message>
            <source>Choose skills</source>
            <translation>스킬 선택</translation>
        </message>
        <message>
            <source>Remove from list</source>
            <translation>목록에서 제거</translation>
        </message>
        <message>
            <source>Set up</source>
            <translation>설정</translation>
        </message>
        <message>
            <source>Installing…</source>
            <translation>설치 중…</translation>
        </message>
        <message>
            <source>Install</source>
            <translation>설치</translation>
        </message>
        <message>
            <source>Refresh installed skills</source>
            <translation>설치된 스킬 새로 고침</translation>
        </message>
        <message>
            <source>Installed skills refreshed.</source>
            <translation>설치된 스킬을 새로 고쳤습니다.</translation>
        </message>
        <message>
            <source>Search skills</source>
            <translation>스킬 검색</translation>
        </message>
        <message>
            <source>Checking installed skills…</source>
            <translation>설치된 스킬을 확인하는 중…</translation>
        </message>
        <message>
            <source>Installs go to every supported agent on this computer (Claude Code, Codex); repositories can go to any agent the skills CLI knows. Your tools and settings stay in your user profile across Quibdeck updates.</source>
            <translation>설치는 이 컴퓨터에서 지원되는 모든 에이전트(Claude Code, Codex)에 적용됩니다. 저장소는 skills CLI가 아는 어떤 에이전트에도 설치할 수 있습니다. 도구와 설정은 Quibdeck을 업데이트해도 사용자 프로필에 남습니다.</translation>
        </message>
        <message>
            <source>Checking all tools…</source>
            <translation>모든 도구를 확인하는 중…</translation>
        </message>
        <message>
            <source>Check all updates</source>
            <translation>모든 업데이트 확인</translation>
        </message>
        <message>
            <source>The tool configuration is restored.</source>
            <translation>도구 구성이 복원됩니다.</translation>
        </message>
        <message>
            <source>API key saved on this device.</source>
            <translation>API 키가 이 기기에 저장되어 있습니다.</translation>
        </message>
        <message>
            <source>No API key saved. Add your own to enable API access.</source>
            <translation>저장된 API 키가 없습니다. API를 사용하려면 자신의 키를 추가하세요.</translation>
        </message>
        <message>
            <source>Save replacement</source>
            <translation>새 키 저장</translation>
        </message>
        <message>
            <source>Save key</source>
            <translation>키 저장</translation>
        </message>
        <message>
            <source>TypeSafe API key</source>
            <translation>TypeSafe API 키</translation>
        </message>
        <message>
            <source>Replace key</source>
            <translation>키 교체</translation>
        </message>
        <message>
            <source>Remove key</source>
            <translation>키 제거</translation>
        </message>
        <message>
            <source>Get API key</source>
            <translation>API 키 받기</translation>
        </message>
        <message>
            <source>Stored on this device in a file only your user account can read, and shared across projects and agents in new Quibdeck terminals. Open a new terminal after changes; existing terminals keep their previous key until closed. API requests use your TypeSafe account.</source>
            <translation>이 기기에서 내 사용자 계정만 읽을 수 있는 파일에 저장되며, 새 Quibdeck 터미널에서 여러 프로젝트와 에이전트가 함께 사용합니다. 변경한 뒤에는 새 터미널을 여세요. 기존 터미널은 닫을 때까지 이전 키를 유지합니다. API 요청에는 내 TypeSafe 계정이 사용됩니다.</translation>
        </message>
        <message>
            <source>Remove the TypeSafe API key?</source>
            <translation>TypeSafe API 키를 제거할까요?</translation>
        </message>
        <message>
            <source>New terminals stop using it. Existing terminals keep their previous key until closed.</source>
            <translation>새 터미널에서는 더 이상 사용하지 않습니다. 기존 터미널은 닫을 때까지 이전 키를 유지합니다.</translation>
        </message>
        <message>
            <source>Recovery needed</source>
            <translation>복구 필요</translation>
        </message>
        <message>
            <source>Source differs — review changes</source>
            <translation>소스가 다릅니다 — 변경 사항 검토</translation>
        </message>
        <message>
            <source>Update available</source>
            <translation>업데이트 있음</translation>
        </message>
        <message>
            <source>Release information</source>
            <translation>릴리스 정보</translation>
        </message>
        <message>
            <source>Up to date</source>
            <translation>최신 상태</translation>
        </message>
        <message>
            <source>Updates</source>
            <translation>업데이트</translation>
        </message>
        <message>
            <source>Update completed. Previous files are available in the backup.</source>
            <translation>업데이트가 완료되었습니다. 이전 파일은 백업에 있습니다.</translation>
        </message>
        <message>
            <source>Previous files restored.</source>
            <translation>이전 파일을 복원했습니다.</translation>
        </message>
        <message>
            <source>Checking…</source>
            <translation>확인 중…</translation>
        </message>
        <message>
            <source>Check updates</source>
            <translation>업데이트 확인</translation>
        </message>
        <message>
            <source>Back up &amp; update</source>
            <translation>백업 후 업데이트</translation>
        </message>
        <message>
            <source>Open full review</source>
            <translation>전체 검토 열기</translation>
        </message>
        <message>
            <source>Roll back</source>
            <translation>롤백</translation>
        </message>
        <message>
            <source>Open backup</source>
            <translation>백업 열기</translation>
        </message>
        <message>
            <source>Roll back %1 for %2?</source>
            <translation>%2에서 %1을(를) 롤백할까요?</translation>
        </message>
        <message>
            <source>The files from before the last update are restored.</source>
            <translation>마지막 업데이트 이전의 파일이 복원됩니다.</translation>
        </message>
        <message>
            <source>Roll Back</source>
            <translation>롤백</translation>
        </message>
        <message>
            <source>Release / source changes</source>
            <translation>릴리스 / 소스 변경 사항</translation>
        </message>
        <message>
            <source>Review file changes</source>
            <translation>파일 변경 사항 검토</translation>
        </message>
        <message>
            <source>Remove the %1 integration?</source>
            <translation>%1 통합을 제거할까요?</translation>
        </message>
        <message>
            <source>RTK stays installed.</source>
            <translation>RTK는 설치된 상태로 남습니다.</translation>
        </message>
        <message>
            <source>Unwrap %1?</source>
            <translation>%1 래핑을 해제할까요?</translation>
        </message>
        <message>
            <source>The tool configuration is restored.</source>
            <translation>도구 구성이 복원됩니다.</translation>
        </message>
        <message>
            <source>%1:</source>
            <translation>%1:</translation>
        </message>
        <message>
            <source>Remove the %1 integration?</source>
            <translation>%1 통합을 제거할까요?</translation>
        </message>
        <message>
            <source>First reads, changing nothing:</source>
            <translation>먼저 읽기만 합니다(아무것도 바꾸지 않음):</translation>
        </message>
        <message>
            <source>(in the folder of each marketplace the agent lists)</source>
            <translation>(에이전트가 나열하는 각 마켓플레이스 폴더에서)</translation>
        </message>
        <message>
            <source>Then runs:</source>
            <translation>그다음 실행:</translation>
        </message>
        <message>
            <source>Run the set-up of %1 in a new terminal?</source>
            <translation>새 터미널에서 %1 설정을 실행할까요?</translation>
        </message>
        <message>
            <source>Run</source>
            <translation>실행</translation>
        </message>
        <message>
            <source>The files as they were after the interruption were kept. Copies are in the backup.</source>
            <translation>중단 이후 상태 그대로 파일을 유지했습니다. 사본은 백업에 있습니다.</translation>
        </message>
        <message>
            <source>Repair</source>
            <translation>복구</translation>
        </message>
        <message>
            <source>Repair the interrupted update of %1 for %2?</source>
            <translation>%2용 %1의 중단된 업데이트를 복구할까요?</translation>
        </message>
        <message>
            <source>The files from before the update are restored from the backup. If the backup cannot be used, the files as they are now are kept. Copies of both stay in the backup folder.</source>
            <translation>업데이트 전 파일을 백업에서 복원합니다. 백업을 사용할 수 없으면 현재 파일을 그대로 유지합니다. 두 가지 모두의 사본이 백업 폴더에 남습니다.</translation>
        </message>
        <message>
            <source>A tool or file gave an answer in a form Quibdeck cannot read. Update the tool, then try again.</source>
            <translation>도구나 파일이 Quibdeck이 읽을 수 없는 형식으로 응답했습니다. 도구를 업데이트한 다음 다시 시도하세요.</translation>
        </message>
        <message>
            <source>Install skills from this repository for the selected agent. Your saved repository and installed files survive app updates.</source>
            <translation>이 저장소에서 선택한 에이전트용 스킬을 설치합니다. 저장한 저장소와 설치된 파일은 앱을 업데이트해도 유지됩니다.</translation>
        </message>
        <message>
            <source>there is no space left on the disk</source>
            <translation>디스크에 남은 공간이 없습니다</translation>
        </message>
        <message>
            <source>your disk quota is used up</source>
            <translation>디스크 할당량을 모두 사용했습니다</translation>
        </message>
        <message>
            <source>permission denied</source>
            <translation>권한이 거부되었습니다</translation>
        </message>
        <message>
            <source>the disk is read-only</source>
            <translation>디스크가 읽기 전용입니다</translation>
        </message>
        <message>
            <source>an item of that name already exists</source>
            <translation>같은 이름의 항목이 이미 있습니다</translation>
        </message>
        <message>
            <source>it does not exist</source>
            <translation>존재하지 않습니다</translation>
        </message>
        <message>
            <source>a part of the path is not a folder</source>
            <translation>경로의 일부가 폴더가 아닙니다</translation>
        </message>
        <message>
            <source>the folder is not empty</source>
            <translation>폴더가 비어 있지 않습니다</translation>
        </message>
        <message>
            <source>the disk could not be read or written</source>
            <translation>디스크를 읽거나 쓸 수 없었습니다</translation>
        </message>
        <message>
            <source>this kind of item is not supported</source>
            <translation>이 종류의 항목은 지원되지 않습니다</translation>
        </message>
        <message>
            <source>system error %1</source>
            <translation>시스템 오류 %1</translation>
        </message>
        <message>
            <source>Could not create the folder %1: %2. Check that item, then try again.</source>
            <translation>폴더 %1을(를) 만들 수 없었습니다: %2. 해당 항목을 확인한 다음 다시 시도하세요.</translation>
        </message>
        <message>
            <source>Could not list the folder %1: %2. Check that item, then try again.</source>
            <translation>폴더 %1의 목록을 읽을 수 없었습니다: %2. 해당 항목을 확인한 다음 다시 시도하세요.</translation>
        </message>
        <message>
            <source>Could not copy the file %1: %2. Check that item, then try again.</source>
            <translation>파일 %1을(를) 복사할 수 없었습니다: %2. 해당 항목을 확인한 다음 다시 시도하세요.</translation>
        </message>
        <message>
            <source>Could not copy %1: %2. Check that item, then try again.</source>
            <translation>%1을(를) 복사할 수 없었습니다: %2. 해당 항목을 확인한 다음 다시 시도하세요.</translation>
        </message>
        <message>
            <source>Could not create the link %1: %2. Check that item, then try again.</source>
            <translation>링크 %1을(를) 만들 수 없었습니다: %2. 해당 항목을 확인한 다음 다시 시도하세요.</translation>
        </message>
        <message>
            <source>Could not set the permissions of the folder %1: %2. Check that item, then try again.</source>
            <translation>폴더 %1의 권한을 설정할 수 없었습니다: %2. 해당 항목을 확인한 다음 다시 시도하세요.</translation>
        </message>
        <message>
            <source>Could not read the link %1: %2. Check that item, then try again.</source>
            <translation>링크 %1을(를) 읽을 수 없었습니다: %2. 해당 항목을 확인한 다음 다시 시도하세요.</translation>
        </message>
        <message>
            <source>Could not read the file %1: %2. Check that item, then try again.</source>
            <translation>파일 %1을(를) 읽을 수 없었습니다: %2. 해당 항목을 확인한 다음 다시 시도하세요.</translation>
        </message>
        <message>
            <source>A file step failed on %1: %2. Check that item, then try again.</source>
            <translation>%1에서 파일 작업이 실패했습니다: %2. 해당 항목을 확인한 다음 다시 시도하세요.</translation>
        </message>
        <message>
            <source>Could not move %1: %2.</source>
            <translation>%1을(를) 이동할 수 없었습니다: %2.</translation>
        </message>
        <message>
            <source>Compress tool output</source>
            <translation>도구 출력 압축</translation>
        </message>
        <message>
            <source>Trim noisy git, search, file listings and build logs before they reach the model.</source>
            <translation>git, 검색, 파일 목록, 빌드 로그의 장황한 출력을 모델에 닿기 전에 줄입니다.</translation>
        </message>
        <message>
            <source>Compress context</source>
            <translation>컨텍스트 압축</translation>
        </message>
        <message>
            <source>Run your coding agent through a local context-compression proxy.</source>
            <translation>코딩 에이전트를 컨텍스트를 압축하는 로컬 프록시를 거쳐 실행합니다.</translation>
        </message>
        <message>
            <source>Compress replies</source>
            <translation>답변 압축</translation>
        </message>
        <message>
            <source>Shorter replies while keeping code and commands intact.</source>
            <translation>코드와 명령은 그대로 두고 답변을 짧게 만듭니다.</translation>
        </message>
        <message>
            <source>Write less code</source>
            <translation>코드 줄이기</translation>
        </message>
        <message>
            <source>Reuse existing solutions and avoid over-engineering.</source>
            <translation>기존 해법을 재사용하고 과도한 설계를 피합니다.</translation>
        </message>
        <message>
            <source>Give your UI a clear direction</source>
            <translation>UI에 분명한 방향 부여</translation>
        </message>
        <message>
            <source>Design distinctive landing pages and portfolios with intentional typography, layout, motion and visual style.</source>
            <translation>의도한 타이포그래피, 레이아웃, 모션, 시각 스타일로 개성 있는 랜딩 페이지와 포트폴리오를 디자인합니다.</translation>
        </message>
        <message>
            <source>Polish your interface</source>
            <translation>인터페이스 다듬기</translation>
        </message>
        <message>
            <source>Shape, critique, audit and refine interfaces with typography, color, layout and accessibility guidance.</source>
            <translation>타이포그래피, 색상, 레이아웃, 접근성 가이드로 인터페이스를 설계하고 비평하고 점검하고 다듬습니다.</translation>
        </message>
        <message>
            <source>Build scroll-driven websites</source>
            <translation>스크롤 기반 웹사이트 만들기</translation>
        </message>
        <message>
            <source>Plan and build interactive landing pages with scroll-driven video, layered scenes and responsive motion.</source>
            <translation>스크롤 기반 동영상, 겹겹의 장면, 반응형 모션으로 인터랙티브한 랜딩 페이지를 기획하고 만듭니다.</translation>
        </message>
        <message>
            <source>Extract a design language</source>
            <translation>디자인 언어 추출</translation>
        </message>
        <message>
            <source>Turn screenshots and reference sites into design tokens, style and visual effects, then build from that profile.</source>
            <translation>스크린샷과 참고 사이트를 디자인 토큰, 스타일, 시각 효과로 바꾼 뒤 그 프로필로 만듭니다.</translation>
        </message>
        <message>
            <source>Skills for design engineers</source>
            <translation>디자인 엔지니어를 위한 스킬</translation>
        </message>
        <message>
            <source>Choose skills for baseline UI quality, accessibility, motion performance, metadata and DESIGN.md generation.</source>
            <translation>기본 UI 품질, 접근성, 모션 성능, 메타데이터, DESIGN.md 생성을 위한 스킬을 고릅니다.</translation>
        </message>
        <message>
            <source>Review application security</source>
            <translation>애플리케이션 보안 검토</translation>
        </message>
        <message>
            <source>Review authentication, API endpoints, input validation, secrets and sensitive data handling. Installs only the Security Review skill from ECC.</source>
            <translation>인증, API 엔드포인트, 입력 검증, 시크릿, 민감한 데이터 처리를 검토합니다. ECC에서 Security Review 스킬만 설치합니다.</translation>
        </message>
        <message>
            <source>Control your Mac</source>
            <translation>Mac 제어</translation>
        </message>
        <message>
            <source>Ask your agent to use your Mac: it sees the screen, opens apps and browsers, clicks, types and verifies. Install adds the Peekaboo CLI and its skill.</source>
            <translation>에이전트가 Mac을 사용하게 합니다. 화면을 보고 앱과 브라우저를 열고 클릭하고 입력하고 확인합니다. 설치하면 Peekaboo CLI와 스킬이 추가됩니다.</translation>
        </message>
        <message>
            <source>Plan, test and review your work</source>
            <translation>작업 계획, 테스트, 검토</translation>
        </message>
        <message>
            <source>Choose skills for planning, test-driven development, systematic debugging and code review.</source>
            <translation>계획, 테스트 주도 개발, 체계적인 디버깅, 코드 리뷰를 위한 스킬을 고릅니다.</translation>
        </message>
        <message>
            <source>Build AI features with typed decisions</source>
            <translation>타입이 있는 결정으로 AI 기능 만들기</translation>
        </message>
        <message>
            <source>Give your agent TypeSafe guidance for classification, ranking, extraction and verification. Optional: use your own TypeSafe API key.</source>
            <translation>분류, 순위 매기기, 추출, 검증을 위한 TypeSafe 가이드를 에이전트에 제공합니다. 선택 사항: 본인의 TypeSafe API 키를 사용할 수 있습니다.</translation>
        </message>
        <message>
            <source>Work with your Obsidian vault</source>
            <translation>Obsidian 보관함으로 작업</translation>
        </message>
        <message>
            <source>A complete skill pack for Obsidian Markdown, Bases, Canvas, the Obsidian CLI and clean web-page extraction.</source>
            <translation>Obsidian Markdown, Bases, Canvas, Obsidian CLI, 깔끔한 웹 페이지 추출을 위한 완전한 스킬 팩입니다.</translation>
        </message>
        <message>
            <source>Search your local knowledge</source>
            <translation>로컬 지식 검색</translation>
        </message>
        <message>
            <source>Search notes and documents with keywords, semantic search and local model reranking.</source>
            <translation>키워드, 의미 검색, 로컬 모델 재순위로 노트와 문서를 검색합니다.</translation>
        </message>
        <message>
            <source>Keep memory across sessions</source>
            <translation>세션 간 기억 유지</translation>
        </message>
        <message>
            <source>Store reusable knowledge in local Markdown files that your agents and Obsidian can share.</source>
            <translation>에이전트와 Obsidian이 함께 쓸 수 있는 로컬 Markdown 파일에 재사용 가능한 지식을 저장합니다.</translation>
        </message>
        <message>
            <source>Build a linked digital brain</source>
            <translation>연결된 디지털 두뇌 만들기</translation>
        </message>
        <message>
            <source>Turn documents, research and agent conversations into a maintained, cross-linked Obsidian wiki.</source>
            <translation>문서, 리서치, 에이전트 대화를 잘 관리되고 서로 연결된 Obsidian 위키로 바꿉니다.</translation>
        </message>
        <message>
            <source>Connect facts over time</source>
            <translation>시간에 따라 사실 연결</translation>
        </message>
        <message>
            <source>Build a searchable knowledge graph of facts, relationships and how they change over time.</source>
            <translation>사실과 관계, 그리고 시간에 따른 변화를 담은 검색 가능한 지식 그래프를 만듭니다.</translation>
        </message>
        <message>
            <source>Give agents long-term memory</source>
            <translation>에이전트에 장기 기억 부여</translation>
        </message>
        <message>
            <source>Extract connected knowledge from your data and recall it across coding-agent sessions.</source>
            <translation>데이터에서 연결된 지식을 추출하고 코딩 에이전트 세션 간에 다시 불러옵니다.</translation>
        </message>
        <message>
            <source>Choose the skills you want to install. Start a new agent session and invoke using-superpowers to begin the workflow. This installs skill files; automatic session-start hooks are not included.</source>
            <translation>설치할 스킬을 고르세요. 새 에이전트 세션을 시작하고 using-superpowers를 호출하면 워크플로가 시작됩니다. 스킬 파일만 설치되며 세션 시작 시 자동 훅은 포함되지 않습니다.</translation>
        </message>
        <message>
            <source>Add your own document collections, then connect the MCP server or use the CLI from your agent.</source>
            <translation>자신의 문서 모음을 추가한 뒤 MCP 서버를 연결하거나 에이전트에서 CLI를 사용하세요.</translation>
        </message>
        <message>
            <source>Connect Basic Memory to Claude or Codex through MCP and choose which note project to use.</source>
            <translation>MCP로 Basic Memory를 Claude나 Codex에 연결하고 사용할 노트 프로젝트를 고르세요.</translation>
        </message>
        <message>
            <source>Choose a vault and agent targets in the setup guide. Installing the CLI does not import conversations or change agent configuration.</source>
            <translation>설정 안내에서 보관함과 대상 에이전트를 고르세요. CLI를 설치해도 대화를 가져오거나 에이전트 설정을 바꾸지 않습니다.</translation>
        </message>
        <message>
            <source>Requires a graph database, an LLM provider and MCP connection setup. Follow the project’s setup guide.</source>
            <translation>그래프 데이터베이스, LLM 제공자, MCP 연결 설정이 필요합니다. 프로젝트의 설정 안내를 따르세요.</translation>
        </message>
        <message>
            <source>Set up the memory service and its Claude or Codex integration. The project’s guide covers local and hosted configurations.</source>
            <translation>메모리 서비스와 Claude 또는 Codex 연동을 설정하세요. 프로젝트 안내에서 로컬 및 호스팅 구성을 다룹니다.</translation>
        </message>
    </context>
</TS>
