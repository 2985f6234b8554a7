/*
 * Puts questions to the user in modal dialogs and turns the outcome into a value. ask() builds a
 * message box from a question and maps the clicked button back to its index; confirm() and
 * saveChanges() have Alerts build the question, pass it through ask(), and have Alerts interpret
 * the index. askText() runs TextQuestionDialog instead and reads answer() once exec() has
 * returned. Both dialogs live on the stack, and exec() blocks the caller in a nested event loop.
 */
#include "Support/Views/AlertDialog.h"

#include "Platform/AppInfo.h"

#include "L10n.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The flags are tested in order, so cancel outranks destructive and destructive outranks default.
// A button that is both destructive and default gets DestructiveRole here, and ask() still makes
// it the default button.
QMessageBox::ButtonRole role(const Alerts::Button &button)
{
    if (button.isCancel)
        return QMessageBox::RejectRole;
    if (button.isDestructive)
        return QMessageBox::DestructiveRole;
    if (button.isDefault)
        return QMessageBox::AcceptRole;
    return QMessageBox::ActionRole;
}

}

qsizetype AlertDialog::ask(const Alerts::Question &question, QWidget *parent)
{
    QMessageBox box(parent);
    box.setWindowModality(Qt::ApplicationModal);
    // Without a title the window manager shows the executable's name.
    box.setWindowTitle(QString::fromLatin1(AppInfo::name));
    // A file name such as "<b>.txt" is shown as it is, never as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(question.message);
    box.setInformativeText(question.detail);
    // The informative text has a label of its own, which exists only once setInformativeText() was
    // given some text, so the lookup has to come after it. The object name is internal to Qt,
    // hence the null check.
    if (auto *informative = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel")))
        informative->setTextFormat(Qt::PlainText);
    if (const QIcon icon = QApplication::windowIcon(); !icon.isNull())
        box.setIconPixmap(icon.pixmap(64));

    // Filled in the question's order, because the box arranges its buttons by role and its layout
    // says nothing about the index to return.
    QList<QAbstractButton *> buttons;
    for (const Alerts::Button &button : question.buttons) {
        QPushButton *pushButton = box.addButton(button.title, role(button));
        if (button.isDefault)
            box.setDefaultButton(pushButton);
        if (button.isCancel)
            box.setEscapeButton(pushButton);
        buttons << pushButton;
    }

    box.exec();
    // When no listed button was clicked, indexOf() gives -1 and the question's cancel index is
    // returned instead.
    const qsizetype chosen = buttons.indexOf(box.clickedButton());
    return chosen >= 0 ? chosen : question.cancelIndex();
}

bool AlertDialog::confirm(const QString &message, const QString &detail, const QString &action, QWidget *parent)
{
    return Alerts::confirmAnswer(ask(Alerts::confirmQuestion(message, detail, action), parent));
}

Alerts::SaveChoice AlertDialog::saveChanges(const QString &name, QWidget *parent)
{
    return Alerts::saveChangesAnswer(ask(Alerts::saveChangesQuestion(name), parent));
}

std::optional<QString> AlertDialog::askText(const Alerts::TextQuestion &question, QWidget *parent)
{
    TextQuestionDialog dialog(question, parent);
    dialog.exec();
    return dialog.answer();
}

// Each widget is parented to the dialog, which deletes it, so the raw member pointers stay valid
// as long as the dialog does.
TextQuestionDialog::TextQuestionDialog(const Alerts::TextQuestion &question, QWidget *parent) : QDialog(parent)
{
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(question.message);
    auto *column = new QVBoxLayout(this);
    auto *message = new QLabel(question.message, this);
    message->setTextFormat(Qt::PlainText);
    QFont bold = message->font();
    bold.setBold(true);
    message->setFont(bold);
    column->addWidget(message);
    if (!question.detail.isEmpty()) {
        auto *detail = new QLabel(question.detail, this);
        detail->setTextFormat(Qt::PlainText);
        detail->setWordWrap(true);
        column->addWidget(detail);
    }
    m_field = new QLineEdit(question.initial, this);
    m_field->setPlaceholderText(question.placeholder);
    m_field->setFixedSize(fieldWidth, fieldHeight);
    column->addWidget(m_field);
    auto *buttons = new QDialogButtonBox(this);
    m_continue = buttons->addButton(question.action, QDialogButtonBox::AcceptRole);
    m_cancel = buttons->addButton(L10n::t("Cancel", L10n::locale()), QDialogButtonBox::RejectRole);
    // Return pressed in the field triggers this button.
    m_continue->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    column->addWidget(buttons);
    m_field->setFocus();
}

// The field is read even after a cancel; the first argument tells Alerts::textAnswer() whether the
// dialog was accepted.
std::optional<QString> TextQuestionDialog::answer() const
{
    return Alerts::textAnswer(result() == QDialog::Accepted, m_field->text());
}

#include "moc_AlertDialog.cpp"
