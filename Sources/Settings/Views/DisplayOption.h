#pragma once

#include <QList>
#include <QString>

// A display the settings window offers.
struct DisplayOption
{
    QString id;   // the display identifier
    QString name; // the display's name as the system gives it

    // The displays connected now, in the system's order; a screen without an identifier is left out.
    static QList<DisplayOption> connected();

    bool operator==(const DisplayOption &) const = default;
};
