#pragma once

#include "Features/Views/CardContract.h"

#include <QDateTime>
#include <QList>
#include <QString>

// Readings that show every kind of card with every section it can carry, for the gallery and
// the checks that every card draws into the height worked out for it.
namespace NotchCards {
struct Demo
{
    QString caption;
    NotchCardRequest request;
};
QList<Demo> demos(const QDateTime &now);
}
