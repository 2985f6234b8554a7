<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>The MiniMax API key could not be saved in the keyring.</source>
            <translation>MiniMax API 키를 키링에 저장하지 못했습니다.</translation>
        </message>
        <message>
            <source>No cookie was found in the pasted text.</source>
            <translation>붙여 넣은 텍스트에서 쿠키를 찾지 못했습니다.</translation>
        </message>
        <message>
            <source>The MiniMax cookie could not be saved in the keyring.</source>
            <translation>MiniMax 쿠키를 키링에 저장하지 못했습니다.</translation>
        </message>
        <message>
            <source>The saved MiniMax key or cookie could not be removed from the keyring.</source>
            <translation>저장된 MiniMax 키 또는 쿠키를 키링에서 삭제하지 못했습니다.</translation>
        </message>
        <message>
            <source>MiniMax reported no usage windows</source>
            <translation>MiniMax가 사용량 구간을 보고하지 않았습니다</translation>
        </message>
        <message>
            <source>5h limit</source>
            <translation>5시간 한도</translation>
        </message>
        <message>
            <source>Weekly limit</source>
            <translation>주간 한도</translation>
        </message>
    </context>
</TS>
