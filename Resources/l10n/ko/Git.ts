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
        <message>
            <source>Changes refreshed</source>
            <translation>변경 사항을 새로 고쳤습니다</translation>
        </message>
        <message>
            <source>Branches refreshed</source>
            <translation>브랜치를 새로 고쳤습니다</translation>
        </message>
        <message>
            <source>Worktrees refreshed</source>
            <translation>워크트리를 새로 고쳤습니다</translation>
        </message>
        <message>
            <source>No project selected</source>
            <translation>선택된 프로젝트 없음</translation>
        </message>
        <message>
            <source>Fetched from remote</source>
            <translation>원격에서 가져왔습니다</translation>
        </message>
        <message>
            <source>File staged</source>
            <translation>파일을 스테이징했습니다</translation>
        </message>
        <message>
            <source>Failed to stage file</source>
            <translation>파일을 스테이징하지 못했습니다</translation>
        </message>
        <message>
            <source>File unstaged</source>
            <translation>파일의 스테이징을 해제했습니다</translation>
        </message>
        <message>
            <source>Failed to unstage file</source>
            <translation>파일의 스테이징을 해제하지 못했습니다</translation>
        </message>
        <message>
            <source>Discard changes to "%1"?</source>
            <translation>"%1"의 변경 사항을 버릴까요?</translation>
        </message>
        <message>
            <source>Discard</source>
            <translation>폐기</translation>
        </message>
        <message>
            <source>Changes discarded</source>
            <translation>변경 사항을 버렸습니다</translation>
        </message>
        <message>
            <source>Failed to discard changes</source>
            <translation>변경 사항을 버리지 못했습니다</translation>
        </message>
        <message>
            <source>Stash %1</source>
            <translation>%1 스태시</translation>
        </message>
        <message>
            <source>Stash all changes</source>
            <translation>모든 변경 사항 스태시</translation>
        </message>
        <message>
            <source>Message (optional)</source>
            <translation>메시지(선택 사항)</translation>
        </message>
        <message>
            <source>File stashed</source>
            <translation>파일을 스태시했습니다</translation>
        </message>
        <message>
            <source>Changes stashed</source>
            <translation>변경 사항을 스태시했습니다</translation>
        </message>
        <message>
            <source>Failed to stash</source>
            <translation>스태시하지 못했습니다</translation>
        </message>
        <message>
            <source>All files staged</source>
            <translation>모든 파일을 스테이징했습니다</translation>
        </message>
        <message>
            <source>Failed to stage all</source>
            <translation>모두 스테이징하지 못했습니다</translation>
        </message>
        <message>
            <source>All files unstaged</source>
            <translation>모든 파일의 스테이징을 해제했습니다</translation>
        </message>
        <message>
            <source>Failed to unstage all</source>
            <translation>모두 스테이징 해제하지 못했습니다</translation>
        </message>
        <message>
            <source>Discard all unstaged changes?</source>
            <translation>스테이징되지 않은 모든 변경 사항을 버릴까요?</translation>
        </message>
        <message>
            <source>Tracked files go back to their last committed state (not undoable). Untracked files are moved to the Trash.</source>
            <translation>추적 중인 파일은 마지막 커밋 상태로 돌아갑니다(되돌릴 수 없음). 추적되지 않는 파일은 휴지통으로 이동합니다.</translation>
        </message>
        <message>
            <source>Discard All</source>
            <translation>모두 버리기</translation>
        </message>
        <message>
            <source>All unstaged changes discarded</source>
            <translation>스테이징되지 않은 모든 변경 사항을 버렸습니다</translation>
        </message>
        <message>
            <source>Undo the last commit?</source>
            <translation>마지막 커밋을 취소할까요?</translation>
        </message>
        <message>
            <source>Its changes stay staged.</source>
            <translation>해당 변경 사항은 스테이징된 상태로 유지됩니다.</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>취소</translation>
        </message>
        <message>
            <source>Commit undone, changes kept staged</source>
            <translation>커밋을 취소했습니다. 변경 사항은 스테이징된 상태로 유지됩니다</translation>
        </message>
        <message>
            <source>Failed to undo commit</source>
            <translation>커밋을 취소하지 못했습니다</translation>
        </message>
        <message>
            <source>Revert commit %1?</source>
            <translation>커밋 %1을(를) 되돌릴까요?</translation>
        </message>
        <message>
            <source>A new commit will undo its changes.</source>
            <translation>새 커밋이 해당 변경 사항을 되돌립니다.</translation>
        </message>
        <message>
            <source>Revert</source>
            <translation>되돌리기</translation>
        </message>
        <message>
            <source>Commit %1 reverted</source>
            <translation>커밋 %1을(를) 되돌렸습니다</translation>
        </message>
        <message>
            <source>Drop %1?</source>
            <translation>%1을(를) 삭제할까요?</translation>
        </message>
        <message>
            <source>Drop</source>
            <translation>삭제</translation>
        </message>
        <message>
            <source>Stash dropped</source>
            <translation>스태시를 삭제했습니다</translation>
        </message>
        <message>
            <source>Failed to drop stash</source>
            <translation>스태시를 삭제하지 못했습니다</translation>
        </message>
        <message>
            <source>Popped with conflicts - stash kept</source>
            <translation>충돌과 함께 꺼냄 - 스태시는 유지됨</translation>
        </message>
        <message>
            <source>Applied with conflicts - resolve manually</source>
            <translation>충돌과 함께 적용됨 - 직접 해결하세요</translation>
        </message>
        <message>
            <source>Stash popped</source>
            <translation>스태시를 꺼냈습니다</translation>
        </message>
        <message>
            <source>Stash applied</source>
            <translation>스태시를 적용했습니다</translation>
        </message>
        <message>
            <source>Enter a commit message</source>
            <translation>커밋 메시지를 입력하세요</translation>
        </message>
        <message>
            <source>Auto-staged all changes</source>
            <translation>모든 변경 사항을 자동으로 스테이징했습니다</translation>
        </message>
        <message>
            <source>No staged changes after auto-stage</source>
            <translation>자동 스테이징 후에도 스테이징된 변경 사항이 없습니다</translation>
        </message>
        <message>
            <source>No staged changes</source>
            <translation>스테이징된 변경 사항이 없습니다</translation>
        </message>
        <message>
            <source>Changes committed</source>
            <translation>변경 사항을 커밋했습니다</translation>
        </message>
        <message>
            <source>Amend the last commit?</source>
            <translation>마지막 커밋을 수정할까요?</translation>
        </message>
        <message>
            <source>If you entered a message, it replaces the previous commit message.</source>
            <translation>메시지를 입력했다면 이전 커밋 메시지를 대체합니다.</translation>
        </message>
        <message>
            <source>Amend</source>
            <translation>수정</translation>
        </message>
        <message>
            <source>Commit amended</source>
            <translation>커밋을 수정했습니다</translation>
        </message>
        <message>
            <source>Pushed to remote</source>
            <translation>원격으로 푸시했습니다</translation>
        </message>
        <message>
            <source>Pulled from remote</source>
            <translation>원격에서 풀했습니다</translation>
        </message>
        <message>
            <source>Stash them (untracked files included) and switch to "%1"?</source>
            <translation>변경 사항을 (추적되지 않는 파일 포함) 스태시하고 "%1"(으)로 전환할까요?</translation>
        </message>
        <message>
            <source>Stash and Switch</source>
            <translation>스태시 후 전환</translation>
        </message>
        <message>
            <source>Auto-stash before switching to %1</source>
            <translation>%1(으)로 전환하기 전 자동 스태시</translation>
        </message>
        <message>
            <source>Switched to %1</source>
            <translation>%1(으)로 전환했습니다</translation>
        </message>
        <message>
            <source>Delete branch "%1"?</source>
            <translation>"%1" 브랜치를 삭제할까요?</translation>
        </message>
        <message>
            <source>Deleted %1</source>
            <translation>%1 삭제됨</translation>
        </message>
        <message>
            <source>"%1" is not fully merged.</source>
            <translation>"%1"은(는) 완전히 병합되지 않았습니다.</translation>
        </message>
        <message>
            <source>Delete it anyway?</source>
            <translation>그래도 삭제할까요?</translation>
        </message>
        <message>
            <source>Force Delete</source>
            <translation>강제 삭제</translation>
        </message>
        <message>
            <source>Remove the worktree at "%1"?</source>
            <translation>"%1"의 워크트리를 제거할까요?</translation>
        </message>
        <message>
            <source>Worktree removed</source>
            <translation>워크트리 제거됨</translation>
        </message>
        <message>
            <source>The worktree has local changes.</source>
            <translation>워크트리에 로컬 변경 사항이 있습니다.</translation>
        </message>
        <message>
            <source>Remove it anyway?</source>
            <translation>그래도 제거할까요?</translation>
        </message>
        <message>
            <source>Force Remove</source>
            <translation>강제 제거</translation>
        </message>
        <message>
            <source>Enter a branch name</source>
            <translation>브랜치 이름을 입력하세요</translation>
        </message>
        <message>
            <source>Created and switched to %1</source>
            <translation>%1 생성 후 전환함</translation>
        </message>
        <message>
            <source>Created %1</source>
            <translation>%1 생성됨</translation>
        </message>
        <message>
            <source>Failed to resolve conflict</source>
            <translation>충돌을 해결하지 못했습니다</translation>
        </message>
        <message>
            <source>Conflict resolved and staged</source>
            <translation>충돌 해결 및 스테이지 완료</translation>
        </message>
        <message>
            <source>Hunk staged</source>
            <translation>헝크 스테이지됨</translation>
        </message>
        <message>
            <source>Failed to stage hunk</source>
            <translation>헝크를 스테이지하지 못했습니다</translation>
        </message>
        <message>
            <source>Hunk unstaged</source>
            <translation>헝크 스테이지 해제됨</translation>
        </message>
        <message>
            <source>Failed to unstage hunk</source>
            <translation>헝크 스테이지를 해제하지 못했습니다</translation>
        </message>
        <message>
            <source>Hunk discarded</source>
            <translation>헝크 폐기됨</translation>
        </message>
        <message>
            <source>Failed to discard hunk</source>
            <translation>헝크를 폐기하지 못했습니다</translation>
        </message>
        <message>
            <source>Failed to apply hunk</source>
            <translation>헝크를 적용하지 못했습니다</translation>
        </message>
        <message>
            <source>Commit %1</source>
            <translation>커밋 %1</translation>
        </message>
        <message>
            <source>Folder entry - no line diff available</source>
            <translation>폴더 항목 - 줄 단위 차이 없음</translation>
        </message>
        <message>
            <source>Binary file - cannot display diff</source>
            <translation>바이너리 파일 - 차이를 표시할 수 없음</translation>
        </message>
        <message>
            <source>Discard this hunk?</source>
            <translation>이 헝크를 폐기할까요?</translation>
        </message>
    </context>
</TS>
