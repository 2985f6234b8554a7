<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>first %1 frames</source>
            <translation>처음 %1개 프레임</translation>
        </message>
        <message>
            <source>%1 frames</source>
            <translation>%1개 프레임</translation>
        </message>
        <message>
            <source>Can't show this file</source>
            <translation>이 파일을 표시할 수 없음</translation>
        </message>
        <message>
            <source>Open in Default App</source>
            <translation>기본 앱으로 열기</translation>
        </message>
        <message>
            <source>Edit as Text</source>
            <translation>텍스트로 편집</translation>
        </message>
        <message>
            <source>Image, %1</source>
            <translation>이미지, %1</translation>
        </message>
        <message>
            <source>Zoom</source>
            <translation>확대/축소</translation>
        </message>
        <message>
            <source>Pause Animation</source>
            <translation>애니메이션 일시 정지</translation>
        </message>
        <message>
            <source>Play Animation</source>
            <translation>애니메이션 재생</translation>
        </message>
        <message>
            <source>%1 percent</source>
            <translation>%1퍼센트</translation>
        </message>
        <message>
            <source>Loading</source>
            <translation>로드 중</translation>
        </message>
        <message>
            <source>The file couldn't be read.</source>
            <translation>파일을 읽을 수 없습니다.</translation>
        </message>
        <message>
            <source>This PDF couldn't be opened. The file may be damaged.</source>
            <translation>이 PDF를 열 수 없습니다. 파일이 손상되었을 수 있습니다.</translation>
        </message>
        <message>
            <source>This PDF is password protected.</source>
            <translation>이 PDF는 암호로 보호되어 있습니다.</translation>
        </message>
        <message>
            <source>PDF document</source>
            <translation>PDF 문서</translation>
        </message>
        <message>
            <source>Playback position</source>
            <translation>재생 위치</translation>
        </message>
        <message>
            <source>Volume</source>
            <translation>음량</translation>
        </message>
        <message>
            <source>%1 of %2</source>
            <translation>%1 / %2</translation>
        </message>
        <message>
            <source>Video player</source>
            <translation>비디오 플레이어</translation>
        </message>
        <message>
            <source>This isn't an image, video, audio file or PDF.</source>
            <translation>이미지, 비디오, 오디오 파일 또는 PDF가 아닙니다.</translation>
        </message>
        <message>
            <source>This image is empty, or its format isn't supported.</source>
            <translation>이 이미지는 비어 있거나 지원되지 않는 포맷입니다.</translation>
        </message>
        <message>
            <source>This image couldn't be decoded. The file may be damaged.</source>
            <translation>이 이미지를 디코딩할 수 없습니다. 파일이 손상되었을 수 있습니다.</translation>
        </message>
        <message>
            <source>This SVG couldn't be drawn. It may use features Linux can't render.</source>
            <translation>이 SVG를 그릴 수 없습니다. Linux에서 렌더링할 수 없는 기능을 사용할 수 있습니다.</translation>
        </message>
        <message>
            <source>Zoom Out (Ctrl-)</source>
            <translation>축소 (Ctrl-)</translation>
        </message>
        <message>
            <source>Zoom In (Ctrl+)</source>
            <translation>확대 (Ctrl+)</translation>
        </message>
        <message>
            <source>Actual Size</source>
            <translation>실제 크기</translation>
        </message>
        <message>
            <source>Zoom to Fit (Ctrl+0)</source>
            <translation>창에 맞추기 (Ctrl+0)</translation>
        </message>
        <message>
            <source>This image is too large to show (%1 pixels).</source>
            <translation>이 이미지는 너무 커서 표시할 수 없습니다(%1 픽셀).</translation>
        </message>
        <message>
            <source>Page %1 of %2</source>
            <translation>%2페이지 중 %1페이지</translation>
        </message>
        <message>
            <source>Picture in Picture</source>
            <translation>PIP 모드</translation>
        </message>
        <message>
            <source>Full Screen</source>
            <translation>전체 화면</translation>
        </message>
        <message>
            <source>Exit Full Screen</source>
            <translation>전체 화면 종료</translation>
        </message>
        <message>
            <source>Back to the Tab</source>
            <translation>탭으로 돌아가기</translation>
        </message>
        <message>
            <source>Playing in Picture in Picture</source>
            <translation>PIP 모드로 재생 중</translation>
        </message>
        <message>
            <source>Playing in Full Screen</source>
            <translation>전체 화면으로 재생 중</translation>
        </message>
    </context>
</TS>
