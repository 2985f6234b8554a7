<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>The file “%1” could not be saved.</source>
            <translation>파일 “%1”을(를) 저장할 수 없습니다.</translation>
        </message>
    </context>
</TS>
