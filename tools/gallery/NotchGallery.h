#pragma once

#include <QString>

class ManualAnimationDriver;

// Writes the notch's sheets into `folder`, animations run to rest on `clock`.
void writeNotchSheets(const QString &folder, ManualAnimationDriver &clock);
