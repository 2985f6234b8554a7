<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Not a git repository</source>
            <translation>git リポジトリではありません</translation>
        </message>
        <message>
            <source>Refused unsafe git argument: %1</source>
            <translation>安全でない git 引数を拒否しました: %1</translation>
        </message>
        <message>
            <source>Nothing to commit</source>
            <translation>コミットするものがありません</translation>
        </message>
        <message>
            <source>Git user name/email not configured</source>
            <translation>Git のユーザー名/メールアドレスが設定されていません</translation>
        </message>
        <message>
            <source>Pre-commit hook failed: %1</source>
            <translation>pre-commit フックが失敗しました: %1</translation>
        </message>
        <message>
            <source>(No diff available)</source>
            <translation>(差分はありません)</translation>
        </message>
        <message>
            <source>Cannot read file</source>
            <translation>ファイルを読み込めません</translation>
        </message>
        <message>
            <source>Cannot preview this file: it is a link, a special file or larger than 2 MB</source>
            <translation>このファイルはプレビューできません: リンク、特殊ファイル、または 2 MB を超えるファイルです</translation>
        </message>
        <message>
            <source>Image content unavailable</source>
            <translation>画像の内容を取得できません</translation>
        </message>
        <message>
            <source>Invalid commit hash</source>
            <translation>無効なコミットハッシュです</translation>
        </message>
        <message>
            <source>Invalid stash reference</source>
            <translation>無効なスタッシュ参照です</translation>
        </message>
        <message>
            <source>Invalid hunk patch</source>
            <translation>無効なハンクのパッチです</translation>
        </message>
        <message>
            <source>This hunk action is not available here</source>
            <translation>このハンク操作はここでは使用できません</translation>
        </message>
        <message>
            <source>File is not in conflict state</source>
            <translation>ファイルは競合状態ではありません</translation>
        </message>
        <message>
            <source>Resolved content too large</source>
            <translation>解決後の内容が大きすぎます</translation>
        </message>
        <message>
            <source>File is no longer in conflict state; reload changes</source>
            <translation>ファイルはもう競合状態ではありません。変更を再読み込みしてください</translation>
        </message>
        <message>
            <source>Invalid branch name</source>
            <translation>ブランチ名が無効です</translation>
        </message>
        <message>
            <source>Invalid stash reference</source>
            <translation>スタッシュの参照が無効です</translation>
        </message>
        <message>
            <source>The trash folder %1 cannot be used</source>
            <translation>ゴミ箱フォルダー %1 を使用できません</translation>
        </message>
        <message>
            <source>Failed to stash changes</source>
            <translation>変更をスタッシュできませんでした</translation>
        </message>
        <message>
            <source>Could not move to trash: %1</source>
            <translation>ゴミ箱に移動できませんでした: %1</translation>
        </message>
        <message>
            <source>Could not move to trash: %1 and %2 more</source>
            <translation>ゴミ箱に移動できませんでした: %1 ほか %2 件</translation>
        </message>
        <message>
            <source>Cannot undo: detached HEAD</source>
            <translation>元に戻せません: HEAD が切り離されています</translation>
        </message>
        <message>
            <source>Cannot undo: invalid branch name</source>
            <translation>元に戻せません: ブランチ名が無効です</translation>
        </message>
        <message>
            <source>Invalid commit hash</source>
            <translation>コミットハッシュが無効です</translation>
        </message>
        <message>
            <source>Failed to revert commit</source>
            <translation>コミットを取り消せませんでした</translation>
        </message>
        <message>
            <source>Failed to pop stash</source>
            <translation>スタッシュを取り出せませんでした</translation>
        </message>
        <message>
            <source>Failed to apply stash</source>
            <translation>スタッシュを適用できませんでした</translation>
        </message>
        <message>
            <source>Commit message cannot be empty</source>
            <translation>コミットメッセージは空にできません</translation>
        </message>
        <message>
            <source>Commit message too long</source>
            <translation>コミットメッセージが長すぎます</translation>
        </message>
        <message>
            <source>Nothing staged to commit</source>
            <translation>コミットするステージ済みの変更がありません</translation>
        </message>
        <message>
            <source>Commit failed</source>
            <translation>コミットに失敗しました</translation>
        </message>
        <message>
            <source>Amend failed</source>
            <translation>コミットの修正に失敗しました</translation>
        </message>
        <message>
            <source>No remote configured</source>
            <translation>リモートが設定されていません</translation>
        </message>
        <message>
            <source>Fetch failed</source>
            <translation>フェッチに失敗しました</translation>
        </message>
        <message>
            <source>Pull failed</source>
            <translation>プルに失敗しました</translation>
        </message>
        <message>
            <source>Push failed</source>
            <translation>プッシュに失敗しました</translation>
        </message>
        <message>
            <source>Local changes are blocking the branch switch.</source>
            <translation>ローカルの変更がブランチの切り替えを妨げています。</translation>
        </message>
        <message>
            <source>Failed to switch branch</source>
            <translation>ブランチを切り替えられませんでした</translation>
        </message>
        <message>
            <source>Failed to delete branch</source>
            <translation>ブランチを削除できませんでした</translation>
        </message>
        <message>
            <source>Invalid base branch name</source>
            <translation>ベースブランチ名が無効です</translation>
        </message>
        <message>
            <source>Failed to create branch</source>
            <translation>ブランチを作成できませんでした</translation>
        </message>
        <message>
            <source>Worktree path must be within home directory</source>
            <translation>ワークツリーのパスはホームフォルダー内である必要があります</translation>
        </message>
        <message>
            <source>Cannot remove the main worktree</source>
            <translation>メインのワークツリーは削除できません</translation>
        </message>
        <message>
            <source>Failed to remove worktree</source>
            <translation>ワークツリーを削除できませんでした</translation>
        </message>
        <message>
            <source>Changes</source>
            <translation>変更</translation>
        </message>
        <message>
            <source>Branches</source>
            <translation>ブランチ</translation>
        </message>
        <message>
            <source>Worktrees</source>
            <translation>ワークツリー</translation>
        </message>
        <message>
            <source>Changes refreshed</source>
            <translation>変更を更新しました</translation>
        </message>
        <message>
            <source>Branches refreshed</source>
            <translation>ブランチを更新しました</translation>
        </message>
        <message>
            <source>Worktrees refreshed</source>
            <translation>ワークツリーを更新しました</translation>
        </message>
        <message>
            <source>No project selected</source>
            <translation>プロジェクトが選択されていません</translation>
        </message>
        <message>
            <source>Fetched from remote</source>
            <translation>リモートから取得しました</translation>
        </message>
        <message>
            <source>File staged</source>
            <translation>ファイルをステージしました</translation>
        </message>
        <message>
            <source>Failed to stage file</source>
            <translation>ファイルをステージできませんでした</translation>
        </message>
        <message>
            <source>File unstaged</source>
            <translation>ファイルのステージを解除しました</translation>
        </message>
        <message>
            <source>Failed to unstage file</source>
            <translation>ファイルのステージを解除できませんでした</translation>
        </message>
        <message>
            <source>Discard changes to "%1"?</source>
            <translation>「%1」への変更を破棄しますか？</translation>
        </message>
        <message>
            <source>Discard</source>
            <translation>破棄</translation>
        </message>
        <message>
            <source>Changes discarded</source>
            <translation>変更を破棄しました</translation>
        </message>
        <message>
            <source>Failed to discard changes</source>
            <translation>変更を破棄できませんでした</translation>
        </message>
        <message>
            <source>Stash %1</source>
            <translation>%1 をスタッシュ</translation>
        </message>
        <message>
            <source>Stash all changes</source>
            <translation>すべての変更をスタッシュ</translation>
        </message>
        <message>
            <source>Message (optional)</source>
            <translation>メッセージ（任意）</translation>
        </message>
        <message>
            <source>File stashed</source>
            <translation>ファイルをスタッシュしました</translation>
        </message>
        <message>
            <source>Changes stashed</source>
            <translation>変更をスタッシュしました</translation>
        </message>
        <message>
            <source>Failed to stash</source>
            <translation>スタッシュできませんでした</translation>
        </message>
        <message>
            <source>All files staged</source>
            <translation>すべてのファイルをステージしました</translation>
        </message>
        <message>
            <source>Failed to stage all</source>
            <translation>すべてをステージできませんでした</translation>
        </message>
        <message>
            <source>All files unstaged</source>
            <translation>すべてのファイルのステージを解除しました</translation>
        </message>
        <message>
            <source>Failed to unstage all</source>
            <translation>すべてのステージを解除できませんでした</translation>
        </message>
        <message>
            <source>Discard all unstaged changes?</source>
            <translation>ステージされていない変更をすべて破棄しますか？</translation>
        </message>
        <message>
            <source>Tracked files go back to their last committed state (not undoable). Untracked files are moved to the Trash.</source>
            <translation>追跡中のファイルは最後にコミットされた状態に戻ります（元に戻せません）。追跡されていないファイルはゴミ箱に移動されます。</translation>
        </message>
        <message>
            <source>Discard All</source>
            <translation>すべて破棄</translation>
        </message>
        <message>
            <source>All unstaged changes discarded</source>
            <translation>ステージされていない変更をすべて破棄しました</translation>
        </message>
        <message>
            <source>Undo the last commit?</source>
            <translation>最後のコミットを取り消しますか？</translation>
        </message>
        <message>
            <source>Its changes stay staged.</source>
            <translation>その変更はステージされたままになります。</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>取り消す</translation>
        </message>
        <message>
            <source>Commit undone, changes kept staged</source>
            <translation>コミットを取り消しました。変更はステージされたままです</translation>
        </message>
        <message>
            <source>Failed to undo commit</source>
            <translation>コミットを取り消せませんでした</translation>
        </message>
        <message>
            <source>Revert commit %1?</source>
            <translation>コミット %1 を取り消しますか？</translation>
        </message>
        <message>
            <source>A new commit will undo its changes.</source>
            <translation>新しいコミットがその変更を取り消します。</translation>
        </message>
        <message>
            <source>Revert</source>
            <translation>取り消す</translation>
        </message>
        <message>
            <source>Commit %1 reverted</source>
            <translation>コミット %1 を取り消しました</translation>
        </message>
        <message>
            <source>Drop %1?</source>
            <translation>%1 を削除しますか？</translation>
        </message>
        <message>
            <source>Drop</source>
            <translation>削除</translation>
        </message>
        <message>
            <source>Stash dropped</source>
            <translation>スタッシュを削除しました</translation>
        </message>
        <message>
            <source>Failed to drop stash</source>
            <translation>スタッシュを削除できませんでした</translation>
        </message>
        <message>
            <source>Popped with conflicts - stash kept</source>
            <translation>競合ありで取り出しました - スタッシュは残っています</translation>
        </message>
        <message>
            <source>Applied with conflicts - resolve manually</source>
            <translation>競合ありで適用しました - 手動で解決してください</translation>
        </message>
        <message>
            <source>Stash popped</source>
            <translation>スタッシュを取り出しました</translation>
        </message>
        <message>
            <source>Stash applied</source>
            <translation>スタッシュを適用しました</translation>
        </message>
        <message>
            <source>Enter a commit message</source>
            <translation>コミットメッセージを入力してください</translation>
        </message>
        <message>
            <source>Auto-staged all changes</source>
            <translation>すべての変更を自動でステージしました</translation>
        </message>
        <message>
            <source>No staged changes after auto-stage</source>
            <translation>自動ステージ後もステージされた変更はありません</translation>
        </message>
        <message>
            <source>No staged changes</source>
            <translation>ステージされた変更はありません</translation>
        </message>
        <message>
            <source>Changes committed</source>
            <translation>変更をコミットしました</translation>
        </message>
        <message>
            <source>Amend the last commit?</source>
            <translation>最後のコミットを修正しますか？</translation>
        </message>
        <message>
            <source>Amend</source>
            <translation>修正</translation>
        </message>
        <message>
            <source>Commit amended</source>
            <translation>コミットを修正しました</translation>
        </message>
        <message>
            <source>Pushed to remote</source>
            <translation>リモートへプッシュしました</translation>
        </message>
        <message>
            <source>Pulled from remote</source>
            <translation>リモートからプルしました</translation>
        </message>
        <message>
            <source>Stash them (untracked files included) and switch to "%1"?</source>
            <translation>変更を（未追跡ファイルも含めて）スタッシュして「%1」に切り替えますか？</translation>
        </message>
        <message>
            <source>Stash and Switch</source>
            <translation>スタッシュして切り替え</translation>
        </message>
        <message>
            <source>Auto-stash before switching to %1</source>
            <translation>%1 に切り替える前の自動スタッシュ</translation>
        </message>
        <message>
            <source>Switched to %1</source>
            <translation>%1 に切り替えました</translation>
        </message>
        <message>
            <source>Delete branch "%1"?</source>
            <translation>ブランチ「%1」を削除しますか？</translation>
        </message>
        <message>
            <source>Deleted %1</source>
            <translation>%1 を削除しました</translation>
        </message>
        <message>
            <source>"%1" is not fully merged.</source>
            <translation>「%1」は完全にはマージされていません。</translation>
        </message>
        <message>
            <source>Delete it anyway?</source>
            <translation>それでも削除しますか？</translation>
        </message>
        <message>
            <source>Force Delete</source>
            <translation>強制削除</translation>
        </message>
        <message>
            <source>Remove the worktree at "%1"?</source>
            <translation>「%1」のワークツリーを削除しますか？</translation>
        </message>
        <message>
            <source>Worktree removed</source>
            <translation>ワークツリーを削除しました</translation>
        </message>
        <message>
            <source>The worktree has local changes.</source>
            <translation>ワークツリーにローカルの変更があります。</translation>
        </message>
        <message>
            <source>Remove it anyway?</source>
            <translation>それでも削除しますか？</translation>
        </message>
        <message>
            <source>Force Remove</source>
            <translation>強制削除</translation>
        </message>
        <message>
            <source>Enter a branch name</source>
            <translation>ブランチ名を入力してください</translation>
        </message>
        <message>
            <source>Created and switched to %1</source>
            <translation>%1 を作成して切り替えました</translation>
        </message>
        <message>
            <source>Created %1</source>
            <translation>%1 を作成しました</translation>
        </message>
        <message>
            <source>Failed to resolve conflict</source>
            <translation>競合を解決できませんでした</translation>
        </message>
        <message>
            <source>Conflict resolved and staged</source>
            <translation>競合を解決してステージしました</translation>
        </message>
        <message>
            <source>Hunk staged</source>
            <translation>ハンクをステージしました</translation>
        </message>
        <message>
            <source>Failed to stage hunk</source>
            <translation>ハンクをステージできませんでした</translation>
        </message>
        <message>
            <source>Hunk unstaged</source>
            <translation>ハンクのステージを取り消しました</translation>
        </message>
        <message>
            <source>Failed to unstage hunk</source>
            <translation>ハンクのステージを取り消せませんでした</translation>
        </message>
        <message>
            <source>Hunk discarded</source>
            <translation>ハンクを破棄しました</translation>
        </message>
        <message>
            <source>Failed to discard hunk</source>
            <translation>ハンクを破棄できませんでした</translation>
        </message>
        <message>
            <source>Failed to apply hunk</source>
            <translation>ハンクを適用できませんでした</translation>
        </message>
        <message>
            <source>Commit %1</source>
            <translation>コミット %1</translation>
        </message>
        <message>
            <source>Folder entry - no line diff available</source>
            <translation>フォルダー項目 - 行単位の差分はありません</translation>
        </message>
        <message>
            <source>Binary file - cannot display diff</source>
            <translation>バイナリファイル - 差分を表示できません</translation>
        </message>
        <message>
            <source>Discard this hunk?</source>
            <translation>このハンクを破棄しますか？</translation>
        </message>
        <message>
            <source>%1 commit last year</source>
            <translation>昨年のコミット %1 件</translation>
        </message>
        <message>
            <source>%1 commits last year</source>
            <translation>昨年のコミット %1 件</translation>
        </message>
        <message>
            <source>%1 commit on %2</source>
            <translation>%2 のコミット %1 件</translation>
        </message>
        <message>
            <source>%1 commits on %2</source>
            <translation>%2 のコミット %1 件</translation>
        </message>
        <message>
            <source>%1 commits in the last year</source>
            <translation>過去1年間のコミット %1 件</translation>
        </message>
        <message>
            <source>Activity</source>
            <translation>アクティビティ</translation>
        </message>
        <message>
            <source>Committing…</source>
            <translation>コミット中…</translation>
        </message>
        <message>
            <source>No upstream</source>
            <translation>アップストリームなし</translation>
        </message>
        <message>
            <source>%1 (current)</source>
            <translation>%1（現在）</translation>
        </message>
        <message>
            <source>New Branch</source>
            <translation>新しいブランチ</translation>
        </message>
        <message>
            <source>Branch name</source>
            <translation>ブランチ名</translation>
        </message>
        <message>
            <source>From</source>
            <translation>作成元</translation>
        </message>
        <message>
            <source>Switch to the new branch</source>
            <translation>新しいブランチに切り替える</translation>
        </message>
        <message>
            <source>Create</source>
            <translation>作成</translation>
        </message>
        <message>
            <source>Creating…</source>
            <translation>作成中…</translation>
        </message>
        <message>
            <source>Current branch</source>
            <translation>現在のブランチ</translation>
        </message>
        <message>
            <source>Switch to %1</source>
            <translation>%1 に切り替える</translation>
        </message>
        <message>
            <source>detached</source>
            <translation>デタッチ</translation>
        </message>
        <message>
            <source>Loading branches…</source>
            <translation>ブランチを読み込み中…</translation>
        </message>
        <message>
            <source>No branches found</source>
            <translation>ブランチが見つかりません</translation>
        </message>
        <message>
            <source>Not a git repository?</source>
            <translation>Git リポジトリではありませんか？</translation>
        </message>
        <message>
            <source>Local Branches</source>
            <translation>ローカルブランチ</translation>
        </message>
        <message>
            <source>Remote Branches</source>
            <translation>リモートブランチ</translation>
        </message>
        <message>
            <source>Delete branch</source>
            <translation>ブランチを削除</translation>
        </message>
        <message>
            <source>No worktrees</source>
            <translation>ワークツリーがありません</translation>
        </message>
        <message>
            <source>Add a worktree to work on multiple branches</source>
            <translation>複数のブランチで作業するにはワークツリーを追加します</translation>
        </message>
        <message>
            <source>Loading worktrees…</source>
            <translation>ワークツリーを読み込み中…</translation>
        </message>
        <message>
            <source>main</source>
            <translation>main</translation>
        </message>
        <message>
            <source>Remove worktree</source>
            <translation>ワークツリーを削除</translation>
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
            <translation>%1 行追加、%2 行削除</translation>
        </message>
        <message>
            <source>Loading conflict…</source>
            <translation>競合を読み込み中…</translation>
        </message>
        <message>
            <source>Base</source>
            <translation>ベース</translation>
        </message>
        <message>
            <source>Ours</source>
            <translation>自分側</translation>
        </message>
        <message>
            <source>Theirs</source>
            <translation>相手側</translation>
        </message>
        <message>
            <source>Resolved</source>
            <translation>解決後</translation>
        </message>
        <message>
            <source>Resolved content</source>
            <translation>解決後の内容</translation>
        </message>
        <message>
            <source>Use Base</source>
            <translation>ベースを使用</translation>
        </message>
        <message>
            <source>Use Ours</source>
            <translation>自分側を使用</translation>
        </message>
        <message>
            <source>Use Theirs</source>
            <translation>相手側を使用</translation>
        </message>
        <message>
            <source>Mark Resolved</source>
            <translation>解決済みにする</translation>
        </message>
        <message>
            <source>staged</source>
            <translation>ステージ済み</translation>
        </message>
        <message>
            <source>unstaged</source>
            <translation>未ステージ</translation>
        </message>
        <message>
            <source>untracked</source>
            <translation>未追跡</translation>
        </message>
        <message>
            <source>conflict</source>
            <translation>競合</translation>
        </message>
        <message>
            <source>commit</source>
            <translation>コミット</translation>
        </message>
        <message>
            <source>stash</source>
            <translation>スタッシュ</translation>
        </message>
        <message>
            <source>Hunk %1 (L%2→%3)</source>
            <translation>ハンク %1 (L%2→%3)</translation>
        </message>
        <message>
            <source>Hunk %1</source>
            <translation>ハンク %1</translation>
        </message>
        <message>
            <source>New file</source>
            <translation>新規ファイル</translation>
        </message>
        <message>
            <source>Before</source>
            <translation>変更前</translation>
        </message>
        <message>
            <source>After</source>
            <translation>変更後</translation>
        </message>
        <message>
            <source>Close diff</source>
            <translation>差分を閉じる</translation>
        </message>
        <message>
            <source>Search in diff</source>
            <translation>差分内を検索</translation>
        </message>
        <message>
            <source>Hide context</source>
            <translation>コンテキストを隠す</translation>
        </message>
        <message>
            <source>No hunks</source>
            <translation>ハンクなし</translation>
        </message>
        <message>
            <source>Hunk</source>
            <translation>ハンク</translation>
        </message>
        <message>
            <source>Stage Hunk</source>
            <translation>ハンクをステージ</translation>
        </message>
        <message>
            <source>Unstage Hunk</source>
            <translation>ハンクのステージを解除</translation>
        </message>
        <message>
            <source>Discard Hunk</source>
            <translation>ハンクを破棄</translation>
        </message>
        <message>
            <source>Loading diff…</source>
            <translation>差分を読み込み中…</translation>
        </message>
        <message>
            <source>(no file)</source>
            <translation>（ファイルなし）</translation>
        </message>
        <message>
            <source>Tracking %1</source>
            <translation>%1 を追跡中</translation>
        </message>
        <message>
            <source>No upstream configured (showing local commits)</source>
            <translation>アップストリーム未設定（ローカルのコミットを表示）</translation>
        </message>
        <message>
            <source>No tracking branch configured</source>
            <translation>追跡ブランチが設定されていません</translation>
        </message>
        <message>
            <source>Merge</source>
            <translation>マージ</translation>
        </message>
        <message>
            <source>Staged</source>
            <translation>ステージ済み</translation>
        </message>
        <message>
            <source>Outgoing</source>
            <translation>送信</translation>
        </message>
        <message>
            <source>Local</source>
            <translation>ローカル</translation>
        </message>
        <message>
            <source>Incoming</source>
            <translation>受信</translation>
        </message>
        <message>
            <source>Working tree is clean and up to date</source>
            <translation>作業ツリーはクリーンで最新です</translation>
        </message>
        <message>
            <source>Working tree is clean</source>
            <translation>作業ツリーはクリーンです</translation>
        </message>
        <message>
            <source>Merge Changes</source>
            <translation>マージの変更</translation>
        </message>
        <message>
            <source>Working Tree</source>
            <translation>作業ツリー</translation>
        </message>
        <message>
            <source>Staged Changes</source>
            <translation>ステージ済みの変更</translation>
        </message>
        <message>
            <source>Outgoing Commits</source>
            <translation>送信するコミット</translation>
        </message>
        <message>
            <source>Local Commits</source>
            <translation>ローカルのコミット</translation>
        </message>
        <message>
            <source>Ahead of %1</source>
            <translation>%1 より先行</translation>
        </message>
        <message>
            <source>No upstream configured</source>
            <translation>アップストリーム未設定</translation>
        </message>
        <message>
            <source>Incoming Commits</source>
            <translation>受信するコミット</translation>
        </message>
        <message>
            <source>Behind %1</source>
            <translation>%1 より遅れ</translation>
        </message>
        <message>
            <source>Stashes</source>
            <translation>スタッシュ</translation>
        </message>
        <message>
            <source>Discard all unstaged changes</source>
            <translation>ステージされていない変更をすべて破棄</translation>
        </message>
        <message>
            <source>Stage all</source>
            <translation>すべてステージ</translation>
        </message>
        <message>
            <source>Unstage all</source>
            <translation>すべてのステージを解除</translation>
        </message>
        <message>
            <source>Undo last commit (keep changes staged)</source>
            <translation>最後のコミットを取り消す（変更はステージ済みのまま）</translation>
        </message>
        <message>
            <source>Loading changes…</source>
            <translation>変更を読み込み中…</translation>
        </message>
        <message>
            <source>No changes</source>
            <translation>変更なし</translation>
        </message>
        <message>
            <source>Hide description</source>
            <translation>説明を隠す</translation>
        </message>
        <message>
            <source>Add description</source>
            <translation>説明を追加</translation>
        </message>
        <message>
            <source>Stage all local changes before committing</source>
            <translation>コミット前にローカルの変更をすべてステージ</translation>
        </message>
        <message>
            <source>Commit only what is already staged</source>
            <translation>ステージ済みのものだけをコミット</translation>
        </message>
        <message>
            <source>Pull from remote</source>
            <translation>リモートからプル</translation>
        </message>
        <message>
            <source>Pull from origin (no upstream configured)</source>
            <translation>origin からプル（アップストリーム未設定）</translation>
        </message>
        <message>
            <source>Commit</source>
            <translation>コミット</translation>
        </message>
        <message>
            <source>Commit message</source>
            <translation>コミットメッセージ</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>説明</translation>
        </message>
        <message>
            <source>Auto-stage</source>
            <translation>自動ステージ</translation>
        </message>
        <message>
            <source>Fetch from remote</source>
            <translation>リモートから取得</translation>
        </message>
        <message>
            <source>Clear commit message</source>
            <translation>コミットメッセージを消去</translation>
        </message>
        <message>
            <source>Commit (Ctrl+Return)</source>
            <translation>コミット（Ctrl+Return）</translation>
        </message>
        <message>
            <source>More commit options</source>
            <translation>その他のコミットオプション</translation>
        </message>
        <message>
            <source>Commit &amp; Push</source>
            <translation>コミットしてプッシュ</translation>
        </message>
        <message>
            <source>Amend Last Commit</source>
            <translation>最後のコミットを修正</translation>
        </message>
        <message>
            <source>Select source control view</source>
            <translation>ソース管理のビューを選択</translation>
        </message>
        <message>
            <source>Refresh</source>
            <translation>更新</translation>
        </message>
        <message>
            <source>Expanded</source>
            <translation>展開</translation>
        </message>
        <message>
            <source>Collapsed</source>
            <translation>折りたたみ</translation>
        </message>
        <message>
            <source>renamed from %1</source>
            <translation>%1 から名前変更</translation>
        </message>
        <message>
            <source>Discard changes</source>
            <translation>変更を破棄</translation>
        </message>
        <message>
            <source>Stash file</source>
            <translation>ファイルをスタッシュ</translation>
        </message>
        <message>
            <source>Unstage file</source>
            <translation>ファイルのステージを解除</translation>
        </message>
        <message>
            <source>Stage file</source>
            <translation>ファイルをステージ</translation>
        </message>
        <message>
            <source>Open File</source>
            <translation>ファイルを開く</translation>
        </message>
        <message>
            <source>Revert this commit</source>
            <translation>このコミットを打ち消す</translation>
        </message>
        <message>
            <source>Pop</source>
            <translation>ポップ</translation>
        </message>
        <message>
            <source>Binary file (%1 bytes)</source>
            <translation>バイナリファイル（%1 バイト）</translation>
        </message>
        <message>
            <source>(Does not exist in this version)</source>
            <translation>（このバージョンには存在しません）</translation>
        </message>
        <message>
            <source>Cannot write the resolved file</source>
            <translation>解決したファイルを書き込めません</translation>
        </message>
        <message>
            <source>%1 · automatic fetch off (%2)</source>
            <translation>%1 · 自動フェッチはオフ（%2）</translation>
        </message>
        <message>
            <source>Cannot read this conflict</source>
            <translation>この競合を読み込めません</translation>
        </message>
        <message>
            <source>Its unstaged changes in the working tree are thrown away too: the file goes back to the last commit. This cannot be undone.</source>
            <translation>作業ツリーにあるステージされていない変更も破棄され、ファイルは最後のコミットの状態に戻ります。この操作は取り消せません。</translation>
        </message>
        <message>
            <source>merge commit: changes against its first parent %1</source>
            <translation>マージコミット：最初の親 %1 との差分</translation>
        </message>
        <message>
            <source>This folder is not a git repository</source>
            <translation>このフォルダは git リポジトリではありません</translation>
        </message>
        <message>
            <source>Bisect in progress</source>
            <translation>bisect 実行中</translation>
        </message>
        <message>
            <source>Rebasing %1</source>
            <translation>%1 をリベース中</translation>
        </message>
        <message>
            <source>Rebase in progress</source>
            <translation>リベース中</translation>
        </message>
        <message>
            <source>Nothing to stage in the submodule %1: its changes are inside it. Commit them in the submodule first.</source>
            <translation>サブモジュール %1 にステージするものはありません。変更はその内部にあります。先にサブモジュール内でコミットしてください。</translation>
        </message>
        <message>
            <source>%1 is a submodule: discard its changes inside the submodule itself.</source>
            <translation>%1 はサブモジュールです。変更はサブモジュール内で破棄してください。</translation>
        </message>
        <message>
            <source>%1 is a link to a file outside the project: it is not opened</source>
            <translation>%1 はプロジェクト外のファイルへのリンクです。開きません</translation>
        </message>
        <message>
            <source>1 commit on the detached HEAD is on no branch: after switching to "%1" only git's reflog still finds it. Create a branch first to keep it.</source>
            <translation>デタッチされた HEAD 上の 1 件のコミットはどのブランチにもありません。「%1」に切り替えると git の reflog でしか見つけられなくなります。残すには先にブランチを作成してください。</translation>
        </message>
        <message>
            <source>%1 commits on the detached HEAD are on no branch: after switching to "%2" only git's reflog still finds them. Create a branch first to keep them.</source>
            <translation>デタッチされた HEAD 上の %1 件のコミットはどのブランチにもありません。「%2」に切り替えると git の reflog でしか見つけられなくなります。残すには先にブランチを作成してください。</translation>
        </message>
        <message>
            <source>Leave commits behind?</source>
            <translation>コミットを置き去りにしますか？</translation>
        </message>
        <message>
            <source>Switch Anyway</source>
            <translation>それでも切り替える</translation>
        </message>
        <message>
            <source>Local changes are blocking the branch switch: a stash cannot take those of the submodule %1. Commit or discard them inside it first.</source>
            <translation>ローカルの変更がブランチの切り替えを妨げています。サブモジュール %1 の変更はスタッシュできません。先にその中でコミットするか破棄してください。</translation>
        </message>
        <message>
            <source>The name of %1 is not valid UTF-8: it cannot be opened here</source>
            <translation>%1 の名前は有効な UTF-8 ではありません。ここでは開けません</translation>
        </message>
        <message>
            <source>The name of %1 is not valid UTF-8: it cannot be moved to the trash from here</source>
            <translation>%1 の名前は有効な UTF-8 ではありません。ここからゴミ箱に移動できません</translation>
        </message>
        <message>
            <source>Working</source>
            <comment>git: the working tree's changed files</comment>
            <translation>変更</translation>
        </message>
        <message>
            <source>The rename is undone: "%1" comes back as the last commit has it, and "%2" is unstaged and moved to the Trash, where you can put it back.</source>
            <translation>名前の変更を取り消します。「%1」は前回のコミットの状態に戻り、「%2」はステージが解除されてゴミ箱に移動されます（ゴミ箱から元に戻せます）。</translation>
        </message>
        <message>
            <source>It is new since the last commit: it is unstaged and the file is moved to the Trash, where you can put it back.</source>
            <translation>前回のコミット以降に追加されたファイルです。ステージが解除され、ファイルはゴミ箱に移動されます（ゴミ箱から元に戻せます）。</translation>
        </message>
        <message>
            <source>Resolve the conflicts first: %1 still in conflict. Auto-stage never takes a conflicted file as resolved: open each one and mark it resolved.</source>
            <translation>先に競合を解決してください：%1 はまだ競合しています。自動ステージは競合中のファイルを解決済みとして扱いません。それぞれを開いて解決済みにしてください。</translation>
        </message>
        <message>
            <source>Mark "%1" resolved with conflict markers in it?</source>
            <translation>競合マーカーが残ったまま「%1」を解決済みにしますか？</translation>
        </message>
        <message>
            <source>From line %1 the text still holds git's conflict markers (&lt;&lt;&lt;&lt;&lt;&lt;&lt;, ======= and &gt;&gt;&gt;&gt;&gt;&gt;&gt;). Marked resolved, they are staged as they stand and go into the next commit.</source>
            <translation>%1 行目以降に git の競合マーカー（&lt;&lt;&lt;&lt;&lt;&lt;&lt;、=======、&gt;&gt;&gt;&gt;&gt;&gt;&gt;）が残っています。解決済みにすると、マーカーはそのままステージされ、次のコミットに含まれます。</translation>
        </message>
        <message>
            <source>Merging %1</source>
            <translation>%1 をマージ中</translation>
        </message>
        <message>
            <source>Merge in progress</source>
            <translation>マージ中</translation>
        </message>
        <message>
            <source>A rebase is under way: Commit makes no commit of its own now. Continue it (git rebase --continue) or abort it (git rebase --abort) in a terminal.</source>
            <translation>リベースの途中です。今は「コミット」で独自のコミットは作られません。ターミナルでリベースを続行（git rebase --continue）または中止（git rebase --abort）してください。</translation>
        </message>
        <message>
            <source>What is staged now goes into the last commit too. If you entered a message, it replaces the previous commit message.</source>
            <translation>今ステージされている内容も最後のコミットに含まれます。メッセージを入力した場合は、以前のコミットメッセージが置き換えられます。</translation>
        </message>
        <message>
            <source>%1 and %2 more</source>
            <translation>%1 ほか %2 件</translation>
        </message>
        <message>
            <source>Removing it anyway deletes the changes and untracked files in it for good; they do not go to the Trash: %1</source>
            <translation>それでも削除すると、その中の変更と追跡されていないファイルは完全に削除され、ゴミ箱には移動されません：%1</translation>
        </message>
        <message>
            <source>Not available locally: this partial clone has not downloaded it yet. Run git in a terminal to download it, for example git show.</source>
            <translation>ローカルにありません。この部分クローンはまだダウンロードしていません。ターミナルで git を実行してダウンロードしてください（例: git show）。</translation>
        </message>
        <message>
            <source>Your changes to %1 would be overwritten: commit or stash them first, then try again.</source>
            <translation>%1 への変更が上書きされます。先にコミットするかスタッシュしてから、もう一度お試しください。</translation>
        </message>
        <message>
            <source>The untracked files %1 would be overwritten: move or delete them first, then try again.</source>
            <translation>追跡されていないファイル %1 が上書きされます。先に移動するか削除してから、もう一度お試しください。</translation>
        </message>
        <message>
            <source>The remote closed the connection before it answered. Check its address and that its server is reachable, then try again.</source>
            <translation>リモートが応答する前に接続を閉じました。アドレスとサーバーに接続できるかを確認してから、もう一度お試しください。</translation>
        </message>
        <message>
            <source>The remote could not be read. Check its address and that you may read it, then try again.</source>
            <translation>リモートを読み取れませんでした。アドレスと読み取り権限があるかを確認してから、もう一度お試しください。</translation>
        </message>
        <message>
            <source>Git printed more than the panel reads, so it was stopped before it finished. Run the same command in a terminal to see all of it.</source>
            <translation>Git の出力がパネルで読み取れる量を超えたため、完了前に停止しました。すべてを見るには、同じコマンドをターミナルで実行してください。</translation>
        </message>
        <message>
            <source>Could not fetch from %1: %2</source>
            <translation>%1 からフェッチできませんでした: %2</translation>
        </message>
        <message>
            <source>"%1"</source>
            <translation>「%1」</translation>
        </message>
        <message>
            <source>"%1" at %2</source>
            <translation>「%1」(%2)</translation>
        </message>
        <message>
            <source>Could not pull from %1: %2</source>
            <translation>%1 からプルできませんでした: %2</translation>
        </message>
        <message>
            <source>Could not push to %1: %2</source>
            <translation>%1 にプッシュできませんでした: %2</translation>
        </message>
        <message>
            <source>The list did not show %1 yet. Look the changes over, then commit again.</source>
            <translation>一覧にはまだ %1 が表示されていませんでした。変更を確認してから、もう一度コミットしてください。</translation>
        </message>
    </context>
</TS>
