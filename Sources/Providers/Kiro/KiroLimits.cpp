/*
 * Reads the tool's stored sign-in from its SQLite database and decodes the service's usage answer
 * into credit limits. stateDatabasePath finds the file, accessToken and profileArn fetch one JSON
 * value each through jsonValue and jsonString, and endpoint turns the profile's ARN into a service
 * address. parse works on the answer body: its helpers throw Rejected or a JSON error on a shape
 * they do not accept, and parse folds these into one badResponse(0). The lookups, by contrast,
 * answer with an absent value when something is missing or unsuitable.
 */
#include "Providers/Kiro/KiroLimits.h"

#include "Model/UsageProviderError.h"
#include "Platform/Paths.h"
#include "Providers/CredentialLimits.h"
#include "Providers/Kiro/KiroCLI.h"
#include "Providers/SQLiteStore.h"
#include "Platform/JsonRead.h"

#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <QTimeZone>

#include <algorithm>
#include <cmath>

namespace KiroLimits {

namespace {

using nlohmann::json;

const QString tokenTable = QStringLiteral("auth_kv");
const QString tokenKey = QStringLiteral("kirocli:odic:token");
const QString profileTable = QStringLiteral("state");
const QString profileKey = QStringLiteral("api.codewhisperer.profile");

// The answer does not have the shape of a GetUsageLimits answer (and neither does one with a
// member of the wrong type, JsonRead::WrongType).
struct Rejected
{
};

// A member that may be absent or null, and must otherwise have the type `has` tests.
const json *optionalMember(const json &object, const char *key, bool (json::*has)() const noexcept)
{
    const auto found = object.find(key);
    if (found == object.end() || found->is_null())
        return nullptr;
    if (!((*found).*has)())
        throw Rejected();
    return &*found;
}

// The preferred member when present, else the fallback; a present preferred one is never
// replaced, even by a valid fallback. Both must have the right type.
std::optional<double> preferred(const json &object, const char *first, const char *fallback)
{
    const std::optional<double> preferredValue = JsonRead::strictNumber(object, first);
    const std::optional<double> fallbackValue = JsonRead::strictNumber(object, fallback);
    return preferredValue ? preferredValue : fallbackValue;
}

bool isCount(double value)
{
    // Applied to limits and usage alike: zero is a valid count, while negative and non-finite
    // numbers are not.
    return std::isfinite(value) && value >= 0;
}

bool isControlOrSpace(QChar c)
{
    // The format category adds invisible characters such as the zero-width space U+200B, which
    // isSpace does not match.
    return c.isSpace() || c.category() == QChar::Other_Control || c.category() == QChar::Other_Format;
}

struct Breakdown
{
    std::optional<QString> resourceType;
    std::optional<double> used, limit, overages, cap, charges, reset;
    bool hasBonuses = false;
};

Breakdown breakdown(const json &element)
{
    if (!element.is_object())
        throw Rejected();
    Breakdown b;
    b.resourceType = JsonRead::strictText(element, "resourceType");
    b.used = preferred(element, "currentUsageWithPrecision", "currentUsage");
    b.limit = preferred(element, "usageLimitWithPrecision", "usageLimit");
    b.overages = preferred(element, "currentOveragesWithPrecision", "currentOverages");
    b.cap = preferred(element, "overageCapWithPrecision", "overageCap");
    b.charges = JsonRead::strictNumber(element, "overageCharges");
    b.reset = JsonRead::strictNumber(element, "nextDateReset");
    // Only whether the list has entries is kept; the bonuses themselves are not read. An absent,
    // null or empty list means none.
    if (const json *bonuses = optionalMember(element, "bonuses", &json::is_array))
        b.hasBonuses = !bonuses->empty();
    return b;
}

// Accepts an answer only if it has exactly one credit breakdown whose numbers agree with each
// other. Essential fields reject the answer when they are bad, while charges and the reset time
// are merely left unset.
CreditLimits decode(const QByteArray &body)
{
    const json root = json::parse(body.constBegin(), body.constEnd());
    if (!root.is_object())
        throw Rejected();
    const auto list = root.find("usageBreakdownList");
    if (list == root.end() || !list->is_array())
        throw Rejected();
    std::optional<QString> overageStatus;
    if (const json *configuration = optionalMember(root, "overageConfiguration", &json::is_object))
        overageStatus = JsonRead::strictText(*configuration, "overageStatus");
    const std::optional<double> topReset = JsonRead::strictNumber(root, "nextDateReset");

    std::optional<Breakdown> credit;
    for (const json &element : *list) {
        // Decoded before the type is looked at, so a wrongly typed member rejects the answer even
        // in a breakdown that is not about credits.
        Breakdown b = breakdown(element);
        // An absent resourceType compares unequal to the text, so such an element is skipped as
        // well.
        if (b.resourceType != QLatin1String("CREDIT"))
            continue;
        if (credit)
            throw Rejected(); // two credit breakdowns: which is the plan's is unknowable
        credit = std::move(b);
    }
    if (!credit || !credit->limit || !credit->used || !isCount(*credit->limit) || !isCount(*credit->used))
        throw Rejected();
    // Missing overages count as 0. The used figure includes them, so it must not be the smaller
    // one: 1,040 used with 40 overage leaves 1,000 for the plan, while 30 used with 40 overage is
    // rejected.
    const double overageUsed = credit->overages.value_or(0);
    if (!isCount(overageUsed) || *credit->used < overageUsed)
        throw Rejected();

    CreditLimits limits;
    limits.planUsed = *credit->used - overageUsed;
    limits.planLimit = *credit->limit;
    limits.overageUsed = overageUsed;
    // Use above the plan's limit that is not overage contradicts the figures, unless bonuses
    // exist. With a limit of 1,000, 1,200 used and 50 overage, the plan's share of 1,150 passes
    // only if there are bonuses, and hasUnseparatedBonus then tells the caller so.
    if (!credit->hasBonuses && limits.planUsed > limits.planLimit)
        throw Rejected();

    const std::optional<bool> availability = overageAvailability(overageStatus);
    // An absent availability equals neither false nor true, so an unknown status leaves
    // overageEnabled and overageCap at their defaults. So does an enabled status without a cap.
    if (availability == false) {
        limits.overageEnabled = false;
    } else if (availability == true && credit->cap) {
        if (!isCount(*credit->cap))
            throw Rejected();
        limits.overageEnabled = true;
        limits.overageCap = credit->cap;
    }
    // A negative charge is dropped rather than rejecting the answer, because no other figure is
    // derived from it.
    if (credit->charges && isCount(*credit->charges))
        limits.overageCharges = credit->charges;

    // The breakdown's own reset takes precedence, and an implausible one is not replaced by the
    // top-level value. The bounds are in seconds, so a time in milliseconds such as
    // 1,700,000,000,000 lies above them and leaves resetAt unset.
    const std::optional<double> reset = credit->reset ? credit->reset : topReset;
    if (reset && std::isfinite(*reset) && *reset >= 1'000'000'000 && *reset <= 4'102'444'800)
        limits.resetAt = QDateTime::fromMSecsSinceEpoch(qint64(std::llround(*reset * 1000)), QTimeZone::utc());
    limits.hasUnseparatedBonus = credit->hasBonuses;
    return limits;
}

}

// KIRO_DATA_DIR names the folder that holds the database itself, so "~/k" with home "/home/u"
// gives "/home/u/k/data.sqlite3". Without it, "kiro-cli" is added below the data folder:
// "/home/u/.local/share/kiro-cli/data.sqlite3". A home passed by the caller takes the place of the
// platform's data folder.
QString stateDatabasePath(const std::optional<QString> &home, const QMap<QString, QString> &environment)
{
    const QString dataDir = environment.value(QStringLiteral("KIRO_DATA_DIR")).trimmed();
    if (!dataDir.isEmpty())
        return Paths::joined(KiroCLI::expandingTilde(dataDir, home.value_or(Paths::home())), QStringLiteral("data.sqlite3"));
    const QString dataHome = home ? Paths::joined(*home, QStringLiteral(".local/share")) : Paths::dataHome();
    return Paths::joined(dataHome, QStringLiteral("kiro-cli/data.sqlite3"));
}

std::optional<QString> jsonValue(const QString &database, const QString &table, const QString &key,
                                 const QStringList &fields)
{
    // In an SQLite URI filename "?" starts the options and "#" the fragment, so a path with either
    // could be read as something other than a plain file name.
    if (!database.startsWith(u'/') || database.contains(u'?') || database.contains(u'#'))
        return std::nullopt;
    // The table name is part of the statement, so only the two known ones are accepted.
    if (table != tokenTable && table != profileTable)
        return std::nullopt;
    const SQLiteStore::Handle db = SQLiteStore::open(database);
    // sqlite3_db_readonly answers 1 for read-only, 0 for writable and -1 for an unknown database
    // name, so only 1 lets the read go on.
    if (!db || sqlite3_db_readonly(db.get(), "main") != 1)
        return std::nullopt;
    // A second guard on a connection already known to be read-only: it makes SQLite refuse
    // statements that would change data.
    sqlite3_exec(db.get(), "PRAGMA query_only=ON;", nullptr, nullptr, nullptr);
    const QStringList values = SQLiteStore::rows(db, QStringLiteral("SELECT value FROM %1 WHERE key = ?").arg(table), key,
                                                 CredentialLimits::fileBytes);
    if (values.isEmpty())
        return std::nullopt;
    std::optional<QString> value = jsonString(values.first(), fields);
    // Measured in UTF-8 bytes, not QString characters. A value that is too long is dropped whole,
    // since a shortened token or ARN would be useless.
    if (value && value->toUtf8().size() > CredentialLimits::tokenBytes)
        return std::nullopt;
    return value;
}

// Tries the keys in order and returns the first text that is not blank, trimmed. A member that is
// missing, blank or not a string passes the turn to the next key, and malformed JSON gives an
// absent value.
std::optional<QString> jsonString(const QString &text, const QStringList &keys)
{
    const QByteArray utf8 = text.toUtf8();
    const json object = json::parse(utf8.constBegin(), utf8.constEnd(), nullptr, false);
    if (!object.is_object())
        return std::nullopt;
    for (const QString &key : keys) {
        const auto found = object.find(key.toStdString());
        if (found == object.end() || !found->is_string())
            continue;
        const QString value = QString::fromStdString(found->get<std::string>()).trimmed();
        if (!value.isEmpty())
            return value;
    }
    return std::nullopt;
}

std::optional<QString> accessToken(const QString &database)
{
    return jsonValue(database, tokenTable, tokenKey, {QStringLiteral("access_token"), QStringLiteral("accessToken")});
}

std::optional<QString> profileArn(const QString &database)
{
    return jsonValue(database, profileTable, profileKey, {QStringLiteral("arn")});
}

// Checks the shape of the ARN and picks a service address by its region.
// "arn:aws:codewhisperer:us-east-1:123:profile/a:b" splits into six elements, the last being
// "profile/a:b", and selects the us-east-1 address.
std::optional<QUrl> endpoint(const QString &arn)
{
    // Five splits at most: a ":" inside the profile element stays in it.
    QStringList elements;
    qsizetype start = 0;
    for (int split = 0; split < 5; ++split) {
        const qsizetype colon = arn.indexOf(u':', start);
        if (colon < 0)
            return std::nullopt;
        elements.append(arn.mid(start, colon - start));
        start = colon + 1;
    }
    elements.append(arn.mid(start));

    // Index 5 exists here because the loop returns early unless it finds all five colons. The size
    // test below requires at least one character after the eight of "profile/".
    const QString &profile = elements[5];
    if (elements[0] != QLatin1String("arn") || elements[1] != QLatin1String("aws")
        || elements[2] != QLatin1String("codewhisperer") || elements[4].isEmpty()
        || !profile.startsWith(QLatin1String("profile/")) || profile.size() <= 8)
        return std::nullopt;
    if (std::any_of(arn.cbegin(), arn.cend(), isControlOrSpace))
        return std::nullopt;

    // The region only selects one of two fixed addresses; no part of the ARN is copied into the
    // URL, and other regions have no endpoint.
    const QString &region = elements[3];
    if (region == QLatin1String("us-east-1"))
        return QUrl(QStringLiteral("https://q.us-east-1.amazonaws.com/"));
    if (region == QLatin1String("eu-central-1"))
        return QUrl(QStringLiteral("https://q.eu-central-1.amazonaws.com/"));
    return std::nullopt;
}

CreditLimits parse(const QByteArray &body)
{
    // The empty handlers fall through to the single throw below. Exceptions of other types pass
    // through unchanged.
    try {
        return decode(body);
    } catch (const Rejected &) {
    } catch (const JsonRead::WrongType &) {
    } catch (const json::exception &) {
    }
    throw UsageProviderError::badResponse(0);
}

// Three answers: true, false, or absent for a missing, empty or unfamiliar status. Case does not
// matter, so "Enabled" is true.
std::optional<bool> overageAvailability(const std::optional<QString> &status)
{
    if (!status || status->isEmpty())
        return std::nullopt;
    const QString upper = status->toUpper();
    if (upper == QLatin1String("ENABLED"))
        return true;
    if (upper == QLatin1String("DISABLED"))
        return false;
    return std::nullopt;
}

QUrl manageURL()
{
    return QUrl(QStringLiteral("https://app.kiro.dev/account/usage"));
}

}

std::optional<ProviderAccount> KiroCredentials::account(const std::optional<QString> &binary, const QString &database)
{
    // Either an installed tool or a stored token is enough. The database is opened only when no
    // binary was found, because the test stops at the first operand otherwise.
    if (!binary && !KiroLimits::accessToken(database))
        return std::nullopt;
    return ProviderAccount{std::nullopt, std::nullopt, QStringLiteral("Kiro CLI"), KiroLimits::manageURL()};
}
