/*
 * Exercises AccountList on its own, without widgets: rows go in through setAccounts, switches and
 * saved order come from Preferences, and the tests read back the connected and not connected
 * lists, the count and the row order. Preferences write to a file in a temporary directory, so
 * each test starts from nothing saved. The list also adds rows for pending providers, which many
 * checks filter out with isAvailable.
 */
#include "Platform/UserDefaults.h"
#include "Settings/Preferences.h"
#include "Settings/Views/AccountList.h"
#include "TestSupport/Printers.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace AccountListTests {

namespace {
// Without an account the row stands for a tool that nobody is signed in to, which is what
// needsSetup looks at.
ProviderSummary provider(const QString &id, std::optional<ProviderAccount> account = std::nullopt)
{
    ProviderSummary row;
    row.id = id;
    row.name = id.toUpper();
    row.account = std::move(account);
    return row;
}

ProviderSummary engine(const QString &id)
{
    ProviderSummary row = provider(id);
    row.kind = ProviderKind::localRuntime;
    return row;
}

// A model's id is built from its engine's, for example "ollama-local" and "llama" give
// "ollama-local:model:llama". sourceProviderID is what ties the row to its engine, and localModel
// is what sets it apart from the engine's own row.
ProviderSummary model(const QString &engineID, const QString &name)
{
    ProviderSummary row;
    row.kind = ProviderKind::localRuntime;
    row.id = engineID + QStringLiteral(":model:") + name;
    row.name = name;
    row.sourceProviderID = engineID;
    row.localModel = LocalRuntimeReading::Model{};
    row.localModel->name = name;
    return row;
}

ProviderAccount signedIn()
{
    return ProviderAccount{QStringLiteral("me@example.com"), std::nullopt, QStringLiteral("tests"), std::nullopt};
}

QStringList ids(const QList<ProviderSummary> &rows)
{
    QStringList list;
    for (const ProviderSummary &row : rows)
        list.append(row.id);
    return list;
}

// The rows as the store would hand them, without the pending providers' rows.
QStringList builtIDs(const AccountList &list)
{
    QStringList all = ids(list.accounts());
    all.removeIf([&](const QString &id) { return !list.isAvailable(id); });
    return all;
}

class AccountListTest : public ::testing::Test
{
protected:
    // Members are built in this order and destroyed in reverse. Each one needs the one before it,
    // and the directory has to outlive the store that writes into it.
    QTemporaryDir dir;
    UserDefaults store{dir.filePath("defaults.json")};
    Preferences preferences{store};
    AccountList list{preferences};

    // Replaces the whole set of switched-on providers, so whatever is not named here is off,
    // including those on by default.
    void connectOnly(std::initializer_list<const char *> on)
    {
        QSet<QString> set;
        for (const char *id : on)
            set.insert(QString::fromLatin1(id));
        preferences.connectedProviders.set(set);
    }
};
}

TEST_F(AccountListTest, SplitsRingRowsIntoConnectedAndNotConnectedAndCountsSwitchedOnProviders)
{
    // Neither "b" nor "off-engine" is on, so "b" is the one ordinary row left over, and the model
    // "qwen" may appear in neither list.
    connectOnly({"a", "ollama-local"});
    list.setAccounts({provider("a"), provider("b"), engine("ollama-local"), model("ollama-local", "llama"),
                      engine("off-engine"), model("off-engine", "qwen")});

    // The engines themselves are in neither list; a model only while its engine is on.
    EXPECT_EQ(ids(list.connected()), QStringList({"a", "ollama-local:model:llama"}));
    QStringList off = ids(list.notConnected());
    off.removeIf([&](const QString &id) { return !list.isAvailable(id); });
    EXPECT_EQ(off, QStringList({"b"}));
    // Switched-on providers of both kinds count; models never do.
    EXPECT_EQ(list.connectedCount(), 2);

    // Hiding the model moves it to the other list; switching its engine off hides it entirely.
    preferences.setConnected(false, "ollama-local:model:llama");
    // No setAccounts call comes between, so the lists have to follow a changed preference by
    // themselves.
    EXPECT_EQ(ids(list.connected()), QStringList({"a"}));
    EXPECT_TRUE(ids(list.notConnected()).contains("ollama-local:model:llama"));
    preferences.setConnected(false, "ollama-local");
    EXPECT_FALSE(ids(list.notConnected()).contains("ollama-local:model:llama"));
    // Down from 2 to 1: only "a" is left, because hiding the model did not change the count but
    // switching off its engine did.
    EXPECT_EQ(list.connectedCount(), 1);
}

TEST_F(AccountListTest, PendingProvidersHaveRowsThatNeverCountAsConnected)
{
    // "codex" is on by default on a first run, yet its provider does not exist here.
    list.setAccounts({provider("claude"), provider("codex-work")});
    const QStringList all = ids(list.accounts());
    EXPECT_EQ(all.first(), "claude");
    for (const PendingProviders::Entry &entry : PendingProviders::entries()) {
        const QString id = QString::fromLatin1(entry.id);
        // "codex" gets no pending row because "codex-work", a profile of the same tool, is already
        // in the list.
        if (id == QLatin1String("codex")) {
            EXPECT_FALSE(all.contains(id)) << "a profile of the tool stands for it";
            continue;
        }
        EXPECT_TRUE(all.contains(id)) << entry.id;
        EXPECT_FALSE(list.isAvailable(id));
        EXPECT_FALSE(list.isOn(id));
    }
    EXPECT_EQ(ids(list.connected()), QStringList({"claude", "codex-work"}));
    EXPECT_EQ(list.connectedCount(), 2);
}

TEST_F(AccountListTest, SetupNoteWhileNoToolIsSignedInAndNoModelIsShown)
{
    // "b" stays off in all cases, so the third one shows that an account counts even on a provider
    // that is not switched on.
    connectOnly({"a", "ollama-local"});
    struct Case
    {
        const char *name;
        QList<ProviderSummary> rows;
        bool needsSetup;
    };
    const Case cases[] = {
        {"no usage rows at all", {engine("ollama-local")}, false},
        {"every usage row without an account", {provider("a"), provider("b")}, true},
        {"one account found", {provider("a"), provider("b", signedIn())}, false},
        {"a model showing", {provider("a"), engine("ollama-local"), model("ollama-local", "llama")}, false},
    };
    // One list serves all the cases, so each setAccounts has to replace the earlier rows and not
    // add to them.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        list.setAccounts(c.rows);
        EXPECT_EQ(list.needsSetup(), c.needsSetup);
    }
}

TEST_F(AccountListTest, MovePutsTheRowAtTheTargetsPlaceAndMergesTheSavedOrder)
{
    struct Case
    {
        const char *moved;
        const char *target;
        bool found;
        QStringList rows;
    };
    // The moved row takes the index its target had: "a" onto "c" goes to index 2 and gives b, c,
    // a, while "c" onto "a" goes to index 0 and gives c, a, b. A row dropped on itself is found
    // but changes nothing, and an unknown id on either side returns false.
    const Case cases[] = {
        {"a", "c", true, {"b", "c", "a"}},
        {"c", "a", true, {"c", "a", "b"}},
        {"b", "b", true, {"a", "b", "c"}},
        {"a", "nobody", false, {"a", "b", "c"}},
        {"text from elsewhere", "a", false, {"a", "b", "c"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.moved) + " onto " + c.target);
        preferences.providerOrder.set({"gone-1", "b", "gone-2"});
        // Rows keep the order they are handed over in. The saved order names "b" first, yet the
        // cases without a move still expect a, b, c.
        list.setAccounts({provider("a"), provider("b"), provider("c")});
        EXPECT_EQ(list.move(c.moved, c.target), c.found);
        EXPECT_EQ(builtIDs(list), c.rows);
        const QStringList saved = preferences.providerOrder();
        // Only a move that changes something may write. Ids of pending providers can stand between
        // the three rows and the two remembered ones, so only the two ends of the saved list are
        // compared.
        if (c.found && QString::fromLatin1(c.moved) != QLatin1String(c.target)) {
            // The new order first, then what was remembered of rows that are gone, in its order.
            EXPECT_EQ(saved.mid(0, 3), c.rows);
            EXPECT_EQ(saved.mid(saved.size() - 2), QStringList({"gone-1", "gone-2"}));
        } else {
            EXPECT_EQ(saved, QStringList({"gone-1", "b", "gone-2"})) << "nothing saved";
        }
    }
}

TEST_F(AccountListTest, SwitchingOnPlacesTheRowBehindTheLastSwitchedOnRow)
{
    struct Case
    {
        const char *name;
        std::initializer_list<const char *> before;
        QStringList rows;
    };
    // In the first case "b" is the last row already on, so "d" goes right behind it and before
    // "c". In the second no other row is on, so "d" goes to the front.
    const Case cases[] = {
        {"behind the connected ones", {"a", "b"}, {"a", "b", "d", "c"}},
        {"to the front when nothing was on", {}, {"d", "a", "b", "c"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        connectOnly(c.before);
        list.setAccounts({provider("a"), provider("b"), provider("c"), provider("d")});
        // The preference is written before connect(), so "d" itself already counts as on.
        // connect() must not take it for the row to stand behind, or "d" would stay last.
        preferences.setConnected(true, "d");
        list.connect("d");
        EXPECT_EQ(builtIDs(list), c.rows);
        EXPECT_EQ(preferences.providerOrder().mid(0, 4), c.rows);
    }
}

// A reading replaces all model rows: "old" goes because it is not reported again, and "orphan" is
// dropped because its engine has no row. Placing each model behind its engine gives a,
// ollama-local, qwen, llama, lm, gemma. The stored order then pulls "lm" and "qwen" to the front,
// and the rest keep their sequence.
TEST_F(AccountListTest, ANewNotchReadingPutsModelsAfterTheirEngineAndTheStoredOrderFirst)
{
    connectOnly({"a", "ollama-local", "lm"});
    list.setAccounts({provider("a"), engine("ollama-local"), model("ollama-local", "old"), engine("lm")});
    preferences.providerOrder.set({"lm", "ollama-local:model:qwen"});
    list.placeLocalModels({model("lm", "gemma"), model("ollama-local", "qwen"), model("ollama-local", "llama"),
                           model("gone-engine", "orphan")});
    EXPECT_EQ(builtIDs(list), QStringList({"lm", "ollama-local:model:qwen", "a", "ollama-local", "ollama-local:model:llama",
                                           "lm:model:gemma"}));
}

} // namespace AccountListTests
