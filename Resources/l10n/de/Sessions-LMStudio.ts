<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Connecting…</source>
            <translation>Verbindung wird hergestellt…</translation>
        </message>
        <message>
            <source>Connected · %1 loaded</source>
            <translation>Verbunden · %1 geladen</translation>
        </message>
        <message>
            <source>Reading LM Studio's server log…</source>
            <translation>Serverprotokoll von LM Studio wird gelesen…</translation>
        </message>
        <message>
            <source>No requests found in LM Studio's server log yet.</source>
            <translation>Im Serverprotokoll von LM Studio sind noch keine Anfragen.</translation>
        </message>
        <message>
            <source>Today: %1 requests · %2 tokens in · %3 out, across %4 model(s) with history.</source>
            <translation>Heute: %1 Anfragen · %2 Tokens rein · %3 raus, über %4 Modell(e) mit Verlauf.</translation>
        </message>
    </context>
</TS>
