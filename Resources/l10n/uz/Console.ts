<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uz">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Close panel</source>
            <translation>Panelni yopish</translation>
        </message>
    </context>
</TS>
