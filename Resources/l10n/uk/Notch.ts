<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Right</source>
            <translation>Праворуч</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>Ліворуч</translation>
        </message>
        <message>
            <source>Top</source>
            <translation>Угорі</translation>
        </message>
        <message>
            <source>Bottom</source>
            <translation>Унизу</translation>
        </message>
        <message>
            <source>Attached to the right-hand screen edge. Alt-drag to move up or down.</source>
            <translation>Прикріплена до правого краю екрана. Перетягуйте з Alt, щоб посунути вгору чи вниз.</translation>
        </message>
        <message>
            <source>Attached to the left-hand screen edge. Alt-drag to move up or down.</source>
            <translation>Прикріплена до лівого краю екрана. Перетягуйте з Alt, щоб посунути вгору чи вниз.</translation>
        </message>
        <message>
            <source>A wide bar across the top, readings side by side. On a screen with a notch of its own it runs up to meet it, so the two read as one shape.</source>
            <translation>Широка смуга вздовж верхнього краю, показники поруч. На екрані з власним вирізом вона доходить до нього, і вони виглядають як одна форма.</translation>
        </message>
        <message>
            <source>Attached to the bottom screen edge. Alt-drag to move left or right.</source>
            <translation>Прикріплена до нижнього краю екрана. Перетягуйте з Alt, щоб посунути ліворуч чи праворуч.</translation>
        </message>
        <message>
            <source>Keep open</source>
            <translation>Не згортати</translation>
        </message>
        <message>
            <source>Refresh now</source>
            <translation>Оновити зараз</translation>
        </message>
        <message>
            <source>Move to</source>
            <translation>Перемістити</translation>
        </message>
    </context>
</TS>
