#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>

// Finds a GLM Coding Plan key that a coding tool already holds: Claude Code's settings, ZCode's
// configuration and sign-in, or OpenCode's authentication file, in that order. Only reads those
// files, afresh at every call; keeps nothing. Pure functions of the files: any thread.
class GLMCredentials
{
public:
    struct Credential
    {
        QString token;  // exactly as found: never trimmed, never empty
        QUrl baseURL;   // internationalBase() or chinaBase(), nothing else
        QString source; // "Claude Code", "ZCode" or "OpenCode"

        bool operator==(const Credential &) const = default;
    };

    // The files searched. standard() takes them from Platform/Paths and the environment.
    struct Locations
    {
        QString claudeSettings;   // settings.json in Claude Code's folder (CLAUDE_CONFIG_DIR, else ~/.claude)
        QString zcodeConfig;      // config.json of ZCode
        QString zcodeCredentials; // credentials.json of ZCode
        QString openCodeAuth;     // OpenCode's auth.json under the XDG data folder

        // ZCode keeps its files in ~/.zcode/v2; where that folder is missing, the XDG config
        // folder's zcode/v2 is used instead.
        static Locations standard();
    };

    static inline const QString internationalAPIHost = QStringLiteral("api.z.ai");
    static inline const QString internationalDomain = QStringLiteral("z.ai");
    static inline const QString chinaAPIHost = QStringLiteral("open.bigmodel.cn");
    static inline const QString chinaDomain = QStringLiteral("bigmodel.cn");
    static QUrl internationalBase();
    static QUrl chinaBase();

    // The first credential of the four files, in the order above.
    static std::optional<Credential> load(const Locations &locations = Locations::standard());

    // Each reader takes a file's bytes; anything but a JSON object of the expected shape gives none.
    static std::optional<Credential> claudeCode(QByteArrayView bytes);
    static std::optional<Credential> zcodePlanKey(QByteArrayView bytes);
    static std::optional<Credential> zcode(QByteArrayView bytes);
    static std::optional<Credential> openCode(QByteArrayView bytes);
    // Whether ZCode's configuration holds an enabled GLM Start Plan key (whose usage the vendor
    // does not publish).
    static bool zcodeHasStartPlan(QByteArrayView configBytes);

    // The China base for a host ending with the China domain, else the international one.
    static QUrl consoleBase(const QString &host);
    // The China base for an OpenCode provider id beginning with "zhipu", else the international one.
    static QUrl console(const QString &openCodeProviderID);
    // Hosts to which Claude Code's base URL may point for its key to count as a GLM key.
    static bool isGLMHost(const QString &host);

    static const QStringList &openCodeProviderIDs();
};
