/*
 * Draws the diff viewer and the conflict resolver off screen and writes one sheet of pictures for
 * the dark scheme and one for the light. For each scheme a fresh GitModel is handed made-up diff
 * and conflict states, the views follow the model, and a picture is taken after each change; the
 * text selection alone is made with mouse events sent to the view. One viewer serves all the diff
 * shots, so what one shot sets up stays for the next until it is reset. The views live on the
 * stack and are lent to a popup surface for the length of a picture.
 */
#include "GitDialogsGallery.h"
#include "Sheet.h"

#include "ConsoleKit/Views/ConsoleColors.h"
#include "ConsoleKit/Views/ConsoleThemeColors.h"
#include "DesignSystem/Views/ChromeMenuSurface.h"
#include "Git/GitModel.h"
#include "Git/Views/GitConflictResolver.h"
#include "DesignSystem/Chrome.h"
#include "Git/Views/GitDiffLinesView.h"
#include "Git/Views/GitDiffViewer.h"
#include "Platform/UserDefaults.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMouseEvent>
#include <QScrollBar>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <algorithm>

namespace GitDialogsGallery {
namespace {

// Two hunks: the first replaces one line, the second replaces one and adds two. The shots below
// lean on this text: "toUpper" occurs on a single line, which the drag looks for, and "paths"
// occurs in both hunks, so the search has matches in each. Changing the wording means checking
// both.
const char fileDiff[] = "diff --git a/Sources/report.cpp b/Sources/report.cpp\n"
                        "index 3f2a1c4..9b8e7d0 100644\n"
                        "--- a/Sources/report.cpp\n"
                        "+++ b/Sources/report.cpp\n"
                        "@@ -12,7 +12,7 @@ int Report::count() const\n"
                        " {\n"
                        "     int lines = 0;\n"
                        "-    for (const QString &path : m_paths)\n"
                        "+    for (const QString &path : std::as_const(m_paths))\n"
                        "         lines += countLines(path);\n"
                        "     return lines;\n"
                        " }\n"
                        "@@ -40,6 +40,8 @@ void Report::show()\n"
                        " void Report::show()\n"
                        " {\n"
                        "-    print(title());\n"
                        "+    print(title().toUpper());\n"
                        "+    if (m_paths.isEmpty())\n"
                        "+        return;\n"
                        "     for (const QString &path : m_paths)\n"
                        "         print(path);\n"
                        " }\n"
                        "\\ No newline at end of file\n";

// Encodes a test picture in memory: a filled background with a white ellipse inset by a quarter on
// every side. For 64 by 48 the insets are 16 and 12, which leaves an ellipse 32 wide and 24 high.
QByteArray png(const QColor &fill, QSize size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(fill);
    QPainter painter(&image);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRect(QPoint(), size).adjusted(size.width() / 4, size.height() / 4, -size.width() / 4,
                                                         -size.height() / 4));
    // The painter has to let go of the image before the image is encoded.
    painter.end();
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return data;
}

// The dialog on its popup surface, as the overlay shows it: the content at `size`, the
// surface's shadow around it.
QImage render(QWidget &content, QSize size, const ViewEnvironment &env)
{
    content.setFixedSize(size);
    ChromeMenuSurface surface(env);
    surface.setContent(&content);
    // The surface must really be shown to be laid out, so it is shown far outside the usual screen
    // area.
    surface.move(20000, 20000);
    surface.show();
    // Handling one event can post another, such as a layout request, so a single round may not
    // settle the surface.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    // The image has sheetScale times the pixels, and the device pixel ratio lets the painter go on
    // using the widget's own coordinates.
    QImage image(surface.size() * sheetScale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(sheetScale);
    image.fill(env.chromePalette.window);
    {
        // The inner scope ends the painter before the image is returned.
        QPainter painter(&image);
        surface.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    }
    surface.hide();
    // A Qt parent deletes its children, and the content belongs to the caller, so it is taken back
    // before the surface is destroyed. This is also what lets one viewer be rendered again and
    // again.
    content.setParent(nullptr);
    return image;
}

// Fills in just what the shots need; the status is "M" for the text file and the picture alike.
GitFile file(GitFile::Section section, const QString &path)
{
    GitFile result;
    result.path = path;
    result.status = QStringLiteral("M");
    result.section = section;
    return result;
}

// Makes the rows of one scheme. The folder, the defaults and the model are declared in the order
// they depend on each other, and the views sit in inner blocks, so they are destroyed before the
// model they refer to.
std::vector<ShotRow> rows(bool dark)
{
    const ConsoleColors colors = ConsoleColors::preview(dark);
    ViewEnvironment env;
    env.colorScheme = dark ? ColorScheme::dark : ColorScheme::light;
    env.chromePalette = ConsoleThemeColors::chrome(colors, false);
    QTemporaryDir folder;
    UserDefaults defaults(folder.filePath(QStringLiteral("defaults.json")));
    // No project is set on this model; what the views show comes from the states set below.
    GitModel model(Async::Clock::system(), &defaults);
    const QSize size(900, 520);
    const GitFile report = file(GitFile::Section::unstaged, QStringLiteral("Sources/report.cpp"));

    std::vector<ShotRow> result;
    {
        // The closing 1 is the chosen hunk counted from zero, hence the second one in the shot's
        // label.
        model.setDiff(GitDiffState{GitDiffState::File{report}, report.name(), report.path,
                                   GitDiffState::Text{GitDiff(QString::fromUtf8(fileDiff))}, 1});
        GitDiffViewer viewer(model, colors, env);
        const QImage chosen = render(viewer, size, env);
        // A drag over "title().toUpper()" on its added line selects just that.
        {
            // render() gave the viewer back without a parent, so it is shown as a window of its
            // own; the drag needs a laid-out viewport to aim at.
            viewer.setFixedSize(size);
            viewer.move(20000, 20000);
            viewer.show();
            QCoreApplication::processEvents();
            GitDiffLinesView *lines = viewer.lines();
            const QList<GitDiff::Line> &kept = lines->cache().lines;
            const auto upper = std::find_if(kept.begin(), kept.end(), [](const GitDiff::Line &line) {
                return line.content.contains(QLatin1String("toUpper"));
            });
            if (lines && upper != kept.end()) {
                const qsizetype row = upper - kept.begin();
                // Aims at the middle of the row, then takes off the scroll offset to get viewport
                // coordinates. With rows 18 high, row 3 lies 3.5 * 18 = 63 below the top padding.
                const int y = int(GitDiffLines::verticalPadding + (double(row) + 0.5) * lines->rowHeight()) -
                              lines->verticalScrollBar()->value();
                const auto x = [&](qsizetype column) {
                    // Columns are cells of one fixed width after the gutter; the extra pixel puts
                    // the point just inside the cell, so rounding down cannot land in the one
                    // before.
                    return int(GitDiffLines::gutterWidth + column * ChromeFont::monoCellWidth() + 1);
                };
                const qsizetype start = upper->content.indexOf(QLatin1String("title"));
                // Follows Qt's convention for mouse events: a move names no button but lists the
                // held one, and a release names the button but no longer lists it.
                const auto send = [&](QEvent::Type type, int column, Qt::MouseButton button, Qt::MouseButtons held) {
                    const QPointF at(x(column), y);
                    QMouseEvent event(type, at, lines->viewport()->mapToGlobal(at), button, held, Qt::NoModifier);
                    QCoreApplication::sendEvent(lines->viewport(), &event);
                };
                send(QEvent::MouseButtonPress, int(start), Qt::LeftButton, Qt::LeftButton);
                // "title().toUpper()" is 17 characters long, so the drag ends just past its
                // closing bracket.
                send(QEvent::MouseMove, int(start + 17), Qt::NoButton, Qt::LeftButton);
                send(QEvent::MouseButtonRelease, int(start + 17), Qt::LeftButton, Qt::NoButton);
            }
            // As render() leaves it: without a parent, not hidden on purpose.
            viewer.setParent(nullptr);
        }
        const QImage selected = render(viewer, size, env);
        model.setDiffSearch(QStringLiteral("paths"));
        model.setDiffHidesContext(true);
        const QImage searched = render(viewer, size, env);
        // The viewer and model are used again for the commit, so the search and the hidden context
        // are undone first.
        model.setDiffSearch(QString());
        model.setDiffHidesContext(false);
        model.setDiff(GitDiffState{GitDiffState::Commit{QStringLiteral("9b8e7d0")}, QStringLiteral("Show the title in capitals"),
                                   QStringLiteral("9b8e7d0 \u00b7 Test Person \u00b7 2 hours ago"),
                                   GitDiffState::Text{GitDiff(QString::fromUtf8(fileDiff))}, 0});
        const QImage commit = render(viewer, size, env);
        model.setDiff(GitDiffState{GitDiffState::File{file(GitFile::Section::staged, QStringLiteral("Resources/logo.png"))},
                                   QStringLiteral("logo.png"), QStringLiteral("Resources/logo.png"),
                                   GitDiffState::Image{png(QColor(40, 110, 200), {64, 48}), png(QColor(200, 90, 40), {48, 48}),
                                                       2480, 1910},
                                   0});
        // The pictures decode on a pool thread.
        const QDeadlineTimer decoding(10000);
        // With no picture widgets in the viewer all_of is true, and the wait ends at once.
        const auto decoded = [&] {
            const QList<GitDiffImage *> sides = viewer.findChildren<GitDiffImage *>();
            return std::all_of(sides.begin(), sides.end(), [](GitDiffImage *side) { return side->isDecoded(); });
        };
        // Keeps the event loop turning while the pictures decode. After ten seconds the shot is
        // taken with whatever is there.
        while (!decoded() && !decoding.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
        const QImage image = render(viewer, size, env);
        model.setDiff(std::nullopt);
        result.push_back({QStringLiteral("Diff viewer"),
                          {{QStringLiteral("file diff, second hunk chosen"), chosen},
                           {QStringLiteral("text selected within a line"), selected},
                           {QStringLiteral("searched \"paths\", context hidden"), searched},
                           {QStringLiteral("a commit"), commit},
                           {QStringLiteral("an image, before and after"), image}}});
    }
    {
        // The flag at the end tells whether the versions have been read; false with empty texts
        // gives the loading picture.
        model.setConflict(GitConflictState{QStringLiteral("Sources/report.cpp"), {}, {}, {}, {}, false});
        GitConflictResolver resolver(model, colors, env);
        const QImage loading = render(resolver, size, env);
        // The second and third texts are the two sides that appear between the markers of the last
        // one, so the four have to be changed together.
        model.setConflict(GitConflictState{
            QStringLiteral("Sources/report.cpp"), QStringLiteral("print(title());\nreturn;\n"),
            QStringLiteral("print(title().toUpper());\nreturn;\n"), QStringLiteral("print(heading());\nreturn;\n"),
            QStringLiteral("<<<<<<< HEAD\nprint(title().toUpper());\n=======\nprint(heading());\n>>>>>>> other\nreturn;\n"),
            true});
        const QImage loaded = render(resolver, size, env);
        model.setConflict(std::nullopt);
        result.push_back({QStringLiteral("Conflict resolver"),
                          {{QStringLiteral("loading"), loading}, {QStringLiteral("three versions and the text to write"), loaded}}});
    }
    return result;
}

} // namespace
} // namespace GitDialogsGallery

void writeGitDialogSheets(const QString &folder)
{
    // rows() returns pictures alone, so the sheet's background and ink are worked out again here
    // from the same preview colours.
    for (bool dark : {true, false}) {
        const ChromePalette palette = ConsoleThemeColors::chrome(ConsoleColors::preview(dark), false);
        writeImageSheet(QDir(folder).filePath(dark ? QStringLiteral("git-dialogs-dark.png")
                                                   : QStringLiteral("git-dialogs-light.png")),
                        GitDialogsGallery::rows(dark), palette.window, palette.ink, sheetScale);
    }
}
