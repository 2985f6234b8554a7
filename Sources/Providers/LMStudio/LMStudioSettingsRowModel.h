#pragma once

#include "Platform/Observable.h"

#include <QObject>
#include <QString>
#include <optional>

#include <qcoro/qcorotask.h>

class Preferences;
class UsageStore;

// What the LM Studio row of the settings window reads, checks and saves: the monitoring
// switch, the server address with its check, the API token, and the line that says how the
// reading goes. The row's widgets bind to it; the live figures come from LMStudioMetricsStatus.
// Main thread; the keychain is written off it.
class LMStudioSettingsRowModel : public QObject
{
    Q_OBJECT
public:
    static inline const QString providerID = QStringLiteral("lmstudio");

    enum class Tone { secondary, warning, success };
    struct Line
    {
        QString text;
        Tone tone = Tone::secondary;
        bool operator==(const Line &) const = default;
    };

    LMStudioSettingsRowModel(Preferences &preferences, UsageStore &store, QObject *parent = nullptr);

    // View state.
    Observable<QString> address;                    // the edited address
    Observable<std::optional<QString>> addressError; // the last refusal
    Observable<QString> token;                      // being typed; never shown in clear
    Observable<bool> tokenSaved{false};
    Observable<std::optional<QString>> tokenError;  // a keychain write or removal that failed
    // Whether a token is stored or set in the environment, as last found out off the main
    // thread (the keychain may wait for its service).
    Observable<bool> tokenStored{false};

    // When the row comes on screen: the field shows the stored address, and whether a token
    // is stored is looked up.
    void appear();
    // Typing in the address field (clears the error).
    void editAddress(const QString &text);
    void editToken(const QString &text);

    bool isMonitoring() const;
    void setMonitoring(bool on);
    void openLMStudio();

    // "Apply" when the field differs from the stored address, else "Check connection".
    QString addressButtonTitle() const;
    bool isAddressButtonEnabled() const;
    // Validates the field; a good address is stored in its normal form and read at once.
    void applyAddress();

    Line statusLine() const;

    bool isSaveEnabled() const;
    // Stores the token, trimmed; "Saved" and an empty field only once the keychain took it.
    QCoro::Task<void> saveToken();
    QCoro::Task<void> removeToken();
    bool showsRemove() const;
    QString tokenNote() const;

private:
    void refreshIfConnected();
    QCoro::Task<void> lookForToken();
    // Newer news of the stored token, a newer look-up included, wins over a look-up that
    // began before it.
    void setTokenStored(bool stored);

    Preferences &m_preferences;
    UsageStore &m_store;
    quint64 m_tokenNews = 0;
};
