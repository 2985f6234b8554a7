<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hant">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Not a git repository</source>
            <translation>不是 git 儲存庫</translation>
        </message>
        <message>
            <source>Refused unsafe git argument: %1</source>
            <translation>已拒絕不安全的 git 參數：%1</translation>
        </message>
        <message>
            <source>Nothing to commit</source>
            <translation>沒有可提交的內容</translation>
        </message>
        <message>
            <source>Git user name/email not configured</source>
            <translation>未設定 Git 使用者名稱/電子郵件</translation>
        </message>
        <message>
            <source>Pre-commit hook failed: %1</source>
            <translation>pre-commit 掛鉤失敗：%1</translation>
        </message>
        <message>
            <source>(No diff available)</source>
            <translation>(無可用差異)</translation>
        </message>
        <message>
            <source>Cannot read file</source>
            <translation>無法讀取檔案</translation>
        </message>
        <message>
            <source>Cannot preview this file: it is a link, a special file or larger than 2 MB</source>
            <translation>無法預覽此檔案：它是連結、特殊檔案或大於 2 MB</translation>
        </message>
        <message>
            <source>Image content unavailable</source>
            <translation>無法取得影像內容</translation>
        </message>
        <message>
            <source>Invalid commit hash</source>
            <translation>無效的提交雜湊</translation>
        </message>
        <message>
            <source>Invalid stash reference</source>
            <translation>無效的儲藏參照</translation>
        </message>
        <message>
            <source>Invalid hunk patch</source>
            <translation>無效的區塊修補</translation>
        </message>
        <message>
            <source>This hunk action is not available here</source>
            <translation>此處無法執行該區塊操作</translation>
        </message>
        <message>
            <source>File is not in conflict state</source>
            <translation>檔案不處於衝突狀態</translation>
        </message>
        <message>
            <source>Resolved content too large</source>
            <translation>解決後的內容過大</translation>
        </message>
        <message>
            <source>File is no longer in conflict state; reload changes</source>
            <translation>檔案已不處於衝突狀態；請重新載入變更</translation>
        </message>
        <message>
            <source>Invalid branch name</source>
            <translation>分支名稱無效</translation>
        </message>
        <message>
            <source>Invalid stash reference</source>
            <translation>儲藏參照無效</translation>
        </message>
        <message>
            <source>The trash folder %1 cannot be used</source>
            <translation>無法使用垃圾桶資料夾 %1</translation>
        </message>
        <message>
            <source>Failed to stash changes</source>
            <translation>儲藏變更失敗</translation>
        </message>
        <message>
            <source>Could not move to trash: %1</source>
            <translation>無法移到垃圾桶：%1</translation>
        </message>
        <message>
            <source>Could not move to trash: %1 and %2 more</source>
            <translation>無法移到垃圾桶：%1 及另外 %2 項</translation>
        </message>
        <message>
            <source>Cannot undo: detached HEAD</source>
            <translation>無法復原：HEAD 處於分離狀態</translation>
        </message>
        <message>
            <source>Cannot undo: invalid branch name</source>
            <translation>無法復原：分支名稱無效</translation>
        </message>
        <message>
            <source>Invalid commit hash</source>
            <translation>提交雜湊無效</translation>
        </message>
        <message>
            <source>Failed to revert commit</source>
            <translation>還原提交失敗</translation>
        </message>
        <message>
            <source>Failed to pop stash</source>
            <translation>取出儲藏失敗</translation>
        </message>
        <message>
            <source>Failed to apply stash</source>
            <translation>套用儲藏失敗</translation>
        </message>
        <message>
            <source>Commit message cannot be empty</source>
            <translation>提交訊息不能為空</translation>
        </message>
        <message>
            <source>Commit message too long</source>
            <translation>提交訊息過長</translation>
        </message>
        <message>
            <source>Nothing staged to commit</source>
            <translation>沒有已暫存的內容可提交</translation>
        </message>
        <message>
            <source>Commit failed</source>
            <translation>提交失敗</translation>
        </message>
        <message>
            <source>Amend failed</source>
            <translation>修改提交失敗</translation>
        </message>
        <message>
            <source>No remote configured</source>
            <translation>未設定遠端儲存庫</translation>
        </message>
        <message>
            <source>Fetch failed</source>
            <translation>擷取失敗</translation>
        </message>
        <message>
            <source>Pull failed</source>
            <translation>拉取失敗</translation>
        </message>
        <message>
            <source>Push failed</source>
            <translation>推送失敗</translation>
        </message>
        <message>
            <source>Local changes are blocking the branch switch.</source>
            <translation>本機變更阻止了分支切換。</translation>
        </message>
        <message>
            <source>Failed to switch branch</source>
            <translation>切換分支失敗</translation>
        </message>
        <message>
            <source>Failed to delete branch</source>
            <translation>刪除分支失敗</translation>
        </message>
        <message>
            <source>Invalid base branch name</source>
            <translation>基礎分支名稱無效</translation>
        </message>
        <message>
            <source>Failed to create branch</source>
            <translation>建立分支失敗</translation>
        </message>
        <message>
            <source>Worktree path must be within home directory</source>
            <translation>工作樹路徑必須位於個人資料夾內</translation>
        </message>
        <message>
            <source>Cannot remove the main worktree</source>
            <translation>無法移除主要工作樹</translation>
        </message>
        <message>
            <source>Failed to remove worktree</source>
            <translation>移除工作樹失敗</translation>
        </message>
        <message>
            <source>Changes</source>
            <translation>變更</translation>
        </message>
        <message>
            <source>Branches</source>
            <translation>分支</translation>
        </message>
        <message>
            <source>Worktrees</source>
            <translation>工作樹</translation>
        </message>
        <message>
            <source>Changes refreshed</source>
            <translation>變更已重新整理</translation>
        </message>
        <message>
            <source>Branches refreshed</source>
            <translation>分支已重新整理</translation>
        </message>
        <message>
            <source>Worktrees refreshed</source>
            <translation>工作樹已重新整理</translation>
        </message>
        <message>
            <source>No project selected</source>
            <translation>未選擇專案</translation>
        </message>
        <message>
            <source>Fetched from remote</source>
            <translation>已從遠端擷取</translation>
        </message>
        <message>
            <source>File staged</source>
            <translation>已暫存檔案</translation>
        </message>
        <message>
            <source>Failed to stage file</source>
            <translation>暫存檔案失敗</translation>
        </message>
        <message>
            <source>File unstaged</source>
            <translation>已取消暫存檔案</translation>
        </message>
        <message>
            <source>Failed to unstage file</source>
            <translation>取消暫存檔案失敗</translation>
        </message>
        <message>
            <source>Discard changes to "%1"?</source>
            <translation>捨棄對「%1」的變更？</translation>
        </message>
        <message>
            <source>Discard</source>
            <translation>捨棄</translation>
        </message>
        <message>
            <source>Changes discarded</source>
            <translation>已捨棄變更</translation>
        </message>
        <message>
            <source>Failed to discard changes</source>
            <translation>捨棄變更失敗</translation>
        </message>
        <message>
            <source>Stash %1</source>
            <translation>儲藏 %1</translation>
        </message>
        <message>
            <source>Stash all changes</source>
            <translation>儲藏所有變更</translation>
        </message>
        <message>
            <source>Message (optional)</source>
            <translation>訊息（選填）</translation>
        </message>
        <message>
            <source>File stashed</source>
            <translation>已儲藏檔案</translation>
        </message>
        <message>
            <source>Changes stashed</source>
            <translation>已儲藏變更</translation>
        </message>
        <message>
            <source>Failed to stash</source>
            <translation>儲藏失敗</translation>
        </message>
        <message>
            <source>All files staged</source>
            <translation>已暫存所有檔案</translation>
        </message>
        <message>
            <source>Failed to stage all</source>
            <translation>暫存全部失敗</translation>
        </message>
        <message>
            <source>All files unstaged</source>
            <translation>已取消暫存所有檔案</translation>
        </message>
        <message>
            <source>Failed to unstage all</source>
            <translation>取消暫存全部失敗</translation>
        </message>
        <message>
            <source>Discard all unstaged changes?</source>
            <translation>捨棄所有未暫存的變更？</translation>
        </message>
        <message>
            <source>Tracked files go back to their last committed state (not undoable). Untracked files are moved to the Trash.</source>
            <translation>已追蹤的檔案將回到上次提交的狀態（無法復原）。未追蹤的檔案將移到垃圾桶。</translation>
        </message>
        <message>
            <source>Discard All</source>
            <translation>全部捨棄</translation>
        </message>
        <message>
            <source>All unstaged changes discarded</source>
            <translation>已捨棄所有未暫存的變更</translation>
        </message>
        <message>
            <source>Undo the last commit?</source>
            <translation>復原上一次提交？</translation>
        </message>
        <message>
            <source>Its changes stay staged.</source>
            <translation>其變更將保持暫存。</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>復原</translation>
        </message>
        <message>
            <source>Commit undone, changes kept staged</source>
            <translation>已復原提交，變更仍保持暫存</translation>
        </message>
        <message>
            <source>Failed to undo commit</source>
            <translation>復原提交失敗</translation>
        </message>
        <message>
            <source>Revert commit %1?</source>
            <translation>還原提交 %1？</translation>
        </message>
        <message>
            <source>A new commit will undo its changes.</source>
            <translation>將建立一個新提交來復原其變更。</translation>
        </message>
        <message>
            <source>Revert</source>
            <translation>還原</translation>
        </message>
        <message>
            <source>Commit %1 reverted</source>
            <translation>已還原提交 %1</translation>
        </message>
        <message>
            <source>Drop %1?</source>
            <translation>丟棄 %1？</translation>
        </message>
        <message>
            <source>Drop</source>
            <translation>丟棄</translation>
        </message>
        <message>
            <source>Stash dropped</source>
            <translation>已丟棄儲藏</translation>
        </message>
        <message>
            <source>Failed to drop stash</source>
            <translation>丟棄儲藏失敗</translation>
        </message>
        <message>
            <source>Popped with conflicts - stash kept</source>
            <translation>已取出但有衝突 - 儲藏已保留</translation>
        </message>
        <message>
            <source>Applied with conflicts - resolve manually</source>
            <translation>已套用但有衝突 - 請手動解決</translation>
        </message>
        <message>
            <source>Stash popped</source>
            <translation>已取出儲藏</translation>
        </message>
        <message>
            <source>Stash applied</source>
            <translation>已套用儲藏</translation>
        </message>
        <message>
            <source>Enter a commit message</source>
            <translation>請輸入提交訊息</translation>
        </message>
        <message>
            <source>Auto-staged all changes</source>
            <translation>已自動暫存所有變更</translation>
        </message>
        <message>
            <source>No staged changes after auto-stage</source>
            <translation>自動暫存後沒有已暫存的變更</translation>
        </message>
        <message>
            <source>No staged changes</source>
            <translation>沒有已暫存的變更</translation>
        </message>
        <message>
            <source>Changes committed</source>
            <translation>已提交變更</translation>
        </message>
        <message>
            <source>Amend the last commit?</source>
            <translation>修改上一次提交？</translation>
        </message>
        <message>
            <source>Amend</source>
            <translation>修改</translation>
        </message>
        <message>
            <source>Commit amended</source>
            <translation>已修改提交</translation>
        </message>
        <message>
            <source>Pushed to remote</source>
            <translation>已推送到遠端</translation>
        </message>
        <message>
            <source>Pulled from remote</source>
            <translation>已從遠端拉取</translation>
        </message>
        <message>
            <source>Stash them (untracked files included) and switch to "%1"?</source>
            <translation>儲藏變更（包括未追蹤的檔案）並切換到「%1」？</translation>
        </message>
        <message>
            <source>Stash and Switch</source>
            <translation>儲藏並切換</translation>
        </message>
        <message>
            <source>Auto-stash before switching to %1</source>
            <translation>切換到 %1 前自動儲藏</translation>
        </message>
        <message>
            <source>Switched to %1</source>
            <translation>已切換到 %1</translation>
        </message>
        <message>
            <source>Delete branch "%1"?</source>
            <translation>刪除分支「%1」？</translation>
        </message>
        <message>
            <source>Deleted %1</source>
            <translation>已刪除 %1</translation>
        </message>
        <message>
            <source>"%1" is not fully merged.</source>
            <translation>「%1」尚未完全合併。</translation>
        </message>
        <message>
            <source>Delete it anyway?</source>
            <translation>仍要刪除嗎？</translation>
        </message>
        <message>
            <source>Force Delete</source>
            <translation>強制刪除</translation>
        </message>
        <message>
            <source>Remove the worktree at "%1"?</source>
            <translation>移除位於「%1」的工作樹？</translation>
        </message>
        <message>
            <source>Worktree removed</source>
            <translation>工作樹已移除</translation>
        </message>
        <message>
            <source>The worktree has local changes.</source>
            <translation>工作樹有本機變更。</translation>
        </message>
        <message>
            <source>Remove it anyway?</source>
            <translation>仍要移除嗎？</translation>
        </message>
        <message>
            <source>Force Remove</source>
            <translation>強制移除</translation>
        </message>
        <message>
            <source>Enter a branch name</source>
            <translation>請輸入分支名稱</translation>
        </message>
        <message>
            <source>Created and switched to %1</source>
            <translation>已建立並切換到 %1</translation>
        </message>
        <message>
            <source>Created %1</source>
            <translation>已建立 %1</translation>
        </message>
        <message>
            <source>Failed to resolve conflict</source>
            <translation>無法解決衝突</translation>
        </message>
        <message>
            <source>Conflict resolved and staged</source>
            <translation>衝突已解決並暫存</translation>
        </message>
        <message>
            <source>Hunk staged</source>
            <translation>程式碼區塊已暫存</translation>
        </message>
        <message>
            <source>Failed to stage hunk</source>
            <translation>無法暫存程式碼區塊</translation>
        </message>
        <message>
            <source>Hunk unstaged</source>
            <translation>程式碼區塊已取消暫存</translation>
        </message>
        <message>
            <source>Failed to unstage hunk</source>
            <translation>無法取消暫存程式碼區塊</translation>
        </message>
        <message>
            <source>Hunk discarded</source>
            <translation>程式碼區塊已捨棄</translation>
        </message>
        <message>
            <source>Failed to discard hunk</source>
            <translation>無法捨棄程式碼區塊</translation>
        </message>
        <message>
            <source>Failed to apply hunk</source>
            <translation>無法套用程式碼區塊</translation>
        </message>
        <message>
            <source>Commit %1</source>
            <translation>提交 %1</translation>
        </message>
        <message>
            <source>Folder entry - no line diff available</source>
            <translation>資料夾項目 - 沒有逐行差異</translation>
        </message>
        <message>
            <source>Binary file - cannot display diff</source>
            <translation>二進位檔案 - 無法顯示差異</translation>
        </message>
        <message>
            <source>Discard this hunk?</source>
            <translation>捨棄此程式碼區塊？</translation>
        </message>
        <message>
            <source>%1 commit last year</source>
            <translation>過去一年 %1 次提交</translation>
        </message>
        <message>
            <source>%1 commits last year</source>
            <translation>過去一年 %1 次提交</translation>
        </message>
        <message>
            <source>%1 commit on %2</source>
            <translation>%2 有 %1 次提交</translation>
        </message>
        <message>
            <source>%1 commits on %2</source>
            <translation>%2 有 %1 次提交</translation>
        </message>
        <message>
            <source>%1 commits in the last year</source>
            <translation>過去一年共 %1 次提交</translation>
        </message>
        <message>
            <source>Activity</source>
            <translation>活動</translation>
        </message>
        <message>
            <source>Committing…</source>
            <translation>正在提交…</translation>
        </message>
        <message>
            <source>No upstream</source>
            <translation>無上游</translation>
        </message>
        <message>
            <source>%1 (current)</source>
            <translation>%1（目前）</translation>
        </message>
        <message>
            <source>New Branch</source>
            <translation>新增分支</translation>
        </message>
        <message>
            <source>Branch name</source>
            <translation>分支名稱</translation>
        </message>
        <message>
            <source>From</source>
            <translation>基於</translation>
        </message>
        <message>
            <source>Switch to the new branch</source>
            <translation>切換到新分支</translation>
        </message>
        <message>
            <source>Create</source>
            <translation>建立</translation>
        </message>
        <message>
            <source>Creating…</source>
            <translation>正在建立…</translation>
        </message>
        <message>
            <source>Current branch</source>
            <translation>目前分支</translation>
        </message>
        <message>
            <source>Switch to %1</source>
            <translation>切換到 %1</translation>
        </message>
        <message>
            <source>detached</source>
            <translation>分離</translation>
        </message>
        <message>
            <source>Loading branches…</source>
            <translation>正在載入分支…</translation>
        </message>
        <message>
            <source>No branches found</source>
            <translation>找不到分支</translation>
        </message>
        <message>
            <source>Not a git repository?</source>
            <translation>不是 git 儲存庫？</translation>
        </message>
        <message>
            <source>Local Branches</source>
            <translation>本機分支</translation>
        </message>
        <message>
            <source>Remote Branches</source>
            <translation>遠端分支</translation>
        </message>
        <message>
            <source>Delete branch</source>
            <translation>刪除分支</translation>
        </message>
        <message>
            <source>No worktrees</source>
            <translation>沒有工作樹</translation>
        </message>
        <message>
            <source>Add a worktree to work on multiple branches</source>
            <translation>新增工作樹以同時處理多個分支</translation>
        </message>
        <message>
            <source>Loading worktrees…</source>
            <translation>正在載入工作樹…</translation>
        </message>
        <message>
            <source>main</source>
            <translation>main</translation>
        </message>
        <message>
            <source>Remove worktree</source>
            <translation>移除工作樹</translation>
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
            <translation>新增 %1 行，刪除 %2 行</translation>
        </message>
        <message>
            <source>Loading conflict…</source>
            <translation>正在載入衝突…</translation>
        </message>
        <message>
            <source>Base</source>
            <translation>共同祖先</translation>
        </message>
        <message>
            <source>Ours</source>
            <translation>我方</translation>
        </message>
        <message>
            <source>Theirs</source>
            <translation>對方</translation>
        </message>
        <message>
            <source>Resolved</source>
            <translation>解決結果</translation>
        </message>
        <message>
            <source>Resolved content</source>
            <translation>解決後的內容</translation>
        </message>
        <message>
            <source>Use Base</source>
            <translation>使用共同祖先</translation>
        </message>
        <message>
            <source>Use Ours</source>
            <translation>使用我方</translation>
        </message>
        <message>
            <source>Use Theirs</source>
            <translation>使用對方</translation>
        </message>
        <message>
            <source>Mark Resolved</source>
            <translation>標記為已解決</translation>
        </message>
        <message>
            <source>staged</source>
            <translation>已暫存</translation>
        </message>
        <message>
            <source>unstaged</source>
            <translation>未暫存</translation>
        </message>
        <message>
            <source>untracked</source>
            <translation>未追蹤</translation>
        </message>
        <message>
            <source>conflict</source>
            <translation>衝突</translation>
        </message>
        <message>
            <source>commit</source>
            <translation>提交</translation>
        </message>
        <message>
            <source>stash</source>
            <translation>儲藏</translation>
        </message>
        <message>
            <source>Hunk %1 (L%2→%3)</source>
            <translation>程式碼區塊 %1（第 %2→%3 行）</translation>
        </message>
        <message>
            <source>Hunk %1</source>
            <translation>程式碼區塊 %1</translation>
        </message>
        <message>
            <source>New file</source>
            <translation>新檔案</translation>
        </message>
        <message>
            <source>Before</source>
            <translation>之前</translation>
        </message>
        <message>
            <source>After</source>
            <translation>之後</translation>
        </message>
        <message>
            <source>Close diff</source>
            <translation>關閉差異</translation>
        </message>
        <message>
            <source>Search in diff</source>
            <translation>在差異中搜尋</translation>
        </message>
        <message>
            <source>Hide context</source>
            <translation>隱藏上下文</translation>
        </message>
        <message>
            <source>No hunks</source>
            <translation>沒有程式碼區塊</translation>
        </message>
        <message>
            <source>Hunk</source>
            <translation>程式碼區塊</translation>
        </message>
        <message>
            <source>Stage Hunk</source>
            <translation>暫存程式碼區塊</translation>
        </message>
        <message>
            <source>Unstage Hunk</source>
            <translation>取消暫存程式碼區塊</translation>
        </message>
        <message>
            <source>Discard Hunk</source>
            <translation>捨棄程式碼區塊</translation>
        </message>
        <message>
            <source>Loading diff…</source>
            <translation>正在載入差異…</translation>
        </message>
        <message>
            <source>(no file)</source>
            <translation>（無檔案）</translation>
        </message>
        <message>
            <source>Tracking %1</source>
            <translation>正在追蹤 %1</translation>
        </message>
        <message>
            <source>No upstream configured (showing local commits)</source>
            <translation>未設定上游（顯示本機提交）</translation>
        </message>
        <message>
            <source>No tracking branch configured</source>
            <translation>未設定追蹤分支</translation>
        </message>
        <message>
            <source>Merge</source>
            <translation>合併</translation>
        </message>
        <message>
            <source>Staged</source>
            <translation>已暫存</translation>
        </message>
        <message>
            <source>Outgoing</source>
            <translation>傳出</translation>
        </message>
        <message>
            <source>Local</source>
            <translation>本機</translation>
        </message>
        <message>
            <source>Incoming</source>
            <translation>傳入</translation>
        </message>
        <message>
            <source>Working tree is clean and up to date</source>
            <translation>工作樹乾淨且為最新</translation>
        </message>
        <message>
            <source>Working tree is clean</source>
            <translation>工作樹乾淨</translation>
        </message>
        <message>
            <source>Merge Changes</source>
            <translation>合併變更</translation>
        </message>
        <message>
            <source>Working Tree</source>
            <translation>工作樹</translation>
        </message>
        <message>
            <source>Staged Changes</source>
            <translation>已暫存的變更</translation>
        </message>
        <message>
            <source>Outgoing Commits</source>
            <translation>傳出提交</translation>
        </message>
        <message>
            <source>Local Commits</source>
            <translation>本機提交</translation>
        </message>
        <message>
            <source>Ahead of %1</source>
            <translation>領先於 %1</translation>
        </message>
        <message>
            <source>No upstream configured</source>
            <translation>未設定上游</translation>
        </message>
        <message>
            <source>Incoming Commits</source>
            <translation>傳入提交</translation>
        </message>
        <message>
            <source>Behind %1</source>
            <translation>落後於 %1</translation>
        </message>
        <message>
            <source>Stashes</source>
            <translation>儲藏</translation>
        </message>
        <message>
            <source>Discard all unstaged changes</source>
            <translation>捨棄所有未暫存的變更</translation>
        </message>
        <message>
            <source>Stage all</source>
            <translation>全部暫存</translation>
        </message>
        <message>
            <source>Unstage all</source>
            <translation>全部取消暫存</translation>
        </message>
        <message>
            <source>Undo last commit (keep changes staged)</source>
            <translation>復原上一次提交（保留暫存的變更）</translation>
        </message>
        <message>
            <source>Loading changes…</source>
            <translation>正在載入變更…</translation>
        </message>
        <message>
            <source>No changes</source>
            <translation>沒有變更</translation>
        </message>
        <message>
            <source>Hide description</source>
            <translation>隱藏描述</translation>
        </message>
        <message>
            <source>Add description</source>
            <translation>新增描述</translation>
        </message>
        <message>
            <source>Stage all local changes before committing</source>
            <translation>提交前暫存所有本機變更</translation>
        </message>
        <message>
            <source>Commit only what is already staged</source>
            <translation>只提交已暫存的內容</translation>
        </message>
        <message>
            <source>Pull from remote</source>
            <translation>從遠端提取</translation>
        </message>
        <message>
            <source>Pull from origin (no upstream configured)</source>
            <translation>從 origin 提取（未設定上游）</translation>
        </message>
        <message>
            <source>Commit</source>
            <translation>提交</translation>
        </message>
        <message>
            <source>Commit message</source>
            <translation>提交訊息</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>描述</translation>
        </message>
        <message>
            <source>Auto-stage</source>
            <translation>自動暫存</translation>
        </message>
        <message>
            <source>Fetch from remote</source>
            <translation>從遠端擷取</translation>
        </message>
        <message>
            <source>Clear commit message</source>
            <translation>清除提交訊息</translation>
        </message>
        <message>
            <source>Commit (Ctrl+Return)</source>
            <translation>提交（Ctrl+Return）</translation>
        </message>
        <message>
            <source>More commit options</source>
            <translation>更多提交選項</translation>
        </message>
        <message>
            <source>Commit &amp; Push</source>
            <translation>提交並推送</translation>
        </message>
        <message>
            <source>Amend Last Commit</source>
            <translation>修改上一次提交</translation>
        </message>
        <message>
            <source>Select source control view</source>
            <translation>選擇原始檔控制檢視</translation>
        </message>
        <message>
            <source>Refresh</source>
            <translation>重新整理</translation>
        </message>
        <message>
            <source>Expanded</source>
            <translation>已展開</translation>
        </message>
        <message>
            <source>Collapsed</source>
            <translation>已摺疊</translation>
        </message>
        <message>
            <source>renamed from %1</source>
            <translation>重新命名自 %1</translation>
        </message>
        <message>
            <source>Discard changes</source>
            <translation>捨棄變更</translation>
        </message>
        <message>
            <source>Stash file</source>
            <translation>儲藏檔案</translation>
        </message>
        <message>
            <source>Unstage file</source>
            <translation>取消暫存檔案</translation>
        </message>
        <message>
            <source>Stage file</source>
            <translation>暫存檔案</translation>
        </message>
        <message>
            <source>Open File</source>
            <translation>開啟檔案</translation>
        </message>
        <message>
            <source>Revert this commit</source>
            <translation>還原此提交</translation>
        </message>
        <message>
            <source>Pop</source>
            <translation>彈出</translation>
        </message>
        <message>
            <source>Binary file (%1 bytes)</source>
            <translation>二進位檔案（%1 位元組）</translation>
        </message>
        <message>
            <source>(Does not exist in this version)</source>
            <translation>（此版本中不存在）</translation>
        </message>
        <message>
            <source>Cannot write the resolved file</source>
            <translation>無法寫入已解決的檔案</translation>
        </message>
        <message>
            <source>%1 · automatic fetch off (%2)</source>
            <translation>%1 · 自動擷取已關閉（%2）</translation>
        </message>
        <message>
            <source>Cannot read this conflict</source>
            <translation>無法讀取此衝突</translation>
        </message>
        <message>
            <source>Its unstaged changes in the working tree are thrown away too: the file goes back to the last commit. This cannot be undone.</source>
            <translation>它在工作樹中未暫存的變更也會一併捨棄：檔案將回到上一次提交的狀態。此操作無法復原。</translation>
        </message>
        <message>
            <source>merge commit: changes against its first parent %1</source>
            <translation>合併提交：相對於第一個父提交 %1 的變更</translation>
        </message>
        <message>
            <source>This folder is not a git repository</source>
            <translation>此資料夾不是 git 儲存庫</translation>
        </message>
        <message>
            <source>Bisect in progress</source>
            <translation>正在進行 bisect</translation>
        </message>
        <message>
            <source>Rebasing %1</source>
            <translation>正在變基 %1</translation>
        </message>
        <message>
            <source>Rebase in progress</source>
            <translation>正在變基</translation>
        </message>
        <message>
            <source>Nothing to stage in the submodule %1: its changes are inside it. Commit them in the submodule first.</source>
            <translation>子模組 %1 沒有可暫存的內容：變更在其內部。請先在子模組中提交。</translation>
        </message>
        <message>
            <source>%1 is a submodule: discard its changes inside the submodule itself.</source>
            <translation>%1 是子模組：請在子模組內部捨棄它的變更。</translation>
        </message>
        <message>
            <source>%1 is a link to a file outside the project: it is not opened</source>
            <translation>%1 是指向專案外檔案的連結：不會開啟</translation>
        </message>
        <message>
            <source>1 commit on the detached HEAD is on no branch: after switching to "%1" only git's reflog still finds it. Create a branch first to keep it.</source>
            <translation>分離的 HEAD 上有 1 個提交不在任何分支上：切換到「%1」後只有 git 的 reflog 還能找到它。要保留它，請先建立分支。</translation>
        </message>
        <message>
            <source>%1 commits on the detached HEAD are on no branch: after switching to "%2" only git's reflog still finds them. Create a branch first to keep them.</source>
            <translation>分離的 HEAD 上有 %1 個提交不在任何分支上：切換到「%2」後只有 git 的 reflog 還能找到它們。要保留它們，請先建立分支。</translation>
        </message>
        <message>
            <source>Leave commits behind?</source>
            <translation>留下這些提交？</translation>
        </message>
        <message>
            <source>Switch Anyway</source>
            <translation>仍要切換</translation>
        </message>
        <message>
            <source>Local changes are blocking the branch switch: a stash cannot take those of the submodule %1. Commit or discard them inside it first.</source>
            <translation>本機變更阻止了分支切換：儲藏無法帶走子模組 %1 的變更。請先在其中提交或捨棄這些變更。</translation>
        </message>
        <message>
            <source>The name of %1 is not valid UTF-8: it cannot be opened here</source>
            <translation>%1 的名稱不是有效的 UTF-8：無法在這裡開啟</translation>
        </message>
        <message>
            <source>The name of %1 is not valid UTF-8: it cannot be moved to the trash from here</source>
            <translation>%1 的名稱不是有效的 UTF-8：無法從這裡移到垃圾桶</translation>
        </message>
        <message>
            <source>Working</source>
            <comment>git: the working tree's changed files</comment>
            <translation>已變更</translation>
        </message>
        <message>
            <source>The rename is undone: "%1" comes back as the last commit has it, and "%2" is unstaged and moved to the Trash, where you can put it back.</source>
            <translation>將復原重新命名：「%1」恢復為上一次提交中的樣子，「%2」將取消暫存並移到垃圾桶，你可以從那裡放回。</translation>
        </message>
        <message>
            <source>It is new since the last commit: it is unstaged and the file is moved to the Trash, where you can put it back.</source>
            <translation>它是上一次提交之後新增的：將取消暫存，檔案會移到垃圾桶，你可以從那裡放回。</translation>
        </message>
        <message>
            <source>Resolve the conflicts first: %1 still in conflict. Auto-stage never takes a conflicted file as resolved: open each one and mark it resolved.</source>
            <translation>請先解決衝突：%1 仍處於衝突狀態。自動暫存絕不會把衝突檔案當作已解決：請逐一開啟並標記為已解決。</translation>
        </message>
        <message>
            <source>Mark "%1" resolved with conflict markers in it?</source>
            <translation>「%1」中仍有衝突標記，仍要標記為已解決嗎？</translation>
        </message>
        <message>
            <source>From line %1 the text still holds git's conflict markers (&lt;&lt;&lt;&lt;&lt;&lt;&lt;, ======= and &gt;&gt;&gt;&gt;&gt;&gt;&gt;). Marked resolved, they are staged as they stand and go into the next commit.</source>
            <translation>從第 %1 行起，文字中仍有 git 的衝突標記（&lt;&lt;&lt;&lt;&lt;&lt;&lt;、======= 和 &gt;&gt;&gt;&gt;&gt;&gt;&gt;）。標記為已解決後，它們會原樣暫存，並進入下一次提交。</translation>
        </message>
        <message>
            <source>Merging %1</source>
            <translation>正在合併 %1</translation>
        </message>
        <message>
            <source>Merge in progress</source>
            <translation>正在合併</translation>
        </message>
        <message>
            <source>A rebase is under way: Commit makes no commit of its own now. Continue it (git rebase --continue) or abort it (git rebase --abort) in a terminal.</source>
            <translation>正在變基：此時「提交」不會單獨建立提交。請在終端機中繼續變基（git rebase --continue）或中止變基（git rebase --abort）。</translation>
        </message>
        <message>
            <source>What is staged now goes into the last commit too. If you entered a message, it replaces the previous commit message.</source>
            <translation>目前已暫存的內容也會併入上一次提交。如果你輸入了訊息，它將取代先前的提交訊息。</translation>
        </message>
        <message>
            <source>%1 and %2 more</source>
            <translation>%1 及另外 %2 項</translation>
        </message>
        <message>
            <source>Removing it anyway deletes the changes and untracked files in it for good; they do not go to the Trash: %1</source>
            <translation>仍要移除的話，其中的變更和未追蹤的檔案將被永久刪除，不會移到垃圾桶：%1</translation>
        </message>
        <message>
            <source>Not available locally: this partial clone has not downloaded it yet. Run git in a terminal to download it, for example git show.</source>
            <translation>本機無法使用：此部分複製尚未下載該內容。請在終端機中執行 git 下載，例如 git show。</translation>
        </message>
        <message>
            <source>Your changes to %1 would be overwritten: commit or stash them first, then try again.</source>
            <translation>你對 %1 的變更會被覆寫：請先提交或儲藏這些變更，然後再試一次。</translation>
        </message>
        <message>
            <source>The untracked files %1 would be overwritten: move or delete them first, then try again.</source>
            <translation>未追蹤的檔案 %1 會被覆寫：請先移走或刪除它們，然後再試一次。</translation>
        </message>
        <message>
            <source>The remote closed the connection before it answered. Check its address and that its server is reachable, then try again.</source>
            <translation>遠端儲存庫在回應之前關閉了連線。請檢查它的位址以及伺服器是否可連線，然後再試一次。</translation>
        </message>
        <message>
            <source>The remote could not be read. Check its address and that you may read it, then try again.</source>
            <translation>無法讀取遠端儲存庫。請檢查它的位址以及你是否有讀取權限，然後再試一次。</translation>
        </message>
        <message>
            <source>Git printed more than the panel reads, so it was stopped before it finished. Run the same command in a terminal to see all of it.</source>
            <translation>Git 輸出的內容超過了面板讀取的上限，因此在完成前被停止。請在終端機中執行同一指令以查看全部內容。</translation>
        </message>
        <message>
            <source>Could not fetch from %1: %2</source>
            <translation>無法從 %1 擷取：%2</translation>
        </message>
        <message>
            <source>"%1"</source>
            <translation>「%1」</translation>
        </message>
        <message>
            <source>"%1" at %2</source>
            <translation>「%1」（%2）</translation>
        </message>
        <message>
            <source>Could not pull from %1: %2</source>
            <translation>無法從 %1 拉取：%2</translation>
        </message>
        <message>
            <source>Could not push to %1: %2</source>
            <translation>無法推送到 %1：%2</translation>
        </message>
        <message>
            <source>The list did not show %1 yet. Look the changes over, then commit again.</source>
            <translation>清單中尚未顯示 %1。請先查看這些變更，然後再次提交。</translation>
        </message>
    </context>
</TS>
