/*
 * Shows a project's file tree as a scrolling list under a header with a context button and a
 * refresh button. The tree model's signals lead the section to hand the visible rows to the list,
 * which builds row widgets just for the part in view and reuses them by path. A click on a row
 * toggles a folder in the model, which comes back as new rows, or opens a file through the shared
 * actions; the row's menu, drag and terminal commands work from the same node. Questions,
 * refreshes and menus can outlast a row, so their callbacks hold the tree and the widgets weakly.
 */
#include "Console/Views/FilesSection.h"

#include "Console/Root/ConsoleQuestions.h"
#include "ConsoleKit/Toaster.h"
#include "Console/Views/SidebarHeader.h"
#include "ConsoleKit/Views/ThinScrollBar.h"
#include "DesignSystem/ChromeButtonStyles.h"
#include "DesignSystem/Palette.h"
#include "DesignSystem/Symbols.h"
#include "DesignSystem/Views/ChromeAsyncButton.h"
#include "DesignSystem/Views/ChromeButton.h"
#include "DesignSystem/Views/ToolTips.h"
#include "Support/ShellEscape.h"
#include "L10n.h"
#include "Platform/NotificationCenter.h"
#include "Retranslation.h"
#include "Terminal/TerminalError.h"
#include "Terminal/TerminalSession.h"
#include "Terminal/TerminalSessionStore.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDrag>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace FilesSectionViews {
namespace {

// Paints a row's icon group.
class FileRowIconView : public QWidget
{
public:
    explicit FileRowIconView(QWidget *parent) : QWidget(parent)
    {
        // Presses on the icon fall through to the row, so clicks and drags can start there as
        // well.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // The taller of the two symbols sets the height, rounded up so that neither is cut off.
        const double side = std::max(Symbols::side(FileRowIcon::symbolPoints), Symbols::side(FileRowIcon::chevronPoints));
        setFixedSize(int(FileRow::iconGroupWidth), int(std::ceil(side)));
    }
    void setLook(const FileRowIcon &look)
    {
        m_look = look;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        m_look.paint(painter, QRectF(rect()));
    }

private:
    FileRowIcon m_look;
};

// Awaits the tree's refresh, then has the context status follow and says so unless the
// refresh left an error. It may outlive the section: everything is held weakly.
QCoro::Task<void> refreshFiles(QPointer<FileTreeModel> files, QPointer<Toaster> toaster,
                               std::function<void()> refreshContext)
{
    if (!files)
        co_return;
    co_await files->refresh();
    // The tree can go while the refresh is awaited, so the weak pointer is tested again before it
    // is used.
    if (!files)
        co_return;
    // The context status is refreshed even when the tree's refresh left an error; the error holds
    // back just the message.
    refreshContext();
    if (!files->error() && toaster)
        toaster->show(L10n::t("Files refreshed.", L10n::locale()), true);
}

} // namespace
} // namespace FilesSectionViews


// ---- icon group

void FileRowIcon::paint(QPainter &painter, const QRectF &box) const
{
    const double middle = box.center().y();
    if (chevronOpacity > 0) {
        const QPointF centre(box.left() + chevronWidth / 2, middle);
        painter.save();
        // Multiplied with the painter's own opacity, so a row painted faded keeps its chevron
        // faded to match.
        painter.setOpacity(painter.opacity() * chevronOpacity);
        // Moving the origin to the centre and back makes the chevron turn on the spot; a bare
        // rotate() would swing it around the painter's origin.
        painter.translate(centre);
        painter.rotate(chevronRotation);
        painter.translate(-centre);
        Symbols::paint(painter, QStringLiteral("chevron.right"), centre, chevronPoints, QFont::Bold, chevronColour);
        painter.restore();
    }
    // The chevron's width counts even when no chevron is painted, so file and folder symbols line
    // up in one column.
    const QPointF symbolCentre(box.left() + chevronWidth + spacing + symbolWidth / 2, middle);
    Symbols::paint(painter, symbol, symbolCentre, symbolPoints, QFont::Normal, symbolColour);
}

// ---- row

QString FileRow::symbol(const FileNode &node)
{
    // Built on the first call and shared by all rows afterwards. Keys are lower case without the
    // dot, which the lookup below has to match.
    static const QHash<QString, QString> symbols = [] {
        QHash<QString, QString> table;
        const auto add = [&table](const QString &symbol, std::initializer_list<const char *> extensions) {
            for (const char *extension : extensions)
                table.insert(QString::fromLatin1(extension), symbol);
        };
        add(QStringLiteral("chevron.left.forwardslash.chevron.right"),
            {"swift", "js", "mjs", "cjs", "ts", "tsx", "jsx", "py", "rb", "go", "rs", "c", "h", "cpp", "m", "java", "kt",
             "sh", "zsh"});
        add(QStringLiteral("curlybraces"), {"json", "yml", "yaml", "toml", "xml"});
        add(QStringLiteral("doc.text"), {"md", "txt", "rtf"});
        add(QStringLiteral("photo"), {"png", "jpg", "jpeg", "gif", "webp", "heic", "svg", "ico", "bmp"});
        add(QStringLiteral("film"), {"mp4", "mov", "m4v", "webm"});
        add(QStringLiteral("doc.richtext"), {"pdf"});
        add(QStringLiteral("archivebox"), {"zip", "gz", "tar", "dmg"});
        return table;
    }();
    const QString name = QFileInfo(node.url).fileName();
    // The last dot counts: "backup.tar.gz" gives "gz". A name with no dot gives -1 and ".zsh"
    // gives 0, and both get the plain document.
    const qsizetype dot = name.lastIndexOf(u'.');
    // A leading dot starts a hidden name, not an extension.
    if (dot <= 0)
        return QStringLiteral("doc");
    // Lower-casing lets "Photo.PNG" find "png". An extension the table does not know, or an empty
    // one as in "name.", falls back to the plain document.
    return symbols.value(name.mid(dot + 1).toLower(), QStringLiteral("doc"));
}

double FileRow::indentFor(int depth)
{
    // Rows deeper than deepestIndent share its indent, so a deep tree does not push its names out
    // of the narrow list.
    return indentPerLevel * std::clamp(depth, 0, deepestIndent);
}

FileRowIcon FileRow::iconLook(const FileNode &node, bool expanded, const ChromePalette &palette,
                              const ConsoleColors &colors)
{
    FileRowIcon look;
    look.chevronColour = withOpacity(palette.ink, 0.45);
    look.chevronOpacity = node.isDirectory ? 1 : 0;
    // The right-pointing chevron turned by 90 degrees points down, the sign of an open folder.
    look.chevronRotation = node.isDirectory && expanded ? 90 : 0;
    if (node.isDirectory) {
        look.symbol = expanded ? QStringLiteral("folder.fill") : QStringLiteral("folder");
        look.symbolColour = colors.color(QStringLiteral("folder-icon"));
    } else {
        look.symbol = symbol(node);
        look.symbolColour = withOpacity(palette.ink, 0.6);
    }
    return look;
}

QString FileRow::terminalFolder(const FileNode &node)
{
    if (node.isDirectory)
        return node.url;
    // Cuts from the last slash on: "/home/a/notes.txt" gives "/home/a".
    return node.url.left(node.url.lastIndexOf(u'/'));
}

QString FileRow::cdCommand(const QString &folder, ShellEscape::Shell shell)
{
    // The folder is quoted for the given shell, so spaces in it do not split the argument. No line
    // end is added; cdToDirectory() sends that itself.
    return QStringLiteral("cd ") + ShellEscape::quoted(folder, shell);
}

FileRow::FileRow(FileTreeModel &files, FileTreeModel::Row row, bool selected, FilesSectionActions *actions,
                 FilesSectionPlaces places, const ConsoleColors &colors, const ViewEnvironment &env, QWidget *parent)
    : ChromeRow(QFileInfo(row.node.url).fileName(), selected, nullptr, indentFor(row.depth), iconGroupWidth, true,
                Qt::ElideMiddle, {}, {}, env, parent),
      m_files(&files), m_row(std::move(row)), m_actions(actions), m_places(places), m_colors(colors)
{
    // Set here and not passed to the base constructor, which gets a null action, because it needs
    // the row itself.
    setAction([this] { activate(); });
    setToolTip(ToolTips::plain(files.relativePath(m_row.node)));
    setLiteralTitle(true);
    m_iconView = new FilesSectionViews::FileRowIconView(this);
    setIconWidget(m_iconView);
    applyIcon();
}

// Lets the list keep a widget when rows change around it. The indent is not updated here, so the
// new row must have the old one's depth; FileList::layoutRows() checks that before it calls.
void FileRow::setRow(const FileTreeModel::Row &row, bool selected)
{
    const bool moved = row.node != m_row.node;
    m_row = row;
    if (moved) {
        setTitle(QFileInfo(row.node.url).fileName());
        if (m_files)
            setToolTip(ToolTips::plain(m_files->relativePath(row.node)));
    }
    if (selected != isSelected())
        setSelected(selected);
    // Done even for the same node, as its folder may have opened or closed since.
    applyIcon();
}

void FileRow::setColors(const ConsoleColors &colors)
{
    m_colors = colors;
    applyIcon();
}

void FileRow::setEnvironment(const ViewEnvironment &env)
{
    ChromeRow::setEnvironment(env);
    applyIcon();
}

void FileRow::applyIcon()
{
    // The expanded state is asked of the model each time and not kept in the row. With the tree
    // gone a folder is drawn closed.
    const bool expanded = m_files && m_files->isExpanded(m_row.node);
    m_icon = iconLook(m_row.node, expanded, environment().chromePalette, m_colors);
    static_cast<FilesSectionViews::FileRowIconView *>(m_iconView)->setLook(m_icon);
}

void FileRow::activate()
{
    if (!m_files)
        return;
    if (m_row.node.isDirectory) {
        // The change signal makes the section lay the list out again, which may drop rows during
        // this very call; nothing of the row is used after it.
        m_files->setExpanded(m_row.node, !m_files->isExpanded(m_row.node));
        return;
    }
    m_actions->openFile(m_row.node.url);
}

void FileRow::toast(const QString &text, bool success)
{
    if (m_places.toaster)
        m_places.toaster->show(text, success);
}

// Hands on an answer only if the question was not cancelled and the trimmed name is not empty. The
// row's members are left alone once the question returns, and callers capture the tree weakly,
// since either may go while the question is open.
void FileRow::ask(const QString &title, const QString &placeholder, const QString &initial,
                  const std::function<void(const QString &)> &then)
{
    if (!m_places.questions)
        return;
    const std::optional<QString> answer = m_places.questions->askText(
        {.message = title, .detail = {}, .action = L10n::t("OK", L10n::locale()), .initial = initial,
         .placeholder = placeholder});
    if (!answer)
        return;
    const QString trimmed = FileTreeModel::trimmedName(*answer);
    if (!trimmed.isEmpty())
        then(trimmed);
}

void FileRow::cdToDirectory()
{
    if (!m_places.terminals)
        return;
    // Typing is possible only at a prompt: with no active session, or one where an AI tool runs,
    // the text would go nowhere or into the tool, so a new terminal opens instead.
    if (TerminalSession *active = m_places.terminals->active(); active && !active->aiToolRunning()) {
        // Ctrl-U first, as every typed line: a half-typed command is not run with it.
        active->port().sendText(u'\x15' + cdCommand(terminalFolder(m_row.node), active->port().shell()) + QChar(13));
        m_places.terminals->focusActive();
        return;
    }
    openInNewTerminal();
}

void FileRow::openInNewTerminal()
{
    if (!m_places.terminals)
        return;
    try {
        // The shell starts in the folder: nothing is typed into it.
        m_places.terminals->create({.folder = terminalFolder(m_row.node)});
    } catch (const TerminalError &error) {
        // A terminal that could not be made is reported as a failure message and the exception
        // goes no further.
        toast(error.message(), false);
    }
}

QMenu *FileRow::menu(QWidget *parent)
{
    const auto locale = L10n::locale();
    auto *menu = new QMenu(parent);
    const QPointer<FileRow> self(this);
    // The actions keep copies of the node and name as they were when the menu was built, so they
    // still mean that file if setRow() changes the row meanwhile.
    const FileNode node = m_row.node;
    const QString name = QFileInfo(node.url).fileName();
    // Wraps an action so that it does nothing once the row or the tree is gone.
    const auto withRow = [self](auto run) {
        return [self, run] {
            if (self && self->m_files)
                run(*self, *self->m_files);
        };
    };

    menu->addAction(L10n::t("New File…", locale), withRow([node](FileRow &row, FileTreeModel &) {
                        // Taken out of the row before asking, because the answer may arrive when
                        // the row no longer exists but the tree does.
                        const QPointer<FileTreeModel> files = row.m_files;
                        const QPointer<FileRow> asking(&row);
                        row.ask(L10n::t("New File", L10n::locale()), L10n::t("File name", L10n::locale()), {},
                                [files, node, asking](const QString &answer) {
                                    if (!files)
                                        return;
                                    // The new file opens, ready to be written.
                                    const std::optional<QString> made = files->create(answer, node, false);
                                    // Opening goes through the row's actions, so if the row went
                                    // during the question the file is created but not opened. A
                                    // failed creation gives no path and opens nothing.
                                    if (made && asking)
                                        asking->m_actions->openFile(*made);
                                });
                    }));
    menu->addAction(L10n::t("New Folder…", locale), withRow([node](FileRow &row, FileTreeModel &) {
                        const QPointer<FileTreeModel> files = row.m_files;
                        row.ask(L10n::t("New Folder", L10n::locale()), L10n::t("Folder name", L10n::locale()), {},
                                [files, node](const QString &answer) {
                                    // The result is not needed: unlike a new file, a new folder is
                                    // not opened.
                                    if (files)
                                        files->create(answer, node, true);
                                });
                    }));
    menu->addSeparator();
    menu->addAction(L10n::t("cd to Directory", locale), withRow([](FileRow &row, FileTreeModel &) { row.cdToDirectory(); }));
    menu->addAction(L10n::t("Open in New Terminal", locale),
                    withRow([](FileRow &row, FileTreeModel &) { row.openInNewTerminal(); }));
    if (!node.isDirectory)
        menu->addAction(L10n::t("Open", locale),
                        withRow([node](FileRow &row, FileTreeModel &) { row.m_actions->openFile(node.url); }));
    menu->addAction(L10n::t("Reveal in File Manager", locale),
                    withRow([node](FileRow &, FileTreeModel &files) { files.reveal(node); }));
    menu->addSeparator();
    menu->addAction(L10n::t("Rename…", locale), withRow([node, name](FileRow &row, FileTreeModel &) {
                        const QPointer<FileTreeModel> files = row.m_files;
                        // The present name is the initial text. Confirming it unchanged still
                        // calls rename(), since ask() filters out only empty names.
                        row.ask(L10n::t("Rename \"%1\"", L10n::locale(), {name}), L10n::t("New name", L10n::locale()),
                                name, [files, node](const QString &answer) {
                                    if (files)
                                        files->rename(node, answer);
                                });
                    }));
    menu->addAction(L10n::t("Move to Trash…", locale), withRow([node, name](FileRow &row, FileTreeModel &files) {
        if (!row.m_places.questions)
            return;
        const auto locale = L10n::locale();
        // Asked when the action runs, not when the menu is built, so edits made in between are
        // counted.
        const QStringList unsaved = row.m_actions->unsavedIn(node.url);
        QString detail = L10n::t("You can put it back from the Trash.", locale);
        // Three wordings are possible: nothing unsaved keeps the short text, a single file gets
        // its own sentence, and a folder lists its entries, so "a" and "b" read as "a, b".
        if (!unsaved.isEmpty() && !node.isDirectory)
            detail = L10n::t("Its unsaved changes stay in the editor, and saving them writes the file again. You can "
                             "put it back from the Trash.",
                             locale);
        else if (!unsaved.isEmpty())
            detail = L10n::t("Unsaved changes to %1 stay in the editor, and saving them asks where to put them. You "
                             "can put it back from the Trash.",
                             locale, {unsaved.join(QStringLiteral(", "))});
        const qsizetype chosen = row.m_places.questions->ask(Alerts::confirmQuestion(
            L10n::t("Move \"%1\" to the Trash?", locale, {name}), detail, L10n::t("Move to Trash", locale)));
        // Nothing is moved unless the answer is the confirming one.
        if (Alerts::confirmAnswer(chosen))
            files.trash(node);
    }));
    menu->addSeparator();
    menu->addAction(L10n::t("Copy Path", locale), withRow([node](FileRow &row, FileTreeModel &) {
                        QClipboard *clipboard = QGuiApplication::clipboard();
                        clipboard->clear();
                        clipboard->setText(node.url);
                        row.toast(L10n::t("Path copied.", L10n::locale()), true);
                    }));
    menu->addAction(L10n::t("Copy Relative Path", locale), withRow([node](FileRow &row, FileTreeModel &files) {
                        QClipboard *clipboard = QGuiApplication::clipboard();
                        clipboard->clear();
                        clipboard->setText(files.relativePath(node));
                        row.toast(L10n::t("Path copied.", L10n::locale()), true);
                    }));
    return menu;
}

void FileRow::contextMenuEvent(QContextMenuEvent *event)
{
    // The menu takes the pointer: no leave event comes while it is open.
    setPointerInside(false);
    QMenu *context = menu(this);
    // popup() returns at once, so the menu cannot be deleted here; it deletes itself when it
    // closes.
    context->setAttribute(Qt::WA_DeleteOnClose);
    context->popup(event->globalPos());
}

void FileRow::mousePressEvent(QMouseEvent *event)
{
    // Only a left press can start a drag, so any other button clears the mark. The base class gets
    // the press as well, which keeps ordinary clicks working.
    m_pressed = event->button() == Qt::LeftButton;
    m_pressAt = event->position().toPoint();
    ChromeRow::mousePressEvent(event);
}

void FileRow::mouseMoveEvent(QMouseEvent *event)
{
    // The distance is the sum of both axes: with a threshold of 10, a move of 6 across and 4 down
    // starts the drag. Smaller movements stay part of a click.
    if (m_pressed && (event->buttons() & Qt::LeftButton) &&
        (event->position().toPoint() - m_pressAt).manhattanLength() >= QApplication::startDragDistance()) {
        // Cleared before the drag runs, so one press starts at most one drag.
        m_pressed = false;
        setDown(false); // a drag is not a click
        refreshLook();
        auto *data = new QMimeData;
        data->setUrls({QUrl::fromLocalFile(m_row.node.url)});
        auto *drag = new QDrag(this);
        drag->setMimeData(data);
        // Blocks until the drop or a cancel. Move is not among the offered actions, so a target is
        // asked to copy or link the file. The drag object owns the data given to it.
        drag->exec(Qt::CopyAction | Qt::LinkAction);
        return;
    }
    ChromeRow::mouseMoveEvent(event);
}

// ---- list

FileList::FileList(FileTreeModel &files, FilesSectionActions *actions, FilesSectionPlaces places,
                   const ConsoleColors &colors, const ViewEnvironment &env, QWidget *parent)
    : QScrollArea(parent), m_files(files), m_actions(actions), m_places(places), m_colors(colors), m_env(env)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The canvas must keep the full height of the list, which layoutRows() sets; a resizable
    // widget would be fitted to the viewport.
    setWidgetResizable(false);
    viewport()->setAutoFillBackground(false);
    m_canvas = new QWidget;
    setWidget(m_canvas);
    m_canvas->setAutoFillBackground(false); // setWidget() turned it on
    // Every row of the tree has the height of a dense row.
    FileRow probe(files, {FileNode{QStringLiteral("/probe"), false}, 0}, false, actions, {}, colors, env);
    // Measured once from a throwaway row, so that layoutRows() can work out positions from an
    // index without building the rows before it.
    m_rowHeight = probe.sizeHint().height();
}

void FileList::setRows(QList<FileTreeModel::Row> rows)
{
    m_rows = std::move(rows);
    layoutRows();
}

void FileList::setActiveFile(const std::optional<QString> &path)
{
    m_activeFile = path;
    // A new layout is enough to move the selection, as it hands each row in view its selected flag
    // again.
    layoutRows();
}

void FileList::setColors(const ConsoleColors &colors)
{
    // Kept for the rows that scrolling will build later; the loop reaches only those that exist
    // now.
    m_colors = colors;
    for (auto &[path, row] : m_shown)
        row->setColors(colors);
}

void FileList::setEnvironment(const ViewEnvironment &env)
{
    m_env = env;
    styleThinScrollBar(verticalScrollBar(), withOpacity(env.chromePalette.ink, 0.3));
    for (auto &[path, row] : m_shown)
        row->setEnvironment(env);
}

QList<FileRow *> FileList::shownRows() const
{
    QList<FileRow *> rows;
    for (const auto &[path, row] : m_shown)
        rows.append(row);
    // The map is ordered by path, which is not the order on screen, so the rows are sorted by
    // position.
    std::sort(rows.begin(), rows.end(), [](FileRow *a, FileRow *b) { return a->y() < b->y(); });
    return rows;
}

// Null also for a file that is in the tree but scrolled out of view, since only rows in view have
// a widget.
FileRow *FileList::rowFor(const QString &path) const
{
    const auto found = m_shown.find(path);
    return found == m_shown.end() ? nullptr : found->second;
}

void FileList::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    layoutRows();
}

void FileList::scrollContentsBy(int dx, int dy)
{
    QScrollArea::scrollContentsBy(dx, dy);
    // The base class has moved the canvas by now; this builds the rows that came into view and
    // drops those that left it.
    layoutRows();
}

// Gives widgets only to the rows in view, which keeps a large tree cheap. Rows are matched with
// the last pass by path; those matched move into `kept`, and what stays in m_shown has left the
// view. Called on new rows, a new active file, a resize and a scroll.
void FileList::layoutRows()
{
    const double pitch = m_rowHeight + rowSpacing;
    const int width = viewport()->width();
    // Spacing lies between rows, so the last row's share is taken off again. An empty list has
    // none to take off and is just the bottom inset high.
    const int height = int(std::ceil(m_rows.size() * pitch - (m_rows.isEmpty() ? 0 : rowSpacing) + bottomInset));
    m_canvas->resize(width, std::max(height, 0));

    const int top = verticalScrollBar()->value();
    // With a pitch of 30, a scroll position of 95 and a viewport 200 high, first is 3 and last is
    // 10 + 1 = 11, so rows 3 to 10 get widgets. The clamps keep both ends inside the list when it
    // has just become shorter.
    const qsizetype first = std::clamp<qsizetype>(qsizetype(top / pitch), 0, m_rows.size());
    const qsizetype last =
        std::clamp<qsizetype>(qsizetype(std::ceil((top + viewport()->height()) / pitch)) + 1, first, m_rows.size());

    std::map<QString, FileRow *> kept;
    for (qsizetype i = first; i < last; ++i) {
        const FileTreeModel::Row &row = m_rows[i];
        const bool selected = m_activeFile && *m_activeFile == row.node.url;
        FileRow *view = nullptr;
        // The depth has to match as well, because a row's indent is fixed when it is built; the
        // same path at another depth gets a new widget.
        if (auto found = m_shown.find(row.node.url); found != m_shown.end() && found->second->depth() == row.depth) {
            view = found->second;
            m_shown.erase(found);
            view->setRow(row, selected);
        } else {
            view = new FileRow(m_files, row, selected, m_actions, m_places, m_colors, m_env, m_canvas);
        }
        view->setGeometry(int(sideInset), int(std::round(i * pitch)), std::max(0, width - 2 * int(sideInset)),
                          int(m_rowHeight));
        view->show();
        kept[row.node.url] = view;
    }
    // A row may be going from its own click (a folder closing above it): let it return first.
    for (auto &[path, view] : m_shown) {
        // Hidden right away, as the deletion waits for the event loop and the old row would still
        // be seen among the new ones.
        view->hide();
        view->deleteLater();
    }
    m_shown = std::move(kept);
}

// ---- section

FilesSection::ContextButton FilesSection::contextButton(const std::optional<ProjectContext::Status> &status,
                                                        const std::optional<QString> &preparing)
{
    const auto locale = L10n::locale();
    const bool audit = status && status->mode == ProjectContext::Mode::audit;
    ContextButton button;
    // Preparation in progress wins over the status: its text becomes the label whatever the mode
    // is.
    if (preparing)
        button.label = *preparing;
    else if (audit)
        button.label = L10n::t("Audit Context", locale);
    else
        button.label = L10n::t("Initialize Context", locale);
    // A status that is not there yet leaves the button enabled; a failed one or a running
    // preparation disables it.
    button.enabled = !preparing && !(status && !status->success);
    button.help = audit ? L10n::t("Audit this project's Quibdeck context with the selected agent", locale)
                        : L10n::t("Set up this project's Quibdeck context with the selected agent", locale);
    return button;
}

FilesSection::FilesSection(FileTreeModel &files, FilesSectionActions actions, FilesSectionPlaces places,
                           const ConsoleColors &colors, const ViewEnvironment &env, QWidget *parent,
                           Async::Clock &clock)
    : QWidget(parent), m_files(&files), m_actions(std::move(actions)), m_places(places), m_colors(colors), m_env(env)
{
    const auto locale = L10n::locale();
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_context = new ChromeButton(L10n::t("Initialize Context", locale),
                                 ChromeButtonStyle{.kind = ChromeButtonStyle::Kind::standard, .compact = true}, env);
    m_context->setAction([this] { m_actions.prepareContext(); });
    // The refresh can run on after the section is gone, so it gets weak pointers of its own and
    // not the section's members.
    const QPointer<FileTreeModel> tree(&files);
    const QPointer<Toaster> toaster(places.toaster);
    m_refresh = new ChromeAsyncButton(
        L10n::t("Refresh Files", locale), QStringLiteral("arrow.clockwise"), 24,
        [this, tree, toaster] {
            const QPointer<FilesSection> self(this);
            std::function<void()> refreshContext = [self] {
                if (self)
                    self->m_actions.refreshContext();
            };
            return FilesSectionViews::refreshFiles(tree, toaster, std::move(refreshContext));
        },
        env, nullptr, clock);
    m_header = new SidebarHeader(L10n::t("Files", locale), std::nullopt, {m_context, m_refresh}, env, this);
    column->addWidget(m_header);

    // The list and its rows point at the section's own copy of the actions, so that copy must not
    // move while they are in use.
    m_list = new FileList(files, &m_actions, places, colors, env, this);
    column->addWidget(m_list, 1);

    // Any of the three changes can alter which rows are visible, so all lead to the same full
    // update. The connections are kept for the destructor.
    for (auto signal : {&FileTreeModel::rootChanged, &FileTreeModel::childrenChanged, &FileTreeModel::expandedChanged})
        m_connections.push_back(connect(&files, signal, this, [this] { updateRows(); }));
    setContext(std::nullopt, std::nullopt);
    updateRows();
    // The list styles its scroll bar in setEnvironment() and not in its constructor, so this call
    // is needed although the children were built with the same environment.
    setEnvironment(env);
    NotificationCenter::defaultCenter().observe(QString::fromLatin1(L10n::languageChanged), this, [this] { retranslate(); });
}

void FilesSection::retranslate()
{
    const auto locale = L10n::locale();
    m_header->setTitle(L10n::t("Files", locale));
    m_refresh->setHelp(L10n::t("Refresh Files", locale));
    // The preparing text was stored already translated, so it is carried over into the new
    // language; the button's own texts are made afresh from the stored status. Row menus need
    // nothing here, as they read the language when they open.
    setContext(m_contextStatus, m_preparing ? std::optional(L10n::retranslated(*m_preparing, locale)) : std::nullopt);
}

FilesSection::~FilesSection()
{
    // Qt would cut these in the QObject destructor, after the section's members are gone; cutting
    // them first keeps a late signal from the tree out of updateRows().
    for (const QMetaObject::Connection &connection : m_connections)
        disconnect(connection);
}

void FilesSection::setContext(const std::optional<ProjectContext::Status> &status,
                              const std::optional<QString> &preparing)
{
    // Both inputs are kept so that retranslate() can run the same step again in another language.
    m_contextStatus = status;
    m_preparing = preparing;
    const ContextButton button = contextButton(status, preparing);
    m_context->setText(button.label);
    m_context->setToolTip(button.help);
    m_context->setEnabled(button.enabled);
    // Labels differ in width, so the header's layout has to ask the button for its size again.
    m_context->updateGeometry();
}

void FilesSection::setActiveFile(const std::optional<QString> &path)
{
    m_list->setActiveFile(path);
}

void FilesSection::setColors(const ConsoleColors &colors)
{
    m_colors = colors;
    m_list->setColors(colors);
}

void FilesSection::setEnvironment(const ViewEnvironment &env)
{
    m_env = env;
    pushEnvironment(m_header, env);
    m_list->setEnvironment(env);
}

void FilesSection::updateRows()
{
    // If the tree is gone the list keeps the rows it last had.
    if (m_files)
        m_list->setRows(m_files->visibleRows());
}

#include "moc_FilesSection.cpp"
