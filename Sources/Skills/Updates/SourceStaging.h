#pragma once

#include "Skills/Skill.h"
#include "Skills/Updates/BundleArchive.h"
#include "Skills/SkillTools.h"

#include <QString>

#include <functional>

#include <qcoro/qcorotask.h>

// A fresh copy of a catalog entry's upstream source in a plan's review folder, and the
// revision it is: a shallow clone hardened against repository-supplied code (no hooks, no
// submodules, no local file transport), or, for the compiled Impeccable skill, its ready-made
// bundle, checked from the archive's own entries before anything is unpacked. What is staged
// is only read afterwards, never run. Main thread.
namespace SourceStaging {

inline constexpr qint64 bundleLimit = 67'108'864;

struct Staged
{
    QString checkout; // the review folder's "source"
    QString revision; // the clone's head commit, or the bundle's SHA-256

    bool operator==(const Staged &) const = default;
};

// Where sources come from. The program uses the defaults; tests point the clone base at a
// folder of local repositories (then, and only then, the local file transport is allowed)
// and the bundle download at a loopback server.
struct Origins
{
    Origins() {}

    QString cloneBase = QStringLiteral("https://github.com");
    QString bundleAddress = QStringLiteral("https://impeccable.style/api/download/bundle/universal");
    // Downloads the bundle into the file, at most `limit` bytes (BoundedFetch in the program).
    std::function<QCoro::Task<void>(QString address, QString destination, qint64 limit)> download;
    // The most a clone's files may add up to when checked out (tests lower it).
    qint64 checkoutLimit = BundleArchive::maximumExpandedSize;
    // The most a clone's own download may take up in the review folder. Its files are never
    // larger packed than checked out, so this refuses nothing the checkout would take.
    qint64 cloneLimit = BundleArchive::maximumExpandedSize;
};

// The clone without its files: "https://…/owner/name.git" into `destination`, or a local repository when the
// base is a folder. Throws SkillCatalog::RepositoryError when the repository text is not
// owner/name.
SkillTools::Call cloneCall(const QString &repository, const QString &destination, const Origins &origins = Origins());

// True when the text is a full commit hash: 40 to 64 lowercase hexadecimal digits.
bool isRevision(const QString &text);

// Stages the entry into `reviewFolder`/"source". `compiled`: the caller wants the compiled
// form (the bundle for "impeccable"; links allowed in a clone, whose ".git" is then walked
// too). Leaves whatever it wrote after a failure; deletes nothing. Throws SkillError, the
// tool runs' SubprocessError and the download's errors unchanged.
QCoro::Task<Staged> stage(Skill skill, QString reviewFolder, bool compiled, Origins origins = Origins());

}
