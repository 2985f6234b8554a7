/*
 * Keeps the conflict page in step with the model's conflict. A conflict change runs rebuild(),
 * which lays the page out again when something other than the resolved text or the chosen version
 * differs, and otherwise passes to follow(), which updates the existing editor and button. Edits
 * travel the other way: the editor's document calls edited(), which writes the text into the
 * model's state. Two members keep these directions from chasing each other: m_shown holds the text
 * the editor is known to have, and m_filling marks text that the code is putting there itself.
 */
#include "Git/Views/GitConflictResolver.h"

#include "DesignSystem/Chrome.h"
#include "DesignSystem/Palette.h"
#include "DesignSystem/Views/ChromeButton.h"
#include "DesignSystem/Views/ChromeCard.h"
#include "DesignSystem/Views/ChromeField.h"
#include "DesignSystem/Views/ChromeIconButton.h"
#include "DesignSystem/Views/ChromeSectionHeader.h"
#include "Git/GitModel.h"
#include "Git/Views/GitShared.h"
#include "L10n.h"
#include "Platform/NotificationCenter.h"
#include "Platform/RawEnum.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBlock>

namespace GitConflictResolverParts {
namespace {

// The editor's text exactly as its blocks hold it, lines joined by line feeds (the plain-text
// export would turn no-break spaces into spaces).
QString editorText(const QPlainTextEdit &editor)
{
    QString text;
    for (QTextBlock block = editor.document()->begin(); block.isValid(); block = block.next()) {
        // The separator goes before each block except the first, so a text ending in a line feed
        // keeps it: "a" followed by an empty block gives "a\n", and a lone block gives no line
        // feed at all.
        if (block != editor.document()->begin())
            text += u'\n';
        text += block.text();
    }
    return text;
}

// Shared by the resolved editor and the three read-only versions, so they look alike: a monospaced
// font, scroll bars when needed, and no background of their own, so that the surface around them
// shows through.
void plainScrolling(QPlainTextEdit *view, const ViewEnvironment &env)
{
    view->setFrameShape(QFrame::NoFrame);
    view->setFont(ChromeFont::mono());
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QPalette palette = view->palette();
    for (QPalette::ColorRole role : {QPalette::Base, QPalette::Window})
        palette.setColor(role, Qt::transparent);
    palette.setColor(QPalette::Text, withOpacity(env.chromePalette.ink, 0.95));
    palette.setColor(QPalette::Highlight, withOpacity(env.chromePalette.accent, 0.45));
    palette.setColor(QPalette::HighlightedText, env.chromePalette.ink);
    view->setPalette(palette);
    view->viewport()->setAutoFillBackground(false);
}

} // namespace
} // namespace GitConflictResolverParts

QString GitConflictResolver::shownVersion(const QString &text)
{
    return text.isEmpty() ? QStringLiteral(" ") : text;
}

// Translates the dialog's own Version into the state's enum of the same names, and leaves the
// copying of the text to the state.
std::optional<GitConflictState> GitConflictResolver::withVersion(const std::optional<GitConflictState> &state,
                                                                 Version version)
{
    if (!state)
        return std::nullopt;
    switch (version) {
    case Version::base:
        return state->withVersion(GitConflictState::Version::base);
    case Version::ours:
        return state->withVersion(GitConflictState::Version::ours);
    case Version::theirs:
        return state->withVersion(GitConflictState::Version::theirs);
    }
    // Reached only by a value outside the enum; the state then comes back unchanged.
    return state;
}

// Trailing slashes go first, or the last component would be empty: "src/lib/" becomes "src/lib"
// and gives "lib". Without a slash lastIndexOf() returns -1, so mid(0) returns the whole path.
QString GitConflictResolver::fileName(const QString &path)
{
    QString trimmed = path;
    while (trimmed.endsWith(u'/'))
        trimmed.chop(1);
    return trimmed.mid(trimmed.lastIndexOf(u'/') + 1);
}

GitConflictResolver::GitConflictResolver(GitModel &model, const ConsoleColors &colors, const ViewEnvironment &env,
                                         QWidget *parent)
    : GitModalPage(parent)
    , m_model(model)
    , m_colors(colors)
    , m_env(env)
{
    connect(&model, &GitModel::conflictChanged, this, &GitConflictResolver::rebuild);
    connect(&model, &GitModel::busyChanged, this, &GitConflictResolver::follow);
    // The editor would take Ctrl+Return as a line break; the dialog takes it first.
    for (const QKeySequence &keys : {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)}) {
        auto *shortcut = new QShortcut(keys, this);
        // The focus is usually in the editor, a descendant of this dialog, so the shortcut has to
        // cover child widgets too.
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, [this] {
            // m_resolve is null while there is no conflict or its versions are loading, and
            // disabled while the model is busy. The keys do nothing then, just like the button.
            if (m_resolve && m_resolve->isEnabled())
                m_model.resolveConflict();
        });
    }
    // The edits are the model's: a rebuild keeps them.
    NotificationCenter::defaultCenter().observe(QString::fromLatin1(L10n::languageChanged), this, [this] {
        // The language is not part of the build key, so the key has to be dropped; otherwise
        // rebuild() would find an equal key and leave the old texts in place.
        m_built.reset();
        rebuild();
    });
    // The model may hold a conflict already, and no signal will come for it.
    rebuild();
}

void GitConflictResolver::setColors(const ConsoleColors &colors)
{
    m_colors = colors;
}

void GitConflictResolver::setEnvironment(const ViewEnvironment &env)
{
    // A rebuild replaces the editor, and with it the cursor, the scroll position and the undo
    // history, so an equal environment must not cause one.
    if (env == m_env)
        return;
    m_env = env;
    // As with the language, the environment is not part of the key, so the key is dropped to force
    // new widgets with the new colours.
    m_built.reset();
    rebuild();
}

// Null until a page with loaded versions has been built. The arrays are indexed by the enum's
// value, so base, ours and theirs must stay 0, 1 and 2.
QPlainTextEdit *GitConflictResolver::versionView(Version version) const
{
    return m_versions[int(version)];
}

ChromeButton *GitConflictResolver::useButton(Version version) const
{
    return m_use[int(version)];
}

// The pointers lead into the page that is being dropped. They are set to null so that follow(),
// edited() and the shortcut, which test them, do not reach a widget that is gone.
void GitConflictResolver::clear()
{
    dropPage();
    m_editor = nullptr;
    for (auto &view : m_versions)
        view = nullptr;
    for (auto &button : m_use)
        button = nullptr;
    m_cancel = m_resolve = nullptr;
    m_close = nullptr;
    m_loading = nullptr;
}

// Builds the page in up to two stages: header and placeholder while the versions load, then the
// full page. It may run for any change of the conflict, typing included, so the comparison with
// m_built decides whether the widgets are kept.
void GitConflictResolver::rebuild()
{
    const std::optional<GitConflictState> &state = m_model.conflict();
    if (!state) {
        clear();
        m_built.reset();
        return;
    }
    GitConflictState key = *state;
    // Typing and choosing a version change these two fields. With them taken out of the key, such
    // a change compares equal and the editor being typed in survives. A new field that changes
    // during editing has to be cleared here as well.
    key.resolved.clear();
    key.chosen.reset();
    // An empty m_built equals no key, which is why resetting it is enough to force a full build.
    if (m_built == key) {
        follow();
        return;
    }
    clear();
    startPage(padding, spacing);
    QWidget *page = m_page;
    const ChromePalette &palette = m_env.chromePalette;

    auto *header = new QHBoxLayout;
    auto *titles = new QVBoxLayout;
    titles->setSpacing(2);
    auto *name = new QLabel(fileName(state->path), page);
    name->setTextFormat(Qt::PlainText);
    name->setFont(ChromeFont::modalTitle());
    QPalette namePalette = name->palette();
    namePalette.setColor(QPalette::WindowText, withOpacity(palette.ink, 0.95));
    name->setPalette(namePalette);
    // The name's own width is ignored, so a long file name cannot widen the dialog.
    name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    titles->addWidget(name);
    titles->addWidget(new GitCaption(state->path, m_env, Qt::ElideMiddle, page));
    header->addLayout(titles, 1);
    auto *close = GitIconButtons::make(L10n::t("Close", L10n::locale()), QStringLiteral("xmark"), ButtonRole::none,
                                       m_env, page);
    // Closing means taking the conflict out of the model; the page goes when rebuild() next finds
    // none. The Cancel button works the same way.
    close->setAction([this] { m_model.setConflict(std::nullopt); });
    m_close = close;
    header->addWidget(close, 0, Qt::AlignVCenter);
    m_layout->addLayout(header);

    // The editor and the resolve button stay null in this stage. The loaded flag remains in the
    // key, so the arrival of the versions leads to a new build and not to follow().
    if (!state->loaded) {
        auto *loading = new GitLoading(L10n::t("Loading conflict\u2026", L10n::locale()), m_env, page);
        loading->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        m_loading = loading;
        m_layout->addWidget(loading, 1);
        m_page->show();
        m_built = std::move(key);
        return;
    }

    auto *versions = new QWidget(page);
    versions->setMaximumHeight(versionsHeight);
    auto *sides = new QHBoxLayout(versions);
    sides->setContentsMargins(0, 0, 0, 0);
    sides->setSpacing(versionSpacing);
    // The last argument is the slot in m_versions that makeSide() fills with the new view, for
    // versionView() to return later.
    sides->addWidget(makeSide(L10n::t("Base", L10n::locale()), state->base, &m_versions[int(Version::base)]));
    sides->addWidget(makeSide(L10n::t("Ours", L10n::locale()), state->ours, &m_versions[int(Version::ours)]));
    sides->addWidget(makeSide(L10n::t("Theirs", L10n::locale()), state->theirs, &m_versions[int(Version::theirs)]));
    m_layout->addWidget(versions);

    m_layout->addWidget(new ChromeSectionHeader(L10n::t("Resolved", L10n::locale()), m_env, page));
    m_editor = new QPlainTextEdit(page);
    m_editor->setAccessibleName(L10n::t("Resolved content", L10n::locale()));
    m_editor->setLineWrapMode(QPlainTextEdit::NoWrap);
    GitConflictResolverParts::plainScrolling(m_editor, m_env);
    m_filling = true;
    m_editor->setPlainText(state->resolved);
    m_filling = false;
    // The model's own text is remembered, not what the editor gives back. The editor can normalise
    // line breaks, and a text read back could then differ from the state's and make follow()
    // refill it again and again.
    m_shown = state->resolved;
    // A binary file is resolved by choosing a version only: its notice is not for editing.
    m_editor->setReadOnly(state->binary);
    // Connected after the first fill, so the text that was just loaded is not reported as an edit.
    connect(m_editor->document(), &QTextDocument::contentsChanged, this, &GitConflictResolver::edited);
    auto *field = new ChromeField(m_editor, m_env, page);
    m_editor->setFont(ChromeFont::mono());
    m_layout->addWidget(field, 1);

    auto *buttons = new QHBoxLayout;
    // The titles are stored as untranslated keys and looked up when the buttons are made, so a
    // rebuild after a language change picks up the new texts.
    const struct
    {
        Version version;
        const char *title;
    } uses[] = {{Version::base, L10N_NOOP("Use Base")},
                {Version::ours, L10N_NOOP("Use Ours")},
                {Version::theirs, L10N_NOOP("Use Theirs")}};
    for (const auto &entry : uses) {
        auto *button = new ChromeButton(L10n::t(entry.title, L10n::locale()), ChromeButtonStyle{}, m_env, page);
        // The action runs long after this loop has ended, so it captures a copy of the version and
        // not the reference into the local array.
        const Version version = entry.version;
        button->setAction([this, version] { use(version); });
        m_use[int(version)] = button;
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    m_cancel = new ChromeButton(L10n::t("Cancel", L10n::locale()), ChromeButtonStyle{}, m_env, page);
    m_cancel->setAction([this] { m_model.setConflict(std::nullopt); });
    buttons->addWidget(m_cancel);
    m_resolve = new ChromeButton(L10n::t("Mark Resolved", L10n::locale()),
                                 ChromeButtonStyle{ChromeButtonStyle::Kind::accent, false}, m_env, page);
    m_resolve->setAction([this] { m_model.resolveConflict(); });
    buttons->addWidget(m_resolve);
    m_layout->addLayout(buttons);
    m_page->show();

    // Recorded once the page stands; follow() then gives the new resolve button its enabled state.
    m_built = std::move(key);
    follow();
}

// The light update for an existing page. It also runs when only the busy flag changes, and
// therefore has to cope with no conflict, no editor and no button.
void GitConflictResolver::follow()
{
    const std::optional<GitConflictState> &state = m_model.conflict();
    if (m_resolve)
        m_resolve->setEnabled(!m_model.busy());
    // After typing, m_shown already equals the state's text, so the editor is left alone. Setting
    // the text again would move the cursor to the start and clear the undo history at each
    // keystroke.
    if (!state || !m_editor || state->resolved == m_shown)
        return;
    // setPlainText() reports the change while it runs, and edited() would write it back to the
    // model. The flag makes edited() ignore it.
    m_filling = true;
    m_editor->setPlainText(state->resolved);
    m_filling = false;
    m_shown = state->resolved;
}

// Changes the model and not the editor: the chosen text reaches the screen through the conflict
// change, rebuild() and follow(). Without a conflict nothing is set.
void GitConflictResolver::use(Version version)
{
    if (std::optional<GitConflictState> next = withVersion(m_model.conflict(), version))
        m_model.setConflict(std::move(next));
}

void GitConflictResolver::edited()
{
    if (m_filling || !m_editor)
        return;
    // Stored before the model is told. The model's signal may come back through rebuild() to
    // follow() during setConflict(), and follow() must find the two texts equal by then.
    m_shown = GitConflictResolverParts::editorText(*m_editor);
    // A copy of the whole state, so that the paths and versions go back unchanged beside the new
    // text.
    std::optional<GitConflictState> next = m_model.conflict();
    if (!next)
        return;
    next->resolved = m_shown;
    m_model.setConflict(std::move(next));
}

// Builds one column, a heading above a read-only view in a card, and hands the view out through
// the pointer; the returned widget is the whole column.
QWidget *GitConflictResolver::makeSide(const QString &title, const QString &text, QPlainTextEdit **view)
{
    auto *side = new QWidget(m_page);
    auto *column = new QVBoxLayout(side);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(new ChromeSectionHeader(title, m_env, side));
    auto *version = new QPlainTextEdit;
    version->setReadOnly(true);
    // Read-only text can still be selected with the mouse and the keyboard, so parts of a version
    // can be copied into the editor.
    version->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    version->setLineWrapMode(QPlainTextEdit::NoWrap);
    version->setPlainText(shownVersion(text));
    GitConflictResolverParts::plainScrolling(version, m_env);
    version->document()->setDocumentMargin(6);
    *view = version;
    column->addWidget(new ChromeCard(version, m_env, side), 1);
    return side;
}

#include "moc_GitConflictResolver.cpp"
