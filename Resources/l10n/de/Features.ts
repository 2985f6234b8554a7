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
        <message>
            <source>No unused resets</source>
            <translation>Keine ungenutzten Zurücksetzungen</translation>
        </message>
        <message>
            <source>1 unused reset</source>
            <translation>1 ungenutzte Zurücksetzung</translation>
        </message>
        <message>
            <source>%1 unused resets</source>
            <translation>%1 ungenutzte Zurücksetzungen</translation>
        </message>
        <message>
            <source>Expires %1</source>
            <translation>Läuft ab: %1</translation>
        </message>
        <message>
            <source>Next expires %1</source>
            <translation>Nächster Ablauf: %1</translation>
        </message>
        <message>
            <source>Unused resets</source>
            <translation>Ungenutzte Zurücksetzungen</translation>
        </message>
        <message>
            <source>Lifetime tokens</source>
            <translation>Tokens insgesamt</translation>
        </message>
        <message>
            <source>Peak tokens</source>
            <translation>Spitzenwert Tokens</translation>
        </message>
        <message>
            <source>Longest chat</source>
            <translation>Längster Chat</translation>
        </message>
        <message>
            <source>Current streak</source>
            <translation>Aktuelle Serie</translation>
        </message>
        <message>
            <source>Longest streak</source>
            <translation>Längste Serie</translation>
        </message>
        <message>
            <source>Today</source>
            <translation>Heute</translation>
        </message>
        <message>
            <source>30-day tokens</source>
            <translation>Tokens (30 Tage)</translation>
        </message>
        <message>
            <source>peak %1</source>
            <translation>Spitze %1</translation>
        </message>
        <message>
            <source>Tokens</source>
            <translation>Tokens</translation>
        </message>
        <message>
            <source>Cost</source>
            <translation>Kosten</translation>
        </message>
        <message>
            <source>Requests</source>
            <translation>Anfragen</translation>
        </message>
        <message>
            <source>API keys</source>
            <translation>API-Keys</translation>
        </message>
        <message>
            <source>Off-peak pricing · baseline</source>
            <translation>Nebenzeit-Tarif · Grundpreis</translation>
        </message>
        <message>
            <source>Peak pricing · 2× off-peak</source>
            <translation>Spitzentarif · 2× Nebenzeit</translation>
        </message>
        <message>
            <source>Next off-peak</source>
            <translation>Nächste Nebenzeit</translation>
        </message>
        <message>
            <source>Next peak</source>
            <translation>Nächste Spitzenzeit</translation>
        </message>
        <message>
            <source>Usage details</source>
            <translation>Nutzungsdetails</translation>
        </message>
        <message>
            <source>Pricing</source>
            <translation>Preise</translation>
        </message>
        <message>
            <source>Daily tokens</source>
            <translation>Tokens pro Tag</translation>
        </message>
        <message>
            <source>Daily cost</source>
            <translation>Kosten pro Tag</translation>
        </message>
        <message>
            <source>%1 · Local</source>
            <translation>%1 · Lokal</translation>
        </message>
        <message>
            <source>%1 Usage</source>
            <translation>%1-Nutzung</translation>
        </message>
        <message>
            <source>working</source>
            <translation>läuft</translation>
        </message>
        <message>
            <source>waiting</source>
            <translation>wartet</translation>
        </message>
        <message>
            <source>complete</source>
            <translation>fertig</translation>
        </message>
        <message>
            <source>idle</source>
            <translation>inaktiv</translation>
        </message>
        <message>
            <source>and %1 more</source>
            <translation>und %1 weitere</translation>
        </message>
        <message>
            <source>%1 Reset</source>
            <translation>%1 zurückgesetzt</translation>
        </message>
        <message>
            <source>%1 Limit Reached</source>
            <translation>%1: Limit erreicht</translation>
        </message>
        <message>
            <source>%1 Weekly Limit</source>
            <translation>%1: Wochenlimit</translation>
        </message>
        <message>
            <source>%1 limit refreshed</source>
            <translation>%1: Limit erneuert</translation>
        </message>
        <message>
            <source>%1 limit is spent</source>
            <translation>%1: Limit aufgebraucht</translation>
        </message>
        <message>
            <source>Quota is available (0% used)</source>
            <translation>Kontingent verfügbar (0 % genutzt)</translation>
        </message>
        <message>
            <source>Session limit reached (100% used)</source>
            <translation>Sitzungslimit erreicht (100 % genutzt)</translation>
        </message>
        <message>
            <source>Weekly limit reached (100% used)</source>
            <translation>Wochenlimit erreicht (100 % genutzt)</translation>
        </message>
        <message>
            <source>Next reset</source>
            <translation>Nächste Rücksetzung</translation>
        </message>
        <message>
            <source>Resets at</source>
            <translation>Zurückgesetzt um</translation>
        </message>
    </context>
</TS>
