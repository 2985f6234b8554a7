/*
 * Checks how a dialog lies over a window: where its card is placed, what asks it to close, and
 * where the keyboard focus goes afterwards. The first test calls the static rules with plain
 * numbers, while ModalTest opens real dialogs over a window with a focused field and counts the
 * close requests. OverlaysTest works one level higher: it changes the diff, the conflict or the
 * branch form in the model and looks at which dialog GitOverlays puts up. Closing runs the other
 * way there, since Escape or a backdrop click has to clear the matching state in the model.
 */
#include "Git/Views/GitModal.h"
#include "Git/Views/GitOverlays.h"

#include "../Git/GitModelPanel.h"

#include "DesignSystem/Views/ChromeMenuSurface.h"
#include "Git/Views/GitConflictResolver.h"
#include "Git/Views/GitCreateBranch.h"
#include "Git/Views/GitDiffLinesView.h" // the viewer holds a QPointer to it
#include "Git/Views/GitDiffViewer.h"
#include "TestSupport/Render.h"

#include <QApplication>
#include <QCursor>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace GitModalTests {

using namespace GitModelPanel;

TEST(GitModalRules, BackdropStrengthAndCardFrame)
{
    // The light palette dims less, 0.2 against 0.45. TheBackdropDimsTheWholeWindow repeats both
    // numbers for the painted pixels, so a change here has to be made there too.
    EXPECT_EQ(GitModal::backdropOpacity(ChromePalette::lightPreview()), 0.2);
    EXPECT_EQ(GitModal::backdropOpacity(ChromePalette::settings()), 0.45);

    const struct
    {
        const char *name;
        QSize hint;
        bool wide;
        bool tall;
        QSize maximum;
        QRect frame;
    } cases[] = {
        {"centred at its own size", {360, 200}, false, false, {5000, 5000}, {220, 150, 360, 200}},
        {"stretched where it expands", {300, 100}, true, true, {5000, 5000}, {36, 36, 728, 428}},
        {"capped by its maximum", {300, 100}, true, true, {600, 5000}, {100, 36, 600, 428}},
        {"kept 36 points from the edges", {2000, 900}, false, false, {5000, 5000}, {36, 36, 728, 428}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // In an 800 by 500 window, margins of 36 leave 728 by 428. The 360 by 200 card fits and is
        // centred at (800 - 360) / 2 = 220 and (500 - 200) / 2 = 150. A maximum width of 600 cuts
        // the 728 and moves the left edge to (800 - 600) / 2 = 100.
        EXPECT_EQ(GitModal::cardFrame({800, 500}, c.hint, c.wide, c.tall, c.maximum), c.frame);
    }
}

// A window with a text field focused and room for a dialog over it.
class ModalTest : public ::testing::Test
{
protected:
    ModalTest()
    {
        // The pointer is parked far from the small window, so hovering does not play into the
        // checks.
        QCursor::setPos(3000, 3000);
        auto *layout = new QVBoxLayout(&window);
        field = new QLineEdit;
        layout->addWidget(field);
        layout->addStretch(1);
        window.resize(800, 500);
        window.show();
        QApplication::setActiveWindow(&window);
        field->setFocus();
        Testing::drain();
    }

    // Without content of its own a test gets a fixed 300 by 200 card, and inner then points to the
    // field in it. The next such call points inner at a new field, so it is tied to the latest
    // dialog.
    GitModal *open(bool closesOnBackdrop, bool takesFocus, QWidget *content = nullptr)
    {
        if (!content) {
            content = new QWidget;
            content->setFixedSize(300, 200);
            inner = new QLineEdit(content);
        }
        // The close callback only counts. The dialog therefore stays up after Escape or a click,
        // which lets one test send several of them to the same dialog.
        auto *modal = new GitModal([this] { ++closes; }, closesOnBackdrop, takesFocus, content, env, &window);
        modal->setGeometry(window.rect());
        modal->show();
        Testing::drain();
        return modal;
    }

    QWidget window;
    // Owned by the window through its layout, until a test takes it out and puts another in its
    // place.
    QLineEdit *field;
    QLineEdit *inner = nullptr;
    ViewEnvironment env;
    int closes = 0;
};

TEST_F(ModalTest, EscapeAndTheBackdropCloseAsTheDialogSays)
{
    GitModal *modal = open(true, true);
    // frameRect() is in the surface's coordinates; adding the surface's position gives the
    // dialog's, which match the window's because the dialog covers it. For the 300 by 200 card
    // that is (800 - 300) / 2 = 250 and (500 - 200) / 2 = 150.
    const QRect card = modal->surface()->frameRect().translated(modal->surface()->pos());
    EXPECT_EQ(card, QRect(250, 150, 300, 200));
    // The panel holds the focus and takes Escape.
    EXPECT_TRUE(modal->surface()->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(closes, 1);
    // Escape from a field inside the dialog too.
    inner->setFocus();
    QTest::keyClick(inner, Qt::Key_Escape);
    EXPECT_EQ(closes, 2);
    // A click on the card does nothing; one beside it closes.
    QTest::mouseClick(modal, Qt::LeftButton, {}, card.center());
    EXPECT_EQ(closes, 2);
    QTest::mouseClick(modal, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(closes, 3);
    delete modal;

    // With closesOnBackdrop off, the click beside the card leaves the count at 3, while Escape
    // still raises it to 4.
    GitModal *stubborn = open(false, true);
    QTest::mouseClick(stubborn, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(closes, 3);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(closes, 4);
    delete stubborn;
}

TEST_F(ModalTest, TheBackdropDimsTheWholeWindow)
{
    for (const bool light : {true, false}) {
        env.chromePalette = light ? ChromePalette::lightPreview() : ChromePalette::settings();
        GitModal *modal = open(true, true);
        const QImage image = Render::grab(*modal, Qt::white);
        // Black at 0.2 over white leaves 255 * 0.8 = 204 in each channel, and at 0.45 about 140.
        // The two points sampled lie near opposite corners, well outside the card.
        const QColor expected = Render::over(QColor::fromRgbF(0, 0, 0, light ? 0.2f : 0.45f), Qt::white);
        EXPECT_TRUE(Render::sameColor(Render::at(image, {5, 5}), expected)) << light;
        EXPECT_TRUE(Render::sameColor(Render::at(image, {795, 495}), expected)) << light;
        delete modal;
    }
}

TEST_F(ModalTest, TheFocusGoesBackToTheFieldThatHadIt)
{
    GitModal *modal = open(true, true);
    ASSERT_EQ(modal->previousFocus(), field);
    inner->setFocus();
    // dismiss() both hides the dialog and returns the focus, before the object is deleted. The
    // second half of the test shows that deleting a dialog without dismissing it returns the focus
    // as well.
    modal->dismiss();
    EXPECT_TRUE(field->hasFocus());
    EXPECT_FALSE(modal->isVisible());
    delete modal;

    // A dialog that does not take the focus leaves it where it was, and still gives it back.
    GitModal *form = open(true, false);
    EXPECT_TRUE(field->hasFocus());
    inner->setFocus();
    delete form;
    EXPECT_TRUE(field->hasFocus());
}

TEST_F(ModalTest, NothingIsRestoredToAFieldThatLeftOrWithoutAnActiveWindow)
{
    GitModal *modal = open(true, true);
    ASSERT_EQ(modal->previousFocus(), field);
    // Taking the field out of the window makes it a stranger to the dialog, though the pointer is
    // still valid. It no longer has a parent to delete it, hence the delete by hand below.
    field->setParent(nullptr);
    modal->dismiss();
    EXPECT_FALSE(field->hasFocus());
    delete modal;
    delete field;

    field = new QLineEdit(&window);
    // A child added to a window that is already visible stays hidden until it is shown, and a
    // hidden field cannot take the focus.
    field->show();
    field->setFocus();
    QApplication::setActiveWindow(nullptr);
    GitModal *background = open(true, true);
    // With no active window there is no focus to remember, even though the field asked for it just
    // before.
    EXPECT_EQ(background->previousFocus(), nullptr);
    delete background;
}

GitConflictState conflictOn(const QString &path)
{
    GitConflictState state;
    state.path = path;
    return state;
}

// A stand-in content for a dialog made by a factory.
QWidget *namedContent(const char *name)
{
    auto *content = new QWidget;
    content->setObjectName(QString::fromUtf8(name));
    content->setFixedSize(200, 100);
    return content;
}

class OverlaysTest : public ::testing::Test
{
protected:
    OverlaysTest()
    {
        QCursor::setPos(3000, 3000);
        window.resize(900, 600);
        overlays = new GitOverlays(*panel.model, ConsoleColors::preview(true), {}, &window);
        overlays->setGeometry(window.rect());
        window.show();
        Testing::drain();
    }

    void giveViews()
    {
        overlays->setDiffViewer([](GitModel &, const ConsoleColors &, const ViewEnvironment &) {
            return namedContent("diff viewer");
        });
        overlays->setConflictResolver([](GitModel &, const ConsoleColors &, const ViewEnvironment &) {
            return namedContent("conflict resolver");
        });
    }

    // Names the content on show by its object name, which namedContent() sets; with no dialog up
    // the result is an empty string.
    QString shownContent() const
    {
        if (!overlays->modal())
            return {};
        return overlays->modal()->content()->objectName();
    }

    // Declared before the window so that it is destroyed after it: the overlays are the window's
    // child and work on this panel's model.
    Panel panel;
    QWidget window;
    GitOverlays *overlays;
};

TEST_F(OverlaysTest, TheDiffViewerAndTheConflictResolverAreThePanelsOwn)
{
    panel.model->setDiff(GitDiffState{});
    Testing::drain();
    ASSERT_NE(overlays->modal(), nullptr);
    EXPECT_NE(qobject_cast<GitDiffViewer *>(overlays->modal()->content()), nullptr);
    // The conflict is set while the diff is still there, and clearing the diff then leaves it as
    // the one state that asks for a dialog.
    panel.model->setConflict(conflictOn(QStringLiteral("a.txt")));
    panel.model->setDiff(std::nullopt);
    Testing::drain();
    ASSERT_NE(overlays->modal(), nullptr);
    EXPECT_NE(qobject_cast<GitConflictResolver *>(overlays->modal()->content()), nullptr);
    // The viewer is wider than the form: the frame lets it have the window less the margins.
    EXPECT_EQ(overlays->modal()->surface()->frameRect().width(), 900 - 2 * int(GitModal::margin));
}

TEST(GitOverlaysChoice, TheDiffComesFirstThenTheConflictThenTheForm)
{
    using Dialog = GitOverlays::Dialog;
    // The arguments stand for the diff, the conflict and the branch form, in that order. The first
    // true one wins, and with none there is no dialog.
    EXPECT_EQ(GitOverlays::choose(false, false, false), std::nullopt);
    EXPECT_EQ(GitOverlays::choose(true, true, true), Dialog::diff);
    EXPECT_EQ(GitOverlays::choose(false, true, true), Dialog::conflict);
    EXPECT_EQ(GitOverlays::choose(false, false, true), Dialog::newBranch);
    EXPECT_EQ(GitOverlays::choose(true, false, true), Dialog::diff);
}

TEST_F(OverlaysTest, ALowerDialogWaitsBehindAndShowsWhenTheUpperCloses)
{
    giveViews();
    EXPECT_EQ(overlays->modal(), nullptr);
    EXPECT_TRUE(overlays->testAttribute(Qt::WA_TransparentForMouseEvents));
    // Hidden, nothing repainted under it goes through it.
    EXPECT_FALSE(overlays->isVisible());

    panel.model->setCreatingBranch(true);
    // Both states are set before the event loop runs, so the form has to give way to the diff
    // although it was asked for first.
    panel.model->setDiff(GitDiffState{});
    Testing::drain();
    EXPECT_EQ(overlays->shown(), GitOverlays::Dialog::diff);
    EXPECT_EQ(shownContent(), QStringLiteral("diff viewer"));
    EXPECT_FALSE(overlays->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_TRUE(overlays->isVisible());
    EXPECT_TRUE(overlays->modal()->isVisible());
    EXPECT_TRUE(overlays->modal()->closesOnBackdrop());
    EXPECT_TRUE(overlays->modal()->takesFocus());

    // Escape clears only the diff; the form waiting behind it shows next.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    Testing::drain();
    EXPECT_FALSE(panel.model->diff().has_value());
    EXPECT_TRUE(panel.model->creatingBranch());
    EXPECT_EQ(overlays->shown(), GitOverlays::Dialog::newBranch);
    ASSERT_NE(qobject_cast<GitCreateBranch *>(overlays->modal()->content()), nullptr);
    EXPECT_TRUE(overlays->modal()->closesOnBackdrop());
    EXPECT_FALSE(overlays->modal()->takesFocus());

    // The point (5, 5) lies outside the form's card, so this is a backdrop click, and it has to
    // clear creatingBranch in the model.
    QTest::mouseClick(overlays->modal(), Qt::LeftButton, {}, QPoint(5, 5));
    Testing::drain();
    EXPECT_FALSE(panel.model->creatingBranch());
    EXPECT_EQ(overlays->modal(), nullptr);
    EXPECT_TRUE(overlays->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_FALSE(overlays->isVisible());
}

TEST_F(OverlaysTest, TheConflictResolverIgnoresTheBackdrop)
{
    giveViews();
    panel.model->setConflict(conflictOn(QStringLiteral("a.txt")));
    Testing::drain();
    ASSERT_EQ(shownContent(), QStringLiteral("conflict resolver"));
    EXPECT_FALSE(overlays->modal()->closesOnBackdrop());
    // The same click that closes the branch form must leave the conflict in the model; Escape
    // below is what clears it.
    QTest::mouseClick(overlays->modal(), Qt::LeftButton, {}, QPoint(5, 5));
    Testing::drain();
    EXPECT_TRUE(panel.model->conflict().has_value());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    Testing::drain();
    EXPECT_FALSE(panel.model->conflict().has_value());
    EXPECT_EQ(overlays->modal(), nullptr);
}

TEST_F(OverlaysTest, WithoutTheirViewsADiffAndAConflictAreClosedAtOnce)
{
    overlays->setDiffViewer({});
    overlays->setConflictResolver({});
    panel.model->setCreatingBranch(true);
    Testing::drain();
    ASSERT_EQ(overlays->shown(), GitOverlays::Dialog::newBranch);
    // With empty factories neither state can be shown. Both have to be cleared from the model, or
    // they would keep outranking the form that is already up.
    panel.model->setConflict(conflictOn(QStringLiteral("a.txt")));
    panel.model->setDiff(GitDiffState{});
    Testing::drain();
    EXPECT_FALSE(panel.model->diff().has_value());
    EXPECT_FALSE(panel.model->conflict().has_value());
    EXPECT_TRUE(panel.model->creatingBranch());
    EXPECT_EQ(overlays->shown(), GitOverlays::Dialog::newBranch);
}

}
