/*
 * Checks how a project folder is inspected and how the outcome is worded as a prompt. Real files,
 * folders and links in a temporary directory go through ProjectContext::status(), which yields
 * flags for five files, the missing core files and a mode. The prompt test feeds such a status to
 * prompt(), once filled in by hand and once from a failed inspection.
 */
#include "Console/State/ProjectContext.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>

namespace ProjectContextTests {

using ProjectContext::Mode;

// Creates an empty file, which is enough because only its presence matters here. The file closes
// when the object goes out of scope.
void touch(const QString &path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

// Takes the wording from the system, so the expected text matches whatever the platform calls the
// error.
QString description(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

TEST(ProjectContext, AFolderThatCannotBeInspectedIsAFailureWithAllFilesMissing)
{
    QTemporaryDir dir;
    touch(dir.filePath("file"));
    // The link made in this folder names itself as its target, so following it never ends and
    // gives ELOOP instead of a plain absence.
    QDir().mkpath(dir.filePath("loop"));
    // A name that cannot be examined (not merely absent) fails the whole inspection.
    ASSERT_TRUE(QFile::link("STRUCTURE.json", dir.filePath("loop/STRUCTURE.json")));

    const struct
    {
        QString path;
        QString error;
    } cases[] = {
        {"relative/project", "A valid absolute project path is required"},
        {dir.filePath("file"), "Project path must be a directory"},
        {dir.filePath("nothing"), description(ENOENT)},
        {dir.filePath("loop"), description(ELOOP)},
    };
    for (const auto &failure : cases) {
        SCOPED_TRACE(failure.path.toStdString());
        const ProjectContext::Status status = ProjectContext::status(failure.path);
        EXPECT_FALSE(status.success);
        EXPECT_EQ(status.error, failure.error);
        // A failure must not leave partial results: all flags are false, every core file is listed
        // and the mode is initialize.
        EXPECT_EQ(status.files, ProjectContext::Files());
        EXPECT_EQ(status.missingCoreFiles, ProjectContext::coreFiles());
        EXPECT_EQ(status.mode, Mode::initialize);
    }
}

TEST(ProjectContext, OnlyRegularFilesCountAndTheRootIsInspectedAtItsTarget)
{
    QTemporaryDir dir;
    const QString real = dir.filePath("real");
    // A directory with the right name must not count as the file. The notes link leads to a
    // regular file and counts; the tasks link leads nowhere and doesn't.
    QDir().mkpath(real + "/STRUCTURE.json");
    touch(real + "/target.md");
    ASSERT_TRUE(QFile::link(real + "/target.md", real + "/PROJECT_NOTES.md"));
    ASSERT_TRUE(QFile::link(real + "/gone", real + "/tasks.json"));
    touch(real + "/CLAUDE.md");
    ASSERT_TRUE(QFile::link(real, dir.filePath("through-link")));

    ProjectContext::Status status = ProjectContext::status(dir.filePath("through-link"));
    ASSERT_TRUE(status.success) << status.error.toStdString();
    EXPECT_TRUE(status.error.isEmpty());
    EXPECT_EQ(status.files, (ProjectContext::Files{false, true, false, false, true}));
    // AGENTS.md is absent too but isn't listed, since it is not a core file.
    EXPECT_EQ(status.missingCoreFiles, (QStringList{"STRUCTURE.json", "tasks.json"}));
    EXPECT_EQ(status.mode, Mode::initialize);
    // The expected path is made canonical as well, because the temporary directory may itself lie
    // behind a link.
    EXPECT_EQ(ProjectContext::resolveRoot(dir.filePath("through-link/.")), QDir(real).canonicalPath());

    // The directory has to go first, or the file of the same name couldn't be created.
    QDir(real + "/STRUCTURE.json").removeRecursively();
    touch(real + "/STRUCTURE.json");
    // Removes the link itself. Writing through it would create its target and leave tasks.json a
    // link.
    QFile::remove(real + "/tasks.json");
    touch(real + "/tasks.json");
    QFile::remove(real + "/CLAUDE.md");
    status = ProjectContext::status(real);
    EXPECT_TRUE(status.missingCoreFiles.isEmpty());
    // The three core files suffice for an audit, although AGENTS.md and CLAUDE.md are both
    // missing.
    EXPECT_EQ(status.mode, Mode::audit);
    EXPECT_EQ(ProjectContext::formatFileStatus(status.files),
              "- STRUCTURE.json: present\n- PROJECT_NOTES.md: present\n- tasks.json: present\n"
              "- AGENTS.md: missing\n- CLAUDE.md: missing");

    QFile::remove(real + "/tasks.json");
    status = ProjectContext::status(real);
    // One missing core file is enough to go back to initialize.
    EXPECT_EQ(status.missingCoreFiles, QStringList{"tasks.json"});
    EXPECT_EQ(status.mode, Mode::initialize);
}

TEST(ProjectContext, ThePromptFollowsTheModeAndTheFlagsOnly)
{
    // Filled in by hand with no folder behind it, so the text can depend on nothing but these
    // fields.
    ProjectContext::Status audit;
    audit.success = true;
    audit.mode = Mode::audit;
    audit.files = {true, true, true, true, false};
    const QString auditText = ProjectContext::prompt(audit);
    EXPECT_TRUE(auditText.startsWith("You are running the Quibdeck Project Context Audit workflow.\n\nYour task is to "
                                     "audit and refresh the existing Quibdeck project context. Work only"));
    EXPECT_TRUE(auditText.contains("root-file status:\n- STRUCTURE.json: present\n- PROJECT_NOTES.md: present\n"
                                   "- tasks.json: present\n- AGENTS.md: present\n- CLAUDE.md: missing\n\nThe canonical"));
    EXPECT_TRUE(auditText.contains("\n2. Provide a file-by-file action plan for STRUCTURE.json, PROJECT_NOTES.md, "
                                   "tasks.json and any existing AGENTS.md/CLAUDE.md integration diff.\n"));
    EXPECT_TRUE(auditText.contains("\n4. End the preview with exactly: \"No files have been changed. Approve this proposal?\"\n"));
    EXPECT_TRUE(auditText.endsWith("\n\nStart with the read-only evidence inspection now."));
    // Accepts 4100 to 4900 characters: small rewording passes, a lost or doubled section doesn't.
    EXPECT_NEAR(auditText.size(), 4500, 400);

    // A failed status asks for initialisation with every file reported missing.
    const QString failed = ProjectContext::prompt(ProjectContext::status("relative"));
    EXPECT_TRUE(failed.startsWith("You are running the Quibdeck Project Context Initialize workflow.\n\nYour task is to "
                                  "initialize the missing Quibdeck project context files. Work"));
    EXPECT_EQ(failed.count(": missing\n"), 5);
    EXPECT_EQ(failed.count(": present"), 0);
}

}
