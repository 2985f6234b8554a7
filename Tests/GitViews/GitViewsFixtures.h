/*
 * Sets up git projects in known states and lets tests find widgets inside the views by what they
 * stand for. Both fixtures finish their repository on disk before they open the panel, so its
 * first load sees the final state, and views are then built on panel.model. The finder functions
 * for a single widget give nullptr when nothing matches, so a caller has to check the result
 * before using it.
 */
#pragma once

// Real repositories and git models under the panel's views, and ways to find the views' parts.

#include "ConsoleKit/Views/SplitButtonView.h"
#include "DesignSystem/Views/ChromeButton.h"
#include "DesignSystem/Views/DisclosureChevron.h"
#include "DesignSystem/Views/ChromeEmptyState.h"
#include "DesignSystem/Views/ChromeIconButton.h"
#include "DesignSystem/Views/ChromeLinkButton.h"
#include "DesignSystem/Views/ChromeSwitch.h"
#include "Git/GitModelPanel.h"
#include "Git/Views/GitChangesList.h"
#include "Git/Views/GitCommitArea.h"
#include "Git/Views/GitFileList.h"
#include "Git/Views/GitRows.h"
#include "Git/Views/GitShared.h"
#include "TestSupport/ToolTipText.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace GitViewsFixtures {

using namespace GitModelPanel;

// Reduces motion by default, so that changes need no waiting; a test of the motion itself must set
// accessibilityReduceMotion back to false.
inline ViewEnvironment environment(bool light = false)
{
    ViewEnvironment env;
    env.colorScheme = light ? ColorScheme::light : ColorScheme::dark;
    env.chromePalette = light ? ChromePalette::lightPreview() : ChromePalette::settings();
    env.accessibilityReduceMotion = true;
    return env;
}

template<typename T>
inline QList<T *> visible(QWidget *root)
{
    QList<T *> result;
    // isVisibleTo asks whether the widget would show if root were shown, so this also works for a
    // root that was never shown itself.
    for (T *widget : root->findChildren<T *>())
        if (widget->isVisibleTo(root))
            result << widget;
    return result;
}

// A tooltip as the tooltip label shows it.
inline QString shownTip(const QWidget *widget)
{
    return Testing::shownToolTip(widget);
}

inline GitSection *section(QWidget *root, const QString &id)
{
    for (GitSection *section : root->findChildren<GitSection *>())
        if (section->id() == id)
            return section;
    return nullptr;
}

// The row of a file: one already there, else one made for the test in the first list that holds
// the file (a list makes rows only where they can be seen).
inline GitFileRow *row(QWidget *root, const QString &path, GitFile::Section in)
{
    const auto matches = [&](const GitFile &file) { return file.path == path && file.section == in; };
    for (GitFileRow *row : root->findChildren<GitFileRow *>())
        if (matches(row->file()))
            return row;
    // Visible lists are searched first, so that a list on show wins over a hidden one holding the
    // same file. The second search visits the visible lists again, which is harmless since they
    // had no match.
    QList<GitFileList *> lists = visible<GitFileList>(root);
    lists += root->findChildren<GitFileList *>();
    for (GitFileList *list : lists)
        for (qsizetype index = 0; index < list->files().size(); ++index)
            if (matches(list->files()[index]))
                return list->rowAt(index);
    return nullptr;
}

inline ChromeIconButton *button(const QList<ChromeIconButton *> &buttons, const QString &title)
{
    for (ChromeIconButton *button : buttons)
        if (button->help() == title)
            return button;
    return nullptr;
}

// A project in the middle of a merge: d.txt conflicted, c.txt staged, a.txt changed, new.txt new.
class MixedProject : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Old commits: their relative ages ("6 years ago") stay the same between two loads.
        qputenv("GIT_AUTHOR_DATE", "2020-01-01T12:00:00Z");
        qputenv("GIT_COMMITTER_DATE", "2020-01-01T12:00:00Z");
        project.write(QStringLiteral("a.txt"), "a\n");
        project.write(QStringLiteral("c.txt"), "c\n");
        project.write(QStringLiteral("d.txt"), "base\n");
        // Both branches change d.txt starting from this commit, which is what makes the merge
        // conflict.
        project.commitAll(QStringLiteral("first"));
        project.git(list({"checkout", "-q", "-b", "other"}));
        project.write(QStringLiteral("d.txt"), "theirs\n");
        project.commitAll(QStringLiteral("theirs"));
        project.git(list({"checkout", "-q", "main"}));
        project.write(QStringLiteral("d.txt"), "ours\n");
        project.commitAll(QStringLiteral("ours"));
        try {
            Subprocess::runBlocking(QStringLiteral("git"), list({"merge", "-q", "other"}), project.root, 60s, 1 << 20);
        } catch (const SubprocessError &) {
            // The conflict is the point.
        }
        project.write(QStringLiteral("c.txt"), "c staged\n");
        project.git(list({"add", "c.txt"}));
        project.write(QStringLiteral("a.txt"), "a changed\n");
        project.write(QStringLiteral("new.txt"), "new\n");
        // Unset again, because the variables belong to the whole test process and would date later
        // commits too.
        qunsetenv("GIT_AUTHOR_DATE");
        qunsetenv("GIT_COMMITTER_DATE");
        panel.open(project.root);
        QCursor::setPos(2000, 2000);
    }

    void reload()
    {
        // Read before the load is asked for, so that settle is given the count from before it.
        const int before = panel.loads;
        panel.model->loadChanges(true);
        panel.settle(before);
    }

    // The order matters: the repository is built from home, and members are destroyed in reverse,
    // so the panel goes before the project it has open.
    Home home;
    Repository project{home, QStringLiteral("project")};
    Panel panel;
};

// A project with one commit and one unstaged edit under a commit area on show. Qt gives keyboard
// focus to widgets of the active window, so SetUp waits for that; if the wait fails, the fatal
// assertion keeps the test body from running.
class CommitProject : public ::testing::Test
{
protected:
    void SetUp() override
    {
        project.write(QStringLiteral("a.txt"), "a\n");
        project.commitAll(QStringLiteral("first"));
        project.write(QStringLiteral("a.txt"), "a changed\n");
        panel.open(project.root);
        area = std::make_unique<GitCommitArea>(*panel.model, ConsoleColors::preview(false), environment());
        area->resize(360, 200);
        area->show();
        area->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(area.get()));
    }

    QString lastSubject() const { return project.git(list({"log", "-1", "--format=%s"})).trimmed(); }

    Home home;
    Repository project{home, QStringLiteral("project")};
    Panel panel;
    // Declared after panel so that it is destroyed first, as it is built from the panel's model.
    std::unique_ptr<GitCommitArea> area;
};

} // namespace GitViewsFixtures
