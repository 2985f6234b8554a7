/*
 * Lists the saved prompts as cards, filtered by scope and search text, and carries out what the
 * cards ask for. Changes of the stored lists, the current project, the scope or the search end in
 * refresh(), which computes the sorted items and matches them to the existing cards by key. A card
 * holds a copy of its item and calls back into the panel to paste, copy, edit, delete or mark it.
 * Writes run as coroutines on SavedPrompts, whose listsChanged signal then leads to refresh(). The
 * panel tracks at most one editor sheet, in m_editor, and a finished save compares against it to
 * learn whether its sheet is still current.
 */
#include "Console/Views/PromptsPanel.h"

#include "ConsoleKit/Toaster.h"
#include "Console/State/Workspace.h"
#include "ConsoleKit/Views/SidePanel.h"
#include "ConsoleKit/Views/ThinScrollBar.h"
#include "DesignSystem/Chrome.h"
#include "DesignSystem/Palette.h"
#include "DesignSystem/Views/ChromeButton.h"
#include "DesignSystem/Views/ChromeDropdown.h"
#include "DesignSystem/Views/ChromeMenuSurface.h"
#include "DesignSystem/Views/ChromeEmptyState.h"
#include "DesignSystem/Views/ChromeIconButton.h"
#include "DesignSystem/Views/ChromeMenu.h"
#include "DesignSystem/Views/ChromeSearchField.h"
#include "DesignSystem/Views/SymbolView.h"
#include "L10n.h"
#include "Platform/Log.h"
#include "Platform/SharedTask.h"
#include "Platform/UserDefaults.h"
#include "Support/Views/AlertDialog.h"

#include <QApplication>
#include <QClipboard>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextLayout>
#include <QVBoxLayout>
#include <algorithm>

// A text drawn in at most a few lines at the width it is given, the last one cut short.
class ClampedText : public QWidget
{
public:
    ClampedText(int maxLines, QWidget *parent) : QWidget(parent), m_maxLines(maxLines)
    {
        QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
        // Mouse events go to the widgets beneath, so a double click on the text can reach the
        // card, which pastes on it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    void setText(const QString &text, const QFont &font, const QColor &colour)
    {
        m_text = text;
        m_colour = colour;
        setFont(font);
        // Another text or font may need another number of lines, so the layout is asked to measure
        // again as well as the widget to repaint.
        updateGeometry();
        update();
    }
    // Measuring, painting and shown() all use this one method, so the height asked for fits the
    // lines drawn. A single line has its breaks turned into spaces and is elided. Otherwise each
    // paragraph is wrapped on its own until m_maxLines lines are collected.
    QStringList lines(double width) const
    {
        QStringList out;
        const QFontMetricsF metrics(font());
        if (m_maxLines == 1)
            return {metrics.elidedText(QString(m_text).replace(u'\n', u' '), Qt::ElideRight, width)};
        const QStringList paragraphs = m_text.split(u'\n');
        for (qsizetype p = 0; p < paragraphs.size() && out.size() < m_maxLines; ++p) {
            QTextLayout layout(paragraphs[p], font());
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(width);
                out << paragraphs[p].mid(line.textStart(), line.textLength());
                if (out.size() == m_maxLines)
                    break;
            }
            layout.endLayout();
        }
        // Line breaks are left out on both sides, so the lengths compare. With at most three
        // lines, "a", "b", "c", "d" on separate lines give "abc" against "abcd", and the last line
        // becomes "c…". If only empty lines were left over, the lengths are equal and no ellipsis
        // appears.
        if (out.size() == m_maxLines) {
            // Anything left over is shown as an ellipsis on the last line.
            const QString joined = out.join(QString());
            const QString whole = QString(m_text).remove(u'\n');
            if (joined.size() < whole.size())
                out.last() = metrics.elidedText(out.last() + QStringLiteral("…"), Qt::ElideRight, width);
        }
        // Spaces at a wrap are cut only after the comparison above. Cut earlier, they would make
        // the joined text shorter and put an ellipsis on a text that fits.
        for (QString &line : out)
            while (line.endsWith(u' '))
                line.chop(1);
        return out;
    }
    QString shown() const { return lines(width()).join(u'\n'); }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int w) const override
    {
        // At least one line's height is kept even if there are no lines. Rounding up keeps the
        // last line whole: three lines of 14.4 make 43.2, so 44.
        const qsizetype n = std::max<qsizetype>(1, lines(w).size());
        return int(std::ceil(QFontMetricsF(font()).lineSpacing() * double(n)));
    }
    QSize sizeHint() const override { return {200, heightForWidth(200)}; }
    // With a minimum width of 0 the title can give way to the badge and the buttons beside it in
    // the card's header.
    QSize minimumSizeHint() const override { return {0, int(std::ceil(QFontMetricsF(font()).lineSpacing()))}; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setFont(font());
        painter.setPen(m_colour);
        const QFontMetricsF metrics(font());
        // drawText() takes the baseline, so the first line starts one ascent below the top.
        double y = metrics.ascent();
        for (const QString &line : lines(width())) {
            painter.drawText(QPointF(0, y), line);
            y += metrics.lineSpacing();
        }
    }

private:
    int m_maxLines;
    QString m_text;
    QColor m_colour;
};

namespace PromptsPanelViews {
namespace {
using Scope = SavedPrompts::Scope;

// Each pair is the value kept in the defaults and the label to translate. items(), newDraft() and
// storedScope() use the first strings literally, so renaming one means changing them too and loses
// the choice already stored.
const char *const scopeLabels[][2] = {{"all", L10N_NOOP("All")},
                                      {"global", L10N_NOOP("Global")},
                                      {"project", L10N_NOOP("Project")}};

QString lowered(const QString &text)
{
    return text.toLower();
}

void copyToClipboard(const QString &text)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(text);
}

// The card's paste as a named action of its accessible object: assistive tools reach what
// the pointer reaches with a double click.
class PromptCardAccessible final : public QAccessibleWidget
{
public:
    // The untranslated text doubles as the action's fixed name; only localizedActionName()
    // translates it, so doAction() can compare it in any language.
    static constexpr const char *paste = L10N_NOOP("Paste into Terminal");

    explicit PromptCardAccessible(PromptCard *card) : QAccessibleWidget(card), m_card(card) {}

    QStringList actionNames() const override
    {
        // The action is added to the base class's own, which stay available; names not known here
        // are passed on to the base in the methods below.
        return QAccessibleWidget::actionNames() << QString::fromLatin1(paste);
    }
    QString localizedActionName(const QString &name) const override
    {
        if (name == QLatin1String(paste))
            return L10n::t(paste, L10n::locale());
        return QAccessibleWidget::localizedActionName(name);
    }
    QString localizedActionDescription(const QString &name) const override
    {
        return localizedActionName(name);
    }
    void doAction(const QString &name) override
    {
        if (name == QLatin1String(paste)) {
            // The interface holds the card weakly, so an action that comes after the card is gone
            // does nothing.
            if (m_card)
                m_card->pasteIntoTerminal();
            return;
        }
        QAccessibleWidget::doAction(name);
    }

private:
    QPointer<PromptCard> m_card;
};

// Qt offers the factory other objects too. Null for anything but a PromptCard lets Qt go on to its
// other factories.
QAccessibleInterface *promptCardAccessible(const QString &, QObject *object)
{
    auto *card = qobject_cast<PromptCard *>(object);
    return card ? new PromptCardAccessible(card) : nullptr;
}
}
}


// The prefix keeps the two lists apart: id "7" is "g:7" in the global list and "p:7" in the
// project's, so one cannot take over the other's card in refresh().
QString PromptItem::key() const
{
    return (scope == PromptsPanelViews::Scope::global ? QStringLiteral("g:") : QStringLiteral("p:")) + prompt.id;
}

QString PromptsPanel::storedScope(const UserDefaults &defaults)
{
    return defaults.string(scopeKey).value_or(QStringLiteral("all"));
}

// Each list is left out only when the scope names the other one, so "all", and also an unknown
// stored value, shows both. The search ignores case and outer blanks and matches the title or the
// content; a blank search filters nothing.
std::vector<PromptItem> PromptsPanel::items(const QList<SavedPrompt> &global, const QList<SavedPrompt> &project,
                                            const QString &scope, const QString &search)
{
    std::vector<PromptItem> list;
    if (scope != QLatin1String("project"))
        for (const SavedPrompt &prompt : global)
            list.push_back({prompt, PromptsPanelViews::Scope::global});
    if (scope != QLatin1String("global"))
        for (const SavedPrompt &prompt : project)
            list.push_back({prompt, PromptsPanelViews::Scope::project});
    const QString query = PromptsPanelViews::lowered(trimmedOfSpaces(search));
    if (!query.isEmpty())
        std::erase_if(list, [&](const PromptItem &item) {
            return !PromptsPanelViews::lowered(item.prompt.title).contains(query) && !PromptsPanelViews::lowered(item.prompt.content).contains(query);
        });
    // Favourites come first, then the latest updatedAt. The stamps are compared as text, and a
    // missing one counts as empty and goes last. A favourite stamped "1" and others stamped "3",
    // "2" and nothing come out as "1", "3", "2", nothing. Equal entries keep their order, global
    // before project, so cards do not swap places between refreshes.
    std::stable_sort(list.begin(), list.end(), [](const PromptItem &a, const PromptItem &b) {
        if (a.prompt.favorite != b.prompt.favorite)
            return a.prompt.favorite;
        return a.prompt.updatedAt.value_or(QString()) > b.prompt.updatedAt.value_or(QString());
    });
    return list;
}

PromptDraft PromptsPanel::newDraft(bool hasProject, const QString &scope)
{
    PromptDraft draft;
    // With a project open, "all" and "project" both start the draft in the project; "global", or
    // no project, starts it in the global list.
    draft.scope = hasProject && scope != QLatin1String("global") ? PromptsPanelViews::Scope::project : PromptsPanelViews::Scope::global;
    return draft;
}

QString PromptsPanel::storedCategory(const QString &category)
{
    // Undoes what PromptDraft::of() does for the editor. A category that is more than blanks is
    // stored as typed, outer spaces included.
    return trimmedOfSpaces(category).isEmpty() ? QStringLiteral("general") : category;
}

PromptsPanel::PromptsPanel(SavedPrompts *prompts, Workspace *workspace, UserDefaults &defaults,
                           PromptsPanelActions actions, const ConsoleColors &colors, const ViewEnvironment &env,
                           Async::Clock *clock, QWidget *parent)
    : QWidget(parent), m_prompts(prompts), m_workspace(workspace), m_defaults(defaults), m_actions(std::move(actions)),
      m_colors(colors), m_env(env), m_scope(storedScope(defaults))
{
    const auto locale = L10n::locale();
    // Only confirm gets a default. The panel calls paste, focusActive and closePanel without
    // testing them, so the caller has to fill those in.
    if (!m_actions.confirm)
        m_actions.confirm = [this](const QString &message, const QString &detail, const QString &action) {
            return AlertDialog::confirm(message, detail, action, window());
        };
    m_toaster = new Toaster(clock ? *clock : Async::Clock::system(), this);

    m_add = new ChromeButton(L10n::t("Add", locale), {ChromeButtonStyle::Kind::standard, true}, env);
    m_add->setAction([this] { add(); });
    std::vector<ChromeDropdown::Option> choices;
    for (const auto &choice : PromptsPanelViews::scopeLabels)
        choices.push_back({QString::fromLatin1(choice[0]), L10n::t(choice[1], locale)});
    m_scopeDropdown = new ChromeDropdown(L10n::t("Select prompt scope", locale), choices, m_scope, env);
    connect(m_scopeDropdown, &ChromeDropdown::selectionChanged, this,
            [this](const QVariant &value) { setScope(value.toString()); });
    // The space after each header control: 4 pt after "Add", 2 after the dropdown.
    auto spaced = [](QWidget *control, int after) {
        auto *holder = new QWidget;
        auto *row = new QHBoxLayout(holder);
        row->setContentsMargins(0, 0, after, 0);
        row->setSpacing(0);
        row->addWidget(control);
        return holder;
    };

    auto *content = new QWidget;
    content->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_search = new ChromeSearchField(L10n::t("Search prompts", locale), [this] { pasteFirst(); }, env);
    connect(m_search, &ChromeSearchField::textChanged, this, [this] { refresh(); });
    auto *searchHolder = new QWidget;
    auto *searchRow = new QVBoxLayout(searchHolder);
    searchRow->setContentsMargins(12, 12, 12, 12);
    searchRow->addWidget(m_search);
    column->addWidget(searchHolder);

    m_scroll = new QScrollArea;
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->viewport()->setAutoFillBackground(false);
    m_list = new QWidget;
    m_list->setAutoFillBackground(false);
    m_rows = new QVBoxLayout(m_list);
    m_rows->setContentsMargins(12, 0, 12, 12);
    m_rows->setSpacing(8);
    // The stretch stays last and takes the spare height, which keeps a few cards at the top;
    // refresh() inserts in front of it.
    m_rows->addStretch(1);
    m_scroll->setWidget(m_list);
    // setWidget() turned it on: the list would paint the application's palette, which is not
    // the console's once its appearance changes.
    m_list->setAutoFillBackground(false);
    column->addWidget(m_scroll, 1);

    m_panel = new SidePanel(L10n::t("Saved Prompts", locale), m_toaster, [this] { m_actions.closePanel(); },
                            {spaced(m_add, 4), spaced(m_scopeDropdown, 2)}, content, env, this);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_panel);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);

    // Both the store and the workspace may be null. Without a store the list stays empty, and
    // without a workspace there is no project.
    if (m_prompts)
        connect(m_prompts, &SavedPrompts::listsChanged, this, &PromptsPanel::refresh);
    if (m_workspace)
        connect(m_workspace, &Workspace::currentProjectChanged, this, &PromptsPanel::refresh);
    styleThinScrollBar(m_scroll->verticalScrollBar(), withOpacity(env.chromePalette.ink, 0.3));
    // The first fill comes last because refresh() needs the search field, the list and its layout.
    refresh();
}

PromptsPanel::~PromptsPanel()
{
    // The sheet's parent is the window, not this panel, so it would outlive the panel while its
    // callbacks still point here.
    delete m_editor;
}

bool PromptsPanel::hasProject() const
{
    return m_workspace && m_workspace->currentProject().has_value();
}

// m_scope must be set before refresh(), which filters by it. The choice is also stored, and the
// next panel starts with it.
void PromptsPanel::setScope(const QString &scope)
{
    m_scope = scope;
    m_defaults.set(scopeKey, scope);
    m_scopeDropdown->setSelection(scope);
    refresh();
}

QString PromptsPanel::search() const
{
    return m_search->text();
}

void PromptsPanel::setSearch(const QString &text)
{
    m_search->setText(text);
    refresh();
}

std::vector<PromptItem> PromptsPanel::items() const
{
    if (!m_prompts)
        return {};
    // The lists are read from the store at each call, so pasteFirst() works on the current prompts
    // and in the same order as the cards.
    return items(m_prompts->global(), m_prompts->project(), m_scope, search());
}

QList<PromptCard *> PromptsPanel::cards() const
{
    return m_order;
}

void PromptsPanel::refresh()
{
    const std::vector<PromptItem> list = items();
    const auto locale = L10n::locale();

    // The placeholder is made anew each time, because its text depends on whether a search is
    // entered.
    delete m_empty;
    m_empty = nullptr;
    if (list.empty()) {
        m_empty = search().isEmpty()
                      ? new ChromeEmptyState(QStringLiteral("bookmark"), L10n::t("No saved prompts", locale),
                                             L10n::t("Click Add to save your first prompt.", locale), m_env, m_list)
                      : new ChromeEmptyState(QStringLiteral("magnifyingglass"), L10n::t("No prompts match", locale),
                                             std::nullopt, m_env, m_list);
        m_rows->insertWidget(0, m_empty);
    }

    // Rows are kept by key, so a card under the pointer stays the same card.
    std::map<QString, PromptCard *> kept;
    QList<PromptCard *> order;
    // Cards still wanted move from m_cards to kept, so what remains in m_cards afterwards is what
    // has to go. With cards g:1 and g:2 and a new list of g:2 and p:5, g:2 is reused, p:5 is
    // created and g:1 is left over.
    for (const PromptItem &item : list) {
        PromptCard *card = nullptr;
        if (auto found = m_cards.find(item.key()); found != m_cards.end()) {
            card = found->second;
            m_cards.erase(found);
            card->setItem(item);
        } else {
            card = new PromptCard(this, item, m_colors, m_env, m_list);
        }
        kept[item.key()] = card;
        order << card;
    }
    // A card may be going from its own button's click: let it return first.
    for (auto &[key, card] : m_cards) {
        // Deletion waits for the event loop, so the card is hidden now to leave the list at once.
        card->hide();
        card->deleteLater();
    }
    m_cards = std::move(kept);
    m_order = order;
    const int first = m_empty ? 1 : 0;
    // Taking each card out and putting it back at its index brings the layout into list order.
    // Cards awaiting deletion and the stretch are pushed behind the live ones.
    for (qsizetype i = 0; i < order.size(); ++i) {
        m_rows->removeWidget(order[i]);
        m_rows->insertWidget(first + int(i), order[i]);
        order[i]->show();
    }
}

void PromptsPanel::paste(const PromptItem &item)
{
    m_actions.paste(item.prompt.content);
    // The focus goes to the terminal after the paste, so the user can go on typing there.
    m_actions.focusActive();
}

void PromptsPanel::pasteFirst()
{
    const std::vector<PromptItem> list = items();
    if (list.empty())
        return;
    paste(list.front());
}

void PromptsPanel::copy(const PromptItem &item)
{
    PromptsPanelViews::copyToClipboard(item.prompt.content);
    m_toaster->show(L10n::t("Copied to clipboard", L10n::locale()), true);
}

// Only the favourite flag gets a value; title, content and category are passed as nullopt. Success
// needs no step here, since the store's signal refreshes the list.
void PromptsPanel::toggleFavorite(const PromptItem &item)
{
    if (!m_prompts)
        return;
    // The coroutine works on copies: the store may go away before it starts, and the card's item
    // may be replaced while the write is under way.
    QPointer<SavedPrompts> prompts = m_prompts;
    const PromptItem target = item;
    Async::spawn(this, Log::console(), [this, prompts, target](Async::Guard guard) -> QCoro::Task<void> {
        if (!prompts)
            co_return;
        const auto written = co_await prompts->update(target.scope, target.prompt.id, std::nullopt, std::nullopt,
                                                      std::nullopt, !target.prompt.favorite);
        // After the wait the panel itself may be gone, so ownerAlive() has to be asked before
        // m_toaster is touched.
        if (!written && guard.ownerAlive())
            m_toaster->show(L10n::t("Could not save the prompt", L10n::locale()), false);
    });
}

void PromptsPanel::add()
{
    openEditor(newDraft(hasProject(), m_scope));
}

void PromptsPanel::edit(const PromptItem &item)
{
    openEditor(PromptDraft::of(item.prompt, item.scope));
}

// The item is used again after the question is answered, so it must stay valid that long. The
// card's button therefore passes a copy of its own, which a refresh meanwhile cannot change.
void PromptsPanel::remove(const PromptItem &item)
{
    const auto locale = L10n::locale();
    const bool confirmed = m_actions.confirm(L10n::t("Delete \"%1\"?", locale, {item.prompt.title}),
                                             L10n::t("This cannot be undone.", locale), L10n::t("Delete", locale));
    // The store is tested after the question, just before it is needed.
    if (!confirmed || !m_prompts)
        return;
    QPointer<SavedPrompts> prompts = m_prompts;
    const PromptItem target = item;
    Async::spawn(this, Log::console(), [this, prompts, target](Async::Guard guard) -> QCoro::Task<void> {
        if (!prompts)
            co_return;
        const bool removed = co_await prompts->remove(target.scope, target.prompt.id);
        if (!removed && guard.ownerAlive())
            m_toaster->show(L10n::t("Could not delete the prompt", L10n::locale()), false);
    });
}

// Starts the write and settles the sheet by its result. On success the sheet is closed if it is
// still the current one. On failure it is unlocked, or a new one is opened with the draft if none
// is open; a different sheet opened meanwhile is left alone. A toast reports either result.
void PromptsPanel::save(const PromptDraft &draft)
{
    // The reference points into the editor's own draft, which goes with the sheet if the user
    // cancels during the write.
    const PromptDraft final = draft;
    // The sheet stays open until the write is known to have worked, so a failed write loses
    // nothing the user typed.
    QPointer<PromptEditor> sheet = m_editor;
    // Blocks a second Save until the result is known; without it, a new prompt could be added
    // twice.
    if (sheet)
        sheet->setSaving(true);
    QPointer<SavedPrompts> prompts = m_prompts;
    Async::spawn(this, Log::console(), [this, prompts, final, sheet](Async::Guard guard) -> QCoro::Task<void> {
        // Stays empty when the store is gone, so that case takes the same path as a failed write.
        std::optional<SavedPrompt> written;
        if (prompts) {
            const QString category = storedCategory(final.category);
            // A draft with an id changes that prompt, one without adds a new one. The last
            // argument of update() is the favourite flag, which the editor does not handle, so no
            // value is given.
            if (final.id)
                written = co_await prompts->update(final.scope, *final.id, final.title, final.content, category,
                                                   std::nullopt);
            else
                written = co_await prompts->add(final.scope, final.title, final.content, category);
        }
        // Nothing of the panel, m_editor included, may be used before this check.
        if (!guard.ownerAlive())
            co_return;
        const auto locale = L10n::locale();
        // A sheet cancelled meanwhile may not be deleted yet; only the one still shown counts.
        const bool stillOpen = sheet && sheet == m_editor;
        if (written) {
            if (stillOpen)
                closeEditor();
            m_toaster->show(final.id ? L10n::t("Prompt updated", locale) : L10n::t("Prompt saved", locale), true);
            co_return;
        }
        // Nothing was written (the file could not be, or the prompt is gone): the draft stays in
        // the sheet, or comes back in a new one when the sheet was closed meanwhile.
        if (stillOpen)
            sheet->setSaving(false);
        else if (!m_editor)
            openEditor(final);
        m_toaster->show(L10n::t("Could not save the prompt", locale), false);
    });
}

void PromptsPanel::openEditor(const PromptDraft &draft)
{
    // Any earlier sheet goes first, together with its unsaved draft, so that m_editor can stand
    // for the only one.
    closeEditor();
    auto *editor = new PromptEditor(
        draft, hasProject(), [this](const PromptDraft &final) { save(final); }, [this] { closeEditor(); }, m_env,
        window());
    editor->setAttribute(Qt::WA_DeleteOnClose);
    // Replaces the application-wide modality set by PromptEditor's constructor: only the window
    // under the sheet is blocked. It has to be set before the sheet is shown.
    editor->setWindowModality(Qt::WindowModal);
    m_editor = editor;
    editor->open();
}

// Does nothing when no sheet is open, so openEditor() can call it without asking.
void PromptsPanel::closeEditor()
{
    if (PromptEditor *editor = m_editor) {
        // Cleared first, so that a save still running sees at once that its sheet is no longer the
        // current one.
        m_editor = nullptr;
        editor->hide();
        // This may run inside the sheet's own Cancel click through the callback, so the sheet must
        // survive until that click has returned.
        editor->deleteLater();
    }
}

void PromptsPanel::setColors(const ConsoleColors &colors)
{
    // Kept for the cards refresh() creates later; the loop serves only those that exist now.
    m_colors = colors;
    for (PromptCard *card : m_order)
        card->setColors(colors);
}

void PromptsPanel::setEnvironment(const ViewEnvironment &env)
{
    // refresh() and openEditor() build new cards, placeholders and sheets from this copy, so it
    // must be current even when there are no cards.
    m_env = env;
    m_panel->setEnvironment(env);
    styleThinScrollBar(m_scroll->verticalScrollBar(), withOpacity(env.chromePalette.ink, 0.3));
    for (PromptCard *card : m_order)
        card->setEnvironment(env);
    if (m_editor)
        m_editor->setEnvironment(env);
}

// ---- one card

PromptCard::PromptCard(PromptsPanel *panel, PromptItem item, const ConsoleColors &colors, const ViewEnvironment &env,
                       QWidget *parent)
    : ChromeHoverCard(env.chromePalette.accent, new QWidget, env, parent), m_panel(panel), m_item(std::move(item)),
      m_colors(colors), m_env(env)
{
    // The static initialiser runs once, with the first card, so the factory is installed a single
    // time however many cards are made.
    static const bool accessible = (QAccessible::installFactory(PromptsPanelViews::promptCardAccessible), true);
    Q_UNUSED(accessible);
    const auto locale = L10n::locale();
    QWidget *body = content();
    body->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Without an alignment the body fills its whole cell, so the title and the text get the card's
    // full width.
    layout()->setAlignment(body, Qt::Alignment());
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);

    auto *header = new QHBoxLayout;
    header->setSpacing(6);
    // The scope is read once for the badge and setItem() does not touch it. That holds because the
    // scope is part of the item's key, so a reused card keeps its scope.
    const bool project = m_item.scope == SavedPrompts::Scope::project;
    m_scopeBadge = new ChromeBadge(project ? L10n::t("Project", locale) : L10n::t("Global", locale),
                                   colors.color(project ? QStringLiteral("success") : QStringLiteral("info")), env, body);
    header->addWidget(m_scopeBadge, 0, Qt::AlignVCenter);
    m_title = new ClampedText(1, body);
    header->addWidget(m_title, 1, Qt::AlignVCenter);
    header->addSpacing(4);
    // The slot only reserves room in the header. The buttons are children of the card and are laid
    // over it, so they may be higher than the header without stretching it.
    m_slot = new QWidget(body);
    m_slot->setFixedSize(int(buttonSize * 5), int(buttonGroupHeight));
    // The layout can move the slot without the card being resized; the filter then puts the
    // buttons back over it.
    m_slot->installEventFilter(this);
    header->addWidget(m_slot, 0, Qt::AlignVCenter);
    column->addLayout(header);

    m_star = new SymbolView(QStringLiteral("star.fill"), 10, QFont::Normal, env.chromePalette.accent, m_slot);

    m_group = new QWidget(this);
    auto *buttons = new QHBoxLayout(m_group);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(0);
    struct Spec
    {
        const char *symbol;
        const char *help;
        ButtonRole role;
        void (PromptsPanel::*run)(const PromptItem &);
    };
    // The order matters: applyItem() addresses the favourite button as m_buttons[2]. The number of
    // entries matters too, because the widths of the slot and the group are computed as five
    // buttons.
    const Spec specs[] = {{"text.insert", L10N_NOOP("Paste into Terminal"), ButtonRole::none, &PromptsPanel::paste},
                          {"doc.on.doc", L10N_NOOP("Copy"), ButtonRole::none, &PromptsPanel::copy},
                          {"star", L10N_NOOP("Favorite"), ButtonRole::none, &PromptsPanel::toggleFavorite},
                          {"pencil", L10N_NOOP("Edit"), ButtonRole::none, &PromptsPanel::edit},
                          {"trash", L10N_NOOP("Delete"), ButtonRole::destructive, &PromptsPanel::remove}};
    for (const Spec &spec : specs) {
        auto *button = new ChromeIconButton(L10n::t(spec.help, locale), QString::fromLatin1(spec.symbol), buttonSize,
                                            spec.role, false, env, m_group);
        const auto run = spec.run;
        button->setAction([this, run] {
            const PromptItem item = m_item; // the action may replace this card's item
            (m_panel->*run)(item);
        });
        buttons->addWidget(button);
        m_buttons << button;
    }
    m_group->setFixedSize(int(buttonSize * 5), int(buttonSize));

    m_text = new ClampedText(textLines, body);
    column->addWidget(m_text);

    m_categoryHolder = new QWidget(body);
    auto *categoryRow = new QHBoxLayout(m_categoryHolder);
    categoryRow->setContentsMargins(0, 0, 0, 0);
    categoryRow->addStretch(1);
    column->addWidget(m_categoryHolder);

    setToolTip(L10n::t("Double-click to paste into the terminal", locale));
    // These need all the parts above, the buttons and the category row included, so they come
    // last.
    applyItem();
    applyHover();
}

void PromptCard::setItem(const PromptItem &item)
{
    // refresh() calls this for each card it reuses; cards whose prompt did not change stop here.
    if (item == m_item)
        return;
    m_item = item;
    applyItem();
    applyHover();
}

void PromptCard::applyItem()
{
    const auto locale = L10n::locale();
    const ChromePalette &p = m_env.chromePalette;
    setAccessibleName(m_item.prompt.title);
    m_title->setText(m_item.prompt.title, ChromeFont::cardTitle(), withOpacity(p.ink, 0.95));
    m_text->setText(m_item.prompt.content, ChromeFont::mono(), withOpacity(p.ink, p.isLight ? 0.72 : 0.6));

    const bool favorite = m_item.prompt.favorite;
    m_buttons[2]->setSystemImage(favorite ? QStringLiteral("star.fill") : QStringLiteral("star"));
    m_buttons[2]->setHelp(favorite ? L10n::t("Unfavorite", locale) : L10n::t("Favorite", locale));
    m_star->setColour(p.accent);

    const QString category = categoryText();
    // A badge whose text is unchanged stays. Otherwise the old one is deleted, which is harmless
    // when there is none, and a new one goes to index 0, in front of the stretch that keeps it to
    // the left.
    if (!m_category || m_category->text() != category || category.isEmpty()) {
        delete m_category;
        m_category = nullptr;
        if (!category.isEmpty()) {
            m_category = new ChromeBadge(category, p.accent, m_env, m_categoryHolder);
            static_cast<QHBoxLayout *>(m_categoryHolder->layout())->insertWidget(0, m_category);
        }
    }
    // Hiding the whole holder also saves the column's spacing above it, so a card without a
    // category ends right after its text.
    m_categoryHolder->setVisible(m_category != nullptr);
}

QString PromptCard::categoryText() const
{
    const QString &category = m_item.prompt.category;
    return category.isEmpty() || category == QLatin1String("general") ? QString() : category;
}

QString PromptCard::shownText() const
{
    return m_text->shown();
}

bool PromptCard::showsButtons() const
{
    return isHovered();
}

bool PromptCard::showsStar() const
{
    // Never true together with showsButtons(): the star and the buttons share the slot, and under
    // the pointer the buttons' own star shows the state.
    return !isHovered() && m_item.prompt.favorite;
}

// Fits the header to the hover state: five 22 pt buttons make the slot 110 wide, a favourite not
// under the pointer leaves the star's width, and any other card leaves 0.
void PromptCard::applyHover()
{
    m_group->setVisible(showsButtons());
    m_star->setVisible(showsStar());
    // The title takes the room of whatever does not show.
    m_slot->setFixedWidth(showsButtons() ? int(buttonSize * 5) : showsStar() ? m_star->sizeHint().width() : 0);
    // The new slot width takes effect only when the layout runs. This places the buttons for now,
    // and the event filter does it again once the slot has moved or changed size.
    placeButtons();
}

void PromptCard::placeButtons()
{
    // The slot is as high as the Part's button group; the 22 pt buttons stand over it.
    const QRect slot(m_slot->mapTo(this, QPoint(0, 0)), m_slot->size());
    // QRect::right() is one less than the real edge, hence the + 1: a slot at x 200 and 110 wide
    // has right() 309, and the group lands at 310 - 110 = 200. Vertically, a slot at y 10 and 18
    // high has its centre at 18, so a group 22 high starts at 18 - 11 + 1 = 8 and stands out 2
    // above and 2 below.
    m_group->move(slot.right() + 1 - m_group->width(), slot.center().y() - m_group->height() / 2 + 1);
    // The group and the body are both children of the card, so the group has to be brought to the
    // front to be seen and clicked.
    m_group->raise();
    const QSize star = m_star->sizeHint();
    m_star->setGeometry(m_slot->width() - star.width(), (m_slot->height() - star.height()) / 2, star.width(),
                        star.height());
}

void PromptCard::enterEvent(QEnterEvent *event)
{
    // The base class goes first, because applyHover() asks its isHovered(); the same holds for
    // leaveEvent().
    ChromeHoverCard::enterEvent(event);
    applyHover();
}

void PromptCard::leaveEvent(QEvent *event)
{
    ChromeHoverCard::leaveEvent(event);
    applyHover();
}

void PromptCard::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
    pasteIntoTerminal();
}

void PromptCard::pasteIntoTerminal()
{
    // A copy, as for the buttons: the paste runs code outside the card, which may lead to a new
    // item here.
    const PromptItem item = m_item;
    if (m_panel)
        m_panel->paste(item);
}

QMenu *PromptCard::menu(QWidget *parent)
{
    const auto locale = L10n::locale();
    auto *menu = new ChromeMenu(m_env, parent);
    // The entries act on the prompt the menu was opened for, even if the card takes another item
    // while it is open. The favourite label and what its entry does therefore stay in step. The
    // panel is held weakly, so an entry does nothing once it is gone.
    const PromptItem item = m_item;
    QPointer<PromptsPanel> panel = m_panel;
    auto run = [panel, item](void (PromptsPanel::*action)(const PromptItem &)) {
        return [panel, item, action] {
            if (panel)
                (panel->*action)(item);
        };
    };
    menu->addAction(L10n::t("Paste into Terminal", locale), run(&PromptsPanel::paste));
    menu->addAction(L10n::t("Copy", locale), run(&PromptsPanel::copy));
    menu->addAction(item.prompt.favorite ? L10n::t("Unfavorite", locale) : L10n::t("Favorite", locale),
                    run(&PromptsPanel::toggleFavorite));
    menu->addAction(L10n::t("Edit…", locale), run(&PromptsPanel::edit));
    menu->addSeparator();
    QAction *deletion = menu->addAction(L10n::t("Delete…", locale), run(&PromptsPanel::remove));
    ChromeMenu::setRole(deletion, ButtonRole::destructive);
    return menu;
}

void PromptCard::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *shown = menu(this);
    // popup() returns at once, so the menu cannot be freed here; it deletes itself when it closes.
    shown->setAttribute(Qt::WA_DeleteOnClose);
    shown->popup(event->globalPos());
}

void PromptCard::resizeEvent(QResizeEvent *event)
{
    ChromeHoverCard::resizeEvent(event);
    placeButtons();
}

bool PromptCard::eventFilter(QObject *watched, QEvent *event)
{
    // The filter only watches: the event still goes on to the slot through the base class's
    // answer.
    if (watched == m_slot && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        placeButtons();
    return ChromeHoverCard::eventFilter(watched, event);
}

void PromptCard::setColors(const ConsoleColors &colors)
{
    if (colors == m_colors)
        return;
    m_colors = colors;
    // The scope badge's tint is the theme's: a new badge takes the new colour.
    const bool project = m_item.scope == SavedPrompts::Scope::project;
    auto *replacement = new ChromeBadge(m_scopeBadge->text(),
                                        colors.color(project ? QStringLiteral("success") : QStringLiteral("info")),
                                        m_env, m_scopeBadge->parentWidget());
    // Item 0 of the column is the header, because the constructor adds it first; a row placed
    // above it would break this cast. replaceWidget() puts the new badge in the same place but
    // leaves the old one alive, so it is deleted next.
    static_cast<QHBoxLayout *>(content()->layout()->itemAt(0)->layout())->replaceWidget(m_scopeBadge, replacement);
    delete m_scopeBadge;
    m_scopeBadge = replacement;
}

void PromptCard::setEnvironment(const ViewEnvironment &env)
{
    // Set before applyItem(), which takes its colours from m_env. Since that runs last, the title,
    // the text and the star are coloured again from the new palette.
    m_env = env;
    setAccent(env.chromePalette.accent);
    ChromeHoverCard::setEnvironment(env);
    // The button group hangs on the card itself, not on its content, and is handed the environment
    // explicitly.
    pushEnvironment(m_group, env);
    applyItem();
}

#include "moc_PromptsPanel.cpp"
