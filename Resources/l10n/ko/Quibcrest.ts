<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Matches this computer's preferred language.</source>
            <translation>이 컴퓨터의 기본 언어를 따릅니다.</translation>
        </message>
        <message>
            <source>Quibcrest uses this language even if this computer does not.</source>
            <translation>컴퓨터의 언어와 관계없이 Quibcrest에서 이 언어를 사용합니다.</translation>
        </message>
        <message>
            <source>Follow System</source>
            <translation>시스템 설정 따르기</translation>
        </message>
    </context>
</TS>
