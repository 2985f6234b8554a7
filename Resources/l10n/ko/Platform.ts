<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>The file “%1” could not be saved.</source>
            <translation>파일 “%1”을(를) 저장할 수 없습니다.</translation>
        </message>
        <message>
            <source>The keyring did what was asked.</source>
            <translation>키링이 요청한 작업을 마쳤습니다.</translation>
        </message>
        <message>
            <source>The keyring holds no such item.</source>
            <translation>키링에 해당 항목이 없습니다.</translation>
        </message>
        <message>
            <source>The keyring is locked. Unlock it and try again.</source>
            <translation>키링이 잠겨 있습니다. 잠금을 해제한 뒤 다시 시도하세요.</translation>
        </message>
        <message>
            <source>The keyring refused access.</source>
            <translation>키링이 접근을 거부했습니다.</translation>
        </message>
        <message>
            <source>The keyring's unlock prompt was dismissed.</source>
            <translation>키링 잠금 해제 창이 닫혔습니다.</translation>
        </message>
        <message>
            <source>No keyring is available: no Secret Service answers on the session bus.</source>
            <translation>사용할 수 있는 키링이 없습니다. 세션 버스에서 Secret Service가 응답하지 않습니다.</translation>
        </message>
        <message>
            <source>The keyring already holds this item.</source>
            <translation>키링에 이미 이 항목이 있습니다.</translation>
        </message>
        <message>
            <source>The keyring could not make sense of the request.</source>
            <translation>키링이 요청을 이해하지 못했습니다.</translation>
        </message>
        <message>
            <source>The keyring service failed.</source>
            <translation>키링 서비스에 오류가 발생했습니다.</translation>
        </message>
    </context>
</TS>
