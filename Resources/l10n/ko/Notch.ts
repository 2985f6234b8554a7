<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Right</source>
            <translation>오른쪽</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>왼쪽</translation>
        </message>
        <message>
            <source>Top</source>
            <translation>위쪽</translation>
        </message>
        <message>
            <source>Bottom</source>
            <translation>아래쪽</translation>
        </message>
        <message>
            <source>Attached to the right-hand screen edge. Alt-drag to move up or down.</source>
            <translation>화면 오른쪽 가장자리에 붙습니다. Alt 키를 누른 채 드래그하면 위아래로 옮길 수 있습니다.</translation>
        </message>
        <message>
            <source>Attached to the left-hand screen edge. Alt-drag to move up or down.</source>
            <translation>화면 왼쪽 가장자리에 붙습니다. Alt 키를 누른 채 드래그하면 위아래로 옮길 수 있습니다.</translation>
        </message>
        <message>
            <source>A wide bar across the top, readings side by side. On a screen with a notch of its own it runs up to meet it, so the two read as one shape.</source>
            <translation>위쪽을 가로지르는 넓은 막대로, 수치가 나란히 표시됩니다. 노치가 있는 화면에서는 노치까지 이어져 하나의 모양처럼 보입니다.</translation>
        </message>
        <message>
            <source>Attached to the bottom screen edge. Alt-drag to move left or right.</source>
            <translation>화면 아래쪽 가장자리에 붙습니다. Alt 키를 누른 채 드래그하면 좌우로 옮길 수 있습니다.</translation>
        </message>
        <message>
            <source>Keep open</source>
            <translation>열어 두기</translation>
        </message>
        <message>
            <source>Refresh now</source>
            <translation>지금 새로 고침</translation>
        </message>
        <message>
            <source>Move to</source>
            <translation>이동</translation>
        </message>
    </context>
</TS>
