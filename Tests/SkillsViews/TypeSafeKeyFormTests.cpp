/*
 * Checks the TypeSafe key form at two levels. The rule tests pass plain input values to
 * TypeSafeKeyRules::look and compare the texts and button states it returns, with no widget
 * involved. The KeyForm tests click and type in a real form: a save or removal goes through the
 * model and key service to a file in a scratch home, the reload emits entriesChanged, and the
 * fixture answers with setEntry. This work is asynchronous, so the tests wait until nothing is
 * saving or busy before they check its result.
 */
#include "ConsoleKit/Views/ConsoleColors.h"
#include "DesignSystem/Views/ChromeButton.h"
#include "DesignSystem/Views/ChromeField.h"
#include "Platform/Clock.h"
#include "Platform/UserDefaults.h"
#include "Skills/Model/SkillsModel.h"
#include "Skills/SkillScratchHome.h"
#include "Skills/SkillServices.h"
#include "Skills/Views/FlowLayout.h"
#include "Skills/Views/TypeSafeKeyForm.h"
#include "TestSupport/AppLanguageScope.h"
#include "TestSupport/Testing.h"

#include <QCursor>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

namespace TypeSafeKeyFormTests {

using namespace std::chrono_literals;
using TypeSafeKeyRules::Button;
using TypeSafeKeyRules::Inputs;
using TypeSafeKeyRules::Look;

const QString noKey = QStringLiteral("No API key saved. Add your own to enable API access.");
const QString saved = QStringLiteral("API key saved on this device.");

// Builds a saved-key status. A null hint stands for a key that is saved but has no masked text to
// show, as when it cannot be read.
TypeSafeKey::Status configured(QString hint = QStringLiteral("tysafe_••••••••abcd"), QString error = {})
{
    return TypeSafeKey::Status{true, std::move(hint), std::move(error)};
}

// One row of the rule table: the inputs, then the expected outcome. Rows are filled by position,
// so moving a field here changes the meaning of every row.
struct RuleCase
{
    const char *name;
    // By position: key status, model editing, save running, entry busy, field empty, save failure.
    Inputs in;
    bool editing;
    bool fieldEnabled;
    Button save, cancel, replace, remove;
};

TEST(TypeSafeKeyRules, WhatShowsAndWhatIsEnabledForEachState)
{
    Testing::AppLanguageScope english(QStringLiteral("en"));
    const Button hidden{false, false};
    const auto shown = [](bool enabled) { return Button{true, enabled}; };
    const TypeSafeKey::Status none{};
    // Busy and saving act differently: busy disables Save and Remove but leaves the field usable,
    // while saving locks the field as well. Cancel and Replace stay enabled where they show. For
    // example, a saved key being edited with text typed has Save {true, true}; with busy added it
    // becomes {true, false} and Cancel is unchanged.
    const RuleCase cases[] = {
        // Without a saved key the field shows even while the model is not editing.
        {"no status, nothing typed", {std::nullopt, false, false, false, true, {}}, true, true, shown(false), hidden,
         hidden, hidden},
        {"no key, nothing typed", {none, false, false, false, true, {}}, true, true, shown(false), hidden, hidden, hidden},
        {"no key, model editing", {none, true, false, false, true, {}}, true, true, shown(false), hidden, hidden, hidden},
        {"no key, typed", {none, false, false, false, false, {}}, true, true, shown(true), hidden, hidden, hidden},
        {"no key, typed, entry busy", {none, false, false, true, false, {}}, true, true, shown(false), hidden, hidden,
         hidden},
        {"no key, typed, saving", {none, false, true, false, false, {}}, true, false, shown(false), hidden, hidden, hidden},
        {"saved, not editing", {configured(), false, false, false, true, {}}, false, true, hidden, hidden, shown(true),
         shown(true)},
        {"saved, not editing, busy", {configured(), false, false, true, true, {}}, false, true, hidden, hidden,
         shown(true), shown(false)},
        {"saved, editing, nothing typed", {configured(), true, false, false, true, {}}, true, true, shown(false),
         shown(true), hidden, shown(true)},
        {"saved, editing, typed", {configured(), true, false, false, false, {}}, true, true, shown(true), shown(true),
         hidden, shown(true)},
        {"saved, editing, typed, busy", {configured(), true, false, true, false, {}}, true, true, shown(false),
         shown(true), hidden, shown(false)},
        {"saved, editing, saving", {configured(), true, true, false, false, {}}, true, false, shown(false), shown(true),
         hidden, shown(false)},
    };
    for (const RuleCase &c : cases) {
        SCOPED_TRACE(c.name);
        const Look look = TypeSafeKeyRules::look(c.in);
        const bool isConfigured = c.in.status && c.in.status->configured;
        EXPECT_EQ(look.configured, isConfigured);
        EXPECT_EQ(look.statusText, isConfigured ? saved : noKey);
        EXPECT_EQ(look.editing, c.editing);
        EXPECT_EQ(look.showsField, c.editing);
        EXPECT_EQ(look.fieldEnabled, c.fieldEnabled);
        // The status is read only for rows that expect no editing, and those all carry one. A row
        // with neither a status nor editing would dereference an empty optional.
        EXPECT_EQ(look.hint, c.editing ? QString() : c.in.status->hint);
        EXPECT_EQ(look.saveTitle, isConfigured ? QStringLiteral("Save replacement") : QStringLiteral("Save key"));
        EXPECT_EQ(look.save, c.save);
        EXPECT_EQ(look.cancel, c.cancel);
        EXPECT_EQ(look.replace, c.replace);
        EXPECT_EQ(look.remove, c.remove);
        EXPECT_EQ(look.getKey, shown(true));
        EXPECT_TRUE(look.error.isEmpty());
    }
}

TEST(TypeSafeKeyRules, TheSaveFailureWinsOverTheStatusError)
{
    Inputs in;
    in.status = configured(QString(), QStringLiteral("Could not read the saved key."));
    EXPECT_EQ(TypeSafeKeyRules::look(in).error, QStringLiteral("Could not read the saved key."));
    in.error = QStringLiteral("Enter a proper key.");
    EXPECT_EQ(TypeSafeKeyRules::look(in).error, QStringLiteral("Enter a proper key."));
    in.status.reset();
    EXPECT_EQ(TypeSafeKeyRules::look(in).error, QStringLiteral("Enter a proper key."));
    in.error.reset();
    EXPECT_TRUE(TypeSafeKeyRules::look(in).error.isEmpty());
    EXPECT_EQ(TypeSafeKeyRules::placeholder(), QStringLiteral("tysafe_…"));
}

// Every line any logger writes while it lives, debug included.
class LogCapture
{
public:
    // Debug output is turned on first, because messages filtered out would not reach the handler.
    // The current capture is set before the handler is installed, so the first message already has
    // somewhere to go.
    LogCapture()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=true"));
        current() = this;
        m_previous = qInstallMessageHandler(&LogCapture::handle);
    }
    ~LogCapture()
    {
        qInstallMessageHandler(m_previous);
        current() = nullptr;
        QLoggingCategory::setFilterRules(QString());
    }
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    QString all() const { return m_lines.join(u'\n'); }

private:
    // Qt's message handler is a plain function without user data, so it finds the active capture
    // through this static. Hence one capture at a time: a second would take over the pointer and
    // clear it when it ends.
    static LogCapture *&current()
    {
        static LogCapture *capture = nullptr;
        return capture;
    }
    // Takes messages of every type and does not pass them on, so they do not reach the previous
    // handler during a capture.
    static void handle(QtMsgType, const QMessageLogContext &, const QString &message)
    {
        if (current())
            current()->m_lines.append(message);
    }

    QStringList m_lines;
    QtMessageHandler m_previous = nullptr;
};

// The form over the real model, catalog and key service, in a scratch home whose data folder
// receives the key. The test plays the card: every reload hands the form its new entry.
class KeyForm : public ::testing::Test
{
protected:
    // The order matters: the model must be loaded before the form is built, because entry() looks
    // for the TypeSafe entry among the loaded ones and the form needs it at construction.
    void SetUp() override
    {
        SkillsModel::Setup setup;
        setup.defaults = &defaults;
        setup.clock = &clock;
        setup.agents = [] { return QList<SkillCatalog::Agent>{SkillCatalog::Agent::claude}; };
        model = std::make_unique<SkillsModel>(std::move(setup));
        model->openUrl = [this](const QUrl &url) { opened.append(url.toString()); };
        Testing::runSync(model->load(), 30s);
        form = std::make_unique<TypeSafeKeyForm>(*model, entry(), ConsoleColors::preview(true));
        // Replaces the confirmation with a recorded question. The reply is read from `answer` when
        // the form asks, so a test sets it before the click.
        form->confirm = [this](QString message, QString detail, QString action) {
            questions.append({message, detail, action});
            return answer;
        };
        // The form is the context object, so Qt drops the connection together with it and the
        // lambda does not run on a destroyed form.
        QObject::connect(model.get(), &SkillsModel::entriesChanged, form.get(), [this] { form->setEntry(entry()); });
        form->resize(360, form->sizeHint().height());
        QCursor::setPos(1000, 1000);
        // Needed for the isVisible checks: children of a window not yet shown report false
        // whatever the rules say.
        form->show();
    }
    void TearDown() override
    {
        // An operation still running when the test body ends would go on while its form and model
        // are taken down, so it is given time to finish.
        if (model) {
            EXPECT_TRUE(Testing::pumpUntil([&] { return model->busy().isEmpty() && !form->saving(); }, 30s));
        }
        // The form refers to the model, so it goes first.
        form.reset();
        model.reset();
    }

    SkillEntry entry() const
    {
        for (const SkillEntry &entry : model->entries())
            if (entry.id() == QLatin1String("typesafe-ai"))
                return entry;
        // ASSERT macros return without a value and cannot be used here, so the failure is recorded
        // and an empty entry returned.
        ADD_FAILURE() << "no TypeSafe entry";
        return {};
    }

    QString keyFile() const { return home.data + QStringLiteral("/typesafe-key"); }

    // Clicks `button` and waits until the save and any operation of the entry are over.
    void clickAndSettle(ChromeButton *button)
    {
        // A click on a disabled button does nothing and would look like a finished operation. A
        // failed assertion leaves just this helper, not the calling test.
        ASSERT_TRUE(button->isVisible());
        ASSERT_TRUE(button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
        // Both conditions are needed: saving is the form's own state, while busy covers the
        // operations of the model.
        ASSERT_TRUE(Testing::pumpUntil([&] { return !form->saving() && model->busy().isEmpty(); }, 30s));
    }

    void type(const QString &text)
    {
        form->keyField()->clear();
        QTest::keyClicks(form->keyField(), text);
    }

    struct Question
    {
        QString message, detail, action;
    };

    // Members are built top to bottom and destroyed in reverse. The language and scratch home are
    // therefore in place before the model and form exist, and last until both are gone.
    Testing::AppLanguageScope english{QStringLiteral("en")};
    SkillScratchHome::Home home;
    QTemporaryDir folder;
    UserDefaults defaults{folder.filePath(QStringLiteral("defaults.json"))};
    Async::ManualClock clock;
    std::unique_ptr<SkillsModel> model;
    std::unique_ptr<TypeSafeKeyForm> form;
    QStringList opened;
    QList<Question> questions;
    bool answer = false;
};

TEST_F(KeyForm, AFailedSaveKeepsTheTypedKeyAndASavedOneShowsMaskedAfterTheReload)
{
    // No key: the field, "Save key" (disabled until something is typed) and "Get API key".
    EXPECT_EQ(form->statusLabel()->text(), noKey);
    EXPECT_TRUE(form->keyBox()->isVisible());
    EXPECT_EQ(form->keyField()->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(form->hintLabel()->isVisible());
    EXPECT_EQ(form->saveButton()->text(), QStringLiteral("Save key"));
    EXPECT_FALSE(form->saveButton()->isEnabled());
    EXPECT_FALSE(form->cancelButton()->isVisible());
    EXPECT_FALSE(form->replaceButton()->isVisible());
    EXPECT_FALSE(form->removeButton()->isVisible());
    EXPECT_TRUE(form->getKeyButton()->isVisible());
    EXPECT_FALSE(form->errorLabel()->isVisible());
    EXPECT_TRUE(form->saveButton()->style().compact) << "the button row's small size";

    // A key of spaces counts as typed; the key service refuses it and the text stays.
    type(QStringLiteral("   "));
    EXPECT_TRUE(form->saveButton()->isEnabled());
    clickAndSettle(form->saveButton());
    EXPECT_TRUE(form->errorLabel()->isVisible());
    EXPECT_TRUE(form->errorLabel()->text().startsWith(QStringLiteral("Enter a TypeSafe API key beginning with tysafe_")))
        << form->errorLabel()->text().toStdString();
    EXPECT_EQ(form->keyField()->text(), QStringLiteral("   "));
    EXPECT_TRUE(form->saveButton()->isEnabled()) << "enabled again after the failure";
    EXPECT_TRUE(form->keyBox()->isVisible());
    EXPECT_FALSE(QFileInfo::exists(keyFile()));

    // Return saves a well-formed key; the key is in no log line.
    const QString key = QStringLiteral("tysafe_Secret9Key_wxyz");
    LogCapture log;
    type(key);
    QTest::keyClick(form->keyField(), Qt::Key_Return);
    ASSERT_TRUE(Testing::pumpUntil([&] { return !form->saving() && model->busy().isEmpty(); }, 30s));
    QFile file(keyFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), key.toUtf8());
    // Searches for the middle of the key only. The prefix and the last four characters also occur
    // in the masked form, so finding them would not prove a leak.
    EXPECT_FALSE(log.all().contains(QStringLiteral("Secret9Key"))) << log.all().toStdString();

    // The field and the error line are cleared; the form shows the masked key.
    EXPECT_TRUE(form->keyField()->text().isEmpty());
    EXPECT_FALSE(form->errorLabel()->isVisible());
    EXPECT_EQ(form->statusLabel()->text(), saved);
    EXPECT_FALSE(form->keyBox()->isVisible());
    EXPECT_TRUE(form->hintLabel()->isVisible());
    // Prefix, eight bullets, last four characters: tysafe_Secret9Key_wxyz keeps tysafe_ and wxyz.
    // The hidden Secret9Key_ has eleven characters, so the bullets do not reveal its length.
    EXPECT_EQ(form->hintLabel()->text(), QStringLiteral("tysafe_\u2022\u2022\u2022\u2022\u2022\u2022\u2022\u2022wxyz"));
    EXPECT_FALSE(form->hintLabel()->text().contains(QStringLiteral("Secret")));
    EXPECT_FALSE(form->saveButton()->isVisible());
    EXPECT_TRUE(form->replaceButton()->isVisible());
    EXPECT_TRUE(form->removeButton()->isVisible());
    EXPECT_TRUE(form->removeButton()->isEnabled());
}

TEST_F(KeyForm, ReplacingCancellingRemovingAndTheKeysPage)
{
    TypeSafeKey::save(QStringLiteral("tysafe_first1234"));
    // The key was stored without the model, so the form learns of it only through this load and
    // the entriesChanged signal.
    Testing::runSync(model->load(), 30s);
    ASSERT_EQ(form->statusLabel()->text(), saved);

    // "Replace key" opens the field in the model; "Cancel" closes it and forgets the text.
    clickAndSettle(form->replaceButton());
    EXPECT_TRUE(model->editingTypeSafeKey());
    EXPECT_TRUE(form->keyBox()->isVisible());
    EXPECT_EQ(form->saveButton()->text(), QStringLiteral("Save replacement"));
    EXPECT_TRUE(form->cancelButton()->isVisible());
    EXPECT_TRUE(form->removeButton()->isVisible());
    EXPECT_FALSE(form->replaceButton()->isVisible());
    type(QStringLiteral("tysafe_second"));
    clickAndSettle(form->cancelButton());
    EXPECT_FALSE(model->editingTypeSafeKey());
    EXPECT_TRUE(form->keyField()->text().isEmpty());
    EXPECT_FALSE(form->keyBox()->isVisible());

    // The editing flag is the model's: a form built anew while replacing shows the field.
    model->setEditingTypeSafeKey(true);
    // Built from the same model, so it sees the flag set just before. This form is not shown, so
    // look() is checked instead of widget visibility.
    TypeSafeKeyForm again(*model, entry(), ConsoleColors::preview(false));
    EXPECT_TRUE(again.look().showsField);
    model->setEditingTypeSafeKey(false);

    // Declining the question keeps the key.
    answer = false;
    QTest::mouseClick(form->removeButton(), Qt::LeftButton);
    ASSERT_EQ(questions.size(), 1);
    EXPECT_EQ(questions[0].message, QStringLiteral("Remove the TypeSafe API key?"));
    EXPECT_EQ(questions[0].detail,
              QStringLiteral("New terminals stop using it. Existing terminals keep their previous key until closed."));
    EXPECT_EQ(questions[0].action, QStringLiteral("Remove"));
    // Gives a removal started by mistake time to finish, so that the file check below would notice
    // it.
    EXPECT_TRUE(Testing::pumpUntil([&] { return model->busy().isEmpty(); }));
    EXPECT_TRUE(QFileInfo::exists(keyFile()));

    // Confirming removes it; after the reload the form is back to no key.
    answer = true;
    const int before = int(questions.size());
    QTest::mouseClick(form->removeButton(), Qt::LeftButton);
    ASSERT_EQ(questions.size(), before + 1);
    // An empty busy list alone does not show that the form has received its new entry, so the
    // status text is awaited too.
    ASSERT_TRUE(Testing::pumpUntil(
        [&] { return model->busy().isEmpty() && form->statusLabel()->text() == noKey; }, 30s));
    EXPECT_FALSE(QFileInfo::exists(keyFile()));
    EXPECT_TRUE(form->keyBox()->isVisible());
    EXPECT_FALSE(form->removeButton()->isVisible());

    // "Get API key" opens the entry's setup page through the model.
    clickAndSettle(form->getKeyButton());
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0], *entry().states.first().skill.setupURL);
}

TEST_F(KeyForm, AnUnreadableKeyShowsItsErrorUntilASaveFailureTakesItsPlace)
{
    // A folder where the key file belongs: saved, but unreadable, and no save can replace it.
    ASSERT_TRUE(QDir().mkpath(keyFile()));
    Testing::runSync(model->load(), 30s);
    EXPECT_EQ(form->statusLabel()->text(), saved);
    const QString unreadable = entry().primary().typesafe->error;
    ASSERT_FALSE(unreadable.isEmpty());
    EXPECT_TRUE(form->errorLabel()->isVisible());
    EXPECT_EQ(form->errorLabel()->text(), unreadable);
    EXPECT_FALSE(form->hintLabel()->isVisible()) << "no masked key to show";

    clickAndSettle(form->replaceButton());
    type(QStringLiteral("tysafe_valid123"));
    clickAndSettle(form->saveButton());
    // The folder is still there, and with it the status error; the save failure takes precedence,
    // as the rule test for look() expects.
    EXPECT_EQ(form->errorLabel()->text(),
              QStringLiteral("Could not save the TypeSafe key. Check disk permissions, then retry."));
    EXPECT_EQ(form->keyField()->text(), QStringLiteral("tysafe_valid123"));
    EXPECT_TRUE(model->editingTypeSafeKey()) << "editing stays on after a failure";
}

}
