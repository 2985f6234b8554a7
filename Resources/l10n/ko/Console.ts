<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Close panel</source>
            <translation>패널 닫기</translation>
        </message>
        <message>
            <source>Unsupported appearance settings. The saved file was preserved.</source>
            <translation>지원되지 않는 모양 설정입니다. 저장된 파일은 그대로 보존되었습니다.</translation>
        </message>
        <message>
            <source>Invalid appearance mode.</source>
            <translation>모양 모드가 올바르지 않습니다.</translation>
        </message>
        <message>
            <source>Invalid saved palette.</source>
            <translation>저장된 팔레트가 올바르지 않습니다.</translation>
        </message>
        <message>
            <source>Use six-digit HEX colors.</source>
            <translation>여섯 자리 HEX 색상을 사용하세요.</translation>
        </message>
        <message>
            <source>Invalid theme style.</source>
            <translation>테마 스타일이 올바르지 않습니다.</translation>
        </message>
        <message>
            <source>Invalid theme style value.</source>
            <translation>테마 스타일 값이 올바르지 않습니다.</translation>
        </message>
        <message>
            <source>Invalid glass setting.</source>
            <translation>유리 설정이 올바르지 않습니다.</translation>
        </message>
        <message>
            <source>Could not read appearance.json. The original file is preserved.</source>
            <translation>appearance.json을 읽을 수 없습니다. 원래 파일은 보존됩니다.</translation>
        </message>
        <message>
            <source>Unknown appearance change.</source>
            <translation>알 수 없는 모양 변경입니다.</translation>
        </message>
        <message>
            <source>Unknown theme.</source>
            <translation>알 수 없는 테마입니다.</translation>
        </message>
        <message>
            <source>Unknown color.</source>
            <translation>알 수 없는 색상입니다.</translation>
        </message>
        <message>
            <source>%1 colour</source>
            <translation>%1 색상</translation>
        </message>
        <message>
            <source>Accent</source>
            <translation>강조</translation>
        </message>
        <message>
            <source>Folders</source>
            <translation>폴더</translation>
        </message>
        <message>
            <source>Background</source>
            <translation>배경</translation>
        </message>
        <message>
            <source>Panels</source>
            <translation>패널</translation>
        </message>
        <message>
            <source>Deep background</source>
            <translation>가장 깊은 배경</translation>
        </message>
        <message>
            <source>Cards</source>
            <translation>카드</translation>
        </message>
        <message>
            <source>Menus</source>
            <translation>메뉴</translation>
        </message>
        <message>
            <source>Hover</source>
            <translation>호버</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>텍스트</translation>
        </message>
        <message>
            <source>Secondary text</source>
            <translation>보조 텍스트</translation>
        </message>
        <message>
            <source>Labels</source>
            <translation>레이블</translation>
        </message>
        <message>
            <source>Muted text</source>
            <translation>흐린 텍스트</translation>
        </message>
        <message>
            <source>Terminal background</source>
            <translation>터미널 배경</translation>
        </message>
        <message>
            <source>Terminal text</source>
            <translation>터미널 텍스트</translation>
        </message>
        <message>
            <source>Success</source>
            <translation>성공</translation>
        </message>
        <message>
            <source>Git branches</source>
            <translation>Git 브랜치</translation>
        </message>
        <message>
            <source>Added lines</source>
            <translation>추가된 줄</translation>
        </message>
        <message>
            <source>Removed lines</source>
            <translation>삭제된 줄</translation>
        </message>
        <message>
            <source>JavaScript files</source>
            <translation>JavaScript 파일</translation>
        </message>
        <message>
            <source>JSON files</source>
            <translation>JSON 파일</translation>
        </message>
        <message>
            <source>Markdown files</source>
            <translation>Markdown 파일</translation>
        </message>
        <message>
            <source>black</source>
            <translation>검정</translation>
        </message>
        <message>
            <source>red</source>
            <translation>빨강</translation>
        </message>
        <message>
            <source>green</source>
            <translation>초록</translation>
        </message>
        <message>
            <source>yellow</source>
            <translation>노랑</translation>
        </message>
        <message>
            <source>blue</source>
            <translation>파랑</translation>
        </message>
        <message>
            <source>magenta</source>
            <translation>마젠타</translation>
        </message>
        <message>
            <source>cyan</source>
            <translation>시안</translation>
        </message>
        <message>
            <source>white</source>
            <translation>흰색</translation>
        </message>
        <message>
            <source>Bright Black</source>
            <translation>밝은 검정</translation>
        </message>
        <message>
            <source>Bright Red</source>
            <translation>밝은 빨강</translation>
        </message>
        <message>
            <source>Bright Green</source>
            <translation>밝은 초록</translation>
        </message>
        <message>
            <source>Bright Yellow</source>
            <translation>밝은 노랑</translation>
        </message>
        <message>
            <source>Bright Blue</source>
            <translation>밝은 파랑</translation>
        </message>
        <message>
            <source>Bright Magenta</source>
            <translation>밝은 마젠타</translation>
        </message>
        <message>
            <source>Bright Cyan</source>
            <translation>밝은 시안</translation>
        </message>
        <message>
            <source>Bright White</source>
            <translation>밝은 흰색</translation>
        </message>
        <message>
            <source>Quibdeck</source>
            <translation>Quibdeck</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>라이트</translation>
        </message>
        <message>
            <source>Dark</source>
            <translation>다크</translation>
        </message>
        <message>
            <source>System</source>
            <translation>시스템</translation>
        </message>
        <message>
            <source>Mode</source>
            <translation>모드</translation>
        </message>
        <message>
            <source>Light themes</source>
            <translation>라이트 테마</translation>
        </message>
        <message>
            <source>Dark themes</source>
            <translation>다크 테마</translation>
        </message>
        <message>
            <source>Glass</source>
            <translation>유리</translation>
        </message>
        <message>
            <source>Let the desktop show through the window, the terminal included.</source>
            <translation>창 너머로 데스크톱이 비치게 합니다(터미널 포함).</translation>
        </message>
        <message>
            <source>Quibdeck colors</source>
            <translation>Quibdeck 색상</translation>
        </message>
        <message>
            <source>Edit palette</source>
            <translation>편집할 팔레트</translation>
        </message>
        <message>
            <source>All interface colors</source>
            <translation>모든 인터페이스 색상</translation>
        </message>
        <message>
            <source>Terminal palette</source>
            <translation>터미널 팔레트</translation>
        </message>
        <message>
            <source>Reset appearance</source>
            <translation>외관 재설정</translation>
        </message>
        <message>
            <source>Reset all appearance settings to the defaults?</source>
            <translation>모든 외관 설정을 기본값으로 재설정할까요?</translation>
        </message>
        <message>
            <source>Reset</source>
            <translation>재설정</translation>
        </message>
        <message>
            <source>Saved on this computer. Kept across app updates.</source>
            <translation>이 컴퓨터에 저장됩니다. 앱을 업데이트해도 유지됩니다.</translation>
        </message>
        <message>
            <source>A valid absolute project path is required</source>
            <translation>유효한 절대 프로젝트 경로가 필요합니다</translation>
        </message>
        <message>
            <source>Project path must be a directory</source>
            <translation>프로젝트 경로는 폴더여야 합니다</translation>
        </message>
        <message>
            <source>Claude Commands</source>
            <translation>Claude 명령</translation>
        </message>
        <message>
            <source>Codex Commands</source>
            <translation>Codex 명령</translation>
        </message>
        <message>
            <source>Requires Node.js and npm</source>
            <translation>Node.js 및 npm 필요</translation>
        </message>
        <message>
            <source>Grok Commands</source>
            <translation>Grok 명령</translation>
        </message>
        <message>
            <source>Gemini Commands</source>
            <translation>Gemini 명령</translation>
        </message>
        <message>
            <source>Requires Node.js 20+ and npm</source>
            <translation>Node.js 20+ 및 npm 필요</translation>
        </message>
        <message>
            <source>Copilot Commands</source>
            <translation>Copilot 명령</translation>
        </message>
        <message>
            <source>Requires Node.js 22+ and npm</source>
            <translation>Node.js 22+ 및 npm 필요</translation>
        </message>
        <message>
            <source>Cursor Commands</source>
            <translation>Cursor 명령</translation>
        </message>
        <message>
            <source>Qwen Commands</source>
            <translation>Qwen 명령</translation>
        </message>
        <message>
            <source>Kimi Commands</source>
            <translation>Kimi 명령</translation>
        </message>
        <message>
            <source>Requires Node.js 22.19+ and npm</source>
            <translation>Node.js 22.19+ 및 npm 필요</translation>
        </message>
        <message>
            <source>New Terminal</source>
            <translation>새 터미널</translation>
        </message>
        <message>
            <source>No terminals for this project</source>
            <translation>이 프로젝트에 터미널이 없습니다</translation>
        </message>
        <message>
            <source>Press Ctrl+Shift+T to open one.</source>
            <translation>Ctrl+Shift+T를 눌러 하나를 여세요.</translation>
        </message>
        <message>
            <source>Ctrl+Shift+%1</source>
            <translation>Ctrl+Shift+%1</translation>
        </message>
        <message>
            <source>Close %1 (Ctrl+Shift+W)</source>
            <translation>%1 닫기 (Ctrl+Shift+W)</translation>
        </message>
        <message>
            <source>Show Editor (%1 open)</source>
            <translation>편집기 보기 (%1개 열림)</translation>
        </message>
        <message>
            <source>%1 running</source>
            <translation>%1 실행 중</translation>
        </message>
        <message>
            <source>%1 idle</source>
            <translation>%1 대기 중</translation>
        </message>
        <message>
            <source>Running</source>
            <translation>실행 중</translation>
        </message>
        <message>
            <source>Idle</source>
            <translation>대기 중</translation>
        </message>
        <message>
            <source>New Terminal (Ctrl+Shift+T). Hold for a shell.</source>
            <translation>새 터미널 (Ctrl+Shift+T). 길게 눌러 셸을 선택하세요.</translation>
        </message>
        <message>
            <source>Rename…</source>
            <translation>이름 변경…</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>닫기</translation>
        </message>
        <message>
            <source>Start %1</source>
            <translation>%1 시작</translation>
        </message>
        <message>
            <source>Open a project first (Ctrl+Shift+O)</source>
            <translation>먼저 프로젝트를 여세요 (Ctrl+Shift+O)</translation>
        </message>
        <message>
            <source>Start %1 (%2)</source>
            <translation>%1 시작 (%2)</translation>
        </message>
        <message>
            <source>Usage not tracked</source>
            <translation>사용량 추적 안 함</translation>
        </message>
        <message>
            <source>Local models</source>
            <translation>로컬 모델</translation>
        </message>
        <message>
            <source>Choose AI coding tool</source>
            <translation>AI 코딩 도구 선택</translation>
        </message>
        <message>
            <source>Remove from List</source>
            <translation>목록에서 제거</translation>
        </message>
        <message>
            <source>New Project</source>
            <translation>새 프로젝트</translation>
        </message>
        <message>
            <source>Add Project Folder</source>
            <translation>프로젝트 폴더 추가</translation>
        </message>
        <message>
            <source>Projects</source>
            <translation>프로젝트</translation>
        </message>
        <message>
            <source>No projects yet. Add a project to get started.</source>
            <translation>아직 프로젝트가 없습니다. 프로젝트를 추가해 시작하세요.</translation>
        </message>
        <message>
            <source>Copied.</source>
            <translation>복사했습니다.</translation>
        </message>
        <message>
            <source>Copy Path</source>
            <translation>경로 복사</translation>
        </message>
        <message>
            <source>Copy Project Name</source>
            <translation>프로젝트 이름 복사</translation>
        </message>
        <message>
            <source>Reveal in File Manager</source>
            <translation>파일 관리자에서 보기</translation>
        </message>
        <message>
            <source>Remove from List…</source>
            <translation>목록에서 제거…</translation>
        </message>
        <message>
            <source>Title</source>
            <translation>제목</translation>
        </message>
        <message>
            <source>Category (optional)</source>
            <translation>카테고리(선택)</translation>
        </message>
        <message>
            <source>Save to</source>
            <translation>저장 위치</translation>
        </message>
        <message>
            <source>This project</source>
            <translation>이 프로젝트</translation>
        </message>
        <message>
            <source>All projects</source>
            <translation>모든 프로젝트</translation>
        </message>
        <message>
            <source>Edit Prompt</source>
            <translation>프롬프트 편집</translation>
        </message>
        <message>
            <source>New Prompt</source>
            <translation>새 프롬프트</translation>
        </message>
        <message>
            <source>All</source>
            <translation>전체</translation>
        </message>
        <message>
            <source>Global</source>
            <translation>전역</translation>
        </message>
        <message>
            <source>Project</source>
            <translation>프로젝트</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>추가</translation>
        </message>
        <message>
            <source>Select prompt scope</source>
            <translation>프롬프트 범위 선택</translation>
        </message>
        <message>
            <source>Search prompts</source>
            <translation>프롬프트 검색</translation>
        </message>
        <message>
            <source>Saved Prompts</source>
            <translation>저장된 프롬프트</translation>
        </message>
        <message>
            <source>No saved prompts</source>
            <translation>저장된 프롬프트 없음</translation>
        </message>
        <message>
            <source>Click Add to save your first prompt.</source>
            <translation>추가를 클릭해 첫 프롬프트를 저장하세요.</translation>
        </message>
        <message>
            <source>No prompts match</source>
            <translation>일치하는 프롬프트 없음</translation>
        </message>
        <message>
            <source>Copied to clipboard</source>
            <translation>클립보드에 복사했습니다</translation>
        </message>
        <message>
            <source>Delete "%1"?</source>
            <translation>"%1"을(를) 삭제할까요?</translation>
        </message>
        <message>
            <source>This cannot be undone.</source>
            <translation>이 작업은 되돌릴 수 없습니다.</translation>
        </message>
        <message>
            <source>Could not save the prompt</source>
            <translation>프롬프트를 저장할 수 없습니다</translation>
        </message>
        <message>
            <source>Prompt updated</source>
            <translation>프롬프트를 업데이트했습니다</translation>
        </message>
        <message>
            <source>Prompt saved</source>
            <translation>프롬프트를 저장했습니다</translation>
        </message>
        <message>
            <source>Paste into Terminal</source>
            <translation>터미널에 붙여넣기</translation>
        </message>
        <message>
            <source>Favorite</source>
            <translation>즐겨찾기</translation>
        </message>
        <message>
            <source>Double-click to paste into the terminal</source>
            <translation>두 번 클릭하면 터미널에 붙여넣습니다</translation>
        </message>
        <message>
            <source>Unfavorite</source>
            <translation>즐겨찾기 해제</translation>
        </message>
        <message>
            <source>Edit…</source>
            <translation>편집…</translation>
        </message>
        <message>
            <source>Delete…</source>
            <translation>삭제…</translation>
        </message>
        <message>
            <source>Toggle Sidebar (Ctrl+Shift+B)</source>
            <translation>사이드바 전환 (Ctrl+Shift+B)</translation>
        </message>
        <message>
            <source>Show Tabs</source>
            <translation>탭으로 보기</translation>
        </message>
        <message>
            <source>Show Grid</source>
            <translation>격자로 보기</translation>
        </message>
        <message>
            <source>Grid Layout</source>
            <translation>격자 레이아웃</translation>
        </message>
        <message>
            <source>Skills</source>
            <translation>스킬</translation>
        </message>
        <message>
            <source>Source Control (Ctrl+Shift+G)</source>
            <translation>소스 제어 (Ctrl+Shift+G)</translation>
        </message>
        <message>
            <source>Saved Prompts (Ctrl+Shift+S)</source>
            <translation>저장된 프롬프트 (Ctrl+Shift+S)</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>설정</translation>
        </message>
        <message>
            <source>Quib Deck</source>
            <translation>Quib Deck</translation>
        </message>
        <message>
            <source>%1, %2 changed</source>
            <translation>%1, %2개 변경됨</translation>
        </message>
        <message>
            <source>%1 command not found</source>
            <translation>%1 명령을 찾을 수 없습니다</translation>
        </message>
        <message>
            <source>Install it below, or check PATH if already installed. %1. After installation, open a new terminal and start %2.</source>
            <translation>아래 명령으로 설치하거나, 이미 설치했다면 PATH를 확인하세요. %1. 설치 후 새 터미널을 열고 %2을(를) 시작하세요.</translation>
        </message>
        <message>
            <source>Copy Install Command</source>
            <translation>설치 명령 복사</translation>
        </message>
        <message>
            <source>Setup Guide</source>
            <translation>설정 가이드</translation>
        </message>
        <message>
            <source>Dismiss</source>
            <translation>닫기</translation>
        </message>
        <message>
            <source>%1 installation</source>
            <translation>%1 설치</translation>
        </message>
        <message>
            <source>Could not delete the prompt</source>
            <translation>프롬프트를 삭제할 수 없습니다</translation>
        </message>
        <message>
            <source>Files refreshed.</source>
            <translation>파일을 새로 고쳤습니다.</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>확인</translation>
        </message>
        <message>
            <source>New File…</source>
            <translation>새 파일…</translation>
        </message>
        <message>
            <source>New File</source>
            <translation>새 파일</translation>
        </message>
        <message>
            <source>File name</source>
            <translation>파일 이름</translation>
        </message>
        <message>
            <source>New Folder…</source>
            <translation>새 폴더…</translation>
        </message>
        <message>
            <source>New Folder</source>
            <translation>새 폴더</translation>
        </message>
        <message>
            <source>Folder name</source>
            <translation>폴더 이름</translation>
        </message>
        <message>
            <source>cd to Directory</source>
            <translation>이 폴더로 cd</translation>
        </message>
        <message>
            <source>Open in New Terminal</source>
            <translation>새 터미널에서 열기</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>열기</translation>
        </message>
        <message>
            <source>Rename "%1"</source>
            <translation>"%1" 이름 변경</translation>
        </message>
        <message>
            <source>New name</source>
            <translation>새 이름</translation>
        </message>
        <message>
            <source>Move to Trash…</source>
            <translation>휴지통으로 이동…</translation>
        </message>
        <message>
            <source>Move "%1" to the Trash?</source>
            <translation>"%1"을(를) 휴지통으로 이동할까요?</translation>
        </message>
        <message>
            <source>You can put it back from the Trash.</source>
            <translation>휴지통에서 되돌릴 수 있습니다.</translation>
        </message>
        <message>
            <source>Move to Trash</source>
            <translation>휴지통으로 이동</translation>
        </message>
        <message>
            <source>Path copied.</source>
            <translation>경로를 복사했습니다.</translation>
        </message>
        <message>
            <source>Copy Relative Path</source>
            <translation>상대 경로 복사</translation>
        </message>
        <message>
            <source>Audit Context</source>
            <translation>컨텍스트 점검</translation>
        </message>
        <message>
            <source>Initialize Context</source>
            <translation>컨텍스트 초기화</translation>
        </message>
        <message>
            <source>Audit this project's Quibdeck context with the selected agent</source>
            <translation>선택한 에이전트로 이 프로젝트의 Quibdeck 컨텍스트를 점검합니다</translation>
        </message>
        <message>
            <source>Set up this project's Quibdeck context with the selected agent</source>
            <translation>선택한 에이전트로 이 프로젝트의 Quibdeck 컨텍스트를 설정합니다</translation>
        </message>
        <message>
            <source>Refresh Files</source>
            <translation>파일 새로 고침</translation>
        </message>
        <message>
            <source>Files</source>
            <translation>파일</translation>
        </message>
        <message>
            <source>Its unsaved changes stay in the editor, and saving them writes the file again. You can put it back from the Trash.</source>
            <translation>저장하지 않은 변경 사항은 편집기에 남고, 저장하면 파일이 다시 만들어집니다. 휴지통에서 되돌릴 수 있습니다.</translation>
        </message>
        <message>
            <source>Unsaved changes to %1 stay in the editor, and saving them asks where to put them. You can put it back from the Trash.</source>
            <translation>%1의 저장하지 않은 변경 사항은 편집기에 남고, 저장할 때 어디에 둘지 묻습니다. 휴지통에서 되돌릴 수 있습니다.</translation>
        </message>
    </context>
</TS>
