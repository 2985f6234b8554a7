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
        <message>
            <source>%1 commit last year</source>
            <translation>지난 1년간 커밋 %1개</translation>
        </message>
        <message>
            <source>%1 commits last year</source>
            <translation>지난 1년간 커밋 %1개</translation>
        </message>
        <message>
            <source>%1 commit on %2</source>
            <translation>%2에 커밋 %1개</translation>
        </message>
        <message>
            <source>%1 commits on %2</source>
            <translation>%2에 커밋 %1개</translation>
        </message>
        <message>
            <source>%1 commits in the last year</source>
            <translation>지난 1년간 커밋 %1개</translation>
        </message>
        <message>
            <source>Activity</source>
            <translation>활동</translation>
        </message>
        <message>
            <source>Committing…</source>
            <translation>커밋하는 중…</translation>
        </message>
        <message>
            <source>No upstream</source>
            <translation>업스트림 없음</translation>
        </message>
        <message>
            <source>%1 (current)</source>
            <translation>%1 (현재)</translation>
        </message>
        <message>
            <source>New Branch</source>
            <translation>새 브랜치</translation>
        </message>
        <message>
            <source>Branch name</source>
            <translation>브랜치 이름</translation>
        </message>
        <message>
            <source>From</source>
            <translation>기준</translation>
        </message>
        <message>
            <source>Switch to the new branch</source>
            <translation>새 브랜치로 전환</translation>
        </message>
        <message>
            <source>Create</source>
            <translation>만들기</translation>
        </message>
        <message>
            <source>Creating…</source>
            <translation>만드는 중…</translation>
        </message>
        <message>
            <source>Current branch</source>
            <translation>현재 브랜치</translation>
        </message>
        <message>
            <source>Switch to %1</source>
            <translation>%1(으)로 전환</translation>
        </message>
        <message>
            <source>detached</source>
            <translation>분리됨</translation>
        </message>
        <message>
            <source>Loading branches…</source>
            <translation>브랜치를 불러오는 중…</translation>
        </message>
        <message>
            <source>No branches found</source>
            <translation>브랜치를 찾을 수 없음</translation>
        </message>
        <message>
            <source>Not a git repository?</source>
            <translation>Git 저장소가 아닌가요?</translation>
        </message>
        <message>
            <source>Local Branches</source>
            <translation>로컬 브랜치</translation>
        </message>
        <message>
            <source>Remote Branches</source>
            <translation>원격 브랜치</translation>
        </message>
        <message>
            <source>Delete branch</source>
            <translation>브랜치 삭제</translation>
        </message>
        <message>
            <source>No worktrees</source>
            <translation>워크트리 없음</translation>
        </message>
        <message>
            <source>Add a worktree to work on multiple branches</source>
            <translation>여러 브랜치에서 작업하려면 워크트리를 추가하세요</translation>
        </message>
        <message>
            <source>Loading worktrees…</source>
            <translation>워크트리를 불러오는 중…</translation>
        </message>
        <message>
            <source>main</source>
            <translation>main</translation>
        </message>
        <message>
            <source>Remove worktree</source>
            <translation>워크트리 제거</translation>
        </message>
        <message>
            <source>+%1</source>
            <translation>+%1</translation>
        </message>
        <message>
            <source>−%1</source>
            <translation>−%1</translation>
        </message>
        <message>
            <source>%1 lines added, %2 removed</source>
            <translation>%1줄 추가, %2줄 삭제</translation>
        </message>
        <message>
            <source>Loading conflict…</source>
            <translation>충돌 불러오는 중…</translation>
        </message>
        <message>
            <source>Base</source>
            <translation>기준</translation>
        </message>
        <message>
            <source>Ours</source>
            <translation>우리 쪽</translation>
        </message>
        <message>
            <source>Theirs</source>
            <translation>상대 쪽</translation>
        </message>
        <message>
            <source>Resolved</source>
            <translation>해결본</translation>
        </message>
        <message>
            <source>Resolved content</source>
            <translation>해결된 내용</translation>
        </message>
        <message>
            <source>Use Base</source>
            <translation>기준 사용</translation>
        </message>
        <message>
            <source>Use Ours</source>
            <translation>우리 쪽 사용</translation>
        </message>
        <message>
            <source>Use Theirs</source>
            <translation>상대 쪽 사용</translation>
        </message>
        <message>
            <source>Mark Resolved</source>
            <translation>해결됨으로 표시</translation>
        </message>
        <message>
            <source>staged</source>
            <translation>스테이지됨</translation>
        </message>
        <message>
            <source>unstaged</source>
            <translation>스테이지 안 됨</translation>
        </message>
        <message>
            <source>untracked</source>
            <translation>추적 안 됨</translation>
        </message>
        <message>
            <source>conflict</source>
            <translation>충돌</translation>
        </message>
        <message>
            <source>commit</source>
            <translation>커밋</translation>
        </message>
        <message>
            <source>stash</source>
            <translation>스태시</translation>
        </message>
        <message>
            <source>Hunk %1 (L%2→%3)</source>
            <translation>헝크 %1 (L%2→%3)</translation>
        </message>
        <message>
            <source>Hunk %1</source>
            <translation>헝크 %1</translation>
        </message>
        <message>
            <source>New file</source>
            <translation>새 파일</translation>
        </message>
        <message>
            <source>Before</source>
            <translation>이전</translation>
        </message>
        <message>
            <source>After</source>
            <translation>이후</translation>
        </message>
        <message>
            <source>Close diff</source>
            <translation>diff 닫기</translation>
        </message>
        <message>
            <source>Search in diff</source>
            <translation>diff에서 검색</translation>
        </message>
        <message>
            <source>Hide context</source>
            <translation>문맥 숨기기</translation>
        </message>
        <message>
            <source>No hunks</source>
            <translation>헝크 없음</translation>
        </message>
        <message>
            <source>Hunk</source>
            <translation>헝크</translation>
        </message>
        <message>
            <source>Stage Hunk</source>
            <translation>헝크 스테이지</translation>
        </message>
        <message>
            <source>Unstage Hunk</source>
            <translation>헝크 스테이지 해제</translation>
        </message>
        <message>
            <source>Discard Hunk</source>
            <translation>헝크 폐기</translation>
        </message>
        <message>
            <source>Loading diff…</source>
            <translation>diff 불러오는 중…</translation>
        </message>
        <message>
            <source>(no file)</source>
            <translation>(파일 없음)</translation>
        </message>
        <message>
            <source>Tracking %1</source>
            <translation>%1 추적 중</translation>
        </message>
        <message>
            <source>No upstream configured (showing local commits)</source>
            <translation>업스트림이 설정되지 않음(로컬 커밋 표시)</translation>
        </message>
        <message>
            <source>No tracking branch configured</source>
            <translation>추적 브랜치가 설정되지 않음</translation>
        </message>
        <message>
            <source>Merge</source>
            <translation>병합</translation>
        </message>
        <message>
            <source>Staged</source>
            <translation>스테이징됨</translation>
        </message>
        <message>
            <source>Outgoing</source>
            <translation>보낼 항목</translation>
        </message>
        <message>
            <source>Local</source>
            <translation>로컬</translation>
        </message>
        <message>
            <source>Incoming</source>
            <translation>받을 항목</translation>
        </message>
        <message>
            <source>Working tree is clean and up to date</source>
            <translation>작업 트리가 깨끗하고 최신 상태입니다</translation>
        </message>
        <message>
            <source>Working tree is clean</source>
            <translation>작업 트리가 깨끗합니다</translation>
        </message>
        <message>
            <source>Merge Changes</source>
            <translation>병합 변경 사항</translation>
        </message>
        <message>
            <source>Working Tree</source>
            <translation>작업 트리</translation>
        </message>
        <message>
            <source>Staged Changes</source>
            <translation>스테이징된 변경 사항</translation>
        </message>
        <message>
            <source>Outgoing Commits</source>
            <translation>보낼 커밋</translation>
        </message>
        <message>
            <source>Local Commits</source>
            <translation>로컬 커밋</translation>
        </message>
        <message>
            <source>Ahead of %1</source>
            <translation>%1보다 앞섬</translation>
        </message>
        <message>
            <source>No upstream configured</source>
            <translation>업스트림이 설정되지 않음</translation>
        </message>
        <message>
            <source>Incoming Commits</source>
            <translation>받을 커밋</translation>
        </message>
        <message>
            <source>Behind %1</source>
            <translation>%1보다 뒤처짐</translation>
        </message>
        <message>
            <source>Stashes</source>
            <translation>스태시</translation>
        </message>
        <message>
            <source>Discard all unstaged changes</source>
            <translation>스테이징되지 않은 모든 변경 사항 버리기</translation>
        </message>
        <message>
            <source>Stage all</source>
            <translation>모두 스테이징</translation>
        </message>
        <message>
            <source>Unstage all</source>
            <translation>모두 스테이징 취소</translation>
        </message>
        <message>
            <source>Undo last commit (keep changes staged)</source>
            <translation>마지막 커밋 취소(변경 사항은 스테이징 유지)</translation>
        </message>
        <message>
            <source>Loading changes…</source>
            <translation>변경 사항 불러오는 중…</translation>
        </message>
        <message>
            <source>No changes</source>
            <translation>변경 사항 없음</translation>
        </message>
        <message>
            <source>Hide description</source>
            <translation>설명 숨기기</translation>
        </message>
        <message>
            <source>Add description</source>
            <translation>설명 추가</translation>
        </message>
        <message>
            <source>Stage all local changes before committing</source>
            <translation>커밋 전에 모든 로컬 변경 사항 스테이징</translation>
        </message>
        <message>
            <source>Commit only what is already staged</source>
            <translation>이미 스테이징된 항목만 커밋</translation>
        </message>
        <message>
            <source>Pull from remote</source>
            <translation>원격에서 풀</translation>
        </message>
        <message>
            <source>Pull from origin (no upstream configured)</source>
            <translation>origin에서 풀(업스트림이 설정되지 않음)</translation>
        </message>
        <message>
            <source>Commit</source>
            <translation>커밋</translation>
        </message>
        <message>
            <source>Commit message</source>
            <translation>커밋 메시지</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>설명</translation>
        </message>
        <message>
            <source>Auto-stage</source>
            <translation>자동 스테이징</translation>
        </message>
        <message>
            <source>Fetch from remote</source>
            <translation>원격에서 가져오기</translation>
        </message>
        <message>
            <source>Clear commit message</source>
            <translation>커밋 메시지 지우기</translation>
        </message>
        <message>
            <source>Commit (Ctrl+Return)</source>
            <translation>커밋(Ctrl+Return)</translation>
        </message>
        <message>
            <source>More commit options</source>
            <translation>추가 커밋 옵션</translation>
        </message>
        <message>
            <source>Commit &amp; Push</source>
            <translation>커밋 및 푸시</translation>
        </message>
        <message>
            <source>Amend Last Commit</source>
            <translation>마지막 커밋 수정</translation>
        </message>
        <message>
            <source>Select source control view</source>
            <translation>소스 제어 보기 선택</translation>
        </message>
        <message>
            <source>Refresh</source>
            <translation>새로 고침</translation>
        </message>
        <message>
            <source>Expanded</source>
            <translation>펼침</translation>
        </message>
        <message>
            <source>Collapsed</source>
            <translation>접힘</translation>
        </message>
        <message>
            <source>renamed from %1</source>
            <translation>%1에서 이름 변경됨</translation>
        </message>
        <message>
            <source>Discard changes</source>
            <translation>변경 사항 버리기</translation>
        </message>
        <message>
            <source>Stash file</source>
            <translation>파일 스태시</translation>
        </message>
        <message>
            <source>Unstage file</source>
            <translation>파일 스테이징 취소</translation>
        </message>
        <message>
            <source>Stage file</source>
            <translation>파일 스테이징</translation>
        </message>
        <message>
            <source>Open File</source>
            <translation>파일 열기</translation>
        </message>
        <message>
            <source>Revert this commit</source>
            <translation>이 커밋 되돌리기</translation>
        </message>
        <message>
            <source>Pop</source>
            <translation>팝</translation>
        </message>
        <message>
            <source>Binary file (%1 bytes)</source>
            <translation>바이너리 파일(%1바이트)</translation>
        </message>
        <message>
            <source>(Does not exist in this version)</source>
            <translation>(이 버전에는 없음)</translation>
        </message>
        <message>
            <source>Cannot write the resolved file</source>
            <translation>해결된 파일을 쓸 수 없습니다</translation>
        </message>
        <message>
            <source>%1 · automatic fetch off (%2)</source>
            <translation>%1 · 자동 가져오기 꺼짐(%2)</translation>
        </message>
        <message>
            <source>Cannot read this conflict</source>
            <translation>이 충돌을 읽을 수 없습니다</translation>
        </message>
        <message>
            <source>Its unstaged changes in the working tree are thrown away too: the file goes back to the last commit. This cannot be undone.</source>
            <translation>작업 트리의 스테이징되지 않은 변경 사항도 함께 삭제되며, 파일은 마지막 커밋 상태로 돌아갑니다. 이 작업은 되돌릴 수 없습니다.</translation>
        </message>
        <message>
            <source>merge commit: changes against its first parent %1</source>
            <translation>병합 커밋: 첫 번째 부모 %1 대비 변경 사항</translation>
        </message>
        <message>
            <source>This folder is not a git repository</source>
            <translation>이 폴더는 git 저장소가 아닙니다</translation>
        </message>
        <message>
            <source>Bisect in progress</source>
            <translation>bisect 진행 중</translation>
        </message>
        <message>
            <source>Rebasing %1</source>
            <translation>%1 리베이스 중</translation>
        </message>
        <message>
            <source>Rebase in progress</source>
            <translation>리베이스 진행 중</translation>
        </message>
        <message>
            <source>Nothing to stage in the submodule %1: its changes are inside it. Commit them in the submodule first.</source>
            <translation>서브모듈 %1에 스테이징할 것이 없습니다. 변경 사항은 그 안에 있습니다. 먼저 서브모듈에서 커밋하세요.</translation>
        </message>
        <message>
            <source>%1 is a submodule: discard its changes inside the submodule itself.</source>
            <translation>%1은(는) 서브모듈입니다. 변경 사항은 서브모듈 안에서 버리세요.</translation>
        </message>
        <message>
            <source>%1 is a link to a file outside the project: it is not opened</source>
            <translation>%1은(는) 프로젝트 밖의 파일을 가리키는 링크입니다. 열지 않습니다</translation>
        </message>
        <message>
            <source>1 commit on the detached HEAD is on no branch: after switching to "%1" only git's reflog still finds it. Create a branch first to keep it.</source>
            <translation>분리된 HEAD의 커밋 1개가 어떤 브랜치에도 없습니다. "%1"(으)로 전환하면 git의 reflog에서만 찾을 수 있습니다. 유지하려면 먼저 브랜치를 만드세요.</translation>
        </message>
        <message>
            <source>%1 commits on the detached HEAD are on no branch: after switching to "%2" only git's reflog still finds them. Create a branch first to keep them.</source>
            <translation>분리된 HEAD의 커밋 %1개가 어떤 브랜치에도 없습니다. "%2"(으)로 전환하면 git의 reflog에서만 찾을 수 있습니다. 유지하려면 먼저 브랜치를 만드세요.</translation>
        </message>
        <message>
            <source>Leave commits behind?</source>
            <translation>커밋을 남겨 두시겠습니까?</translation>
        </message>
        <message>
            <source>Switch Anyway</source>
            <translation>그래도 전환</translation>
        </message>
        <message>
            <source>Local changes are blocking the branch switch: a stash cannot take those of the submodule %1. Commit or discard them inside it first.</source>
            <translation>로컬 변경 사항이 브랜치 전환을 막고 있습니다. 서브모듈 %1의 변경 사항은 스태시할 수 없습니다. 먼저 그 안에서 커밋하거나 버리세요.</translation>
        </message>
        <message>
            <source>The name of %1 is not valid UTF-8: it cannot be opened here</source>
            <translation>%1의 이름이 올바른 UTF-8이 아닙니다. 여기서 열 수 없습니다</translation>
        </message>
        <message>
            <source>The name of %1 is not valid UTF-8: it cannot be moved to the trash from here</source>
            <translation>%1의 이름이 올바른 UTF-8이 아닙니다. 여기서 휴지통으로 옮길 수 없습니다</translation>
        </message>
        <message>
            <source>Working</source>
            <comment>git: the working tree's changed files</comment>
            <translation>변경됨</translation>
        </message>
        <message>
            <source>The rename is undone: "%1" comes back as the last commit has it, and "%2" is unstaged and moved to the Trash, where you can put it back.</source>
            <translation>이름 변경이 취소됩니다. "%1"은(는) 마지막 커밋의 상태로 돌아오고, "%2"은(는) 스테이징이 해제되어 휴지통으로 이동되며, 휴지통에서 되돌릴 수 있습니다.</translation>
        </message>
        <message>
            <source>It is new since the last commit: it is unstaged and the file is moved to the Trash, where you can put it back.</source>
            <translation>마지막 커밋 이후 새로 추가된 파일입니다. 스테이징이 해제되고 파일은 휴지통으로 이동되며, 휴지통에서 되돌릴 수 있습니다.</translation>
        </message>
        <message>
            <source>Resolve the conflicts first: %1 still in conflict. Auto-stage never takes a conflicted file as resolved: open each one and mark it resolved.</source>
            <translation>먼저 충돌을 해결하세요: %1이(가) 아직 충돌 상태입니다. 자동 스테이징은 충돌한 파일을 해결된 것으로 처리하지 않습니다. 각 파일을 열어 해결됨으로 표시하세요.</translation>
        </message>
        <message>
            <source>Mark "%1" resolved with conflict markers in it?</source>
            <translation>충돌 표시가 남아 있는 "%1"을(를) 해결됨으로 표시할까요?</translation>
        </message>
        <message>
            <source>From line %1 the text still holds git's conflict markers (&lt;&lt;&lt;&lt;&lt;&lt;&lt;, ======= and &gt;&gt;&gt;&gt;&gt;&gt;&gt;). Marked resolved, they are staged as they stand and go into the next commit.</source>
            <translation>%1번째 줄부터 git의 충돌 표시(&lt;&lt;&lt;&lt;&lt;&lt;&lt;, =======, &gt;&gt;&gt;&gt;&gt;&gt;&gt;)가 아직 남아 있습니다. 해결됨으로 표시하면 표시가 그대로 스테이징되어 다음 커밋에 포함됩니다.</translation>
        </message>
        <message>
            <source>Merging %1</source>
            <translation>%1 병합 중</translation>
        </message>
        <message>
            <source>Merge in progress</source>
            <translation>병합 진행 중</translation>
        </message>
        <message>
            <source>A rebase is under way: Commit makes no commit of its own now. Continue it (git rebase --continue) or abort it (git rebase --abort) in a terminal.</source>
            <translation>리베이스가 진행 중입니다. 지금은 커밋이 따로 커밋을 만들지 않습니다. 터미널에서 리베이스를 계속하거나(git rebase --continue) 중단하세요(git rebase --abort).</translation>
        </message>
        <message>
            <source>What is staged now goes into the last commit too. If you entered a message, it replaces the previous commit message.</source>
            <translation>지금 스테이징된 내용도 마지막 커밋에 들어갑니다. 메시지를 입력했다면 이전 커밋 메시지를 대체합니다.</translation>
        </message>
        <message>
            <source>%1 and %2 more</source>
            <translation>%1 외 %2개</translation>
        </message>
        <message>
            <source>Removing it anyway deletes the changes and untracked files in it for good; they do not go to the Trash: %1</source>
            <translation>그래도 제거하면 그 안의 변경 사항과 추적되지 않는 파일이 영구히 삭제되며, 휴지통으로 이동되지 않습니다: %1</translation>
        </message>
        <message>
            <source>Not available locally: this partial clone has not downloaded it yet. Run git in a terminal to download it, for example git show.</source>
            <translation>로컬에 없습니다. 이 부분 클론은 아직 내려받지 않았습니다. 터미널에서 git을 실행해 내려받으세요(예: git show).</translation>
        </message>
        <message>
            <source>Your changes to %1 would be overwritten: commit or stash them first, then try again.</source>
            <translation>%1의 변경 사항을 덮어쓰게 됩니다. 먼저 커밋하거나 스태시한 다음 다시 시도하세요.</translation>
        </message>
        <message>
            <source>The untracked files %1 would be overwritten: move or delete them first, then try again.</source>
            <translation>추적되지 않는 파일 %1을(를) 덮어쓰게 됩니다. 먼저 옮기거나 삭제한 다음 다시 시도하세요.</translation>
        </message>
        <message>
            <source>The remote closed the connection before it answered. Check its address and that its server is reachable, then try again.</source>
            <translation>원격 저장소가 응답하기 전에 연결을 끊었습니다. 주소와 서버에 연결할 수 있는지 확인한 다음 다시 시도하세요.</translation>
        </message>
        <message>
            <source>The remote could not be read. Check its address and that you may read it, then try again.</source>
            <translation>원격 저장소를 읽을 수 없습니다. 주소와 읽기 권한이 있는지 확인한 다음 다시 시도하세요.</translation>
        </message>
        <message>
            <source>Git printed more than the panel reads, so it was stopped before it finished. Run the same command in a terminal to see all of it.</source>
            <translation>Git이 패널이 읽는 양보다 많이 출력해서 끝나기 전에 중지되었습니다. 전체를 보려면 같은 명령을 터미널에서 실행하세요.</translation>
        </message>
        <message>
            <source>Could not fetch from %1: %2</source>
            <translation>%1에서 가져올 수 없습니다: %2</translation>
        </message>
        <message>
            <source>"%1"</source>
            <translation>"%1"</translation>
        </message>
        <message>
            <source>"%1" at %2</source>
            <translation>"%1"(%2)</translation>
        </message>
        <message>
            <source>Could not pull from %1: %2</source>
            <translation>%1에서 풀할 수 없습니다: %2</translation>
        </message>
        <message>
            <source>Could not push to %1: %2</source>
            <translation>%1(으)로 푸시할 수 없습니다: %2</translation>
        </message>
        <message>
            <source>The list did not show %1 yet. Look the changes over, then commit again.</source>
            <translation>목록에 아직 %1이(가) 표시되지 않았습니다. 변경 사항을 확인한 다음 다시 커밋하세요.</translation>
        </message>
    </context>
</TS>
