<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Invalid update source.</source>
            <translation>잘못된 업데이트 소스입니다.</translation>
        </message>
        <message>
            <source>The update source redirected somewhere Quibdeck does not download from.</source>
            <translation>업데이트 소스가 Quibdeck이 다운로드하지 않는 곳으로 리디렉션했습니다.</translation>
        </message>
        <message>
            <source>The update source sent more than Quibdeck accepts.</source>
            <translation>업데이트 소스가 Quibdeck이 허용하는 것보다 많이 보냈습니다.</translation>
        </message>
        <message>
            <source>Update source returned HTTP %1. Retry later.</source>
            <translation>업데이트 소스가 HTTP %1을(를) 반환했습니다. 나중에 다시 시도하세요.</translation>
        </message>
        <message>
            <source>The download was empty. Retry later.</source>
            <translation>다운로드가 비어 있습니다. 나중에 다시 시도하세요.</translation>
        </message>
        <message>
            <source>The downloaded bundle could not be read: %1</source>
            <translation>다운로드한 번들을 읽을 수 없습니다: %1</translation>
        </message>
        <message>
            <source>The expanded bundle is too large.</source>
            <translation>압축을 푼 번들이 너무 큽니다.</translation>
        </message>
        <message>
            <source>Unsafe archive path.</source>
            <translation>안전하지 않은 압축 파일 경로입니다.</translation>
        </message>
        <message>
            <source>Symbolic links are not allowed in the downloaded bundle.</source>
            <translation>다운로드한 번들에는 심볼릭 링크를 사용할 수 없습니다.</translation>
        </message>
        <message>
            <source>The downloaded bundle holds an entry that is not a file or folder.</source>
            <translation>다운로드한 번들에 파일이나 폴더가 아닌 항목이 있습니다.</translation>
        </message>
        <message>
            <source>Could not verify the source revision.</source>
            <translation>소스 리비전을 확인할 수 없습니다.</translation>
        </message>
        <message>
            <source>The source is too large to check out for a review (over %1 MB). Use the repository’s installer.</source>
            <translation>소스가 너무 커서 검토용으로 체크아웃할 수 없습니다(%1MB 초과). 저장소의 설치 프로그램을 사용하세요.</translation>
        </message>
        <message>
            <source>The source is too large to download for a review (over %1 MB). Use the repository’s installer.</source>
            <translation>소스가 너무 커서 검토용으로 다운로드할 수 없습니다(%1MB 초과). 저장소의 설치 프로그램을 사용하세요.</translation>
        </message>
        <message>
            <source>The update could not note the process it starts, so it did not start it.</source>
            <translation>업데이트가 시작할 프로세스를 기록하지 못해 시작하지 않았습니다.</translation>
        </message>
        <message>
            <source>%1 (process %2), which the update started, is still running, so its backup was not put back. Once it has ended, use Repair.</source>
            <translation>업데이트가 시작한 %1(프로세스 %2)이(가) 아직 실행 중이어서 백업을 되돌리지 않았습니다. 종료되면 복구를 누르세요.</translation>
        </message>
        <message>
            <source>There is not enough free space on the disk for this: it needs %1 MB, and %2 MB are free. Free some space, then try again.</source>
            <translation>디스크 여유 공간이 부족합니다. %1MB가 필요하지만 %2MB만 비어 있습니다. 공간을 확보한 뒤 다시 시도하세요.</translation>
        </message>
        <message>
            <source>The disk ran out of space while the files were written. Free some space, then try again.</source>
            <translation>파일을 쓰는 동안 디스크 공간이 부족해졌습니다. 공간을 확보한 뒤 다시 시도하세요.</translation>
        </message>
        <message>
            <source>The source has too many files to check out for a review (over %1). Use the repository’s installer.</source>
            <translation>소스의 파일이 너무 많아 검토용으로 체크아웃할 수 없습니다(%1개 초과). 저장소의 설치 프로그램을 사용하세요.</translation>
        </message>
        <message>
            <source>The backup was put back, but %1 no longer matches it: something else changed it. The backup is in %2; copies of what stood there before are in %3.</source>
            <translation>백업을 되돌렸지만 %1이(가) 더 이상 백업과 일치하지 않습니다. 다른 무언가가 변경했습니다. 백업은 %2에 있고, 이전에 있던 항목의 사본은 %3에 있습니다.</translation>
        </message>
    </context>
</TS>
