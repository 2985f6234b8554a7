/*
 * Checks the wording and button flags of the alert questions and how a chosen button becomes an
 * answer, first as plain values and then through real modal dialogs. A call such as
 * AlertDialog::confirm returns only once its alert is closed, so each dialog test first schedules
 * its click or key press on a timer and then makes the call. The timer fires inside the dialog's
 * own event loop, acts on the active modal widget, and the call returns with the answer that the
 * test compares.
 */
#include "Support/Alerts.h"
#include "Support/Views/AlertDialog.h"

#include "TestSupport/Printers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace AlertsTests {

using Alerts::Button;
using Alerts::Question;
using Alerts::SaveChoice;

TEST(Alerts, AConfirmationOffersTheActionFirstAndCancel)
{
    const Question question = Alerts::confirmQuestion(QStringLiteral("Delete the branch “main”?"),
                                                      QStringLiteral("This cannot be undone."),
                                                      QStringLiteral("Delete"));
    // The action sets only the first flag and Cancel only the second. In the dialog tests below,
    // the button with the first flag is the one Return picks, and the one with the second is
    // picked by Escape.
    const Question expected{QStringLiteral("Delete the branch “main”?"), QStringLiteral("This cannot be undone."),
                            {Button{QStringLiteral("Delete"), true, false, false},
                             Button{QStringLiteral("Cancel"), false, true, false}}};
    EXPECT_EQ(question, expected);
    // The index counts positions in the button list, the same numbering confirmAnswer takes:
    // Cancel stands second, so it is 1.
    EXPECT_EQ(question.cancelIndex(), 1);
}

TEST(Alerts, TheSaveChangesQuestionQuotesTheNameAsItComes)
{
    struct Row { QString name; QString message; };
    // The name goes into the message unescaped: quotes inside it stay as they are, and an empty
    // name leaves an empty pair of quotes.
    const Row rows[] = {
        {QStringLiteral("notes.md"), QStringLiteral("Save changes to \"notes.md\"?")},
        {QStringLiteral("say \"hi\".txt"), QStringLiteral("Save changes to \"say \"hi\".txt\"?")},
        {QString(), QStringLiteral("Save changes to \"\"?")},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name.toStdString());
        const Question question = Alerts::saveChangesQuestion(row.name);
        // The button order matters, because saveChangesAnswer reads the index alone: 0 is Save, 1
        // is Cancel and 2 is Don't Save. Reordering the buttons means changing that mapping too.
        const Question expected{row.message, QStringLiteral("Your changes are lost if you don't save them."),
                                {Button{QStringLiteral("Save"), true, false, false},
                                 Button{QStringLiteral("Cancel"), false, true, false},
                                 Button{QStringLiteral("Don't Save"), false, false, true}}};
        EXPECT_EQ(question, expected);
    }
}

TEST(Alerts, AnswersMapFromTheChosenButton)
{
    EXPECT_TRUE(Alerts::confirmAnswer(0));
    EXPECT_FALSE(Alerts::confirmAnswer(1));
    // An index of -1 matches no button and counts as a refusal.
    EXPECT_FALSE(Alerts::confirmAnswer(-1));

    struct Row { qsizetype chosen; SaveChoice choice; };
    // Indexes outside the three buttons, here -1 and 3, map to cancel, so an unclear answer
    // neither saves nor discards the changes.
    const Row rows[] = {
        {0, SaveChoice::save}, {1, SaveChoice::cancel}, {2, SaveChoice::dontSave}, {-1, SaveChoice::cancel}, {3, SaveChoice::cancel},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.chosen);
        EXPECT_EQ(Alerts::saveChangesAnswer(row.chosen), row.choice);
    }
}

namespace {

// Compares the whole text and returns the first match, or null if no button has that title, which
// callers must check for.
QAbstractButton *buttonTitled(QMessageBox &box, const QString &title)
{
    for (QAbstractButton *button : box.buttons())
        if (button->text() == title)
            return button;
    return nullptr;
}

// Acts on the alert once it is shown. If the action leaves it open, the alert is rejected
// after a while so that the test fails instead of hanging.
void whenAlertShows(std::function<void(QMessageBox &)> act)
{
    // The timer has no parent, so it has to delete itself; both ways of finishing below do that.
    auto *poll = new QTimer;
    // Shared with the lambda, which still runs after this function has returned.
    auto waited = std::make_shared<QElapsedTimer>();
    waited->start();
    QObject::connect(poll, &QTimer::timeout, [poll, waited, act = std::move(act)] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box && box->isVisible()) {
            // The timer is stopped before the action runs, so that a further tick cannot run the
            // action twice. It is deleted later, not at once, because this lambda and the action
            // it holds belong to the timer's connection and are still in use.
            poll->deleteLater();
            poll->stop();
            act(*box);
            // The box is the context object, so this callback is dropped if the alert is destroyed
            // within the five seconds. Rejecting the box ends its event loop and lets the blocked
            // call return.
            QTimer::singleShot(5000, box, [box] {
                ADD_FAILURE() << "the alert stayed open";
                box->reject();
            });
        } else if (waited->elapsed() > 10'000) {
            // After ten seconds without a visible message box there is nothing to reject, so the
            // polling ends and the failure is recorded.
            poll->deleteLater();
            poll->stop();
            ADD_FAILURE() << "no alert was shown";
        }
    });
    poll->start(10);
}

void click(const QString &title)
{
    // The title is captured by value because the lambda runs after click has returned.
    whenAlertShows([title](QMessageBox &box) {
        QAbstractButton *button = buttonTitled(box, title);
        // A failed assertion leaves only this lambda. The alert then stays open until the fallback
        // in whenAlertShows rejects it.
        ASSERT_NE(button, nullptr) << title.toStdString();
        button->click();
    });
}

void press(Qt::Key key)
{
    // The key goes to the box and not to a button, so the outcome depends on which buttons the box
    // treats as default and escape.
    whenAlertShows([key](QMessageBox &box) { QTest::keyClick(&box, key); });
}

}

TEST(AlertDialog, ConfirmIsTrueOnlyForTheAction)
{
    struct Row { const char *name; std::function<void()> answer; bool confirmed; };
    const Row rows[] = {
        {"the action", [] { click(QStringLiteral("Remove")); }, true},
        {"Cancel", [] { click(QStringLiteral("Cancel")); }, false},
        {"Return", [] { press(Qt::Key_Return); }, true},
        {"Escape", [] { press(Qt::Key_Escape); }, false},
        {"closing the alert", [] { whenAlertShows([](QMessageBox &box) { box.close(); }); }, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // This only schedules the answer. It has to come before confirm, which does not return
        // until the alert is closed.
        row.answer();
        EXPECT_EQ(AlertDialog::confirm(QStringLiteral("Remove the project?"), QStringLiteral("Its files stay."),
                                       QStringLiteral("Remove")),
                  row.confirmed);
    }
}

TEST(AlertDialog, SaveChangesAnswersWithTheChosenButton)
{
    // Don't Save is reached only through its own button here; Return leads to Save and Escape to
    // Cancel.
    struct Row { const char *name; std::function<void()> answer; SaveChoice choice; };
    const Row rows[] = {
        {"Save", [] { click(QStringLiteral("Save")); }, SaveChoice::save},
        {"Don't Save", [] { click(QStringLiteral("Don't Save")); }, SaveChoice::dontSave},
        {"Cancel", [] { click(QStringLiteral("Cancel")); }, SaveChoice::cancel},
        {"Return", [] { press(Qt::Key_Return); }, SaveChoice::save},
        {"Escape", [] { press(Qt::Key_Escape); }, SaveChoice::cancel},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        row.answer();
        EXPECT_EQ(AlertDialog::saveChanges(QStringLiteral("main.cpp")), row.choice);
    }
}

TEST(AlertDialog, ShowsTheQuestionsTextsAsPlainText)
{
    QString message, detail;
    // Both formats start as a value other than the expected one, so the checks fail if the labels
    // are not found.
    Qt::TextFormat messageFormat = Qt::AutoText, detailFormat = Qt::AutoText;
    QStringList titles;
    QString defaultTitle, escapeTitle;
    bool applicationModal = false;
    QString windowTitle;
    // Capturing by reference works because the callback runs while saveChanges is waiting, and the
    // locals outlive that call. The values are read while the alert is open and compared after it
    // has closed.
    whenAlertShows([&](QMessageBox &box) {
        windowTitle = box.windowTitle();
        // These are the object names Qt gives the labels inside QMessageBox. Reading the labels
        // tests what is displayed, but it depends on Qt keeping those names.
        const auto *messageLabel = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        const auto *detailLabel = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel"));
        if (messageLabel && detailLabel) {
            message = messageLabel->text();
            messageFormat = messageLabel->textFormat();
            detail = detailLabel->text();
            detailFormat = detailLabel->textFormat();
        }
        for (QAbstractButton *button : box.buttons())
            titles << button->text();
        defaultTitle = box.defaultButton() ? box.defaultButton()->text() : QString();
        escapeTitle = box.escapeButton() ? box.escapeButton()->text() : QString();
        applicationModal = box.windowModality() == Qt::ApplicationModal;
        if (QAbstractButton *cancel = buttonTitled(box, QStringLiteral("Cancel")))
            cancel->click();
    });
    // The name carries both tags and quotes: read as rich text, the tags would vanish and turn the
    // word bold, while plain text shows them literally.
    EXPECT_EQ(AlertDialog::saveChanges(QStringLiteral("<b>bold</b> \"x\".html")), SaveChoice::cancel);

    EXPECT_EQ(message, QStringLiteral("Save changes to \"<b>bold</b> \"x\".html\"?"));
    EXPECT_EQ(messageFormat, Qt::PlainText);
    EXPECT_EQ(detail, QStringLiteral("Your changes are lost if you don't save them."));
    EXPECT_EQ(detailFormat, Qt::PlainText);
    // QMessageBox arranges its buttons by platform convention, so the titles are sorted and only
    // the set is compared.
    titles.sort();
    EXPECT_EQ(titles, (QStringList{QStringLiteral("Cancel"), QStringLiteral("Don't Save"), QStringLiteral("Save")}));
    EXPECT_EQ(defaultTitle, QStringLiteral("Save"));
    EXPECT_EQ(escapeTitle, QStringLiteral("Cancel"));
    EXPECT_TRUE(applicationModal);
    EXPECT_EQ(windowTitle, QStringLiteral("Quibcrest")) << "the product's name, never the executable's";
}

TEST(TextQuestion, TheAnswerIsTrimmedAndNothingWithoutContinueOrText)
{
    struct Row
    {
        bool continued;
        const char *typed;
        std::optional<QString> answer;
    };
    // Only the ends are trimmed, so the space inside "a b" stays. Text that is empty after
    // trimming gives no answer, and neither does good text without Continue.
    const Row rows[] = {
        {true, "  my-app \t", QStringLiteral("my-app")},
        {true, "a b", QStringLiteral("a b")},
        {true, "", std::nullopt},
        {true, " \t\n ", std::nullopt},
        {false, "my-app", std::nullopt},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.typed);
        EXPECT_EQ(Alerts::textAnswer(row.continued, QString::fromUtf8(row.typed)), row.answer);
    }
}

TEST(TextQuestion, TheDialogShowsAFieldOfItsOwnSizeAndAnswersOnContinue)
{
    const Alerts::TextQuestion question{QStringLiteral("New Project"), QStringLiteral("Name the project folder."),
                                        QStringLiteral("Continue"), QString(), QStringLiteral("Name")};
    TextQuestionDialog dialog(question);
    EXPECT_EQ(dialog.field()->size(), QSize(260, 24));
    EXPECT_EQ(dialog.field()->placeholderText(), "Name");
    EXPECT_EQ(dialog.continueButton()->text(), "Continue");
    EXPECT_EQ(dialog.cancelButton()->text(), "Cancel");
    QStringList texts;
    for (const QLabel *label : dialog.findChildren<QLabel *>())
        texts << label->text();
    // Compared in order, so the title label has to be found before the message label.
    EXPECT_EQ(texts, (QStringList{"New Project", "Name the project folder."}));

    // Unlike the calls that wait, open returns at once, so the test can send keys directly.
    dialog.open();
    QTest::keyClicks(dialog.field(), "  notes  ");
    QTest::keyClick(dialog.field(), Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.answer(), QStringLiteral("notes"));

    // A fresh dialog for the same question, so nothing typed before carries over. Its text would
    // be a valid answer, which shows that Escape discards it.
    TextQuestionDialog cancelled(question);
    cancelled.open();
    QTest::keyClicks(cancelled.field(), "notes");
    QTest::keyClick(cancelled.field(), Qt::Key_Escape);
    EXPECT_FALSE(cancelled.isVisible());
    EXPECT_EQ(cancelled.answer(), std::nullopt);
}

TEST(TextQuestion, AskingWaitsForTheAnswer)
{
    // Queued before askText is called, since a zero timer fires only once the dialog's event loop
    // is running.
    QTimer::singleShot(0, [] {
        auto *dialog = qobject_cast<TextQuestionDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // Replaces the whole text, and the spaces around it are trimmed from the answer.
        dialog->field()->setText(" renamed ");
        dialog->continueButton()->click();
    });
    const Alerts::TextQuestion question{QStringLiteral("Rename"), {}, QStringLiteral("Rename"), QStringLiteral("old"), {}};
    EXPECT_EQ(AlertDialog::askText(question), QStringLiteral("renamed"));
}

} // namespace AlertsTests
