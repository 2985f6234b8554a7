<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Device accent color</source>
            <translation>기기 강조 색상</translation>
        </message>
        <message>
            <source>Automatic</source>
            <translation>자동</translation>
        </message>
        <message>
            <source>5-Hour Limit</source>
            <translation>5시간 한도</translation>
        </message>
        <message>
            <source>Gemini Models</source>
            <translation>Gemini 모델</translation>
        </message>
        <message>
            <source>Claude and GPT models</source>
            <translation>Claude 및 GPT 모델</translation>
        </message>
        <message>
            <source>Taskbar</source>
            <translation>작업 표시줄</translation>
        </message>
        <message>
            <source>A normal app icon in the taskbar while Quibcrest is running.</source>
            <translation>Quibcrest가 실행 중일 때 작업 표시줄에 일반 앱 아이콘을 표시합니다.</translation>
        </message>
        <message>
            <source>Menu bar</source>
            <translation>메뉴 막대</translation>
        </message>
        <message>
            <source>A small icon in the menu bar instead, and nothing in the taskbar.</source>
            <translation>대신 메뉴 막대에 작은 아이콘을 표시하고 작업 표시줄에는 아무것도 표시하지 않습니다.</translation>
        </message>
        <message>
            <source>Neither</source>
            <translation>둘 다 안 함</translation>
        </message>
        <message>
            <source>No icon anywhere. Open Quibcrest again from the applications menu to bring these settings back.</source>
            <translation>아이콘을 어디에도 표시하지 않습니다. 이 설정으로 돌아오려면 응용 프로그램 메뉴에서 Quibcrest를 다시 여세요.</translation>
        </message>
        <message>
            <source>Main display</source>
            <translation>주 디스플레이</translation>
        </message>
        <message>
            <source>The notch appears only on the display with the menu bar.</source>
            <translation>노치는 메뉴 막대가 있는 디스플레이에만 나타납니다.</translation>
        </message>
        <message>
            <source>All displays</source>
            <translation>모든 디스플레이</translation>
        </message>
        <message>
            <source>Each display gets its own notch, and hovering one opens only that one.</source>
            <translation>디스플레이마다 노치가 따로 있으며, 포인터를 올린 노치만 열립니다.</translation>
        </message>
        <message>
            <source>Small</source>
            <translation>작게</translation>
        </message>
        <message>
            <source>Takes the least room on the edge. Readable, but not from across the desk.</source>
            <translation>가장자리 공간을 가장 적게 차지합니다. 읽을 수는 있지만 책상 건너편에서는 어렵습니다.</translation>
        </message>
        <message>
            <source>Medium</source>
            <translation>보통</translation>
        </message>
        <message>
            <source>The size the notch was drawn at.</source>
            <translation>노치가 원래 디자인된 크기입니다.</translation>
        </message>
        <message>
            <source>Large</source>
            <translation>크게</translation>
        </message>
        <message>
            <source>Easier to read at a glance, and harder to ignore.</source>
            <translation>한눈에 읽기 쉽고 놓치기도 어렵습니다.</translation>
        </message>
        <message>
            <source>Liquid Glass</source>
            <translation>Liquid Glass</translation>
        </message>
        <message>
            <source>System Liquid Glass. Follows this computer's Appearance settings, including Clear or Tinted glass and light or dark mode.</source>
            <translation>시스템 Liquid Glass. 투명 또는 색조 유리, 라이트 또는 다크 모드를 포함해 이 컴퓨터의 화면 모드 설정을 따릅니다.</translation>
        </message>
        <message>
            <source>Dark glass</source>
            <translation>어두운 유리</translation>
        </message>
        <message>
            <source>Liquid Glass tinted black. Always dark, whatever this computer's appearance.</source>
            <translation>검은색 색조를 입힌 Liquid Glass. 이 컴퓨터의 화면 모드와 관계없이 항상 어둡게 표시됩니다.</translation>
        </message>
        <message>
            <source>Solid black</source>
            <translation>불투명 검정</translation>
        </message>
        <message>
            <source>The original opaque black notch. Always dark, whatever this computer's appearance.</source>
            <translation>원래의 불투명한 검은색 노치. 이 컴퓨터의 화면 모드와 관계없이 항상 어둡게 표시됩니다.</translation>
        </message>
        <message>
            <source>Always show</source>
            <translation>항상 표시</translation>
        </message>
        <message>
            <source>The notch stays open with every reading visible.</source>
            <translation>노치가 열린 상태로 유지되며 모든 수치가 표시됩니다.</translation>
        </message>
        <message>
            <source>Show on hover</source>
            <translation>포인터를 올리면 표시</translation>
        </message>
        <message>
            <source>A small pill at the screen edge that opens when you reach it.</source>
            <translation>화면 가장자리에 작은 알약 모양이 표시되고, 포인터가 닿으면 열립니다.</translation>
        </message>
        <message>
            <source>Hide</source>
            <translation>숨기기</translation>
        </message>
        <message>
            <source>Nothing on screen. The readings stay in the menu bar menu when App icon is Menu bar. Otherwise, open Quibcrest again from the applications menu to bring these settings back.</source>
            <translation>화면에 아무것도 표시하지 않습니다. '앱 아이콘'이 '메뉴 막대'로 설정되어 있으면 수치는 메뉴 막대 메뉴에 계속 표시됩니다. 그렇지 않으면 응용 프로그램 메뉴에서 Quibcrest를 다시 열어 이 설정으로 돌아오세요.</translation>
        </message>
        <message>
            <source>3 seconds</source>
            <translation>3초</translation>
        </message>
        <message>
            <source>Long enough to notice, short enough to ignore.</source>
            <translation>알아차리기에는 충분하고, 신경 쓰이지 않을 만큼 짧습니다.</translation>
        </message>
        <message>
            <source>5 seconds</source>
            <translation>5초</translation>
        </message>
        <message>
            <source>Long enough to read the session's name and reach for it.</source>
            <translation>세션 이름을 읽고 클릭하기에 충분한 시간입니다.</translation>
        </message>
        <message>
            <source>10 seconds</source>
            <translation>10초</translation>
        </message>
        <message>
            <source>Stays until you have had a chance to look up.</source>
            <translation>고개를 들어 확인할 수 있을 때까지 표시됩니다.</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>끔</translation>
        </message>
        <message>
            <source>One ring per provider, showing the headline limit. The weekly allowance stays in the hover card.</source>
            <translation>제공업체마다 링 하나로 주요 한도를 표시합니다. 주간 사용량은 포인터를 올리면 나타나는 카드에 표시됩니다.</translation>
        </message>
        <message>
            <source>Inside</source>
            <translation>안쪽</translation>
        </message>
        <message>
            <source>A thinner ring for the weekly limit, drawn inside the main one. It shares the gap with the working indicator.</source>
            <translation>주간 한도를 나타내는 더 얇은 링을 기본 링 안쪽에 그립니다. 작업 중 표시기와 간격을 함께 사용합니다.</translation>
        </message>
        <message>
            <source>Outside</source>
            <translation>바깥쪽</translation>
        </message>
        <message>
            <source>A thinner ring for the weekly limit, drawn around the main one, in the margin between the ring and the notch edge.</source>
            <translation>주간 한도를 나타내는 더 얇은 링을 기본 링 바깥쪽, 링과 노치 가장자리 사이의 여백에 그립니다.</translation>
        </message>
        <message>
            <source>Linux refused this — try moving Quibcrest to the applications folder.</source>
            <translation>Linux에서 거부했습니다 — Quibcrest를 응용 프로그램 폴더로 옮겨 보세요.</translation>
        </message>
        <message>
            <source>Sun</source>
            <translation>일</translation>
        </message>
        <message>
            <source>Mon</source>
            <translation>월</translation>
        </message>
        <message>
            <source>Tue</source>
            <translation>화</translation>
        </message>
        <message>
            <source>Wed</source>
            <translation>수</translation>
        </message>
        <message>
            <source>Thu</source>
            <translation>목</translation>
        </message>
        <message>
            <source>Fri</source>
            <translation>금</translation>
        </message>
        <message>
            <source>Sat</source>
            <translation>토</translation>
        </message>
        <message>
            <source>Window %1</source>
            <translation>시간대 %1</translation>
        </message>
    </context>
</TS>
