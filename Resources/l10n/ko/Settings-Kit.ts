<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Nothing saved: the field holds only spaces.</source>
            <translation>저장되지 않음: 필드에 공백만 있습니다.</translation>
        </message>
        <message>
            <source>Nothing saved: no value was found in the pasted text.</source>
            <translation>저장되지 않음: 붙여 넣은 텍스트에서 값을 찾지 못했습니다.</translation>
        </message>
        <message>
            <source>Not saved: the keyring refused it. The text is still in the field.</source>
            <translation>저장되지 않음: 키링이 거부했습니다. 텍스트는 필드에 그대로 있습니다.</translation>
        </message>
    </context>
</TS>
