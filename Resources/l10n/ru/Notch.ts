<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Right</source>
            <translation>Справа</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>Слева</translation>
        </message>
        <message>
            <source>Top</source>
            <translation>Сверху</translation>
        </message>
        <message>
            <source>Bottom</source>
            <translation>Снизу</translation>
        </message>
        <message>
            <source>Attached to the right-hand screen edge. Alt-drag to move up or down.</source>
            <translation>Прикреплена к правому краю экрана. Перетаскивайте с Alt, чтобы сдвинуть вверх или вниз.</translation>
        </message>
        <message>
            <source>Attached to the left-hand screen edge. Alt-drag to move up or down.</source>
            <translation>Прикреплена к левому краю экрана. Перетаскивайте с Alt, чтобы сдвинуть вверх или вниз.</translation>
        </message>
        <message>
            <source>A wide bar across the top, readings side by side. On a screen with a notch of its own it runs up to meet it, so the two read as one shape.</source>
            <translation>Широкая полоса вдоль верхнего края, показания рядом друг с другом. На экране с собственным вырезом она доходит до него, и они выглядят как одна фигура.</translation>
        </message>
        <message>
            <source>Attached to the bottom screen edge. Alt-drag to move left or right.</source>
            <translation>Прикреплена к нижнему краю экрана. Перетаскивайте с Alt, чтобы сдвинуть влево или вправо.</translation>
        </message>
        <message>
            <source>Keep open</source>
            <translation>Не сворачивать</translation>
        </message>
        <message>
            <source>Refresh now</source>
            <translation>Обновить сейчас</translation>
        </message>
        <message>
            <source>Move to</source>
            <translation>Переместить</translation>
        </message>
    </context>
</TS>
