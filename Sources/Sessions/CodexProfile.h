#pragma once

#include <QString>
#include <optional>
#include <vector>

// One Codex home: the default one (`CODEX_HOME`, else ~/.codex) or a ~/.codex-<slug> beside
// it. Only what the activity monitors need of it; the Codex provider owns the rest.
struct CodexProfile
{
    std::optional<QString> slug; // absent for the default profile; never empty
    QString configDirectory;

    bool operator==(const CodexProfile &) const = default;

    // "codex", or "codex-" and the slug: the id of the provider whose ring shows it.
    QString providerID() const;

    static CodexProfile defaultProfile(const QString &home);
    // The default profile first, then every ~/.codex-<slug> folder, sorted by slug.
    static std::vector<CodexProfile> discover(const QString &home);
};
