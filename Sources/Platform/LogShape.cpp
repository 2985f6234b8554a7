/*
 * Describes an answer for the log without quoting its values. The parsed document is sorted into
 * invalid, array, scalar or object, and only an object goes on to have its member names filtered
 * and listed.
 */
#include "Platform/Log.h"

#include <QStringList>

#include <nlohmann/json.hpp>

// Apart from the loggers, so that they compile without the JSON library.
namespace Log {
namespace {
bool looksLikeFieldName(const std::string &key)
{
    if (key.empty() || key.size() > 32)
        return false;
    for (const char c : key) {
        // Tested by ASCII range, so the bytes of a non-ASCII letter fail too, as do "@" and ".".
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!plain)
            return false;
    }
    return true;
}
}

QString shapeOf(QByteArrayView answer)
{
    const QString size = QStringLiteral("%1 bytes").arg(answer.size());
    // Ordered, so the members are named as the answer lists them.
    const nlohmann::ordered_json document = nlohmann::ordered_json::parse(answer.begin(), answer.end(), nullptr, false);
    // Parsing was told not to throw, so bad input, including an empty answer, arrives here as a
    // discarded value.
    if (document.is_discarded())
        return size + QStringLiteral(", not JSON");
    if (document.is_array())
        return size + QStringLiteral(", JSON array of %1").arg(document.size());
    if (!document.is_object())
        return size + QStringLiteral(", JSON ") + QString::fromLatin1(document.type_name());

    constexpr int shownKeys = 20;
    QStringList names;
    qsizetype others = 0;
    for (const auto &member : document.items()) {
        // With 25 plain names the first 20 are listed and the text ends in "(+5 more)".
        if (names.size() < shownKeys && looksLikeFieldName(member.key()))
            names.append(QString::fromStdString(member.key()));
        else
            ++others;
    }
    QString shape = size + QStringLiteral(", JSON object");
    if (!names.isEmpty())
        shape += QStringLiteral(": ") + names.join(QStringLiteral(", "));
    if (others > 0)
        shape += QStringLiteral(" (+%1 more)").arg(others);
    return shape;
}
}
