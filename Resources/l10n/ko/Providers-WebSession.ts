<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>The %1 sign-in window cannot open: Quibcrest could not load its browser engine. Reinstalling Quibcrest brings it back.</source>
            <translation>%1 로그인 창을 열 수 없습니다: Quibcrest가 브라우저 엔진을 불러오지 못했습니다. Quibcrest를 다시 설치하면 복구됩니다.</translation>
        </message>
    </context>
</TS>
