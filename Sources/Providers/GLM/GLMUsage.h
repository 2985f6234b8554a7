#pragma once

#include "Model/LimitWindow.h"

#include <QByteArrayView>
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>
#include <stdexcept>
#include <vector>

// The GLM quota-limit answer: the plan name and one window per metered allowance, in display
// order. Pure functions: any thread.
class GLMUsage
{
public:
    // One allowance as the service describes it; absent members (or null) are absent here.
    struct Limit
    {
        std::optional<QString> type;
        std::optional<qint64> unit;   // 3 hours, 6 weeks; other codes have no known length
        std::optional<qint64> number; // the window's length in units
        std::optional<double> percentage;
        std::optional<double> nextResetTime; // milliseconds since 1970

        bool operator==(const Limit &) const = default;
    };

    struct Response
    {
        std::optional<qint64> code;
        std::optional<bool> success;
        std::optional<QString> msg;
        bool hasData = false;
        std::optional<QString> level;
        std::vector<Limit> limits;
    };

    struct Payload
    {
        std::optional<QString> plan; // "level" exactly as received
        QList<LimitWindow> windows;

        bool operator==(const Payload &) const = default;
    };

    // A body that is not a JSON object of the expected shape. The message says where it broke.
    class DecodingError : public std::runtime_error
    {
    public:
        explicit DecodingError(const QString &detail);
    };

    // Every member is optional, but one present with another JSON type than expected fails the
    // whole answer (numbers where integers are due must be written as integers). Throws
    // DecodingError.
    static Response decode(QByteArrayView body);
    // The plan and windows of a 2xx answer. A failure code inside it is thrown as the
    // UsageProviderError it names (401 and 403 sign-in, 429 a rate limit of 0 s, any other
    // code a bad response with that code), unless "success" is true.
    static Payload parse(QByteArrayView body);

    static QList<LimitWindow> windows(const std::vector<Limit> &limits);
    static QString id(const Limit &limit);
    // Localised in the application language.
    static QString label(const Limit &limit);
    // "session", "weekly", "mcp", then every other id in text order.
    static bool displayOrder(const LimitWindow &a, const LimitWindow &b);
};
