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
    </context>
</TS>
