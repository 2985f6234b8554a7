/*
 * Builds each logging category on its first use, as a function-local static that later calls
 * share.
 */
#include "Platform/Log.h"

namespace Log {
const QLoggingCategory &usage()
{
    // QtInfoMsg leaves debug messages off until a logging rule enables them.
    static const QLoggingCategory category("com.quibdeck.quibcrest.usage", QtInfoMsg);
    return category;
}

const QLoggingCategory &sessions()
{
    static const QLoggingCategory category("com.quibdeck.quibcrest.sessions", QtInfoMsg);
    return category;
}

const QLoggingCategory &console()
{
    static const QLoggingCategory category("com.quibdeck.quibcrest.console", QtInfoMsg);
    return category;
}

QString privateValue(const QString &value)
{
    return value.isEmpty() ? QStringLiteral("<empty>") : QStringLiteral("<private>");
}
}
