<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Nothing saved: the field holds only spaces.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Nothing saved: no value was found in the pasted text.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Not saved: the keyring refused it. The text is still in the field.</source>
            <translation type="unfinished" />
        </message>
    </context>
</TS>
