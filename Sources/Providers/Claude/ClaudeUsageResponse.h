#pragma once

#include "Model/LimitWindow.h"

#include <QByteArrayView>
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>
#include <stdexcept>
#include <vector>

// The body of Claude's OAuth usage endpoint, which the Claude desktop application also keeps
// in its HTTP cache. Values only: every member may be used from any thread.
struct UsageResponse
{
    struct Scope
    {
        struct Model
        {
            std::optional<QString> displayName;
            bool operator==(const Model &) const = default;
        };
        std::optional<Model> model;
        bool operator==(const Scope &) const = default;
    };

    // One allowance of the account.
    struct Limit
    {
        QString kind; // "session", "weekly_all", "weekly_opus", …
        double percent = 0; // 0 to 100, as sent
        std::optional<QDateTime> resetsAt;
        std::optional<Scope> scope;
        bool operator==(const Limit &) const = default;
    };

    // The older form of one allowance.
    struct Window
    {
        double utilization = 0; // percent used
        std::optional<QDateTime> resetsAt;
        bool operator==(const Window &) const = default;
    };

    // Why a body could not be read. The message names where in the body, for log lines and
    // the provider's error status; its sentence is in the application language, the detail is not.
    class DecodingError : public std::runtime_error
    {
    public:
        enum class Kind {
            dataCorrupted, // not JSON, a number out of range, an unreadable date
            typeMismatch,  // a value of another JSON type
            valueNotFound, // a required value that is null
            keyNotFound,   // a required key that is missing
        };
        DecodingError(Kind kind, QString codingPath, QString description);

        Kind kind() const noexcept { return m_kind; }
        // "limits[0].resetsAt"; empty for the body itself.
        const QString &codingPath() const noexcept { return m_codingPath; }
        // "Unparseable date 2025-01-01 10:00", "Expected a number".
        const QString &description() const noexcept { return m_description; }

    private:
        Kind m_kind;
        QString m_codingPath;
        QString m_description;
    };

    std::vector<Limit> limits;
    std::optional<Window> fiveHour;
    std::optional<Window> sevenDay;

    bool operator==(const UsageResponse &) const = default;

    // The one decoder of this body. Keys are matched after turning snake case into lower camel
    // case ("five_hour" and "fiveHour" both name fiveHour); unknown keys are ignored; null
    // reads as absent. A "scope" that does not read as a scope is absent. Dates are RFC 3339,
    // with or without fractional seconds. Throws DecodingError.
    static UsageResponse decode(QByteArrayView body);

    // The windows to show: one per limit with a reset time, then the older five-hour and
    // seven-day forms where no limit already gave "session" or "weekly_all"; in display
    // order. Labels are in the current application language.
    QList<LimitWindow> limitWindows() const;

    // The display label of an allowance kind.
    static QString label(const QString &kind);
    // "session" first, then "weekly_all", then the other ids in text order.
    static bool displayOrder(const LimitWindow &a, const LimitWindow &b);
};
