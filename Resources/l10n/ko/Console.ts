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
    </context>
</TS>
