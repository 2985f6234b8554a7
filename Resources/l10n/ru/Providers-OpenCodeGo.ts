<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>No OpenCode Go subscription on this key</source>
            <translation>Для этого ключа нет подписки OpenCode Go</translation>
        </message>
        <message>
            <source>Usage rides on the opencode-go key OpenCode stores on sign-in — connect Go inside OpenCode (`opencode auth login`) and the notch reads it.</source>
            <translation>Использование читается по ключу opencode-go, который OpenCode сохраняет при входе — подключите Go в OpenCode (`opencode auth login`), и вырез его прочитает.</translation>
        </message>
        <message>
            <source>Monthly limit</source>
            <translation>Месячный лимит</translation>
        </message>
    </context>
</TS>
