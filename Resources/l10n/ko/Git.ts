<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Refused unsafe git argument: %1</source>
            <translation>안전하지 않은 git 인수를 거부했습니다: %1</translation>
        </message>
        <message>
            <source>Nothing to commit</source>
            <translation>커밋할 항목이 없습니다</translation>
        </message>
        <message>
            <source>Git user name/email not configured</source>
            <translation>Git 사용자 이름/이메일이 설정되지 않았습니다</translation>
        </message>
        <message>
            <source>Pre-commit hook failed: %1</source>
            <translation>pre-commit 훅 실패: %1</translation>
        </message>
    </context>
</TS>
