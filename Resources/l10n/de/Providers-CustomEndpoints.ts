<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>The address must start with http:// or https://</source>
            <translation>Die Adresse muss mit http:// oder https:// beginnen</translation>
        </message>
        <message>
            <source>The endpoint did not answer in time</source>
            <translation>Der Endpunkt hat nicht rechtzeitig geantwortet</translation>
        </message>
        <message>
            <source>Could not reach the endpoint</source>
            <translation>Der Endpunkt ist nicht erreichbar</translation>
        </message>
        <message>
            <source>Not an HTTP endpoint</source>
            <translation>Kein HTTP-Endpunkt</translation>
        </message>
        <message>
            <source>The endpoint answered %1</source>
            <translation>Der Endpunkt antwortete mit %1</translation>
        </message>
        <message>
            <source>Custom Endpoint</source>
            <translation>Eigener Endpunkt</translation>
        </message>
        <message>
            <source>Configure endpoint details and credentials in Settings.</source>
            <translation>Details und Zugangsdaten des Endpunkts in den Einstellungen festlegen.</translation>
        </message>
        <message>
            <source>Tokens Used</source>
            <translation>Verbrauchte Tokens</translation>
        </message>
        <message>
            <source>Total Spend</source>
            <translation>Gesamtausgaben</translation>
        </message>
        <message>
            <source>Remaining Tokens</source>
            <translation>Verbleibende Tokens</translation>
        </message>
        <message>
            <source>Remaining Budget</source>
            <translation>Verbleibendes Budget</translation>
        </message>
        <message>
            <source>%1 / %2 tokens remaining</source>
            <translation>%1 / %2 Tokens übrig</translation>
        </message>
        <message>
            <source>%1 / %2 remaining</source>
            <translation>%1 / %2 übrig</translation>
        </message>
        <message>
            <source>Monthly Tokens</source>
            <translation>Monatliche Tokens</translation>
        </message>
        <message>
            <source>Monthly Budget</source>
            <translation>Monatsbudget</translation>
        </message>
        <message>
            <source>%1 / %2 tokens</source>
            <translation>%1 / %2 Tokens</translation>
        </message>
        <message>
            <source>Tokens: %1</source>
            <translation>Tokens: %1</translation>
        </message>
        <message>
            <source>Spend: %1</source>
            <translation>Ausgaben: %1</translation>
        </message>
        <message>
            <source>%1 / %2 left</source>
            <translation>%1 / %2 übrig</translation>
        </message>
        <message>
            <source>%1 ms</source>
            <translation>%1 ms</translation>
        </message>
        <message>
            <source>URL must start with http:// or https:// and have a valid host.</source>
            <translation>Die URL muss mit http:// oder https:// beginnen und einen gültigen Host haben.</translation>
        </message>
        <message>
            <source>This endpoint was deleted while you were editing it, so nothing was saved.</source>
            <translation>Dieser Endpunkt wurde gelöscht, während Sie ihn bearbeitet haben; es wurde nichts gespeichert.</translation>
        </message>
        <message>
            <source>The API key could not be saved in the keyring, so nothing was saved.</source>
            <translation>Der API-Schlüssel konnte nicht im Schlüsselbund gespeichert werden; es wurde nichts gespeichert.</translation>
        </message>
    </context>
</TS>
