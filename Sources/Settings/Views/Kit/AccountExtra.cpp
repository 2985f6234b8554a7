/*
 * Supplies the base for provider extras: a refresh that does nothing unless overridden, and a
 * layout around one content widget.
 */
#include "Settings/Views/Kit/AccountExtra.h"

#include <QVBoxLayout>

AccountExtra::AccountExtra(QWidget *parent)
    : QWidget(parent)
{
}

void AccountExtra::refresh(bool)
{
}

// Call it once per extra, since a widget takes only one layout.
void AccountExtra::setContent(QWidget *content)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(content);
}

#include "moc_AccountExtra.cpp"
