#pragma once

#include "Model/LimitWindow.h"
#include "Model/ProviderUsageDetail.h"

#include <QList>
#include <QString>
#include <exception>
#include <optional>
#include <string>

// Reads the DeepSeek console's fetch payload: the account's money position from the user
// summary, the provider's windows, and the per-key, per-model, per-day breakdown of the last
// 30 days. Pure functions of outside input; any thread.
namespace DeepSeekUsage {

// What the console site's usage script answers in its body: the console's three raw answers
// and the range they cover.
struct FetchPayload
{
    QString summary;
    QString amount;
    QString cost;
    qint64 start = 0;           // seconds since 1970, inclusive
    qint64 end = 0;             // exclusive
    qint64 timeZoneSeconds = 0; // east of UTC

    bool operator==(const FetchPayload &) const = default;
};

// The account's money position.
struct Reading
{
    QString currency; // of the first wallet
    double spent = 0;
    double balance = 0;
    std::optional<qint64> availableTokens;

    bool operator==(const Reading &) const = default;
};

// The payload was readable JSON but says nothing usable.
class ParseError : public std::exception
{
public:
    enum class Case { malformed, noWallet };

    explicit ParseError(Case c);
    Case kind() const noexcept { return m_case; }
    // A sentence for the reading's status line, in the application language.
    const char *what() const noexcept override { return m_what.c_str(); }

private:
    Case m_case;
    std::string m_what;
};

// The text is not JSON of the expected shape: a member missing or of another type.
class DecodingError : public std::exception
{
public:
    explicit DecodingError(QString detail);
    // Where and what, for a log line or a test ("summary: missing key").
    const QString &detail() const noexcept { return m_detail; }
    // A sentence for the reading's status line, in the application language.
    const char *what() const noexcept override { return m_what.c_str(); }

private:
    QString m_detail;
    std::string m_what;
};

// Throws DecodingError (ParseError::malformed for a text that is not valid Unicode).
FetchPayload payload(const QString &json);
// The user summary's wallet and spend. Throws DecodingError or ParseError.
Reading reading(const QString &summaryJSON);
// "spend" against the balance, and "available-tokens" when the console estimates them.
QList<LimitWindow> windows(const QString &payloadJSON);
// The breakdown; absent when the console gave neither amounts nor costs. Throws the payload's
// errors, or ParseError::malformed when the amounts or the costs cannot be read.
std::optional<ProviderUsageDetail> detail(const QString &payloadJSON);

}
