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
            <source>If you entered a message, it replaces the previous commit message.</source>
            <translation>如果你输入了信息，它将替换之前的提交信息。</translation>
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
    </context>
</TS>
