<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>No OpenCode Go subscription on this key</source>
            <translation>Для цього ключа немає підписки OpenCode Go</translation>
        </message>
        <message>
            <source>Usage rides on the opencode-go key OpenCode stores on sign-in — connect Go inside OpenCode (`opencode auth login`) and the notch reads it.</source>
            <translation>Використання читається за ключем opencode-go, який OpenCode зберігає під час входу — підключіть Go в OpenCode (`opencode auth login`), і виріз його прочитає.</translation>
        </message>
        <message>
            <source>Monthly limit</source>
            <translation>Місячний ліміт</translation>
        </message>
    </context>
</TS>
