<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>The MiniMax API key could not be saved in the keyring.</source>
            <translation>MiniMax の API キーをキーリングに保存できませんでした。</translation>
        </message>
        <message>
            <source>No cookie was found in the pasted text.</source>
            <translation>貼り付けたテキストに Cookie が見つかりませんでした。</translation>
        </message>
        <message>
            <source>The MiniMax cookie could not be saved in the keyring.</source>
            <translation>MiniMax の Cookie をキーリングに保存できませんでした。</translation>
        </message>
        <message>
            <source>The saved MiniMax key or cookie could not be removed from the keyring.</source>
            <translation>保存済みの MiniMax キーまたは Cookie をキーリングから削除できませんでした。</translation>
        </message>
        <message>
            <source>MiniMax reported no usage windows</source>
            <translation>MiniMax から使用量の枠が報告されませんでした</translation>
        </message>
        <message>
            <source>5h limit</source>
            <translation>5時間の上限</translation>
        </message>
        <message>
            <source>Weekly limit</source>
            <translation>週間の上限</translation>
        </message>
    </context>
</TS>
