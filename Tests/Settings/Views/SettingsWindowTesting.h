/*
 * Gives settings tests a window with no real account store or desktop behind it. Recorder hands
 * out closures that note requests in one ordered list and answer from its own fields, and
 * WindowTest builds a SettingsView on them with preferences in a temporary file and a keyring in
 * memory. A test fills in the recorder and preferences, calls open(), then moves about with
 * select() and pane(). The closures point back to the recorder, so it must stay alive and in place
 * as long as they can be called.
 */
#pragma once

#include "Model/SignOutError.h"
#include "Platform/InMemoryKeychain.h"
#include "Platform/UserDefaults.h"
#include "Settings/Preferences.h"
#include "Settings/Views/SettingsState.h"
#include "Settings/Views/SettingsView.h"
#include "TestSupport/Testing.h"

#include <QApplication>
#include <QCursor>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace SettingsTesting {

// What the window asked of the store and the desktop, in order ("signIn codex", "signOut glm"…).
struct Recorder
{
    // Lookups leave no entry here: reading the rows is counted in providersCalls, and locating an
    // application is not noted.
    QStringList calls;
    QList<ProviderSummary> rows;
    bool signInAnswer = false;
    int providersCalls = 0;
    // Both hooks run before their call is added to the list, so a hook sees only what was asked
    // for earlier.
    std::function<void()> signOutHook;
    std::function<void()> signInHook;
    // Set: every sign-out fails with this sentence. Unset: it succeeds at once, unless
    // signOutsWait keeps it running until the test settles it (pendingSignOuts).
    std::optional<QString> signOutFailure;
    bool signOutsWait = false;
    QList<Async::Promise<void>> pendingSignOuts;

    SettingsActions actions(bool previews = true)
    {
        SettingsActions a;
        a.providers = [this] {
            ++providersCalls;
            return rows;
        };
        a.signOut = [this](const QString &id) {
            if (signOutHook)
                signOutHook();
            calls.append("signOut " + id);
            Async::Promise<void> outcome;
            // Waiting is tested first, so with signOutsWait set the failure sentence is not used.
            // The promise kept in the list is the one the test settles later.
            if (signOutsWait)
                pendingSignOuts.append(outcome);
            else if (signOutFailure)
                outcome.reject(std::make_exception_ptr(SignOutError(*signOutFailure)));
            else
                outcome.resolve();
            return outcome.task();
        };
        a.signIn = [this](const QString &id) {
            if (signInHook)
                signInHook();
            calls.append("signIn " + id);
            return signInAnswer;
        };
        a.switchAccount = [this](const QString &id) {
            calls.append("switchAccount " + id);
            return true;
        };
        a.retry = [this](const QString &id) { calls.append("retry " + id); };
        a.resetPosition = [this] { calls.append("resetPosition"); };
        a.quit = [this] { calls.append("quit"); };
        // Without previews the three closures stay empty, which is how the panes learn that no
        // previews are offered.
        if (previews) {
            a.previewResetAlert = [this] { calls.append("previewReset"); };
            a.previewSessionLimitAlert = [this] { calls.append("previewSession"); };
            a.previewWeeklyLimitAlert = [this] { calls.append("previewWeekly"); };
        }
        return a;
    }

    SettingsDesktop desktop()
    {
        SettingsDesktop d;
        d.locateApplication = [this](const QString &identifier) -> std::optional<QString> {
            // Only identifiers the test has put in the list are found: with "x" in it the answer
            // is "/apps/x.desktop", and anything else gives nothing.
            if (installed.contains(identifier))
                return "/apps/" + identifier + ".desktop";
            return std::nullopt;
        };
        d.launchApplication = [this](const QString &location) {
            calls.append("launch " + location);
            return true;
        };
        d.openURL = [this](const QUrl &url) {
            calls.append("open " + url.toString());
            return true;
        };
        return d;
    }

    QStringList installed;
};

inline ProviderSummary usage(const QString &id, std::optional<ProviderAccount> account = std::nullopt,
                             SignInRoute route = SignInRoute::guidance(QStringLiteral("Do it by hand.")))
{
    ProviderSummary row;
    row.id = id;
    // The name is the id with a capital first letter, so "ollama" becomes "Ollama". The glyph
    // below is the same whatever the id.
    row.name = id.left(1).toUpper() + id.mid(1);
    row.glyph = ProviderGlyph::glm;
    row.account = std::move(account);
    row.signIn = std::move(route);
    return row;
}

inline ProviderAccount account(const QString &label = QStringLiteral("me@example.com"))
{
    return ProviderAccount{label, QStringLiteral("pro"), QStringLiteral("Tests"), std::nullopt};
}

// A settings view on preferences of its own, in an in-memory keyring, shown offscreen.
class WindowTest : public ::testing::Test
{
protected:
    // The order of these members matters. Each is built from those above it: the folder, the
    // store's file in it, then the preferences. They are destroyed in reverse, so the view goes
    // before the recorder, keyring and preferences it uses.
    QTemporaryDir dir;
    UserDefaults store{dir.filePath("defaults.json")};
    Preferences preferences{store};
    std::shared_ptr<InMemoryKeychain> keyring = std::make_shared<InMemoryKeychain>();
    Keychain::ScopedBackend keyringScope{keyring};
    Recorder recorder;
    std::unique_ptr<SettingsView> view;

    void open(bool previews = true)
    {
        // Moves the pointer far from the window, so that hovering does not change what the tests
        // see.
        QCursor::setPos(5000, 5000);
        view = std::make_unique<SettingsView>(preferences, recorder.actions(previews), nullptr, nullptr, nullptr,
                                              recorder.desktop());
        view->resize(860, 600);
        view->show();
        Testing::drain();
    }

    // Lets queued relayouts and deliveries run.
    static void settle()
    {
        // More than one pass, because work run by one drain can queue more for the next.
        for (int i = 0; i < 3; ++i)
            Testing::drain();
    }

    template <typename Pane>
    Pane *pane()
    {
        // Null when the current pane is of another type, so select() the matching section first.
        return qobject_cast<Pane *>(view->pane());
    }

    void select(SettingsSection section)
    {
        view->selectSection(section);
        settle();
    }
};

} // namespace SettingsTesting
