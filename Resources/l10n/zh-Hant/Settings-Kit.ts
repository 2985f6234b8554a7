<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hant">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Nothing saved: the field holds only spaces.</source>
            <translation>未儲存：此欄位只有空格。</translation>
        </message>
        <message>
            <source>Nothing saved: no value was found in the pasted text.</source>
            <translation>未儲存：貼上的文字中找不到值。</translation>
        </message>
        <message>
            <source>Not saved: the keyring refused it. The text is still in the field.</source>
            <translation>未儲存：鑰匙圈拒絕了。文字仍在欄位中。</translation>
        </message>
    </context>
</TS>
