<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Terminal is not ready</source>
            <translation>터미널이 준비되지 않았습니다</translation>
        </message>
        <message>
            <source>%1 is busy. Wait for it to finish.</source>
            <translation>%1 작업이 진행 중입니다. 끝날 때까지 기다리세요.</translation>
        </message>
        <message>
            <source>Nothing was installed for %1.</source>
            <translation>%1에 대해 설치된 것이 없습니다.</translation>
        </message>
        <message>
            <source>%1 installed. Setup options are now available.</source>
            <translation>%1을(를) 설치했습니다. 이제 설정 옵션을 사용할 수 있습니다.</translation>
        </message>
        <message>
            <source>%1 updated. Restart %2 to apply.</source>
            <translation>%1을(를) 변경했습니다. 적용하려면 %2을(를) 다시 시작하세요.</translation>
        </message>
        <message>
            <source>Command copied. Paste it into your agent conversation.</source>
            <translation>명령을 복사했습니다. 에이전트 대화에 붙여 넣으세요.</translation>
        </message>
        <message>
            <source>Could not copy the command.</source>
            <translation>명령을 복사할 수 없습니다.</translation>
        </message>
        <message>
            <source>Repository is already in your list.</source>
            <translation>저장소가 이미 목록에 있습니다.</translation>
        </message>
        <message>
            <source>Repository saved. Choose skills to install.</source>
            <translation>저장소를 저장했습니다. 설치할 스킬을 선택하세요.</translation>
        </message>
        <message>
            <source>Removed from list. Installed skills are kept.</source>
            <translation>목록에서 제거했습니다. 설치된 스킬은 유지됩니다.</translation>
        </message>
        <message>
            <source>Key saved. Open a new terminal to use it.</source>
            <translation>키를 저장했습니다. 사용하려면 새 터미널을 여세요.</translation>
        </message>
        <message>
            <source>Key removed. Close existing terminals to stop using their previous key.</source>
            <translation>키를 제거했습니다. 기존 터미널이 이전 키를 계속 쓰지 않도록 닫으세요.</translation>
        </message>
        <message>
            <source>Updated. Restart your agent to use the new version.</source>
            <translation>업데이트했습니다. 새 버전을 사용하려면 에이전트를 다시 시작하세요.</translation>
        </message>
        <message>
            <source>Previous files restored. Restart your agent.</source>
            <translation>이전 파일을 복원했습니다. 에이전트를 다시 시작하세요.</translation>
        </message>
        <message>
            <source>An interrupted update of %1 was undone. The previous files are back.</source>
            <translation>중단된 %1 업데이트를 되돌렸습니다. 이전 파일이 복원되었습니다.</translation>
        </message>
        <message>
            <source>The interrupted update could not be undone. Use Repair to settle it.</source>
            <translation>중단된 업데이트를 되돌릴 수 없습니다. 복구를 눌러 정리하세요.</translation>
        </message>
        <message>
            <source>The files as they are now were kept. Copies are in the backup folder.</source>
            <translation>현재 파일을 그대로 유지했습니다. 사본은 백업 폴더에 있습니다.</translation>
        </message>
    </context>
</TS>
