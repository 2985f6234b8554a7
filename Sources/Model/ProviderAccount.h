#pragma once

#include <QString>
#include <QUrl>
#include <optional>

// The account a provider reads.
struct ProviderAccount
{
    std::optional<QString> label; // e-mail address or user name
    std::optional<QString> plan;  // as the provider words it
    QString source;               // the tool or application it was read from
    std::optional<QUrl> manageURL;

    bool operator==(const ProviderAccount &) const = default;

    // "label · Plan Name · via source", with the parts that are present.
    QString summary() const;
};

// How the user signs in for a provider.
class SignInRoute
{
public:
    enum class Case { modal, openApp, guidance };

    // The application signs the user in itself, in a window for the service called name.
    static SignInRoute modal(const QString &name) { return SignInRoute(Case::modal, {}, name); }
    // The user signs in inside another application.
    static SignInRoute openApp(const QString &bundleID, const QString &name) { return SignInRoute(Case::openApp, bundleID, name); }
    // The application cannot act; the text says what to do.
    static SignInRoute guidance(const QString &text) { return SignInRoute(Case::guidance, {}, text); }

    Case kind() const { return m_case; }
    const QString &bundleID() const { return m_bundleID; }
    // The service or application name; the guidance text for guidance.
    const QString &name() const { return m_name; }

    // The sign-in button's title; absent means no button.
    std::optional<QString> actionTitle() const;
    QString explanation() const;
    QString switchHint() const;
    QString signOutCaveat() const;

    bool operator==(const SignInRoute &) const = default;

private:
    SignInRoute(Case c, QString bundleID, QString name) : m_case(c), m_bundleID(std::move(bundleID)), m_name(std::move(name)) {}

    Case m_case;
    QString m_bundleID;
    QString m_name;
};

// Capitalises the first letter of each word and lowers the others ("PRO max" -> "Pro Max").
QString capitalizedWords(const QString &text);
