// Renders every control of the design system in every state, in a dark and a light palette,
// offscreen, to PNG files: gallery <folder>. One sheet per family and palette.

#include "DesignSystem/Chrome.h"
#include "DesignSystem/ManualAnimationDriver.h"
#include "DesignSystem/Typography.h"
#include "DesignSystem/Views/ChromeAsyncButton.h"
#include "DesignSystem/Views/ChromeButton.h"
#include "DesignSystem/Views/ChromeCard.h"
#include "DesignSystem/Views/ChromeDropdown.h"
#include "DesignSystem/Views/ChromeEmptyState.h"
#include "DesignSystem/Views/ChromeField.h"
#include "DesignSystem/Views/ChromeHoverCard.h"
#include "DesignSystem/Views/ChromeIconButton.h"
#include "DesignSystem/Views/ChromeLinkButton.h"
#include "DesignSystem/Views/ChromeMenuSurface.h"
#include "DesignSystem/Views/ChromeRow.h"
#include "DesignSystem/Views/ChromeSearchField.h"
#include "DesignSystem/Views/ChromeSectionHeader.h"
#include "DesignSystem/Views/ChromeSurfaceView.h"
#include "DesignSystem/Views/ChromeSwitch.h"
#include "DesignSystem/Views/ChromeTabStrip.h"
#include "DesignSystem/Views/ChromeToast.h"
#include "DesignSystem/Views/DisclosureChevron.h"
#include "CardGallery.h"
#include "CardSectionsGallery.h"
#include "ConsoleGallery.h"
#include "CodeViewGallery.h"
#include "GitPanelGallery.h"
#include "SkillsPanelGallery.h"
#include "GitDialogsGallery.h"
#include "GitGallery.h"
#include "MediaGallery.h"
#include "SkillPiecesGallery.h"
#include "EditorPaneGallery.h"
#include "EditorViewGallery.h"
#include "ConsoleTerminalGallery.h"
#include "NotchGallery.h"
#include "SkillCardGallery.h"
#include "TerminalAreaGallery.h"
#include "TerminalGallery.h"
#include "SkillUpdateGallery.h"
#include "TrayGallery.h"
#include "Sheet.h"

#include <QApplication>
#include <QDir>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Animations run to their end (or to a chosen moment) before a cell is grabbed.
ManualAnimationDriver *galleryClock = nullptr;
// Image pixels per unit of widget size. render() and writeSheet() both use it and have to agree,
// or the pictures would be laid out at the wrong size.
constexpr double scale = 2;

// The scheme and the palette are switched together, as a control gets both from the same
// environment.
ViewEnvironment environment(bool light)
{
    ViewEnvironment env;
    env.colorScheme = light ? ColorScheme::light : ColorScheme::dark;
    env.chromePalette = light ? ChromePalette::lightPreview() : ChromePalette::settings();
    return env;
}

// One control in one state.
struct Cell
{
    QString caption;
    // Called once for each picture, so a cell can be drawn for several palettes. It has to return
    // a new widget, because the host takes it over and deletes it.
    std::function<QWidget *(const ViewEnvironment &)> make;
    // Puts the control into its state after it is shown and the focus is settled, and before the
    // animations run. Left empty, the control is drawn as made.
    std::function<void(QWidget *)> state = {};
    QSize host = {};      // room around the control, when it needs more than its own size
    qint64 settle = 2000; // how long animations run before the grab
    // Gives the focus to the widget that make returned. A cell whose focusable part lies deeper
    // leaves this false and sets the focus in its state function.
    bool focus = false;
};

// One titled line of a sheet. It holds recipes and no widgets; writeSheet() turns it into
// pictures.
struct Row
{
    QString title;
    std::vector<Cell> cells;
};

// Draws one cell in a window of its own, so no state leaks from one cell to the next. The order is
// fixed: build, show, activate, settle the focus, apply the state, run the animations, grab.
QImage render(const Cell &cell, const ViewEnvironment &env)
{
    QWidget host;
    host.setAttribute(Qt::WA_StyledBackground);
    QPalette palette = host.palette();
    // The host gets the palette's window colour, so that translucent parts of a control blend with
    // the ground they are designed for.
    palette.setColor(QPalette::Window, env.chromePalette.window);
    host.setPalette(palette);
    host.setAutoFillBackground(true);
    auto *layout = new QVBoxLayout(&host);
    layout->setContentsMargins(10, 10, 10, 10);
    QWidget *control = cell.make(env);
    // The alignment keeps the control at its own size in the top left corner when the host has
    // extra room, where it would otherwise be stretched.
    layout->addWidget(control, 0, Qt::AlignLeft | Qt::AlignTop);
    // A default QSize is invalid, which stands for "no size given": the host then shrinks to fit
    // the control and its margins of 10.
    if (cell.host.isValid())
        host.setFixedSize(cell.host);
    else
        host.adjustSize();
    host.move(20000, 20000);
    host.show();
    // The window has to be active before the focus is handled, since a widget in an inactive
    // window does not get the keyboard focus.
    host.activateWindow();
    QApplication::setActiveWindow(&host);
    QCoreApplication::processEvents();
    // Activation hands the focus to the first control: only the "focused" cells keep it.
    if (cell.focus)
        control->setFocus(Qt::TabFocusReason);
    else if (QWidget *focused = QApplication::focusWidget())
        focused->clearFocus();
    // Comes after the focus has been cleared, so that a state which sets the focus itself, as in
    // the field and dropdown cells, keeps it.
    if (cell.state)
        cell.state(control);
    // Time moves on by hand here. The default of 2000 ms is meant to let transitions finish, while
    // a cell with a short time, such as 80, is caught in the middle of one.
    galleryClock->run(cell.settle);
    QImage image(host.size() * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(env.chromePalette.window);
    {
        QPainter painter(&image);
        host.render(&painter);
    }
    host.hide();
    return image;
}

// Renders the cells one by one, row by row, and keeps just their images, so at most one control
// window is on show at a time.
void writeSheet(const QString &path, const std::vector<Row> &rows, const ViewEnvironment &env)
{
    std::vector<ShotRow> shots;
    for (const Row &row : rows) {
        ShotRow line{row.title, {}};
        for (const Cell &cell : row.cells)
            line.shots.push_back({cell.caption, render(cell, env)});
        shots.push_back(std::move(line));
    }
    writeImageSheet(path, shots, env.chromePalette.window, env.chromePalette.ink, scale);
}

// The usual states of a button: normal, hover, pressed, focused, disabled.
template<typename Button>
std::vector<Cell> buttonStates(std::function<Button *(const ViewEnvironment &)> make)
{
    // A cell stores a maker of plain widgets, so the typed one is wrapped. The states below may
    // cast back to Button because this wrapper returns nothing else.
    const auto as = [make](const ViewEnvironment &env) -> QWidget * { return make(env); };
    return {
        Cell{"normal", as},
        Cell{"hover", as, [](QWidget *w) { static_cast<Button *>(w)->setPointerInside(true); }},
        Cell{"pressed", as,
             [](QWidget *w) {
                 // The press is set by calls instead of a mouse event, so the look has to be
                 // refreshed by hand once both flags are in place.
                 auto *b = static_cast<Button *>(w);
                 b->setPointerInside(true);
                 b->setDown(true);
                 b->refreshLook();
             }},
        Cell{"focused", as, {}, {}, 2000, true},
        Cell{"disabled", as, [](QWidget *w) { w->setEnabled(false); }},
        Cell{"disabled + hover", as,
             [](QWidget *w) {
                 // Disabled first and hovered second, to show what the pointer does to a control
                 // that is already disabled.
                 w->setEnabled(false);
                 static_cast<Button *>(w)->setPointerInside(true);
             }},
    };
}

std::vector<Row> buttons()
{
    using Kind = ChromeButtonStyle::Kind;
    std::vector<Row> rows;
    // Returns a maker: the outer call fixes the text and style, and the inner one builds a new
    // button for each environment. The title is kept as a bare pointer, which holds because the
    // callers pass string literals.
    const auto text = [](const char *title, Kind kind, bool compact, ButtonRole role = ButtonRole::none) {
        return [=](const ViewEnvironment &env) {
            auto *b = new ChromeButton(QString::fromUtf8(title), ChromeButtonStyle{kind, compact}, env);
            b->setRole(role);
            return b;
        };
    };
    rows.push_back({"standard", buttonStates<ChromeButton>(text("Discard", Kind::standard, false))});
    rows.push_back({"standard compact", buttonStates<ChromeButton>(text("Fetch", Kind::standard, true))});
    rows.push_back({"prominent", buttonStates<ChromeButton>(text("Commit", Kind::prominent, false))});
    rows.push_back({"prominent compact", buttonStates<ChromeButton>(text("Push", Kind::prominent, true))});
    rows.push_back({"accent", buttonStates<ChromeButton>(text("Install", Kind::accent, false))});
    rows.push_back({"destructive standard", buttonStates<ChromeButton>(text("Delete", Kind::standard, false, ButtonRole::destructive))});
    rows.push_back({"destructive prominent", buttonStates<ChromeButton>(text("Delete", Kind::prominent, false, ButtonRole::destructive))});
    rows.push_back({"with symbol", buttonStates<ChromeButton>([](const ViewEnvironment &env) {
                        auto *b = new ChromeButton("New terminal", ChromeButtonStyle{Kind::standard, true}, env);
                        b->setSymbol("plus");
                        return b;
                    })});
    rows.push_back({"link", buttonStates<ChromeLinkButton>([](const ViewEnvironment &env) {
                        return new ChromeLinkButton("Open the log folder", env);
                    })});
    return rows;
}

std::vector<Row> iconButtons()
{
    std::vector<Row> rows;
    // Works like the text maker above, with the symbol, its size, the role and the active flag
    // fixed by the outer call.
    const auto icon = [](const char *symbol, double size, ButtonRole role, bool active) {
        return [=](const ViewEnvironment &env) {
            return new ChromeIconButton("Help", QString::fromUtf8(symbol), size, role, active, env);
        };
    };
    rows.push_back({"icon 22", buttonStates<ChromeIconButton>(icon("plus", 22, ButtonRole::none, false))});
    rows.push_back({"icon 24", buttonStates<ChromeIconButton>(icon("folder", 24, ButtonRole::none, false))});
    rows.push_back({"icon 28", buttonStates<ChromeIconButton>(icon("terminal", 28, ButtonRole::none, false))});
    rows.push_back({"icon 24 active", buttonStates<ChromeIconButton>(icon("doc", 24, ButtonRole::none, true))});
    rows.push_back({"icon 24 destructive", buttonStates<ChromeIconButton>(icon("trash", 24, ButtonRole::destructive, true))});
    const auto async = [](const ViewEnvironment &env) {
        // The action is a coroutine that ends at once, so the button has something to start
        // without any real work behind it.
        return new ChromeAsyncButton("Refresh", "arrow.clockwise", 24, []() -> QCoro::Task<void> { co_return; }, env);
    };
    std::vector<Cell> asyncCells = buttonStates<ChromeAsyncButton>(async);
    // Clicks the button and stops the clock after 125 ms. The 45° in the caption are an eighth of
    // a turn, and 125 ms are an eighth of a second, so the symbol turns once a second.
    asyncCells.push_back(Cell{"running (45°)", async, [](QWidget *w) { static_cast<ChromeAsyncButton *>(w)->click(); }, {}, 125});
    rows.push_back({"async 24", asyncCells});
    return rows;
}

std::vector<Row> rowsAndCards()
{
    std::vector<Row> rows;
    // Makes a row with a chosen mix of selection, icon and accessory. The fixed width keeps the
    // variants comparable and gives the accessory a steady edge to sit at.
    const auto row = [](bool selected, bool withIcon, bool accessory) {
        return [=](const ViewEnvironment &env) -> ChromeRow * {
            auto *r = new ChromeRow("Provider settings", selected, nullptr, 0, withIcon ? 18 : 0, false, Qt::ElideRight, {},
                                    withIcon ? RowIcon{"folder", 13, QFont::Normal, 1} : RowIcon{}, env);
            r->setFixedWidth(230);
            if (accessory) {
                auto *badge = new ChromeBadge("3", std::nullopt, env);
                // The row calls back with its hover state and the badge does the opposite: it
                // hides when the value is true and returns when it is false.
                r->setAccessory(badge, [badge](bool hovered) { badge->setVisible(!hovered); });
            }
            return r;
        };
    };
    // Starts from the usual button states and adds the selected ones, which a plain button does
    // not have.
    std::vector<Cell> plain = buttonStates<ChromeRow>(row(false, true, false));
    plain.push_back(Cell{"selected", row(true, true, false)});
    plain.push_back(Cell{"selected + hover", row(true, true, false),
                         [](QWidget *w) { static_cast<ChromeRow *>(w)->setPointerInside(true); }});
    rows.push_back({"row", plain});
    rows.push_back({"row, accessory hides on hover",
                    {Cell{"normal", row(false, true, true)},
                     Cell{"hover", row(false, true, true), [](QWidget *w) { static_cast<ChromeRow *>(w)->setPointerInside(true); }}}});
    // Three rows with almost the same long title in a width of 170, so that each has to shorten
    // it: the first at the head, the second in the middle and the third at the tail. The second is
    // also selected.
    const auto dense = [](const ViewEnvironment &env) -> QWidget * {
        auto *box = new QWidget;
        auto *l = new QVBoxLayout(box);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(1);
        for (int i = 0; i < 3; ++i) {
            auto *r = new ChromeRow(QString("A rather long dense row title number %1").arg(i + 1), i == 1, nullptr, 0, 0,
                                    true, i == 0 ? Qt::ElideLeft : i == 1 ? Qt::ElideMiddle : Qt::ElideRight, {}, {}, env);
            r->setFixedWidth(170);
            l->addWidget(r);
        }
        return box;
    };
    rows.push_back({"dense, head / middle / tail", {Cell{"normal", dense}}});
    const auto chevron = [](bool expanded) {
        return [=](const ViewEnvironment &env) { return new DisclosureChevron(expanded, env); };
    };
    std::vector<Cell> chevrons = buttonStates<DisclosureChevron>(chevron(false));
    chevrons.push_back(Cell{"expanded", chevron(true)});
    chevrons.push_back(Cell{"expanded + hover", chevron(true),
                            [](QWidget *w) { static_cast<DisclosureChevron *>(w)->setPointerInside(true); }});
    rows.push_back({"disclosure chevron", chevrons});
    // The content is built complete with its own margins and then handed to the card, so the card
    // sets just the outer width.
    const auto card = [](const ViewEnvironment &env) -> QWidget * {
        auto *content = new QWidget;
        auto *l = new QVBoxLayout(content);
        l->setContentsMargins(12, 12, 12, 12);
        l->addWidget(new ChromeSectionHeader("Accounts", env));
        auto *label = new QLabel("Cards hold a group of settings.");
        label->setFont(ChromeFont::body());
        QPalette p = label->palette();
        // The text colour is derived from the palette's ink instead of being fixed, so the same
        // maker serves the dark and the light sheet.
        p.setColor(QPalette::WindowText, withOpacity(env.chromePalette.ink, 0.7));
        label->setPalette(p);
        l->addWidget(label);
        auto *c = new ChromeCard(content, env);
        c->setFixedWidth(260);
        return c;
    };
    rows.push_back({"section header on a card", {Cell{"normal", card}}});
    return rows;
}

std::vector<Row> tabs()
{
    std::vector<Row> rows;
    // Builds a strip of four tabs. The first has no icon and the last is marked as changed. A
    // narrow strip starts on its first tab whatever `selected` says, so that a cell can then
    // select another and show the strip scrolling.
    const auto strip = [](int selected, bool narrow) {
        return [=](const ViewEnvironment &env) -> QWidget * {
            auto *s = new ChromeTabStrip(env);
            std::vector<std::pair<QString, ChromeTab *>> list;
            const QStringList titles{"zsh", "claude — quibcrest", "a-very-long-file-name-for-the-editor-tab.cpp", "notes.md"};
            for (int i = 0; i < titles.size(); ++i) {
                const bool icon = i != 0;
                auto *tab = new ChromeTab(titles[i], i == selected, s->selectionSpace(), i == 3, icon ? 16 : 0,
                                          "Close tab", {}, icon ? RowIcon{i == 1 ? "terminal" : "doc", 12, QFont::Normal, 1} : RowIcon{},
                                          {}, env);
                // The index, written as text, is the tab's identifier. The cells below rely on it
                // when they ask for tab "0" or "3" or select "2".
                list.emplace_back(QString::number(i), tab);
            }
            s->setTabs(list);
            s->setSelection(QString::number(narrow ? 0 : selected));
            auto *plus = new ChromeIconButton("New terminal", "plus", 22, ButtonRole::none, false, env);
            s->setTrailing(plus);
            // In 420 the four tabs are meant not to fit, which is what gives the scrolling cells
            // something to do; 760 is for the ordinary cells.
            s->setFixedWidth(narrow ? 420 : 760);
            return s;
        };
    };
    rows.push_back({"strip (selected: 2nd; 4th dirty)", {Cell{"normal", strip(1, false)}}});
    rows.push_back({"hover on 1st and on dirty 4th",
                    {Cell{"hover", strip(1, false), [](QWidget *w) {
                              auto *s = static_cast<ChromeTabStrip *>(w);
                              // Two tabs are hovered at once, which a real pointer cannot do, so
                              // that one picture shows both the ordinary tab and the changed one.
                              // The hover belongs to the row inside each tab.
                              s->tab("0")->row()->setPointerInside(true);
                              s->tab("3")->row()->setPointerInside(true);
                          }}}});
    rows.push_back({"moving the 4th tab to the front",
                    {Cell{"sliding (80 ms)", strip(1, false),
                          [](QWidget *w) {
                              auto *s = static_cast<ChromeTabStrip *>(w);
                              auto tabs = s->tabs();
                              // Turns the order 0, 1, 2, 3 into 3, 0, 1, 2. The same tab objects
                              // go back under the same identifiers, so the strip can treat this as
                              // a move and not as new tabs.
                              std::rotate(tabs.begin(), tabs.end() - 1, tabs.end());
                              s->setTabs(tabs);
                          },
                          {}, 80},
                     Cell{"settled", strip(1, false), [](QWidget *w) {
                              auto *s = static_cast<ChromeTabStrip *>(w);
                              auto tabs = s->tabs();
                              // The same move as in the cell before, with the default running
                              // time, so this picture shows where the slide ends.
                              std::rotate(tabs.begin(), tabs.end() - 1, tabs.end());
                              s->setTabs(tabs);
                          }}}});
    rows.push_back({"narrow strip: selecting the 3rd scrolls it in",
                    {Cell{"sliding (100 ms)", strip(2, true), [](QWidget *w) { static_cast<ChromeTabStrip *>(w)->setSelection("2"); }, {}, 100},
                     Cell{"settled", strip(2, true), [](QWidget *w) { static_cast<ChromeTabStrip *>(w)->setSelection("2"); }}}});
    return rows;
}

std::vector<Row> popups()
{
    std::vector<Row> rows;
    // The dropdown sits in a holder of 300 by 24. With no layout there, its place is worked out by
    // hand: a dropdown 90 wide would go to x = 210, so that its right edge meets the holder's.
    const auto dropdown = [](QVariant selection) {
        return [=](const ViewEnvironment &env) -> QWidget * {
            auto *holder = new QWidget;
            holder->setFixedSize(300, 24);
            auto *d = new ChromeDropdown("View", {{1, "Changes"}, {2, "History"}, {3, "Stashes and worktrees"}}, selection,
                                         env, holder);
            d->move(300 - d->sizeHint().width(), 0);
            return holder;
        };
    };
    // The control of these cells is the holder, so each state looks the dropdown up inside it, and
    // the focused cell sets the focus on the trigger itself. The entries are numbered 1 to 3, so a
    // selection of 9 matches none.
    std::vector<Cell> cells = {Cell{"closed", dropdown(2)},
                               Cell{"hover", dropdown(2), [](QWidget *w) { w->findChild<ChromeDropdown *>()->trigger()->setPointerInside(true); }},
                               Cell{"focused", dropdown(2), [](QWidget *w) { w->findChild<ChromeDropdown *>()->trigger()->setFocus(Qt::TabFocusReason); }},
                               Cell{"disabled", dropdown(2), [](QWidget *w) { w->setEnabled(false); }},
                               Cell{"no match", dropdown(9)}};
    rows.push_back({"dropdown", cells});
    // These hosts are larger than the holder because the grab covers nothing outside the host, and
    // the open list needs the room below the trigger.
    rows.push_back({"dropdown open",
                    {Cell{"open", dropdown(2), [](QWidget *w) { w->findChild<ChromeDropdown *>()->setOpen(true); }, QSize(340, 170)},
                     Cell{"open, row hovered", dropdown(2),
                          [](QWidget *w) {
                              auto *d = w->findChild<ChromeDropdown *>();
                              // Opened before a row is looked up, so that the hover goes to a row
                              // of the list that is on show.
                              d->setOpen(true);
                              d->rows().at(0)->setPointerInside(true);
                          },
                          QSize(340, 170)},
                     Cell{"open, empty list", [](const ViewEnvironment &env) -> QWidget * {
                              // There are no entries, yet a selection of 1 is still passed, so
                              // this also covers a selection without a match.
                              auto *holder = new QWidget;
                              holder->setFixedSize(300, 24);
                              auto *d = new ChromeDropdown("View", {}, 1, env, holder);
                              d->move(300 - d->sizeHint().width(), 0);
                              return holder;
                          },
                          [](QWidget *w) { w->findChild<ChromeDropdown *>()->setOpen(true); }, QSize(340, 100)}}});
    // The content is an empty widget of fixed size, there to give the surface something to
    // enclose.
    const auto surface = [](const ViewEnvironment &env) -> QWidget * {
        auto *s = new ChromeMenuSurface(env);
        auto *content = new QWidget;
        content->setFixedSize(160, 70);
        s->setContent(content);
        return s;
    };
    rows.push_back({"menu surface", {Cell{"normal", surface}}});
    // A width of 0 leaves the toast at its natural size. A positive one fixes the width first and
    // then asks for the height that goes with it, because wrapped text grows taller as it gets
    // narrower.
    const auto toast = [](std::optional<Toast> t, int width) {
        return [=](const ViewEnvironment &env) -> QWidget * {
            auto *w = new ChromeToast(t, env);
            if (width > 0) {
                w->setFixedWidth(width);
                w->setFixedHeight(w->heightForWidth(width));
            }
            return w;
        };
    };
    rows.push_back({"toast",
                    {Cell{"success", toast(Toast{"Changes committed", true}, 0)},
                     Cell{"failure, wrapped", toast(Toast{"The remote refused the push: the branch is protected and needs a review first.", false}, 300)},
                     Cell{"absent", toast(std::nullopt, 0)},
                     Cell{"changing to a longer message (120 ms)", toast(Toast{"Saved", true}, 0),
                          [](QWidget *w) {
                              auto *t = static_cast<ChromeToast *>(w);
                              t->setToast(Toast{"Pushed three commits to origin", true});
                              // The size is taken again after the message has changed, since the
                              // longer text has another size hint. The clock stops at 120 ms, so
                              // the change is seen half way.
                              t->setFixedSize(t->sizeHint());
                          },
                          QSize(300, 80), 120}}});
    return rows;
}

std::vector<Row> fields()
{
    std::vector<Row> rows;
    // The placeholder is set on each field but shows just while the text is empty, so the same
    // maker gives the first cell and the others.
    const auto line = [](const QString &text) {
        return [=](const ViewEnvironment &env) -> QWidget * {
            auto *edit = new QLineEdit(text);
            edit->setPlaceholderText("Commit message");
            auto *f = new ChromeField(edit, env);
            f->setFixedWidth(220);
            return f;
        };
    };
    rows.push_back({"field", {Cell{"placeholder", line("")}, Cell{"text", line("Fix the ring colours")},
                              Cell{"focused", line("Fix the ring colours"),
                                   [](QWidget *w) { w->findChild<QLineEdit *>()->setFocus(); }},
                              Cell{"disabled", line("Fix the ring colours"), [](QWidget *w) { w->setEnabled(false); }}}});
    const auto editor = [](const ViewEnvironment &env) -> QWidget * {
        // Three lines of text in a height of 60 show the frame around an editor that is taller
        // than one line.
        auto *edit = new QPlainTextEdit("First line of a longer note\nsecond line\nthird line");
        edit->setFixedHeight(60);
        auto *f = new ChromeField(edit, env);
        f->setFixedWidth(220);
        return f;
    };
    rows.push_back({"multi-line field", {Cell{"text", editor}}});
    const auto search = [](const QString &text) {
        return [=](const ViewEnvironment &env) -> QWidget * {
            auto *s = new ChromeSearchField("Search skills", {}, env);
            s->setText(text);
            s->setFixedWidth(220);
            return s;
        };
    };
    rows.push_back({"search field", {Cell{"empty (focused)", search("")}, Cell{"text", search("git")}}});
    const auto toggle = [](bool on) {
        return [=](const ViewEnvironment &env) { return new ChromeSwitch("Show ignored files", on, env); };
    };
    // The usual states are drawn with the switch off, and the two cells added below show it on.
    std::vector<Cell> off = buttonStates<ChromeSwitch>(toggle(false));
    off.push_back(Cell{"on", toggle(true)});
    off.push_back(Cell{"on, disabled", toggle(true), [](QWidget *w) { w->setEnabled(false); }});
    rows.push_back({"switch", off});
    return rows;
}

std::vector<Row> cardsAndBadges()
{
    std::vector<Row> rows;
    // The accent is optional: without one the card keeps its neutral look, and the second pair of
    // cells passes a colour.
    const auto hoverCard = [](std::optional<QColor> accent) {
        return [=](const ViewEnvironment &env) -> QWidget * {
            auto *label = new QLabel("a1b2c3d  Draw the rings in the host colours");
            label->setFont(ChromeFont::body());
            QPalette p = label->palette();
            p.setColor(QPalette::WindowText, withOpacity(env.chromePalette.ink, 0.85));
            label->setPalette(p);
            auto *c = new ChromeHoverCard(accent, label, env);
            c->setFixedWidth(340);
            return c;
        };
    };
    // Shared by both hover card rows. The hover is set on the card directly, so no pointer is
    // needed.
    const auto hovered = [](QWidget *w) { static_cast<ChromeHoverCard *>(w)->setHovered(true); };
    rows.push_back({"hover card", {Cell{"idle", hoverCard(std::nullopt)}, Cell{"hover", hoverCard(std::nullopt), hovered}}});
    rows.push_back({"hover card, accent", {Cell{"idle", hoverCard(QColor(90, 200, 250))},
                                           Cell{"hover", hoverCard(QColor(90, 200, 250)), hovered}}});
    const auto badge = [](const char *text, bool destructive) {
        return [=](const ViewEnvironment &env) -> QWidget * {
            // The tint is read from the environment inside the maker, because the destructive
            // colour differs between the dark and the light palette.
            return new ChromeBadge(text, destructive ? std::optional(env.chromePalette.destructive) : std::nullopt, env);
        };
    };
    rows.push_back({"badge", {Cell{"neutral", badge("Modified", false)}, Cell{"tinted", badge("Deleted on disk", true)}}});
    const auto empty = [](std::optional<QString> message) {
        return [=](const ViewEnvironment &env) -> QWidget * {
            auto *e = new ChromeEmptyState("tray", "No stashes", message, env);
            e->setFixedWidth(300);
            return e;
        };
    };
    rows.push_back({"empty state", {Cell{"title only", empty(std::nullopt)},
                                    Cell{"with message", empty(QString("Stash your changes to set them aside and come back to them later."))}}});
    // Puts a raised surface inside a sidebar surface, to show how the two layers add up when they
    // are opaque, translucent, or translucent with transparency reduced.
    const auto surface = [](bool translucent, bool reduce) {
        return [=](const ViewEnvironment &base) -> QWidget * {
            // Works on a copy, so that the changed flags reach these two surfaces and not the
            // other cells of the sheet.
            ViewEnvironment env = base;
            env.chromePalette.isTranslucent = translucent;
            env.setQuibcrestReduceTransparency(reduce);
            auto *inner = new ChromeSurfaceView(env.chromePalette.raised, nullptr, env);
            inner->setFixedSize(80, 40);
            auto *holder = new QWidget;
            auto *l = new QVBoxLayout(holder);
            // The margin of 16 keeps the outer surface visible all round the inner one.
            l->setContentsMargins(16, 16, 16, 16);
            l->addWidget(inner);
            auto *outer = new ChromeSurfaceView(env.chromePalette.sidebar, holder, env);
            return outer;
        };
    };
    const auto effect = [](VisualEffect::Material material, bool reduce) {
        return [=](const ViewEnvironment &base) -> QWidget * {
            ViewEnvironment env = base;
            env.setQuibcrestReduceTransparency(reduce);
            auto *view = new VisualEffectView(material, env);
            view->setFixedSize(90, 40);
            return view;
        };
    };
    rows.push_back({"visual effect", {Cell{"sidebar", effect(VisualEffect::Material::sidebar, false)},
                                      Cell{"popover", effect(VisualEffect::Material::popover, false)},
                                      Cell{"popover, reduced", effect(VisualEffect::Material::popover, true)}}});
    // Shows the transition at fixed points instead of running it. At (0, 1) the label is sharp and
    // opaque, at (5, 0.5) half way, and at (10, 0) fully transparent, so that picture shows the
    // bare ground.
    const auto blurred = [](double radius, double opacity) {
        return [=](const ViewEnvironment &env) -> QWidget * {
            auto *label = new QLabel("Blur and fade");
            label->setFont(ChromeFont::title());
            QPalette p = label->palette();
            p.setColor(QPalette::WindowText, env.chromePalette.ink);
            label->setPalette(p);
            // The label takes ownership of the effect, and an effect serves one widget at a time,
            // so each label gets a new one.
            label->setGraphicsEffect(new BlurFade(radius, opacity));
            return label;
        };
    };
    rows.push_back({"blur fade", {Cell{"settled (0, 1)", blurred(0, 1)}, Cell{"between (5, 0.5)", blurred(5, 0.5)},
                                  Cell{"coming or going (10, 0)", blurred(10, 0)}}});
    rows.push_back({"surface with a nested surface", {Cell{"opaque", surface(false, false)}, Cell{"translucent", surface(true, false)},
                                                      Cell{"translucent, reduced", surface(true, true)}}});
    return rows;
}
}

int main(int argc, char **argv)
{
    // Has to come before the application object, which picks its platform plugin when it is built.
    // A platform that the caller has already chosen is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ManualAnimationDriver clock;
    // render() uses this pointer without a check, so it has to be set before the first sheet is
    // drawn. The clock lives until main returns.
    galleryClock = &clock;
    // Qt has taken its own options out of the arguments by now, so the first one left is the
    // folder. Without one, the sheets go to "gallery" in the current folder.
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("gallery");
    QDir().mkpath(folder);
    // The table holds functions and not finished rows, so the rows are built afresh for each
    // palette. The name becomes the start of the file name, as in "buttons-dark.png".
    const std::vector<std::pair<QString, std::function<std::vector<Row>()>>> families{
        {"buttons", buttons}, {"icon-buttons", iconButtons}, {"rows", rowsAndCards}, {"tabs", tabs},
        {"popups", popups},   {"fields", fields},            {"cards", cardsAndBadges}};
    // Seven families in two palettes give 14 sheets.
    for (bool light : {false, true}) {
        const ViewEnvironment env = environment(light);
        for (const auto &[name, rows] : families)
            writeSheet(QDir(folder).filePath(name + (light ? "-light.png" : "-dark.png")), rows(), env);
    }
    // The remaining sheets follow one after another in the same process. Those whose animations
    // need running get the same clock that the families used, so time carries on from where the
    // last sheet left it.
    writeNotchSheets(folder, clock);
    writeCardSectionSheets(folder);
    writeCardSheets(folder);
    writeCardLanguageSheets(folder);
    writeTraySheet(folder);
    writeTerminalSheet(folder);
    writeConsoleSheets(folder, clock);
    writeTerminalAreaSheets(folder, clock);
    writeConsoleTerminalSheets(folder, clock);
    writeCodeViewSheets(folder);
    writeGitPanelSheets(folder, clock);
    writeSkillsPanelSheets(folder);
    writeGitDialogSheets(folder);
    writeGitListsSheets(folder, clock);
    writeMediaSheets(folder);
    writeEditorViewSheets(folder, clock);
    writeEditorPaneSheets(folder, clock);
    writeSkillCardSheets(folder);
    writeSkillPiecesSheets(folder);
    writeSkillUpdateSheets(folder);
    return 0;
}
