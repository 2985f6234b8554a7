<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Not a git repository</source>
            <translation>git 저장소가 아닙니다</translation>
        </message>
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
        <message>
            <source>Invalid branch name</source>
            <translation>잘못된 브랜치 이름</translation>
        </message>
        <message>
            <source>Invalid stash reference</source>
            <translation>잘못된 스태시 참조</translation>
        </message>
        <message>
            <source>The trash folder %1 cannot be used</source>
            <translation>휴지통 폴더 %1을(를) 사용할 수 없습니다</translation>
        </message>
        <message>
            <source>Failed to stash changes</source>
            <translation>변경 사항을 스태시하지 못했습니다</translation>
        </message>
        <message>
            <source>Could not move to trash: %1</source>
            <translation>휴지통으로 이동할 수 없습니다: %1</translation>
        </message>
        <message>
            <source>Could not move to trash: %1 and %2 more</source>
            <translation>휴지통으로 이동할 수 없습니다: %1 외 %2개</translation>
        </message>
        <message>
            <source>Cannot undo: detached HEAD</source>
            <translation>실행 취소 불가: 분리된 HEAD</translation>
        </message>
        <message>
            <source>Cannot undo: invalid branch name</source>
            <translation>실행 취소 불가: 잘못된 브랜치 이름</translation>
        </message>
        <message>
            <source>Invalid commit hash</source>
            <translation>잘못된 커밋 해시</translation>
        </message>
        <message>
            <source>Failed to revert commit</source>
            <translation>커밋을 되돌리지 못했습니다</translation>
        </message>
        <message>
            <source>Failed to pop stash</source>
            <translation>스태시를 꺼내지 못했습니다</translation>
        </message>
        <message>
            <source>Failed to apply stash</source>
            <translation>스태시를 적용하지 못했습니다</translation>
        </message>
        <message>
            <source>Commit message cannot be empty</source>
            <translation>커밋 메시지는 비워 둘 수 없습니다</translation>
        </message>
        <message>
            <source>Commit message too long</source>
            <translation>커밋 메시지가 너무 깁니다</translation>
        </message>
        <message>
            <source>Nothing staged to commit</source>
            <translation>커밋할 스테이징된 항목이 없습니다</translation>
        </message>
        <message>
            <source>Commit failed</source>
            <translation>커밋 실패</translation>
        </message>
        <message>
            <source>Amend failed</source>
            <translation>커밋 수정 실패</translation>
        </message>
        <message>
            <source>No remote configured</source>
            <translation>원격 저장소가 설정되지 않았습니다</translation>
        </message>
        <message>
            <source>Fetch failed</source>
            <translation>가져오기 실패</translation>
        </message>
        <message>
            <source>Pull failed</source>
            <translation>풀 실패</translation>
        </message>
        <message>
            <source>Push failed</source>
            <translation>푸시 실패</translation>
        </message>
        <message>
            <source>Local changes are blocking the branch switch.</source>
            <translation>로컬 변경 사항 때문에 브랜치를 전환할 수 없습니다.</translation>
        </message>
        <message>
            <source>Failed to switch branch</source>
            <translation>브랜치를 전환하지 못했습니다</translation>
        </message>
        <message>
            <source>Failed to delete branch</source>
            <translation>브랜치를 삭제하지 못했습니다</translation>
        </message>
        <message>
            <source>Invalid base branch name</source>
            <translation>잘못된 기준 브랜치 이름</translation>
        </message>
        <message>
            <source>Failed to create branch</source>
            <translation>브랜치를 만들지 못했습니다</translation>
        </message>
        <message>
            <source>Worktree path must be within home directory</source>
            <translation>작업 트리 경로는 홈 폴더 안에 있어야 합니다</translation>
        </message>
        <message>
            <source>Cannot remove the main worktree</source>
            <translation>기본 작업 트리는 제거할 수 없습니다</translation>
        </message>
        <message>
            <source>Failed to remove worktree</source>
            <translation>작업 트리를 제거하지 못했습니다</translation>
        </message>
        <message>
            <source>Changes</source>
            <translation>변경 사항</translation>
        </message>
        <message>
            <source>Branches</source>
            <translation>브랜치</translation>
        </message>
        <message>
            <source>Worktrees</source>
            <translation>워크트리</translation>
        </message>
    </context>
</TS>
