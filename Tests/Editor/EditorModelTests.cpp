/*
 * Drives EditorModel through opening, editing, saving, disk checks, git markers, keys and closing,
 * on real files in a temporary project directory. TextView stands in for the code view: a test
 * puts the typed text into it and calls textDidChange(), and the model reads the text back from
 * there. Timers run on a manual clock, so waits and disk checks happen when a test advances it,
 * while file and git work runs in the background and is awaited by pumping events. A step that
 * depends on such work therefore needs both: first advance the clock, then pump until the result
 * is there.
 */
#include "Console/Editor/EditorModel.h"

#include "Files/FileDocument.h"

#include "Support/Subprocess.h"
#include "TestSupport/Testing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <csignal>

#include <sys/stat.h>

namespace EditorModelTests {

using Kind = EditorModel::Content::Kind;
using namespace std::chrono_literals;

// The code view as the model sees it, recording what it was asked to do.
class TextView final : public EditorTextView
{
public:
    // What the user would see typed. Setting it tells the model nothing; a test calls
    // textDidChange() afterwards to report an edit.
    QString content;
    // Stands for an input method in the middle of composing, when Escape must be left to the view.
    bool marked = false;
    bool findBar = false;
    // Each request in order, so a test can tell a plain find from one with the replace field.
    QList<EditorFind> finds;
    int focused = 0;
    // The last range asked for, empty until showLine() is called.
    std::optional<std::pair<qsizetype, qsizetype>> shown;
    LineChanges changes;

    mutable int reads = 0; // copies of the whole text taken

    QString text() const override
    {
        // Counted here because the model is expected to leave the text alone while the file is
        // quiet; the method is const, hence the mutable counter.
        ++reads;
        return content;
    }
    bool hasMarkedText() const override { return marked; }
    bool isFindBarVisible() const override { return findBar; }
    void find(EditorFind action) override
    {
        finds.append(action);
        // Any action other than hide leaves the bar open, so the model sees its own request
        // reflected when it next asks.
        findBar = action != EditorFind::hide;
    }
    void focus() override { ++focused; }
    void showLine(qsizetype start, qsizetype end) override { shown = std::pair(start, end); }
    void setLineChanges(const LineChanges &value) override { changes = value; }
};

// GoogleTest builds a new fixture for each test, so each one begins with an empty directory and a
// clock of its own. The models are local to the test bodies and are gone before TearDown() runs,
// and so before the clock and the directory they were given.
class EditorModelTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    Async::ManualClock clock;

    QString path(const QString &name) const { return dir.path() + u'/' + name; }

    void TearDown() override
    {
        // Nothing a model started may run on into the next test, or past the program's end.
        Subprocess::pool()->waitForDone();
        QThreadPool::globalInstance()->waitForDone();
        // Comes after both waits: work still running could otherwise queue more events behind the
        // drain.
        Testing::drain();
    }

    // Replaces the whole content if the file exists and returns its full path. The folder must
    // exist already. Tests also call it to play another program, and then usually follow it with
    // stamp(), since two quick writes could carry the same date.
    QString write(const QString &name, const QByteArray &bytes)
    {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        return path(name);
    }

    // Opened without text mode, so the bytes come back as they are on disk, with CR LF and a byte
    // order mark intact.
    static QByteArray read(const QString &file)
    {
        QFile in(file);
        EXPECT_TRUE(in.open(QIODevice::ReadOnly));
        return in.readAll();
    }

    // Gives the file a distinct date, as another program's write a moment later would.
    static void stamp(const QString &file, int seconds)
    {
        // Opened for reading and writing because setFileTime() needs an open file and this mode
        // does not truncate it. A failed ASSERT leaves this helper only; the calling test goes on.
        QFile handle(file);
        ASSERT_TRUE(handle.open(QIODevice::ReadWrite));
        // The seconds count from a fixed moment in the past. Calling it twice with the same number
        // gives the same date, which one test uses to hide a write from a check by date alone.
        ASSERT_TRUE(handle.setFileTime(QDateTime::fromSecsSinceEpoch(1700000000 + seconds, Qt::UTC),
                                       QFileDevice::FileModificationTime));
    }

    // Waits for the load to end in whatever way it does: text, media, notice or failure. The
    // caller checks which.
    std::unique_ptr<EditorModel> open(const QString &file, std::optional<int> line = std::nullopt)
    {
        auto model = std::make_unique<EditorModel>(file, dir.path(), line, clock);
        // Holds because the result of the load can only arrive once events are pumped, on the next
        // line.
        EXPECT_EQ(model->content().kind, Kind::loading);
        EXPECT_TRUE(Testing::pumpUntil([&] { return model->content().kind != Kind::loading; }));
        return model;
    }

    // An open text tab on screen with its view showing the saved text.
    std::unique_ptr<EditorModel> show(const QString &file, TextView &view)
    {
        auto model = open(file);
        // The view is filled before the model gets to know it; otherwise the empty view would look
        // like an edit that deleted everything. The caller declares the view before the model, so
        // that the model, which was given its address, is destroyed first.
        view.content = model->savedText();
        model->setTextView(&view);
        model->attach();
        return model;
    }

    void git(const QStringList &arguments)
    {
        QProcess process;
        process.setWorkingDirectory(dir.path());
        // The name and address are passed on the command line so that a commit works on a machine
        // without a git configuration.
        process.start(QStringLiteral("git"), QStringList{QStringLiteral("-c"), QStringLiteral("user.name=t"),
                                                         QStringLiteral("-c"), QStringLiteral("user.email=t@t")}
                                                 + arguments);
        ASSERT_TRUE(process.waitForFinished());
        ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().constData();
    }
};

TEST_F(EditorModelTest, OpensTextWithItsFacts)
{
    // One file and what the model must say about it once it is open; the fields after the bytes
    // are the expected values.
    struct Case {
        const char *name;
        QByteArray bytes;
        QString saved;
        EditorModel::LineEnding ending;
        QString encoding;
        bool bom;
        bool readOnly;
        QString indent;
        QString symbol;
    };
    const QString tab = QStringLiteral("\t"), four = QStringLiteral("    ");
    QByteArray tenAndTen, elevenAndTen;
    // Ten lines indented by a tab and ten by spaces are a tie, which goes to four spaces; the one
    // tab line added below tips it to tabs. The unit is four spaces even though the lines use two.
    for (int i = 0; i < 10; ++i)
        tenAndTen += "\tx\n  y\n";
    elevenAndTen = tenAndTen + "\tz\n";
    // main.go gets tabs although its indented lines use spaces: for Go and Makefile the kind of
    // file decides, not the content. The byte E9 in latin.txt is not valid UTF-8, so it is shown
    // as U+FFFD and the tab is read-only, because saving that text would lose the byte.
    const std::vector<Case> cases = {
        {"plain.txt", "a\nb\n", QStringLiteral("a\nb\n"), EditorModel::LineEnding::lf, QStringLiteral("UTF-8"), false,
         false, four, QStringLiteral("doc.text")},
        {"bom.txt", "\xEF\xBB\xBFhi\n", QStringLiteral("hi\n"), EditorModel::LineEnding::lf,
         QStringLiteral("UTF-8 with BOM"), true, false, four, QStringLiteral("doc.text")},
        // One CR LF makes the file CR LF; a lone CR stays.
        {"mixed.txt", "a\nb\r\nc\rd\n", QStringLiteral("a\nb\nc\rd\n"), EditorModel::LineEnding::crlf,
         QStringLiteral("UTF-8"), false, false, four, QStringLiteral("doc.text")},
        {"latin.txt", "caf\xE9\n", QStringLiteral("caf\uFFFD\n"), EditorModel::LineEnding::lf,
         QStringLiteral("Not UTF-8"), false, true, four, QStringLiteral("lock.doc")},
        {"main.go", "x\n  y\n  z\n", QStringLiteral("x\n  y\n  z\n"), EditorModel::LineEnding::lf,
         QStringLiteral("UTF-8"), false, false, tab, QStringLiteral("doc.text")},
        {"Makefile", "all:\n", QStringLiteral("all:\n"), EditorModel::LineEnding::lf, QStringLiteral("UTF-8"), false,
         false, tab, QStringLiteral("doc.text")},
        {"tie.py", tenAndTen, QString::fromUtf8(tenAndTen), EditorModel::LineEnding::lf, QStringLiteral("UTF-8"),
         false, false, four, QStringLiteral("doc.text")},
        {"tabs.py", elevenAndTen, QString::fromUtf8(elevenAndTen), EditorModel::LineEnding::lf,
         QStringLiteral("UTF-8"), false, false, tab, QStringLiteral("doc.text")},
        {"drawing.svg", "<svg/>\n", {}, EditorModel::LineEnding::lf, QStringLiteral("UTF-8"), false, false, four,
         QStringLiteral("photo")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto model = open(write(QString::fromLatin1(c.name), c.bytes));
        if (QString::fromLatin1(c.name).endsWith(QStringLiteral(".svg"))) {
            // Media first; as text an SVG is text.
            EXPECT_EQ(model->content().kind, Kind::media);
            EXPECT_EQ(model->symbol(), c.symbol);
            model->editAsText();
            // The tab goes back to loading to read the file as text, so the wait has to be done a
            // second time.
            EXPECT_EQ(model->content().kind, Kind::loading);
            ASSERT_TRUE(Testing::pumpUntil([&] { return model->content().kind != Kind::loading; }));
            EXPECT_EQ(model->content().kind, Kind::text);
            continue;
        }
        ASSERT_EQ(model->content().kind, Kind::text);
        EXPECT_EQ(model->savedText(), c.saved);
        EXPECT_EQ(model->lineEnding(), c.ending);
        EXPECT_EQ(model->encoding(), c.encoding);
        EXPECT_EQ(model->hasBOM(), c.bom);
        EXPECT_EQ(model->isReadOnly(), c.readOnly);
        EXPECT_EQ(model->indentUnit(), c.indent);
        EXPECT_EQ(model->symbol(), c.symbol);
    }
}

TEST_F(EditorModelTest, ShowsNoticesAndFailures)
{
    // At the size limit, in lines of the most a line may hold.
    QByteArray limit(EditorModel::noticeBytes, 'a');
    // Bytes are replaced, not inserted, so the size stays exactly at the limit. With lines of
    // 10,000 the line feeds land at 10,000, 20,001 and so on, which leaves 10,000 characters
    // before each.
    for (qsizetype feed = EditorModel::longestLineUnits; feed < limit.size(); feed += EditorModel::longestLineUnits + 1)
        limit[feed] = '\n';
    auto fits = open(write(QStringLiteral("fits.txt"), limit));
    EXPECT_EQ(fits->content().kind, Kind::text);

    // One line more than that is a notice, wherever it is; a multi-byte character is one unit.
    const QByteArray line(EditorModel::longestLineUnits, 'b');
    // The long line stands in the middle, alone, and last without a line feed. The second has
    // 10,002 bytes but 10,001 characters, which is the number the notice must give.
    for (const QByteArray &bytes : {QByteArray("a\n" + line + "b\nc\n"), QByteArray(line + "\xC3\xA9"),
                                    QByteArray("a\n" + line + "b")}) {
        auto longLine = open(write(QStringLiteral("minified.js"), bytes));
        EXPECT_EQ(longLine->content(),
                  EditorModel::Content::notice(QStringLiteral("text.alignleft"),
                                               QStringLiteral("This file has lines too long to edit here"),
                                               QStringLiteral("Its longest line has 10,001 characters. Open it in its "
                                                              "default app instead.")));
    }
    // Two lines of exactly the permitted length: the limit is for each line, and the line feed
    // does not count towards it.
    auto longest = open(write(QStringLiteral("longest.js"), "a\n" + line + "\n" + line));
    EXPECT_EQ(longest->content().kind, Kind::text);

    // A single byte over the size that fits.txt was opened with.
    auto large = open(write(QStringLiteral("large.txt"), limit + 'a'));
    EXPECT_EQ(large->content().kind, Kind::notice);
    EXPECT_EQ(large->content().symbol, QStringLiteral("scalemass"));
    EXPECT_EQ(large->content().title, QStringLiteral("This file is too large to edit here"));
    // Only the beginning is compared, which leaves the rest of the wording free.
    EXPECT_TRUE(large->content().message.startsWith(QStringLiteral("It is 5.2"))) << large->content().message.toStdString();

    // The size limit is that of the file a link leads to.
    ASSERT_TRUE(QFile::link(path(QStringLiteral("large.txt")), path(QStringLiteral("link.txt"))));
    EXPECT_EQ(open(path(QStringLiteral("link.txt")))->content().symbol, QStringLiteral("scalemass"));

    // The length is given because the constructor would otherwise stop at the zero byte, and that
    // byte is what makes the file binary.
    auto binary = open(write(QStringLiteral("data.txt"), QByteArray("abc\0def", 7)));
    EXPECT_EQ(binary->content(),
              EditorModel::Content::notice(QStringLiteral("doc"), QStringLiteral("This looks like a binary file"),
                                           QStringLiteral("It can't be shown as text. Open it in its default app instead.")));

    // An image is left to the media viewer; as text a PNG is binary.
    auto image = open(write(QStringLiteral("shot.png"), QByteArray("\x89PNG\r\n\x1a\n\0\0", 10)));
    EXPECT_EQ(image->content().kind, Kind::media);
    EXPECT_EQ(image->symbol(), QStringLiteral("photo"));
    image->editAsText();
    ASSERT_TRUE(Testing::pumpUntil([&] { return image->content().kind != Kind::loading; }));
    EXPECT_EQ(image->content().symbol, QStringLiteral("doc"));

    // A second directory beside the project. The link lies inside the project but its target does
    // not, and the target decides.
    QTemporaryDir outside;
    QFile secret(outside.path() + QStringLiteral("/secret.txt"));
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
    secret.close();
    ASSERT_TRUE(QFile::link(secret.fileName(), path(QStringLiteral("escape.txt"))));
    auto escaped = open(path(QStringLiteral("escape.txt")));
    EXPECT_EQ(escaped->content(),
              EditorModel::Content::failed(QStringLiteral("Path is outside project directory or targets protected metadata")));

    auto missing = open(path(QStringLiteral("gone.txt")));
    EXPECT_EQ(missing->content().kind, Kind::failed);
    // The reason comes from elsewhere, so the test asks for some text and not for a certain one.
    EXPECT_FALSE(missing->content().message.isEmpty());
}

TEST_F(EditorModelTest, SavesWithTheFileOwnEndingMarkAndMode)
{
    struct Case { const char *name; QByteArray before; QString typed; QByteArray after; };
    // Typed text may mix both endings; the file's own one is used for all of them on saving. The
    // mark of bom.txt is not part of the text and is put back in front. Its literal is written in
    // two pieces because a and b are hex digits and would otherwise be read as part of the escape.
    const std::vector<Case> cases = {
        {"crlf.txt", "a\r\nb\r\n", QStringLiteral("a\nb\r\nc\n"), "a\r\nb\r\nc\r\n"},
        {"lf.txt", "a\nb\n", QStringLiteral("a\r\nb\nc\r\n"), "a\nb\nc\n"},
        {"bom.txt", "\xEF\xBB\xBF" "a\n", QStringLiteral("b\n"), "\xEF\xBB\xBF" "b\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = write(QString::fromLatin1(c.name), c.before);
        // A mode with execute bits, which a newly created file does not have, so a save that lost
        // the mode would show.
        ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0750), 0);
        TextView view;
        auto model = show(file, view);
        view.content = c.typed;
        model->textDidChange();
        EXPECT_TRUE(model->isModified());
        EXPECT_TRUE(Testing::runSync(model->save()));
        EXPECT_EQ(read(file), c.after);
        // The saved text is the typed one, not the one on disk: for crlf.txt it keeps its mixed
        // endings while the file has CR LF throughout. That way it equals the view's text and the
        // tab counts as unmodified.
        EXPECT_EQ(model->savedText(), c.typed);
        EXPECT_FALSE(model->isModified());
        EXPECT_EQ(model->toaster().current(), (Toaster::Message{QStringLiteral("Saved"), true}));
        struct stat status = {};
        ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &status), 0);
        // The mask drops the bits for the file type and keeps the permissions.
        EXPECT_EQ(status.st_mode & 07777, 0750u);
    }
}

TEST_F(EditorModelTest, UnchangedSavesWriteNothingAndSecondSaveIsRefused)
{
    const QString file = write(QStringLiteral("a.txt"), "one\n");
    // A date in the past, so a write that should not happen would give the file another one.
    stamp(file, 0);
    TextView view;
    auto model = show(file, view);
    const std::optional<qint64> date = model->modificationDate();
    EXPECT_TRUE(Testing::runSync(model->save()));
    EXPECT_EQ(model->modificationDate(), date);

    view.content = QStringLiteral("two\n");
    model->textDidChange();
    // The task begins at once and is held unfinished, so the next lines meet a save in progress.
    // The second call returns false without waiting for the first, which is then run to its end.
    QCoro::Task<bool> first = model->save();
    EXPECT_TRUE(model->saving());
    EXPECT_FALSE(Testing::runSync(model->save()));
    EXPECT_TRUE(Testing::runSync(std::move(first)));
    EXPECT_EQ(read(file), "two\n");

    // A read-only tab is never written.
    const QString latin = write(QStringLiteral("latin.txt"), "caf\xE9\n");
    TextView other;
    auto readOnly = show(latin, other);
    other.content = QStringLiteral("changed");
    // Returns true because there is nothing to save, not because something was written; the bytes
    // below are the old ones.
    EXPECT_TRUE(Testing::runSync(readOnly->save()));
    EXPECT_EQ(read(latin), "caf\xE9\n");
}

TEST_F(EditorModelTest, AFailedSaveKeepsTheEditsAndSaysWhy)
{
    const QString file = write(QStringLiteral("a.txt"), "one\n");
    TextView view;
    auto model = show(file, view);
    // One byte more than the file layer accepts, as each x takes one byte. This limit on saving is
    // separate from the smaller one above which a file is not opened for editing.
    view.content = QString(int(FileDocument::maximumBytes) + 1, u'x');
    model->textDidChange();
    EXPECT_FALSE(Testing::runSync(model->save()));
    EXPECT_TRUE(model->isModified());
    EXPECT_EQ(model->savedText(), QStringLiteral("one\n"));
    // The toast must be there before its text is compared.
    ASSERT_TRUE(model->toaster().current());
    EXPECT_EQ(model->toaster().current(),
              (Toaster::Message{QStringLiteral("File too large to save (max 10MB)"), false}));
    EXPECT_EQ(read(file), "one\n");
}

// Deleted by another program or moved to the trash while the tab holds edits: saving puts the
// file back, and the tab is an ordinary one again.
TEST_F(EditorModelTest, SavingAFileDeletedMeanwhileWritesItAnew)
{
    const QString file = write(QStringLiteral("a.txt"), "one\n");
    TextView view;
    auto model = show(file, view);
    view.content = QStringLiteral("two\n");
    model->textDidChange();
    ASSERT_TRUE(QFile::remove(file));
    // The check at the end of this interval finds the file missing without any events being
    // pumped.
    clock.advance(EditorModel::diskInterval);
    ASSERT_TRUE(model->deletedOnDisk());

    EXPECT_TRUE(Testing::runSync(model->save()));
    EXPECT_EQ(read(file), "two\n");
    EXPECT_FALSE(model->deletedOnDisk());
    EXPECT_FALSE(model->isModified());
    EXPECT_EQ(model->toaster().current(), (Toaster::Message{QStringLiteral("Saved"), true}));
    // Lets one more check run after the save; it must compare with the date and size of the new
    // file.
    clock.advance(EditorModel::diskInterval);
    EXPECT_FALSE(model->deletedOnDisk());
    EXPECT_FALSE(model->changedOnDisk()) << "its own write is not another program's";
}

// Its folder went with it: the save asks where in the project the text goes, and the tab
// follows the file there; cancelling writes nothing and keeps the edits.
TEST_F(EditorModelTest, SavingAFileWhoseFolderIsGoneAsksWhereAndMovesTheTab)
{
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("docs/old")));
    // Uses CR LF so that the file written at the new place shows whether the ending moved along
    // with the tab.
    const QString file = write(QStringLiteral("docs/old/notes.txt"), "one\r\n");
    TextView view;
    auto model = show(file, view);
    view.content = QStringLiteral("two\n");
    model->textDidChange();
    ASSERT_TRUE(QDir(path(QStringLiteral("docs"))).removeRecursively());
    QList<Alerts::TextQuestion> asked;
    // Taken one for each question: cancelled, blank, a name with a forbidden character, and a good
    // path whose outer spaces must be trimmed.
    QList<std::optional<QString>> answers{std::nullopt, QStringLiteral("   "), QStringLiteral("docs/a:b"),
                                          QStringLiteral(" docs/new/notes.txt ")};
    // There must be no more questions than answers, since takeFirst() needs a list that is not
    // empty.
    model->askText = [&](const Alerts::TextQuestion &question) {
        asked << question;
        return answers.takeFirst();
    };
    QStringList moves;
    // Receives the old path as its argument and reads the new one from url(), so the model must
    // have moved before it calls this.
    model->onMoved = [&](const QString &from) { moves << from + QStringLiteral(" -> ") + model->url(); };

    // None of the first three answers may write, lose the edits, leave the model saving or move
    // the tab.
    for (int refused = 0; refused < 3; ++refused) {
        EXPECT_FALSE(Testing::runSync(model->save()));
        EXPECT_TRUE(model->isModified());
        EXPECT_FALSE(model->saving());
        EXPECT_EQ(model->url(), file);
    }
    // The toast is from the third answer, the one with the colon.
    EXPECT_EQ(model->toaster().current(),
              (Toaster::Message{QStringLiteral("Name contains invalid characters"), false}));
    // Not even the parent folder may come back before an answer is accepted.
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("docs"))));
    ASSERT_EQ(asked.size(), 3);
    EXPECT_EQ(asked[0], EditorModel::saveAsQuestion(QStringLiteral("notes.txt"), QStringLiteral("docs/old/notes.txt")));
    EXPECT_EQ(asked[0].message, QStringLiteral("Save \"notes.txt\" As"));

    // The fourth answer names a folder that does not exist, so the save has to create docs and
    // docs/new.
    EXPECT_TRUE(Testing::runSync(model->save()));
    const QString moved = path(QStringLiteral("docs/new/notes.txt"));
    EXPECT_EQ(read(moved), "two\r\n") << "with the file's own line ending";
    EXPECT_EQ(model->url(), moved);
    EXPECT_EQ(moves, QStringList{file + QStringLiteral(" -> ") + moved});
    EXPECT_FALSE(model->isModified());
    EXPECT_FALSE(model->deletedOnDisk());
    EXPECT_EQ(model->toaster().current(), (Toaster::Message{QStringLiteral("Saved"), true}));

    // From now on the tab is the file at its new place.
    view.content = QStringLiteral("three\n");
    model->textDidChange();
    EXPECT_TRUE(Testing::runSync(model->save()));
    EXPECT_EQ(read(moved), "three\r\n");
    // Still the four questions from before: the folder exists now, so the last save asked nothing.
    EXPECT_EQ(asked.size(), 4);
}

TEST_F(EditorModelTest, ModifiedFlagSettlesAfterTheLastEdit)
{
    TextView view;
    auto model = show(write(QStringLiteral("a.txt"), "one\n"), view);
    view.content = QStringLiteral("one\nx");
    model->textDidChange();
    EXPECT_TRUE(model->isModified());
    // Back to the saved text, yet the flag stays until 300 ms have passed since this edit. It is
    // raised at once and lowered late, so the comparison of texts waits for a pause in typing.
    view.content = QStringLiteral("one\n");
    model->textDidChange();
    clock.advance(299ms);
    EXPECT_TRUE(model->isModified());
    clock.advance(1ms);
    EXPECT_FALSE(model->isModified());
}

TEST_F(EditorModelTest, DiskChangesReloadOrFlag)
{
    const QString file = write(QStringLiteral("a.txt"), "one\n");
    stamp(file, 0);
    TextView view;
    auto model = show(file, view);

    // No edits: the new version is loaded at the next check.
    write(QStringLiteral("a.txt"), "two\n");
    // Both versions have four bytes, so the date is all that tells them apart.
    stamp(file, 1);
    clock.advance(EditorModel::diskInterval);
    // The file is read in the background; revision() goes up by one when the new text has been
    // taken.
    ASSERT_TRUE(Testing::pumpUntil([&] { return model->revision() == 1; }));
    EXPECT_EQ(model->savedText(), QStringLiteral("two\n"));
    EXPECT_FALSE(model->changedOnDisk());
    // Does what the real view does on a new revision. Left at "one", it would count as an edit and
    // the later checks would flag instead of reload.
    view.content = model->savedText();

    // Touched only: the date is taken, the revision stays. The check reads the file off the
    // UI thread; the next one is armed when it ends (the watch is the only timer here).
    stamp(file, 2);
    clock.advance(EditorModel::diskInterval);
    ASSERT_TRUE(Testing::pumpUntil([&] { return clock.pendingCount() == 1; }));
    EXPECT_EQ(model->revision(), 1);

    // With edits: flagged, the typed text untouched; saving asks, and keeping mine replaces the
    // other version.
    view.content = QStringLiteral("mine\n");
    model->textDidChange();
    write(QStringLiteral("a.txt"), "theirs\n");
    stamp(file, 3);
    clock.advance(EditorModel::diskInterval);
    // No pumping is needed here, because with edits in the tab the check raises the flag without
    // loading anything.
    EXPECT_TRUE(model->changedOnDisk());
    EXPECT_EQ(view.content, QStringLiteral("mine\n"));
    EXPECT_EQ(model->revision(), 1);
    QList<Alerts::Question> asked;
    // Returns the index of the pressed button; the first one keeps the user's version.
    model->ask = [&](const Alerts::Question &question) {
        asked.append(question);
        return qsizetype(0);
    };
    EXPECT_TRUE(Testing::runSync(model->save()));
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0], EditorModel::diskConflictQuestion(QStringLiteral("a.txt")));
    EXPECT_FALSE(model->changedOnDisk());
    EXPECT_EQ(read(file), "mine\n");
}

TEST_F(EditorModelTest, TheCheckLooksAtTimeAndSizeAndReadsTheTextOnlyWhenTheyChange)
{
    const QString file = write(QStringLiteral("a.txt"), "one\n");
    stamp(file, 0);
    TextView view;
    auto model = show(file, view);
    // Lets the work of opening finish, so that its reads of the view are not counted below.
    Testing::drain();

    // A quiet file costs one look at the disk per check, never a copy of the tab's text.
    const int reads = view.reads;
    for (int check = 0; check < 4; ++check)
        clock.advance(EditorModel::diskInterval);
    EXPECT_EQ(view.reads, reads);

    // Another text of another length written within the same time stamp is still seen.
    write(QStringLiteral("a.txt"), "three\n");
    // The date is the one from before, so only the size, six bytes instead of four, gives the
    // change away.
    stamp(file, 0);
    clock.advance(EditorModel::diskInterval);
    ASSERT_TRUE(Testing::pumpUntil([&] { return model->revision() == 1; }));
    EXPECT_EQ(model->savedText(), QStringLiteral("three\n"));
}

TEST_F(EditorModelTest, SavingOverAnotherProgramsWriteAsksFirst)
{
    struct Row
    {
        const char *name;
        // The button to press, then what must hold after the save: the bytes on disk, the model's
        // saved text and its modified flag.
        EditorModel::DiskConflict answer;
        QByteArray onDisk;
        QString saved;
        bool modified;
    };
    // Only "keep mine" writes. "Take theirs" makes the disk version the saved text, with its CR LF
    // turned into LF, while "compare" and "cancel" leave the saved text at "one". Mine is written
    // with LF, the ending the tab was opened with.
    const Row rows[] = {
        {"keep mine", EditorModel::DiskConflict::keepMine, "mine\n", QStringLiteral("mine\n"), false},
        {"take theirs", EditorModel::DiskConflict::takeTheirs, "theirs\r\n", QStringLiteral("theirs\n"), true},
        {"compare", EditorModel::DiskConflict::compare, "theirs\r\n", QStringLiteral("one\n"), true},
        {"cancel", EditorModel::DiskConflict::cancel, "theirs\r\n", QStringLiteral("one\n"), true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // The rows share one file, so each one writes it anew and sets the date back to the start.
        const QString file = write(QStringLiteral("a.txt"), "one\n");
        stamp(file, 0);
        TextView view;
        auto model = show(file, view);
        view.content = QStringLiteral("mine\n");
        model->textDidChange();
        // Written while the tab is open, before any check saw it: the save itself finds it.
        write(QStringLiteral("a.txt"), "theirs\r\n");
        stamp(file, 1);
        int questions = 0;
        model->ask = [&](const Alerts::Question &question) {
            ++questions;
            EXPECT_EQ(question.buttons.size(), 4);
            EXPECT_TRUE(question.buttons[2].isDefault) << "Return compares";
            // The enumerators of DiskConflict serve as button indexes, so their order has to
            // follow that of the buttons.
            return qsizetype(row.answer);
        };
        const bool saved = Testing::runSync(model->save());
        EXPECT_EQ(questions, 1);
        // The other three answers end the save without writing, and it reports false.
        EXPECT_EQ(saved, row.answer == EditorModel::DiskConflict::keepMine);
        EXPECT_EQ(read(file), row.onDisk);
        EXPECT_EQ(model->savedText(), row.saved);
        EXPECT_EQ(model->isModified(), row.modified) << "the view still holds mine until it reloads";
        EXPECT_FALSE(model->saving());
        // Comparing makes the disk version the base for the line markers, so the view shows where
        // mine differs from it.
        if (row.answer == EditorModel::DiskConflict::compare) {
            EXPECT_EQ(model->baseText(), QStringLiteral("theirs\n"));
            // Fires a timer that is due at once; the markers themselves are worked out afterwards,
            // hence the pumping.
            clock.advance(std::chrono::milliseconds(0));
            EXPECT_TRUE(Testing::pumpUntil([&] { return !view.changes.changes.isEmpty(); }));
        }
    }

    // A file only touched, or written with the same text, asks nothing.
    const QString file = write(QStringLiteral("b.txt"), "one\n");
    stamp(file, 0);
    TextView view;
    auto model = show(file, view);
    view.content = QStringLiteral("mine\n");
    model->textDidChange();
    // A new date with the same content: the save has to look at the text before it decides to ask.
    stamp(file, 1);
    int questions = 0;
    model->ask = [&](const Alerts::Question &question) {
        ++questions;
        // Answers cancel, so a question that should not come would make the save fail as well as
        // raise the count.
        return question.cancelIndex();
    };
    EXPECT_TRUE(Testing::runSync(model->save()));
    EXPECT_EQ(questions, 0);
    EXPECT_EQ(read(file), "mine\n");
}

TEST_F(EditorModelTest, UndoneEditsAfterAConflictReload)
{
    const QString file = write(QStringLiteral("a.txt"), "one\n");
    stamp(file, 0);
    TextView view;
    auto model = show(file, view);
    view.content = QStringLiteral("mine\n");
    model->textDidChange();
    write(QStringLiteral("a.txt"), "theirs\n");
    stamp(file, 1);
    clock.advance(EditorModel::diskInterval);
    ASSERT_TRUE(model->changedOnDisk());
    // The view holds the saved text again, so at the next check the tab has no edits to protect
    // and takes the other version, without a question.
    view.content = QStringLiteral("one\n");
    model->textDidChange();
    clock.advance(EditorModel::diskInterval);
    ASSERT_TRUE(Testing::pumpUntil([&] { return model->revision() == 1; }));
    EXPECT_EQ(model->savedText(), QStringLiteral("theirs\n"));
    EXPECT_FALSE(model->changedOnDisk());
}

TEST_F(EditorModelTest, DeletedAndRestoredFiles)
{
    const QString file = write(QStringLiteral("a.txt"), "one\n");
    stamp(file, 0);
    TextView view;
    auto model = show(file, view);
    // Renamed and not removed; for the model the path is empty either way.
    ASSERT_TRUE(QFile::rename(file, path(QStringLiteral("aside"))));
    clock.advance(EditorModel::diskInterval);
    EXPECT_TRUE(model->deletedOnDisk());

    write(QStringLiteral("a.txt"), "back\n");
    stamp(file, 5);
    clock.advance(EditorModel::diskInterval);
    // The flag falls with the check itself, while the new text arrives later and has to be waited
    // for.
    EXPECT_FALSE(model->deletedOnDisk());
    ASSERT_TRUE(Testing::pumpUntil([&] { return model->revision() == 1; }));
    EXPECT_EQ(model->savedText(), QStringLiteral("back\n"));

    // Turned binary while unedited: the tab shows the notice.
    view.content = model->savedText();
    // Three bytes with a zero in the middle, so the length has to be given.
    write(QStringLiteral("a.txt"), QByteArray("x\0y", 3));
    stamp(file, 6);
    clock.advance(EditorModel::diskInterval);
    ASSERT_TRUE(Testing::pumpUntil([&] { return model->content().kind == Kind::notice; }));
    EXPECT_EQ(model->content().symbol, QStringLiteral("doc"));

    // A tab off screen is not watched.
    model->detach();
    // The disk check was the timer still pending, and leaving the screen must cancel it.
    EXPECT_EQ(clock.pendingCount(), 0);
}

TEST_F(EditorModelTest, ChangeMarkersFollowGitAndEdits)
{
    const QString file = write(QStringLiteral("a.txt"), "one\ntwo\nthree\n");
    // Commits the first version, which becomes the base text the markers are measured against.
    git({QStringLiteral("init"), QStringLiteral("-q")});
    git({QStringLiteral("add"), QStringLiteral("a.txt")});
    git({QStringLiteral("commit"), QStringLiteral("-qm"), QStringLiteral("first")});
    TextView view;
    auto model = show(file, view);
    // The lookup runs git in the background; without a base text the edits below would have
    // nothing to be compared with.
    ASSERT_TRUE(Testing::pumpUntil([&] { return model->baseText().has_value(); }));

    view.content = QStringLiteral("one\nTWO\nthree\nfour\n");
    model->textDidChange();
    model->textDidChange(); // a second edit restarts the wait
    // One millisecond short of the wait. Draining as well shows that the markers are absent
    // because the time has not come, not because events were left unhandled.
    clock.advance(299ms);
    Testing::drain();
    EXPECT_EQ(model->lineChanges(), LineChanges::none);
    clock.advance(1ms);
    ASSERT_TRUE(Testing::pumpUntil([&] { return model->lineChanges() != LineChanges::none; }));
    EXPECT_EQ(model->lineChanges().changes.value(2), LineChange::modified);
    EXPECT_EQ(model->lineChanges().changes.value(4), LineChange::added);
    EXPECT_EQ(view.changes, model->lineChanges());

    // A file git does not hold shows none.
    TextView loose;
    // Written after the commit and not added, so git has no version of it.
    auto other = show(write(QStringLiteral("b.txt"), "x\n"), loose);
    loose.content = QStringLiteral("y\n");
    other->textDidChange();
    clock.advance(300ms);
    Testing::drain();
    EXPECT_FALSE(other->baseText());
    EXPECT_EQ(other->lineChanges(), LineChanges::none);
}

TEST_F(EditorModelTest, ClosingTheTabStopsItsGitLookup)
{
    // A git that hangs and says which process it is.
    const QString bin = path(QStringLiteral("bin"));
    ASSERT_TRUE(QDir().mkpath(bin));
    const QString pidFile = path(QStringLiteral("git.pid"));
    const QString script = bin + QStringLiteral("/git");
    // exec replaces the shell by sleep under the same process number, so the number in the file is
    // that of the process to watch.
    write(QStringLiteral("bin/git"), "#!/bin/sh\necho $$ > '" + pidFile.toUtf8() + "'\nexec sleep 60\n");
    ASSERT_TRUE(QFile::setPermissions(script, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    const QByteArray oldPath = qgetenv("PATH");
    // Put in front of the old value, so this git is found first while the other programs stay
    // reachable.
    qputenv("PATH", bin.toUtf8() + ':' + oldPath);

    auto model = open(write(QStringLiteral("a.txt"), "a\n"));
    // Waits for content and not for the file alone, because the shell creates the file before it
    // writes to it. The result is kept and checked later, so that PATH is restored even when the
    // wait fails.
    const bool started = Testing::pumpUntil([&] { return QFileInfo(pidFile).size() > 0; });
    qputenv("PATH", oldPath);
    ASSERT_TRUE(started);
    QFile file(pidFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const pid_t pid = pid_t(file.readAll().trimmed().toInt());
    // A number of 0 would make kill() address the test's own process group.
    ASSERT_GT(pid, 0);

    model.reset();
    // The lookup gives up with the model: git goes long before its own time-out.
    EXPECT_TRUE(Testing::pumpUntil([&] { return ::kill(pid, 0) != 0; }));
}

TEST_F(EditorModelTest, KeysFollowFocusAndContent)
{
    TextView view;
    auto model = show(write(QStringLiteral("a.txt"), "one\ntwo\nthree"), view);
    QList<int> switches;
    int hides = 0;
    model->onSwitch = [&](int offset) { switches.append(offset); };
    model->onHide = [&] { ++hides; };
    // Mind the order: this takes alt before shift, while EditorKey has shift, control and then
    // alt. ctrl('w', false, true) is thus Control, Shift and W.
    const auto ctrl = [](char c, bool alt = false, bool shift = false) {
        return EditorKey{EditorKey::Code::character, QChar::fromLatin1(c), shift, true, alt, false};
    };
    const EditorKey escape{EditorKey::Code::escape};

    // Another panel's field or a terminal keeps its keys.
    EXPECT_FALSE(model->handle(ctrl('f'), EditorFocus::textField));
    EXPECT_FALSE(model->handle(ctrl('f'), EditorFocus::terminal));
    // Plain Control and W closes a tab; with Shift it is another key and is passed on.
    EXPECT_FALSE(model->handle(ctrl('w', false, true), EditorFocus::editorText));

    EXPECT_TRUE(model->handle(ctrl('l'), EditorFocus::editorText));
    EXPECT_TRUE(model->goToLineShown());
    // The go-to-line field counts as focus wherever the keyboard is; Escape closes it.
    EXPECT_TRUE(model->handle(escape, EditorFocus::textField));
    EXPECT_FALSE(model->goToLineShown());
    // Closing the field gives the keyboard back to the text.
    EXPECT_EQ(view.focused, 1);

    EXPECT_TRUE(model->handle(ctrl('f'), EditorFocus::editorText));
    EXPECT_TRUE(view.findBar);
    // Escape closes the innermost thing first: here the find bar, and only when nothing is open,
    // as further below, the whole editor.
    EXPECT_TRUE(model->handle(escape, EditorFocus::editorText));
    EXPECT_FALSE(view.findBar);
    // While an input method composes, Escape is the text view's.
    view.marked = true;
    EXPECT_FALSE(model->handle(escape, EditorFocus::editorText));
    view.marked = false;
    EXPECT_TRUE(model->handle(escape, EditorFocus::editorText));
    EXPECT_EQ(hides, 1);

    EXPECT_TRUE(model->handle(ctrl('f', true), EditorFocus::editorText));
    EXPECT_EQ(view.finds.last(), EditorFind::showReplace);

    // Switching tabs works without any focus; Shift turns the direction round.
    EXPECT_TRUE(model->handle(EditorKey{EditorKey::Code::tab, {}, false, true}, EditorFocus::nothing));
    EXPECT_TRUE(model->handle(EditorKey{EditorKey::Code::tab, {}, true, true}, EditorFocus::nothing));
    EXPECT_EQ(switches, (QList<int>{1, -1}));

    // Go to line: an empty caret at the line's start, the whole line shown.
    struct Case { int line; qsizetype start; qsizetype end; };
    for (const Case &c : {Case{0, 0, 4}, Case{1, 0, 4}, Case{2, 4, 8}, Case{3, 8, 13}, Case{9, 13, 13}}) {
        model->goTo(c.line);
        EXPECT_EQ(view.shown, std::pair(c.start, c.end)) << c.line;
    }

    // A read-only tab never shows the replace field.
    TextView other;
    auto readOnly = show(write(QStringLiteral("latin.txt"), "caf\xE9\n"), other);
    // The key is still taken, but opens the plain find bar.
    EXPECT_TRUE(readOnly->handle(ctrl('f', true), EditorFocus::editorText));
    EXPECT_EQ(other.finds, (QList<EditorFind>{EditorFind::show}));
}

TEST_F(EditorModelTest, MediaTabsTakeOnlyTheirKeys)
{
    // The content is no image at all: the extension alone makes this a media tab.
    auto image = open(write(QStringLiteral("shot.png"), "x"));
    int releases = 0;
    // Connected before attach(), which sends the signal so that the keyboard leaves the text it
    // was in.
    QObject::connect(image.get(), &EditorModel::focusReleaseRequested, [&] { ++releases; });
    image->attach();
    EXPECT_EQ(releases, 1);
    const EditorKey save{EditorKey::Code::character, u's', false, true};
    // Nothing can be saved here, so the key is handed back.
    EXPECT_FALSE(image->handle(save, EditorFocus::nothing));
    EXPECT_TRUE(image->handle(EditorKey{EditorKey::Code::tab, {}, false, true}, EditorFocus::otherView));
    int closes = 0;
    image->onClose = [&] { ++closes; };
    EXPECT_TRUE(image->handle(EditorKey{EditorKey::Code::character, u'w', false, true}, EditorFocus::nothing));
    EXPECT_EQ(closes, 1);

    // A line asked for before the text view exists waits for it.
    auto loading = std::make_unique<EditorModel>(write(QStringLiteral("b.txt"), "a\nb\n"), dir.path(), std::nullopt, clock);
    loading->goTo(2);
    EXPECT_EQ(loading->line(), 2);
}

TEST_F(EditorModelTest, ClosingAsksAboutUnsavedEdits)
{
    const QString file = write(QStringLiteral("a.txt"), "one\n");
    TextView view;
    auto model = show(file, view);
    int closes = 0, activations = 0, thens = 0, orElses = 0;
    QStringList asked;
    model->onClose = [&] { ++closes; };
    model->onActivate = [&] { ++activations; };
    // Captured by reference below, so changing it changes the answer to the next question.
    Alerts::SaveChoice answer = Alerts::SaveChoice::cancel;
    model->askSaveChanges = [&](const QString &name) {
        asked.append(name);
        return answer;
    };
    const auto then = [&] { ++thens; };
    const auto orElse = [&] { ++orElses; };

    // textDidChange() is left out here, so close() has to compare the view's text itself and
    // cannot rely on the flag.
    view.content = QStringLiteral("two\n");
    model->close(then, orElse);
    EXPECT_EQ(asked, QStringList{QStringLiteral("a.txt")});
    EXPECT_EQ(activations, 1);
    // Cancelling calls orElse alone; the tab was brought to the front first so that the user sees
    // what is asked about.
    EXPECT_EQ(std::tuple(closes, thens, orElses), std::tuple(0, 0, 1));
    EXPECT_EQ(view.content, QStringLiteral("two\n"));

    answer = Alerts::SaveChoice::save;
    model->close(then, orElse);
    // Saving takes time, and the tab may close only after it has succeeded.
    ASSERT_TRUE(Testing::pumpUntil([&] { return closes == 1; }));
    EXPECT_EQ(thens, 1);
    EXPECT_EQ(read(file), "two\n");

    view.content = QStringLiteral("three\n");
    answer = Alerts::SaveChoice::dontSave;
    // The same model is closed again: close() reports through its callbacks and leaves it to the
    // owner to destroy the model. Without a save the callbacks run before it returns.
    model->close(then, orElse);
    EXPECT_EQ(std::tuple(closes, thens), std::tuple(2, 2));
    EXPECT_EQ(read(file), "two\n");

    // Unmodified: closed without a question.
    view.content = model->savedText();
    model->close(then, orElse);
    // Three questions for four calls, as the last call found nothing unsaved.
    EXPECT_EQ(asked.size(), 3);
    EXPECT_EQ(closes, 3);
}

} // namespace EditorModelTests
