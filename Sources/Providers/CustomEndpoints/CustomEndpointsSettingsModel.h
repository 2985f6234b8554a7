#pragma once

#include "Model/CustomEndpoint.h"
#include "Platform/Observable.h"
#include "Providers/CustomEndpoints/CustomEndpointNetwork.h"

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include <qcoro/qcorotask.h>

class Preferences;

// What the custom endpoints page of the settings window and its editor read, check and save:
// the stored endpoints with their switches, probes, deletion and the local port scan, and the
// draft the editor works on with its key, connection test, figures and saving. The page's
// widgets bind to it. Stored data changes only through Preferences and the keychain, and
// only on a successful save (a chosen icon file excepted). Main thread; the keychain is read
// and written off it.
class CustomEndpointsSettingsModel : public QObject
{
    Q_OBJECT
public:
    // An sRGB colour, each part 0 to 255.
    struct Rgba
    {
        int red = 0, green = 0, blue = 0, alpha = 255;
        bool operator==(const Rgba &) const = default;
    };
    // The budget line of a row: a bar (the share it fills) when there is a budget, and its text.
    struct Readout
    {
        std::optional<double> bar;
        QString text;
        bool operator==(const Readout &) const = default;
    };

    static const QStringList presetColors;
    static const QStringList presetIcons;

    CustomEndpointsSettingsModel(Preferences &preferences, CustomEndpointNetwork *network = nullptr, QObject *parent = nullptr);

    // Page and editor state.
    Observable<std::optional<CustomEndpoint>> editingEndpoint;
    Observable<QString> draftAPIKey;
    Observable<std::optional<QString>> urlValidationError;
    Observable<std::optional<QString>> saveError; // a save that stored nothing, and why
    Observable<bool> isCreatingNew{false};
    Observable<bool> isScanningPorts{false};
    Observable<QList<CustomEndpointPreset>> detectedPresets;
    Observable<bool> isTesting{false};
    Observable<std::optional<CustomEndpointProbe>> testResult;
    Observable<bool> showApiKey{false};
    Observable<bool> showTemplates{false};

    QList<CustomEndpoint> endpoints() const;

    // The page.
    void startNewEndpoint();
    void applyPreset(const CustomEndpointPreset &preset);
    void toggleTemplates() { showTemplates.set(!showTemplates.value()); }
    QCoro::Task<void> scanLocalEngines();
    void setEnabled(const QString &id, bool enabled);
    // Opens the editor on a copy of the stored record; its stored key follows once read.
    QCoro::Task<void> edit(QString id);
    // Deletes the stored key, then the record (and its icon); closes the editor on it.
    QCoro::Task<void> deleteEndpoint(QString id);
    // Probes with the stored key and records health, latency and models on the record as it
    // stands when the answer comes.
    QCoro::Task<void> testSingleEndpoint(QString id);

    static Readout usageReadout(const CustomEndpoint &endpoint);
    // The health's title, or "<n> ms" once a latency is known.
    static QString badgeLabel(const CustomEndpoint &endpoint);
    static Rgba color(const QString &hex);

    // The editor.
    void updateDraft(const std::function<void(CustomEndpoint &)> &change);
    // The base URL as typed; an address that now passes clears the message.
    void setBaseURL(const QString &text);
    void chooseIconPreset(const QString &rawName);
    void setCustomIcon(const QString &filename);
    void resetSpend();
    void resetTokens();
    bool isSaveEnabled() const;
    bool isTestEnabled() const;
    QCoro::Task<void> runTestConnection();
    QCoro::Task<void> saveEditingEndpoint();
    void cancel();

    // The number fields: millions of tokens and dollars, shown and read back.
    static QString tokenFieldText(const std::optional<double> &value);
    static QString dollarFieldText(const std::optional<double> &value);
    // Empty or unreadable text is no value; no range is checked.
    static std::optional<double> parseNumber(const QString &text);

private:
    CustomEndpoint fromPreset(const CustomEndpointPreset *preset) const;
    void open(const CustomEndpoint &draft, bool creating);
    void closeEditor();

    Preferences &m_preferences;
    CustomEndpointNetwork &m_network;
    quint64 m_editGeneration = 0; // raised whenever the editor opens or closes
    bool m_saving = false;
};
