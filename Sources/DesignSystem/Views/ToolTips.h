#pragma once

#include <QString>

// Tooltips that show outside text (file, folder, project, branch, skill and model names). Qt
// shows a tooltip that might be markup (Qt::mightBeRichText, true for "src/<img src=x>.c") as
// rich text; every such tooltip goes through plain(), so it shows as typed.
namespace ToolTips {

// The text as a tooltip that Qt shows literally, its spaces and line breaks kept: a text Qt
// would take as markup is escaped inside a paragraph, any other is returned as it is.
QString plain(const QString &text);

}
