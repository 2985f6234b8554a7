<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Could not create a folder for the drop (%1).</source>
            <translation>드롭용 폴더를 만들 수 없습니다(%1).</translation>
        </message>
        <message>
            <source>The folder %1 is not private to you, so nothing was dropped into it.</source>
            <translation>%1 폴더는 나만 쓰는 폴더가 아니어서 아무것도 넣지 않았습니다.</translation>
        </message>
        <message>
            <source>Could not write %1 (%2).</source>
            <translation>%1을(를) 쓸 수 없습니다(%2).</translation>
        </message>
        <message>
            <source>Empty file</source>
            <translation>빈 파일</translation>
        </message>
        <message>
            <source>Dropped file too large</source>
            <translation>드롭한 파일이 너무 큽니다</translation>
        </message>
        <message>
            <source>Could not resolve %1</source>
            <translation>%1의 주소를 찾을 수 없습니다</translation>
        </message>
        <message>
            <source>Only http(s) URLs are supported</source>
            <translation>http(s) URL만 지원됩니다</translation>
        </message>
        <message>
            <source>Empty download</source>
            <translation>다운로드한 내용이 비어 있습니다</translation>
        </message>
        <message>
            <source>Too many redirects</source>
            <translation>리디렉션이 너무 많습니다</translation>
        </message>
        <message>
            <source>Invalid URL</source>
            <translation>잘못된 URL</translation>
        </message>
        <message>
            <source>Blocked host</source>
            <translation>차단된 호스트</translation>
        </message>
        <message>
            <source>Download timed out</source>
            <translation>다운로드 시간이 초과되었습니다</translation>
        </message>
        <message>
            <source>Download failed (HTTP %1)</source>
            <translation>다운로드 실패(HTTP %1)</translation>
        </message>
        <message>
            <source>Download too large</source>
            <translation>다운로드가 너무 큽니다</translation>
        </message>
        <message>
            <source>File target changed; reopen it before saving</source>
            <translation>파일 대상이 바뀌었습니다. 저장하기 전에 다시 여세요</translation>
        </message>
        <message>
            <source>File too large to save (max %1MB)</source>
            <translation>파일이 너무 커서 저장할 수 없습니다(최대 %1MB)</translation>
        </message>
        <message>
            <source>File too large to open (max %1MB)</source>
            <translation>파일이 너무 커서 열 수 없습니다(최대 %1MB)</translation>
        </message>
        <message>
            <source>Cannot open this file</source>
            <translation>이 파일을 열 수 없습니다</translation>
        </message>
        <message>
            <source>A file with that name already exists</source>
            <translation>같은 이름의 파일이 이미 있습니다</translation>
        </message>
        <message>
            <source>Name cannot be empty</source>
            <translation>이름은 비워 둘 수 없습니다</translation>
        </message>
        <message>
            <source>Name contains invalid characters</source>
            <translation>이름에 사용할 수 없는 문자가 있습니다</translation>
        </message>
        <message>
            <source>Folder already exists</source>
            <translation>폴더가 이미 있습니다</translation>
        </message>
        <message>
            <source>File already exists</source>
            <translation>파일이 이미 있습니다</translation>
        </message>
        <message>
            <source>Could not move %1 to the trash: %2</source>
            <translation>%1을(를) 휴지통으로 옮기지 못했습니다: %2</translation>
        </message>
        <message>
            <source>Unknown error</source>
            <translation>알 수 없는 오류</translation>
        </message>
        <message>
            <source>Could not list "%1": %2</source>
            <translation>"%1" 목록을 가져올 수 없습니다: %2</translation>
        </message>
        <message>
            <source>The folder of this file no longer exists</source>
            <translation>이 파일의 폴더가 더 이상 없습니다</translation>
        </message>
        <message>
            <source>%1 is on another file system than the trash (%2), so it cannot be moved there. It is still where it was: delete it in the file manager or a terminal if it should go.</source>
            <translation>%1은(는) 휴지통(%2)과 다른 파일 시스템에 있어서 그곳으로 옮길 수 없습니다. 원래 자리에 그대로 있습니다. 없애야 한다면 파일 관리자나 터미널에서 삭제하세요.</translation>
        </message>
    </context>
</TS>
