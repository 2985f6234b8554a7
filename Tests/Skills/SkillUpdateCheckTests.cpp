/*
 * Runs SkillUpdater::check against a loopback server and a scratch home, and looks at what a check
 * returns, registers and leaves on disk. A test sets the server's answer, calls check() or
 * failure(), and compares the view with three pieces of shared state: the plan map keyed
 * "agent:id", the review-* folders and the .review side file that names the current folder.
 * Records written by record() play the part of earlier updates, which can block a check or keep a
 * folder from being deleted. Since a check cleans up after the one before it, the order of calls
 * within a test matters.
 */
#include "LoopbackUpstream.h"
#include "SkillScratchHome.h"

#include "Skills/SkillError.h"
#include "Skills/SkillInstaller.h"
#include "Skills/Updates/SkillFiles.h"
#include "Skills/Updates/SkillUpdater.h"
#include "TestSupport/AppLanguageScope.h"
#include "TestSupport/Testing.h"

#include <QDir>
#include <QRegularExpression>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/stat.h>

namespace SkillUpdateCheckTests {

using namespace std::chrono_literals;
using SkillUpdater::Agent;
using Testing::CannedResponse;

const QString serviceNote = QStringLiteral("Release information only. Follow the service\u2019s upgrade guide; its deployed "
                                           "version and database are managed outside Quibdeck.");
const QString installFirst = QStringLiteral("Install this tool first to compare its installed version.");

class SkillUpdateCheck : public ::testing::Test
{
protected:
    // The plan map outlives a fixture, and a check may delete the folder a registered plan names.
    // A plan left from another test would therefore change what the next check does.
    void SetUp() override { SkillUpdater::plans().clear(); }
    void TearDown() override { SkillUpdater::plans().clear(); }

    // Waits for the asynchronous check and lets its exception through, which failure() depends on.
    // A test that calls it directly fails if the check throws.
    SkillUpdater::State check(const char *id)
    {
        return Testing::runSync(SkillUpdater::check(Agent::claude, QString::fromLatin1(id), server.upstream()), 60s);
    }

    // Turns the outcome of a check into one string. A SkillError gives its bare message; other
    // exceptions get the prefix "other: ", so a refusal worded by the engine can't be confused
    // with, say, a JSON parser's error.
    QString failure(const char *id)
    {
        try {
            check(id);
        } catch (const SkillError &error) {
            return error.message();
        } catch (const std::exception &error) {
            return QStringLiteral("other: ") + QString::fromUtf8(error.what());
        }
        return QStringLiteral("no failure");
    }

    QString updates() const { return home.data + QStringLiteral("/skill-updates"); }
    // The side file sits next to the update record and shares its name up to the suffix, but the
    // two are independent: a check writes the side file even when no record exists.
    QString sideFile(const char *id) const
    {
        return SkillUpdater::recordPath(Agent::claude, QString::fromLatin1(id)) + QStringLiteral(".review");
    }
    // Returns bare folder names, not paths, so a plan's directory has to be cut to its last
    // component before it is compared with this list.
    QStringList reviewFolders() const
    {
        return QDir(updates()).entryList({QStringLiteral("review-*")}, QDir::Dirs | QDir::NoDotAndDotDot);
    }

    // The update record of `id`, written as an apply would leave it.
    void record(const char *id, std::optional<QString> phase, bool backedUp, const QString &directory)
    {
        // The tests vary the phase, the backup flag and the directory; the token and the empty
        // time are not read back. The plan has no targets, so the record describes an update
        // without files.
        SkillUpdater::Plan plan(Agent::claude, QString::fromLatin1(id), directory, QStringLiteral("t"), QString());
        plan.phase = std::move(phase);
        plan.backedUp = backedUp;
        SkillUpdater::writeRecord(plan);
    }

    // Messages are compared word for word with English text, so the language is fixed for the
    // whole life of the fixture.
    Testing::AppLanguageScope english{QStringLiteral("en")};
    SkillScratchHome::Home home;
    LoopbackUpstream::Server server;
};

// Covers two entries that have nothing installed to compare: graphiti, treated as a service, and
// rtk, a tool absent from the scratch home. Both still get a view and a token, but with different
// notes.
TEST_F(SkillUpdateCheck, ServicesAndEntriesNotInstalledGetReleaseInformation)
{
    server.http.setResponse("/api/repos/getzep/graphiti/releases",
                            CannedResponse::json(200, R"([{"tag_name":"v0.9.0","body":"Faster search."}])"));
    const SkillUpdater::State service = check("graphiti");
    ASSERT_TRUE(service.view);
    EXPECT_EQ(service.view->latest, QStringLiteral("v0.9.0"));
    EXPECT_EQ(service.view->changes, QStringLiteral("Faster search."));
    EXPECT_EQ(service.view->note, serviceNote);
    EXPECT_EQ(service.view->changesURL, QStringLiteral("https://updates.example.com/web/getzep/graphiti/releases"));
    EXPECT_FALSE(service.view->canApply);
    // These fields are optionals, so the test asks for no value at all. An unset value means that
    // no comparison took place, which differs from a comparison that found no update.
    EXPECT_FALSE(service.view->available);
    EXPECT_FALSE(service.view->comparison);
    EXPECT_FALSE(service.view->current);
    // The answer is registered by path alone, while asked() keeps the query. That shows that a
    // single release is requested, and that one request is enough.
    EXPECT_EQ(server.asked(), QStringList{QStringLiteral("/api/repos/getzep/graphiti/releases?per_page=1")});
    EXPECT_EQ(server.http.requests().constLast().header("Accept"), QByteArray("application/json"));

    // The plan is registered with its own token and folder; the view carries both.
    const std::shared_ptr<SkillUpdater::Plan> plan = SkillUpdater::plans().value(QStringLiteral("claude:graphiti"));
    ASSERT_TRUE(plan);
    EXPECT_EQ(service.view->token, plan->token);
    EXPECT_EQ(service.view->checkedAt, plan->checkedAt);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"))
                    .match(plan->token).hasMatch()) << plan->token.toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ$")).match(plan->checkedAt).hasMatch())
        << plan->checkedAt.toStdString();
    EXPECT_TRUE(plan->mode.isEmpty());
    EXPECT_TRUE(plan->targets.isEmpty());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("/skill-updates/review-[0-9A-F]{8}$")).match(plan->directory).hasMatch())
        << plan->directory.toStdString();
    EXPECT_TRUE(QDir(plan->directory).isEmpty());
    struct stat folder {};
    // The mask 0777 drops the file type bits from st_mode and leaves the permissions, here read,
    // write and search for the owner and nothing for group or others.
    ASSERT_EQ(::stat(QFile::encodeName(updates()).constData(), &folder), 0);
    EXPECT_EQ(folder.st_mode & 0777, 0700u);
    // Parsing before comparing makes the test independent of spacing, while still requiring that
    // the object holds the directory and no other key.
    EXPECT_EQ(nlohmann::json::parse(SkillScratchHome::Home::read(sideFile("graphiti")).toStdString()),
              (nlohmann::json{{"directory", plan->directory.toStdString()}}));
    // A check alone is no action: it leaves no record, so there is nothing to report as the last
    // one.
    EXPECT_FALSE(service.lastAction);
    EXPECT_FALSE(SkillFiles::exists(SkillUpdater::recordPath(Agent::claude, QStringLiteral("graphiti"))));

    // A tool that is not installed: the note asks to install it; no releases, no tag.
    server.http.setResponse("/api/repos/rtk-ai/rtk/releases", CannedResponse::json(200, "[]"));
    const SkillUpdater::State tool = check("rtk");
    ASSERT_TRUE(tool.view);
    EXPECT_EQ(tool.view->latest, QStringLiteral("No tagged release"));
    EXPECT_EQ(tool.view->changes, QString());
    EXPECT_EQ(tool.view->note, installFirst);
    EXPECT_NE(tool.view->token, service.view->token);
}

// Odd but parseable answers must not fail a check. Wrong types and missing fields fall back to "No
// tagged release" and an empty text, and just the first array element counts: in the third case
// the tag "older" of the second element is ignored.
TEST_F(SkillUpdateCheck, ReleaseAnswersOfEveryShape)
{
    // 25,000 characters exceed the limit on release notes, so the first case expects exactly the
    // first 20,000 of them.
    const QByteArray long_(25'000, 'n');
    const struct
    {
        QByteArray body;
        QString tag;
        QString changes;
    } cases[] = {
        {"[{\"tag_name\":\"v2\",\"body\":\"" + long_ + "\"}]", QStringLiteral("v2"), QString(20'000, u'n')},
        {R"([{"tag_name":7,"body":null}])", QStringLiteral("No tagged release"), QString()},
        {R"([{"body":"notes only"},{"tag_name":"older"}])", QStringLiteral("No tagged release"), QStringLiteral("notes only")},
        {R"({"message":"Not Found"})", QStringLiteral("No tagged release"), QString()},
        {R"(["v1"])", QStringLiteral("No tagged release"), QString()},
    };
    for (const auto &each : cases) {
        server.http.setResponse("/api/repos/topoteretes/cognee/releases", CannedResponse::json(200, each.body));
        const SkillUpdater::State state = check("cognee");
        ASSERT_TRUE(state.view);
        EXPECT_EQ(state.view->latest, each.tag) << each.body.left(60).toStdString();
        EXPECT_EQ(state.view->changes, each.changes) << each.body.left(60).toStdString();
    }
    // Every check deleted the folder of the one before.
    EXPECT_EQ(reviewFolders().size(), 1);
}

TEST_F(SkillUpdateCheck, AFailedCheckLeavesNoFolderNoSideFileAndNoPlan)
{
    server.http.setResponse("/api/repos/getzep/graphiti/releases", CannedResponse::json(200, "[]"));
    check("graphiti");
    // The folder of the successful check is remembered because the failing checks that follow must
    // remove it too, along with its side file and plan.
    const QString first = SkillUpdater::plans().value(QStringLiteral("claude:graphiti"))->directory;

    server.http.setResponse("/api/repos/getzep/graphiti/releases", CannedResponse::json(404, "{}"));
    EXPECT_EQ(failure("graphiti"), QStringLiteral("Update source returned HTTP 404. Retry later."));
    server.http.setResponse("/api/repos/getzep/graphiti/releases", CannedResponse::json(200, "not json"));
    EXPECT_TRUE(failure("graphiti").startsWith(QStringLiteral("other: "))) << "the parser's own error";
    EXPECT_TRUE(reviewFolders().isEmpty()) << reviewFolders().join(' ').toStdString();
    EXPECT_FALSE(SkillFiles::exists(first));
    EXPECT_FALSE(SkillFiles::exists(sideFile("graphiti")));
    EXPECT_TRUE(SkillUpdater::plans().isEmpty());

    // An entry without a known repository cannot be looked up at all.
    EXPECT_EQ(failure("design-dna"), QStringLiteral("other: ") + QString::fromUtf8(SkillCatalog::RepositoryError(
                                                                  SkillCatalog::RepositoryError::Case::invalid).what()));
    EXPECT_TRUE(reviewFolders().isEmpty());

    // Unknown entries and a busy engine change nothing at all.
    EXPECT_EQ(failure("no-such-entry"), QStringLiteral("Unknown skill."));
    {
        // The hold needs a name to last until the closing brace; an unnamed temporary would be
        // released at once. While it is held, a check is refused instead of waiting its turn.
        const SkillWork::Hold busy = SkillWork::enter();
        EXPECT_EQ(failure("graphiti"), QStringLiteral("Another skill operation is running. Wait for it to finish."));
    }
    EXPECT_TRUE(reviewFolders().isEmpty());
}

// A check is refused when the record says files were backed up and the phase is neither "applied"
// nor "rolled-back". The comparison is exact, so "Applied" still blocks, as does a missing phase.
// Without a backup, even "applying" lets the check through.
TEST_F(SkillUpdateCheck, AnInterruptedUpdateBlocksTheCheck)
{
    server.http.setResponse("/api/repos/getzep/graphiti/releases", CannedResponse::json(200, "[]"));
    const QString interrupted = QStringLiteral("The previous update was interrupted. Restore its backup before checking again.");
    const struct
    {
        std::optional<QString> phase;
        bool backedUp;
        bool blocks;
    } cases[] = {
        {QStringLiteral("backed-up"), true, true}, {QStringLiteral("applying"), true, true},
        {QStringLiteral("failed"), true, true},    {std::nullopt, true, true},
        {QStringLiteral("Applied"), true, true},   {QStringLiteral("applied"), true, false},
        {QStringLiteral("rolled-back"), true, false}, {QStringLiteral("applying"), false, false},
    };
    for (const auto &each : cases) {
        record("graphiti", each.phase, each.backedUp, updates() + QStringLiteral("/review-00000000"));
        // Counting before and after keeps the assertion valid even where an earlier case has left
        // a folder behind; a refused check must add none.
        const int before = int(reviewFolders().size());
        EXPECT_EQ(failure("graphiti"), each.blocks ? interrupted : QStringLiteral("no failure"))
            << each.phase.value_or(QStringLiteral("none")).toStdString() << ' ' << each.backedUp;
        if (each.blocks) {
            EXPECT_EQ(reviewFolders().size(), before);
        }
    }
    QFile::remove(SkillUpdater::recordPath(Agent::claude, QStringLiteral("graphiti")));
    // An empty array is valid JSON, so this covers a record of the wrong shape and not a parser
    // error.
    SkillScratchHome::Home::write(SkillUpdater::recordPath(Agent::claude, QStringLiteral("graphiti")), "[]");
    EXPECT_EQ(failure("graphiti"), QStringLiteral("The update record is unreadable. Recover your files from the backup folder."));
}

TEST_F(SkillUpdateCheck, ThePreviousReviewFolderGoesUnlessSomethingStillNeedsIt)
{
    server.http.setResponse("/api/repos/getzep/graphiti/releases", CannedResponse::json(200, "[]"));
    check("graphiti");
    const QString first = SkillUpdater::plans().value(QStringLiteral("claude:graphiti"))->directory;
    // After a restart only the side file knows the folder.
    SkillUpdater::plans().clear();
    check("graphiti");
    EXPECT_FALSE(SkillFiles::exists(first));
    const QString second = SkillUpdater::plans().value(QStringLiteral("claude:graphiti"))->directory;
    // The list holds names, hence the cut after the last slash. It also proves that the second
    // folder is the sole survivor.
    EXPECT_EQ(reviewFolders(), QStringList{second.section(u'/', -1)});

    // The folder of the applied update holds its backups: it stays.
    record("graphiti", QStringLiteral("applied"), true, second);
    check("graphiti");
    // The phase "applied" does not block the check, yet the record names this folder, and that is
    // what protects it from the cleanup.
    EXPECT_TRUE(SkillFiles::exists(second));
    QFile::remove(SkillUpdater::recordPath(Agent::claude, QStringLiteral("graphiti")));

    // Hand-edited side files never lead outside the engine's own review folders; without a
    // side file the registered plan names the folder.
    const QString outside = home.root + QStringLiteral("/review-keep");
    // Each of these paths passes a simple test: outside has the review- prefix, climbing also
    // starts in the updates folder but contains "..", and linked lies directly in that folder but
    // is a link leading out of it.
    const QString climbing = updates() + QStringLiteral("/review-x/../review-keep");
    const QString linked = updates() + QStringLiteral("/review-link");
    QDir().mkpath(outside);
    // The folder must exist for the dotted paths below to resolve: "review-keep/.." is then the
    // updates folder itself and "review-keep/../.." its parent.
    QDir().mkpath(updates() + QStringLiteral("/review-keep"));
    SkillScratchHome::link(outside, linked);
    // Another entry's record beside them must outlive every one of these.
    record("rtk", QStringLiteral("applied"), true, updates() + QStringLiteral("/review-keep"));
    const QString otherRecord = SkillUpdater::recordPath(Agent::claude, QStringLiteral("rtk"));
    for (const QString &named : {outside, climbing, updates() + QStringLiteral("/review-keep/.."),
                                 updates() + QStringLiteral("/review-keep/../.."), linked, linked + QStringLiteral("/."),
                                 updates() + QStringLiteral("/review-keep/.")}) {
        // Rewritten for each path because a successful check replaces the side file with the name
        // of its own new folder.
        SkillFiles::writeJSON(nlohmann::json{{"directory", named.toStdString()}}, sideFile("graphiti"));
        check("graphiti");
        EXPECT_TRUE(SkillFiles::exists(otherRecord)) << named.toStdString();
        EXPECT_TRUE(SkillFiles::exists(outside)) << named.toStdString();
    }
    QFile::remove(otherRecord);
    // The last check's folder is still registered, so once the side file can't be parsed, the plan
    // is what leads the next check to it.
    const QString planned = SkillUpdater::plans().value(QStringLiteral("claude:graphiti"))->directory;
    SkillScratchHome::Home::write(sideFile("graphiti"), "not json");
    check("graphiti");
    EXPECT_FALSE(SkillFiles::exists(planned));
}

}
