/*
 * Drives the accounts pane in an open settings window with simulated clicks, keys and drags, then
 * checks three places: the widgets, the preferences, and the recorder's list of calls made to the
 * application. The recorder also supplies the provider rows, so a test that edits them has to call
 * reloadAccounts and then settle before the pane shows the change. Rows for credentials are tested
 * against a keyring that can be told to refuse. The main rule under test is order: what is written
 * first when a provider goes on or off, and what must stay untouched when a step fails.
 */
#include "DesignSystem/Views/ChromeButton.h"
#include "DesignSystem/Views/ChromeDropdown.h"
#include "DesignSystem/Views/ChromeMenuSurface.h"
#include "DesignSystem/Views/ChromeRow.h"
#include "DesignSystem/Views/ChromeIconButton.h"
#include "DesignSystem/Views/ChromeLinkButton.h"
#include "DesignSystem/Views/ChromeSwitch.h"
#include "Platform/KeychainItem.h"
#include "Providers/MiniMax/MiniMaxCredentials.h"
#include "Providers/MiniMax/Views/MiniMaxAccountExtra.h"
#include "Providers/Ollama/OllamaCredentials.h"
#include "Providers/Ollama/Views/OllamaAccountExtra.h"
#include "Settings/Views/AccountRow.h"
#include "Settings/Views/AccountsPane.h"
#include "Settings/Views/GeminiAPIAccountExtra.h"
#include "Settings/Views/Kit/CredentialEntry.h"
#include "Settings/Views/Kit/SettingsForm.h"
#include "SettingsWindowTesting.h"

#include <QDragEnterEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>

namespace AccountsPaneTests {

using namespace SettingsTesting;

namespace {
class AccountsPaneTest : public WindowTest
{
protected:
    // The preferences and rows have to be in place before open(), which builds the pane from them.
    // Tests later address these rows by index, with claude at 0 and glm at 1, and claude is the
    // only one with an account.
    void SetUp() override
    {
        preferences.connectedProviders.set({"claude", "glm", "kimi"});
        recorder.rows = {usage("claude", account()), usage("glm"), usage("kimi"), usage("grok"), usage("ollama")};
        open();
        settle();
    }
    AccountsPane *accounts() { return pane<AccountsPane>(); }
    AccountRow *row(const QString &id) { return accounts()->row(id); }
    QStringList shown(const QList<AccountRow *> &rows)
    {
        QStringList ids;
        for (AccountRow *r : rows)
            ids.append(r->provider().id);
        return ids;
    }
    // Saves what is typed in an entry and waits for the keyring's answer.
    static void save(CredentialEntry *entry, const QString &typed)
    {
        // setText replaces what an earlier save left in the field, so the outcomes do not run
        // together.
        entry->field()->setText(typed);
        QTest::mouseClick(entry->saveButton(), Qt::LeftButton);
        // A failed ASSERT returns from this helper only, so after a timeout the test itself
        // carries on with its next check.
        ASSERT_TRUE(Testing::pumpUntil([entry] { return !entry->isSaving(); }));
        settle();
    }
};
}

TEST_F(AccountsPaneTest, ListsConnectedRowsInOrderThenTheOthersAndPendingProvidersLast)
{
    EXPECT_EQ(shown(accounts()->connectedRows()), QStringList({"claude", "glm", "kimi"}));
    const QStringList off = shown(accounts()->notConnectedRows());
    // Only the first two are compared, because the rows of pending providers follow them.
    EXPECT_EQ(off.mid(0, 2), QStringList({"grok", "ollama"}));
    EXPECT_TRUE(off.contains("cursor")) << "every provider of the roster has a row";
    EXPECT_EQ(accounts()->orderCaption()->text(), "The notch draws these in this order. Drag one by its handle to move it.");
    // A pending provider's switch is disabled and says why.
    AccountRow *cursor = row("cursor");
    EXPECT_FALSE(cursor->toggle()->isEnabled());
    EXPECT_EQ(cursor->detailLine()->text(), "Not available in this version of Quibcrest yet.");
    // Connected rows have a handle; the others none.
    EXPECT_NE(row("glm")->handle(), nullptr);
    // Only switched-on rows have a place in the notch's order, so a row that is off offers nothing
    // to drag.
    EXPECT_EQ(row("grok")->handle(), nullptr);
    EXPECT_EQ(row("grok")->leadingGroup()->toolTip(), "Switch this on to give it a ring in the notch.");
}

TEST_F(AccountsPaneTest, TheSwitchWritesThePreferenceAndSignsInOrOutInTheRightOrder)
{
    // On: the preference first, then the row joins the end of the switched-on rows, then sign-in.
    QTest::mouseClick(row("grok")->toggle(), Qt::LeftButton);
    settle();
    EXPECT_TRUE(preferences.isConnected("grok"));
    EXPECT_EQ(recorder.calls, QStringList({"signIn grok"}));
    // The saved order may hold more ids behind these four, such as those of the rows that are off.
    EXPECT_EQ(preferences.providerOrder().mid(0, 4), QStringList({"claude", "glm", "kimi", "grok"}));
    EXPECT_EQ(shown(accounts()->connectedRows()), QStringList({"claude", "glm", "kimi", "grok"}));

    // Off: sign-out first, while the provider is still switched on; the preference after.
    recorder.calls.clear();
    bool onWhenSignedOut = false;
    // The hook runs during the sign-out and notes the preference at that moment, which the final
    // state alone could not show.
    recorder.signOutHook = [&] { onWhenSignedOut = preferences.isConnected("glm"); };
    const int before = recorder.providersCalls;
    QTest::mouseClick(row("glm")->toggle(), Qt::LeftButton);
    // There is no settle() before these checks: a sign-out that is answered at once has switched
    // the preference off by the time the click returns.
    EXPECT_EQ(recorder.calls, QStringList({"signOut glm"}));
    EXPECT_TRUE(onWhenSignedOut);
    EXPECT_FALSE(preferences.isConnected("glm"));
    settle();
    EXPECT_FALSE(shown(accounts()->connectedRows()).contains("glm"));
    EXPECT_GT(recorder.providersCalls, before) << "the rows are read again after a switch";
}

TEST_F(AccountsPaneTest, AFailedSignOutLeavesTheProviderOnAndTheRowSaysWhy)
{
    // Waiting for the keyring: the switch shows where it is going and takes no second click.
    recorder.signOutsWait = true;
    QTest::mouseClick(row("glm")->toggle(), Qt::LeftButton);
    settle();
    // One call only, and it stays open in pendingSignOuts until the test answers it below.
    EXPECT_EQ(recorder.calls, QStringList({"signOut glm"}));
    EXPECT_TRUE(preferences.isConnected("glm")) << "switched off only once the sign-out succeeded";
    EXPECT_FALSE(row("glm")->toggle()->isChecked());
    EXPECT_FALSE(row("glm")->toggle()->isEnabled());
    EXPECT_FALSE(row("glm")->signOutProblem()->isVisible());

    const QString why = QStringLiteral("The saved GLM key could not be removed from the keyring.");
    // Rejecting the waiting promise plays a keyring failure. The text carried by SignOutError is
    // what the row has to show word for word.
    recorder.pendingSignOuts.takeFirst().reject(std::make_exception_ptr(SignOutError(why)));
    settle();
    EXPECT_TRUE(preferences.isConnected("glm"));
    EXPECT_TRUE(shown(accounts()->connectedRows()).contains("glm"));
    EXPECT_TRUE(row("glm")->toggle()->isChecked()) << "the switch turns back";
    EXPECT_TRUE(row("glm")->toggle()->isEnabled());
    EXPECT_TRUE(row("glm")->signOutProblem()->isVisible());
    EXPECT_EQ(row("glm")->signOutProblem()->text(), why);

    // The next sign-out that succeeds switches the provider off and forgets the failure.
    recorder.signOutsWait = false;
    QTest::mouseClick(row("glm")->toggle(), Qt::LeftButton);
    settle();
    EXPECT_FALSE(preferences.isConnected("glm"));
    EXPECT_FALSE(row("glm")->signOutProblem()->isVisible());
    // The failure is kept in the window's state and not only in the label, so it has to be cleared
    // there too.
    EXPECT_EQ(view->state().signOutFailure("glm"), std::nullopt);
}

TEST_F(AccountsPaneTest, AModelRowOnlyWritesThePreference)
{
    ProviderSummary engine = usage("ollama-local");
    engine.kind = ProviderKind::localRuntime;
    ProviderSummary model = usage("ollama-local:model:llama");
    model.kind = ProviderKind::localRuntime;
    model.sourceProviderID = "ollama-local";
    model.localModel = LocalRuntimeReading::Model{};
    model.localModel->memoryBytes = 4 * 1024 * 1024;
    // A model has a row only while its engine is switched on, so without this line the lookup
    // below would find nothing.
    preferences.setConnected(true, "ollama-local");
    recorder.rows.append({engine, model});
    view->state().reloadAccounts();
    settle();

    AccountRow *llama = row("ollama-local:model:llama");
    ASSERT_NE(llama, nullptr);
    EXPECT_FALSE(llama->bell()->isVisible());
    EXPECT_EQ(llama->toggle()->toolTip(), "Show or hide this model in the notch. It stays loaded in Ollama.");
    // The 4 * 1024 * 1024 bytes set above read as 4 MB, and the engine's row supplies the name
    // after "via".
    EXPECT_EQ(llama->detailLine()->text(), "4 MB Memory · via Ollama");
    QTest::mouseClick(llama->toggle(), Qt::LeftButton);
    settle();
    // Hiding a model is recorded in a set of its own, and the empty call list shows that neither
    // sign-in nor sign-out ran for it.
    EXPECT_TRUE(preferences.disabledModels().contains("ollama-local:model:llama"));
    EXPECT_TRUE(recorder.calls.isEmpty());
    EXPECT_EQ(row("ollama-local:model:llama")->detailLine()->text(), "Hidden from the notch · Loaded in Ollama");
}

TEST_F(AccountsPaneTest, BellAllowAccessAndOpenButtonCallOnlyWhatTheyName)
{
    AccountRow *claude = row("claude");
    ASSERT_TRUE(claude->bell()->isVisible());
    EXPECT_EQ(claude->bell()->help(), "Alert when Claude crosses 80% and 100% of a limit.");
    QTest::mouseClick(claude->bell(), Qt::LeftButton);
    settle();
    // Muting is stored as a set of muted providers, so a provider that is not in it has its alerts
    // on.
    EXPECT_TRUE(preferences.mutedAlertProviders().contains("claude"));
    EXPECT_EQ(row("claude")->bell()->systemImage(), "bell.slash");
    EXPECT_EQ(row("claude")->bell()->help(), "Alerts for Claude are muted. Click to unmute.");
    QTest::mouseClick(row("claude")->bell(), Qt::LeftButton);
    settle();
    EXPECT_FALSE(preferences.mutedAlertProviders().contains("claude"));

    // Refused access: the note wins over sign-in, and the button only retries.
    recorder.rows[1].wasRefusedAccess = true;
    // An installed application wins over the account's page; without it, the page.
    recorder.rows[0].signIn = SignInRoute::openApp("com.example.Tool", "Tool");
    recorder.rows[0].account->manageURL = QUrl("https://console.example.com/usage");
    view->state().reloadAccounts();
    settle();
    AccountRow *glm = row("glm");
    EXPECT_TRUE(glm->allowAccessButton()->isVisible());
    EXPECT_EQ(glm->detailLine()->text(), "Quibcrest is not reading Glm's saved login. Choose Allow access… above and answer Allow.");
    QTest::mouseClick(glm->allowAccessButton(), Qt::LeftButton);
    // Exactly one call: allowing access retries the reading and does not start a sign-in as well.
    EXPECT_EQ(recorder.calls, QStringList({"retry glm"}));

    recorder.calls.clear();
    // The route names an application, but the recorder has none installed yet, so the button falls
    // back to the host of the account's page.
    EXPECT_EQ(row("claude")->openButton()->text(), "Open console.example.com");
    QTest::mouseClick(row("claude")->openButton(), Qt::LeftButton);
    recorder.installed = {"com.example.Tool"};
    // Installing an application changes no provider row, so the row has to be told to look again.
    row("claude")->refresh();
    EXPECT_EQ(row("claude")->openButton()->text(), "Open Tool");
    EXPECT_TRUE(row("claude")->switchAccountButton()->isVisible());
    QTest::mouseClick(row("claude")->openButton(), Qt::LeftButton);
    QTest::mouseClick(row("claude")->switchAccountButton(), Qt::LeftButton);
    // The same button made the first two calls: it was clicked once before the application was
    // installed and once after.
    EXPECT_EQ(recorder.calls, QStringList({"open https://console.example.com/usage", "launch /apps/com.example.Tool.desktop",
                                           "switchAccount claude"}));
}

TEST_F(AccountsPaneTest, TheSetupNoteShowsWhileNoToolIsSignedIn)
{
    // isVisibleTo asks whether the note would show if the pane did, so the answer does not depend
    // on the pane being on screen.
    EXPECT_FALSE(accounts()->setupNote()->isVisibleTo(accounts()));
    // Claude held the only account, so removing it leaves no tool signed in and the note has to
    // appear.
    recorder.rows[0].account.reset();
    view->state().reloadAccounts();
    settle();
    EXPECT_TRUE(accounts()->setupNote()->isVisibleTo(accounts()));
    EXPECT_EQ(row("claude")->signInExplanation()->text(), "Do it by hand.");
    EXPECT_FALSE(row("claude")->signInButton()->isVisibleTo(row("claude"))) << "a guidance route has no button";
}

// A sign-in whose window cannot open says why in the row that asked, at once.
TEST_F(AccountsPaneTest, ASignInThatCannotOpenSaysWhyInItsRow)
{
    recorder.rows[1].signIn = SignInRoute::modal("Glm");
    view->state().reloadAccounts();
    settle();
    ASSERT_TRUE(row("glm")->signInButton()->isVisibleTo(row("glm")));
    // The hook swaps the route while the sign-in call runs, as if the window had just failed to
    // open. The test does not reload the accounts afterwards, so the pane has to read the rows
    // again by itself.
    recorder.signInHook = [this] { recorder.rows[1].signIn = SignInRoute::guidance("The Glm sign-in window cannot open."); };
    QTest::mouseClick(row("glm")->signInButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(recorder.calls, QStringList({"signIn glm"}));
    EXPECT_EQ(row("glm")->signInExplanation()->text(), "The Glm sign-in window cannot open.");
    EXPECT_FALSE(row("glm")->signInButton()->isVisibleTo(row("glm")));
}

TEST_F(AccountsPaneTest, AnOllamaKeyIsSavedTrimmedOnlyWhenTheKeyringTakesIt)
{
    // The ollama provider is off here, yet its row already carries the key entry, so a key can be
    // saved before the provider is switched on.
    auto *ollama = qobject_cast<OllamaAccountExtra *>(row("ollama")->extra());
    ASSERT_NE(ollama, nullptr);
    CredentialEntry *entry = ollama->keyEntry();
    ASSERT_NE(entry, nullptr);
    EXPECT_FALSE(entry->saveButton()->isEnabled());
    entry->field()->setText(" ");
    EXPECT_TRUE(entry->saveButton()->isEnabled()) << "any character enables Save";

    // Blank: nothing stored, the text stays, no sign-in.
    save(entry, "   ");
    EXPECT_EQ(KeychainItem::read(OllamaCredentials::keychainService, QStringLiteral("quibcrest")), std::nullopt);
    EXPECT_EQ(entry->field()->text(), "   ");
    // Blank and failed are separate outcomes: here the text is rejected before anything is stored,
    // while below the keyring turns it down. Both keep the text in the field, so the user loses
    // nothing.
    EXPECT_EQ(entry->lastOutcome(), CredentialEntry::Outcome::blank);
    EXPECT_TRUE(recorder.calls.isEmpty());

    // A keyring that refuses: it says so and keeps the typed key.
    keyring->setUnavailable(true);
    save(entry, "key-1");
    EXPECT_EQ(entry->lastOutcome(), CredentialEntry::Outcome::failed);
    EXPECT_EQ(entry->statusText(), "Not saved: the keyring refused it. The text is still in the field.");
    EXPECT_EQ(entry->field()->text(), "key-1");
    EXPECT_TRUE(recorder.calls.isEmpty());
    keyring->setUnavailable(false);

    // Taken: trimmed, the field emptied, "Saved", and the store asked to sign in.
    save(entry, "  key-2\n");
    EXPECT_EQ(KeychainItem::read(OllamaCredentials::keychainService, QStringLiteral("quibcrest")), QStringLiteral("key-2"));
    EXPECT_EQ(entry->field()->text(), "");
    EXPECT_EQ(entry->statusText(), "Saved");
    // Three saves have been tried by now, and only the one that the keyring took led to a sign-in.
    EXPECT_EQ(recorder.calls, QStringList({"signIn ollama"}));
    // A second key replaces the first in the same item.
    save(entry, "key-3");
    EXPECT_EQ(KeychainItem::read(OllamaCredentials::keychainService, QStringLiteral("quibcrest")), QStringLiteral("key-3"));
    // Return in the field saves nothing.
    entry->field()->setText("key-4");
    QTest::keyClick(entry->field(), Qt::Key_Return);
    settle();
    // A successful save empties the field, so text that is still there shows that Return did not
    // trigger one.
    EXPECT_EQ(entry->field()->text(), "key-4");
}

TEST_F(AccountsPaneTest, MiniMaxTakesTheCookieOutOfAPastedCommandAndKeepsTheRegion)
{
    recorder.rows.append(usage("minimax"));
    view->state().reloadAccounts();
    settle();
    auto *minimax = qobject_cast<MiniMaxAccountExtra *>(row("minimax")->extra());
    ASSERT_NE(minimax, nullptr);
    // Only the header's value may be stored. From 'Cookie: session=abc; t=1' that is "session=abc;
    // t=1", without the header's name, the quotes or the rest of the command.
    save(minimax->cookieEntry(), "curl 'https://www.minimax.io/x' -H 'Cookie: session=abc; t=1' -H 'Accept: */*'");
    EXPECT_EQ(KeychainItem::read(MiniMaxCredentials::cookieService, MiniMaxCredentials::keychainAccount),
              QStringLiteral("session=abc; t=1"));
    save(minimax->cookieEntry(), "curl 'https://www.minimax.io/x' -H 'Accept: */*'");
    // The command has no cookie header, so there is nothing to save. The pasted text stays in the
    // field for the user to correct.
    EXPECT_EQ(minimax->cookieEntry()->lastOutcome(), CredentialEntry::Outcome::nothingFound);
    EXPECT_FALSE(minimax->cookieEntry()->field()->text().isEmpty());
    save(minimax->keyEntry(), "\tmm-key \n");
    EXPECT_EQ(KeychainItem::read(MiniMaxCredentials::apiKeyService, MiniMaxCredentials::keychainAccount), QStringLiteral("mm-key"));
    // Three saves but two sign-ins: the cookie and the API key each caused one, and the command
    // without a cookie caused none.
    EXPECT_EQ(recorder.calls, QStringList({"signIn minimax", "signIn minimax"}));

    minimax->regionPicker()->setOpen(true);
    minimax->regionPicker()->rows().last()->click();
    EXPECT_EQ(preferences.minimaxRegion(), MiniMaxRegion::china);
    // The store holds the region as text, so this spelling has to stay readable for preferences
    // that are already saved.
    EXPECT_EQ(store.string("minimaxRegion"), QStringLiteral("china"));
}

TEST_F(AccountsPaneTest, DraggingAConnectedRowReordersLiveAndAnyEndOfTheDragClearsIt)
{
    AccountRow *kimi = row("kimi");
    AccountRow *claude = row("claude");
    AccountRow *grok = row("grok");
    // The event only points to its mime data, so the data is declared first and outlives it.
    // sendEvent delivers at once, which lets the lambda return whether the row accepted.
    const auto over = [](AccountRow *target, const QString &text) {
        QMimeData data;
        data.setText(text);
        QDragEnterEvent enter(QPoint(10, 10), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        return enter.isAccepted();
    };
    // As in a real drag, a drop goes to the row the drag last entered.
    const auto drop = [](AccountRow *target, const QString &text) {
        QMimeData data;
        data.setText(text);
        QDropEvent event(QPointF(10, 10), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
        return event.isAccepted();
    };

    // Dragging "kimi" over "claude" moves it there at once and saves; the drop lands on itself.
    bool dropped = false;
    // The runner stands in for the real drag and receives ownership of the mime data, so each
    // runner in this test deletes it. The drag's id has to be set before the runner starts, which
    // the first check in it confirms.
    AccountRow::setDragRunner([&](QWidget *, QMimeData *data) {
        EXPECT_EQ(view->state().drag().id, "kimi");
        over(claude, data->text());
        // The dragged row now stands under the pointer: the drop lands on it and moves nothing.
        over(row("kimi"), data->text());
        dropped = drop(row("kimi"), data->text());
        delete data;
    });
    kimi->startDrag();
    // startDrag returns only after the runner has finished, so the result can be read without
    // settling first.
    EXPECT_TRUE(dropped);
    settle();
    // From claude, glm, kimi, the dragged row takes claude's place at index 0 and the other two
    // move down by one.
    EXPECT_EQ(shown(accounts()->connectedRows()), QStringList({"kimi", "claude", "glm"}));
    EXPECT_EQ(preferences.providerOrder().mid(0, 3), QStringList({"kimi", "claude", "glm"}));
    // The id marks a drag in progress. It has to be cleared at the end, or a later drag over the
    // rows would move "kimi" again.
    EXPECT_EQ(view->state().drag().id, std::nullopt);

    // A drag abandoned outside every row leaves nothing behind, so a later drop moves nothing.
    AccountRow::setDragRunner([](QWidget *, QMimeData *data) { delete data; });
    row("glm")->startDrag();
    EXPECT_EQ(view->state().drag().id, std::nullopt);
    // The text names a real row, but with no drag in progress that is not enough to move it.
    over(row("kimi"), "glm");
    settle();
    EXPECT_EQ(shown(accounts()->connectedRows()), QStringList({"kimi", "claude", "glm"}));

    // A "Not connected" row refuses a drop; text that is no row moves nothing.
    view->state().drag().id = "glm";
    over(grok, "glm");
    EXPECT_FALSE(drop(grok, "glm"));
    // A refused drop ends the drag just as an accepted one does.
    EXPECT_EQ(view->state().drag().id, std::nullopt);
    over(row("claude"), "text from another application");
    EXPECT_FALSE(drop(row("claude"), "text from another application"));
    settle();
    EXPECT_EQ(shown(accounts()->connectedRows()), QStringList({"kimi", "claude", "glm"}));
    // The runner is set on the class and not on one row, so it would otherwise stay in force for
    // later tests.
    AccountRow::setDragRunner({});
}

TEST_F(AccountsPaneTest, TheGeminiAPIBudgetStoresOnlyAPositiveWholeNumber)
{
    preferences.setConnected(true, "gemini-api");
    recorder.rows.append(usage("gemini-api"));
    view->state().reloadAccounts();
    settle();
    auto *budget = qobject_cast<GeminiAPIAccountExtra *>(row("gemini-api")->extra());
    ASSERT_NE(budget, nullptr);
    QLineEdit *field = budget->budgetField();
    // Return commits the budget here, unlike in the credential entries, where only the Save button
    // does.
    const auto enter = [&](const QString &text) {
        field->setFocus();
        field->setText(text);
        QTest::keyClick(field, Qt::Key_Return);
        settle();
    };
    enter("250000");
    EXPECT_EQ(preferences.geminiAPIMonthlyTokenBudget(), 250000);
    // Reading the store as well as the typed preference shows that the number was written under
    // this key as an integer.
    EXPECT_EQ(store.integer("geminiAPIMonthlyTokenBudget"), 250000);
    enter("0");
    // 250000 was stored a moment ago, so entering 0 has to remove the key and not merely skip the
    // write.
    EXPECT_FALSE(store.contains("geminiAPIMonthlyTokenBudget")) << "a budget below 1 is not stored";
    enter("");
    EXPECT_EQ(preferences.geminiAPIMonthlyTokenBudget(), std::nullopt);
    enter("lots");
    // Text that is not a number counts as no budget, the same as an empty field.
    EXPECT_EQ(preferences.geminiAPIMonthlyTokenBudget(), std::nullopt);
}

} // namespace AccountsPaneTests
