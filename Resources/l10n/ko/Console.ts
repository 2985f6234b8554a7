<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>A valid absolute project path is required</source>
            <translation>유효한 절대 프로젝트 경로가 필요합니다</translation>
        </message>
        <message>
            <source>Project path must be a directory</source>
            <translation>프로젝트 경로는 폴더여야 합니다</translation>
        </message>
    </context>
</TS>
