#pragma once

#include <QString>

// The skills panel over a real skills model in a scratch home (Caveman installed for Claude Code
// only, a saved repository), dark and light: the Token Saver category, a search across the
// categories, and "My Skills" with the repository form showing an error: skills-panel-*.png.
void writeSkillsPanelSheets(const QString &folder);
