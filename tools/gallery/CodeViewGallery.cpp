#include "CodeViewGallery.h"
#include "Sheet.h"

#include "ConsoleKit/AppearanceSettings.h"
#include "Console/Editor/CodeSyntax.h"
#include "Console/Editor/Views/CodeView.h"
#include "ConsoleKit/Views/ConsoleColors.h"
#include "ConsoleKit/Views/ConsoleThemeColors.h"

#include <QCoreApplication>
#include <QDir>
#include <QPainter>
#include <QTextBlock>

namespace CodeViewGallery {
namespace {

const char cppSample[] = R"(#include <string>

// Counts the lines of a text.
class LineCounter {
public:
    explicit LineCounter(std::string text) : m_text(std::move(text)) {}

    int count() const {
        int lines = 1;
        for (char c : m_text) {
            if (c == '\n') { ++lines; }
        }
        return lines;
    }

private:
    std::string m_text;
};
)";

const char pythonSample[] = R"(import sys


def count_lines(path):
    """How many lines the file holds."""
    with open(path, encoding="utf-8") as f:
        return sum(1 for _ in f)


class Report:
    def __init__(self, paths):
        self.paths = paths

    def show(self):
        for path in self.paths:
            print(f"{path}: {count_lines(path)}")


if __name__ == "__main__":
    Report(sys.argv[1:]).show()
)";

QImage render(CodeView &view, const QColor &background)
{
    view.move(20000, 20000);
    view.show();
    QCoreApplication::processEvents();
    QImage image(view.size() * sheetScale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(sheetScale);
    image.fill(background);
    {
        QPainter painter(&image);
        view.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    }
    view.hide();
    return image;
}

void settle(CodeView &view)
{
    bool done = false;
    const auto connection = QObject::connect(&view, &CodeView::analysisApplied, &view,
                                             [&](quint64 generation) { done = generation == view.generation(); });
    while (!done)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    QObject::disconnect(connection);
}

void caret(CodeView &view, int line, int column)
{
    QTextCursor cursor(view.document()->findBlockByNumber(line - 1));
    cursor.setPosition(cursor.position() + column);
    view.setTextCursor(cursor);
}

std::vector<ShotRow> rows(bool dark)
{
    AppearanceSettings settings = AppearanceSettings::defaults();
    settings.mode = dark ? QStringLiteral("dark") : QStringLiteral("light");
    const QMap<QString, QString> values = settings.variables(dark).values;
    const ChromePalette palette = ConsoleThemeColors::chrome(ConsoleColors::preview(dark), false);
    const CodeView::Colors colors = CodeView::Colors::fromTheme(values, palette.ink, palette.isLight);

    std::vector<ShotRow> result;
    {
        CodeView view;
        view.resize(620, 400);
        view.setColors(colors);
        view.setGrammar(CodeSyntax::grammar(QStringLiteral("counter.cpp")));
        view.load(QString::fromUtf8(cppSample));
        settle(view);
        CodeView::LineMarks marks;
        marks.changes.insert(9, CodeView::LineMark::modified);
        marks.changes.insert(10, CodeView::LineMark::added);
        marks.changes.insert(11, CodeView::LineMark::added);
        marks.deletedAfter.insert(16);
        view.setLineMarks(marks);
        caret(view, 10, 31); // after the loop's "{"
        const QImage open = render(view, colors.background);
        caret(view, 11, 14);
        view.foldAtCaret();
        caret(view, 8, 10);
        result.push_back({QStringLiteral("C++"),
                          {{QStringLiteral("change bars, bracket pair at the caret"), open},
                           {QStringLiteral("the loop folded"), render(view, colors.background)}}});
    }
    {
        CodeView view;
        view.resize(620, 420);
        view.setColors(colors);
        view.setGrammar(CodeSyntax::grammar(QStringLiteral("report.py")));
        view.load(QString::fromUtf8(pythonSample));
        settle(view);
        caret(view, 4, 4);
        const QImage plain = render(view, colors.background);
        caret(view, 11, 10);
        view.foldAtCaret();
        view.setWrap(false);
        result.push_back({QStringLiteral("Python"),
                          {{QStringLiteral("coloured"), plain},
                           {QStringLiteral("__init__ folded"), render(view, colors.background)}}});
    }
    return result;
}

} // namespace
} // namespace CodeViewGallery

void writeCodeViewSheets(const QString &folder)
{
    for (bool dark : {true, false}) {
        const ChromePalette palette = ConsoleThemeColors::chrome(ConsoleColors::preview(dark), false);
        writeImageSheet(QDir(folder).filePath(dark ? QStringLiteral("code-view-dark.png")
                                                   : QStringLiteral("code-view-light.png")),
                        CodeViewGallery::rows(dark), palette.window, palette.ink, sheetScale);
    }
}
