/*
 * Drives the git panel's changes list over a project with one conflicted, two working and one
 * staged file, and checks what the widgets show and what their buttons do to the repository. The
 * list is built from the panel's model. A test changes files on disk or clicks an action, waits
 * with reload() or pumpUntil() until the model has caught up, and then looks up the row or section
 * again, since a rebuild may have replaced it. The last two tests do without that project: one
 * checks the static row rules, the other a load that fails.
 */
#include "GitViewsFixtures.h"

#include "ConsoleKit/Views/SidePanel.h"
#include "Git/Views/GitActivityCard.h"
#include "Git/Views/GitLists.h"
#include "Git/Views/GitPanel.h"
#include "TestSupport/AppLanguageScope.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QScrollArea>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace GitChangesViewsTests {

using namespace GitViewsFixtures;

TEST_F(MixedProject, TheListShowsConflictedWorkingAndStagedFilesInTheirSections)
{
    GitChangesList list(*panel.model, ConsoleColors::preview(false), {}, environment());
    // Without an upstream the branch's own commits take the outgoing place.
    EXPECT_EQ(list.sectionIds(), QStringList({"merge", "working", "staged", "outgoing"}));
    // The lookup takes the section as well as the path, so a file listed under the wrong heading
    // is not found and the assertion fails.
    ASSERT_TRUE(row(&list, QStringLiteral("d.txt"), GitFile::Section::conflict));
    ASSERT_TRUE(row(&list, QStringLiteral("a.txt"), GitFile::Section::unstaged));
    ASSERT_TRUE(row(&list, QStringLiteral("new.txt"), GitFile::Section::untracked));
    ASSERT_TRUE(row(&list, QStringLiteral("c.txt"), GitFile::Section::staged));
    // Unstaged rows come before untracked ones.
    QStringList working;
    // "working" holds files of two GitFile sections, unstaged and untracked, so their order has to
    // be read from the one file list inside it.
    for (const GitFile &file : section(&list, QStringLiteral("working"))->findChild<GitFileList *>()->files())
        working << file.path;
    EXPECT_EQ(working, QStringList({"a.txt", "new.txt"}));

    QStringList counts;
    // The order of the counters matters beyond this comparison, because the colour checks below
    // pick them by index. "Working, 2" is a.txt plus new.txt, and the fourth counter reads "Local"
    // as there is no upstream.
    for (QWidget *cell : list.overview()->findChildren<QWidget *>(QStringLiteral("counter")))
        counts << cell->accessibleName();
    EXPECT_EQ(counts, QStringList({"Merge, 1", "Working, 2", "Staged, 1", "Local, 2", "Incoming, 0"}));
    const ConsoleColors colors = ConsoleColors::preview(false);
    // Index 0 is the merge counter. Its count is 1, and a conflict is drawn in the colour of
    // removed lines.
    QLabel *merge = list.overview()->findChildren<QWidget *>(QStringLiteral("counter"))[0]->findChild<QLabel *>(
        QStringLiteral("count"));
    EXPECT_EQ(merge->palette().color(QPalette::WindowText), colors.color(QStringLiteral("diff-remove")));
    // Index 4 is the incoming counter. Its count is 0, which is drawn in the secondary ink.
    QLabel *incoming = list.overview()->findChildren<QWidget *>(QStringLiteral("counter"))[4]->findChild<QLabel *>(
        QStringLiteral("count"));
    EXPECT_EQ(incoming->palette().color(QPalette::WindowText), GitInk::secondary(environment().chromePalette));
}

// The overview's five counters share the panel's width equally; in every language each label
// (the fourth's both ways) is drawn whole, also while the list scrolls and its bar takes room.
TEST_F(MixedProject, EveryCountersLabelFitsItsShareInEveryLanguage)
{
    QStringList languages = L10n::availableLocalisations();
    languages.prepend(QStringLiteral("en"));
    for (const QString &language : std::as_const(languages)) {
        SCOPED_TRACE(language.toStdString());
        // Declared before the panel and so destroyed after it: the labels are built, laid out and
        // torn down in the same language.
        Testing::AppLanguageScope scope(language);
        GitPanel gitPanel(*panel.model, ConsoleColors::preview(true), GitLists::pieces(), environment(true));
        // 240 is too low for the content, which forces the vertical scroll bar to appear. That is
        // the narrowest case for the counters, and the assertion on the bar below makes sure it is
        // really the one measured.
        gitPanel.resize(int(SidePanel::width), 240);
        gitPanel.show();
        QCoreApplication::processEvents();
        ASSERT_TRUE(gitPanel.changesList());
        const QList<QScrollArea *> scrolls = gitPanel.findChildren<QScrollArea *>();
        ASSERT_TRUE(std::any_of(scrolls.begin(), scrolls.end(), [](QScrollArea *scroll) {
            return scroll->verticalScrollBar()->isVisible();
        })) << "the list scrolls";
        const QList<GitCaption *> labels =
            gitPanel.changesList()->overview()->findChildren<GitCaption *>(QStringLiteral("label"));
        ASSERT_EQ(labels.size(), 5);
        // QFontInfo names the font that is actually used, not the one asked for. With a fallback
        // font the widths would differ and the fit checks below would prove nothing about the real
        // look.
        EXPECT_TRUE(QFontInfo(labels[0]->font()).family().startsWith(QStringLiteral("Inter")))
            << QFontInfo(labels[0]->font()).family().toStdString();
        // A caption that had to be shortened would show something other than its full text.
        for (const GitCaption *label : labels)
            EXPECT_EQ(label->shownText(), label->text());
        const QString outgoing = L10n::t("Outgoing", L10n::locale());
        // The fourth label currently shows its wording for a branch without upstream, so the other
        // wording is never on screen here and is measured by hand. elidedText() returns its input
        // unchanged exactly when it fits the given width.
        EXPECT_EQ(QFontMetricsF(labels[3]->font()).elidedText(outgoing, Qt::ElideRight, labels[3]->width()), outgoing);
    }
}

TEST_F(MixedProject, RowsOfferTheirSectionsActionsAndStagingOneReallyStagesIt)
{
    GitChangesList list(*panel.model, ConsoleColors::preview(true), {}, environment(true));
    list.resize(360, 800);
    list.show();
    GitFileRow *untracked = row(&list, QStringLiteral("new.txt"), GitFile::Section::untracked);
    ASSERT_TRUE(untracked);
    QStringList titles;
    // help() carries the title of an icon button, and the order checked is the order on screen
    // from the row's own list.
    for (ChromeIconButton *action : untracked->actionButtons())
        titles << action->help();
    EXPECT_EQ(titles, QStringList({"Move to Trash", "Stage file"}));

    // Off the pointer the counts show and the buttons are faded out and take no clicks.
    EXPECT_EQ(untracked->buttonsFade(), 0);
    // Stands in for the mouse entering the row. The fade is read straight afterwards with no
    // events pumped, so it has to jump from 0 to 1 at once.
    untracked->setPointerInside(true);
    EXPECT_EQ(untracked->buttonsFade(), 1);

    button(untracked->actionButtons(), QStringLiteral("Stage file"))->click();
    // Staging goes on after click() returns. Waiting for the staged path as well as for idle makes
    // sure the new state has arrived; from here on the old row pointer must not be used, as the
    // list may have replaced it.
    ASSERT_TRUE(Testing::pumpUntil([&] {
        return !panel.model->busy() && paths(panel.model->changes().staged).contains(QStringLiteral("new.txt"));
    }));
    EXPECT_EQ(panel.toasts.last(), (Toast{QStringLiteral("File staged"), true}));
    EXPECT_TRUE(row(&list, QStringLiteral("new.txt"), GitFile::Section::staged)) << "the list followed the model";
}

TEST_F(MixedProject, ACollapsedSectionKeepsItsHeaderAndStaysCollapsedAcrossReloads)
{
    // Held by pointer because the test later swaps in a second list over the same model.
    auto list = std::make_unique<GitChangesList>(*panel.model, ConsoleColors::preview(false), GitPanelPieces{},
                                                 environment());
    list->show();
    GitSection *working = section(list.get(), QStringLiteral("working"));
    ASSERT_TRUE(working);
    EXPECT_EQ(working->headerButton()->accessibleName(), QStringLiteral("Working Tree, 2"));
    EXPECT_EQ(working->headerButton()->accessibleDescription(), QStringLiteral("Expanded"));
    // The click has to reach the model, not just hide the content: the collapsed ids live there,
    // which is what lets the state outlast any one list. The header stays visible so that the
    // section can be opened again.
    working->headerButton()->click();
    EXPECT_TRUE(panel.model->collapsed().contains(QStringLiteral("working")));
    EXPECT_FALSE(working->content()->isVisible());
    EXPECT_TRUE(working->headerButton()->isVisible());
    EXPECT_FALSE(working->chevron()->isExpanded());
    EXPECT_EQ(working->headerButton()->accessibleDescription(), QStringLiteral("Collapsed"));

    // A change reloads and rebuilds the list; a new list for the same model agrees.
    project.write(QStringLiteral("more.txt"), "more\n");
    reload();
    // The reload adds an untracked file, so the section is fetched again instead of trusting the
    // old pointer. Its count goes from 2 to 3 with a.txt, new.txt and more.txt, and the header
    // shows it even while collapsed.
    working = section(list.get(), QStringLiteral("working"));
    ASSERT_TRUE(working);
    EXPECT_FALSE(working->content()->isVisible());
    EXPECT_EQ(working->headerButton()->accessibleName(), QStringLiteral("Working Tree, 3"));
    // The new list is built before the assignment destroys the old one, so for a moment two lists
    // share the model. Afterwards the working pointer belongs to the destroyed list, which is why
    // the lines below call section() again.
    list = std::make_unique<GitChangesList>(*panel.model, ConsoleColors::preview(false), GitPanelPieces{},
                                            environment());
    list->show();
    EXPECT_FALSE(section(list.get(), QStringLiteral("working"))->isExpanded());

    // The chevron expands it again.
    section(list.get(), QStringLiteral("working"))->chevron()->click();
    // Expanding removes the id from the model, the reverse of what the header click did.
    EXPECT_FALSE(panel.model->collapsed().contains(QStringLiteral("working")));
    EXPECT_TRUE(section(list.get(), QStringLiteral("working"))->content()->isVisible());
}

TEST_F(MixedProject, AnUnchangedReloadKeepsTheRowsAndBusyDisablesRowAndSectionActions)
{
    GitChangesList list(*panel.model, ConsoleColors::preview(false), {}, environment());
    GitFileRow *before = row(&list, QStringLiteral("a.txt"), GitFile::Section::unstaged);
    reload();
    // Pointers are compared, not texts: a rebuilt row with the same content would count as a
    // failure.
    EXPECT_EQ(row(&list, QStringLiteral("a.txt"), GitFile::Section::unstaged), before)
        << "the poller's unchanged state must not rebuild the rows";

    GitFileRow *changed = row(&list, QStringLiteral("a.txt"), GitFile::Section::unstaged);
    button(changed->actionButtons(), QStringLiteral("Stage file"))->click();
    // No events are pumped between the click and this check, so the flag has to be set inside the
    // click itself. Setting it later would leave a gap in which a second action could start.
    ASSERT_TRUE(panel.model->busy()) << "the model marks itself busy as the action starts";
    // Fetched again in case going busy replaced the row.
    changed = row(&list, QStringLiteral("a.txt"), GitFile::Section::unstaged);
    ASSERT_TRUE(changed);
    for (ChromeIconButton *action : changed->actionButtons())
        EXPECT_FALSE(action->isEnabled()) << action->help().toStdString();
    for (QWidget *action : section(&list, QStringLiteral("working"))->actions())
        EXPECT_FALSE(action->isEnabled());
    // Only the action buttons are locked; a disabled row would also refuse the click that opens
    // its diff.
    EXPECT_TRUE(changed->isEnabled()) << "opening a diff stays possible";
    // Lets the stage finish before the list and the project it works on are destroyed.
    ASSERT_TRUE(Testing::pumpUntil([&] { return !panel.model->busy(); }));
}

TEST_F(MixedProject, FileRowsCopyTheirPathsAndDragAsFileUrls)
{
    GitChangesList list(*panel.model, ConsoleColors::preview(false), {}, environment());
    GitFileRow *file = row(&list, QStringLiteral("a.txt"), GitFile::Section::unstaged);
    ASSERT_TRUE(file);
    // The flag chooses the form: true gives the path relative to the project, false the absolute
    // one.
    file->copyPath(true);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("a.txt"));
    file->copyPath(false);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), project.root + QStringLiteral("/a.txt"));
    // The caller owns the menu that makeMenu() returns, hence the unique_ptr.
    std::unique_ptr<QMenu> menu(file->makeMenu());
    QStringList items;
    for (QAction *action : menu->actions())
        items << (action->isSeparator() ? QStringLiteral("-") : action->text());
    EXPECT_EQ(items, QStringList({"Open File", "Reveal in File Manager", "-", "Copy Path", "Copy Relative Path"}));
    // Index 1 is "Reveal in File Manager" in the order just checked. The request ends up in
    // panel.revealed, where it can be compared, with the absolute path.
    menu->actions()[1]->trigger();
    EXPECT_EQ(panel.revealed, QStringList({project.root + QStringLiteral("/a.txt")}));

    // dragData() also hands ownership to the caller. It is static and gets the absolute path,
    // since a file URL cannot be made from a relative one.
    std::unique_ptr<QMimeData> data(GitFileRow::dragData(project.root + QStringLiteral("/a.txt")));
    EXPECT_TRUE(data->hasFormat(QStringLiteral("text/uri-list")));
    EXPECT_EQ(data->urls(), QList<QUrl>({QUrl::fromLocalFile(project.root + QStringLiteral("/a.txt"))}));
}

TEST_F(MixedProject, DiscardInTheStagedSectionSaysWhenTheFilesUnstagedEditsGoToo)
{
    GitChangesList list(*panel.model, ConsoleColors::preview(false), {}, environment());
    // A failed ASSERT_TRUE in here leaves only the lambda, not the test, so the callers still
    // check the number of questions themselves. The drain gives the question time to be asked
    // after the click.
    const auto discardStaged = [&](const QString &path) {
        GitFileRow *staged = row(&list, path, GitFile::Section::staged);
        ASSERT_TRUE(staged);
        button(staged->actionButtons(), QStringLiteral("Discard changes"))->click();
        Testing::drain();
    };
    // Staged alone: only what the section shows goes.
    discardStaged(QStringLiteral("c.txt"));
    // No answer has been set, so the discard does not go ahead and c.txt stays staged. The second
    // half depends on that.
    ASSERT_EQ(panel.asked.size(), 1);
    EXPECT_EQ(panel.asked.last().detail, QStringLiteral("This cannot be undone."));

    // Staged and edited again: the question names the unstaged edits as well, and they do go.
    project.write(QStringLiteral("c.txt"), "c staged and edited\n");
    reload();
    // The file is now in two sections at once: the staged version and the newer edit on top of it.
    ASSERT_TRUE(row(&list, QStringLiteral("c.txt"), GitFile::Section::unstaged));
    // Confirms the next question, so this time the discard is carried out.
    panel.answers = {true};
    discardStaged(QStringLiteral("c.txt"));
    ASSERT_EQ(panel.asked.size(), 2);
    EXPECT_EQ(panel.asked.last().detail,
              QStringLiteral("Its unstaged changes in the working tree are thrown away too: the file goes back to the "
                             "last commit. This cannot be undone."));
    // "c\n" is the committed content. Had only the staged version been dropped, the file would
    // still read "c staged and edited".
    ASSERT_TRUE(Testing::pumpUntil([&] { return !panel.model->busy() && project.read(QStringLiteral("c.txt")) == "c\n"; }));
}

TEST_F(MixedProject, TheHeatMapStaysWhereTheUserScrolledItWhenTheChangesListRebuilds)
{
    panel.model->setVisible(true);
    // The activity has to be loaded before the list is built, so that the heat map has its weeks
    // when its scroll range is measured.
    ASSERT_TRUE(Testing::pumpUntil([&] { return !panel.model->activity().isEmpty() && !panel.model->busy(); }, 60s));
    Testing::drain();
    GitChangesList list(*panel.model, ConsoleColors::preview(false), GitLists::pieces(), environment());
    list.resize(330, 900);
    list.show();
    Testing::drain();
    // QPointer turns null when the card is deleted. The later comparison therefore cannot pass by
    // a new card landing at the old address.
    QPointer<GitActivityCard> card = list.findChild<GitActivityCard *>();
    ASSERT_TRUE(card);
    QScrollBar *bar = card->heatMapScroller()->horizontalScrollBar();
    // Without an overflow both ends of the range would be 0 and the position checks would pass
    // whatever the code did.
    ASSERT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), bar->maximum()) << "it opens at the newest week";
    // The far end from where the map opens, so a card that was reset to its start position would
    // be noticed.
    bar->setValue(0);

    project.write(QStringLiteral("another.txt"), "another\n");
    reload();
    // A load already under way may end first, before the new file: wait for the list that shows it.
    ASSERT_TRUE(Testing::pumpUntil([&] { return row(&list, QStringLiteral("another.txt"), GitFile::Section::untracked) != nullptr; }, 60s))
        << "the list was rebuilt";
    Testing::drain();
    ASSERT_EQ(list.findChild<GitActivityCard *>(), card.data()) << "the card is kept";
    EXPECT_EQ(card->heatMapScroller()->horizontalScrollBar()->value(), 0);
    // Guards against a second card being added beside the one that was kept.
    EXPECT_EQ(list.findChildren<GitActivityCard *>().size(), 1);
}

TEST(GitFileRowRules, CaptionsAndActionsFollowTheFile)
{
    using S = GitFile::Section;
    GitFile renamed{.path = QStringLiteral("src/new.cpp"), .oldPath = QStringLiteral("src/old.cpp"),
                    .status = QStringLiteral("R"), .section = S::staged, .lines = {}};
    // The caption takes the first that applies: the old path of a rename, then the folder, then
    // nothing for a file at the top level. The one GitFile is changed step by step to go through
    // all three.
    EXPECT_EQ(GitFileRow::caption(renamed), QStringLiteral("renamed from src/old.cpp"));
    renamed.oldPath.reset();
    EXPECT_EQ(GitFileRow::caption(renamed), QStringLiteral("src/"));
    renamed.path = QStringLiteral("top.txt");
    EXPECT_EQ(GitFileRow::caption(renamed), std::nullopt);

    const auto titles = [](S section) {
        QStringList result;
        // Title and symbol are joined, as in "Stage file:plus", so one comparison covers both and
        // the order of the actions too.
        for (const GitFileAction &action : GitFileRow::actions(section))
            result << action.title + QLatin1Char(':') + action.symbol;
        return result;
    };
    EXPECT_EQ(titles(S::staged), QStringList({"Discard changes:trash", "Unstage file:minus"}));
    EXPECT_EQ(titles(S::unstaged), QStringList({"Discard changes:trash", "Stash file:archivebox", "Stage file:plus"}));
    EXPECT_EQ(titles(S::untracked), QStringList({"Move to Trash:trash", "Stage file:plus"}));
    EXPECT_EQ(titles(S::conflict), QStringList({"Stage file:plus"}));
    EXPECT_EQ(GitFileRow::actions(S::untracked)[0].role, ButtonRole::destructive);
}

TEST(GitLists, AFailedLoadShowsItsErrorInPlaceOfEverything)
{
    Home home;
    Panel panel;
    QDir().mkpath(home.path(QStringLiteral("plain")));
    // The folder exists but is no repository, so the load ends in an error instead of a state.
    panel.model->setProject(home.path(QStringLiteral("plain")));
    ASSERT_TRUE(Testing::pumpUntil([&] { return panel.model->loadError().has_value(); }));
    GitChangesList list(*panel.model, ConsoleColors::preview(false), {}, environment());
    const QList<ChromeEmptyState *> empty = list.findChildren<ChromeEmptyState *>();
    ASSERT_EQ(empty.size(), 1);
    // The text comes from the model, so the check holds whatever wording the error has.
    EXPECT_EQ(empty[0]->titleLabel()->text(), *panel.model->loadError());
    // With an error there is no overview at all, so callers of overview() have to expect null.
    EXPECT_FALSE(list.overview());
    EXPECT_TRUE(list.sectionIds().isEmpty());
}

} // namespace GitChangesViewsTests
