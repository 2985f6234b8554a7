/*
 * Finds the Claude Code configuration folders in a home directory and derives from each folder's
 * path what belongs to it: keychain service names, login file, account file and sign-in command.
 * `discover` starts with the default profile and adds the `.claude-` folders that look used and
 * have a saved login. Account details are decoded from a JSON file and kept in one process-wide
 * cache, where an entry holds as long as the file's modification time and size stay the same. The
 * cache's lock guards its map and is not held while a file is read.
 */
#include "Providers/Claude/ClaudeProfile.h"

#include "Platform/ForeignFile.h"
#include "Platform/KeychainItem.h"
#include "Platform/Log.h"
#include "Platform/Paths.h"
#include "Platform/JsonRead.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

const QString defaultFolderName = QStringLiteral(".claude");
const QString profilePrefix = QStringLiteral(".claude-");
const QString servicePrefix = QStringLiteral("Claude Code-credentials-");
const QString legacyService = QStringLiteral("Claude Code-credentials");
const QString accountFileName = QStringLiteral(".claude.json");
const QString credentialsFileName = QStringLiteral(".credentials.json");

// Any one of these inside a folder makes it look like a profile, tested in this order.
const QStringList profileMarkers = {
    QStringLiteral("sessions"),     QStringLiteral("projects"),      QStringLiteral("settings.json"),
    QStringLiteral("history.jsonl"), QStringLiteral(".claude.json"),
};

// Home-relative form of `path`, split so the caller can quote the part after "~/".
struct HomeRelative
{
    bool underHome = false;
    QString rest; // after "~/" when under home, else the whole path
};

HomeRelative homeRelative(const QString &path)
{
    const QString home = Paths::home();
    // The slash keeps a sibling out: with home "/home/me", "/home/me/.claude-work" gives
    // ".claude-work", while "/home/me2/x" is returned whole. So is the home folder itself.
    const QString prefix = home + u'/';
    if (path.startsWith(prefix))
        return {true, path.mid(prefix.size())};
    return {false, path};
}

// Bare when every character is one a POSIX shell takes literally; otherwise single-quoted, a
// single quote inside written as '\''.
QString shellQuoted(const QString &word)
{
    const auto isPlain = [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'_'
            || u == u'-' || u == u'.' || u == u'/' || u == u'+' || u == u',' || u == u':' || u == u'@' || u == u'%';
    };
    // An empty word needs quotes, or the shell would see no word at all.
    if (!word.isEmpty() && std::all_of(word.begin(), word.end(), isPlain))
        return word;
    QString quoted = word;
    // Done before the outer quotes are added, which must stay unescaped: it's becomes 'it'\''s'.
    quoted.replace(u'\'', QStringLiteral("'\\''"));
    return u'\'' + quoted + u'\'';
}

// Order by Unicode scalar values after canonical normalisation.
bool slugLess(const QString &a, const QString &b)
{
    // Comparing QStrings directly would go by UTF-16 units, which puts characters above U+FFFF
    // before those from U+E000 to U+FFFF. Normalising makes an accented letter sort alike whether
    // it is stored as one character or as two.
    const QList<uint> left = a.normalized(QString::NormalizationForm_C).toUcs4();
    const QList<uint> right = b.normalized(QString::NormalizationForm_C).toUcs4();
    return std::lexicographical_compare(left.begin(), left.end(), right.begin(), right.end());
}

// Absent: the value is of another type. Present but empty: absent or null.
std::optional<std::optional<QString>> optionalText(const nlohmann::json &object, const char *key)
{
    const nlohmann::json *value = JsonRead::member(object, key);
    // The inner type is spelled out on purpose: `std::nullopt` would empty the outer value and so
    // report a wrong type.
    if (!value)
        return std::optional<QString>();
    std::optional<QString> text = JsonRead::asText(*value);
    if (!text)
        return std::nullopt;
    return std::optional<std::optional<QString>>(std::move(text));
}

} // namespace

std::optional<ClaudeProfile::AccountFile> ClaudeProfile::AccountFile::decode(const QByteArray &bytes)
{
    // With exceptions off, malformed input gives a discarded value, which is not an object and so
    // fails the next check.
    const nlohmann::json root = nlohmann::json::parse(bytes.cbegin(), bytes.cend(), nullptr, /*allow_exceptions=*/false);
    if (!root.is_object())
        return std::nullopt;
    AccountFile file;
    const auto oauth = root.find("oauthAccount");
    // A file without an account is still valid: the result is present and its `oauthAccount`
    // empty. An absent result means the content has the wrong shape.
    if (oauth == root.end() || oauth->is_null())
        return file;
    if (!oauth->is_object())
        return std::nullopt;
    const auto email = optionalText(*oauth, "emailAddress");
    const auto organization = optionalText(*oauth, "organizationUuid");
    // One field of the wrong type rejects the whole file, not just that field.
    if (!email || !organization)
        return std::nullopt;
    file.oauthAccount = Account{*email, *organization};
    return file;
}

ClaudeProfile ClaudeProfile::defaultProfile(const QString &home)
{
    return {std::nullopt, Paths::claudeConfig(home)};
}

bool ClaudeProfile::hasSavedLogin(const ClaudeProfile &candidate)
{
    // The file's presence is enough; whether it holds a usable login is not checked here.
    if (QFileInfo(candidate.credentialsFilePath()).isFile())
        return true;
    // `keychainServices` returns at least the name derived from the folder, so there is a first
    // element.
    return KeychainItem::newest(candidate.keychainServices().constFirst()).has_value();
}

std::vector<ClaudeProfile> ClaudeProfile::discover(const QString &home, const HasCredential &hasCredential)
{
    const ClaudeProfile fallback = defaultProfile(home);
    const HasCredential test = hasCredential ? hasCredential : HasCredential(&ClaudeProfile::hasSavedLogin);

    // Hidden entries must be asked for, as the wanted names begin with a dot. The order does not
    // matter here because the result is sorted below.
    const QStringList names = QDir(home).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    std::vector<ClaudeProfile> kept;
    for (const QString &name : names) {
        if (!name.startsWith(profilePrefix))
            continue;
        // ".claude-work" gives "work"; a folder named just ".claude-" has no slug and is skipped.
        const QString slug = name.mid(profilePrefix.size());
        if (slug.isEmpty())
            continue;
        ClaudeProfile candidate{slug, Paths::joined(home, name)};
        // `CLAUDE_CONFIG_DIR` may already name this folder as the default profile.
        if (QDir::cleanPath(candidate.configDirectory) == QDir::cleanPath(fallback.configDirectory))
            continue;
        // The listing also contains plain files; a link to a folder passes.
        if (!QFileInfo(candidate.configDirectory).isDir())
            continue;
        const bool looksLikeProfile = std::any_of(profileMarkers.begin(), profileMarkers.end(), [&](const QString &marker) {
            return QFileInfo::exists(Paths::joined(candidate.configDirectory, marker));
        });
        if (!looksLikeProfile)
            continue;
        // Tested last because it may query the keychain, which the cheaper checks spare for
        // folders that are no profile.
        if (!test(candidate)) {
            qCDebug(Log::usage()).noquote()
                << QStringLiteral("ignoring %1: looks like a profile but has no token under %2")
                       .arg(candidate.homeRelativePath(), candidate.keychainServices().constFirst());
            continue;
        }
        kept.push_back(std::move(candidate));
    }
    // Each kept profile was given a slug above, so dereferencing it is valid; the default, which
    // has none, is added afterwards.
    std::stable_sort(kept.begin(), kept.end(),
                     [](const ClaudeProfile &a, const ClaudeProfile &b) { return slugLess(*a.slug, *b.slug); });

    std::vector<ClaudeProfile> profiles;
    profiles.reserve(kept.size() + 1);
    // The default comes first and is listed even when it has no login or its folder does not
    // exist.
    profiles.push_back(fallback);
    std::move(kept.begin(), kept.end(), std::back_inserter(profiles));
    return profiles;
}

QString ClaudeProfile::keychainSuffix(const QString &path)
{
    // Eight hex digits are the first four bytes of the hash. The path is hashed exactly as
    // spelled, so a trailing slash would lead to another service name.
    const QByteArray digest = QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha256);
    return QString::fromLatin1(digest.toHex().left(8));
}

QStringList ClaudeProfile::keychainServices() const
{
    // The folder's own name must stay first: `hasSavedLogin` looks up only that one, and the
    // keychain builds its refusal key from it.
    QStringList services{servicePrefix + keychainSuffix(configDirectory)};
    if (isDefault())
        services.append(legacyService);
    return services;
}

bool ClaudeProfile::isStandardDefault() const
{
    // A default profile can lie elsewhere when `CLAUDE_CONFIG_DIR` names another folder; it is
    // then default but not standard.
    return isDefault() && QDir::cleanPath(configDirectory) == QDir::cleanPath(Paths::joined(Paths::home(), defaultFolderName));
}

QString ClaudeProfile::homeRelativePath() const
{
    const HomeRelative relative = homeRelative(configDirectory);
    return relative.underHome ? QStringLiteral("~/") + relative.rest : relative.rest;
}

QString ClaudeProfile::signInCommand() const
{
    if (isStandardDefault())
        return QStringLiteral("claude");
    // "~/" stays outside the quotes so that the shell still expands it.
    const HomeRelative relative = homeRelative(configDirectory);
    // "/home/me/.claude-my work" gives CLAUDE_CONFIG_DIR=~/'.claude-my work' claude.
    const QString path = relative.underHome ? QStringLiteral("~/") + shellQuoted(relative.rest) : shellQuoted(relative.rest);
    return QStringLiteral("CLAUDE_CONFIG_DIR=") + path + QStringLiteral(" claude");
}

QString ClaudeProfile::sourceName() const
{
    if (isDefault())
        return QStringLiteral("Claude Code");
    return QStringLiteral("Claude Code in ") + homeRelativePath();
}

QString ClaudeProfile::credentialsFilePath() const
{
    return Paths::joined(configDirectory, credentialsFileName);
}

QString ClaudeProfile::accountFilePath() const
{
    // Without `CLAUDE_CONFIG_DIR` Claude Code keeps the file beside ~/.claude, not in it.
    if (isStandardDefault())
        return Paths::joined(QFileInfo(QDir::cleanPath(configDirectory)).path(), accountFileName);
    return Paths::joined(configDirectory, accountFileName);
}

std::optional<ClaudeProfile::AccountFile::Account> ClaudeProfile::account() const
{
    return AccountFileCache::shared().account(accountFilePath());
}

size_t qHash(const ClaudeProfile &profile, size_t seed) noexcept
{
    // Hashing whether there is a slug keeps a missing one distinct from an empty one.
    return qHashMulti(seed, profile.slug.has_value(), profile.slug.value_or(QString()), profile.configDirectory);
}

AccountFileCache &AccountFileCache::shared()
{
    static AccountFileCache *cache = new AccountFileCache; // Never released: providers may read until the process ends.
    return *cache;
}

std::optional<AccountFileCache::Account> AccountFileCache::account(const QString &path)
{
    const ForeignFile file = ForeignFile::open(path);
    if (!file.isOpen()) {
        std::lock_guard lock(m_lock);
        // Drops what was known, so that an account does not outlive a file that can no longer be
        // opened.
        m_entries.erase(path);
        return std::nullopt;
    }
    // Taken before the content is read: if the file changes in between, the entry carries the old
    // stamp and the next call reads again.
    const QDateTime modified = file.modified();
    const quint64 size = file.size() > 0 ? quint64(file.size()) : 0;
    {
        // Released before the read, so a slow file does not hold up other callers. Two threads may
        // then read the same file, and the later one's entry stays.
        std::lock_guard lock(m_lock);
        const auto found = m_entries.find(path);
        if (found != m_entries.end() && found->second.modified == modified && found->second.size == size)
            return found->second.account;
    }

    std::optional<Account> account;
    if (const ForeignFile::Contents contents = file.readAll(ClaudeProfile::accountFileLimit)) {
        if (const auto decoded = ClaudeProfile::AccountFile::decode(contents.bytes))
            account = decoded->oauthAccount;
    }

    std::lock_guard lock(m_lock);
    // An unreadable or malformed file is stored as having no account, so it is not parsed again
    // until its time or size changes.
    m_entries[path] = Entry{modified, size, account};
    return account;
}

std::optional<AccountFileCache::Entry> AccountFileCache::entry(const QString &path) const
{
    // Gives a copy of what is held, without looking at the file, so the entry may be out of date.
    std::lock_guard lock(m_lock);
    const auto found = m_entries.find(path);
    if (found == m_entries.end())
        return std::nullopt;
    return found->second;
}
