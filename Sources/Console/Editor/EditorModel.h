#pragma once

#include "Console/Editor/CodeSyntax.h"
#include "ConsoleKit/Toaster.h"
#include "Git/LineChanges.h"
#include "Media/MediaKind.h"
#include "Platform/Cancellation.h"
#include "Platform/Clock.h"
#include "Platform/Registration.h"
#include "Support/Alerts.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

struct FileDocument;

// Caret line and column (1-based, column in UTF-16 units) and selection length of one editor.
// Only the text bridge writes it; the status bar reads it. Main thread.
class EditorStatus : public QObject
{
    Q_OBJECT
public:
    int line() const { return m_line; }
    int column() const { return m_column; }
    int selected() const { return m_selected; }
    void set(int line, int column, int selected);

signals:
    void changed();

private:
    int m_line = 1;
    int m_column = 1;
    int m_selected = 0;
};

// The find bar's commands the editor sends to its text view.
enum class EditorFind { show, hide, showReplace };

// Who holds the keyboard in the editor's window, as the view layer sees it.
enum class EditorFocus {
    nothing,    // no widget has focus: the window takes the keys
    editorText, // the editor's text view, its find bar or anything else inside its scroll area
    textField,  // a line edit of another panel (a search field…)
    terminal,   // a console terminal
    otherView,  // any other widget
};

// One key press, in Linux terms: Ctrl is the editor's command modifier. Only Shift, Ctrl, Alt
// and Meta count; Caps Lock, Num Lock and keypad flags are left out by the view.
struct EditorKey
{
    enum class Code { escape, tab, character };
    Code code = Code::character;
    QChar character = {}; // lower case, without modifiers
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    bool meta = false;
};

// The code view as the editor model reaches it. The text bridge implements it over its
// QPlainTextEdit and hands it to setTextView(); main thread.
class EditorTextView
{
public:
    virtual ~EditorTextView() = default;
    virtual QString text() const = 0;
    // An input method is composing.
    virtual bool hasMarkedText() const = 0;
    virtual bool isFindBarVisible() const = 0;
    // Focuses the text view and performs the find bar's command.
    virtual void find(EditorFind action) = 0;
    virtual void focus() = 0;
    // Puts an empty caret at `start`, scrolls the line [start, end) into view, flashes it and
    // focuses the text view.
    virtual void showLine(qsizetype start, qsizetype end) = 0;
    // The ruler's change markers; the ruler redraws only when they differ from what it has.
    virtual void setLineChanges(const LineChanges &changes) = 0;
};

// One open editor tab: a project file shown as text, as media, as a notice or as a failure. It
// reads and saves only through FileDocument, watches the file's date while on screen, keeps the
// git change markers and handles the editor's own keys. Main thread; usable without a view.
class EditorModel : public QObject
{
    Q_OBJECT
public:
    struct Content
    {
        enum class Kind { failed, notice, loading, text, media };
        Kind kind = Kind::loading;
        QString symbol = {};
        QString title = {};
        QString message = {};

        bool operator==(const Content &) const = default;
        static Content failed(QString message) { return {Kind::failed, {}, {}, std::move(message)}; }
        static Content notice(QString symbol, QString title, QString message)
        {
            return {Kind::notice, std::move(symbol), std::move(title), std::move(message)};
        }
        static Content loading() { return {}; }
        static Content text() { return {Kind::text}; }
        static Content media() { return {Kind::media}; }
    };

    enum class LineEnding { lf, crlf };
    static QString raw(LineEnding ending);
    static std::optional<LineEnding> lineEndingFromRaw(const QString &raw);

    // Files over this many bytes show a notice instead of their text; saving has only the
    // document layer's own limit.
    static constexpr qint64 noticeBytes = 5'242'880;
    // Files with a longer line (in UTF-16 units) show a notice too: laying out one such line
    // holds the UI thread for longer than a frame, and again on every resize.
    static constexpr qsizetype longestLineUnits = 10'000;
    static constexpr std::chrono::milliseconds diskInterval{1500};
    static constexpr std::chrono::milliseconds editDelay{300};
    // The indentation test reads no further.
    static constexpr qsizetype indentSample = 100'000;

    // Starts reading at once; the tab shows `loading` until it ends.
    EditorModel(QString url, QString root, std::optional<int> line, Async::Clock &clock = Async::Clock::system(),
                QObject *parent = nullptr);
    ~EditorModel() override;

    // The file's path as opened: the tab's id.
    const QString &id() const { return m_url; }
    const QString &url() const { return m_url; }
    const QString &root() const { return m_root; }
    const CodeSyntax::Grammar &syntax() const { return m_syntax; }
    EditorStatus &status() { return m_status; }
    Toaster &toaster() { return m_toaster; }

    // A line to show once the text view exists; the text bridge takes it when it attaches.
    std::optional<int> line() const { return m_line; }
    void setLine(std::optional<int> line) { m_line = line; }

    const Content &content() const { return m_content; }
    bool isModified() const { return m_isModified; }
    bool isReadOnly() const { return m_isReadOnly; }
    bool saving() const { return m_saving; }
    bool changedOnDisk() const { return m_changedOnDisk; }
    bool deletedOnDisk() const { return m_deletedOnDisk; }
    LineEnding lineEnding() const { return m_lineEnding; }
    // "UTF-8", "UTF-8 with BOM" or "Not UTF-8", in the application's language.
    QString encoding() const;
    bool hasBOM() const { return m_hasBOM; }
    bool goToLineShown() const { return m_goToLineShown; }
    void setGoToLineShown(bool shown);
    // Goes up each time a reload from disk replaced the text: the bridge then reloads its view.
    int revision() const { return m_revision; }
    // The text as last read or saved: no byte-order mark, CR LF turned into LF.
    const QString &savedText() const { return m_savedText; }
    const QString &indentUnit() const { return m_indentUnit; }
    const std::optional<QString> &baseText() const { return m_baseText; }
    // The tab's icon name.
    QString symbol() const;

    // The text bridge's view; null when it goes. The model does not own it.
    void setTextView(EditorTextView *view);
    EditorTextView *textView() const { return m_textView; }
    // The text bridge, kept for the model's life so that its view (text, undo history,
    // selection, scroll position, folds) survives every rebuild of the editor view. It becomes
    // the text view too; it goes first when the model goes.
    void setCode(std::unique_ptr<EditorTextView> code);
    EditorTextView *code() const { return m_code.get(); }

    // The media viewer's "Edit as Text".
    void editAsText();
    // The file now lives at `path` (renamed or moved by the console): the tab reads, watches
    // and saves it there.
    void moveTo(const QString &path);

    // Writes the text back with the file's line ending and byte-order mark. When another program
    // wrote the file since it was read, asks first: keep mine writes, take theirs loads the other
    // version, compare marks the lines where they differ. A file deleted meanwhile is written
    // anew; when its folder went too, asks where in the project to save it and moves the tab
    // there. False when nothing was written for that, when a save was already running or the
    // write failed (the failure is on the toaster).
    QCoro::Task<bool> save();
    // Compares the text view's text with the saved text.
    void refreshModified();
    // After every change of the text view's text.
    void textDidChange();
    // Recomputes the change markers after `delay`.
    void updateChanges(std::chrono::milliseconds delay);

    // The editor view came on screen / left it.
    void attach();
    void detach();
    bool attached() const { return m_attached; }

    // The editor's own keys, given only while the key's window is the editor's and no dialog is
    // up. True when the key was taken.
    bool handle(const EditorKey &key, EditorFocus focus);
    bool hasFocus(EditorFocus focus) const;
    void find(EditorFind action);
    void toggleFind();
    bool isFindBarVisible() const;
    void goTo(int line);
    // Closes the tab, asking about unsaved changes: `then` after it closed, `orElse` when it stays.
    void close(std::function<void()> then, std::function<void()> orElse);

    // Set by the console model.
    std::function<void()> onClose = [] {};
    std::function<void(int offset)> onSwitch = [](int) {};
    std::function<void()> onHide = [] {};
    std::function<void()> onActivate = [] {};
    // The text was written to the file.
    std::function<void()> onSaved = [] {};
    // Any other question: the index of the chosen button; unset, every question is declined.
    std::function<qsizetype(const Alerts::Question &question)> ask = [](const Alerts::Question &question) {
        return question.cancelIndex();
    };
    // What to do with a save over a file another program changed since it was read: the
    // buttons "Keep Mine", "Take Theirs", "Compare" (the default) and "Cancel".
    enum class DiskConflict { keepMine, takeTheirs, compare, cancel };
    static Alerts::Question diskConflictQuestion(const QString &name);
    static DiskConflict diskConflictAnswer(qsizetype chosen);
    // A short text asked for in a one-line field: the text typed, none when cancelled; unset,
    // every such question is cancelled.
    std::function<std::optional<QString>(const Alerts::TextQuestion &question)> askText =
        [](const Alerts::TextQuestion &) { return std::optional<QString>(); };
    // Where to save a file whose folder is gone: the path typed in the project, relative to its
    // root, first given as the file's old place.
    static Alerts::TextQuestion saveAsQuestion(const QString &name, const QString &relativePath);
    // The tab's file now lives at another path, where a save put it; `from` is the old one.
    std::function<void(const QString &from)> onMoved = [](const QString &) {};
    // The save-changes question for a file name; a tab without one is never closed unasked.
    std::function<Alerts::SaveChoice(const QString &name)> askSaveChanges = [](const QString &) {
        return Alerts::SaveChoice::cancel;
    };

    // One comparison of the file on disk with the tab; the watch runs it every diskInterval.
    QCoro::Task<void> checkDisk();

signals:
    void contentChanged();
    void stateChanged(); // any of the flags, the line ending, the encoding or the revision
    void goToLineShownChanged();
    // A tab without text gives up the keyboard, so its keys still reach the editor: the view
    // clears the window's focus when a terminal or this tab's text view holds it.
    void focusReleaseRequested();
    // The markers changed; also handed to the text view.
    void lineChangesChanged();

public:
    const LineChanges &lineChanges() const { return m_lineChanges; }
    // Modification time of the resolved file, in nanoseconds; absent when it cannot be read.
    std::optional<qint64> modificationDate() const;

public:
    // What reading the file gave: its document, or what to show instead of text.
    struct Read;
    // A file's text as the tab holds it: no byte-order mark, CR LF as LF.
    static QString normalized(QString text);

private:

    QString m_url;
    QString m_root;
    Async::Clock &m_clock;
    std::optional<int> m_line;
    CodeSyntax::Grammar m_syntax;
    EditorStatus m_status;
    Toaster m_toaster;
    Content m_content;
    bool m_isModified = false;
    bool m_isReadOnly = false;
    bool m_saving = false;
    bool m_changedOnDisk = false;
    bool m_deletedOnDisk = false;
    LineEnding m_lineEnding = LineEnding::lf;
    bool m_goToLineShown = false;
    int m_revision = 0;
    QString m_savedText;
    QString m_indentUnit = QStringLiteral("    ");
    EditorTextView *m_textView = nullptr;
    std::unique_ptr<EditorTextView> m_code;
    bool m_hasBOM = false;
    // The file's modification time (nanoseconds) and size as last loaded, saved or checked.
    struct DiskStamp
    {
        qint64 date = 0;
        qint64 size = 0;
        bool operator==(const DiskStamp &) const = default;
    };
    std::optional<DiskStamp> m_diskStamp;
    std::optional<size_t> m_savedHash; // of the text as last loaded; unknown after a save
    std::optional<QString> m_baseText;
    LineChanges m_lineChanges;
    bool m_attached = false;

    // The latest task of each kind; starting one cancels the one before.
    Async::Registration m_watchTimer;
    Async::Registration m_dirtyTimer;
    Async::Registration m_changesTimer;
    Async::CancellationSource m_changesCancel;
    Async::CancellationSource m_baseCancel;
    Async::CancellationSource m_watchCancel;
    Async::CancellationSource m_loadCancel;

    void setContent(Content content);
    void load(bool asText);
    // The path in the project the user gives for a file whose folder is gone; none when the
    // question was cancelled, or refused (the toaster says why).
    std::optional<QString> askSaveAsPath();
    QCoro::Task<void> loadTask(bool asText, Async::CancellationToken token);
    QCoro::Task<Read> read();
    void apply(const FileDocument &document);
    void loadBase();
    void watch();
    void scheduleCheck();
    void setLineChanges(const LineChanges &changes);
    void escape();
    void setFlag(bool &flag, bool value);
    QString currentText() const;
    std::optional<DiskStamp> diskStamp() const;

public:
    // Whether a text is indented with tabs rather than spaces.
    static bool indentsWithTabs(const QString &text);
};
