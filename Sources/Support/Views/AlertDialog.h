#pragma once

#include "Support/Alerts.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QWidget;

// Shows an Alerts question as an application-modal QMessageBox and waits for the answer.
// Main thread only; the call runs the box's own event loop and returns once the user has
// answered. Buttons sit where the desktop's button layout puts their roles; the answer is
// always the index in the question's own order.
class AlertDialog
{
public:
    // The index of the chosen button; closing the box counts as its cancel button.
    static qsizetype ask(const Alerts::Question &question, QWidget *parent = nullptr);

    // True only when `action` was chosen.
    static bool confirm(const QString &message, const QString &detail, const QString &action,
                        QWidget *parent = nullptr);
    static Alerts::SaveChoice saveChanges(const QString &name, QWidget *parent = nullptr);
    // The trimmed text; none when cancelled or blank.
    static std::optional<QString> askText(const Alerts::TextQuestion &question, QWidget *parent = nullptr);
};

// The dialog of a text question: the message, the detail, a 260 by 24 field, the continuing
// button (Return) and "Cancel" (Escape).
class TextQuestionDialog : public QDialog
{
    Q_OBJECT
public:
    static constexpr int fieldWidth = 260;
    static constexpr int fieldHeight = 24;

    explicit TextQuestionDialog(const Alerts::TextQuestion &question, QWidget *parent = nullptr);

    QLineEdit *field() const { return m_field; }
    QPushButton *continueButton() const { return m_continue; }
    QPushButton *cancelButton() const { return m_cancel; }
    // What the user answered, once the dialog has closed.
    std::optional<QString> answer() const;

private:
    QLineEdit *m_field;
    QPushButton *m_continue;
    QPushButton *m_cancel;
};
