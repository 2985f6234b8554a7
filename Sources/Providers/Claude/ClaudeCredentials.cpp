/*
 * Chooses between a profile's two copies of the login, reads the chosen one and turns its JSON
 * into a token, an expiry and an optional plan. The choice rests on modification dates, so no
 * secret is read before one source has won. The file's bytes and the item's secret then both go
 * through decode(), which applies the same checks to each. Once a source is chosen its failure is
 * thrown, and the other source is not tried in its place.
 */
#include "Providers/Claude/ClaudeCredentials.h"

#include "Model/UsageProviderError.h"
#include "Platform/ForeignFile.h"
#include "Platform/KeychainItem.h"
#include "Platform/Log.h"
#include "Providers/CredentialLimits.h"
#include "Providers/KeychainSecret.h"

#include <QFileInfo>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace {

// ±275,760 years: far beyond any real expiry, well inside what QDateTime holds.
constexpr qint64 expiryLimitMs = 8'640'000'000'000'000;

std::optional<QDateTime> fileModifiedAt(const std::optional<QString> &path)
{
    if (!path)
        return std::nullopt;
    // A link there is not read (readFile refuses it), so it does not count as a file.
    const QFileInfo info(*path);
    // isFile() follows links and is true for a link to a regular file, so isSymLink() has to be
    // asked as well.
    if (!info.isFile() || info.isSymLink())
        return std::nullopt;
    const QDateTime modified = info.lastModified();
    return modified.isValid() ? std::optional(modified) : std::nullopt;
}

std::optional<qint64> milliseconds(const nlohmann::json &value)
{
    // The unsigned case has to come first: is_number_integer() is also true for unsigned values,
    // and one above the signed 64-bit range would turn negative in that branch instead of being
    // capped at the limit.
    if (value.is_number_unsigned())
        return qint64(std::min<std::uint64_t>(value.get<std::uint64_t>(), expiryLimitMs));
    if (value.is_number_integer())
        return std::clamp<qint64>(value.get<std::int64_t>(), -expiryLimitMs, expiryLimitMs);
    // Rounds down, also below zero: 1500.7 becomes 1500 and -1.5 becomes -2. The limits lie below
    // 2^53, so they are exact as doubles, and clamping before the cast keeps the value within
    // qint64.
    if (value.is_number_float()) // always finite: the parser refuses what a double cannot hold
        return qint64(std::clamp(std::floor(value.get<double>()), double(-expiryLimitMs), double(expiryLimitMs)));
    return std::nullopt;
}

UsageProviderError failureOf(Keychain::Status status)
{
    return Keychain::isRefusal(status) ? UsageProviderError::accessDenied() : UsageProviderError::needsAuth();
}

ClaudeCredentials readItem(const KeychainItem::Match &match, const QStringList &services, bool interactive)
{
    // Not built: reading the secret through another program after a refusal.
    const KeychainSecret::Result result = KeychainSecret::read(Keychain::Query::byReference(match.persistentRef), interactive);
    if (result.status != Keychain::success || !result.data) {
        qCWarning(Log::usage(), "keychain read of %s failed: %s", qPrintable(services.join(u", ")),
                  qPrintable(ClaudeCredentials::explain(result.status)));
        throw failureOf(result.status);
    }
    return ClaudeCredentials::decode(*result.data, services);
}

// Throws on every path. [[noreturn]] lets one caller go on to dereference its match and the other
// end without a return statement.
[[noreturn]] void noItem(const QStringList &places)
{
    qCWarning(Log::usage(), "keychain read failed: no item under %s", qPrintable(places.join(u", ")));
    throw UsageProviderError::needsAuth();
}

} // namespace

ClaudeCredentials ClaudeCredentials::decode(const QByteArray &secret, const QStringList &sources)
{
    // Malformed or empty input gives a discarded value instead of an exception. That value is not
    // an object, so the next test turns it into needsAuth.
    const nlohmann::json root = nlohmann::json::parse(secret.cbegin(), secret.cend(), nullptr, /*allow_exceptions=*/false);
    if (!root.is_object())
        throw UsageProviderError::needsAuth();
    const auto oauth = root.find("claudeAiOauth");
    if (oauth == root.end() || !oauth->is_object())
        throw UsageProviderError::needsAuth();
    const auto token = oauth->find("accessToken");
    const auto expiry = oauth->find("expiresAt");
    if (token == oauth->end() || !token->is_string() || expiry == oauth->end())
        throw UsageProviderError::needsAuth();
    const std::optional<qint64> expiresMs = milliseconds(*expiry);
    if (!expiresMs)
        throw UsageProviderError::needsAuth();
    std::optional<QString> subscription;
    // A missing key and a null both leave the plan absent, while another type, such as a number,
    // refuses the whole login.
    if (const auto plan = oauth->find("subscriptionType"); plan != oauth->end() && !plan->is_null()) {
        if (!plan->is_string())
            throw UsageProviderError::needsAuth();
        subscription = QString::fromStdString(plan->get_ref<const std::string &>());
    }

    const std::string &text = token->get_ref<const std::string &>();
    // The size counts UTF-8 bytes, and a token of exactly the limit still passes. The log line
    // gives the length, not the token.
    if (qint64(text.size()) > CredentialLimits::tokenBytes) {
        qCWarning(Log::usage(), "%s holds a token of %lld bytes, more than any login \u2014 not used",
                  qPrintable(sources.join(u", ")), qlonglong(text.size()));
        throw UsageProviderError::needsAuth();
    }
    // Runs after the shape checks, so an empty token beside an unusable expiresAt ends as
    // needsAuth, not as signedOutByOwner.
    if (text.empty()) {
        qCWarning(Log::usage(), "%s holds an emptied credential \u2014 needs a fresh sign-in", qPrintable(sources.join(u", ")));
        throw UsageProviderError::signedOutByOwner();
    }
    return {QString::fromStdString(text), QDateTime::fromMSecsSinceEpoch(*expiresMs, Qt::UTC), std::move(subscription)};
}

ClaudeCredentials ClaudeCredentials::read(const QStringList &services, bool interactive)
{
    const std::optional<KeychainItem::Match> match = KeychainItem::newest(services);
    if (!match)
        noItem(services);
    return readItem(*match, services, interactive);
}

ClaudeCredentials ClaudeCredentials::read(const std::optional<QString> &credentialsFile, const QStringList &services,
                                          bool interactive)
{
    const std::optional<QDateTime> fileDate = fileModifiedAt(credentialsFile);
    const std::optional<KeychainItem::Match> match = KeychainItem::newest(services);
    // With a file changed at 10:00, an item from 09:00 or 10:00 or without a date loses to it, and
    // one from 10:01 wins. The tests for absence must stay ahead of the comparison, which
    // dereferences both optionals.
    if (fileDate && (!match || !match->modifiedAt || *match->modifiedAt <= *fileDate))
        return readFile(*credentialsFile);
    if (match)
        return readItem(*match, services, interactive);
    // Reached when no regular file and no item was found. The file's path goes first, so the log
    // line names every place that was searched.
    QStringList places = services;
    if (credentialsFile)
        places.prepend(*credentialsFile);
    noItem(places);
}

ClaudeCredentials ClaudeCredentials::readFile(const QString &path)
{
    const ForeignFile::Contents contents = ForeignFile::read(path, CredentialLimits::fileBytes);
    // A missing file is told apart only for the log; both branches throw needsAuth.
    if (contents.status == ForeignFile::Status::absent) {
        qCWarning(Log::usage(), "credentials file %s is missing", qPrintable(path));
        throw UsageProviderError::needsAuth();
    }
    if (!contents) {
        qCWarning(Log::usage(), "credentials file %s could not be read: %s", qPrintable(path),
                  ForeignFile::describe(contents.status));
        throw UsageProviderError::needsAuth();
    }
    return decode(contents.bytes, {path});
}

std::optional<QDateTime> ClaudeCredentials::modifiedAt(const std::optional<QString> &credentialsFile,
                                                       const QStringList &services)
{
    const std::optional<QDateTime> fileDate = fileModifiedAt(credentialsFile);
    const std::optional<KeychainItem::Match> match = KeychainItem::newest(services);
    // An item without a date counts the same as no item here, so the file's date, if there is one,
    // is the answer.
    const std::optional<QDateTime> itemDate = match ? match->modifiedAt : std::nullopt;
    if (fileDate && itemDate)
        return std::max(*fileDate, *itemDate);
    return fileDate ? fileDate : itemDate;
}

QString ClaudeCredentials::explain(Keychain::Status status)
{
    switch (status) {
    case Keychain::itemNotFound:
        return QStringLiteral("no such item \u2014 Claude Code has not signed in");
    case Keychain::interactionNotAllowed:
        return QStringLiteral("access not permitted without interaction");
    case Keychain::authorizationFailed:
        return QStringLiteral("authorisation failed");
    case Keychain::userCancelled:
        return QStringLiteral("the access prompt was dismissed or denied");
    default:
        return Keychain::statusName(status);
    }
}
