<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hant">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>This file is too large to edit here</source>
            <translation>此檔案太大，無法在此編輯</translation>
        </message>
        <message>
            <source>It is %1. Open it in its default app instead.</source>
            <translation>大小為 %1。請改用其預設 App 開啟。</translation>
        </message>
        <message>
            <source>This looks like a binary file</source>
            <translation>這看起來是二進位檔案</translation>
        </message>
        <message>
            <source>It can't be shown as text. Open it in its default app instead.</source>
            <translation>無法顯示為文字。請改用其預設 App 開啟。</translation>
        </message>
        <message>
            <source>Not UTF-8</source>
            <translation>不是 UTF-8</translation>
        </message>
        <message>
            <source>UTF-8 with BOM</source>
            <translation>UTF-8（含 BOM）</translation>
        </message>
        <message>
            <source>Line numbers</source>
            <translation>行號</translation>
        </message>
        <message>
            <source>Unfold (Ctrl+Alt+])</source>
            <translation>展開 (Ctrl+Alt+])</translation>
        </message>
        <message>
            <source>Close %1 (Ctrl+W)</source>
            <translation>關閉 %1 (Ctrl+W)</translation>
        </message>
        <message>
            <source>Ctrl+Tab next file, Ctrl+Shift+Tab previous</source>
            <translation>Ctrl+Tab 下一個檔案，Ctrl+Shift+Tab 上一個</translation>
        </message>
        <message>
            <source>Close Others</source>
            <translation>關閉其他</translation>
        </message>
        <message>
            <source>Close All</source>
            <translation>全部關閉</translation>
        </message>
        <message>
            <source>Deleted on disk</source>
            <translation>已在磁碟上刪除</translation>
        </message>
        <message>
            <source>Another app deleted this file.</source>
            <translation>另一個 App 刪除了此檔案。</translation>
        </message>
        <message>
            <source>Another app deleted this file</source>
            <translation>另一個 App 刪除了此檔案</translation>
        </message>
        <message>
            <source>Changed on disk</source>
            <translation>已在磁碟上變更</translation>
        </message>
        <message>
            <source>Read only</source>
            <translation>唯讀</translation>
        </message>
        <message>
            <source>Wrap Lines</source>
            <translation>自動換行</translation>
        </message>
        <message>
            <source>Find (Ctrl+F)</source>
            <translation>尋找 (Ctrl+F)</translation>
        </message>
        <message>
            <source>Open in Default App</source>
            <translation>在預設 App 中打開</translation>
        </message>
        <message>
            <source>Save (Ctrl+S)</source>
            <translation>儲存 (Ctrl+S)</translation>
        </message>
        <message>
            <source>Close All Editors</source>
            <translation>關閉所有編輯器</translation>
        </message>
        <message>
            <source>On</source>
            <translation>開啟</translation>
        </message>
        <message>
            <source>No application can open this file</source>
            <translation>沒有應用程式可以打開此檔案</translation>
        </message>
        <message>
            <source>Ln %1, Col %2</source>
            <translation>行 %1，欄 %2</translation>
        </message>
        <message>
            <source>%1 selected</source>
            <translation>已選取 %1</translation>
        </message>
        <message>
            <source>Go to Line (Ctrl+L)</source>
            <translation>前往行 (Ctrl+L)</translation>
        </message>
        <message>
            <source>Go to line</source>
            <translation>前往行</translation>
        </message>
        <message>
            <source>Loading</source>
            <translation>正在載入</translation>
        </message>
        <message>
            <source>This file could not be opened</source>
            <translation>無法開啟此檔案</translation>
        </message>
        <message>
            <source>Open in Default App</source>
            <translation>在預設 App 中開啟</translation>
        </message>
        <message>
            <source>Edit as Text</source>
            <translation>以文字編輯</translation>
        </message>
        <message>
            <source>No application can open this file</source>
            <translation>沒有應用程式可以開啟此檔案</translation>
        </message>
        <message>
            <source>Line</source>
            <translation>行</translation>
        </message>
        <message>
            <source>Line number</source>
            <translation>行號</translation>
        </message>
        <message>
            <source>Find</source>
            <translation>尋找</translation>
        </message>
        <message>
            <source>Previous</source>
            <translation>上一個</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>下一個</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>完成</translation>
        </message>
        <message>
            <source>Replace</source>
            <translation>取代</translation>
        </message>
        <message>
            <source>Replace All</source>
            <translation>全部取代</translation>
        </message>
        <message>
            <source>This file has lines too long to edit here</source>
            <translation>此檔案的行太長，無法在此編輯</translation>
        </message>
        <message>
            <source>Its longest line has %1 characters. Open it in its default app instead.</source>
            <translation>最長的一行有 %1 個字元。請改用其預設 App 開啟。</translation>
        </message>
        <message>
            <source>No results</source>
            <translation>無結果</translation>
        </message>
        <message>
            <source>Another app changed "%1"</source>
            <translation>另一個 App 更改了「%1」</translation>
        </message>
        <message>
            <source>Saving now replaces its version with yours.</source>
            <translation>現在儲存會用你的版本取代它的版本。</translation>
        </message>
        <message>
            <source>Keep Mine</source>
            <translation>保留我的</translation>
        </message>
        <message>
            <source>Take Theirs</source>
            <translation>採用他們的</translation>
        </message>
        <message>
            <source>Compare</source>
            <translation>比較</translation>
        </message>
        <message>
            <source>The marks show where your text differs from the file on disk</source>
            <translation>標記顯示你的文字與磁碟上的檔案不同之處</translation>
        </message>
        <message>
            <source>Another app changed this file. Saving asks which version to keep.</source>
            <translation>另一個 App 更改了此檔案。儲存時會詢問要保留哪個版本。</translation>
        </message>
        <message>
            <source>Save "%1" As</source>
            <translation>將「%1」另存新檔</translation>
        </message>
        <message>
            <source>Its folder no longer exists. Enter a path in the project; missing folders are made.</source>
            <translation>它所在的資料夾已不存在。請輸入專案中的路徑；缺少的資料夾會被建立。</translation>
        </message>
        <message>
            <source>Path in the project</source>
            <translation>專案中的路徑</translation>
        </message>
    </context>
</TS>
