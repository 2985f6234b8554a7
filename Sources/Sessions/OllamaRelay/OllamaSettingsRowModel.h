#pragma once

#include "Platform/Observable.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class OllamaActivityRelay;
class Preferences;
class UsageStore;

// What the Ollama row of the settings window shows and what its controls do: the monitoring
// switch, "Open Ollama", the server address with its Apply / Check connection button, the
// status line, the "Measure speed and thinking" switch and the relay's status. The widget
// draws these values and calls these actions; everything it changes lives in the
// preferences, the usage store and the relay state. Texts are localised. Main thread only.
class OllamaSettingsRowModel : public QObject
{
    Q_OBJECT
public:
    // `relay` may be null when the application runs no relay.
    OllamaSettingsRowModel(Preferences &preferences, UsageStore &store, OllamaActivityRelay *relay, QObject *parent = nullptr);

    // A line of text and whether it is drawn in the palette's warning colour (else secondary).
    struct Line
    {
        QString text;
        bool warning = false;
        bool operator==(const Line &) const = default;
    };

    // The row came on screen: the field shows the stored address.
    void appear();

    // Header: the "Monitor Ollama" switch.
    bool isMonitoring() const;
    void setMonitoring(bool on);
    // "Open Ollama": starts the Ollama application when it is installed.
    void openOllama();

    // The address field; every change clears the message under it.
    const QString &address() const { return m_address; }
    void setAddress(const QString &text);
    const std::optional<QString> &addressError() const { return m_addressError; }
    // "Check connection" while the field holds the stored address, else "Apply".
    QString addressButtonTitle() const;
    bool isAddressButtonEnabled() const;
    // The field's return key and the button: a refused address only shows the message;
    // an accepted one is normalised, stored, handed to the store and, when monitoring, read.
    void applyAddress();

    Line statusLine() const;

    // The "Measure speed and thinking" switch; disabled (its value kept) while not monitoring.
    bool measuresSpeed() const;
    void setMeasuresSpeed(bool on);
    bool isSpeedSwitchEnabled() const { return isMonitoring(); }

    // The relay's status block, shown only while monitoring with the switch on and a relay.
    bool showsRelayStatus() const;
    Line relayStatusLine() const;
    // The four lines under it while the relay is ready (empty otherwise); the third is the
    // command, drawn monospaced and selectable.
    QStringList relayReadyLines() const;

    // Fixed texts of the row.
    static QString monitorLabel();
    static QString openTitle();
    static QString addressPlaceholder();
    static QString addressAccessibilityLabel();
    static QString detectionNote();
    static QString speedSwitchTitle();
    static QString speedHint();
    static QString relayTitle();
    // The relay's status text in the application language.
    static QString localisedRelayStatus(const QString &status);

signals:
    // Anything the row shows may have changed.
    void changed();

private:
    Preferences &m_preferences;
    UsageStore &m_store;
    OllamaActivityRelay *m_relay; // Not owned; may be null.
    QString m_address;
    std::optional<QString> m_addressError;
    std::vector<Subscription> m_watching;
};
