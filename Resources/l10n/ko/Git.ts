<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Refused unsafe git argument: %1</source>
            <translation>안전하지 않은 git 인수를 거부했습니다: %1</translation>
        </message>
        <message>
            <source>Nothing to commit</source>
            <translation>커밋할 항목이 없습니다</translation>
        </message>
        <message>
            <source>Git user name/email not configured</source>
            <translation>Git 사용자 이름/이메일이 설정되지 않았습니다</translation>
        </message>
        <message>
            <source>Pre-commit hook failed: %1</source>
            <translation>pre-commit 훅 실패: %1</translation>
        </message>
        <message>
            <source>(No diff available)</source>
            <translation>(사용 가능한 차이 없음)</translation>
        </message>
        <message>
            <source>Cannot read file</source>
            <translation>파일을 읽을 수 없습니다</translation>
        </message>
        <message>
            <source>Cannot preview this file: it is a link, a special file or larger than 2 MB</source>
            <translation>이 파일은 미리 볼 수 없습니다: 링크, 특수 파일이거나 2MB보다 큽니다</translation>
        </message>
        <message>
            <source>Image content unavailable</source>
            <translation>이미지 내용을 사용할 수 없습니다</translation>
        </message>
        <message>
            <source>Invalid commit hash</source>
            <translation>잘못된 커밋 해시입니다</translation>
        </message>
        <message>
            <source>Invalid stash reference</source>
            <translation>잘못된 스태시 참조입니다</translation>
        </message>
        <message>
            <source>Invalid hunk patch</source>
            <translation>잘못된 헝크 패치입니다</translation>
        </message>
        <message>
            <source>This hunk action is not available here</source>
            <translation>이 헝크 작업은 여기에서 사용할 수 없습니다</translation>
        </message>
        <message>
            <source>File is not in conflict state</source>
            <translation>파일이 충돌 상태가 아닙니다</translation>
        </message>
        <message>
            <source>Resolved content too large</source>
            <translation>해결된 내용이 너무 큽니다</translation>
        </message>
        <message>
            <source>File is no longer in conflict state; reload changes</source>
            <translation>파일이 더 이상 충돌 상태가 아닙니다. 변경 사항을 다시 불러오세요</translation>
        </message>
    </context>
</TS>
