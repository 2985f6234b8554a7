<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Matches this computer's preferred language.</source>
            <translation>このコンピュータの優先する言語に合わせます。</translation>
        </message>
        <message>
            <source>Quibcrest uses this language even if this computer does not.</source>
            <translation>このコンピュータの言語に関係なく、Quibcrestではこの言語を使用します。</translation>
        </message>
        <message>
            <source>Follow System</source>
            <translation>システムに従う</translation>
        </message>
    </context>
</TS>
