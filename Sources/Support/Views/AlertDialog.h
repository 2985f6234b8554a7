#pragma once

#include "Support/Alerts.h"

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
};
