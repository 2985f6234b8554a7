/*
 * Draws the editor view with text, notices, a loading state and single frames of its animations,
 * one sheet per colour mode. Files are written to a temporary folder and read by real
 * EditorModels; pump() handles events until a model or view is ready. A new view is built over the
 * model for each picture, prepared through the model or its widgets, and painted by render().
 * Animations follow the manual clock, so a frame is chosen by stepping it, while file reading runs
 * in real time.
 */
#include "EditorViewGallery.h"
#include "Sheet.h"

#include "ConsoleKit/AppearanceSettings.h"
#include "ConsoleKit/ConsoleTheme.h"
#include "Console/Editor/EditorModel.h"
#include "Console/Editor/Views/CodeFindBar.h"
#include "Console/Editor/Views/CodeView.h"
#include "Console/Editor/Views/EditorView.h"
#include "Console/Editor/Views/GoToLineField.h"
#include "ConsoleKit/Views/ConsoleColors.h"
#include "DesignSystem/ManualAnimationDriver.h"
#include "ConsoleKit/Views/ConsoleThemeColors.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextBlock>

#include <memory>

namespace EditorViewGallery {
namespace {

const char cppSample[] = R"(#include <vector>

// The sum of the even numbers.
int evenSum(const std::vector<int> &numbers) {
    int sum = 0;
    for (int n : numbers) {
        if (n % 2 == 0) { sum += n; }
    }
    return sum;
}
)";

const char pythonSample[] = R"(def greet(name):
    """Says hello."""
    return f"Hello, {name}!"


print(greet("world"))
)";

// Waits in real time, for at most about five seconds, and then returns whether or not the
// condition holds; callers draw what is there. The last call handles events queued while the
// condition was becoming true.
void pump(const std::function<bool()> &done)
{
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    QCoreApplication::processEvents();
}

QImage render(QWidget &view, const QColor &background, bool settle = true)
{
    view.move(20000, 20000);
    view.show();
    // Handling one event can queue another, so a few rounds are run. With settle false none are,
    // and the view is drawn as it stands right after show().
    for (int i = 0; settle && i < 5; ++i)
        QCoreApplication::processEvents();
    QImage image(view.size() * sheetScale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(sheetScale);
    image.fill(background);
    {
        QPainter painter(&image);
        // Leaving out DrawWindowBackground keeps Qt from painting the widget's own window
        // background, so the colour filled in above shows through.
        view.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    }
    view.hide();
    return image;
}

std::vector<ShotRow> rows(bool dark, const QString &folder, ManualAnimationDriver &clock)
{
    // The theme reads the stored appearance: store the mode this sheet shows.
    AppearanceSettings stored = AppearanceSettings::defaults();
    stored.mode = dark ? QStringLiteral("dark") : QStringLiteral("light");
    // Saved before the theme is built, as the theme reads it. This overwrites the stored
    // appearance, so the caller first points the data folder at a temporary one.
    AppearanceSettings::save(stored);
    // The system's answer is fixed to the sheet's mode too, so the desktop's own setting cannot
    // change the colours.
    ConsoleTheme theme({.systemIsDark = [dark] { return dark; }, .publishHostColors = {}});
    ViewEnvironment env;
    env.colorScheme = dark ? ColorScheme::dark : ColorScheme::light;
    env.chromePalette = ConsoleThemeColors::chrome(theme);
    const QColor background = env.chromePalette.window;

    // Returns the full path, ready for opened(). The dark and light passes share the folder, so a
    // file left by the first pass is cut to nothing and written again.
    const auto write = [&](const QString &name, const QByteArray &bytes) {
        QFile file(QDir(folder).filePath(name));
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(bytes);
        return file.fileName();
    };
    // Returns once the content is no longer loading. A failed read counts as well, which is how
    // the missing file below comes back as a model to draw.
    const auto opened = [&](const QString &path) {
        auto model = std::make_unique<EditorModel>(path, folder, std::nullopt);
        pump([&] { return model->content().kind != EditorModel::Content::Kind::loading; });
        return model;
    };
    const auto shot = [&](EditorModel &model, const QSize &size, const std::function<void(EditorView &)> &prepare) {
        EditorView view(model, theme, true, {}, env);
        view.resize(size);
        view.move(20000, 20000);
        view.show();
        // Content without a code view, such as a notice, has nothing more to wait for. Otherwise
        // the generation must rise above 0 before the view is prepared and drawn.
        pump([&] { return view.codeView() == nullptr || view.codeView()->generation() > 0; });
        if (prepare)
            prepare(view);
        return render(view, background);
    };
    // Lines count from 1 but text blocks from 0, hence the minus one. The columns count from 0 and
    // the end is not included: 4 to 11 on "int evenSum(" selects the seven letters of evenSum.
    const auto select = [](EditorView &view, int line, int from, int to) {
        const QTextBlock block = view.codeView()->document()->findBlockByNumber(line - 1);
        QTextCursor cursor(block);
        cursor.setPosition(block.position() + from);
        cursor.setPosition(block.position() + to, QTextCursor::KeepAnchor);
        view.codeView()->setTextCursor(cursor);
    };

    std::vector<ShotRow> result;
    auto cpp = opened(write(QStringLiteral("even.cpp"), cppSample));
    auto python = opened(write(QStringLiteral("greet.py"), QByteArray(pythonSample).replace("\n", "\r\n")));
    result.push_back(
        {QStringLiteral("Text"),
         {{QStringLiteral("C++, a word selected"), shot(*cpp, QSize(560, 260), [&](EditorView &v) { select(v, 4, 4, 11); })},
          {QStringLiteral("Python (CRLF), go to line open"), shot(*python, QSize(560, 260), [&](EditorView &v) {
               // Shown through the model, not the view; the view follows it. The 200 ms stepped
               // afterwards are more than the 150 ms the field takes to come in, so it is drawn at
               // rest.
               v.model()->setGoToLineShown(true);
               // It fades and slides in first.
               clock.step(0);
               clock.step(200);
           })},
          {QStringLiteral("C++, finding \"sum\""), shot(*cpp, QSize(560, 260), [&](EditorView &v) {
               v.model()->find(EditorFind::show);
               auto *field = v.findChild<CodeFindBar *>()->findField();
               // Qt sends textEdited only for a user's typing and not for setText(), so the signal
               // is sent by hand to act as if the word had been typed.
               field->setText(QStringLiteral("sum"));
               emit field->textEdited(field->text());
           })}}});

    // Motion: the go-to-line field comes in (fading, sliding 6 points down, ease-out over 0.15 s;
    // only shown with reduced motion) and go to line flashes its line.
    const auto fieldFrame = [&](bool reduce, int ms) {
        ViewEnvironment moving = env;
        moving.accessibilityReduceMotion = reduce;
        EditorView view(*python, theme, true, {}, moving);
        view.resize(560, 120);
        view.move(20000, 20000);
        view.show();
        pump([&] { return view.codeView() && view.codeView()->generation() > 0; });
        python->setGoToLineShown(true);
        // The step of 0 comes before the timed one, so the animation has begun when the clock
        // moves on by ms. At 40 the field is still on its way; at 150 it has arrived.
        clock.step(0);
        clock.step(ms);
        QImage image = render(view, background);
        // All the frames share the one Python model, so the field is hidden again and the clock
        // run on before the next frame shows it anew.
        python->setGoToLineShown(false);
        clock.step(0);
        clock.step(300);
        return image;
    };
    std::vector<Shot> fieldFrames;
    for (const int ms : {0, 40, 80, 150})
        fieldFrames.push_back({QStringLiteral("go to line, %1 ms").arg(ms), fieldFrame(false, ms)});
    fieldFrames.push_back({QStringLiteral("reduced motion, 0 ms"), fieldFrame(true, 0)});
    result.push_back({QStringLiteral("Motion"), std::move(fieldFrames)});
    std::vector<Shot> flashFrames;
    for (const int ms : {0, 300, 600, 800}) {
        flashFrames.push_back({QStringLiteral("line 7 flashes, %1 ms").arg(ms), shot(*cpp, QSize(420, 200), [&](EditorView &v) {
                                   // Called once the view is up and its text is ready, since
                                   // shot() waits before it runs this. Each frame has its own
                                   // view, so its flash starts from the beginning.
                                   v.model()->goTo(7);
                                   clock.step(0);
                                   clock.step(ms);
                               })});
    }
    result.push_back({QStringLiteral("Go to line"), std::move(flashFrames)});

    // This file is never written, so reading it fails.
    auto failed = opened(QDir(folder).filePath(QStringLiteral("missing.txt")));
    // The length is given because the first byte is zero; without it the array would end there and
    // be empty.
    auto binary = opened(write(QStringLiteral("data.bin"), QByteArray("\x00\x01\x02", 3)));
    auto image = opened(write(QStringLiteral("logo.png"), "png"));
    // One character past the limit on a single line, the shortest text that is over it. Were the
    // limit 10, this would be 11 letters.
    auto minified = opened(write(QStringLiteral("bundle.min.js"), QByteArray(EditorModel::longestLineUnits + 1, 'x')));
    result.push_back({QStringLiteral("Other content"),
                      {{QStringLiteral("failure"), shot(*failed, QSize(360, 220), {})},
                       {QStringLiteral("a line too long"), shot(*minified, QSize(360, 220), {})},
                       {QStringLiteral("binary notice"), shot(*binary, QSize(360, 220), {})},
                       {QStringLiteral("media, no viewer yet"), shot(*image, QSize(360, 220), {})}}});
    // Built directly, because opened() would wait until loading was over. No events are handled
    // between here and the drawing.
    EditorModel loading(QDir(folder).filePath(QStringLiteral("even.cpp")), folder, std::nullopt);
    {
        EditorView view(loading, theme, true, {}, env);
        view.resize(360, 120);
        // Drawn before the first read can end.
        result.push_back({QStringLiteral("Loading"), {{QStringLiteral("loading"), render(view, background, false)}}});
    }
    return result;
}

} // namespace
} // namespace EditorViewGallery

void writeEditorViewSheets(const QString &folder, ManualAnimationDriver &clock)
{
    // Both folders are declared outside the loop, so they last for the two passes and are removed
    // when the function returns.
    QTemporaryDir files;
    QTemporaryDir userData;
    const QByteArray previous = qgetenv("QUIB_USER_DATA_DIR");
    // This has to come before rows(), which stores an appearance for each mode.
    qputenv("QUIB_USER_DATA_DIR", userData.path().toUtf8());
    for (bool dark : {true, false}) {
        const ChromePalette palette = ConsoleThemeColors::chrome(ConsoleColors::preview(dark), false);
        writeImageSheet(QDir(folder).filePath(dark ? QStringLiteral("editor-view-dark.png")
                                                   : QStringLiteral("editor-view-light.png")),
                        EditorViewGallery::rows(dark, files.path(), clock), palette.window, palette.ink,
                        sheetScale);
    }
    // A variable that was set but empty is treated like one that was not set, and is removed.
    if (previous.isEmpty())
        qunsetenv("QUIB_USER_DATA_DIR");
    else
        qputenv("QUIB_USER_DATA_DIR", previous);
}
