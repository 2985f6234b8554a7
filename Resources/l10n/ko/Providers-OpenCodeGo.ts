<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>No OpenCode Go subscription on this key</source>
            <translation>이 키에는 OpenCode Go 구독이 없습니다</translation>
        </message>
        <message>
            <source>Usage rides on the opencode-go key OpenCode stores on sign-in — connect Go inside OpenCode (`opencode auth login`) and the notch reads it.</source>
            <translation>사용량은 OpenCode가 로그인할 때 저장하는 opencode-go 키로 읽습니다. OpenCode에서 Go를 연결하면(`opencode auth login`) 노치가 읽습니다.</translation>
        </message>
        <message>
            <source>Monthly limit</source>
            <translation>월간 한도</translation>
        </message>
    </context>
</TS>
