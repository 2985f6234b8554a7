<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Daily pace</source>
            <translation>Tagestempo</translation>
        </message>
        <message>
            <source>%1% deficit</source>
            <translation>%1 % Defizit</translation>
        </message>
        <message>
            <source>%1% reserved</source>
            <translation>%1 % Reserve</translation>
        </message>
        <message>
            <source>%1% used</source>
            <translation>%1 % verbraucht</translation>
        </message>
        <message>
            <source>Spent</source>
            <translation>Ausgegeben</translation>
        </message>
        <message>
            <source>Remaining</source>
            <translation>Verbleibend</translation>
        </message>
        <message>
            <source>Funded</source>
            <translation>Eingezahlt</translation>
        </message>
        <message>
            <source>Very slow</source>
            <translation>Sehr langsam</translation>
        </message>
        <message>
            <source>Smooth</source>
            <translation>Flüssig</translation>
        </message>
        <message>
            <source>Very fast</source>
            <translation>Sehr schnell</translation>
        </message>
        <message>
            <source>Model size</source>
            <translation>Modellgröße</translation>
        </message>
        <message>
            <source>Memory</source>
            <translation>Speicher</translation>
        </message>
        <message>
            <source>VRAM</source>
            <translation>VRAM</translation>
        </message>
        <message>
            <source>RAM</source>
            <translation>RAM</translation>
        </message>
        <message>
            <source>Unavailable</source>
            <translation>Nicht verfügbar</translation>
        </message>
        <message>
            <source>Last speed (derived)</source>
            <translation>Letztes Tempo (abgeleitet)</translation>
        </message>
        <message>
            <source>Not measured</source>
            <translation>Nicht gemessen</translation>
        </message>
        <message>
            <source>Speed band</source>
            <translation>Tempobereich</translation>
        </message>
        <message>
            <source>Context limit</source>
            <translation>Kontextgrenze</translation>
        </message>
        <message>
            <source>Quantization</source>
            <translation>Quantisierung</translation>
        </message>
        <message>
            <source>Pending</source>
            <translation>Ausstehend</translation>
        </message>
        <message>
            <source>Unloads</source>
            <translation>Entladen</translation>
        </message>
        <message>
            <source>Measured</source>
            <translation>Gemessen</translation>
        </message>
        <message>
            <source>Context used</source>
            <translation>Genutzter Kontext</translation>
        </message>
        <message>
            <source>Tokens today</source>
            <translation>Tokens heute</translation>
        </message>
        <message>
            <source>Requests today</source>
            <translation>Anfragen heute</translation>
        </message>
        <message>
            <source>Reasoning share</source>
            <translation>Anteil Reasoning</translation>
        </message>
        <message>
            <source>Draft accepted</source>
            <translation>Entwurf übernommen</translation>
        </message>
    </context>
</TS>
