/*
 * Runs one editor tab's document from opening to closing. A load reads and screens the file on a
 * background pool, then fills the saved text, encoding and line-ending state before switching the
 * content to text, which is what enables saving, the disk watch and the change marks. Edits are
 * compared with the saved text after a pause, and a save compares the disk version first so that
 * another program's write is not replaced unasked. Coroutines resume after the model may have
 * gone, so each checks a QPointer, and usually a cancellation token, before touching members
 * again.
 */
#include "Console/Editor/EditorModel.h"

#include "Console/Editor/EditorText.h"
#include "Files/FileDocument.h"
#include "Files/FilesError.h"
#include "Files/FileTree.h"
#include "L10n.h"
#include "Platform/Background.h"
#include "Platform/Log.h"
#include "Platform/SharedTask.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPointer>

#include <utility>

#include <sys/stat.h>

namespace EditorModelFile {
namespace {

// Follows links to the real file. canonicalFilePath is empty for a missing file or a dangling
// link, and then the path comes back as given, so the caller's own stat or read reports the
// failure.
QString resolvedPath(const QString &path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? path : canonical;
}

// UTF-16 units between two line feeds, at most.
qsizetype longestLine(const QString &text)
{
    qsizetype longest = 0;
    qsizetype from = 0;
    // The test is <= so that the part after the last feed is measured too. For "ab\nabcd" the
    // first pass finds 2 and moves to 3; the second finds no feed, takes 7 - 3 = 4 and moves to 8,
    // which ends the loop. An empty text takes one pass and gives 0.
    while (from <= text.size()) {
        qsizetype feed = text.indexOf(QLatin1Char('\n'), from);
        if (feed < 0)
            feed = text.size();
        longest = std::max(longest, feed - from);
        from = feed + 1;
    }
    return longest;
}

QString fileSizeText(qint64 bytes)
{
    return QLocale(L10n::locale().identifier()).formattedDataSize(bytes, 1, QLocale::DataSizeSIFormat);
}

} // namespace
} // namespace EditorModelFile


void EditorStatus::set(int line, int column, int selected)
{
    // One signal covers all three values, and a caret report that changes nothing emits none.
    if (line == m_line && column == m_column && selected == m_selected)
        return;
    m_line = line;
    m_column = column;
    m_selected = selected;
    emit changed();
}

// Outcome of readFile: either a document with its hash, or no document and the content to show in
// its place. A default-made Read has neither, which is how save recognises a read that threw.
struct EditorModel::Read
{
    std::optional<FileDocument> document;
    Content unfit;
    size_t hash = 0; // of the document's text, for the disk check
};

namespace EditorModelFile {
namespace {

// Everything on the pool: the size check, the read, the scan for a binary file and the hash.
QCoro::Task<EditorModel::Read> readFile(QString url, QString root)
{
    // The paths are captured by value because the work runs on another thread and may outlast the
    // model that asked for it.
    auto work = [url, root] {
        // The size is that of the file a link leads to; a failing look is left to the read.
        const QFileInfo resolved(EditorModelFile::resolvedPath(url));
        // Checked before reading, so an oversized file never has its text loaded. A file of
        // exactly noticeBytes still opens.
        if (resolved.exists() && resolved.size() > EditorModel::noticeBytes) {
            const Locale locale = L10n::locale();
            return EditorModel::Read{
                std::nullopt,
                EditorModel::Content::notice(
                    QStringLiteral("scalemass"), L10n::t("This file is too large to edit here", locale),
                    L10n::t("It is %1. Open it in its default app instead.", locale, {fileSizeText(resolved.size())})),
                0};
        }
        FileDocument document = FileDocument::read(url, root);
        if (document.text.contains(QChar(u'\0'))) {
            const Locale locale = L10n::locale();
            return EditorModel::Read{
                std::nullopt,
                EditorModel::Content::notice(QStringLiteral("doc"), L10n::t("This looks like a binary file", locale),
                                             L10n::t("It can't be shown as text. Open it in its default app instead.",
                                                     locale)),
                0};
        }
        // Measured on the text as read, before line endings are normalised, so the carriage return
        // of a CRLF line counts as one unit of that line.
        if (const qsizetype longest = longestLine(document.text); longest > EditorModel::longestLineUnits) {
            const Locale locale = L10n::locale();
            return EditorModel::Read{
                std::nullopt,
                EditorModel::Content::notice(
                    QStringLiteral("text.alignleft"), L10n::t("This file has lines too long to edit here", locale),
                    L10n::t("Its longest line has %1 characters. Open it in its default app instead.", locale,
                            {QLocale(locale.identifier()).toString(qlonglong(longest))})),
                0};
        }
        // Taken before the document is moved into the result. It covers the raw text, so a change
        // of line endings or byte-order mark alone gives another hash.
        const size_t hash = qHash(document.text);
        return EditorModel::Read{std::move(document), {}, hash};
    };
    co_return co_await Async::runInBackground(std::move(work));
}

} // namespace
} // namespace EditorModelFile

QString EditorModel::raw(LineEnding ending)
{
    return ending == LineEnding::crlf ? QStringLiteral("CRLF") : QStringLiteral("LF");
}

// Inverse of raw(). The match is exact and case-sensitive; "crlf" or an empty string gives no
// value rather than a default.
std::optional<EditorModel::LineEnding> EditorModel::lineEndingFromRaw(const QString &raw)
{
    if (raw == QStringLiteral("LF"))
        return LineEnding::lf;
    if (raw == QStringLiteral("CRLF"))
        return LineEnding::crlf;
    return std::nullopt;
}

// m_syntax is built from m_url because the url parameter has already been moved from. Members are
// initialised in declaration order, so m_url has to stay declared ahead of m_syntax.
EditorModel::EditorModel(QString url, QString root, std::optional<int> line, Async::Clock &clock, QObject *parent)
    : QObject(parent)
    , m_url(std::move(url))
    , m_root(std::move(root))
    , m_clock(clock)
    , m_line(line)
    , m_syntax(CodeSyntax::grammar(m_url))
    , m_toaster(clock)
{
    // The first load begins on the next turn, so the caller gets the model while it loads.
    QMetaObject::invokeMethod(this, [this] { load(false); }, Qt::QueuedConnection);
}

EditorModel::~EditorModel()
{
    // The bridge reaches back into the model while it goes.
    m_textView = nullptr;
    // m_textView is already null here, so calls made while the view is torn down find no view:
    // currentText falls back to the saved text and refreshModified reports no edits.
    m_code.reset();
    m_watchTimer.reset();
    m_dirtyTimer.reset();
    m_changesTimer.reset();
    m_watchCancel.cancel();
    m_changesCancel.cancel();
    m_baseCancel.cancel();
    m_loadCancel.cancel();
}

QString EditorModel::encoding() const
{
    const Locale locale = L10n::locale();
    // Tested before the byte-order mark, so a read-only document is labelled this way whether or
    // not it starts with one.
    if (m_isReadOnly)
        return L10n::t("Not UTF-8", locale);
    return m_hasBOM ? L10n::t("UTF-8 with BOM", locale) : QStringLiteral("UTF-8");
}

QString EditorModel::symbol() const
{
    if (m_content.kind == Content::Kind::media) {
        // A move can leave media content under a path that has no media kind, since moveTo does
        // not load again; the photo symbol stands in then.
        switch (mediaKindOf(m_url).value_or(MediaKind::image)) {
        case MediaKind::image:
        case MediaKind::vector:
            return QStringLiteral("photo");
        case MediaKind::video:
            return QStringLiteral("film");
        case MediaKind::audio:
            return QStringLiteral("waveform");
        case MediaKind::pdf:
            return QStringLiteral("doc.richtext");
        }
    }
    return m_isReadOnly ? QStringLiteral("lock.doc") : QStringLiteral("doc.text");
}

// Takes the member itself by reference, so every flag shares one compare, store and signal.
// Setting a flag to the value it already has is free.
void EditorModel::setFlag(bool &flag, bool value)
{
    if (flag == value)
        return;
    flag = value;
    emit stateChanged();
}

void EditorModel::setContent(Content content)
{
    if (m_content == content)
        return;
    m_content = std::move(content);
    emit contentChanged();
    // These kinds are not edited as text, so keyboard focus is given up. While detached nothing is
    // emitted; attach() makes the same request when the tab comes back.
    if (m_content.kind == Content::Kind::failed || m_content.kind == Content::Kind::notice
        || m_content.kind == Content::Kind::media)
        if (m_attached)
            emit focusReleaseRequested();
}

void EditorModel::setGoToLineShown(bool shown)
{
    if (m_goToLineShown == shown)
        return;
    m_goToLineShown = shown;
    emit goToLineShownChanged();
}

void EditorModel::setTextView(EditorTextView *view)
{
    // A borrowed pointer. Marks may have been computed before there was a view, so the current
    // ones are handed over at once.
    m_textView = view;
    if (m_textView)
        m_textView->setLineChanges(m_lineChanges);
}

void EditorModel::setCode(std::unique_ptr<EditorTextView> code)
{
    // The model owns the view from here on, while m_textView only points at it. Passing null
    // leaves the model without a view.
    m_code = std::move(code);
    setTextView(m_code.get());
}

QString EditorModel::currentText() const
{
    // Without a view there can be no edits, so the saved text is the current text. This lets
    // change marks be computed before a view exists.
    return m_textView ? m_textView->text() : m_savedText;
}

// Opening.

void EditorModel::load(bool asText)
{
    // A cancelled source stays cancelled, so each load gets a fresh one. The earlier load may
    // still finish its read, but its token stops it from applying the result.
    m_loadCancel.cancel();
    m_loadCancel = Async::CancellationSource();
    if (!asText && mediaKindOf(m_url)) {
        // The media viewer reads the file itself.
        setContent(Content::media());
        return;
    }
    Async::spawn(this, Log::console(), [this, asText, token = m_loadCancel.token()]() {
        return loadTask(asText, token);
    });
}

QCoro::Task<void> EditorModel::loadTask(bool, Async::CancellationToken token)
{
    // The model can be destroyed while the read is suspended. The pointer then turns null, and it
    // is tested before the token leads to any member access.
    const QPointer<EditorModel> self(this);
    Read result;
    try {
        result = co_await EditorModelFile::readFile(m_url, m_root);
    } catch (const FilesError &error) {
        if (self && !token.isCancelled())
            setContent(Content::failed(error.message()));
        co_return;
    }
    if (!self || token.isCancelled())
        co_return;
    if (!result.document) {
        setContent(result.unfit);
        co_return;
    }
    // The saved text and its properties are in place before contentChanged goes out, so whoever
    // reacts by building the view finds them ready. watch() does nothing while detached; attach()
    // starts it later.
    apply(*result.document);
    m_savedHash = result.hash;
    setContent(Content::text());
    m_diskStamp = diskStamp();
    watch();
    loadBase();
}

// Brings a disk version to the form of m_savedText, so save can compare the two. A mark followed
// by "a\r\nb" becomes "a\nb"; a carriage return without a line feed is kept.
QString EditorModel::normalized(QString text)
{
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    if (text.contains(QStringLiteral("\r\n")))
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

void EditorModel::apply(const FileDocument &document)
{
    // The read keeps a byte-order mark in the text: what it read tells, not a second look.
    QString text = document.text;
    m_hasBOM = text.startsWith(QChar(0xFEFF));
    if (m_hasBOM)
        text.remove(0, 1);
    // One CRLF anywhere makes the document CRLF. The text "a\r\nb\nc" is held as "a\nb\nc", and
    // the next save writes CRLF after both a and b.
    m_lineEnding = text.contains(QStringLiteral("\r\n")) ? LineEnding::crlf : LineEnding::lf;
    if (m_lineEnding == LineEnding::crlf)
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_savedText = std::move(text);
    m_isReadOnly = document.isReadOnly;
    // Makefile and Go use tabs whatever the text contains. Other grammars follow the text's own
    // indentation, with four spaces when it shows no preference.
    if (m_syntax.name() == QStringLiteral("Makefile") || m_syntax.name() == QStringLiteral("Go"))
        m_indentUnit = QStringLiteral("\t");
    else
        m_indentUnit = indentsWithTabs(m_savedText) ? QStringLiteral("\t") : QStringLiteral("    ");
    emit stateChanged();
}

void EditorModel::moveTo(const QString &path)
{
    if (path == m_url)
        return;
    m_url = path;
    // The stamp is taken at the new path, so the next disk check does not mistake the move for a
    // change of content. No stamp means that nothing is there.
    m_diskStamp = diskStamp();
    setFlag(m_deletedOnDisk, !m_diskStamp.has_value());
    emit stateChanged();
    // The base text is looked up by path, so marks computed for the old path must be replaced.
    if (m_content.kind == Content::Kind::text)
        loadBase();
}

void EditorModel::editAsText()
{
    setContent(Content::loading());
    QMetaObject::invokeMethod(this, [this] { load(true); }, Qt::QueuedConnection);
}

std::optional<qint64> EditorModel::modificationDate() const
{
    struct stat status = {};
    if (::stat(QFile::encodeName(EditorModelFile::resolvedPath(m_url)).constData(), &status) != 0)
        return std::nullopt;
    return qint64(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec;
}

// Size accompanies the nanosecond time, so a write that leaves the time unchanged is still noticed
// when the length differs. A failed stat gives no value, which compares unequal to any real stamp.
std::optional<EditorModel::DiskStamp> EditorModel::diskStamp() const
{
    struct stat status = {};
    if (::stat(QFile::encodeName(EditorModelFile::resolvedPath(m_url)).constData(), &status) != 0)
        return std::nullopt;
    return DiskStamp{qint64(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec, qint64(status.st_size)};
}

bool EditorModel::indentsWithTabs(const QString &text)
{
    int tabs = 0;
    int spaces = 0;
    const QStringView sample = QStringView(text).left(indentSample);
    // Each line of the sample votes once, however deep its indent. A single leading space is not
    // counted, so lines such as " * text" do not tip the vote; equal counts mean spaces.
    for (const QStringView line : sample.split(u'\n', Qt::SkipEmptyParts)) {
        if (line.startsWith(u'\t'))
            ++tabs;
        else if (line.startsWith(u"  "))
            ++spaces;
    }
    return tabs > spaces;
}

// Saving.

Alerts::Question EditorModel::diskConflictQuestion(const QString &name)
{
    const Locale locale = L10n::locale();
    // The order of the buttons is a contract with diskConflictAnswer, which maps index 0 to 3 back
    // to the choice. Reordering one requires reordering the other.
    return {L10n::t("Another app changed \"%1\"", locale, {name}),
            L10n::t("Saving now replaces its version with yours.", locale),
            {{L10n::t("Keep Mine", locale), false, false, true},
             {L10n::t("Take Theirs", locale), false, false, true},
             {L10n::t("Compare", locale), true, false, false},
             {L10n::t("Cancel", locale), false, true, false}}};
}

EditorModel::DiskConflict EditorModel::diskConflictAnswer(qsizetype chosen)
{
    switch (chosen) {
    case 0:
        return DiskConflict::keepMine;
    case 1:
        return DiskConflict::takeTheirs;
    case 2:
        return DiskConflict::compare;
    // Index 3 and anything out of range, such as a negative index from a dismissed question,
    // cancels, so an unclear answer never overwrites a version.
    default:
        return DiskConflict::cancel;
    }
}

QCoro::Task<bool> EditorModel::save()
{
    // Refuses a second save while one is suspended in a read, a question or a write. checkDisk
    // honours the same flag, so it does not take this save's own write for a foreign one.
    if (m_saving)
        co_return false;
    // True means there is nothing to lose, not that something was written; close() relies on it to
    // go ahead.
    if (m_content.kind != Content::Kind::text || m_isReadOnly || !m_textView)
        co_return true;
    const QString typed = m_textView->text();
    if (typed == m_savedText) {
        refreshModified();
        co_return true;
    }
    setFlag(m_saving, true);
    const QPointer<EditorModel> self(this);
    if (m_changedOnDisk || diskStamp() != m_diskStamp) {
        // Another program may have written the file since it was read: its version is read
        // again, and only a different one asks.
        Read read;
        try {
            read = co_await EditorModelFile::readFile(m_url, m_root);
        } catch (const FilesError &) {
            // Gone or unreadable: the save puts it back.
        }
        const std::optional<FileDocument> &theirs = read.document;
        if (!self)
            co_return false;
        const std::optional<QString> text = theirs ? std::optional(normalized(theirs->text)) : std::nullopt;
        // A disk text equal to m_savedText was merely touched, and one equal to typed already
        // holds these edits, so neither asks. Differences in line endings or the byte-order mark
        // alone do not ask either, because the text is normalised.
        if (text && *text != m_savedText && *text != typed) {
            const DiskConflict choice = diskConflictAnswer(ask(diskConflictQuestion(QFileInfo(m_url).fileName())));
            // The model may have gone while the question was open, so it is tested again before
            // any member is used.
            if (!self)
                co_return false;
            if (choice != DiskConflict::keepMine) {
                if (choice == DiskConflict::takeTheirs) {
                    apply(*theirs);
                    m_savedHash = read.hash;
                    m_diskStamp = diskStamp();
                    setFlag(m_changedOnDisk, false);
                    ++m_revision;
                    emit stateChanged();
                    refreshModified();
                    loadBase();
                } else if (choice == DiskConflict::compare) {
                    // The ruler marks the lines where the text differs from the version on disk.
                    m_baseCancel.cancel();
                    // The pending base load is cancelled first, or its result would replace the
                    // disk version as the base. The save ends without writing.
                    m_baseText = *text;
                    updateChanges(std::chrono::milliseconds(0));
                    m_toaster.show(L10n::t("The marks show where your text differs from the file on disk", L10n::locale()),
                                   true);
                }
                setFlag(m_saving, false);
                co_return false;
            }
        }
    }
    QString bytes = typed;
    // Going to plain line feeds first keeps the next step from doubling carriage returns: "a\r\nb"
    // would otherwise turn into "a\r\r\nb".
    bytes.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (m_lineEnding == LineEnding::crlf)
        bytes.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    if (m_hasBOM)
        bytes.prepend(QChar(0xFEFF));

    std::optional<QString> failure;
    bool folderGone = false;
    try {
        co_await FileDocument::write(bytes, m_url, m_root);
    } catch (const FileDocument::FolderGone &) {
        // A coroutine may not await inside a catch block, so the handler just records the case and
        // the new path is asked for and written further down.
        folderGone = true;
    } catch (const FilesError &error) {
        failure = error.message();
    }
    if (!self)
        co_return false;
    std::optional<QString> savedAs;
    if (folderGone) {
        savedAs = askSaveAsPath();
        if (!self)
            co_return false;
        if (!savedAs) {
            setFlag(m_saving, false);
            co_return false;
        }
        try {
            co_await FileDocument::create(std::move(bytes), *savedAs, m_root);
        } catch (const FilesError &error) {
            failure = error.message();
        }
        if (!self)
            co_return false;
    }
    // m_savedText is untouched on failure, so the tab still counts as modified and the edits can
    // be saved again.
    if (failure) {
        m_toaster.show(*failure, false);
        setFlag(m_saving, false);
        co_return false;
    }
    if (savedAs) {
        // The tab goes with the file, under its new name.
        const QString from = std::exchange(m_url, *savedAs);
        emit stateChanged();
        onMoved(from);
    }
    // Uses the text captured at the start, not the view's present text. If "ab" was written while
    // the user went on to "abc", refreshModified still finds a difference and the tab stays
    // modified.
    m_savedText = typed;
    // What was written is not hashed here: the next change on disk is compared in full.
    m_savedHash.reset();
    m_diskStamp = diskStamp();
    setFlag(m_changedOnDisk, false);
    setFlag(m_deletedOnDisk, false);
    refreshModified();
    loadBase();
    m_toaster.show(L10n::t("Saved", L10n::locale()), true);
    setFlag(m_saving, false);
    onSaved();
    co_return true;
}

Alerts::TextQuestion EditorModel::saveAsQuestion(const QString &name, const QString &relativePath)
{
    const Locale locale = L10n::locale();
    return {L10n::t("Save \"%1\" As", locale, {name}),
            L10n::t("Its folder no longer exists. Enter a path in the project; missing folders are made.", locale),
            L10n::t("Save", locale), relativePath, L10n::t("Path in the project", locale)};
}

std::optional<QString> EditorModel::askSaveAsPath()
{
    const std::optional<QString> typed =
        askText(saveAsQuestion(QFileInfo(m_url).fileName(), FileTree::relativePath(m_url, m_root)));
    const QString answer = typed ? typed->trimmed() : QString();
    // A cancelled question and a blank answer are treated alike: no path, and the save stops.
    if (answer.isEmpty())
        return std::nullopt;
    // An absolute answer is kept and a relative one is placed under the root. With root "/p",
    // "src//a.txt" becomes "/p/src/a.txt".
    const QString path = QDir::cleanPath(answer.startsWith(u'/') ? answer : m_root + u'/' + answer);
    if (const std::optional<QString> refused = FileTree::validateName(QFileInfo(path).fileName())) {
        m_toaster.show(*refused, false);
        return std::nullopt;
    }
    return path;
}

void EditorModel::refreshModified()
{
    // Compares the whole text, so undoing back to the saved state clears the flag. Without a view
    // the result is false.
    setFlag(m_isModified, m_textView && m_textView->text() != m_savedText);
}

void EditorModel::textDidChange()
{
    // The flag goes up at once and cheaply; the full comparison waits for editDelay. Each edit
    // replaces the timer, so fast typing does not compare the text on every key.
    setFlag(m_isModified, true);
    updateChanges(editDelay);
    m_dirtyTimer = m_clock.schedule(editDelay, [this] { refreshModified(); });
}

// Change markers.

void EditorModel::setLineChanges(const LineChanges &changes)
{
    if (m_lineChanges == changes)
        return;
    m_lineChanges = changes;
    if (m_textView)
        m_textView->setLineChanges(m_lineChanges);
    emit lineChangesChanged();
}

void EditorModel::updateChanges(std::chrono::milliseconds delay)
{
    m_changesTimer.reset();
    m_changesCancel.cancel();
    // Without a base there is nothing to compare with, so old marks are cleared immediately
    // instead of after the delay.
    if (!m_baseText) {
        setLineChanges(LineChanges::none);
        return;
    }
    m_changesCancel = Async::CancellationSource();
    m_changesTimer = m_clock.schedule(delay, [this, token = m_changesCancel.token()] {
        Async::spawn(this, Log::console(), [this, token]() -> QCoro::Task<void> {
            const QPointer<EditorModel> self(this);
            // Base and text are copied when the timer fires, so the pool works on a snapshot of
            // the latest edits. Reading m_baseText is valid here because save and loadBase both
            // call updateChanges right after setting it, which drops a timer started for the
            // earlier base.
            auto work = [base = *m_baseText, current = currentText(), token] {
                return LineChanges::compute(base, current, token);
            };
            const std::optional<LineChanges> changes = co_await Async::runInBackground(std::move(work));
            if (!self || token.isCancelled() || !changes)
                co_return;
            setLineChanges(*changes);
        });
    });
}

void EditorModel::loadBase()
{
    m_baseCancel.cancel();
    m_baseCancel = Async::CancellationSource();
    Async::spawn(this, Log::console(), [this, token = m_baseCancel.token()]() -> QCoro::Task<void> {
        const QPointer<EditorModel> self(this);
        // Cancelled with the model, which stops git.
        std::optional<QString> base = co_await LineChanges::baseText(m_url, token);
        if (!self || token.isCancelled())
            co_return;
        // May be absent, in which case updateChanges clears the marks.
        m_baseText = std::move(base);
        updateChanges(std::chrono::milliseconds(0));
    });
}

// The disk watch.

void EditorModel::watch()
{
    if (!m_attached)
        return;
    m_watchCancel.cancel();
    m_watchCancel = Async::CancellationSource();
    scheduleCheck();
}

void EditorModel::scheduleCheck()
{
    // A one-shot timer, armed again after the check has finished, so a slow read cannot make
    // checks overlap. The token is tested first because detach() may have cancelled the watch
    // during that read.
    m_watchTimer = m_clock.schedule(diskInterval, [this, token = m_watchCancel.token()] {
        Async::spawn(this, Log::console(), [this, token]() -> QCoro::Task<void> {
            const QPointer<EditorModel> self(this);
            co_await checkDisk();
            if (self && !token.isCancelled())
                scheduleCheck();
        });
    });
}

QCoro::Task<void> EditorModel::checkDisk()
{
    if (m_content.kind != Content::Kind::text || m_saving)
        co_return;
    // One look at the file's time and size; the text is read, off the UI thread, only when
    // they changed. Whether the tab is edited is what the edits last left (textDidChange).
    const std::optional<DiskStamp> stamp = diskStamp();
    if (!stamp) {
        setFlag(m_deletedOnDisk, true);
        co_return;
    }
    setFlag(m_deletedOnDisk, false);
    // Unsettled means that a disk change was put off because of edits which have since been
    // undone. The stamp already matches then, yet the check must go on and read the disk version.
    const bool settled = m_changedOnDisk ? m_isModified : true;
    if (stamp == m_diskStamp && settled)
        co_return;
    // Edits are never replaced from here. The new stamp is recorded and the flag left up, which
    // makes the next save compare versions even though the stamps agree.
    if (m_isModified) {
        m_diskStamp = stamp;
        setFlag(m_changedOnDisk, true);
        co_return;
    }

    const std::optional<DiskStamp> before = m_diskStamp;
    const QPointer<EditorModel> self(this);
    Read result;
    try {
        result = co_await EditorModelFile::readFile(m_url, m_root);
    } catch (const FilesError &) {
        co_return; // the next check tries again
    }
    // A save, move or reload during the read changes m_diskStamp, which makes this result stale.
    if (!self || m_saving || m_diskStamp != before)
        co_return;
    refreshModified();
    // The user may have typed during the read. m_diskStamp is left as it was, so the next check
    // sees the change again.
    if (m_isModified) {
        setFlag(m_changedOnDisk, true);
        co_return;
    }
    // This is the stamp taken before the read, so a write that lands during or after it gives a
    // different stamp and is picked up by the next check.
    m_diskStamp = stamp;
    setFlag(m_changedOnDisk, false);
    if (!result.document) {
        m_savedHash.reset();
        setContent(result.unfit);
        co_return;
    }
    // Touched, or written again with the same text: nothing to apply.
    if (m_savedHash == result.hash && m_content.kind == Content::Kind::text)
        co_return;
    const QString old = m_savedText;
    apply(*result.document);
    m_savedHash = result.hash;
    // When only line endings or the byte-order mark changed, apply() has updated those and the
    // normalised text is equal, so the revision and the base stay as they are.
    if (m_savedText != old) {
        ++m_revision;
        emit stateChanged();
        loadBase();
    }
}

// Keys, focus, find, go-to-line and closing.

void EditorModel::attach()
{
    m_attached = true;
    if (m_content.kind == Content::Kind::failed || m_content.kind == Content::Kind::notice
        || m_content.kind == Content::Kind::media)
        emit focusReleaseRequested();
    // A load that finished while detached could not start the watch, so it starts here. The base
    // is fetched again too, as it may have changed meanwhile.
    if (m_content.kind == Content::Kind::text) {
        watch();
        loadBase();
    }
}

void EditorModel::detach()
{
    // Stops the disk watch alone; loads, saves and change marks already under way continue.
    m_attached = false;
    m_watchCancel.cancel();
    m_watchTimer.reset();
}

bool EditorModel::hasFocus(EditorFocus focus) const
{
    // While the go-to-line field is open, keys belong to the editor wherever the focus is reported
    // to be, so Escape can close it.
    if (m_goToLineShown)
        return true;
    if (m_content.kind == Content::Kind::text) {
        if (!m_textView)
            return false;
        return focus == EditorFocus::nothing || focus == EditorFocus::editorText;
    }
    // A focused terminal needs its Ctrl keys (Ctrl+W rubs out a word), so it keeps them.
    return focus == EditorFocus::nothing || focus == EditorFocus::otherView;
}

bool EditorModel::handle(const EditorKey &key, EditorFocus focus)
{
    if (!hasFocus(focus))
        return false;
    const bool none = !key.shift && !key.ctrl && !key.alt && !key.meta;
    const bool ctrlOnly = key.ctrl && !key.shift && !key.alt && !key.meta;
    const bool ctrlAlt = key.ctrl && key.alt && !key.shift && !key.meta;
    const bool isText = m_content.kind == Content::Kind::text;
    using Code = EditorKey::Code;

    if (key.code == Code::escape && none) {
        // Escape belongs to the input method while a composition is open; reporting it as
        // unhandled lets the view receive it.
        if (m_textView && m_textView->hasMarkedText())
            return false;
        escape();
        return true;
    }
    if (key.code == Code::character && ctrlOnly && key.character == u'w') {
        close([] {}, [] {});
        return true;
    }
    if (key.code == Code::character && ctrlOnly && key.character == u's' && isText) {
        Async::spawn(this, Log::console(), [this]() -> QCoro::Task<void> { co_await save(); });
        return true;
    }
    if (key.code == Code::character && ctrlOnly && key.character == u'f' && isText) {
        find(EditorFind::show);
        return true;
    }
    if (key.code == Code::character && ctrlAlt && key.character == u'f' && isText) {
        find(EditorFind::showReplace);
        return true;
    }
    if (key.code == Code::character && ctrlOnly && key.character == u'l' && isText) {
        setGoToLineShown(!m_goToLineShown);
        return true;
    }
    // Shift is left out of the test because it picks the direction: -1 with it, +1 without.
    if (key.code == Code::tab && key.ctrl && !key.alt && !key.meta) {
        onSwitch(key.shift ? -1 : +1);
        return true;
    }
    return false;
}

void EditorModel::escape()
{
    // One press closes one layer: the go-to-line field, then the find bar, and only when neither
    // is open does it reach onHide.
    if (m_goToLineShown) {
        setGoToLineShown(false);
        if (m_textView)
            m_textView->focus();
    } else if (isFindBarVisible()) {
        find(EditorFind::hide);
    } else {
        onHide();
    }
}

void EditorModel::find(EditorFind action)
{
    if (!m_textView)
        return;
    // Read-only text cannot be replaced, so the request falls back to plain find.
    if (action == EditorFind::showReplace && m_isReadOnly)
        action = EditorFind::show;
    m_textView->find(action);
}

void EditorModel::toggleFind()
{
    find(isFindBarVisible() ? EditorFind::hide : EditorFind::show);
}

bool EditorModel::isFindBarVisible() const
{
    return m_textView && m_textView->isFindBarVisible();
}

void EditorModel::goTo(int line)
{
    setGoToLineShown(false);
    // Without a view the line is kept in m_line instead of being lost.
    if (!m_textView) {
        m_line = line;
        return;
    }
    const QString text = m_textView->text();
    const qsizetype start = EditorText::location(text, line);
    const qsizetype feed = text.indexOf(u'\n', start);
    // The end includes the line's own feed. In "ab\ncd" a start of 0 finds the feed at 2 and
    // passes 3; the last line has no feed and ends at the text's size, 5.
    m_textView->showLine(start, feed < 0 ? text.size() : feed + 1);
}

void EditorModel::close(std::function<void()> then, std::function<void()> orElse)
{
    // The flag may still be up from an edit that was undone within editDelay; comparing now avoids
    // a needless question.
    refreshModified();
    if (!m_isModified) {
        // The callback is a by-value parameter, so it can still be called if onClose destroys the
        // model.
        onClose();
        then();
        return;
    }
    onActivate();
    switch (askSaveChanges(QFileInfo(m_url).fileName())) {
    case Alerts::SaveChoice::dontSave:
        onClose();
        then();
        return;
    case Alerts::SaveChoice::cancel:
        orElse();
        return;
    case Alerts::SaveChoice::save:
        Async::spawn(this, Log::console(),
                     [this, then = std::move(then), orElse = std::move(orElse)]() -> QCoro::Task<void> {
                         const QPointer<EditorModel> self(this);
                         const bool saved = co_await save();
                         if (!self)
                             co_return;
                         // A failed write, a cancelled question or a disk conflict left open all
                         // return false, and the tab stays with its edits.
                         if (!saved) {
                             orElse();
                             co_return;
                         }
                         // The tab (and this model) may go in onClose: nothing of it is touched after.
                         auto next = then;
                         onClose();
                         next();
                     });
        return;
    }
}

#include "moc_EditorModel.cpp"
