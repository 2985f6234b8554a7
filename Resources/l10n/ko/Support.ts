<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Command not found: %1</source>
            <translation>명령을 찾을 수 없습니다: %1</translation>
        </message>
        <message>
            <source>Could not start %1: %2</source>
            <translation>%1을(를) 시작할 수 없습니다: %2</translation>
        </message>
        <message>
            <source>%1 timed out after %2 seconds.</source>
            <translation>%1이(가) %2초 후 시간 초과되었습니다.</translation>
        </message>
        <message>
            <source>%1 printed too much output.</source>
            <translation>%1의 출력이 너무 많습니다.</translation>
        </message>
        <message>
            <source>%1 was terminated by signal %2.</source>
            <translation>%1이(가) 신호 %2(으)로 종료되었습니다.</translation>
        </message>
        <message>
            <source>%1 exited with status %2.</source>
            <translation>%1이(가) 상태 %2(으)로 종료되었습니다.</translation>
        </message>
        <message>
            <source>Save changes to "%1"?</source>
            <translation>"%1"의 변경 사항을 저장할까요?</translation>
        </message>
        <message>
            <source>Your changes are lost if you don't save them.</source>
            <translation>저장하지 않으면 변경 사항이 사라집니다.</translation>
        </message>
        <message>
            <source>Don't Save</source>
            <translation>저장 안 함</translation>
        </message>
    </context>
</TS>
