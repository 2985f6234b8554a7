<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Not a git repository</source>
            <translation>不是 git 仓库</translation>
        </message>
        <message>
            <source>Refused unsafe git argument: %1</source>
            <translation>已拒绝不安全的 git 参数：%1</translation>
        </message>
        <message>
            <source>Nothing to commit</source>
            <translation>没有可提交的内容</translation>
        </message>
        <message>
            <source>Git user name/email not configured</source>
            <translation>未配置 Git 用户名/邮箱</translation>
        </message>
        <message>
            <source>Pre-commit hook failed: %1</source>
            <translation>pre-commit 钩子失败：%1</translation>
        </message>
        <message>
            <source>(No diff available)</source>
            <translation>(无可用差异)</translation>
        </message>
        <message>
            <source>Cannot read file</source>
            <translation>无法读取文件</translation>
        </message>
        <message>
            <source>Cannot preview this file: it is a link, a special file or larger than 2 MB</source>
            <translation>无法预览此文件：它是链接、特殊文件或大于 2 MB</translation>
        </message>
        <message>
            <source>Image content unavailable</source>
            <translation>无法获取图像内容</translation>
        </message>
        <message>
            <source>Invalid commit hash</source>
            <translation>无效的提交哈希</translation>
        </message>
        <message>
            <source>Invalid stash reference</source>
            <translation>无效的储藏引用</translation>
        </message>
        <message>
            <source>Invalid hunk patch</source>
            <translation>无效的区块补丁</translation>
        </message>
        <message>
            <source>This hunk action is not available here</source>
            <translation>此处无法执行该区块操作</translation>
        </message>
        <message>
            <source>File is not in conflict state</source>
            <translation>文件不处于冲突状态</translation>
        </message>
        <message>
            <source>Resolved content too large</source>
            <translation>解决后的内容过大</translation>
        </message>
        <message>
            <source>File is no longer in conflict state; reload changes</source>
            <translation>文件已不处于冲突状态；请重新加载更改</translation>
        </message>
        <message>
            <source>Invalid branch name</source>
            <translation>分支名称无效</translation>
        </message>
        <message>
            <source>Invalid stash reference</source>
            <translation>储藏引用无效</translation>
        </message>
        <message>
            <source>The trash folder %1 cannot be used</source>
            <translation>无法使用废纸篓文件夹 %1</translation>
        </message>
        <message>
            <source>Failed to stash changes</source>
            <translation>储藏更改失败</translation>
        </message>
        <message>
            <source>Could not move to trash: %1</source>
            <translation>无法移到废纸篓：%1</translation>
        </message>
        <message>
            <source>Could not move to trash: %1 and %2 more</source>
            <translation>无法移到废纸篓：%1 及另外 %2 项</translation>
        </message>
        <message>
            <source>Cannot undo: detached HEAD</source>
            <translation>无法撤销：HEAD 处于分离状态</translation>
        </message>
        <message>
            <source>Cannot undo: invalid branch name</source>
            <translation>无法撤销：分支名称无效</translation>
        </message>
        <message>
            <source>Invalid commit hash</source>
            <translation>提交哈希无效</translation>
        </message>
        <message>
            <source>Failed to revert commit</source>
            <translation>还原提交失败</translation>
        </message>
        <message>
            <source>Failed to pop stash</source>
            <translation>弹出储藏失败</translation>
        </message>
        <message>
            <source>Failed to apply stash</source>
            <translation>应用储藏失败</translation>
        </message>
        <message>
            <source>Commit message cannot be empty</source>
            <translation>提交信息不能为空</translation>
        </message>
        <message>
            <source>Commit message too long</source>
            <translation>提交信息过长</translation>
        </message>
        <message>
            <source>Nothing staged to commit</source>
            <translation>没有已暂存的内容可提交</translation>
        </message>
        <message>
            <source>Commit failed</source>
            <translation>提交失败</translation>
        </message>
        <message>
            <source>Amend failed</source>
            <translation>修改提交失败</translation>
        </message>
        <message>
            <source>No remote configured</source>
            <translation>未配置远程仓库</translation>
        </message>
        <message>
            <source>Fetch failed</source>
            <translation>获取失败</translation>
        </message>
        <message>
            <source>Pull failed</source>
            <translation>拉取失败</translation>
        </message>
        <message>
            <source>Push failed</source>
            <translation>推送失败</translation>
        </message>
        <message>
            <source>Local changes are blocking the branch switch.</source>
            <translation>本地更改阻止了分支切换。</translation>
        </message>
        <message>
            <source>Failed to switch branch</source>
            <translation>切换分支失败</translation>
        </message>
        <message>
            <source>Failed to delete branch</source>
            <translation>删除分支失败</translation>
        </message>
        <message>
            <source>Invalid base branch name</source>
            <translation>基础分支名称无效</translation>
        </message>
        <message>
            <source>Failed to create branch</source>
            <translation>创建分支失败</translation>
        </message>
        <message>
            <source>Worktree path must be within home directory</source>
            <translation>工作树路径必须位于主文件夹内</translation>
        </message>
        <message>
            <source>Cannot remove the main worktree</source>
            <translation>无法移除主工作树</translation>
        </message>
        <message>
            <source>Failed to remove worktree</source>
            <translation>移除工作树失败</translation>
        </message>
        <message>
            <source>Changes</source>
            <translation>更改</translation>
        </message>
        <message>
            <source>Branches</source>
            <translation>分支</translation>
        </message>
        <message>
            <source>Worktrees</source>
            <translation>工作树</translation>
        </message>
        <message>
            <source>Changes refreshed</source>
            <translation>更改已刷新</translation>
        </message>
        <message>
            <source>Branches refreshed</source>
            <translation>分支已刷新</translation>
        </message>
        <message>
            <source>Worktrees refreshed</source>
            <translation>工作树已刷新</translation>
        </message>
        <message>
            <source>No project selected</source>
            <translation>未选择项目</translation>
        </message>
        <message>
            <source>Fetched from remote</source>
            <translation>已从远程获取</translation>
        </message>
        <message>
            <source>File staged</source>
            <translation>已暂存文件</translation>
        </message>
        <message>
            <source>Failed to stage file</source>
            <translation>暂存文件失败</translation>
        </message>
        <message>
            <source>File unstaged</source>
            <translation>已取消暂存文件</translation>
        </message>
        <message>
            <source>Failed to unstage file</source>
            <translation>取消暂存文件失败</translation>
        </message>
        <message>
            <source>Discard changes to "%1"?</source>
            <translation>放弃对“%1”的更改？</translation>
        </message>
        <message>
            <source>Discard</source>
            <translation>丢弃</translation>
        </message>
        <message>
            <source>Changes discarded</source>
            <translation>已放弃更改</translation>
        </message>
        <message>
            <source>Failed to discard changes</source>
            <translation>放弃更改失败</translation>
        </message>
        <message>
            <source>Stash %1</source>
            <translation>储藏 %1</translation>
        </message>
        <message>
            <source>Stash all changes</source>
            <translation>储藏所有更改</translation>
        </message>
        <message>
            <source>Message (optional)</source>
            <translation>信息（可选）</translation>
        </message>
        <message>
            <source>File stashed</source>
            <translation>已储藏文件</translation>
        </message>
        <message>
            <source>Changes stashed</source>
            <translation>已储藏更改</translation>
        </message>
        <message>
            <source>Failed to stash</source>
            <translation>储藏失败</translation>
        </message>
        <message>
            <source>All files staged</source>
            <translation>已暂存所有文件</translation>
        </message>
        <message>
            <source>Failed to stage all</source>
            <translation>暂存全部失败</translation>
        </message>
        <message>
            <source>All files unstaged</source>
            <translation>已取消暂存所有文件</translation>
        </message>
        <message>
            <source>Failed to unstage all</source>
            <translation>取消暂存全部失败</translation>
        </message>
        <message>
            <source>Discard all unstaged changes?</source>
            <translation>放弃所有未暂存的更改？</translation>
        </message>
        <message>
            <source>Tracked files go back to their last committed state (not undoable). Untracked files are moved to the Trash.</source>
            <translation>已跟踪的文件将恢复到上次提交的状态（不可撤销）。未跟踪的文件将移到废纸篓。</translation>
        </message>
        <message>
            <source>Discard All</source>
            <translation>全部放弃</translation>
        </message>
        <message>
            <source>All unstaged changes discarded</source>
            <translation>已放弃所有未暂存的更改</translation>
        </message>
        <message>
            <source>Undo the last commit?</source>
            <translation>撤销上一次提交？</translation>
        </message>
        <message>
            <source>Its changes stay staged.</source>
            <translation>其更改将保持暂存。</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>撤销</translation>
        </message>
        <message>
            <source>Commit undone, changes kept staged</source>
            <translation>已撤销提交，更改仍保持暂存</translation>
        </message>
        <message>
            <source>Failed to undo commit</source>
            <translation>撤销提交失败</translation>
        </message>
        <message>
            <source>Revert commit %1?</source>
            <translation>还原提交 %1？</translation>
        </message>
        <message>
            <source>A new commit will undo its changes.</source>
            <translation>将创建一个新提交来撤销其更改。</translation>
        </message>
        <message>
            <source>Revert</source>
            <translation>还原</translation>
        </message>
        <message>
            <source>Commit %1 reverted</source>
            <translation>已还原提交 %1</translation>
        </message>
        <message>
            <source>Drop %1?</source>
            <translation>丢弃 %1？</translation>
        </message>
        <message>
            <source>Drop</source>
            <translation>丢弃</translation>
        </message>
        <message>
            <source>Stash dropped</source>
            <translation>已丢弃储藏</translation>
        </message>
        <message>
            <source>Failed to drop stash</source>
            <translation>丢弃储藏失败</translation>
        </message>
        <message>
            <source>Popped with conflicts - stash kept</source>
            <translation>已弹出但有冲突 - 储藏已保留</translation>
        </message>
        <message>
            <source>Applied with conflicts - resolve manually</source>
            <translation>已应用但有冲突 - 请手动解决</translation>
        </message>
        <message>
            <source>Stash popped</source>
            <translation>已弹出储藏</translation>
        </message>
        <message>
            <source>Stash applied</source>
            <translation>已应用储藏</translation>
        </message>
        <message>
            <source>Enter a commit message</source>
            <translation>请输入提交信息</translation>
        </message>
        <message>
            <source>Auto-staged all changes</source>
            <translation>已自动暂存所有更改</translation>
        </message>
        <message>
            <source>No staged changes after auto-stage</source>
            <translation>自动暂存后没有已暂存的更改</translation>
        </message>
        <message>
            <source>No staged changes</source>
            <translation>没有已暂存的更改</translation>
        </message>
        <message>
            <source>Changes committed</source>
            <translation>已提交更改</translation>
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
            <translation>已推送到远程</translation>
        </message>
        <message>
            <source>Pulled from remote</source>
            <translation>已从远程拉取</translation>
        </message>
        <message>
            <source>Stash them (untracked files included) and switch to "%1"?</source>
            <translation>贮藏更改（包括未跟踪的文件）并切换到“%1”？</translation>
        </message>
        <message>
            <source>Stash and Switch</source>
            <translation>贮藏并切换</translation>
        </message>
        <message>
            <source>Auto-stash before switching to %1</source>
            <translation>切换到 %1 前自动贮藏</translation>
        </message>
        <message>
            <source>Switched to %1</source>
            <translation>已切换到 %1</translation>
        </message>
        <message>
            <source>Delete branch "%1"?</source>
            <translation>删除分支“%1”？</translation>
        </message>
        <message>
            <source>Deleted %1</source>
            <translation>已删除 %1</translation>
        </message>
        <message>
            <source>"%1" is not fully merged.</source>
            <translation>“%1”尚未完全合并。</translation>
        </message>
        <message>
            <source>Delete it anyway?</source>
            <translation>仍要删除吗？</translation>
        </message>
        <message>
            <source>Force Delete</source>
            <translation>强制删除</translation>
        </message>
        <message>
            <source>Remove the worktree at "%1"?</source>
            <translation>移除位于“%1”的工作树？</translation>
        </message>
        <message>
            <source>Worktree removed</source>
            <translation>工作树已移除</translation>
        </message>
        <message>
            <source>The worktree has local changes.</source>
            <translation>工作树有本地更改。</translation>
        </message>
        <message>
            <source>Remove it anyway?</source>
            <translation>仍要移除吗？</translation>
        </message>
        <message>
            <source>Force Remove</source>
            <translation>强制移除</translation>
        </message>
        <message>
            <source>Enter a branch name</source>
            <translation>请输入分支名称</translation>
        </message>
        <message>
            <source>Created and switched to %1</source>
            <translation>已创建并切换到 %1</translation>
        </message>
        <message>
            <source>Created %1</source>
            <translation>已创建 %1</translation>
        </message>
        <message>
            <source>Failed to resolve conflict</source>
            <translation>无法解决冲突</translation>
        </message>
        <message>
            <source>Conflict resolved and staged</source>
            <translation>冲突已解决并暂存</translation>
        </message>
        <message>
            <source>Hunk staged</source>
            <translation>代码块已暂存</translation>
        </message>
        <message>
            <source>Failed to stage hunk</source>
            <translation>无法暂存代码块</translation>
        </message>
        <message>
            <source>Hunk unstaged</source>
            <translation>代码块已取消暂存</translation>
        </message>
        <message>
            <source>Failed to unstage hunk</source>
            <translation>无法取消暂存代码块</translation>
        </message>
        <message>
            <source>Hunk discarded</source>
            <translation>代码块已丢弃</translation>
        </message>
        <message>
            <source>Failed to discard hunk</source>
            <translation>无法丢弃代码块</translation>
        </message>
        <message>
            <source>Failed to apply hunk</source>
            <translation>无法应用代码块</translation>
        </message>
        <message>
            <source>Commit %1</source>
            <translation>提交 %1</translation>
        </message>
        <message>
            <source>Folder entry - no line diff available</source>
            <translation>文件夹条目 - 没有逐行差异</translation>
        </message>
        <message>
            <source>Binary file - cannot display diff</source>
            <translation>二进制文件 - 无法显示差异</translation>
        </message>
        <message>
            <source>Discard this hunk?</source>
            <translation>丢弃此代码块？</translation>
        </message>
        <message>
            <source>%1 commit last year</source>
            <translation>过去一年 %1 次提交</translation>
        </message>
        <message>
            <source>%1 commits last year</source>
            <translation>过去一年 %1 次提交</translation>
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
            <translation>过去一年共 %1 次提交</translation>
        </message>
        <message>
            <source>Activity</source>
            <translation>活动</translation>
        </message>
        <message>
            <source>Committing…</source>
            <translation>正在提交…</translation>
        </message>
        <message>
            <source>No upstream</source>
            <translation>无上游</translation>
        </message>
        <message>
            <source>%1 (current)</source>
            <translation>%1（当前）</translation>
        </message>
        <message>
            <source>New Branch</source>
            <translation>新建分支</translation>
        </message>
        <message>
            <source>Branch name</source>
            <translation>分支名称</translation>
        </message>
        <message>
            <source>From</source>
            <translation>基于</translation>
        </message>
        <message>
            <source>Switch to the new branch</source>
            <translation>切换到新分支</translation>
        </message>
        <message>
            <source>Create</source>
            <translation>创建</translation>
        </message>
        <message>
            <source>Creating…</source>
            <translation>正在创建…</translation>
        </message>
        <message>
            <source>Current branch</source>
            <translation>当前分支</translation>
        </message>
        <message>
            <source>Switch to %1</source>
            <translation>切换到 %1</translation>
        </message>
        <message>
            <source>detached</source>
            <translation>游离</translation>
        </message>
        <message>
            <source>Loading branches…</source>
            <translation>正在加载分支…</translation>
        </message>
        <message>
            <source>No branches found</source>
            <translation>未找到分支</translation>
        </message>
        <message>
            <source>Not a git repository?</source>
            <translation>不是 git 仓库？</translation>
        </message>
        <message>
            <source>Local Branches</source>
            <translation>本地分支</translation>
        </message>
        <message>
            <source>Remote Branches</source>
            <translation>远程分支</translation>
        </message>
        <message>
            <source>Delete branch</source>
            <translation>删除分支</translation>
        </message>
        <message>
            <source>No worktrees</source>
            <translation>没有工作树</translation>
        </message>
        <message>
            <source>Add a worktree to work on multiple branches</source>
            <translation>添加工作树以同时处理多个分支</translation>
        </message>
        <message>
            <source>Loading worktrees…</source>
            <translation>正在加载工作树…</translation>
        </message>
        <message>
            <source>main</source>
            <translation>main</translation>
        </message>
        <message>
            <source>Remove worktree</source>
            <translation>移除工作树</translation>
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
            <translation>新增 %1 行，删除 %2 行</translation>
        </message>
        <message>
            <source>Loading conflict…</source>
            <translation>正在载入冲突…</translation>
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
            <translation>对方</translation>
        </message>
        <message>
            <source>Resolved</source>
            <translation>解决结果</translation>
        </message>
        <message>
            <source>Resolved content</source>
            <translation>解决后的内容</translation>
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
            <translation>使用对方</translation>
        </message>
        <message>
            <source>Mark Resolved</source>
            <translation>标记为已解决</translation>
        </message>
        <message>
            <source>staged</source>
            <translation>已暂存</translation>
        </message>
        <message>
            <source>unstaged</source>
            <translation>未暂存</translation>
        </message>
        <message>
            <source>untracked</source>
            <translation>未跟踪</translation>
        </message>
        <message>
            <source>conflict</source>
            <translation>冲突</translation>
        </message>
        <message>
            <source>commit</source>
            <translation>提交</translation>
        </message>
        <message>
            <source>stash</source>
            <translation>储藏</translation>
        </message>
        <message>
            <source>Hunk %1 (L%2→%3)</source>
            <translation>代码块 %1（第 %2→%3 行）</translation>
        </message>
        <message>
            <source>Hunk %1</source>
            <translation>代码块 %1</translation>
        </message>
        <message>
            <source>New file</source>
            <translation>新文件</translation>
        </message>
        <message>
            <source>Before</source>
            <translation>之前</translation>
        </message>
        <message>
            <source>After</source>
            <translation>之后</translation>
        </message>
        <message>
            <source>Close diff</source>
            <translation>关闭差异</translation>
        </message>
        <message>
            <source>Search in diff</source>
            <translation>在差异中搜索</translation>
        </message>
        <message>
            <source>Hide context</source>
            <translation>隐藏上下文</translation>
        </message>
        <message>
            <source>No hunks</source>
            <translation>没有代码块</translation>
        </message>
        <message>
            <source>Hunk</source>
            <translation>代码块</translation>
        </message>
        <message>
            <source>Stage Hunk</source>
            <translation>暂存代码块</translation>
        </message>
        <message>
            <source>Unstage Hunk</source>
            <translation>取消暂存代码块</translation>
        </message>
        <message>
            <source>Discard Hunk</source>
            <translation>丢弃代码块</translation>
        </message>
        <message>
            <source>Loading diff…</source>
            <translation>正在载入差异…</translation>
        </message>
        <message>
            <source>(no file)</source>
            <translation>（无文件）</translation>
        </message>
        <message>
            <source>Tracking %1</source>
            <translation>正在跟踪 %1</translation>
        </message>
        <message>
            <source>No upstream configured (showing local commits)</source>
            <translation>未配置上游（显示本地提交）</translation>
        </message>
        <message>
            <source>No tracking branch configured</source>
            <translation>未配置跟踪分支</translation>
        </message>
        <message>
            <source>Merge</source>
            <translation>合并</translation>
        </message>
        <message>
            <source>Staged</source>
            <translation>已暂存</translation>
        </message>
        <message>
            <source>Outgoing</source>
            <translation>传出</translation>
        </message>
        <message>
            <source>Local</source>
            <translation>本地</translation>
        </message>
        <message>
            <source>Incoming</source>
            <translation>传入</translation>
        </message>
        <message>
            <source>Working tree is clean and up to date</source>
            <translation>工作树干净且为最新</translation>
        </message>
        <message>
            <source>Working tree is clean</source>
            <translation>工作树干净</translation>
        </message>
        <message>
            <source>Merge Changes</source>
            <translation>合并更改</translation>
        </message>
        <message>
            <source>Working Tree</source>
            <translation>工作树</translation>
        </message>
        <message>
            <source>Staged Changes</source>
            <translation>已暂存的更改</translation>
        </message>
        <message>
            <source>Outgoing Commits</source>
            <translation>传出提交</translation>
        </message>
        <message>
            <source>Local Commits</source>
            <translation>本地提交</translation>
        </message>
        <message>
            <source>Ahead of %1</source>
            <translation>领先于 %1</translation>
        </message>
        <message>
            <source>No upstream configured</source>
            <translation>未配置上游</translation>
        </message>
        <message>
            <source>Incoming Commits</source>
            <translation>传入提交</translation>
        </message>
        <message>
            <source>Behind %1</source>
            <translation>落后于 %1</translation>
        </message>
        <message>
            <source>Stashes</source>
            <translation>储藏</translation>
        </message>
        <message>
            <source>Discard all unstaged changes</source>
            <translation>丢弃所有未暂存的更改</translation>
        </message>
        <message>
            <source>Stage all</source>
            <translation>全部暂存</translation>
        </message>
        <message>
            <source>Unstage all</source>
            <translation>全部取消暂存</translation>
        </message>
        <message>
            <source>Undo last commit (keep changes staged)</source>
            <translation>撤销上一次提交（保留暂存的更改）</translation>
        </message>
        <message>
            <source>Loading changes…</source>
            <translation>正在加载更改…</translation>
        </message>
        <message>
            <source>No changes</source>
            <translation>没有更改</translation>
        </message>
        <message>
            <source>Hide description</source>
            <translation>隐藏描述</translation>
        </message>
        <message>
            <source>Add description</source>
            <translation>添加描述</translation>
        </message>
        <message>
            <source>Stage all local changes before committing</source>
            <translation>提交前暂存所有本地更改</translation>
        </message>
        <message>
            <source>Commit only what is already staged</source>
            <translation>只提交已暂存的内容</translation>
        </message>
        <message>
            <source>Pull from remote</source>
            <translation>从远程拉取</translation>
        </message>
        <message>
            <source>Pull from origin (no upstream configured)</source>
            <translation>从 origin 拉取（未配置上游）</translation>
        </message>
        <message>
            <source>Commit</source>
            <translation>提交</translation>
        </message>
        <message>
            <source>Commit message</source>
            <translation>提交信息</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>描述</translation>
        </message>
        <message>
            <source>Auto-stage</source>
            <translation>自动暂存</translation>
        </message>
        <message>
            <source>Fetch from remote</source>
            <translation>从远程获取</translation>
        </message>
        <message>
            <source>Clear commit message</source>
            <translation>清除提交信息</translation>
        </message>
        <message>
            <source>Commit (Ctrl+Return)</source>
            <translation>提交（Ctrl+Return）</translation>
        </message>
        <message>
            <source>More commit options</source>
            <translation>更多提交选项</translation>
        </message>
        <message>
            <source>Commit &amp; Push</source>
            <translation>提交并推送</translation>
        </message>
        <message>
            <source>Amend Last Commit</source>
            <translation>修改上一次提交</translation>
        </message>
        <message>
            <source>Select source control view</source>
            <translation>选择源代码管理视图</translation>
        </message>
        <message>
            <source>Refresh</source>
            <translation>刷新</translation>
        </message>
        <message>
            <source>Expanded</source>
            <translation>已展开</translation>
        </message>
        <message>
            <source>Collapsed</source>
            <translation>已折叠</translation>
        </message>
        <message>
            <source>renamed from %1</source>
            <translation>重命名自 %1</translation>
        </message>
        <message>
            <source>Discard changes</source>
            <translation>丢弃更改</translation>
        </message>
        <message>
            <source>Stash file</source>
            <translation>储藏文件</translation>
        </message>
        <message>
            <source>Unstage file</source>
            <translation>取消暂存文件</translation>
        </message>
        <message>
            <source>Stage file</source>
            <translation>暂存文件</translation>
        </message>
        <message>
            <source>Open File</source>
            <translation>打开文件</translation>
        </message>
        <message>
            <source>Revert this commit</source>
            <translation>还原此提交</translation>
        </message>
        <message>
            <source>Pop</source>
            <translation>弹出</translation>
        </message>
        <message>
            <source>Binary file (%1 bytes)</source>
            <translation>二进制文件（%1 字节）</translation>
        </message>
        <message>
            <source>(Does not exist in this version)</source>
            <translation>（此版本中不存在）</translation>
        </message>
        <message>
            <source>Cannot write the resolved file</source>
            <translation>无法写入已解决的文件</translation>
        </message>
        <message>
            <source>%1 · automatic fetch off (%2)</source>
            <translation>%1 · 自动获取已关闭（%2）</translation>
        </message>
        <message>
            <source>Cannot read this conflict</source>
            <translation>无法读取此冲突</translation>
        </message>
        <message>
            <source>Its unstaged changes in the working tree are thrown away too: the file goes back to the last commit. This cannot be undone.</source>
            <translation>它在工作区中未暂存的更改也会一并丢弃：文件将回到上一次提交的状态。此操作无法撤销。</translation>
        </message>
        <message>
            <source>merge commit: changes against its first parent %1</source>
            <translation>合并提交：相对于第一个父提交 %1 的更改</translation>
        </message>
        <message>
            <source>This folder is not a git repository</source>
            <translation>此文件夹不是 git 仓库</translation>
        </message>
        <message>
            <source>Bisect in progress</source>
            <translation>正在进行 bisect</translation>
        </message>
        <message>
            <source>Rebasing %1</source>
            <translation>正在变基 %1</translation>
        </message>
        <message>
            <source>Rebase in progress</source>
            <translation>正在变基</translation>
        </message>
        <message>
            <source>Nothing to stage in the submodule %1: its changes are inside it. Commit them in the submodule first.</source>
            <translation>子模块 %1 没有可暂存的内容：更改在其内部。请先在子模块中提交。</translation>
        </message>
        <message>
            <source>%1 is a submodule: discard its changes inside the submodule itself.</source>
            <translation>%1 是子模块：请在子模块内部丢弃它的更改。</translation>
        </message>
        <message>
            <source>%1 is a link to a file outside the project: it is not opened</source>
            <translation>%1 是指向项目外文件的链接：不会打开</translation>
        </message>
        <message>
            <source>1 commit on the detached HEAD is on no branch: after switching to "%1" only git's reflog still finds it. Create a branch first to keep it.</source>
            <translation>游离 HEAD 上有 1 个提交不在任何分支上：切换到“%1”后只有 git 的 reflog 还能找到它。要保留它，请先创建分支。</translation>
        </message>
        <message>
            <source>%1 commits on the detached HEAD are on no branch: after switching to "%2" only git's reflog still finds them. Create a branch first to keep them.</source>
            <translation>游离 HEAD 上有 %1 个提交不在任何分支上：切换到“%2”后只有 git 的 reflog 还能找到它们。要保留它们，请先创建分支。</translation>
        </message>
        <message>
            <source>Leave commits behind?</source>
            <translation>留下这些提交？</translation>
        </message>
        <message>
            <source>Switch Anyway</source>
            <translation>仍然切换</translation>
        </message>
        <message>
            <source>Local changes are blocking the branch switch: a stash cannot take those of the submodule %1. Commit or discard them inside it first.</source>
            <translation>本地更改阻止了分支切换：贮藏无法带走子模块 %1 的更改。请先在其中提交或丢弃这些更改。</translation>
        </message>
        <message>
            <source>The name of %1 is not valid UTF-8: it cannot be opened here</source>
            <translation>%1 的名称不是有效的 UTF-8：无法在这里打开</translation>
        </message>
        <message>
            <source>The name of %1 is not valid UTF-8: it cannot be moved to the trash from here</source>
            <translation>%1 的名称不是有效的 UTF-8：无法从这里移到废纸篓</translation>
        </message>
        <message>
            <source>Working</source>
            <comment>git: the working tree's changed files</comment>
            <translation>已更改</translation>
        </message>
        <message>
            <source>The rename is undone: "%1" comes back as the last commit has it, and "%2" is unstaged and moved to the Trash, where you can put it back.</source>
            <translation>将撤销重命名：“%1”恢复为上一次提交中的样子，“%2”将取消暂存并移到废纸篓，你可以从那里放回。</translation>
        </message>
        <message>
            <source>It is new since the last commit: it is unstaged and the file is moved to the Trash, where you can put it back.</source>
            <translation>它是上一次提交之后新增的：将取消暂存，文件会移到废纸篓，你可以从那里放回。</translation>
        </message>
        <message>
            <source>Resolve the conflicts first: %1 still in conflict. Auto-stage never takes a conflicted file as resolved: open each one and mark it resolved.</source>
            <translation>请先解决冲突：%1 仍处于冲突状态。自动暂存绝不会把冲突文件当作已解决：请逐个打开并标记为已解决。</translation>
        </message>
        <message>
            <source>Mark "%1" resolved with conflict markers in it?</source>
            <translation>“%1”中仍有冲突标记，仍要标记为已解决吗？</translation>
        </message>
        <message>
            <source>From line %1 the text still holds git's conflict markers (&lt;&lt;&lt;&lt;&lt;&lt;&lt;, ======= and &gt;&gt;&gt;&gt;&gt;&gt;&gt;). Marked resolved, they are staged as they stand and go into the next commit.</source>
            <translation>从第 %1 行起，文本中仍有 git 的冲突标记（&lt;&lt;&lt;&lt;&lt;&lt;&lt;、======= 和 &gt;&gt;&gt;&gt;&gt;&gt;&gt;）。标记为已解决后，它们会原样暂存，并进入下一次提交。</translation>
        </message>
        <message>
            <source>Merging %1</source>
            <translation>正在合并 %1</translation>
        </message>
        <message>
            <source>Merge in progress</source>
            <translation>正在合并</translation>
        </message>
        <message>
            <source>A rebase is under way: Commit makes no commit of its own now. Continue it (git rebase --continue) or abort it (git rebase --abort) in a terminal.</source>
            <translation>正在变基：此时“提交”不会单独创建提交。请在终端中继续变基（git rebase --continue）或中止变基（git rebase --abort）。</translation>
        </message>
        <message>
            <source>What is staged now goes into the last commit too. If you entered a message, it replaces the previous commit message.</source>
            <translation>当前已暂存的内容也会并入上一次提交。如果你输入了信息，它将替换之前的提交信息。</translation>
        </message>
        <message>
            <source>%1 and %2 more</source>
            <translation>%1 及另外 %2 项</translation>
        </message>
        <message>
            <source>Removing it anyway deletes the changes and untracked files in it for good; they do not go to the Trash: %1</source>
            <translation>仍要移除的话，其中的更改和未跟踪的文件将被永久删除，不会移到废纸篓：%1</translation>
        </message>
        <message>
            <source>Not available locally: this partial clone has not downloaded it yet. Run git in a terminal to download it, for example git show.</source>
            <translation>本地不可用：此部分克隆尚未下载该内容。请在终端中运行 git 下载，例如 git show。</translation>
        </message>
        <message>
            <source>Your changes to %1 would be overwritten: commit or stash them first, then try again.</source>
            <translation>你对 %1 的更改会被覆盖：请先提交或储藏这些更改，然后重试。</translation>
        </message>
        <message>
            <source>The untracked files %1 would be overwritten: move or delete them first, then try again.</source>
            <translation>未跟踪的文件 %1 会被覆盖：请先移走或删除它们，然后重试。</translation>
        </message>
        <message>
            <source>The remote closed the connection before it answered. Check its address and that its server is reachable, then try again.</source>
            <translation>远程仓库在应答之前关闭了连接。请检查它的地址以及服务器是否可达，然后重试。</translation>
        </message>
        <message>
            <source>The remote could not be read. Check its address and that you may read it, then try again.</source>
            <translation>无法读取远程仓库。请检查它的地址以及你是否有读取权限，然后重试。</translation>
        </message>
        <message>
            <source>Git printed more than the panel reads, so it was stopped before it finished. Run the same command in a terminal to see all of it.</source>
            <translation>Git 输出的内容超过了面板读取的上限，因此在完成前被停止。请在终端中运行同一命令以查看全部内容。</translation>
        </message>
        <message>
            <source>Could not fetch from %1: %2</source>
            <translation>无法从 %1 获取：%2</translation>
        </message>
        <message>
            <source>"%1"</source>
            <translation>“%1”</translation>
        </message>
        <message>
            <source>"%1" at %2</source>
            <translation>“%1”（%2）</translation>
        </message>
        <message>
            <source>Could not pull from %1: %2</source>
            <translation>无法从 %1 拉取：%2</translation>
        </message>
        <message>
            <source>Could not push to %1: %2</source>
            <translation>无法推送到 %1：%2</translation>
        </message>
        <message>
            <source>The list did not show %1 yet. Look the changes over, then commit again.</source>
            <translation>列表中尚未显示 %1。请先查看这些更改，然后再次提交。</translation>
        </message>
    </context>
</TS>
