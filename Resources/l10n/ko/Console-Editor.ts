<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>This file is too large to edit here</source>
            <translation>이 파일은 너무 커서 여기서 편집할 수 없습니다</translation>
        </message>
        <message>
            <source>It is %1. Open it in its default app instead.</source>
            <translation>크기는 %1입니다. 대신 기본 앱에서 여세요.</translation>
        </message>
        <message>
            <source>This looks like a binary file</source>
            <translation>바이너리 파일로 보입니다</translation>
        </message>
        <message>
            <source>It can't be shown as text. Open it in its default app instead.</source>
            <translation>텍스트로 표시할 수 없습니다. 대신 기본 앱에서 여세요.</translation>
        </message>
        <message>
            <source>Not UTF-8</source>
            <translation>UTF-8 아님</translation>
        </message>
        <message>
            <source>UTF-8 with BOM</source>
            <translation>UTF-8 (BOM 포함)</translation>
        </message>
        <message>
            <source>Line numbers</source>
            <translation>줄 번호</translation>
        </message>
        <message>
            <source>Unfold (Ctrl+Alt+])</source>
            <translation>펼치기 (Ctrl+Alt+])</translation>
        </message>
        <message>
            <source>Close %1 (Ctrl+W)</source>
            <translation>%1 닫기 (Ctrl+W)</translation>
        </message>
        <message>
            <source>Ctrl+Tab next file, Ctrl+Shift+Tab previous</source>
            <translation>Ctrl+Tab 다음 파일, Ctrl+Shift+Tab 이전 파일</translation>
        </message>
        <message>
            <source>Close Others</source>
            <translation>다른 항목 닫기</translation>
        </message>
        <message>
            <source>Close All</source>
            <translation>모두 닫기</translation>
        </message>
        <message>
            <source>Deleted on disk</source>
            <translation>디스크에서 삭제됨</translation>
        </message>
        <message>
            <source>Another app deleted this file.</source>
            <translation>다른 앱이 이 파일을 삭제했습니다.</translation>
        </message>
        <message>
            <source>Another app deleted this file</source>
            <translation>다른 앱이 이 파일을 삭제했습니다</translation>
        </message>
        <message>
            <source>Changed on disk</source>
            <translation>디스크에서 변경됨</translation>
        </message>
        <message>
            <source>Read only</source>
            <translation>읽기 전용</translation>
        </message>
        <message>
            <source>Wrap Lines</source>
            <translation>줄 바꿈</translation>
        </message>
        <message>
            <source>Find (Ctrl+F)</source>
            <translation>찾기 (Ctrl+F)</translation>
        </message>
        <message>
            <source>Ln %1, Col %2</source>
            <translation>줄 %1, 열 %2</translation>
        </message>
        <message>
            <source>%1 selected</source>
            <translation>%1 선택됨</translation>
        </message>
        <message>
            <source>Go to Line (Ctrl+L)</source>
            <translation>줄로 이동 (Ctrl+L)</translation>
        </message>
        <message>
            <source>Go to line</source>
            <translation>줄로 이동</translation>
        </message>
        <message>
            <source>Loading</source>
            <translation>불러오는 중</translation>
        </message>
        <message>
            <source>This file could not be opened</source>
            <translation>이 파일을 열 수 없습니다</translation>
        </message>
        <message>
            <source>Open in Default App</source>
            <translation>기본 앱에서 열기</translation>
        </message>
        <message>
            <source>Save (Ctrl+S)</source>
            <translation>저장 (Ctrl+S)</translation>
        </message>
        <message>
            <source>Close All Editors</source>
            <translation>모든 편집기 닫기</translation>
        </message>
        <message>
            <source>On</source>
            <translation>켬</translation>
        </message>
        <message>
            <source>Edit as Text</source>
            <translation>텍스트로 편집</translation>
        </message>
        <message>
            <source>No application can open this file</source>
            <translation>이 파일을 열 수 있는 응용 프로그램이 없습니다</translation>
        </message>
        <message>
            <source>Line</source>
            <translation>줄</translation>
        </message>
        <message>
            <source>Line number</source>
            <translation>줄 번호</translation>
        </message>
        <message>
            <source>Find</source>
            <translation>찾기</translation>
        </message>
        <message>
            <source>Previous</source>
            <translation>이전</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>다음</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>완료</translation>
        </message>
        <message>
            <source>Replace</source>
            <translation>바꾸기</translation>
        </message>
        <message>
            <source>Replace All</source>
            <translation>모두 바꾸기</translation>
        </message>
        <message>
            <source>This file has lines too long to edit here</source>
            <translation>이 파일에는 너무 긴 줄이 있어 여기서 편집할 수 없습니다</translation>
        </message>
        <message>
            <source>Its longest line has %1 characters. Open it in its default app instead.</source>
            <translation>가장 긴 줄은 %1자입니다. 대신 기본 앱에서 여세요.</translation>
        </message>
        <message>
            <source>No results</source>
            <translation>결과 없음</translation>
        </message>
        <message>
            <source>Another app changed "%1"</source>
            <translation>다른 앱이 "%1"을(를) 변경했습니다</translation>
        </message>
        <message>
            <source>Saving now replaces its version with yours.</source>
            <translation>지금 저장하면 그 버전이 내 버전으로 바뀝니다.</translation>
        </message>
        <message>
            <source>Keep Mine</source>
            <translation>내 것 유지</translation>
        </message>
        <message>
            <source>Take Theirs</source>
            <translation>상대 것 가져오기</translation>
        </message>
        <message>
            <source>Compare</source>
            <translation>비교</translation>
        </message>
        <message>
            <source>The marks show where your text differs from the file on disk</source>
            <translation>표시는 내 텍스트가 디스크의 파일과 다른 곳을 보여줍니다</translation>
        </message>
        <message>
            <source>Another app changed this file. Saving asks which version to keep.</source>
            <translation>다른 앱이 이 파일을 변경했습니다. 저장할 때 어느 버전을 유지할지 묻습니다.</translation>
        </message>
        <message>
            <source>Save "%1" As</source>
            <translation>"%1" 다른 이름으로 저장</translation>
        </message>
        <message>
            <source>Its folder no longer exists. Enter a path in the project; missing folders are made.</source>
            <translation>폴더가 더 이상 없습니다. 프로젝트 안의 경로를 입력하세요. 없는 폴더는 새로 만들어집니다.</translation>
        </message>
        <message>
            <source>Path in the project</source>
            <translation>프로젝트 안의 경로</translation>
        </message>
    </context>
</TS>
