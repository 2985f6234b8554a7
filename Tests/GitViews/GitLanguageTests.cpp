/*
 * Checks that git views already on screen change their texts when the language does. A view is
 * built in English, the language is switched, a second one is built by the same factory in German,
 * and the sorted texts of both are compared. The fixture tests first bring the model to a settled
 * state, because both views read the same model and may differ only by language. The last test
 * covers messages the model produced before the switch.
 */
#include "GitViewsFixtures.h"

#include "ConsoleKit/Views/SidePanel.h"
#include "Git/Views/GitConflictResolver.h"
#include "Git/Views/GitCreateBranch.h"
#include "Git/Views/GitDiffViewer.h"
#include "Git/Views/GitLists.h"
#include "Git/Views/GitPanel.h"
#include "L10n.h"
#include "Platform/NotificationCenter.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace GitLanguageTests {

using namespace GitViewsFixtures;

// Every text a tree of widgets shows or says: labels, buttons, captions, fields' prompts,
// tooltips and accessible names, the split button's menu. Sorted, so two trees compare.
QStringList textsOf(QWidget *root)
{
    QStringList texts;
    // findChildren leaves out the root itself, so it is added by hand. Hidden widgets are included
    // too, which means texts not on screen at the moment are compared as well.
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *widget : widgets) {
        texts << widget->toolTip() << widget->accessibleName() << widget->accessibleDescription();
        // The casts are separate tests and not a chain of else, since one widget can match several
        // types and each may hold a text of its own.
        if (auto *label = dynamic_cast<QLabel *>(widget))
            texts << label->text();
        if (auto *button = dynamic_cast<QAbstractButton *>(widget))
            texts << button->text();
        if (auto *field = dynamic_cast<QLineEdit *>(widget))
            texts << field->placeholderText();
        if (auto *field = dynamic_cast<QPlainTextEdit *>(widget))
            texts << field->placeholderText();
        if (auto *caption = dynamic_cast<GitCaption *>(widget))
            texts << caption->text();
        if (auto *icon = dynamic_cast<ChromeIconButton *>(widget))
            texts << icon->help();
        if (auto *side = dynamic_cast<SidePanel *>(widget))
            texts << side->title();
        if (auto *split = dynamic_cast<SplitButtonView *>(widget)) {
            texts << split->value().title << split->value().help << split->value().menuLabel;
            for (const SplitButtonItem &item : split->value().items)
                texts << item.title;
        }
    }
    // Widgets without a tooltip or accessible name contribute empty strings, which would only add
    // noise. Repeated texts stay, so their number counts in the comparison.
    texts.removeAll(QString());
    texts.sort();
    return texts;
}

// The application's language for a test's time, changed as the settings window changes it.
class Language
{
public:
    // Clears the test locale on scope exit, also when a failed ASSERT leaves the test early, so
    // later tests do not run in German.
    ~Language() { set(std::nullopt); }
    static void set(std::optional<Locale> locale)
    {
        // The locale has to be set before the notification, because listeners that fetch their
        // texts again read it then. Draining afterwards runs whatever updates they queued.
        L10n::setTestLocale(std::move(locale));
        NotificationCenter::defaultCenter().post(QString::fromLatin1(L10n::languageChanged));
        Testing::drain();
    }
};

// A view made in English and then told of German reads as one made in German.
void followsTheLanguage(const std::function<std::unique_ptr<QWidget>()> &make)
{
    // Declared before the views and so destroyed after them: they are gone by the time the
    // language is reset.
    const Language language;
    const std::unique_ptr<QWidget> live = make();
    Testing::drain();
    const QStringList english = textsOf(live.get());
    Language::set(Locale(QStringLiteral("de")));
    // Only this second view is made after the switch. The first one is kept as it is and has to
    // update itself.
    const std::unique_ptr<QWidget> fresh = make();
    Testing::drain();
    const QStringList german = textsOf(fresh.get());
    // Without this check a view with no translated text would pass, as both lists would be equal
    // from the start.
    EXPECT_NE(german, english) << "nothing of it is translated";
    // What the live view shows that a German one does not, and the other way round.
    QStringList stale = textsOf(live.get());
    // Both differences respect repeats, since removeOne takes out a single occurrence. If the live
    // view shows A, A, B and the German one A, B, one A remains in stale and missing is empty.
    QStringList missing = german;
    for (const QString &text : german)
        stale.removeOne(text);
    for (const QString &text : textsOf(live.get()))
        missing.removeOne(text);
    EXPECT_TRUE(stale.isEmpty() && missing.isEmpty())
        << "shown: " << stale.join(u'|').toStdString() << "\nnot shown: " << missing.join(u'|').toStdString();
}

class Shown : public MixedProject
{
protected:
    // Returns a factory and not a view, because followsTheLanguage needs two panels over the same
    // model. It captures this, so it must not outlive the fixture.
    std::function<std::unique_ptr<QWidget>()> panelView()
    {
        return [this] {
            auto view = std::make_unique<GitPanel>(*panel.model, ConsoleColors::preview(false), GitLists::pieces(),
                                                   environment());
            view->resize(360, 900);
            view->show();
            return std::unique_ptr<QWidget>(std::move(view));
        };
    }
};

TEST_F(Shown, EveryTabOfTheOpenPanelFollowsALanguageChange)
{
    panel.model->setVisible(true);
    // Waits for activity entries and an idle model; a load that ended between the two snapshots
    // would change texts for reasons other than language.
    ASSERT_TRUE(Testing::pumpUntil([&] { return !panel.model->activity().isEmpty() && !panel.model->busy(); }, 60s));
    Testing::drain();
    {
        SCOPED_TRACE("changes");
        followsTheLanguage(panelView());
    }
    // The load counter shows that the tab's list has arrived; checking busy() alone could pass
    // before the load had begun.
    panel.model->select(GitModel::Tab::branches);
    ASSERT_TRUE(Testing::pumpUntil([&] { return panel.branchLoads > 0 && !panel.model->busy(); }, 60s));
    {
        SCOPED_TRACE("branches");
        followsTheLanguage(panelView());
    }
    panel.model->select(GitModel::Tab::worktrees);
    ASSERT_TRUE(Testing::pumpUntil([&] { return panel.worktreeLoads > 0 && !panel.model->busy(); }, 60s));
    {
        SCOPED_TRACE("worktrees");
        followsTheLanguage(panelView());
    }
}

TEST_F(Shown, TheDialogsFollowALanguageChangeWhileOpen)
{
    Testing::runSync(panel.model->loadBranches(), 60s);
    // Takes over the raw pointer, so the callers can write a plain new expression.
    const auto sized = [](QWidget *view) {
        view->resize(900, 700);
        view->show();
        return std::unique_ptr<QWidget>(view);
    };
    // An open diff counts as loaded once its content holds anything but the Loading alternative.
    const auto diffLoaded = [&] {
        return panel.model->diff() && !std::holds_alternative<GitDiffState::Loading>(panel.model->diff()->content);
    };
    // first() needs a non-empty list, so the project must offer an unstaged file here, and a local
    // commit and a conflict further down.
    panel.model->openDiff(panel.model->changes().unstaged.first());
    ASSERT_TRUE(Testing::pumpUntil(diffLoaded, 60s));
    {
        SCOPED_TRACE("file diff");
        followsTheLanguage([&] { return sized(new GitDiffViewer(*panel.model, ConsoleColors::preview(false), environment())); });
    }
    panel.model->openDiff(panel.model->changes().local.first());
    ASSERT_TRUE(Testing::pumpUntil(diffLoaded, 60s));
    {
        SCOPED_TRACE("commit diff");
        followsTheLanguage([&] { return sized(new GitDiffViewer(*panel.model, ConsoleColors::preview(false), environment())); });
    }
    panel.model->setDiff(std::nullopt);
    panel.model->openConflict(panel.model->changes().conflicts.first());
    ASSERT_TRUE(Testing::pumpUntil([&] { return panel.model->conflict() && panel.model->conflict()->loaded; }, 60s));
    {
        SCOPED_TRACE("conflict resolver");
        followsTheLanguage(
            [&] { return sized(new GitConflictResolver(*panel.model, ConsoleColors::preview(false), environment())); });
    }
    panel.model->setConflict(std::nullopt);
    {
        SCOPED_TRACE("new branch form");
        followsTheLanguage([&] { return sized(new GitCreateBranch(*panel.model, environment())); });
    }
}

TEST(GitLanguage, WhatTheModelSaidBeforeTheChangeIsShownInTheNewLanguage)
{
    const Language language;
    Home home;
    // An ordinary folder without a repository makes the load fail, which gives the model an error
    // message to hold.
    QDir().mkpath(home.path(QStringLiteral("plain")));
    Panel panel;
    panel.model->setProject(home.path(QStringLiteral("plain")));
    ASSERT_TRUE(Testing::pumpUntil([&] { return panel.model->loadError().has_value(); }, 60s));
    // The text is translated before it is handed over, so the toaster receives a finished English
    // string and not a key to look up later.
    panel.model->toaster().show(L10n::t("Changes committed", L10n::locale()), true);
    GitPanel view(*panel.model, ConsoleColors::preview(false), GitLists::pieces(), environment());
    view.resize(360, 700);
    view.show();
    Testing::drain();
    // Pins the English wording before the switch, so the German text found below must come from
    // the change.
    ASSERT_EQ(panel.model->loadError(), QStringLiteral("This folder is not a git repository"));

    Language::set(Locale(QStringLiteral("de")));
    const QStringList texts = textsOf(&view);
    EXPECT_TRUE(texts.contains(QStringLiteral("Dieser Ordner ist kein Git-Repository"))) << texts.join(u'|').toStdString();
    // The toast says its message as its accessible name.
    EXPECT_TRUE(texts.contains(QStringLiteral("Änderungen committet"))) << texts.join(u'|').toStdString();
    // Finding the German text is not enough: the English one must also be gone, not merely joined
    // by it.
    EXPECT_FALSE(texts.contains(QStringLiteral("Changes committed")));
}

} // namespace GitLanguageTests
