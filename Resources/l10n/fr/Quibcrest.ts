<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Matches this computer's preferred language.</source>
            <translation>Suit la langue préférée de cet ordinateur.</translation>
        </message>
        <message>
            <source>Quibcrest uses this language even if this computer does not.</source>
            <translation>Quibcrest utilise cette langue même si cet ordinateur en utilise une autre.</translation>
        </message>
        <message>
            <source>Follow System</source>
            <translation>Suivre le système</translation>
        </message>
    </context>
</TS>
