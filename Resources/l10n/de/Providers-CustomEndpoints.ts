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
            <translation>Dieser Endpunkt wurde gelöscht, während du ihn bearbeitet hast; es wurde nichts gespeichert.</translation>
        </message>
        <message>
            <source>The API key could not be saved in the keyring, so nothing was saved.</source>
            <translation>Der API-Schlüssel konnte nicht im Schlüsselbund gespeichert werden; es wurde nichts gespeichert.</translation>
        </message>
        <message>
            <source>Test</source>
            <translation>Testen</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Bearbeiten</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Löschen</translation>
        </message>
        <message>
            <source>e.g. My OpenRouter, Local vLLM</source>
            <translation>z. B. Mein OpenRouter, lokales vLLM</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Base URL</source>
            <translation>Basis-URL</translation>
        </message>
        <message>
            <source>sk-... (optional for local)</source>
            <translation>sk-... (lokal optional)</translation>
        </message>
        <message>
            <source>API Key</source>
            <translation>API-Schlüssel</translation>
        </message>
        <message>
            <source>Auth Header</source>
            <translation>Auth-Header</translation>
        </message>
        <message>
            <source>Test Connection &amp; Fetch Models</source>
            <translation>Verbindung testen und Modelle abrufen</translation>
        </message>
        <message>
            <source>Model name (e.g. gpt-4o, llama-3.3)</source>
            <translation>Modellname (z. B. gpt-4o, llama-3.3)</translation>
        </message>
        <message>
            <source>Model</source>
            <translation>Modell</translation>
        </message>
        <message>
            <source>Upload Custom Image...</source>
            <translation>Eigenes Bild hochladen …</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>Entfernen</translation>
        </message>
        <message>
            <source>Appearance &amp; Icon</source>
            <translation>Darstellung und Symbol</translation>
        </message>
        <message>
            <source>Ring Accent</source>
            <translation>Ringakzent</translation>
        </message>
        <message>
            <source>Icon</source>
            <translation>Symbol</translation>
        </message>
        <message>
            <source>USD ($)</source>
            <translation>USD ($)</translation>
        </message>
        <message>
            <source>Tokens (Millions)</source>
            <translation>Tokens (Millionen)</translation>
        </message>
        <message>
            <source>e.g. 10.0 (leave empty for unlimited)</source>
            <translation>z. B. 10.0 (leer lassen für unbegrenzt)</translation>
        </message>
        <message>
            <source>Monthly Budget (M tokens)</source>
            <translation>Monatsbudget (Mio. Tokens)</translation>
        </message>
        <message>
            <source>e.g. 2.5</source>
            <translation>z. B. 2.5</translation>
        </message>
        <message>
            <source>Tokens Used (M tokens)</source>
            <translation>Verbrauchte Tokens (Mio.)</translation>
        </message>
        <message>
            <source>e.g. 20.00 (leave empty for unlimited)</source>
            <translation>z. B. 20.00 (leer lassen für unbegrenzt)</translation>
        </message>
        <message>
            <source>Monthly Budget ($)</source>
            <translation>Monatsbudget ($)</translation>
        </message>
        <message>
            <source>e.g. 4.25</source>
            <translation>z. B. 4.25</translation>
        </message>
        <message>
            <source>Current Spend ($)</source>
            <translation>Aktuelle Ausgaben ($)</translation>
        </message>
        <message>
            <source>Show token count instead of percentage (%)</source>
            <translation>Tokenanzahl statt Prozent (%) anzeigen</translation>
        </message>
        <message>
            <source>Show dollar amount ($) instead of percentage (%)</source>
            <translation>Dollarbetrag ($) statt Prozent (%) anzeigen</translation>
        </message>
        <message>
            <source>Show remaining budget instead of spent</source>
            <translation>Verbleibendes Budget statt Ausgaben anzeigen</translation>
        </message>
        <message>
            <source>Reset Tokens</source>
            <translation>Tokens zurücksetzen</translation>
        </message>
        <message>
            <source>Reset Spend</source>
            <translation>Ausgaben zurücksetzen</translation>
        </message>
        <message>
            <source>Monthly Budget &amp; Spend Tracking</source>
            <translation>Monatsbudget und Ausgabenverfolgung</translation>
        </message>
        <message>
            <source>Tracking Unit</source>
            <translation>Einheit</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Save Endpoint</source>
            <translation>Endpunkt sichern</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>Anzeigen</translation>
        </message>
        <message>
            <source>Testing…</source>
            <translation>Wird getestet …</translation>
        </message>
        <message>
            <source>%1 (%2 ms)</source>
            <translation>%1 (%2 ms)</translation>
        </message>
        <message>
            <source>Select a model...</source>
            <translation>Modell wählen …</translation>
        </message>
        <message>
            <source>Images (*.png *.jpg *.jpeg *.svg *.gif *.bmp *.webp)</source>
            <translation>Bilder (*.png *.jpg *.jpeg *.svg *.gif *.bmp *.webp)</translation>
        </message>
        <message>
            <source>Add Endpoint</source>
            <translation>Endpunkt hinzufügen</translation>
        </message>
        <message>
            <source>Custom Endpoints</source>
            <translation>Eigene Endpunkte</translation>
        </message>
        <message>
            <source>Connect any OpenAI-compatible API, local inference runtime, or custom proxy.</source>
            <translation>Verbinde eine OpenAI-kompatible API, eine lokale Inferenz-Laufzeit oder einen eigenen Proxy.</translation>
        </message>
        <message>
            <source>Configured Endpoints</source>
            <translation>Eingerichtete Endpunkte</translation>
        </message>
        <message>
            <source>No custom endpoints yet. Click 'Add Endpoint' or pick a Quick Template to get started.</source>
            <translation>Noch keine eigenen Endpunkte. Klicke auf „Endpunkt hinzufügen“ oder wähle eine Schnellvorlage.</translation>
        </message>
        <message>
            <source>Hide Templates</source>
            <translation>Vorlagen ausblenden</translation>
        </message>
        <message>
            <source>Quick Templates</source>
            <translation>Schnellvorlagen</translation>
        </message>
        <message>
            <source>Scanning…</source>
            <translation>Suche läuft …</translation>
        </message>
        <message>
            <source>Scan Local Engines</source>
            <translation>Lokale Engines suchen</translation>
        </message>
        <message>
            <source>New Custom Endpoint</source>
            <translation>Neuer eigener Endpunkt</translation>
        </message>
        <message>
            <source>Edit Endpoint</source>
            <translation>Endpunkt bearbeiten</translation>
        </message>
        <message>
            <source>Discovered Local Services:</source>
            <translation>Gefundene lokale Dienste:</translation>
        </message>
        <message>
            <source>Add to Endpoints</source>
            <translation>Zu den Endpunkten hinzufügen</translation>
        </message>
        <message>
            <source>Choose a preset to pre-fill settings:</source>
            <translation>Wähle eine Vorlage, um die Einstellungen vorauszufüllen:</translation>
        </message>
        <message>
            <source>The API key of %1 could not be removed from the keyring.</source>
            <translation>Der API-Schlüssel von %1 konnte nicht aus dem Schlüsselbund entfernt werden.</translation>
        </message>
    </context>
</TS>
