<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Matches this computer's preferred language.</source>
            <translation>Segue o idioma preferido deste computador.</translation>
        </message>
        <message>
            <source>Quibcrest uses this language even if this computer does not.</source>
            <translation>O Quibcrest usa este idioma mesmo que o computador use outro.</translation>
        </message>
        <message>
            <source>Follow System</source>
            <translation>Seguir o sistema</translation>
        </message>
    </context>
</TS>
