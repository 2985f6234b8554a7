/*
 * Checks the desktop-control service, which refuses to install on Linux, and the storage of the
 * TypeSafe key: saving, the masked hint, reading errors and removal. The tests work on real files
 * in a scratch home and look at them directly, so what a call reports is compared with what is on
 * disk. Two files matter throughout: the current key file and an older one, which a successful
 * save or remove has to clear away. Failures are SkillError messages, except in the status, which
 * carries its error as a field.
 */
#include "Skills/SkillServices.h"

#include "FakeTools.h"
#include "Skills/SkillError.h"
#include "TestSupport/AppLanguageScope.h"
#include "TestSupport/Testing.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace SkillServicesTests {

using namespace std::chrono_literals;

namespace {

// The hint has eight bullets whatever the key's length, so it does not tell how long the key is.
const QString bullets(8, QChar(0x2022));

class SkillServicesTest : public ::testing::Test
{
protected:
    // Built from the code's own constant, so the tests follow it if the prefix changes. The length
    // rows further down still rely on its being seven characters long.
    QString prefix() const { return QString::fromUtf16(TypeSafeKey::prefix); }

    void writeFile(const QString &path, const QByteArray &bytes)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    // The marker keeps an absent file apart from an empty one, which would give an empty array as
    // well.
    QByteArray contents(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // Really saves the key when it is accepted: nullopt means that the key file has been written.
    std::optional<QString> refusal(const QString &key)
    {
        try {
            TypeSafeKey::save(key);
        } catch (const SkillError &error) {
            return error.message();
        }
        return std::nullopt;
    }

    FakeTools::ScratchHome scratch;
    Testing::AppLanguageScope english{QStringLiteral("en")};
};

}

TEST_F(SkillServicesTest, DesktopControlIsUnsupportedAndItsInstallRefusesWithoutRunningAnything)
{
    // Even with the tool and Homebrew present nothing is looked up or run.
    scratch.fake(QStringLiteral("peekaboo"), "exit 0");
    scratch.fake(QStringLiteral("brew"), "exit 0");
    // Unsupported equals a default-made status, so a field that is set by mistake shows up here
    // too.
    EXPECT_EQ(ComputerUse::status(), ComputerUse::Status{});
    EXPECT_FALSE(ComputerUse::status().supported);

    try {
        Testing::runSync(ComputerUse::install());
        // Not an exception, so the handler below cannot swallow it.
        ADD_FAILURE() << "the install went on";
    } catch (const SkillError &error) {
        EXPECT_EQ(error.message(),
                  QStringLiteral("Peekaboo, the desktop-control tool, has no Linux version, so it cannot be installed here."));
    }
    // Nothing is returned that could be checked; the empty call records below show that these
    // requests start no tool.
    ComputerUse::requestPermission(QStringLiteral("screen"));
    ComputerUse::requestPermission(QStringLiteral("accessibility"));
    EXPECT_TRUE(scratch.calls(QStringLiteral("brew")).isEmpty());
    EXPECT_TRUE(scratch.calls(QStringLiteral("peekaboo")).isEmpty());
}

TEST_F(SkillServicesTest, ASavedKeyIsTrimmedOwnerOnlyAndReplacesTheOlderFile)
{
    // Without an older file and without a data folder: the save makes the folder.
    const QString first = prefix() + QStringLiteral("first");
    // A precondition: if the folder existed already, the save would not prove that it makes one.
    EXPECT_FALSE(QFileInfo::exists(scratch.dataDirectory()));
    TypeSafeKey::save(first);
    EXPECT_EQ(contents(TypeSafeKey::keyFile()), first.toUtf8());

    const QString key = prefix() + QStringLiteral("Ab3_x-Z9");
    writeFile(TypeSafeKey::olderKeyFile(), "old encrypted key");
    TypeSafeKey::save(QStringLiteral("  ") + key + QStringLiteral("\n"));
    EXPECT_EQ(contents(TypeSafeKey::keyFile()), key.toUtf8()) << "trimmed, no line end, the earlier key replaced";
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(TypeSafeKey::keyFile()).constData(), &info), 0);
    // The mask drops the file type bits and keeps the permissions. Owner read and write only,
    // since the key lies there as plain text.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_FALSE(QFileInfo::exists(TypeSafeKey::olderKeyFile()));
    // The last four characters of "Ab3_x-Z9" are "x-Z9"; the part before them must not appear in
    // the hint.
    EXPECT_EQ(TypeSafeKey::status(), (TypeSafeKey::Status{true, prefix() + bullets + QStringLiteral("x-Z9"), {}}));
}

TEST_F(SkillServicesTest, KeysOutsideTheFormOrTooLongAreRefusedAndNothingIsWritten)
{
    const QString refused = QStringLiteral("Enter a TypeSafe API key beginning with ") + prefix()
        + QStringLiteral(" (up to 512 characters).");
    // Ten characters with the prefix. The row padded with 300 spaces on each side has 610, so it
    // is refused before trimming could save it. The CR LF case adds 502 pairs: 512 characters but
    // 1014 code units, and trimming leaves the plain key.
    const QString wellFormed = prefix() + QStringLiteral("abc");
    const QString rows[] = {
        prefix(),
        prefix() + QStringLiteral("ab.c"),
        prefix() + QStringLiteral("ab+c"),
        prefix() + QStringLiteral("ab/c"),
        prefix() + QStringLiteral("ab c"),
        prefix().toUpper() + QStringLiteral("abc"),
        QStringLiteral("abc"),
        QString(),
        // Fits once trimmed, but the text as entered is longer than 512 characters.
        QString(300, u' ') + wellFormed + QString(300, u' '),
        prefix() + QString(506, u'a'),
    };
    // Expects the same sentence for each row, whether the form or the length is wrong. The trace
    // is cut to 40 characters to keep the long rows readable.
    for (const QString &key : rows) {
        SCOPED_TRACE(key.left(40).toStdString());
        EXPECT_EQ(refusal(key), refused);
    }
    EXPECT_FALSE(QFileInfo::exists(TypeSafeKey::keyFile()));
    // The key is checked before the data folder is made, so a refused key leaves no trace.
    EXPECT_FALSE(QFileInfo::exists(scratch.dataDirectory()));

    // 512 user-perceived characters pass, however many code units they take.
    // (a CR LF pair is one character of two code units)
    EXPECT_EQ(refusal(wellFormed + QStringLiteral("\r\n").repeated(512 - wellFormed.size())), std::nullopt);
    EXPECT_EQ(refusal(prefix() + QString(505, u'a')), std::nullopt);
}

TEST_F(SkillServicesTest, TheHintShowsThePrefixBulletsAndAtMostTheLastFourCharacters)
{
    struct Row { QByteArray file; QString tail; };
    // Written straight to the file, since save would refuse most of these. An empty file still
    // counts as a saved key. In the last row the literal is split because "abc" would otherwise be
    // read as further hex digits of the escape; it holds five code units but four characters, so
    // all of it is shown.
    const Row rows[] = {
        {"", QString()},
        {"ab", QStringLiteral("ab")},
        {"  xyz9876\n", QStringLiteral("9876")},
        {"whatever-it-holds", QStringLiteral("olds")},
        {"e\xcc\x81" "abc", QStringLiteral("e\u0301abc")}, // a combining accent is one character
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.file.toStdString());
        writeFile(TypeSafeKey::keyFile(), row.file);
        EXPECT_EQ(TypeSafeKey::status(), (TypeSafeKey::Status{true, prefix() + bullets + row.tail, {}}));
    }
}

TEST_F(SkillServicesTest, AKeyFileThatCannotBeReadIsReportedInTheStatus)
{
    const QString unreadable =
        QStringLiteral("Could not read the saved TypeSafe key. Check disk permissions, or replace or remove the key.");
    // A key is reported as present although it cannot be read, so that the user can still replace
    // or remove it; the hint stays empty.
    const TypeSafeKey::Status broken{true, {}, unreadable};

    writeFile(TypeSafeKey::keyFile(), "bad \xff utf-8");
    EXPECT_EQ(TypeSafeKey::status(), broken);

    QFile::remove(TypeSafeKey::keyFile());
    QDir().mkpath(TypeSafeKey::keyFile());
    EXPECT_EQ(TypeSafeKey::status(), broken) << "a folder in its place";

    QDir(TypeSafeKey::keyFile()).removeRecursively();
    // Opening a pipe for reading normally blocks until somebody opens it for writing. Nobody does
    // here, so a plain open would hang the test.
    ASSERT_EQ(::mkfifo(QFile::encodeName(TypeSafeKey::keyFile()).constData(), 0600), 0);
    EXPECT_EQ(TypeSafeKey::status(), broken) << "a pipe is not waited on";

    QFile::remove(TypeSafeKey::keyFile());
    EXPECT_EQ(TypeSafeKey::status(), TypeSafeKey::Status{});
}

TEST_F(SkillServicesTest, RemoveDeletesBothFilesAndFailsWhenOneStays)
{
    TypeSafeKey::remove(); // neither file: no error
    EXPECT_EQ(TypeSafeKey::status(), TypeSafeKey::Status{});

    TypeSafeKey::save(prefix() + QStringLiteral("k"));
    writeFile(TypeSafeKey::olderKeyFile(), "old");
    TypeSafeKey::remove();
    EXPECT_FALSE(QFileInfo::exists(TypeSafeKey::keyFile()));
    EXPECT_FALSE(QFileInfo::exists(TypeSafeKey::olderKeyFile()));
    EXPECT_EQ(TypeSafeKey::status(), TypeSafeKey::Status{});

    // A folder where the key file was cannot be deleted as a file: the older file is not tried.
    QDir().mkpath(TypeSafeKey::keyFile() + QStringLiteral("/inside"));
    // The key file goes first and the error ends the removal, which is why this file is still
    // there at the end.
    writeFile(TypeSafeKey::olderKeyFile(), "old");
    try {
        TypeSafeKey::remove();
        ADD_FAILURE() << "remove reported success";
    } catch (const SkillError &error) {
        EXPECT_EQ(error.message(), QStringLiteral("Could not remove the TypeSafe key. Check disk permissions and retry."));
    }
    EXPECT_TRUE(QFileInfo::exists(TypeSafeKey::olderKeyFile()));
}

TEST_F(SkillServicesTest, AFailedSaveKeepsTheEarlierKey)
{
    const QString first = prefix() + QStringLiteral("first");
    TypeSafeKey::save(first);
    // A folder in place of the temporary makes the atomic write fail.
    QDir().mkpath(TypeSafeKey::keyFile() + QStringLiteral(".tmp/inside"));
    EXPECT_EQ(refusal(prefix() + QStringLiteral("second")),
              QStringLiteral("Could not save the TypeSafe key. Check disk permissions, then retry."));
    // The write goes to a temporary beside the key file, so a failure there cannot damage the key
    // that is already saved.
    EXPECT_EQ(contents(TypeSafeKey::keyFile()), first.toUtf8());

    // A data folder that cannot be made.
    QDir(scratch.dataDirectory()).removeRecursively();
    // With a plain file at this path the folder cannot be made, and the user gets the same
    // sentence as for a failed write.
    writeFile(scratch.dataDirectory(), "a file where the folder belongs");
    EXPECT_EQ(refusal(prefix() + QStringLiteral("third")),
              QStringLiteral("Could not save the TypeSafe key. Check disk permissions, then retry."));
}

} // namespace SkillServicesTests
