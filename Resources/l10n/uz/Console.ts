<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uz">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>A valid absolute project path is required</source>
            <translation>Loyihaning yaroqli mutlaq yoʻli talab qilinadi</translation>
        </message>
        <message>
            <source>Project path must be a directory</source>
            <translation>Loyiha yoʻli jild boʻlishi kerak</translation>
        </message>
    </context>
</TS>
