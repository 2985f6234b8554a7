/*
 * Checks the skill catalog, from the environment variables it reads to its saved list of
 * repositories. The first two tests change variables, partly through ScopedVariable, and compare
 * the folders the catalog derives from them. Later ones check the built-in table, the rules for
 * repository names and git remotes, and then adding, finding and removing saved repositories.
 * Those that touch the saved list first build a Home, whose data folder holds
 * skill-repositories.json, so the bytes on disk can be compared with what the catalog returns.
 * Expected refusals mostly go through repositoryFailure, which turns a thrown RepositoryError into
 * a value to compare.
 */
#include "Platform/Paths.h"
#include "Skills/SkillCatalog.h"

#include <gtest/gtest.h>

namespace SkillCatalogTests {

namespace {
// Sets a variable for the test's time and puts the old value back.
class ScopedVariable
{
public:
    // The old value is read in the initialiser list, before the body overwrites the variable. The
    // name is kept as a bare pointer, so it must outlive the object, as a string literal does.
    ScopedVariable(const char *name, const QByteArray &value)
        : m_name(name), m_old(qgetenv(name)), m_wasSet(qEnvironmentVariableIsSet(name))
    {
        qputenv(name, value);
    }
    ~ScopedVariable()
    {
        // qgetenv returns an empty array for an unset variable and for an empty one alike, so only
        // this flag tells whether to write the old value back or remove the variable.
        if (m_wasSet)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    const char *m_name;
    QByteArray m_old;
    bool m_wasSet;
};
}

// Unset and empty both give the fallback; other values are taken character for character. The
// first check needs the variable to be unset or empty when the test starts.
TEST(SkillCatalog, TheDataFolderIsTheVariableAsWrittenElseQuibdeckInTheDataHome)
{
    const QString fallback = Paths::dataHome() + QStringLiteral("/Quibdeck");
    EXPECT_EQ(SkillCatalog::dataDirectory(), fallback);
    {
        // The inner blocks put the variable back at their closing brace, so the cases do not build
        // on each other.
        ScopedVariable empty("QUIB_USER_DATA_DIR", "");
        EXPECT_EQ(SkillCatalog::dataDirectory(), fallback);
    }
    {
        // No tilde expansion, no clean-up: the value is a path as written.
        ScopedVariable tilde("QUIB_USER_DATA_DIR", "~/data/");
        EXPECT_EQ(SkillCatalog::dataDirectory(), QStringLiteral("~/data/"));
    }
    // One space is not empty, so it counts as a value and must come back unchanged.
    ScopedVariable blank("QUIB_USER_DATA_DIR", " ");
    EXPECT_EQ(SkillCatalog::setting("QUIB_USER_DATA_DIR"), QStringLiteral(" ")) << "not trimmed";
}

// Claude has one skill root and Codex has two. The second Codex root hangs on the home folder, so
// it stays where it is when CODEX_HOME moves the first.
TEST(SkillCatalog, ConfigFoldersAndSkillRoots)
{
    const QString home = Paths::home();
    // The defaults show only while neither variable is set. Because this comes before the
    // ScopedVariables below, they find the variables unset and leave them unset at the end.
    qunsetenv("CLAUDE_CONFIG_DIR");
    qunsetenv("CODEX_HOME");
    EXPECT_EQ(SkillCatalog::configDirectory(SkillCatalog::Agent::claude), home + "/.claude");
    EXPECT_EQ(SkillCatalog::skillRoots(SkillCatalog::Agent::claude), QList<QString>{home + "/.claude/skills"});
    EXPECT_EQ(SkillCatalog::skillRoots(SkillCatalog::Agent::codex),
              (QList<QString>{home + "/.codex/skills", home + "/.agents/skills"}));

    ScopedVariable codex("CODEX_HOME", "/opt/codex");
    ScopedVariable claude("CLAUDE_CONFIG_DIR", "/opt/claude");
    EXPECT_EQ(SkillCatalog::skillRoots(SkillCatalog::Agent::codex),
              (QList<QString>{"/opt/codex/skills", home + "/.agents/skills"}));
    EXPECT_EQ(SkillCatalog::configDirectory(SkillCatalog::Agent::claude), "/opt/claude");
}

} // namespace SkillCatalogTests

#include "SkillScratchHome.h"

#include <QFileDevice>
#include <QSet>

#include <functional>

#include <nlohmann/json.hpp>

namespace SkillCatalogTests {

using SkillScratchHome::Home;

namespace {
// Keeps the order of the list, so a comparison with the result checks order, count and duplicates
// as well as membership.
QStringList ids(const QList<Skill> &skills)
{
    QStringList result;
    for (const Skill &skill : skills)
        result.append(skill.id);
    return result;
}

// Runs the body and returns the kind of the RepositoryError it throws. Exceptions of unrelated
// types pass through to the test framework.
SkillCatalog::RepositoryError::Case repositoryFailure(const std::function<void()> &body)
{
    try {
        body();
    } catch (const SkillCatalog::RepositoryError &error) {
        return error.kind();
    }
    // The value returned after this is only a filler that may equal the expected kind, so the
    // failure has to be recorded here and not left to the caller's comparison.
    ADD_FAILURE() << "no RepositoryError";
    return {};
}
}

TEST(SkillCatalog, TheBuiltInEntriesInThePanelsOrder)
{
    const QList<Skill> &skills = SkillCatalog::builtIn();
    EXPECT_EQ(ids(skills),
              (QStringList{"rtk", "headroom", "caveman", "ponytail", "design-taste-frontend", "impeccable",
                           "scroll-craft", "design-dna", "ui-skills", "security-review", "peekaboo", "superpowers",
                           "typesafe-ai", "obsidian-skills", "qmd", "basic-memory", "obsidian-wiki", "graphiti",
                           "cognee"}));
    // Gathered from the catalog's own categories, so an entry filed under an unlisted category is
    // caught in the loop below.
    QSet<QString> categoryIds;
    for (const SkillCatalog::Category &category : SkillCatalog::categories())
        categoryIds.insert(QString::fromUtf8(category.id));
    EXPECT_EQ(QString::fromUtf8(SkillCatalog::categories().front().id), "token-saver");
    EXPECT_EQ(QString::fromUtf8(SkillCatalog::categories().back().id), "custom");
    QStringList unknownOrigin;
    for (const Skill &skill : skills) {
        EXPECT_FALSE(skill.custom) << skill.id.toStdString();
        EXPECT_TRUE(categoryIds.contains(skill.category)) << skill.id.toStdString();
        // An entry with no repository has no setup page either, so it must bring its own logo and
        // description. The loop then skips the repository check, since an empty name would be
        // refused.
        if (skill.repo.isEmpty()) {
            unknownOrigin << skill.id;
            EXPECT_EQ(skill.setupURL, std::nullopt) << skill.id.toStdString();
            EXPECT_TRUE(skill.logo.has_value()) << skill.id.toStdString();
            EXPECT_FALSE(skill.description.isEmpty()) << skill.id.toStdString();
            continue;
        }
        // Every repository of the table must pass the same check a saved one does.
        EXPECT_EQ(SkillCatalog::normalizeRepository(skill.repo), skill.repo) << skill.id.toStdString();
    }
    // Entries whose owner this build does not know: listed, with no address to fetch from.
    EXPECT_EQ(unknownOrigin, (QStringList{"ponytail", "scroll-craft", "design-dna", "obsidian-wiki"}));

    // The search result is dereferenced without a test for the end, so the id asked for must be in
    // the built-in list. The entry is returned as a copy, which lives long enough for the member
    // access in each check below.
    const auto entry = [&](const char *id) { return *std::find_if(skills.begin(), skills.end(), [&](const Skill &s) {
                                                 return s.id == QLatin1String(id);
                                             }); };
    const Skill scroll = entry("scroll-craft");
    EXPECT_EQ(scroll.aliases, QStringList{"scrollcraft"});
    EXPECT_EQ(scroll.installation, "skill");
    EXPECT_EQ(entry("peekaboo").sourcePath, "skills/peekaboo");
    EXPECT_EQ(entry("peekaboo").kind, Skill::Kind::skill);
    EXPECT_TRUE(entry("caveman").modes);
    EXPECT_EQ(entry("caveman").installation, std::nullopt);
    EXPECT_EQ(entry("rtk").repo, "rtk-ai/rtk");
    EXPECT_EQ(entry("graphiti").kind, Skill::Kind::service);
    EXPECT_EQ(entry("basic-memory").installCommand, (QStringList{"uv", "tool", "install", "basic-memory"}));
    EXPECT_EQ(entry("basic-memory").setupURL, "https://github.com/basicmachines-co/basic-memory#connect-your-ai-client");
    // Only the first three words and the end of the fourth are fixed, which leaves the part of the
    // package name before "/qmd" open.
    EXPECT_EQ(entry("qmd").installCommand->mid(0, 3), (QStringList{"npm", "install", "--global"}));
    EXPECT_TRUE(entry("qmd").installCommand->at(3).endsWith("/qmd"));
    // The note uses the typographic apostrophe, so a search with the plain ASCII one would not
    // match.
    EXPECT_TRUE(entry("cognee").setupNote->contains(QStringLiteral("project\u2019s")));
    EXPECT_EQ(entry("cognee").setupURL, "https://github.com/topoteretes/cognee-integrations");
    EXPECT_EQ(entry("ui-skills").setupNote, std::nullopt);
}

TEST(SkillCatalog, KindsAndAgentsByRawValue)
{
    EXPECT_EQ(fromRaw<Skill::Kind>(u"repository"), Skill::Kind::repository);
    EXPECT_EQ(fromRaw<Skill::Kind>(u"Repository"), std::nullopt) << "letter case counts";
    EXPECT_EQ(fromRaw<Skill::Kind>(u"tool"), std::nullopt);
    EXPECT_EQ(toRaw(Skill::Kind::cli), "cli");
    EXPECT_EQ(toRaw(SkillCatalog::Agent::codex), "codex");
    EXPECT_EQ(SkillCatalog::displayName(SkillCatalog::Agent::claude), "Claude Code");
    // Copied into vectors so that one comparison covers both the number of agents and their order.
    EXPECT_EQ(std::vector(SkillCatalog::agents().begin(), SkillCatalog::agents().end()),
              (std::vector{SkillCatalog::Agent::claude, SkillCatalog::Agent::codex}));
}

// The accepted inputs show the clean-up: outer blanks go, the GitHub prefix and ".git" match in
// any letter case, and the owner's and repository's own letter case is kept. One slash at the end
// is dropped before ".git" is looked for, so "Repo.GIT/" becomes "Repo", while "repo/.git" is left
// as "repo/" and refused.
TEST(SkillCatalog, RepositoriesAreNormalisedOrRefused)
{
    // An absent normalised value means the input must be refused as invalid. The last two rows fix
    // the length limit, which counts the blanks before they are trimmed: 146 + 10 + 145 = 301 is
    // refused, 145 + 10 + 145 = 300 passes, though both hold the same name.
    const struct
    {
        QString input;
        std::optional<QString> normalised;
    } cases[] = {
        {"Owner/Repo", "Owner/Repo"},
        {"  HTTPS://GITHUB.COM/Owner/Repo.GIT/ \n", "Owner/Repo"},
        {"https://github.com/Owner/Repo/", "Owner/Repo"},
        {"owner/repo.git", "owner/repo"},
        {"owner/my_repo.v2", "owner/my_repo.v2"},
        {"owner/repo/.git", std::nullopt}, // "/" before ".git" stays and fails the shape
        {"my_owner/repo", std::nullopt},
        {"my.owner/repo", std::nullopt},
        {"-owner/repo", std::nullopt},
        {"owner/.repo", std::nullopt},
        {"owner/re..po", std::nullopt},
        {"owner/repo\n.git", std::nullopt}, // a line feed left once ".git" is cut off
        {"https://github.com/owner/repo/tree/main/skills", std::nullopt},
        {"https://githubxcom/owner/repo", std::nullopt},
        {"http://github.com/owner/repo", std::nullopt},
        {"owner/repo; rm -rf ~", std::nullopt},
        {"owner/repo\n/", std::nullopt}, // a line feed kept inside by the trailing "/"
        {"owner/$(id)", std::nullopt},
        {"owner", std::nullopt},
        {"", std::nullopt},
        {QString(146, u' ') + "owner/repo" + QString(145, u' '), std::nullopt}, // 301 characters
        {QString(145, u' ') + "owner/repo" + QString(145, u' '), "owner/repo"}, // 300
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.input.toStdString());
        if (c.normalised)
            EXPECT_EQ(SkillCatalog::normalizeRepository(c.input), *c.normalised);
        else
            EXPECT_EQ(repositoryFailure([&] { SkillCatalog::normalizeRepository(c.input); }),
                      SkillCatalog::RepositoryError::Case::invalid);
    }
    try {
        SkillCatalog::normalizeRepository("x");
    } catch (const SkillCatalog::RepositoryError &error) {
        EXPECT_EQ(error.message(), "Use https://github.com/owner/repository or owner/repository.");
    }
}

// A remote matches in the bare, https, scp-like or ssh form, in any letter case, with or without
// ".git" and with blanks around it. The match is stricter than normalizeRepository: a slash at the
// end, which that accepts, is refused here, as are a port, another user and a longer repository
// name.
TEST(SkillCatalog, RemotesThatNameTheRepository)
{
    const QString repo = "owner/repo";
    for (const char *remote : {"Owner/Repo", "https://github.com/Owner/Repo", "https://GitHub.com/owner/repo.git",
                               "git@github.com:Owner/Repo.git", "ssh://git@github.com/owner/repo",
                               "  ssh://git@github.com/owner/repo.GIT\n"})
        EXPECT_TRUE(SkillCatalog::isExpectedRemote(QString::fromUtf8(remote), repo)) << remote;
    for (const char *remote : {"https://github.com/owner/repo/", "http://github.com/owner/repo",
                               "git://github.com/owner/repo", "ssh://git@github.com:22/owner/repo",
                               "ssh://me@github.com/owner/repo", "https://gitlab.com/owner/repo",
                               "https://github.com/owner/repo2", "other/repo", ""})
        EXPECT_FALSE(SkillCatalog::isExpectedRemote(QString::fromUtf8(remote), repo)) << remote;
    EXPECT_FALSE(SkillCatalog::isExpectedRemote(std::nullopt, repo));
    // No repository matches nothing, an absent or empty remote included.
    for (const std::optional<QString> &remote : {std::optional<QString>(), std::optional<QString>(""),
                                                 std::optional<QString>("https://github.com/")})
        EXPECT_FALSE(SkillCatalog::isExpectedRemote(remote, QString())) << remote.value_or("(absent)").toStdString();
}

// Follows one repository through saving, lookup and a second attempt to add it. The id is "repo:"
// plus the lower-case name, while title and repo keep the letters as typed.
TEST(SkillCatalog, SavedRepositoriesJoinTheCatalog)
{
    // Must come before the first catalog call, so that the calls work on the scratch data folder.
    Home scratch;
    EXPECT_EQ(SkillCatalog::all(), SkillCatalog::builtIn()) << "no file: the built-in entries alone";
    EXPECT_EQ(SkillCatalog::skill("rtk")->name, "RTK");
    EXPECT_EQ(SkillCatalog::skill("RTK"), std::nullopt);

    // The data folder does not exist yet: saving creates it.
    const SkillCatalog::Added added = SkillCatalog::addRepository(" https://github.com/MyOrg/Cool.Skills.git ");
    // The last field tells whether the entry was there already; here it is false, because this
    // call saved it.
    EXPECT_EQ(added, (SkillCatalog::Added{"repo:myorg/cool.skills", "custom", false}));
    const QString file = scratch.data + "/skill-repositories.json";
    // The mask 0x0077 covers Qt's read, write and execute bits for group and others, so zero means
    // that neither has any access.
    EXPECT_EQ(QFile(file).permissions() & 0x0077, 0) << "owner-only";
    EXPECT_EQ(nlohmann::json::parse(Home::read(file).toStdString()), nlohmann::json::array({"MyOrg/Cool.Skills"}));
    EXPECT_TRUE(Home::read(file).contains("\n  \"MyOrg/Cool.Skills\"\n")) << "one element per line";

    const std::optional<Skill> saved = SkillCatalog::skill("repo:myorg/cool.skills");
    // An ASSERT, because the checks below dereference the value.
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->name, "Cool.Skills");
    EXPECT_EQ(saved->title, "MyOrg/Cool.Skills");
    EXPECT_EQ(saved->repo, "MyOrg/Cool.Skills");
    EXPECT_EQ(saved->kind, Skill::Kind::repository);
    EXPECT_EQ(saved->category, "custom");
    EXPECT_TRUE(saved->custom);
    EXPECT_EQ(saved->logo, std::nullopt);
    EXPECT_EQ(SkillCatalog::all().size(), SkillCatalog::builtIn().size() + 1);
    EXPECT_EQ(SkillCatalog::all().back(), *saved);

    // Already there, in any letter case, or built in: found, nothing saved.
    const QByteArray before = Home::read(file);
    EXPECT_EQ(SkillCatalog::addRepository("myorg/cool.skills"),
              (SkillCatalog::Added{"repo:myorg/cool.skills", "custom", true}));
    // A repository that is already built in is reported under its built-in id and category, not
    // under a "repo:" id.
    EXPECT_EQ(SkillCatalog::addRepository("https://github.com/OBRA/superpowers"),
              (SkillCatalog::Added{"superpowers", "development", true}));
    EXPECT_EQ(Home::read(file), before);
}

// Ids are lower case, so "a/one" and "A/ONE" share "repo:a/one". Looking that id up gives the
// first, and removing it takes out both and keeps the order of the rest.
TEST(SkillCatalog, RemovingTakesEveryLetterCaseAndOnlySavedEntries)
{
    Home scratch;
    // Written by hand, since addRepository finds an existing name in any letter case and would not
    // save the second one.
    Home::write(scratch.data + "/skill-repositories.json", R"(["a/one", "B/Two", "A/ONE", "c/three"])");
    EXPECT_EQ(SkillCatalog::customRepositories(), (QStringList{"a/one", "B/Two", "A/ONE", "c/three"}));
    EXPECT_EQ(SkillCatalog::skill("repo:a/one")->repo, "a/one") << "the first of equal ids";

    SkillCatalog::removeRepository("repo:a/one");
    EXPECT_EQ(SkillCatalog::customRepositories(), (QStringList{"B/Two", "c/three"}));

    const QByteArray before = Home::read(scratch.data + "/skill-repositories.json");
    // A built-in id and an unknown "repo:" id are refused alike, and the file must keep its bytes
    // after both.
    EXPECT_EQ(repositoryFailure([] { SkillCatalog::removeRepository("rtk"); }),
              SkillCatalog::RepositoryError::Case::notCustom);
    EXPECT_EQ(repositoryFailure([] { SkillCatalog::removeRepository("repo:nobody/here"); }),
              SkillCatalog::RepositoryError::Case::notCustom);
    EXPECT_EQ(Home::read(scratch.data + "/skill-repositories.json"), before);
}

TEST(SkillCatalog, AnUnreadableSavedListFailsTheCatalogAndStaysAsItIs)
{
    Home scratch;
    const QString file = scratch.data + "/skill-repositories.json";
    // A list that is not JSON, not an array or holds a non-string is unreadable; one whose strings
    // include a refused repository is invalid. The good "a/b" beside the bad element shows that
    // one bad element fails the whole list.
    const struct
    {
        QByteArray content;
        SkillCatalog::RepositoryError::Case failure;
    } cases[] = {
        {"{not json", SkillCatalog::RepositoryError::Case::unreadable},
        {R"({"repositories": ["a/b"]})", SkillCatalog::RepositoryError::Case::unreadable},
        {R"(["a/b", 3])", SkillCatalog::RepositoryError::Case::unreadable},
        {R"(["a/b", "https://github.com/a/b/tree/main"])", SkillCatalog::RepositoryError::Case::invalid},
        {R"(["a/b", "../../etc"])", SkillCatalog::RepositoryError::Case::invalid},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.content.toStdString());
        Home::write(file, c.content);
        EXPECT_EQ(repositoryFailure([] { SkillCatalog::all(); }), c.failure);
        // Even a built-in id cannot be looked up while the list is bad.
        EXPECT_EQ(repositoryFailure([] { SkillCatalog::skill("rtk"); }), c.failure);
        // Adding must fail before it writes, or the new list would replace what the user had in
        // the file.
        EXPECT_EQ(repositoryFailure([] { SkillCatalog::addRepository("x/y"); }), c.failure);
        EXPECT_EQ(Home::read(file), c.content);
        EXPECT_EQ(QDir(scratch.data).entryList(QDir::Files), QStringList{"skill-repositories.json"}) << "no backup";
    }
    // A folder in the file's place cannot be read either.
    QFile::remove(file);
    // The file has to be removed first, because mkpath cannot make a folder where a file stands.
    QDir().mkpath(file);
    EXPECT_EQ(repositoryFailure([] { SkillCatalog::all(); }), SkillCatalog::RepositoryError::Case::unreadable);
}

} // namespace SkillCatalogTests
