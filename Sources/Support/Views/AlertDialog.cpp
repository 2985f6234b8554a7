#include "Support/Views/AlertDialog.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace {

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
    // A file name such as "<b>.txt" is shown as it is, never as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(question.message);
    box.setInformativeText(question.detail);
    if (auto *informative = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel")))
        informative->setTextFormat(Qt::PlainText);
    if (const QIcon icon = QApplication::windowIcon(); !icon.isNull())
        box.setIconPixmap(icon.pixmap(64));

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
