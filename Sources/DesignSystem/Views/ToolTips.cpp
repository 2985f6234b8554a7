/*
 * Turns text that Qt might read as markup into an escaped, preformatted paragraph.
 */
#include "DesignSystem/Views/ToolTips.h"

#include <QTextDocument>

QString ToolTips::plain(const QString &text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    return QStringLiteral("<p style=\"white-space:pre\">") + text.toHtmlEscaped() + QStringLiteral("</p>");
}
