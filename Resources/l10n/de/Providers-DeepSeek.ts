<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>DeepSeek reported no wallet for this account.</source>
            <translation>DeepSeek hat für dieses Konto kein Wallet gemeldet.</translation>
        </message>
        <message>
            <source>DeepSeek's answer could not be read.</source>
            <translation>Die Antwort von DeepSeek konnte nicht gelesen werden.</translation>
        </message>
        <message>
            <source>Unnamed API key</source>
            <translation>Unbenannter API-Schlüssel</translation>
        </message>
        <message>
            <source>Account usage (%1)</source>
            <translation>Kontonutzung (%1)</translation>
        </message>
        <message>
            <source>Available tokens (estimate)</source>
            <translation>Verfügbare Tokens (Schätzung)</translation>
        </message>
        <message>
            <source>%1 available</source>
            <translation>%1 verfügbar</translation>
        </message>
    </context>
</TS>
