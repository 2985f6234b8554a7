/*
 * Renders one skills panel per colour scheme in three situations and lays the pictures out on a
 * dark and a light sheet. The process environment is pointed at a temporary home and fixture files
 * are written there first, and then one model is built and shared by both passes. Because the
 * model keeps its query and category between pictures, each picture sets the ones it needs. Work
 * that finishes later is waited for by turning the event loop until a condition holds or a time
 * limit passes, after which the code goes on either way.
 */
#include "SkillsPanelGallery.h"
#include "Sheet.h"

#include "ConsoleKit/Views/ConsoleColors.h"
#include "ConsoleKit/Views/ConsoleThemeColors.h"
#include "DesignSystem/Views/EnvironmentReceiver.h"
#include "Platform/Log.h"
#include "Platform/SharedTask.h"
#include "Platform/UserDefaults.h"
#include "Skills/Model/SkillsModel.h"
#include "Skills/Views/RepositoryForm.h"
#include "Skills/Views/SkillsPanel.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QTemporaryDir>

#include <map>
#include <optional>

namespace SkillsPanelGallery {
namespace {

using namespace std::chrono_literals;

// Creates the missing parent folders first, since opening a file for writing does not create them.
// A file that cannot be opened is left out without a message.
void write(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(content);
}

// Points the skill machinery at `home` while it lives, so the sheet shows the same whatever
// the developer has installed; puts the environment back afterwards.
class ScratchEnvironment
{
public:
    explicit ScratchEnvironment(const QString &home)
    {
        set("HOME", home);
        set("PATH", home + QStringLiteral("/bin"));
        set("CLAUDE_CONFIG_DIR", home + QStringLiteral("/.claude"));
        set("CODEX_HOME", home + QStringLiteral("/.codex"));
        set("QUIB_USER_DATA_DIR", home + QStringLiteral("/data"));
        set("XDG_STATE_HOME", std::nullopt);
    }
    ~ScratchEnvironment()
    {
        // A variable that was not set before is unset again instead of becoming an empty string,
        // because the two differ for code that asks whether it is set.
        for (const auto &[name, value] : m_saved) {
            if (value)
                qputenv(name.constData(), *value);
            else
                qunsetenv(name.constData());
        }
    }

private:
    void set(const char *name, const std::optional<QString> &value)
    {
        // The old value is read before the new one goes in. Setting the same name twice would save
        // the scratch value as the old one, so the constructor sets each name once.
        m_saved[name] = qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt;
        if (value)
            qputenv(name, QFile::encodeName(*value));
        else
            qunsetenv(name);
    }
    std::map<QByteArray, std::optional<QByteArray>> m_saved;
};

QImage render(QWidget &widget, const QColor &background)
{
    // The image has sheetScale times the widget's pixels on each side, and the ratio lets the
    // painter go on working in the widget's own coordinates.
    QImage image(widget.size() * sheetScale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(sheetScale);
    image.fill(background);
    QPainter painter(&image);
    // Without the flag for the window background, the widget's own backdrop is not drawn and the
    // colour filled in above shows through.
    widget.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The condition is tested before the first turn, so one that already holds costs no wait. The ten
// turns at the end run in either case and deliver what the last change has queued, such as layout
// and repaint events.
void pump(const std::function<bool()> &done)
{
    const QDeadlineTimer deadline(20s);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    for (int turn = 0; turn < 10; ++turn)
        QCoreApplication::processEvents();
}

std::vector<ShotRow> rows(SkillsModel &model, bool dark)
{
    const ConsoleColors colors = ConsoleColors::preview(dark);
    ViewEnvironment env;
    env.colorScheme = dark ? ColorScheme::dark : ColorScheme::light;
    env.chromePalette = ConsoleThemeColors::chrome(colors, false);
    env.accessibilityReduceMotion = true;

    model.setQuery(QString());
    model.setCategory(QStringLiteral("token-saver"));
    SkillsPanel panel(model, colors);
    panel.setEnvironment(env);
    panel.resize(360, 1000);
    panel.move(20000, 20000);
    panel.show();
    // Both halves are needed: a model that has not begun to load is not loading either, and one
    // with some entries may still be fetching more.
    pump([&] { return !model.entries().isEmpty() && !model.loading(); });
    const QImage category = render(panel, env.chromePalette.window);

    model.setQuery(QStringLiteral("security"));
    // The condition holds at once, so this runs just the ten closing turns, enough for the panel
    // to take in the new query.
    pump([] { return true; });
    const QImage search = render(panel, env.chromePalette.window);

    model.setQuery(QString());
    model.setCategory(QStringLiteral("custom"));
    // The form is looked up after the panel has had time to react to the category. It can still be
    // null when the time runs out, hence the check below.
    pump([&] { return panel.repositoryForm() != nullptr; });
    RepositoryForm *form = panel.repositoryForm();
    if (form) {
        // The address has an owner but no repository name, which makes add() end in the error that
        // the picture is about.
        form->addressField()->setText(QStringLiteral("github.com/only-an-owner"));
        form->add();
        pump([&] { return form->error().has_value(); });
    }
    const QImage custom = render(panel, env.chromePalette.window);
    panel.hide();
    return {{QStringLiteral("Skills"),
             {{QStringLiteral("Token Saver; Caveman for Claude Code only"), category},
              {QStringLiteral("search \"security\" across the categories"), search},
              {QStringLiteral("My Skills: a saved repository, the form with an error"), custom}}}};
}

} // namespace
} // namespace SkillsPanelGallery

void writeSkillsPanelSheets(const QString &folder)
{
    using namespace SkillsPanelGallery;
    // The order of these locals matters, as they are destroyed in reverse: the model goes first,
    // then the environment is put back, and the folder is deleted last.
    QTemporaryDir scratch;
    const QString home = scratch.filePath(QStringLiteral("home"));
    QDir().mkpath(home + QStringLiteral("/bin"));
    ScratchEnvironment environment(home);
    // The skill lies under Claude's folder and not under Codex's, which gives the "Claude Code
    // only" state named in the caption.
    write(home + QStringLiteral("/.claude/skills/caveman/SKILL.md"), "---\nname: caveman\n---\n");
    write(home + QStringLiteral("/.agents/.skill-lock.json"),
          R"({"skills": {"caveman": {"source": "JuliusBrussee/caveman"}}})");
    UserDefaults defaults(scratch.filePath(QStringLiteral("defaults.json")));
    SkillsModel model({.defaults = &defaults, .agents = [] {
                           return QList<SkillCatalog::Agent>{SkillCatalog::Agent::claude, SkillCatalog::Agent::codex};
                       }});
    // A saved repository for "My Skills".
    model.setCategory(QStringLiteral("custom"));
    bool added = false;
    Async::spawn(&model, Log::console(), [&]() -> QCoro::Task<void> {
        co_await model.addRepository(QStringLiteral("https://github.com/example-owner/team-skills"));
        added = true;
    });
    // Waiting for the toast to go as well keeps it out of the first picture.
    pump([&] { return added && !model.toaster().current(); });
    for (bool dark : {true, false}) {
        const ChromePalette palette = ConsoleThemeColors::chrome(ConsoleColors::preview(dark), false);
        writeImageSheet(QDir(folder).filePath(dark ? QStringLiteral("skills-panel-dark.png")
                                                   : QStringLiteral("skills-panel-light.png")),
                        rows(model, dark), palette.window, palette.ink, sheetScale);
    }
}
