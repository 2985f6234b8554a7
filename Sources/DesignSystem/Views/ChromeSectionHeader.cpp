/*
 * Shows a section title as a wrapping, semibold label whose colour follows the environment's ink
 * at 0.9 opacity.
 */
#include "DesignSystem/Views/ChromeSectionHeader.h"

#include "DesignSystem/Typography.h"

ChromeSectionHeader::ChromeSectionHeader(const QString &title, const ViewEnvironment &env, QWidget *parent)
    : QLabel(title, parent)
{
    setFont(systemFont(13, QFont::DemiBold));
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setContentsMargins(0, 0, 0, 0);
    setAccessibleName(title);
    setEnvironment(env);
}

QColor ChromeSectionHeader::textColor(const ViewEnvironment &env)
{
    return withOpacity(env.chromePalette.ink, 0.9);
}

void ChromeSectionHeader::setEnvironment(const ViewEnvironment &env)
{
    // Starts from a copy of the current palette so that only the text role changes; call again
    // whenever the environment's palette changes.
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, textColor(env));
    setPalette(palette);
}

#include "moc_ChromeSectionHeader.cpp"
