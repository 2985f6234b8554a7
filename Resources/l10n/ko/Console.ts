<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Unsupported appearance settings. The saved file was preserved.</source>
            <translation>지원되지 않는 모양 설정입니다. 저장된 파일은 그대로 보존되었습니다.</translation>
        </message>
        <message>
            <source>Invalid appearance mode.</source>
            <translation>모양 모드가 올바르지 않습니다.</translation>
        </message>
        <message>
            <source>Invalid saved palette.</source>
            <translation>저장된 팔레트가 올바르지 않습니다.</translation>
        </message>
        <message>
            <source>Use six-digit HEX colors.</source>
            <translation>여섯 자리 HEX 색상을 사용하세요.</translation>
        </message>
        <message>
            <source>Invalid theme style.</source>
            <translation>테마 스타일이 올바르지 않습니다.</translation>
        </message>
        <message>
            <source>Invalid theme style value.</source>
            <translation>테마 스타일 값이 올바르지 않습니다.</translation>
        </message>
        <message>
            <source>Invalid glass setting.</source>
            <translation>유리 설정이 올바르지 않습니다.</translation>
        </message>
        <message>
            <source>Could not read appearance.json. The original file is preserved.</source>
            <translation>appearance.json을 읽을 수 없습니다. 원래 파일은 보존됩니다.</translation>
        </message>
        <message>
            <source>Unknown appearance change.</source>
            <translation>알 수 없는 모양 변경입니다.</translation>
        </message>
        <message>
            <source>Unknown theme.</source>
            <translation>알 수 없는 테마입니다.</translation>
        </message>
        <message>
            <source>Unknown color.</source>
            <translation>알 수 없는 색상입니다.</translation>
        </message>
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
