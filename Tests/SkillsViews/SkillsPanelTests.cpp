#include "Skills/SkillScratchHome.h"

#include "ConsoleKit/Toaster.h"
#include "ConsoleKit/Views/SidePanel.h"
#include "DesignSystem/Views/ChromeAsyncButton.h"
#include "DesignSystem/Views/ChromeButton.h"
#include "DesignSystem/Views/ChromeRow.h"
#include "DesignSystem/Views/ChromeSearchField.h"
#include "DesignSystem/Views/ChromeSectionHeader.h"
#include "DesignSystem/Views/DisclosureChevron.h"
#include "L10n.h"
#include "Platform/NotificationCenter.h"
#include "Platform/UserDefaults.h"
#include "Skills/Model/SkillsModel.h"
#include "Skills/SkillCatalog.h"
#include "Skills/Updates/SkillUpdater.h"
#include "Skills/Views/RepositoryForm.h"
#include "Skills/Views/SkillCard.h"
#include "Skills/Views/SkillInstallDialog.h"
#include "Skills/Views/SkillUpdateSection.h"
#include "Skills/Views/SkillsPanel.h"
#include "TestSupport/AppLanguageScope.h"
#include "Support/Subprocess.h"
#include "TestSupport/Testing.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QXmlStreamReader>

#include <system_error>

#include <gtest/gtest.h>

namespace SkillsPanelTests {

using Agent = SkillCatalog::Agent;
using SkillScratchHome::Home;

namespace {

// The ids of the built-in entries of a category, in catalog order.
QStringList idsOf(const QString &category)
{
    QStringList ids;
    for (const Skill &skill : SkillCatalog::builtIn())
        if (skill.category == category)
            ids << skill.id;
    return ids;
}

// A panel over a real model in a scratch home where no agent tool is installed: the model
// reads the real catalog and the (empty) agent folders.
QStringList cardIds(const SkillsPanel &panel)
{
    QStringList ids;
    for (const SkillCard *card : panel.cards())
        ids << card->entryId();
    return ids;
}

struct Fixture
{
    Home home;
    QTemporaryDir scratch;
    UserDefaults defaults{scratch.filePath(QStringLiteral("defaults.json"))};
    SkillsModel model{{.defaults = &defaults, .agents = [] { return QList<Agent>{Agent::claude}; }}};
    SkillsPanel panel{model, ConsoleColors::preview(true)};

    // A load or a check nobody waited for ends with the test.
    ~Fixture() { Testing::finishBackgroundWork({Subprocess::pool()}); }

    // Shows the panel, which loads, and waits for the entries.
    void show()
    {
        panel.resize(360, 900);
        panel.show();
        ASSERT_TRUE(Testing::pumpUntil([this] { return !model.entries().isEmpty() && !model.loading(); }));
    }

    ChromeRow *chip(const QString &title) const
    {
        for (ChromeRow *chip : panel.chips())
            if (chip->title() == title)
                return chip;
        return nullptr;
    }
};

} // namespace

TEST(SkillsPanel, ShowsTheChosenCategoryAndLoadsWhenShown)
{
    Fixture f;
    EXPECT_EQ(f.panel.sidePanel()->title(), "Skills");
    EXPECT_TRUE(f.panel.shownEntries().isEmpty()) << "nothing before the first load";
    f.show();

    // One chip per catalog category, in order; the model's category is the selected one.
    QStringList titles;
    for (ChromeRow *chip : f.panel.chips())
        titles << chip->title();
    EXPECT_EQ(titles, (QStringList{"Token Saver", "UI", "Brain", "Security", "Development", "My Skills"}));
    EXPECT_EQ(f.model.category(), "token-saver");
    EXPECT_TRUE(f.chip("Token Saver")->isSelected());
    EXPECT_EQ(f.panel.shownEntries(), idsOf("token-saver"));
    EXPECT_EQ(cardIds(f.panel), idsOf("token-saver"));
    for (const SkillCard *card : f.panel.cards())
        EXPECT_TRUE(card->isVisible()) << card->entryId().toStdString();
    EXPECT_FALSE(f.panel.loadingNote()->isVisible()) << "the note shows during the first load only";

    // A reload hands each card its new entry; the card itself stays, with what it holds.
    const QList<SkillCard *> before = f.panel.cards();
    Testing::runSync(f.model.load());
    EXPECT_EQ(f.panel.cards(), before);

    // A click on a chip picks its category, which the model keeps in the user defaults.
    QTest::mouseClick(f.chip("Security"), Qt::LeftButton);
    EXPECT_EQ(f.model.category(), "security");
    EXPECT_EQ(f.defaults.string(QStringLiteral("quib.skills.category")), "security");
    EXPECT_TRUE(f.chip("Security")->isSelected());
    EXPECT_FALSE(f.chip("Token Saver")->isSelected());
    EXPECT_EQ(f.panel.shownEntries(), idsOf("security"));
    EXPECT_EQ(cardIds(f.panel), idsOf("security"));
    EXPECT_FALSE(f.panel.shownEntries().isEmpty());
    for (SkillCard *card : before)
        EXPECT_TRUE(card->isHidden()) << "another category's cards are put aside";
    QTest::mouseClick(f.chip("Token Saver"), Qt::LeftButton);
    EXPECT_EQ(f.panel.cards(), before) << "and come back as they were";
    QTest::mouseClick(f.chip("Security"), Qt::LeftButton);

    // The chips scroll sideways, and an indicator shows that more lie past the edge; one chosen
    // elsewhere is brought into sight.
    ASSERT_TRUE(f.chip("My Skills")->visibleRegion().isEmpty()) << "the last chip starts out of sight";
    auto *chipArea = qobject_cast<QScrollArea *>(f.chip("My Skills")->parentWidget()->parentWidget()->parentWidget());
    ASSERT_NE(chipArea, nullptr);
    EXPECT_TRUE(chipArea->horizontalScrollBar()->isVisible());
    EXPECT_GT(chipArea->horizontalScrollBar()->maximum(), 0);
    const QRect indicator(chipArea->horizontalScrollBar()->mapTo(chipArea, QPoint()), chipArea->horizontalScrollBar()->size());
    EXPECT_FALSE(indicator.intersects(QRect(f.chip("Token Saver")->mapTo(chipArea, QPoint()), f.chip("Token Saver")->size())))
        << "the indicator never covers a chip";
    f.model.setCategory(QStringLiteral("custom"));
    EXPECT_TRUE(f.chip("My Skills")->isSelected());
    EXPECT_FALSE(f.chip("My Skills")->visibleRegion().isEmpty());

    // An ordinary wheel over the chips moves them sideways: back to the first one.
    ChromeRow *first = f.panel.chips().first();
    ASSERT_TRUE(first->visibleRegion().isEmpty());
    QWidget *viewport = first->parentWidget()->parentWidget();
    for (int notch = 0; notch < 20; ++notch) {
        const QPointF at(10, 10);
        QWheelEvent up(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                       Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &up);
    }
    EXPECT_FALSE(first->visibleRegion().isEmpty());
}

// The panel's own texts in another language, the saved repository's card among them.
TEST(SkillsPanel, ThePanelsOwnTextsFollowTheLanguage)
{
    Testing::AppLanguageScope german{QStringLiteral("de")};
    Fixture f;
    SkillCatalog::addRepository(QStringLiteral("acme/skills"));
    f.model.setCategory(QStringLiteral("custom"));
    f.show();
    EXPECT_EQ(f.panel.checkAllButton()->text(), QStringLiteral("Alle Updates prüfen"));
    ASSERT_EQ(f.panel.cards().size(), 1);
    EXPECT_TRUE(f.panel.cards().first()->descriptionText().startsWith(QStringLiteral("Installiere Skills")))
        << f.panel.cards().first()->descriptionText().toStdString();
}

// A language chosen while the panel is open applies to its own texts at once.
TEST(SkillsPanel, ALanguageChosenWhileItIsOpenAppliesAtOnce)
{
    Testing::AppLanguageScope language{QStringLiteral("en")};
    Fixture f;
    f.show();
    ASSERT_EQ(f.panel.checkAllButton()->text(), QStringLiteral("Check all updates"));
    const QString englishFooter = f.panel.footer()->text();
    language.store().set(QStringLiteral("appLanguage"), QStringLiteral("de"));
    NotificationCenter::defaultCenter().post(QString::fromLatin1(L10n::languageChanged));
    EXPECT_EQ(f.panel.checkAllButton()->text(), QStringLiteral("Alle Updates prüfen"));
    EXPECT_EQ(f.panel.chips().first()->title(), L10n::t("Token Saver", L10n::locale()));
    EXPECT_NE(f.panel.chips().first()->title(), QStringLiteral("Token Saver"));
    EXPECT_NE(f.panel.footer()->text(), englishFooter);
}

// The header, the search field's placeholder and the repository form follow a language
// chosen while the panel is open too.
TEST(SkillsPanel, ItsTitleSearchAndRepositoryFormFollowALanguageChosenWhileOpen)
{
    Testing::AppLanguageScope language{QStringLiteral("en")};
    Fixture f;
    f.model.setCategory(QStringLiteral("custom"));
    f.show();
    RepositoryForm *form = f.panel.repositoryForm();
    ASSERT_NE(form, nullptr);
    const auto texts = [&] {
        return QStringList{f.panel.sidePanel()->title(), f.panel.searchField()->lineEdit()->placeholderText(),
                           form->findChild<ChromeSectionHeader *>()->text(), form->findChildren<SkillsCaption *>().first()->text(),
                           form->addButton()->text()};
    };
    const QStringList english = texts();
    EXPECT_EQ(english, (QStringList{"Skills", "Search skills", "GitHub repository",
                                    "Add a skill repository, then choose what to install. Saved repositories stay here "
                                    "across app updates.",
                                    "Add repository"}));
    language.store().set(QStringLiteral("appLanguage"), QStringLiteral("ja"));
    NotificationCenter::defaultCenter().post(QString::fromLatin1(L10n::languageChanged));
    const auto japanese = L10n::locale();
    EXPECT_EQ(texts(), (QStringList{L10n::t("Skills", japanese), L10n::t("Search skills", japanese),
                                    L10n::t("GitHub repository", japanese),
                                    L10n::t("Add a skill repository, then choose what to install. Saved repositories stay "
                                            "here across app updates.",
                                            japanese),
                                    L10n::t("Add repository", japanese)}));
    const QStringList now = texts();
    for (qsizetype i = 0; i < now.size(); ++i)
        EXPECT_NE(now[i], english[i]) << english[i].toStdString();
    EXPECT_EQ(f.panel.sidePanel()->drawnTitle(), f.panel.sidePanel()->title());
}

// A German card reads the system's reason in German too: a repository that cannot be saved
// because its folder cannot be made says so without the system's English words.
TEST(SkillsPanel, AFailedSaveReadsWhollyInTheUsersLanguage)
{
    Testing::AppLanguageScope german{QStringLiteral("de")};
    Fixture f;
    f.model.setCategory(QStringLiteral("custom"));
    f.show();
    // A file where the data folder goes: the folder cannot be made.
    QDir(f.home.data).removeRecursively();
    Home::write(f.home.data, "in the way");
    RepositoryForm *form = f.panel.repositoryForm();
    ASSERT_NE(form, nullptr);
    form->addressField()->setText(QStringLiteral("https://github.com/Example-Owner/Some-Skills"));
    QTest::keyClick(form->addressField(), Qt::Key_Return);
    ASSERT_TRUE(Testing::pumpUntil([&] { return !form->isSaving(); }));
    ASSERT_TRUE(form->error().has_value());
    const QString shown = form->errorLine()->text();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Der Ordner ")) && shown.contains(QStringLiteral("konnte nicht erstellt werden")))
        << shown.toStdString();
    for (int error = 1; error < 134; ++error) {
        const QString english = QString::fromStdString(std::generic_category().message(error));
        if (!english.startsWith(QStringLiteral("Unknown error"))) {
            EXPECT_FALSE(shown.contains(english, Qt::CaseInsensitive)) << shown.toStdString();
        }
    }
}

// A message of a table holds one text and its translation: two run together lose the first.
TEST(SkillsPanel, EveryMessageOfTheSkillsTablesHoldsOneTextAndItsTranslation)
{
    const QDir tables(QStringLiteral(QUIBCREST_SOURCE_DIR "/Resources/l10n"));
    int files = 0;
    for (const QString &language : tables.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        for (const QString &name : QDir(tables.filePath(language)).entryList({QStringLiteral("Skills*.ts")}, QDir::Files)) {
            QFile file(tables.filePath(language + u'/' + name));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            ++files;
            QXmlStreamReader xml(&file);
            int sources = 0;
            int translations = 0;
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isStartElement() && xml.name() == u"message")
                    sources = translations = 0;
                else if (xml.isStartElement() && xml.name() == u"source")
                    ++sources;
                else if (xml.isStartElement() && xml.name() == u"translation")
                    ++translations;
                else if (xml.isEndElement() && xml.name() == u"message") {
                    EXPECT_TRUE(sources == 1 && translations == 1)
                        << (language + u'/' + name).toStdString() << " line " << xml.lineNumber();
                }
            }
            EXPECT_FALSE(xml.hasError()) << (language + u'/' + name).toStdString();
        }
    }
    EXPECT_GE(files, 30);
}

TEST(SkillsPanel, TheFirstLoadShowsItsNoteAndARefreshEndsWithAToast)
{
    Fixture f;
    QSignalSpy loading(&f.model, &SkillsModel::loadingChanged);
    bool noteSeen = false;
    QObject::connect(&f.model, &SkillsModel::loadingChanged, &f.panel, [&] {
        if (f.model.loading())
            noteSeen = f.panel.loadingNote()->isVisible();
    });
    f.show();
    EXPECT_TRUE(noteSeen);
    EXPECT_FALSE(f.panel.loadingNote()->isVisible());

    // A refresh keeps the cards (no note) and says so once the statuses are read again.
    const qsizetype before = loading.size();
    f.panel.refreshButton()->click();
    ASSERT_TRUE(Testing::pumpUntil([&] { return f.model.toaster().current().has_value(); }));
    EXPECT_EQ(f.model.toaster().current()->text, "Installed skills refreshed.");
    EXPECT_TRUE(f.model.toaster().current()->success);
    EXPECT_EQ(loading.size(), before) << "a reload with entries shown is no first load";
    EXPECT_FALSE(f.model.entries().isEmpty());
}

TEST(SkillsPanel, ASearchFindsEntriesOfEveryCategory)
{
    Fixture f;
    f.show();
    // An entry of another category, found by a word of its description typed in capitals.
    const Skill &other = [] {
        for (const Skill &skill : SkillCatalog::builtIn())
            if (skill.category == QLatin1String("security"))
                return skill;
        return SkillCatalog::builtIn().first();
    }();
    ASSERT_EQ(other.category, "security");
    f.panel.searchField()->setText(other.name.toUpper());
    EXPECT_EQ(f.model.query(), other.name.toUpper());
    EXPECT_TRUE(f.panel.shownEntries().contains(other.id)) << f.panel.shownEntries().join(u',').toStdString();
    EXPECT_EQ(cardIds(f.panel), f.panel.shownEntries());
    EXPECT_EQ(f.model.category(), "token-saver") << "the chips keep the category";
    EXPECT_TRUE(f.chip("Token Saver")->isSelected());

    // No match: no entries and no placeholder, the footer stays.
    f.panel.searchField()->setText(QStringLiteral("no entry is called this"));
    EXPECT_TRUE(f.panel.shownEntries().isEmpty());
    EXPECT_TRUE(f.panel.cards().isEmpty());
    EXPECT_FALSE(f.panel.footer()->isHidden());

    // Only spaces: the category again.
    f.panel.searchField()->setText(QStringLiteral("   "));
    EXPECT_EQ(f.panel.shownEntries(), idsOf("token-saver"));
}

TEST(SkillsPanel, TheRepositoryFormShowsInMySkillsOnlyWithItsError)
{
    Fixture f;
    f.show();
    EXPECT_EQ(f.panel.repositoryForm(), nullptr);

    QTest::mouseClick(f.chip("My Skills"), Qt::LeftButton);
    RepositoryForm *form = f.panel.repositoryForm();
    ASSERT_NE(form, nullptr);
    // Right under the check-all button, above the loading note and the cards.
    auto *column = qobject_cast<QVBoxLayout *>(f.panel.checkAllButton()->parentWidget()->layout());
    ASSERT_NE(column, nullptr);
    EXPECT_EQ(column->indexOf(form), column->indexOf(f.panel.checkAllButton()) + 1);
    EXPECT_LT(column->indexOf(form), column->indexOf(f.panel.loadingNote()));
    EXPECT_TRUE(f.panel.shownEntries().isEmpty()) << "no saved repositories yet";

    // The button wants an address; Return asks the model anyway, whose error shows under the form.
    EXPECT_FALSE(form->addButton()->isEnabled());
    EXPECT_TRUE(form->errorLine()->isHidden());
    QTest::keyClick(form->addressField(), Qt::Key_Return);
    ASSERT_TRUE(Testing::pumpUntil([&] { return form->error().has_value(); }));
    EXPECT_FALSE(form->errorLine()->isHidden());
    EXPECT_FALSE(form->errorLine()->text().isEmpty());
    EXPECT_EQ(form->errorLine()->colour(), ViewEnvironment().chromePalette.destructive);
    EXPECT_EQ(form->errorLine()->palette().color(QPalette::WindowText), form->errorLine()->colour());

    // A malformed address stays in the field with the catalog's message.
    form->addressField()->setText(QStringLiteral("not a repository"));
    EXPECT_TRUE(form->addButton()->isEnabled());
    QTest::mouseClick(form->addButton(), Qt::LeftButton);
    ASSERT_TRUE(Testing::pumpUntil([&] { return !form->isSaving(); }));
    EXPECT_EQ(form->address(), "not a repository");
    ASSERT_TRUE(form->error().has_value());
    EXPECT_EQ(form->errorLine()->text(), *form->error());

    // A good one is saved: the field and the error clear, its entry is listed.
    form->addressField()->setText(QStringLiteral("https://github.com/Example-Owner/Some-Skills"));
    QTest::keyClick(form->addressField(), Qt::Key_Return);
    // While the model saves and reloads: "Adding…", disabled, and a second Return does nothing
    // (a second add would be told the repository is already listed).
    EXPECT_TRUE(form->isSaving());
    EXPECT_EQ(form->addButton()->text(), "Adding…");
    EXPECT_FALSE(form->addButton()->isEnabled());
    QTest::keyClick(form->addressField(), Qt::Key_Return);
    ASSERT_TRUE(Testing::pumpUntil([&] { return !form->isSaving(); }));
    Testing::drain();
    EXPECT_EQ(form->error(), std::nullopt);
    EXPECT_TRUE(form->errorLine()->isHidden());
    EXPECT_EQ(form->address(), "");
    EXPECT_EQ(form->addButton()->text(), "Add repository");
    EXPECT_EQ(f.model.category(), "custom");
    EXPECT_EQ(f.panel.shownEntries(), QStringList{"repo:example-owner/some-skills"});
    EXPECT_EQ(cardIds(f.panel), QStringList{"repo:example-owner/some-skills"});
    ASSERT_TRUE(f.model.toaster().current().has_value());
    EXPECT_EQ(f.model.toaster().current()->text, "Repository saved. Choose skills to install.");

    // Another chip takes the form away, with what it held.
    const QPointer<RepositoryForm> gone(form);
    QTest::mouseClick(f.chip("UI"), Qt::LeftButton);
    EXPECT_EQ(f.panel.repositoryForm(), nullptr);
    EXPECT_TRUE(gone.isNull());
}

TEST(SkillsPanel, TheCheckAllButtonFollowsTheModel)
{
    // Outlive the fixture: its model may still tell of a check while it goes.
    QStringList titles;
    QList<bool> enabled;
    Fixture f;
    f.show();
    EXPECT_EQ(f.panel.checkAllButton()->text(), "Check all updates");
    QSignalSpy checking(&f.model, &SkillsModel::checkingAllChanged);
    QObject::connect(&f.model, &SkillsModel::checkingAllChanged, &f.panel, [&] {
        titles << f.panel.checkAllButton()->text();
        enabled << f.panel.checkAllButton()->isEnabled();
    });
    QTest::mouseClick(f.panel.checkAllButton(), Qt::LeftButton);
    // Every tool is asked in turn: minutes under the sanitizers on a busy machine.
    ASSERT_TRUE(Testing::pumpUntil([&] { return checking.size() >= 2 && !f.model.checkingAll(); }, std::chrono::seconds(120)));
    EXPECT_EQ(titles.first(), "Checking all tools…");
    EXPECT_FALSE(enabled.first());
    EXPECT_EQ(f.panel.checkAllButton()->text(), "Check all updates");
    EXPECT_TRUE(f.panel.checkAllButton()->isEnabled());
}

TEST(SkillInstallDialog, ShellLinesQuoteWhatTheShellWouldReadOtherwise)
{
    struct Case
    {
        QString tool;
        QStringList arguments;
        QString folder;
        QString line;
    };
    const Case cases[] = {
        {"npx", {"--yes", "skills", "add", "owner/repo", "--skill", "a_b"}, "",
         "npx --yes skills add owner/repo --skill a_b"},
        {"uv", {"tool", "install", "two words", "it's", "$HOME", "a;b", ""}, "",
         R"(uv tool install 'two words' 'it'\''s' '$HOME' 'a;b' '')"},
        {"git", {"pull"}, "/tmp/my folder", "cd '/tmp/my folder' && git pull"},
        {"brew", {"install", "rtk-ai/tap/rtk"}, "/opt/x", "cd /opt/x && brew install rtk-ai/tap/rtk"},
    };
    for (const Case &c : cases) {
        SkillTools::Call call;
        call.tool = c.tool;
        call.arguments = c.arguments;
        call.workingDirectory = c.folder;
        EXPECT_EQ(SkillInstallDialog::shellLine(call), c.line);
    }
}

TEST(SkillInstallDialog, ListsEachAgentsCommandsBeforeAnythingRuns)
{
    Home home;
    home.tool("npx");
    // Without a copy anywhere the skills tool fetches it; with a shared copy it is linked.
    const SkillInstaller::InstallPlan claude =
        Testing::runSync(SkillInstaller::prepare(QStringLiteral("security-review"), Agent::claude));
    ASSERT_EQ(claude.route(), SkillInstaller::InstallPlan::Route::skillFolder);
    const QString shared = home.home + "/.agents/skills/security-review";
    Home::skill(home.home + "/.agents/skills", "security-review");
    Home::write(home.home + "/.agents/.skill-lock.json", R"({"skills": {"security-review": {"source": "affaan-m/ECC"}}})");
    const SkillInstaller::InstallPlan link =
        Testing::runSync(SkillInstaller::prepare(QStringLiteral("security-review"), Agent::claude));
    ASSERT_EQ(link.route(), SkillInstaller::InstallPlan::Route::link);

    SkillEntry entry;
    for (const Skill &skill : SkillCatalog::builtIn())
        if (skill.id == QLatin1String("security-review")) {
            SkillState state;
            state.skill = skill;
            state.installed = false;
            entry.states << state;
        }
    ASSERT_FALSE(entry.states.isEmpty());

    SkillInstallDialog dialog(entry, {claude, link});
    const QStringList shown = dialog.shownText();
    ASSERT_EQ(shown.size(), 4) << shown.join(u'\n').toStdString();
    EXPECT_EQ(shown[0], "Claude Code");
    EXPECT_EQ(shown[1], "npx --yes skills add https://github.com/affaan-m/ECC/tree/main/skills/security-review --skill "
                        "security-review --agent claude-code --global --yes");
    EXPECT_EQ(shown[2], "Claude Code");
    EXPECT_TRUE(shown[3].contains(link.linkPath()) && shown[3].contains(shared)) << shown[3].toStdString();
    EXPECT_TRUE(home.calls("npx").isEmpty()) << "showing runs nothing";
    EXPECT_EQ(dialog.installButton()->text(), "Install");
    EXPECT_EQ(dialog.cancelButton()->text(), "Cancel");

    dialog.show();
    dialog.installButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    SkillInstallDialog declined(entry, {claude});
    declined.show();
    QTest::keyClick(&declined, Qt::Key_Escape);
    EXPECT_EQ(declined.result(), QDialog::Rejected);
}

// A plugin install also reads the agent's marketplaces and each one's origin before it changes
// anything: those commands are listed too, ahead of the ones that change something.
TEST(SkillInstallDialog, APluginInstallListsTheCommandsItReadsWithFirst)
{
    Home home;
    const SkillInstaller::InstallPlan plan = Testing::runSync(SkillInstaller::prepare(QStringLiteral("caveman"), Agent::claude));
    ASSERT_EQ(plan.route(), SkillInstaller::InstallPlan::Route::plugin);
    QStringList lines;
    for (const SkillInstallDialog::Step &step : SkillInstallDialog::steps(plan))
        lines << (step.command ? "$ " : "") + step.text;
    EXPECT_EQ(lines, (QStringList{"First reads, changing nothing:", "$ claude plugin marketplace list --json",
                                  "$ git config --get remote.origin.url",
                                  "(in the folder of each marketplace the agent lists)", "Then runs:",
                                  "$ claude plugin marketplace add " + SkillCatalog::skill("caveman")->repo,
                                  "$ claude plugin install caveman@caveman --scope user",
                                  "The marketplace is added only when the agent does not know it yet."}));
}

TEST(SkillsPanel, WrappedTextsGetTheWholeHeightTheirLinesNeed)
{
    // An update section the user opened, then a check's plan with a note of several lines: the
    // card grows until every wrapped text has the height its lines need at its width.
    Fixture f;
    f.show();
    SkillCard *card = f.panel.cards().first();
    SkillUpdateSection *section = card->updateSections().first();
    QTest::mouseClick(section->disclosure(), Qt::LeftButton);
    ASSERT_TRUE(section->isOpen());

    const QString review = f.home.data + QStringLiteral("/skill-updates/review-0A1B2C3D");
    QDir().mkpath(review);
    auto plan = std::make_shared<SkillUpdater::Plan>(Agent::claude, card->entryId(), review, QStringLiteral("token-1"),
                                                     QStringLiteral("2026-12-18T10:00:00Z"));
    SkillUpdater::View view;
    view.checkedAt = plan->checkedAt;
    view.token = plan->token;
    view.latest = QStringLiteral("19c2ac37a460");
    view.note = QStringLiteral("Review the complete file differences before applying. Current files, including custom "
                               "edits, will be backed up and replaced with this reviewed revision. Shared installations "
                               "update every agent using the same files.");
    view.changes = QStringLiteral("SKILL.md: changed");
    view.diff = QStringLiteral("diff --git a/SKILL.md b/SKILL.md");
    view.canApply = true;
    plan->view = view;
    SkillUpdater::plans().insert(SkillUpdater::recordKey(Agent::claude, card->entryId()), plan);
    Testing::runSync(f.model.load());
    ASSERT_EQ(section->noteLabel()->text(), view.note);

    const auto cut = [&f] {
        QStringList short_;
        for (QLabel *label : f.panel.findChildren<QLabel *>())
            if (label->isVisible() && label->wordWrap() && label->height() < label->heightForWidth(label->width()))
                short_ << label->text().left(30);
        return short_;
    };
    EXPECT_TRUE(Testing::pumpUntil([&] { return cut().isEmpty(); })) << cut().join(u'|').toStdString();
    SkillUpdater::plans().clear();
}

} // namespace SkillsPanelTests
