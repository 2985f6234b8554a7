<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Terminal could not be created</source>
            <translation>터미널을 만들 수 없습니다</translation>
        </message>
        <message>
            <source>Select Project Folder</source>
            <translation>프로젝트 폴더 선택</translation>
        </message>
        <message>
            <source>New Project</source>
            <translation>새 프로젝트</translation>
        </message>
        <message>
            <source>Name the project folder.</source>
            <translation>프로젝트 폴더 이름을 입력하세요.</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>계속</translation>
        </message>
        <message>
            <source>Project name contains invalid characters</source>
            <translation>프로젝트 이름에 사용할 수 없는 문자가 있습니다</translation>
        </message>
        <message>
            <source>Select Parent Folder for New Project</source>
            <translation>새 프로젝트의 상위 폴더 선택</translation>
        </message>
        <message>
            <source>Select Parent Folder</source>
            <translation>상위 폴더 선택</translation>
        </message>
        <message>
            <source>A folder with this name already exists in the selected location</source>
            <translation>선택한 위치에 같은 이름의 폴더가 이미 있습니다</translation>
        </message>
        <message>
            <source>Failed to create project folder: %1</source>
            <translation>프로젝트 폴더를 만들 수 없습니다: %1</translation>
        </message>
        <message>
            <source>The folder and its files stay where they are.</source>
            <translation>폴더와 파일은 그대로 남습니다.</translation>
        </message>
        <message>
            <source>Its running terminal will be closed.</source>
            <translation>실행 중인 터미널이 닫힙니다.</translation>
        </message>
        <message>
            <source>Its %1 running terminals will be closed.</source>
            <translation>실행 중인 터미널 %1개가 닫힙니다.</translation>
        </message>
        <message>
            <source>Agents running in them will be stopped.</source>
            <translation>그 안에서 실행 중인 에이전트가 중지됩니다.</translation>
        </message>
        <message>
            <source>Remove %1 from the list?</source>
            <translation>%1을(를) 목록에서 제거할까요?</translation>
        </message>
        <message>
            <source>%1 is not running in this project. Start it first.</source>
            <translation>%1이(가) 이 프로젝트에서 실행 중이 아닙니다. 먼저 시작하세요.</translation>
        </message>
        <message>
            <source>Close %1?</source>
            <translation>%1을(를) 닫을까요?</translation>
        </message>
        <message>
            <source>An agent is still running in it and will be stopped.</source>
            <translation>에이전트가 아직 실행 중이며 중지됩니다.</translation>
        </message>
        <message>
            <source>A program is still running in it and will be stopped.</source>
            <translation>프로그램이 아직 실행 중이며 중지됩니다.</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>닫기</translation>
        </message>
        <message>
            <source>Path is outside project directory or targets protected metadata</source>
            <translation>경로가 프로젝트 폴더 밖에 있거나 보호된 메타데이터를 가리킵니다</translation>
        </message>
        <message>
            <source>Starting %1…</source>
            <translation>%1 시작 중…</translation>
        </message>
        <message>
            <source>%1 was not found. Install it, then retry.</source>
            <translation>%1을(를) 찾을 수 없습니다. 설치한 후 다시 시도하세요.</translation>
        </message>
        <message>
            <source>%1 started, but readiness could not be confirmed.</source>
            <translation>%1을(를) 시작했지만 준비 상태를 확인할 수 없습니다.</translation>
        </message>
        <message>
            <source>Context prompt ready. Review it, then press Return.</source>
            <translation>컨텍스트 프롬프트가 준비되었습니다. 검토한 후 Return 키를 누르세요.</translation>
        </message>
        <message>
            <source>Review</source>
            <translation>리뷰</translation>
        </message>
        <message>
            <source>Switch Model</source>
            <translation>모델 전환</translation>
        </message>
        <message>
            <source>Permissions</source>
            <translation>권한</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>도움말</translation>
        </message>
        <message>
            <source>Fold</source>
            <translation>접기</translation>
        </message>
        <message>
            <source>Unfold</source>
            <translation>펼치기</translation>
        </message>
        <message>
            <source>Fold All</source>
            <translation>모두 접기</translation>
        </message>
        <message>
            <source>Unfold All</source>
            <translation>모두 펼치기</translation>
        </message>
        <message>
            <source>Check for Updates…</source>
            <translation>업데이트 확인…</translation>
        </message>
        <message>
            <source>File</source>
            <translation>파일</translation>
        </message>
        <message>
            <source>New Terminal</source>
            <translation>새 터미널</translation>
        </message>
        <message>
            <source>New Project…</source>
            <translation>새 프로젝트…</translation>
        </message>
        <message>
            <source>Add Project Folder…</source>
            <translation>프로젝트 폴더 추가…</translation>
        </message>
        <message>
            <source>Close Terminal</source>
            <translation>터미널 닫기</translation>
        </message>
        <message>
            <source>Initialize Project (%1)</source>
            <translation>프로젝트 초기화 (%1)</translation>
        </message>
        <message>
            <source>Commit Changes (%1)</source>
            <translation>변경 사항 커밋 (%1)</translation>
        </message>
        <message>
            <source>Start %1</source>
            <translation>%1 시작</translation>
        </message>
        <message>
            <source>%1 Setup Guide…</source>
            <translation>%1 설정 가이드…</translation>
        </message>
        <message>
            <source>Switch AI Tool</source>
            <translation>AI 도구 전환</translation>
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
            <source>View</source>
            <translation>보기</translation>
        </message>
        <message>
            <source>Toggle Sidebar</source>
            <translation>사이드바 전환</translation>
        </message>
        <message>
            <source>Toggle Grid</source>
            <translation>격자 전환</translation>
        </message>
        <message>
            <source>Source Control</source>
            <translation>소스 제어</translation>
        </message>
        <message>
            <source>Saved Prompts</source>
            <translation>저장된 프롬프트</translation>
        </message>
        <message>
            <source>Skills</source>
            <translation>스킬</translation>
        </message>
        <message>
            <source>Previous Project</source>
            <translation>이전 프로젝트</translation>
        </message>
        <message>
            <source>Next Project</source>
            <translation>다음 프로젝트</translation>
        </message>
        <message>
            <source>Next Tab</source>
            <translation>다음 탭</translation>
        </message>
        <message>
            <source>Previous Tab</source>
            <translation>이전 탭</translation>
        </message>
        <message>
            <source>Terminal %1</source>
            <translation>터미널 %1</translation>
        </message>
        <message>
            <source>Editor</source>
            <translation>편집기</translation>
        </message>
        <message>
            <source>Show Editor</source>
            <translation>편집기 보기</translation>
        </message>
        <message>
            <source>An agent</source>
            <translation>에이전트</translation>
        </message>
        <message>
            <source>%1 in %2</source>
            <translation>%2의 %1</translation>
        </message>
        <message>
            <source>%1 is still running and will be stopped.</source>
            <translation>%1이(가) 아직 실행 중이며 중지됩니다.</translation>
        </message>
        <message>
            <source>These agents are still running and will be stopped: %1.</source>
            <translation>다음 에이전트가 아직 실행 중이며 중지됩니다: %1.</translation>
        </message>
        <message>
            <source>Quit Quibcrest while agents are running?</source>
            <translation>에이전트가 실행 중인데 Quibcrest를 종료할까요?</translation>
        </message>
        <message>
            <source>Quit</source>
            <translation>종료</translation>
        </message>
    </context>
</TS>
