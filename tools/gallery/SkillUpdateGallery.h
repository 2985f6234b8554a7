#pragma once

#include <QString>

// A skill card's update section in each state, dark and light, over a real skills model and
// update engine in a scratch home: no state, up to date, an update with versions, a source that
// differs with its file changes open, an update that can be rolled back, an interrupted one, an
// unreadable record and a check under way: skill-update-*.png.
void writeSkillUpdateSheets(const QString &folder);
