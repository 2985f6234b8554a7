// What a user sees goes through the tables. Every card of the gallery, the tray's menu and
// tooltip and every settings pane are drawn in each language, and the texts painted are
// collected. Two checks:
// - a painted text that is an English source of the tables whose translation differs was
//   painted without passing through them (every language);
// - a text cut short with "…", at its end or in its middle, that is a translation of the
//   tables (the console's sidebar, prompts, git and skills panels and the settings sidebar:
//   their names are the test's own and short, so only a cut label ends so);
// - in a language not written in Latin letters, an English word in a painted text must come
//   from the tables' own translations (brand names, units they keep) or from the reading
//   itself (a provider's or a model's name, a label the vendor sent); any other English word
//   is a text built past the tables ("1 model loaded", "in 3 yr.", an error's what()).
#include "App/Views/TrayController.h"
#include "Console/State/AITool.h"
#include "Console/State/AITools.h"
#include "ConsoleKit/ConsoleColor.h"
#include "Console/State/SavedPrompts.h"
#include "ConsoleKit/Toaster.h"
#include "ConsoleKit/Views/ConsoleColors.h"
#include "Console/Views/ConsoleSidebar.h"
#include "Console/Views/FilesSection.h"
#include "Console/Views/PromptsPanel.h"
#include "Console/State/Workspace.h"
#include "Files/FileTreeModel.h"
#include "Git/GitModel.h"
#include "Git/Views/GitCommitArea.h"
#include "Git/Views/GitLists.h"
#include "Git/Views/GitPanel.h"
#include "ConsoleKit/Views/SidePanel.h"
#include "DesignSystem/Views/ChromeRow.h"
#include "Skills/Model/SkillsModel.h"
#include "Skills/Views/SkillsPanel.h"
#include "Support/Subprocess.h"
#include "Platform/Clock.h"
#include "Platform/UserDefaults.h"
#include "Features/Views/Cards/CardDemos.h"
#include "Features/Views/Cards/NotchCards.h"
#include "L10n.h"
#include "Localisation/TranslationTableFiles.h"
#include "Model/Fixtures.h"
#include "Model/OllamaError.h"
#include "Settings/Views/SettingsSidebar.h"
#include "Settings/Views/SettingsView.h"
#include "Settings/Views/SettingsWindowTesting.h"
#include "TestSupport/AppLanguageScope.h"
#include "TestSupport/DrawnText.h"
#include "TestSupport/Testing.h"

#include <QMenu>
#include <algorithm>
#include <QRegularExpression>
#include <QSet>
#include <QSystemTrayIcon>
#include <QTimeZone>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace VisibleTextTests {

namespace {
const QDateTime now = QDateTime(QDate(2026, 3, 2), QTime(10, 0), QTimeZone::utc());
const QStringList languages{"fr", "de", "ja", "ko", "pt-BR", "ru", "zh-Hans", "zh-Hant", "uk", "uz"};
const QStringList nonLatin{"ja", "ko", "ru", "zh-Hans", "zh-Hant", "uk"};

// Units and figures' letters that every language writes the same, and names shown as they are
// (providers of the settings' built-in list, the sound theme's sounds).
const QStringList shared{"KB", "MB", "GB", "TB", "PB", "EB", "tok", "Ctrl", "Shift", "Alt", "Devin", "Funk", "Glass"};

const QRegularExpression &englishWord()
{
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    return word;
}

void addWords(QSet<QString> &words, const QString &text)
{
    auto matches = englishWord().globalMatch(text);
    while (matches.hasNext())
        words.insert(matches.next().captured().toLower());
}

// What the reading itself brings: names and the vendor's own labels.
void addData(QStringList &data, const ProviderSnapshot &s)
{
    data << s.displayName << s.id << s.plan.value_or(QString()) << s.status.message();
    for (const LimitWindow &w : s.windows)
        data << w.id << w.label << w.group.value_or(QString()) << w.detail.value_or(QString()) << w.usedText.value_or(QString());
    if (s.block)
        data << s.block->reason;
    if (s.localModel)
        data << s.localModel->name << s.localModel->quantizationLevel.value_or(QString()) << s.localModel->modelKey.value_or(QString());
    if (s.localRuntime)
        for (const LocalRuntimeReading::Model &m : s.localRuntime->models)
            data << m.name << m.quantizationLevel.value_or(QString());
}

void addData(QStringList &data, const NotchCardRequest &request)
{
    addData(data, request.snapshot);
    if (request.activity)
        for (const AgentSession &session : request.activity->sessions)
            data << session.name << session.detail;
    if (request.event)
        data << request.event->providerName << request.event->windowLabel;
}

struct Seen
{
    Seen(QString where, QString text, bool cutsAreFaults = false)
        : where(std::move(where)), text(std::move(text)), cutsAreFaults(cutsAreFaults)
    {
    }
    Seen(QString where, const Testing::DrawnText::Piece &piece)
        : where(std::move(where)), text(piece.text), cutsAreFaults(true), piece(piece)
    {
    }

    QString where;
    QString text;
    bool cutsAreFaults; // a view whose every text should fit
    std::optional<Testing::DrawnText::Piece> piece; // where it was painted, when the view tells
};

// The local engine that failed: its line is the error's own sentence.
ProviderSnapshot failedEngine()
{
    ProviderSnapshot s;
    s.id = QStringLiteral("ollama");
    s.displayName = QStringLiteral("Ollama");
    s.glyph = ProviderGlyph::ollama;
    s.kind = ProviderKind::localRuntime;
    s.status = ProviderStatus::error(OllamaError::unavailable().errorDescription());
    return s;
}

ProviderSnapshot idleEngine()
{
    ProviderSnapshot s = failedEngine();
    s.id = QStringLiteral("lmstudio");
    s.displayName = QStringLiteral("LM Studio");
    s.status = ProviderStatus::ok();
    s.localRuntime = LocalRuntimeReading{};
    return s;
}

ProviderSummary localModelRow()
{
    ProviderSummary row;
    row.kind = ProviderKind::localRuntime;
    row.id = QStringLiteral("lmstudio-model");
    row.name = QStringLiteral("qwen2.5-coder:7b");
    row.runtimeName = QStringLiteral("LM Studio");
    LocalRuntimeReading::Model model;
    model.name = row.name;
    model.memoryBytes = 6'000'000'000;
    model.memoryKind = LocalRuntimeReading::Model::MemoryKind::modelSize;
    row.localModel = model;
    row.glyph = ProviderGlyph::lmstudio;
    return row;
}

class VisibleText : public SettingsTesting::WindowTest
{
protected:
    // Everything painted or shown in the current language, and the reading data it may quote.
    QList<Seen> collect(QStringList &data)
    {
        QList<Seen> seen;
        const NotchCardFactory factory = NotchCards::factory();
        for (const NotchCards::Demo &demo : NotchCards::demos(now)) {
            std::unique_ptr<NotchCardWidget> widget(factory(demo.request.kind, nullptr));
            widget->setRequest(demo.request, ViewEnvironment{});
            if (widget->size().isEmpty())
                widget->resize(demo.request.size.toSize());
            for (const QString &text : Testing::DrawnText::of(*widget))
                seen.append({QStringLiteral("card \"%1\"").arg(demo.caption), text});
            addData(data, demo.request);
        }

        QList<ProviderSnapshot> readings = Fixtures::snapshots(now, Calendar{QTimeZone::utc(), std::nullopt});
        readings << failedEngine() << idleEngine();
        for (const ProviderSnapshot &s : readings)
            addData(data, s);
        TrayController tray{[] {}};
        tray.setSnapshots(readings);
        TrayLimits limits;
        limits.isOn = true;
        limits.chosen = QSet<QString>{QStringLiteral("claude"), QStringLiteral("codex")};
        tray.setLimits(limits);
        tray.show();
        for (QAction *action : tray.menu()->actions())
            if (!action->text().isEmpty())
                seen.append({QStringLiteral("tray menu"), action->text()});
        for (const QString &line : tray.item()->toolTip().split(QLatin1Char('\n')))
            seen.append({QStringLiteral("tray tooltip"), line});

        recorder.rows = {SettingsTesting::usage(QStringLiteral("glm"), SettingsTesting::account()), localModelRow()};
        for (const ProviderSummary &row : recorder.rows)
            data << row.name << row.id << row.runtimeName.value_or(QString());
        data << SettingsTesting::account().label.value_or(QString()) << SettingsTesting::account().plan.value_or(QString())
             << SettingsTesting::account().source;
        open();
        for (const QString &text : Testing::DrawnText::of(*view->sidebar()))
            seen.append({QStringLiteral("settings sidebar"), text, true});
        for (SettingsSection section : {SettingsSection::accounts, SettingsSection::deepseek, SettingsSection::ollama,
                                        SettingsSection::lmstudio, SettingsSection::customEndpoints,
                                        SettingsSection::appearance, SettingsSection::notifications, SettingsSection::general}) {
            select(section);
            for (const QString &text : Testing::DrawnText::of(*view))
                seen.append({QStringLiteral("settings \"%1\"").arg(toRaw(section)), text});
        }
        view.reset();
        collectConsole(seen, data);
        return seen;
    }

    // The console's sidebar (with a project open and its files) and its saved-prompts panel.
    void collectConsole(QList<Seen> &seen, QStringList &data)
    {
        // The test's own names, and the agents' names as the catalog has them.
        data << QStringLiteral("demo") << QStringLiteral("src") << QStringLiteral("README.md") << QStringLiteral("Review")
             << QStringLiteral("git diff");
        for (const AITool &tool : AITool::builtIn())
            data << tool.name << tool.shortName << tool.command;
        QTemporaryDir root;
        const QString project = root.filePath(QStringLiteral("demo"));
        QDir().mkpath(project + QStringLiteral("/src"));
        QFile readme(project + QStringLiteral("/README.md"));
        readme.open(QIODevice::WriteOnly);
        readme.close();
        qputenv("QUIB_USER_DATA_DIR", root.filePath(QStringLiteral("Quibdeck")).toUtf8());
        Async::ManualClock clock{now};
        Workspace workspace(Workspace::read(root.filePath(QStringLiteral("workspaces.json")), now), clock);
        workspace.add(project);
        workspace.open(project);
        UserDefaults defaults(root.filePath(QStringLiteral("defaults.json")));
        AITools tools(root.path());
        Toaster toaster(clock);
        const ConsoleColors colors = ConsoleColors::preview(true);
        FileTreeModel files(clock); // outlives the section the sidebar owns
        ConsoleSidebar sidebar(&workspace, &tools, &toaster, defaults, ConsoleSidebarActions{}, colors, ViewEnvironment{});
        auto *section = new FilesSection(files, FilesSectionActions{}, FilesSectionPlaces{}, colors, ViewEnvironment{},
                                         nullptr, clock);
        sidebar.setFilesSection(section);
        files.open(project);
        Testing::pumpUntil([&] { return section->list() && !section->list()->shownRows().isEmpty(); });
        sidebar.resize(260, 700);
        sidebar.show();
        Testing::drain();
        for (const QString &text : Testing::DrawnText::of(sidebar))
            seen.append({QStringLiteral("console sidebar"), text, true});

        SavedPrompts prompts(std::nullopt, clock);
        Testing::runSync(prompts.started());
        Testing::runSync(prompts.add(SavedPrompts::Scope::global, QStringLiteral("Review"), QStringLiteral("git diff"),
                                     QStringLiteral("general")));
        PromptsPanel panel(&prompts, &workspace, defaults, PromptsPanelActions{}, colors, ViewEnvironment{}, &clock);
        panel.resize(360, 700);
        panel.show();
        Testing::drain();
        for (const QString &text : Testing::DrawnText::of(panel))
            seen.append({QStringLiteral("saved prompts"), text, true});
        workspace.waitForSaves();
        collectGitPanel(seen, data, root.filePath(QStringLiteral("repository")));
        collectSkillsPanel(seen, root.filePath(QStringLiteral("skills")));
        qunsetenv("QUIB_USER_DATA_DIR");
    }

    // The git panel at the side panel's width, over a repository with commits and no
    // upstream, so that the commit area and the changes overview both show.
    void collectGitPanel(QList<Seen> &seen, QStringList &data, const QString &project)
    {
        QDir().mkpath(project);
        const auto git = [&](const QStringList &arguments) {
            Subprocess::runBlocking(QStringLiteral("git"), arguments, project, std::chrono::seconds(30), 1 << 20);
        };
        git({QStringLiteral("init"), QStringLiteral("-q"), QStringLiteral("-b"), QStringLiteral("main")});
        QFile file(project + QStringLiteral("/a.txt"));
        file.open(QIODevice::WriteOnly);
        file.write("a\n");
        file.close();
        git({QStringLiteral("add"), QStringLiteral("a.txt")});
        git({QStringLiteral("-c"), QStringLiteral("user.name=Demo"), QStringLiteral("-c"), QStringLiteral("user.email=demo@example.com"),
             QStringLiteral("commit"), QStringLiteral("-q"), QStringLiteral("-m"), QStringLiteral("first")});
        file.open(QIODevice::WriteOnly);
        file.write("a changed\n");
        file.close();
        data << QStringLiteral("main") << QStringLiteral("first") << QStringLiteral("a.txt") << QStringLiteral("Demo")
             << QStringLiteral("repository")
             << Subprocess::runBlocking(QStringLiteral("git"), {QStringLiteral("log"), QStringLiteral("--format=%h %H")}, project,
                                        std::chrono::seconds(30), 1 << 20)
                    .stdout;

        Async::ManualClock clock{now};
        UserDefaults defaults(QFileInfo(project).dir().filePath(QStringLiteral("git-defaults.json")));
        auto model = std::make_unique<GitModel>(clock, &defaults);
        model->setVisible(true);
        int loads = 0;
        QObject::connect(model.get(), &GitModel::loadedChanged, [&] { loads += model->loaded() ? 1 : 0; });
        model->setProject(project);
        Testing::pumpUntil([&] { return loads > 0 && !model->busy(); }, std::chrono::seconds(60));
        {
            ViewEnvironment still;
            still.accessibilityReduceMotion = true; // drawn as it settles, without fading in
            GitPanel panel(*model, ConsoleColors::preview(true), GitLists::pieces(), still);
            panel.resize(int(SidePanel::width), 800);
            panel.show();
            Testing::pumpUntil([&] { return panel.findChild<GitCommitArea *>() != nullptr; });
            Testing::drain();
            for (const Testing::DrawnText::Piece &piece : Testing::DrawnText::piecesOf(panel))
                seen.append({QStringLiteral("git panel"), piece});
        }
        model.reset();
        Testing::finishBackgroundWork({Subprocess::pool()});
    }

    // The skills panel at the side panel's width, its chips scrolled to the end.
    void collectSkillsPanel(QList<Seen> &seen, const QString &folder)
    {
        QDir().mkpath(folder);
        UserDefaults defaults(folder + QStringLiteral("/defaults.json"));
        SkillsModel model{{.defaults = &defaults, .agents = [] { return QList<SkillCatalog::Agent>{SkillCatalog::Agent::claude}; }}};
        {
            SkillsPanel panel(model, ConsoleColors::preview(true));
            panel.resize(int(SidePanel::width), 900);
            panel.show();
            Testing::pumpUntil([&] { return !model.entries().isEmpty() && !model.loading(); });
            for (ChromeRow *chip : panel.chips())
                for (const QString &text : Testing::DrawnText::of(*chip))
                    seen.append({QStringLiteral("skills panel chips"), text, true});
        }
        Testing::finishBackgroundWork({Subprocess::pool()});
    }
};
}

TEST_F(VisibleText, EveryShownTextGoesThroughTheTables)
{
    for (const QString &language : languages) {
        SCOPED_TRACE(language.toStdString());
        Testing::AppLanguageScope scope(language);
        const QMap<QString, Entry> entries = table(language);
        QStringList data;
        const QList<Seen> seen = collect(data);
        ASSERT_GT(seen.size(), 100) << "hardly anything was drawn; does the capture still see text?";
        for (const char *view : {"console sidebar", "saved prompts", "git panel", "skills panel chips", "settings sidebar"})
            ASSERT_GT(std::count_if(seen.cbegin(), seen.cend(), [view](const Seen &s) { return s.where == QLatin1String(view); }), 2)
                << view << " drew hardly anything";

        QSet<QString> known;
        for (const QString &unit : shared)
            addWords(known, unit);
        for (const QString &text : data)
            addWords(known, text);
        for (const Entry &entry : entries)
            addWords(known, entry.translation);

        for (const Seen &s : seen) {
            const QString text = s.text.trimmed();
            const auto entry = entries.find(text);
            const bool quoted = std::any_of(data.cbegin(), data.cend(), [&](const QString &d) { return d.contains(text); });
            if (entry != entries.end() && entry->translation != text && !quoted)
                ADD_FAILURE() << s.where.toStdString() << ": \"" << text.toStdString()
                              << "\" is shown in English; its translation is \"" << entry->translation.toStdString() << "\"";
            // Cut off at its widget's edge, or meeting the next cell's text: read as one word.
            if (s.piece && s.piece->cutAtClip())
                ADD_FAILURE() << s.where.toStdString() << ": \"" << text.toStdString()
                              << "\" is wider than its place and cut off without an ellipsis";
            if (s.piece)
                for (const Seen &next : seen)
                    if (&next > &s && next.where == s.where && next.piece && s.piece->runsInto(*next.piece))
                        ADD_FAILURE() << s.where.toStdString() << ": \"" << text.toStdString() << "\" and \""
                                      << next.text.toStdString() << "\" run together";
            // Cut in the middle: the start and the end of a translation with "…" between them.
            if (const qsizetype cut = text.indexOf(QStringLiteral("…")); s.cutsAreFaults && cut > 0 && cut < text.size() - 1) {
                const QString start = text.left(cut);
                const QString end = text.mid(cut + 1);
                for (const Entry &e : entries)
                    if (e.translation.size() > text.size() && e.translation.startsWith(start) && e.translation.endsWith(end)) {
                        ADD_FAILURE() << s.where.toStdString() << ": \"" << e.translation.toStdString() << "\" is cut to \""
                                      << text.toStdString() << "\"";
                        break;
                    }
            }
            if (s.cutsAreFaults && text.endsWith(QStringLiteral("…")) && text.size() > 1) {
                const QString start = text.chopped(1);
                for (const Entry &e : entries)
                    if (e.translation.size() > text.size() && e.translation.startsWith(start) && !e.translation.endsWith(QStringLiteral("…"))) {
                        ADD_FAILURE() << s.where.toStdString() << ": \"" << e.translation.toStdString() << "\" is cut to \""
                                      << text.toStdString() << "\"";
                        break;
                    }
            }
            if (!nonLatin.contains(language))
                continue;
            auto words = englishWord().globalMatch(text);
            while (words.hasNext()) {
                const QRegularExpressionMatch match = words.next();
                const QString word = match.captured().toLower();
                // A name cut short at the card's edge.
                const bool cut = text.mid(match.capturedEnd(), 1) == QStringLiteral("…")
                    && std::any_of(known.cbegin(), known.cend(), [&](const QString &k) { return k.startsWith(word); });
                if (!known.contains(word) && !cut)
                    ADD_FAILURE() << s.where.toStdString() << ": \"" << text.toStdString() << "\" has the English word \""
                                  << match.captured().toStdString() << "\", which no translation has";
            }
        }
    }
}

} // namespace VisibleTextTests
