#pragma once

#include "Console/State/SavedPrompts.h"
#include "ConsoleKit/Views/ConsoleColors.h"
#include "Console/Views/PromptEditor.h"
#include "DesignSystem/Views/ChromeHoverCard.h"
#include "DesignSystem/Views/EnvironmentReceiver.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <optional>
#include <vector>

class ChromeBadge;
class ChromeButton;
class ClampedText;
class ChromeDropdown;
class ChromeEmptyState;
class ChromeIconButton;
class ChromeSearchField;
class PromptCard;
class QLabel;
class QMenu;
class QScrollArea;
class QVBoxLayout;
class SidePanel;
class SymbolView;
class Toaster;
class UserDefaults;
class Workspace;

namespace Async {
class Clock;
}

// One listed prompt and the scope it was listed from. A global and a project prompt may
// share an id; the row's key tells them apart.
struct PromptItem
{
    SavedPrompt prompt{};
    SavedPrompts::Scope scope = SavedPrompts::Scope::global;

    bool operator==(const PromptItem &) const = default;

    // "g:" or "p:" before the prompt's id.
    QString key() const;
};

// What the panel asks of the console model. The console window fills them in.
struct PromptsPanelActions
{
    // Types the text into the current project's active terminal; nothing without one.
    std::function<void(const QString &text)> paste = [](const QString &) {};
    // Gives the active terminal the keyboard focus.
    std::function<void()> focusActive = [] {};
    // Closes this panel (toggles it away).
    std::function<void()> closePanel = [] {};
    // Asks before a deletion: message, detail, action button; true to go on.
    std::function<bool(const QString &, const QString &, const QString &)> confirm;
};

// The saved prompts as a right-hand side panel: both scopes merged or one of them, filtered by
// a search, favourites first and the most recently changed next; each prompt can be pasted
// into the active terminal, copied, marked as favourite, edited and deleted. Main thread.
class PromptsPanel : public QWidget, public EnvironmentReceiver
{
    Q_OBJECT
public:
    static inline const QString scopeKey = QStringLiteral("quib.prompts.scope");

    // The scope filter as stored: "all", "global" or "project"; anything else lists both.
    static QString storedScope(const UserDefaults &defaults);
    // The rows for the lists, the scope filter and the search as typed.
    static std::vector<PromptItem> items(const QList<SavedPrompt> &global, const QList<SavedPrompt> &project,
                                         const QString &scope, const QString &search);
    // What "Add" starts from: the project's scope while a project is open and the filter is not
    // on the global prompts.
    static PromptDraft newDraft(bool hasProject, const QString &scope);
    // The category stored for what the editor hands back: a blank one is "general".
    static QString storedCategory(const QString &category);

    // `workspace` tells whether a project is open; the panel owns its own toaster on `clock`.
    PromptsPanel(SavedPrompts *prompts, Workspace *workspace, UserDefaults &defaults, PromptsPanelActions actions,
                 const ConsoleColors &colors, const ViewEnvironment &env = {}, Async::Clock *clock = nullptr,
                 QWidget *parent = nullptr);
    ~PromptsPanel() override;

    QString scope() const { return m_scope; }
    void setScope(const QString &scope);
    QString search() const;
    void setSearch(const QString &text);
    std::vector<PromptItem> items() const;

    SidePanel *sidePanel() const { return m_panel; }
    Toaster *toaster() const { return m_toaster; }
    ChromeButton *addButton() const { return m_add; }
    ChromeDropdown *scopeDropdown() const { return m_scopeDropdown; }
    ChromeSearchField *searchField() const { return m_search; }
    ChromeEmptyState *emptyState() const { return m_empty; }
    // The rows in the order shown.
    QList<PromptCard *> cards() const;
    // The open editor, or none.
    PromptEditor *editor() const { return m_editor; }

    // What the rows, their menus and the search field do.
    void paste(const PromptItem &item);
    void pasteFirst();
    void copy(const PromptItem &item);
    void toggleFavorite(const PromptItem &item);
    void edit(const PromptItem &item);
    void add();
    void remove(const PromptItem &item);
    // Writes what the editor handed back; closes the editor once written, keeps the draft
    // in it when the write failed.
    void save(const PromptDraft &draft);

    void setColors(const ConsoleColors &colors);
    void setEnvironment(const ViewEnvironment &env) override;

private:
    bool hasProject() const;
    void refresh();
    void openEditor(const PromptDraft &draft);
    void closeEditor();

    QPointer<SavedPrompts> m_prompts;
    QPointer<Workspace> m_workspace;
    UserDefaults &m_defaults;
    PromptsPanelActions m_actions;
    ConsoleColors m_colors;
    ViewEnvironment m_env;
    QString m_scope;
    Toaster *m_toaster;
    SidePanel *m_panel;
    ChromeButton *m_add;
    ChromeDropdown *m_scopeDropdown;
    ChromeSearchField *m_search;
    QScrollArea *m_scroll;
    QWidget *m_list;
    QVBoxLayout *m_rows;
    ChromeEmptyState *m_empty = nullptr;
    std::map<QString, PromptCard *> m_cards;
    QList<PromptCard *> m_order;
    QPointer<PromptEditor> m_editor;
};

// One prompt's card: scope badge, title, the hover buttons (or a star for a favourite), the
// text in at most three lines and the category. Double click pastes; the context menu and the
// hover buttons run the panel's actions.
class PromptCard : public ChromeHoverCard
{
    Q_OBJECT
public:
    static constexpr int textLines = 3;
    static constexpr double buttonSize = 22;
    static constexpr double buttonGroupHeight = 16;

    PromptCard(PromptsPanel *panel, PromptItem item, const ConsoleColors &colors, const ViewEnvironment &env,
               QWidget *parent = nullptr);

    const PromptItem &item() const { return m_item; }
    void setItem(const PromptItem &item);
    // What a double click and the accessible "Paste into Terminal" action do.
    void pasteIntoTerminal();
    void setColors(const ConsoleColors &colors);
    void setEnvironment(const ViewEnvironment &env) override;

    // The hover buttons (shown only while the pointer is over the card) and the star.
    QList<ChromeIconButton *> buttons() const { return m_buttons; }
    bool showsButtons() const;
    bool showsStar() const;
    QString categoryText() const; // empty when no category badge shows
    QString shownText() const;    // the text as drawn, at most three lines
    // The context menu; the caller owns it.
    QMenu *menu(QWidget *parent = nullptr);

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void applyItem();
    void applyHover();
    void placeButtons();

    PromptsPanel *m_panel;
    PromptItem m_item;
    ConsoleColors m_colors;
    ViewEnvironment m_env;
    ChromeBadge *m_scopeBadge;
    ClampedText *m_title;
    QWidget *m_slot;  // where the buttons or the star go in the header line
    QWidget *m_group; // the buttons, laid over the slot so they may be taller than the line
    SymbolView *m_star;
    QList<ChromeIconButton *> m_buttons;
    ClampedText *m_text;
    QWidget *m_categoryHolder;
    ChromeBadge *m_category = nullptr;
};
