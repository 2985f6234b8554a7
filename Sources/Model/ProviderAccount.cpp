/*
 * Words the account and sign-in texts for a provider. The SignInRoute methods switch on the
 * route's case; m_name is a service or application name for modal and openApp, but for guidance it
 * is the whole instruction, so that case never puts it into another sentence.
 */
#include "Model/ProviderAccount.h"

#include "L10n.h"

QString capitalizedWords(const QString &text)
{
    QString result = text.toLower();
    bool startOfWord = true;
    for (qsizetype i = 0; i < result.size(); ++i) {
        const QChar c = result.at(i);
        if (c.isSpace()) {
            startOfWord = true;
        } else if (startOfWord) {
            // The first non-blank character uses up the start of the word, whatever it is: "3x"
            // stays "3x", and "pro-max" becomes "Pro-max".
            result[i] = c.toUpper();
            startOfWord = false;
        }
    }
    return result;
}

QString ProviderAccount::summary() const
{
    QStringList parts;
    if (label)
        parts.append(*label);
    if (plan)
        parts.append(capitalizedWords(*plan));
    // The source is not optional, so this part is there even without a label or a plan.
    parts.append(L10n::t("via %1", L10n::locale(), {source}));
    return parts.join(QStringLiteral(" · "));
}

std::optional<QString> SignInRoute::actionTitle() const
{
    switch (m_case) {
    case Case::modal:
        return L10n::t("Sign in to %1", L10n::locale(), {m_name});
    case Case::openApp:
        return L10n::t("Open %1", L10n::locale(), {m_name});
    case Case::guidance:
        return std::nullopt;
    }
    return std::nullopt;
}

QString SignInRoute::explanation() const
{
    switch (m_case) {
    case Case::modal:
        return L10n::t("Sign in to %1 to read this account.", L10n::locale(), {m_name});
    case Case::openApp:
        // Matched by the exact name given to the route; any other spelling gets the general
        // sentence below.
        if (m_name == QLatin1String("Antigravity"))
            return L10n::t("Ensure Antigravity IDE is running to read this account.", L10n::locale());
        return L10n::t("Sign in with %1 to read this account.", L10n::locale(), {m_name});
    case Case::guidance:
        return m_name;
    }
    return m_name;
}

QString SignInRoute::switchHint() const
{
    switch (m_case) {
    case Case::modal:
        return L10n::t("Sign out in the %1 window to use another account.", L10n::locale(), {m_name});
    case Case::openApp:
        return L10n::t("Switch accounts in %1; the notch follows.", L10n::locale(), {m_name});
    case Case::guidance:
        // The tool stays unnamed because m_name holds the instruction text here.
        return L10n::t("Switch accounts in the tool that owns it; the notch follows.", L10n::locale());
    }
    return {};
}

QString SignInRoute::signOutCaveat() const
{
    switch (m_case) {
    case Case::modal:
        return L10n::t("Signs out of %1 — the session belongs to Quibcrest.", L10n::locale(), {m_name});
    case Case::openApp:
        return L10n::t("You stay signed in to %1 — end that session in %1 itself.", L10n::locale(), {m_name});
    case Case::guidance:
        return L10n::t("You stay signed in to the tool that owns the account.", L10n::locale());
    }
    return {};
}
