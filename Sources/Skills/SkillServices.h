#pragma once

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

// The two catalog entries that need more than a skill folder: the desktop-control tool and
// the user's own TypeSafe API key. Nothing is kept in memory: every call looks afresh.
// Main thread.

// The desktop-control tool (catalog id "peekaboo") drives the screen through privacy
// permissions of macOS that Linux has no counterpart of: here it is always unsupported, its
// installation is refused and no permission is ever asked for.
namespace ComputerUse {

struct Permission
{
    QString id;
    QString name;
    bool granted = false;

    bool operator==(const Permission &) const = default;
};

struct Status
{
    bool supported = false;
    bool installed = false;
    QList<Permission> permissions; // empty when unsupported

    bool operator==(const Status &) const = default;
};

Status status();
// Throws SkillError with a sentence that says why; runs nothing.
QCoro::Task<void> install();
// Does nothing here: there is no permission to ask for.
void requestPermission(const QString &id);

}

// The user's TypeSafe API key, in "typesafe-key" of the console's data folder: owner-only,
// the trimmed key and nothing else. The console's terminals pass it on as TYPESAFE_API_KEY;
// nothing else reads it, and it is never logged.
namespace TypeSafeKey {

// The fixed start of every TypeSafe API key.
inline constexpr char16_t prefix[] = u"tysafe_";
inline constexpr int maximumLength = 512; // user-perceived characters, before trimming

struct Status
{
    bool configured = false; // the key file exists
    QString hint;            // the prefix, eight bullets and the key's last four characters
    QString error;           // why the saved key could not be read; empty without a problem

    bool operator==(const Status &) const = default;
};

QString keyFile();
// The older key file, which is only ever deleted.
QString olderKeyFile();

// What the key file holds, read without blocking and within a bound no key reaches: nothing,
// something that is not a readable key (a link, a folder, a pipe, a file that is not UTF-8 or
// far too large, no permission), or the key, trimmed.
struct Saved
{
    enum class Kind
    {
        absent,
        unreadable,
        key,
    };
    Kind kind = Kind::absent;
    QString key;
};
Saved read();

Status status();
// Throws SkillError.
void save(const QString &key);
// Throws SkillError.
void remove();

}
