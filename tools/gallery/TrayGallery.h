#pragma once

#include <QString>

// Writes tray-icons.png into `folder`: the tray icon (the application's mark and the readings'
// square with one, two and four readings) at the sizes trays ask for, under each colour scheme,
// on a dark and on a light panel.
void writeTraySheet(const QString &folder);
