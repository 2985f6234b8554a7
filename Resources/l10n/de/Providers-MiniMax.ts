<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>The MiniMax API key could not be saved in the keyring.</source>
            <translation>Der MiniMax-API-Schlüssel konnte nicht im Schlüsselbund gespeichert werden.</translation>
        </message>
        <message>
            <source>No cookie was found in the pasted text.</source>
            <translation>Im eingefügten Text wurde kein Cookie gefunden.</translation>
        </message>
        <message>
            <source>The MiniMax cookie could not be saved in the keyring.</source>
            <translation>Das MiniMax-Cookie konnte nicht im Schlüsselbund gespeichert werden.</translation>
        </message>
        <message>
            <source>The saved MiniMax key or cookie could not be removed from the keyring.</source>
            <translation>Der gespeicherte MiniMax-Schlüssel oder das Cookie konnte nicht aus dem Schlüsselbund entfernt werden.</translation>
        </message>
        <message>
            <source>MiniMax reported no usage windows</source>
            <translation>MiniMax hat keine Nutzungsfenster gemeldet</translation>
        </message>
        <message>
            <source>5h limit</source>
            <translation>5-Std.-Limit</translation>
        </message>
        <message>
            <source>Weekly limit</source>
            <translation>Wochenlimit</translation>
        </message>
    </context>
</TS>
