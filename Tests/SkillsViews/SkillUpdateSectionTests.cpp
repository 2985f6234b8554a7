/*
 * Drives the update section of a skill card through a real SkillsModel in a scratch home and
 * checks what the section shows and what its buttons start. A test first puts state in place,
 * either as an update record on disk or as a plan in SkillUpdater::plans(), then reloads the model
 * and builds the section from the resulting rtk state. From then on changes reach the section
 * through the model, so tests click, pump the event loop and read the widgets again. Network
 * answers, opened links and opened folders are replaced by a promise and by lists in the fixture.
 */
#include "Skills/SkillScratchHome.h"
#include "TestSupport/Testing.h"

#include "DesignSystem/ChromePalette.h"
#include "DesignSystem/Palette.h"
#include "DesignSystem/Views/ChromeButton.h"
#include "DesignSystem/Views/ChromeLinkButton.h"
#include "DesignSystem/Views/DisclosureChevron.h"
#include "Platform/SharedTask.h"
#include "Platform/UserDefaults.h"
#include "Skills/Model/SkillsModel.h"
#include "Skills/Updates/SkillUpdater.h"
#include "Skills/Views/SkillUpdateSection.h"

#include <QFontInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>

namespace SkillUpdateSectionTests {

using SkillUpdateRules::Action;
using SkillUpdater::Agent;
using SkillUpdater::Plan;
using SkillUpdater::View;

// Base address handed to the model as its upstream; the check test expects the fetched address to
// be this text followed by the repository's releases path.
const QString api = QStringLiteral("https://api.updates.example");

// Stands in for the release service: every fetch waits for the answer the test gives.
QCoro::Task<nlohmann::json> awaitAnswer(Async::SharedTask<nlohmann::json> answer)
{
    // The task is taken by value, so the coroutine frame keeps it alive while it is suspended; the
    // caller's temporary is gone long before the answer comes.
    co_return co_await answer;
}

// Lists the buttons in the section's order and marks the disabled ones, so one comparison checks
// which actions are offered, their order and whether they can be used.
QStringList titles(const SkillUpdateSection &section)
{
    QStringList words;
    for (ChromeButton *button : section.buttons())
        words << button->text() + (button->isEnabled() ? QString() : QStringLiteral(" (disabled)"));
    return words;
}

// Shared setup for the section tests. Members are built in the order they are declared: `home` has
// to come before `defaults`, whose file path is made from it. The model's callbacks capture the
// fixture, so the model must go before the lists and the promise they write to or read from.
class SkillUpdateSectionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The plans are reached through a static call and not through the model, so an entry left
        // by another test in this process would show up here as an offer.
        SkillUpdater::plans().clear();
        SkillUpdater::Upstream upstream;
        upstream.api = api;
        // Each fetch is noted before it waits, so a test can see that a request was made while its
        // answer is still pending.
        upstream.fetchJSON = [this](QString address) {
            fetched << address;
            return awaitAnswer(answer.task());
        };
        // Claude is the one agent listed, which is why rtk() can take the first state of the
        // entry.
        model = std::make_unique<SkillsModel>(SkillsModel::Setup{
            .defaults = &defaults,
            .clock = nullptr,
            .agents = [] { return QList<SkillCatalog::Agent>{SkillCatalog::Agent::claude}; },
            .upstream = upstream,
        });
        // Links and folders are only noted down, so no browser or file manager starts and a test
        // can compare exactly what would have opened.
        model->openUrl = [this](const QUrl &url) { opened << url.toString(); };
        model->openFolder = [this](const QString &folder) { folders << folder; };
        load();
    }

    void TearDown() override
    {
        // A fetch nobody answered would keep its check waiting.
        answer.resolve(nlohmann::json::array());
        // The model may only be destroyed once no work is marked busy, because a running check
        // still uses it and the fixture's callbacks.
        EXPECT_TRUE(Testing::pumpUntil([this] { return model->busy().isEmpty(); }));
        model.reset();
        SkillUpdater::plans().clear();
    }

    // Runs the model's load to its end before returning, so a caller can read entries, errors and
    // widgets straight afterwards.
    void load() { Testing::runSync(model->load()); }

    // RTK for Claude Code, as the model lists it (not installed in the scratch home).
    SkillState rtk() const
    {
        // Returns a copy of the state as of the last load. A section built from it does not depend
        // on the entry list, and a test that wants newer values has to call this again.
        for (const SkillEntry &entry : model->entries())
            if (entry.id() == QLatin1String("rtk"))
                return entry.states.first();
        // ADD_FAILURE marks the test as failed but does not leave the function, so an empty state
        // is returned to keep the caller running.
        ADD_FAILURE() << "no rtk entry";
        return {};
    }

    // Only builds the path. Plans and records both name this folder, which is why the tests for
    // opening the review and for opening the backup expect the same value.
    QString review() const { return home.data + QStringLiteral("/skill-updates/review-0A1B2C3D"); }

    // Puts a prepared plan with this view on offer, as a check leaves it, and reloads.
    std::shared_ptr<Plan> offer(View view)
    {
        auto plan = std::make_shared<Plan>(Agent::claude, QStringLiteral("rtk"), review(), QStringLiteral("token-1"),
                                           QStringLiteral("2026-12-18T10:00:00Z"));
        // The view takes its time and token from the plan, so both describe the same check. `view`
        // is a by-value parameter: the caller's copy stays unstamped and can be changed and
        // offered again. The stamps must be set before the view is copied into the plan below.
        view.checkedAt = plan->checkedAt;
        view.token = plan->token;
        plan->view = view;
        SkillUpdater::plans().insert(SkillUpdater::recordKey(Agent::claude, QStringLiteral("rtk")), plan);
        load();
        return plan;
    }

    // An update record of a backed-up update in this phase, and reloads.
    // With `lostBackup` the record names a file that existed before the update and whose
    // backup is gone, so no recovery can put it back.
    void recordUpdate(const QString &phase, bool lostBackup = false)
    {
        // This plan is local and never enters SkillUpdater::plans(); it serves only to write the
        // record, so what the section shows afterwards comes from the file on disk.
        Plan plan(Agent::claude, QStringLiteral("rtk"), review(), QStringLiteral("token-1"),
                  QStringLiteral("2026-12-18T10:00:00Z"));
        plan.mode = QStringLiteral("cli");
        plan.backedUp = true;
        plan.phase = phase;
        QDir().mkpath(review());
        if (lostBackup) {
            const QString tool = home.root + QStringLiteral("/tools/rtk");
            SkillScratchHome::Home::write(tool, "#!/bin/sh\n");
            // The snapshot holds the hash of the file just written, so the record describes the
            // file as it is on disk at this point.
            auto target = std::make_shared<SkillUpdater::Target>(
                tool, SkillUpdater::Snapshot{SkillScratchHome::inventoryHash(tool), true});
            // Nothing creates this backup file. Recovery therefore finds a target whose backup
            // cannot be verified, which leads to the "Backup integrity check failed" text expected
            // further down.
            target->backup = review() + QStringLiteral("/backup/0");
            plan.targets.append(target);
        }
        // The record has to be on disk before the reload, since loading is what reads it and tries
        // to settle an interrupted update.
        SkillUpdater::writeRecord(plan);
        load();
    }

    // Builds a shown section, 320 wide, from the state of the last load, so records and plans are
    // normally put in place first. An empty label leaves the agent out of the title: "Updates"
    // instead of "Claude Code: Updates". The section refers to the model and must be gone before
    // TearDown resets it; a local in the test body is.
    std::unique_ptr<SkillUpdateSection> section(const QString &label = {})
    {
        auto made = std::make_unique<SkillUpdateSection>(*model, rtk(), label, ConsoleColors::preview(true));
        made->resize(320, made->sizeHint().height());
        made->show();
        return made;
    }

    SkillScratchHome::Home home;
    UserDefaults defaults{home.root + QStringLiteral("/defaults.json")};
    // One promise serves every fetch of a test, so all of them get the same answer.
    Async::Promise<nlohmann::json> answer;
    QStringList fetched;
    QStringList opened;
    QStringList folders;
    std::unique_ptr<SkillsModel> model;
};

TEST_F(SkillUpdateSectionTest, ACheckShowsItsProgressAndItsResultArrivesInPlace)
{
    const auto labelled = section(QStringLiteral("Claude Code"));
    // Two sections over the same state: one is left to its default, the other is opened and closed
    // by the user, so the same check result can be seen to open only the first.
    const auto closedByHand = section();
    EXPECT_EQ(labelled->title(), QStringLiteral("Claude Code: Updates"));
    EXPECT_FALSE(labelled->isOpen());
    EXPECT_TRUE(labelled->body()->isHidden());
    EXPECT_EQ(titles(*labelled), QStringList{QStringLiteral("Check updates")});

    // The user opens the second section and closes it again: closed is now their choice.
    QTest::mouseClick(closedByHand->disclosure(), Qt::LeftButton);
    ASSERT_TRUE(closedByHand->isOpen());
    QTest::mouseClick(closedByHand->disclosure(), Qt::LeftButton);
    ASSERT_FALSE(closedByHand->isOpen());

    labelled->button(Action::check)->click();
    EXPECT_TRUE(model->isBusy(QStringLiteral("rtk")));
    // Every section of the entry follows the busy mark, not only the one clicked.
    EXPECT_EQ(titles(*labelled), QStringList{QStringLiteral("Checking\u2026 (disabled)")});
    EXPECT_EQ(titles(*closedByHand), QStringList{QStringLiteral("Checking\u2026 (disabled)")});

    // The fetch is not expected to have happened by the time click() returns, so the loop is
    // pumped until the address has been noted.
    ASSERT_TRUE(Testing::pumpUntil([this] { return !fetched.isEmpty(); }));
    EXPECT_EQ(fetched, QStringList{api + QStringLiteral("/repos/rtk-ai/rtk/releases?per_page=1")});
    // The braces make an array holding one object, a single release with a tag and a body. The tag
    // becomes the versions text and the body the review text.
    answer.resolve(nlohmann::json::array({{{"tag_name", "v0.9.1"}, {"body", "Faster filters"}}}));
    // Waits for both conditions, because the busy mark can clear before the section has received
    // the new state.
    ASSERT_TRUE(Testing::pumpUntil([&] { return !model->isBusy(QStringLiteral("rtk")) && labelled->isOpen(); }));

    // A check result opens the section by default and fills it.
    EXPECT_EQ(labelled->title(), QStringLiteral("Claude Code: Release information"));
    EXPECT_FALSE(labelled->body()->isHidden());
    EXPECT_EQ(labelled->versionsLabel()->text(), QStringLiteral("v0.9.1"));
    EXPECT_FALSE(labelled->versionsLabel()->isHidden());
    EXPECT_EQ(labelled->noteLabel()->text(), QStringLiteral("Install this tool first to compare its installed version."));
    EXPECT_FALSE(labelled->changesLink()->isHidden());
    EXPECT_FALSE(labelled->review()->isHidden());
    EXPECT_FALSE(labelled->isReviewOpen());
    EXPECT_TRUE(labelled->reviewText()->isHidden());
    // The ending newline fits the way the review text is joined, as the long diff test also
    // checks: changes, a newline, then the diff, which is empty here.
    EXPECT_EQ(labelled->reviewText()->toPlainText(), QStringLiteral("Faster filters\n"));
    EXPECT_TRUE(labelled->lastActionLabel()->isHidden());
    EXPECT_TRUE(labelled->errorLabel()->isHidden());
    EXPECT_EQ(titles(*labelled), QStringList{QStringLiteral("Check updates")});

    // The section the user closed stays closed, also when the card hands it a newer state.
    EXPECT_EQ(closedByHand->title(), QStringLiteral("Release information"));
    EXPECT_FALSE(closedByHand->isOpen());
    EXPECT_TRUE(closedByHand->body()->isHidden());
    closedByHand->setState(rtk());
    EXPECT_FALSE(closedByHand->isOpen());
    closedByHand->setLabel(QStringLiteral("Claude Code"));
    EXPECT_EQ(closedByHand->title(), QStringLiteral("Claude Code: Release information"));
    EXPECT_FALSE(closedByHand->isOpen());
    // A choice made by hand is not final: another click opens the section again.
    QTest::mouseClick(closedByHand->disclosure(), Qt::LeftButton);
    EXPECT_TRUE(closedByHand->isOpen());
    EXPECT_FALSE(closedByHand->body()->isHidden());
}

TEST_F(SkillUpdateSectionTest, RollingBackAsksFirstAndCancelStartsNothing)
{
    // The record lists no targets, so this test covers asking, the busy state and the resulting
    // texts, not the contents of restored files.
    recordUpdate(QStringLiteral("applied"));
    const auto shown = section();
    EXPECT_TRUE(shown->isOpen());
    EXPECT_EQ(shown->lastActionLabel()->text(),
              QStringLiteral("Update completed. Previous files are available in the backup."));
    EXPECT_EQ(titles(*shown), (QStringList{QStringLiteral("Check updates"), QStringLiteral("Roll back"),
                                           QStringLiteral("Open backup")}));

    QList<QStringList> asked;
    bool agree = false;
    // Replaces the question to the user with a recorder, so no dialog blocks the test. `agree` is
    // captured by reference, which lets the test change the answer later without setting the
    // callback again.
    shown->confirm = [&](QString message, QString detail, QString action) {
        asked << QStringList{message, detail, action};
        return agree;
    };
    const QString record = SkillUpdater::recordPath(Agent::claude, QStringLiteral("rtk"));
    const QByteArray before = SkillScratchHome::Home::read(record);
    QSignalSpy busy(model.get(), &SkillsModel::busyChanged);

    shown->button(Action::rollBack)->click();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0], (QStringList{QStringLiteral("Roll back RTK for Claude Code?"),
                                     QStringLiteral("The files from before the last update are restored."),
                                     QStringLiteral("Roll Back")}));
    // Work queued by the click would run here, so the checks below also catch a rollback that
    // starts late: no busy change and a record that is byte for byte the same.
    Testing::drain();
    EXPECT_EQ(busy.count(), 0);
    EXPECT_EQ(SkillScratchHome::Home::read(record), before);
    EXPECT_FALSE(model->isBusy(QStringLiteral("rtk")));

    // The backup folder is the recorded update's.
    shown->button(Action::openBackup)->click();
    EXPECT_EQ(folders, QStringList{review()});

    agree = true;
    // The spy is created before the click so that the reload following the rollback cannot be
    // missed.
    QSignalSpy reloads(model.get(), &SkillsModel::updatesChanged);
    shown->button(Action::rollBack)->click();
    EXPECT_EQ(asked.size(), 2);
    EXPECT_TRUE(model->isBusy(QStringLiteral("rtk")));
    EXPECT_EQ(titles(*shown), (QStringList{QStringLiteral("Checking\u2026 (disabled)"),
                                           QStringLiteral("Roll back (disabled)"),
                                           QStringLiteral("Open backup (disabled)")}));
    // The runner clears the busy mark, then reloads every state.
    ASSERT_TRUE(Testing::pumpUntil([&] { return !model->isBusy(QStringLiteral("rtk")) && reloads.count() > 0; }));
    // The engine's rollback has run and the reload brought its record: nothing left to roll back.
    EXPECT_EQ(model->errors().value(QStringLiteral("rtk")), QString());
    EXPECT_EQ(shown->lastActionLabel()->text(), QStringLiteral("Previous files restored."));
    EXPECT_EQ(titles(*shown), QStringList{QStringLiteral("Check updates")});
    // Nothing is left that opens the section by default, and the user never chose: it closes.
    EXPECT_FALSE(shown->isOpen());
    EXPECT_TRUE(shown->body()->isHidden());
}

// An interrupted update that recovery could put back is settled when the skills load: the card
// shows what it did, never "Recovery needed".
TEST_F(SkillUpdateSectionTest, AnInterruptedUpdateIsRecoveredWhenTheSkillsLoad)
{
    // Without targets there is no backup that could fail, so the reload inside recordUpdate
    // already settles the update before the section is built.
    recordUpdate(QStringLiteral("applying"));
    const auto shown = section();
    EXPECT_EQ(shown->status(), QStringLiteral("Updates"));
    EXPECT_EQ(shown->lastActionLabel()->text(), QStringLiteral("Previous files restored."));
    EXPECT_EQ(titles(*shown), QStringList{QStringLiteral("Check updates")});
}

TEST_F(SkillUpdateSectionTest, AnInterruptedUpdateRecoveryCannotSettleOffersRepairButNoRollback)
{
    recordUpdate(QStringLiteral("applying"), true);
    const auto shown = section();
    EXPECT_EQ(shown->status(), QStringLiteral("Recovery needed"));
    EXPECT_TRUE(shown->isOpen());
    EXPECT_EQ(titles(*shown), (QStringList{QStringLiteral("Check updates"), QStringLiteral("Roll back (disabled)"),
                                           QStringLiteral("Repair"), QStringLiteral("Open backup")}));
    // The first line says what to do and the second gives the reason recovery stopped, here the
    // missing backup file.
    EXPECT_EQ(model->errors().value(QStringLiteral("rtk")),
              QStringLiteral("The interrupted update could not be undone. Use Repair to settle it.\n"
                             "Backup integrity check failed. Current files were kept."));
    QStringList asked;
    bool agree = false;
    shown->confirm = [&](QString message, QString, QString action) {
        asked << message + u'|' + action;
        return agree;
    };
    // A disabled button ignores clicks, and so does the section itself when called anyway.
    shown->button(Action::rollBack)->click();
    // click() does nothing on a disabled button, so the signal is raised directly to reach the
    // section's own handler and show that it refuses as well.
    QMetaObject::invokeMethod(shown->button(Action::rollBack), "clicked", Q_ARG(bool, false));
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_FALSE(model->isBusy(QStringLiteral("rtk")));
    shown->button(Action::openBackup)->click();
    EXPECT_EQ(folders, QStringList{review()});

    // Repair asks first; declined, nothing happens.
    shown->button(Action::repair)->click();
    // The recorder joins message and action with a bar and drops the detail, so the list holds one
    // entry per question. A single entry also shows that the rollback attempts above asked
    // nothing.
    EXPECT_EQ(asked, QStringList{QStringLiteral("Repair the interrupted update of RTK for Claude Code?|Repair")});
    EXPECT_FALSE(model->isBusy(QStringLiteral("rtk")));
    EXPECT_EQ(shown->status(), QStringLiteral("Recovery needed"));

    // Agreed: what is installed is kept, and the card says so.
    agree = true;
    QSignalSpy changed(model.get(), &SkillsModel::updatesChanged);
    shown->button(Action::repair)->click();
    ASSERT_TRUE(Testing::pumpUntil([&] { return !model->isBusy(QStringLiteral("rtk")) && changed.count() > 0; }));
    EXPECT_EQ(model->errors().value(QStringLiteral("rtk")), QString());
    EXPECT_EQ(shown->status(), QStringLiteral("Updates"));
    EXPECT_EQ(shown->lastActionLabel()->text(),
              QStringLiteral("The files as they were after the interruption were kept. Copies are in the backup."));
    EXPECT_EQ(titles(*shown), QStringList{QStringLiteral("Check updates")});
}

TEST_F(SkillUpdateSectionTest, TheChangesLinkOpensWebAddressesOnlyAndTheReviewItsFolder)
{
    View view;
    // A files comparison that can be applied is what brings up "Back up & update" and the full
    // review button next to the check.
    view.available = true;
    view.comparison = QStringLiteral("files");
    view.canApply = true;
    view.changes = QStringLiteral("M SKILL.md");
    view.diff = QStringLiteral("--- a/SKILL.md\n+++ b/SKILL.md\n");
    view.changesURL = QStringLiteral("https://github.com/rtk-ai/rtk/compare/abc...def");
    offer(view);
    const auto shown = section();
    EXPECT_EQ(shown->status(), QStringLiteral("Source differs \u2014 review changes"));
    EXPECT_EQ(titles(*shown), (QStringList{QStringLiteral("Check updates"), QStringLiteral("Back up & update"),
                                           QStringLiteral("Open full review")}));

    shown->changesLink()->click();
    EXPECT_EQ(opened, QStringList{QStringLiteral("https://github.com/rtk-ai/rtk/compare/abc...def")});
    shown->button(Action::openReview)->click();
    EXPECT_EQ(folders, QStringList{review()});

    // Each pass offers the same view with another link under the same key, and the reload in
    // offer() hands it to the section already on screen.
    for (const char *link : {"file:///etc/passwd", "javascript:alert(1)", "ftp://example.com/x", "not a link"}) {
        view.changesURL = QString::fromLatin1(link);
        offer(view);
        // The link stays visible for these addresses, so it is the click that has to refuse them.
        ASSERT_FALSE(shown->changesLink()->isHidden());
        shown->changesLink()->click();
    }
    // The one entry is the https address opened before the loop; none of the four others was
    // added.
    EXPECT_EQ(opened.size(), 1);
}

TEST_F(SkillUpdateSectionTest, ALongDiffStaysBoundedScrollableAndKeepsItsPlaceAcrossReloads)
{
    View view;
    view.available = true;
    view.comparison = QStringLiteral("files");
    view.changes = QStringLiteral("M SKILL.md");
    // Far more lines than the view can show, each wider than the 320 wide card, so both scroll
    // bars have something to scroll.
    for (int line = 0; line < 5000; ++line)
        view.diff += QStringLiteral("+ line %1 of a long and rather wide diff that does not fit the card at all\n").arg(line);
    offer(view);
    const auto shown = section();
    // The review is opened before resizing, so that the size hint used for the height already
    // counts the text view.
    shown->setReviewOpen(true);
    shown->resize(320, shown->sizeHint().height());
    Testing::drain();

    QPlainTextEdit *text = shown->reviewText();
    EXPECT_FALSE(text->isHidden());
    EXPECT_EQ(text->toPlainText(), view.changes + QLatin1Char('\n') + view.diff);
    EXPECT_LE(text->height(), SkillUpdateSection::reviewMaxHeight);
    EXPECT_LT(shown->sizeHint().height(), 600);
    // Long lines must scroll inside the text view; if they raised the minimum width, the card
    // could no longer fit its 320 wide column.
    EXPECT_LE(shown->minimumSizeHint().width(), 320);
    EXPECT_GT(text->verticalScrollBar()->maximum(), 0);
    EXPECT_GT(text->horizontalScrollBar()->maximum(), 0);
    EXPECT_TRUE(QFontInfo(text->font()).fixedPitch());
    EXPECT_TRUE(text->isReadOnly());
    EXPECT_TRUE(text->textInteractionFlags() & Qt::TextSelectableByMouse);

    // A reload brings the same state: the reader's place in the diff stays where it was.
    text->verticalScrollBar()->setValue(1000);
    QSignalSpy updates(model.get(), &SkillsModel::updatesChanged);
    load();
    // Makes sure the reload really announced new states; otherwise an unchanged scroll position
    // would prove nothing.
    ASSERT_GE(updates.count(), 1);
    // Setting the same text again would send the scroll bar back to the top, so the value 1000
    // survives only if unchanged text is left alone.
    EXPECT_EQ(text->verticalScrollBar()->value(), 1000);
    EXPECT_TRUE(shown->isReviewOpen());
}

TEST_F(SkillUpdateSectionTest, AnUnreadableUpdateRecordOpensTheSectionWithItsMessage)
{
    // Written directly to the record's path, because writeRecord would produce a readable one. The
    // load must survive it and report an error under the key of this agent and skill.
    SkillScratchHome::Home::write(SkillUpdater::recordPath(Agent::claude, QStringLiteral("rtk")), "{not json");
    load();
    const QString key = SkillUpdater::recordKey(Agent::claude, QStringLiteral("rtk"));
    ASSERT_TRUE(model->updateErrors().contains(key));

    const auto shown = section();
    // The palette is set explicitly, so the colours below are compared with known values instead
    // of whatever the section started with.
    ViewEnvironment env;
    env.chromePalette = ChromePalette::lightPreview();
    shown->setEnvironment(env);
    EXPECT_TRUE(shown->isOpen());
    // The title stays the plain "Updates"; the problem is told by the error label alone, and
    // checking again remains possible.
    EXPECT_EQ(shown->status(), QStringLiteral("Updates"));
    EXPECT_FALSE(shown->errorLabel()->isHidden());
    EXPECT_EQ(shown->errorLabel()->text(), model->updateErrors().value(key));
    EXPECT_EQ(shown->errorLabel()->palette().color(QPalette::WindowText), env.chromePalette.destructive);
    EXPECT_EQ(shown->noteLabel()->palette().color(QPalette::WindowText), withOpacity(env.chromePalette.ink, 0.72));
    EXPECT_EQ(titles(*shown), QStringList{QStringLiteral("Check updates")});
}

}
