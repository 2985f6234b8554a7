#pragma once

#include "Console/State/ProjectContext.h"
#include "ConsoleKit/Views/ConsoleColors.h"
#include "DesignSystem/Views/ChromeRow.h"
#include "DesignSystem/Views/EnvironmentReceiver.h"
#include "Files/FileTreeModel.h"
#include "Support/ShellEscape.h"
#include "Platform/Clock.h"

#include <QPointer>
#include <QScrollArea>
#include <QWidget>

#include <functional>
#include <map>
#include <optional>
#include <vector>

class ChromeAsyncButton;
class ChromeButton;
class ConsoleQuestions;
class QMenu;
class SidebarHeader;
class TerminalSessionStore;
class Toaster;

// What the files section asks of the console model. The console window fills them in.
struct FilesSectionActions
{
    std::function<void()> prepareContext = [] {};
    std::function<void()> refreshContext = [] {};
    // Opens a project file in an editor tab.
    std::function<void(const QString &path)> openFile = [](const QString &) {};
    // The names of the files at `path`, or inside the folder `path`, whose tabs hold unsaved edits.
    std::function<QStringList(const QString &path)> unsavedIn = [](const QString &) { return QStringList(); };
};

// What the section needs of the console, beside the file tree. Not owned; any may be null.
struct FilesSectionPlaces
{
    TerminalSessionStore *terminals = nullptr;
    Toaster *toaster = nullptr;
    ConsoleQuestions *questions = nullptr;
};

// The icon group of a file row: the disclosure chevron (folders only, turned down while open)
// and the item's symbol.
struct FileRowIcon
{
    static constexpr double chevronPoints = 10;
    static constexpr double chevronWidth = 10;
    static constexpr double spacing = 4;
    static constexpr double symbolWidth = 16;
    static constexpr double symbolPoints = 12; // the body font's size

    QString symbol;
    QColor symbolColour;
    double chevronRotation = 0; // degrees clockwise
    double chevronOpacity = 0;
    QColor chevronColour;

    bool operator==(const FileRowIcon &) const = default;
    void paint(QPainter &painter, const QRectF &box) const;
};

// One entry of the project's file tree: a dense row, indented by its depth, that opens its file
// or its folder, with the entry's path relative to the project as its tooltip, a context menu
// and the file as a drag.
class FileRow : public ChromeRow
{
    Q_OBJECT
public:
    static constexpr double indentPerLevel = 12;
    static constexpr int deepestIndent = 8;
    static constexpr double iconGroupWidth = 30;

    // The symbol of a file by its extension, letter case aside.
    static QString symbol(const FileNode &node);
    static double indentFor(int depth);
    static FileRowIcon iconLook(const FileNode &node, bool expanded, const ChromePalette &palette,
                                const ConsoleColors &colors);
    // The folder a terminal opens in: a folder itself, a file's folder.
    static QString terminalFolder(const FileNode &node);
    // "cd" and the folder quoted as one literal word for the shell that reads it.
    static QString cdCommand(const QString &folder, ShellEscape::Shell shell);

    FileRow(FileTreeModel &files, FileTreeModel::Row row, bool selected, FilesSectionActions *actions,
            FilesSectionPlaces places, const ConsoleColors &colors, const ViewEnvironment &env,
            QWidget *parent = nullptr);

    const FileNode &node() const { return m_row.node; }
    int depth() const { return m_row.depth; }
    // Moves the row to another entry (rows are reused while the list scrolls).
    void setRow(const FileTreeModel::Row &row, bool selected);
    void setColors(const ConsoleColors &colors);
    void setEnvironment(const ViewEnvironment &env) override;
    const FileRowIcon &presentedIcon() const { return m_icon; }

    // The context menu; the caller owns it.
    QMenu *menu(QWidget *parent = nullptr);
    // Asks for a name; calls `then` with the answer trimmed of spaces and tabs unless the user
    // cancelled or left nothing.
    void ask(const QString &title, const QString &placeholder, const QString &initial,
             const std::function<void(const QString &)> &then);
    // Types the cd command into the active terminal unless an agent runs there; else opens a
    // new terminal that runs it.
    void cdToDirectory();
    void openInNewTerminal();

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void activate();
    void applyIcon();
    void toast(const QString &text, bool success);

    QPointer<FileTreeModel> m_files;
    FileTreeModel::Row m_row;
    FilesSectionActions *m_actions; // Not owned: the section's.
    FilesSectionPlaces m_places;
    ConsoleColors m_colors;
    FileRowIcon m_icon;
    QWidget *m_iconView;
    QPoint m_pressAt;
    bool m_pressed = false;
};

// The scrolling list of the tree's visible rows. Rows are made only for the part in view and
// reused as it scrolls, so a folder of thousands of entries costs what the screen shows.
class FileList : public QScrollArea
{
    Q_OBJECT
public:
    static constexpr double sideInset = 8;
    static constexpr double bottomInset = 12;
    static constexpr double rowSpacing = 1;

    FileList(FileTreeModel &files, FilesSectionActions *actions, FilesSectionPlaces places, const ConsoleColors &colors,
             const ViewEnvironment &env, QWidget *parent = nullptr);

    void setRows(QList<FileTreeModel::Row> rows);
    const QList<FileTreeModel::Row> &rows() const { return m_rows; }
    void setActiveFile(const std::optional<QString> &path);
    void setColors(const ConsoleColors &colors);
    void setEnvironment(const ViewEnvironment &env);
    // The rows made now, top to bottom.
    QList<FileRow *> shownRows() const;
    FileRow *rowFor(const QString &path) const;
    double rowHeight() const { return m_rowHeight; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void layoutRows();

    FileTreeModel &m_files;
    FilesSectionActions *m_actions;
    FilesSectionPlaces m_places;
    ConsoleColors m_colors;
    ViewEnvironment m_env;
    QWidget *m_canvas;
    QList<FileTreeModel::Row> m_rows;
    std::optional<QString> m_activeFile;
    double m_rowHeight = 0;
    std::map<QString, FileRow *> m_shown;
};

// The project files section of the console's sidebar: the "Files" header with the context
// button and the refresh button, and the project's tree below it. Main thread; the tree must
// outlive it.
class FilesSection : public QWidget, public EnvironmentReceiver
{
    Q_OBJECT
public:
    FilesSection(FileTreeModel &files, FilesSectionActions actions, FilesSectionPlaces places,
                 const ConsoleColors &colors, const ViewEnvironment &env = {}, QWidget *parent = nullptr,
                 Async::Clock &clock = Async::Clock::system());
    ~FilesSection() override;

    // What the context button shows and whether it is available.
    struct ContextButton
    {
        QString label;
        QString help;
        bool enabled = true;
        bool operator==(const ContextButton &) const = default;
    };
    static ContextButton contextButton(const std::optional<ProjectContext::Status> &status,
                                       const std::optional<QString> &preparing);

    void setContext(const std::optional<ProjectContext::Status> &status, const std::optional<QString> &preparing);
    // The file of the active editor tab, whose row is shown selected.
    void setActiveFile(const std::optional<QString> &path);
    void setColors(const ConsoleColors &colors);
    void setEnvironment(const ViewEnvironment &env) override;

    SidebarHeader *header() const { return m_header; }
    ChromeButton *contextButtonView() const { return m_context; }
    ChromeAsyncButton *refreshButton() const { return m_refresh; }
    FileList *list() const { return m_list; }

private:
    void updateRows();
    void retranslate();

    QPointer<FileTreeModel> m_files;
    FilesSectionActions m_actions;
    FilesSectionPlaces m_places;
    ConsoleColors m_colors;
    ViewEnvironment m_env;
    SidebarHeader *m_header;
    ChromeButton *m_context;
    ChromeAsyncButton *m_refresh;
    FileList *m_list;
    std::vector<QMetaObject::Connection> m_connections;
    // What the context button was last given, for a change of language.
    std::optional<ProjectContext::Status> m_contextStatus;
    std::optional<QString> m_preparing;
};
