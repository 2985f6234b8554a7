<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Opus</source>
            <translation>Opus</translation>
        </message>
        <message>
            <source>Sonnet</source>
            <translation>Sonnet</translation>
        </message>
        <message>
            <source>Scoped</source>
            <translation>Modellbezogen</translation>
        </message>
        <message>
            <source>Claude answered, but listed no usage limits for this account. Some Enterprise and team plans don't report them.</source>
            <translation>Claude hat geantwortet, aber keine Nutzungslimits für dieses Konto genannt. Manche Enterprise- und Team-Tarife melden sie nicht.</translation>
        </message>
        <message>
            <source>Run `%1` once — it signs in and is what these readings come from. Use /login there to change account.</source>
            <translation>Führe `%1` einmal aus – damit meldest du dich an, und daher kommen diese Werte. Mit /login wechselst du dort das Konto.</translation>
        </message>
        <message>
            <source>Claude's usage answer could not be read: %1</source>
            <translation>Claudes Nutzungsantwort ist nicht lesbar: %1</translation>
        </message>
    </context>
</TS>
