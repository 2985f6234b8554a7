<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>No OpenCode Go subscription on this key</source>
            <translation>Kein OpenCode-Go-Abo für diesen Schlüssel</translation>
        </message>
        <message>
            <source>Usage rides on the opencode-go key OpenCode stores on sign-in — connect Go inside OpenCode (`opencode auth login`) and the notch reads it.</source>
            <translation>Die Nutzung hängt am opencode-go-Schlüssel, den OpenCode bei der Anmeldung speichert — verbinde Go in OpenCode (`opencode auth login`), dann liest die Notch ihn.</translation>
        </message>
        <message>
            <source>Monthly limit</source>
            <translation>Monatslimit</translation>
        </message>
    </context>
</TS>
