/*
 * Builds the settings controls for the region and the two pasted secrets, and wires them to the
 * preferences and the credential store. A region choice goes straight to the preferences, while
 * pasted text passes through one shared adapter that turns the store's result into the entry
 * field's own. Both entries get the context's sign-in callback as their onSaved. Later, refresh()
 * copies the stored region back into the picker, so the preferences decide what is shown.
 */
#include "Providers/MiniMax/Views/MiniMaxAccountExtra.h"

#include "DesignSystem/Views/ChromeDropdown.h"
#include "DesignSystem/Views/ChromeMenuSurface.h"
#include "L10n.h"
#include "Providers/MiniMax/MiniMaxCredentials.h"
#include "Settings/Preferences.h"
#include "Settings/Views/Kit/CredentialEntry.h"
#include "Settings/Views/Kit/SettingsForm.h"

MiniMaxAccountExtra::MiniMaxAccountExtra(const Context &context, QWidget *parent)
    : AccountExtra(parent), m_preferences(context.preferences)
{
    const ViewEnvironment &env = context.env;
    std::vector<ChromeDropdown::Option> regions{
        {toRaw(MiniMaxRegion::international), L10n::t("International", L10n::locale())},
        {toRaw(MiniMaxRegion::china), L10n::t("China mainland", L10n::locale())},
    };
    m_regionPicker = new ChromeDropdown(L10n::t("Region", L10n::locale()), regions, toRaw(m_preferences.minimaxRegion()), env);
    // A value that names no region falls back to international. A choice equal to the stored one
    // is not written again.
    connect(m_regionPicker, &ChromeDropdown::selectionChanged, this, [this](const QVariant &value) {
        const MiniMaxRegion region = fromRaw<MiniMaxRegion>(value.toString()).value_or(MiniMaxRegion::international);
        if (region != m_preferences.minimaxRegion())
            m_preferences.minimaxRegion.set(region);
    });
    // Takes a plain function pointer so that one adapter serves both the key and the cookie. The
    // inner lambda copies the pointer, so it stays valid after this constructor has returned.
    const auto minimaxStore = [](MiniMaxCredentials::StoreResult (*store)(const QString &)) {
        return [store](const QString &text) {
            using Outcome = CredentialEntry::Outcome;
            if (text.trimmed().isEmpty())
                return CredentialEntry::Result{Outcome::blank, {}};
            const MiniMaxCredentials::StoreResult result = store(text);
            switch (result.outcome) {
            case MiniMaxCredentials::StoreResult::Outcome::saved:
                return CredentialEntry::Result{Outcome::saved, {}};
            case MiniMaxCredentials::StoreResult::Outcome::nothingToSave:
                // Without a message this is treated like blank input; with one, the entry reports
                // nothingFound and gets the message.
                return CredentialEntry::Result{result.message.isEmpty() ? Outcome::blank : Outcome::nothingFound,
                                               result.message};
            case MiniMaxCredentials::StoreResult::Outcome::failed:
                break;
            }
            // Reached through the break for failed. Standing after the switch, it also gives every
            // path a return value.
            return CredentialEntry::Result{Outcome::failed, result.message};
        };
    };
    m_key = new CredentialEntry(L10n::t("MiniMax Coding Plan key", L10n::locale()),
                                L10n::t("Paste your key", L10n::locale()),
                                minimaxStore(&MiniMaxCredentials::storeAPIKey), env);
    m_cookie = new CredentialEntry(L10n::t("Cookie header (optional)", L10n::locale()),
                                   L10n::t("Cookie: …", L10n::locale()),
                                   minimaxStore(&MiniMaxCredentials::storeCookieHeader), env);
    for (CredentialEntry *entry : {m_key, m_cookie})
        entry->onSaved = context.signIn;
    auto *regionLabel = new SettingsText(L10n::t("Region", L10n::locale()), TextTone::secondary, 11, QFont::Normal, env);
    m_regionPicker->setMinimumWidth(160);
    auto *note = new SettingsText(L10n::t("Sign in to MiniMax in Quibcrest, or paste a Coding Plan key. A Cookie header is "
                                          "optional. Quibcrest never reads a browser's cookies.",
                                          L10n::locale()),
                                  TextTone::tertiary, 11, QFont::Normal, env);
    setContent(vstack({vstack({regionLabel, hstack({m_regionPicker, nullptr})}, 4), m_key, m_cookie, note}, 6));
}

void MiniMaxAccountExtra::refresh(bool)
{
    // Should this raise selectionChanged, the handler finds the region equal to the stored one and
    // writes nothing.
    m_regionPicker->setSelection(toRaw(m_preferences.minimaxRegion()));
}

#include "moc_MiniMaxAccountExtra.cpp"
