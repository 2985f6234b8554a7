#pragma once

#include "Files/FilesError.h"
#include "Files/HopTransport.h"
#include "Skills/Updates/BoundedFetch.h"
#include "Skills/Updates/SkillUpdater.h"
#include "TestSupport/LoopbackHttpServer.h"
#include "Support/Subprocess.h"
#include "UpdatesCertificate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSslKey>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <memory>
#include <utility>

// The update engine's upstream for a test: every host lives at updates.example.com, which
// resolves to a public address that the test transport sends to a TLS server on 127.0.0.1.
// The engine fetches through a real BoundedFetch, with all of its checks.
namespace LoopbackUpstream {

// git in `folder`, with an identity and no configuration of the user's.
inline QString git(const QString &folder, QStringList arguments)
{
    arguments = QStringList{QStringLiteral("-c"), QStringLiteral("user.name=Test"), QStringLiteral("-c"),
                            QStringLiteral("user.email=test@example.com"), QStringLiteral("-c"),
                            QStringLiteral("init.defaultBranch=main")}
        + arguments;
    Subprocess::Options options;
    options.setEnvironment.insert(QStringLiteral("GIT_CONFIG_NOSYSTEM"), QStringLiteral("1"));
    options.setEnvironment.insert(QStringLiteral("GIT_CONFIG_GLOBAL"), QStringLiteral("/dev/null"));
    return Subprocess::runBlocking(QStringLiteral("git"), arguments, folder, std::chrono::seconds(60), 1 << 20, options).stdout;
}

// Commits the files (path, content; a null content removes the path) to the repository
// `base`/owner/name.git, making it when needed; returns the new head.
inline QString commit(const QString &base, const QString &repository, const QList<std::pair<QString, QByteArray>> &files)
{
    const QString folder = base + u'/' + repository + QStringLiteral(".git");
    if (!QFileInfo::exists(folder + QStringLiteral("/.git"))) {
        QDir().mkpath(folder);
        git(folder, {QStringLiteral("init"), QStringLiteral("-q")});
    }
    for (const auto &[name, content] : files) {
        const QString path = folder + u'/' + name;
        if (content.isNull()) {
            QFile::remove(path);
            continue;
        }
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
        file.write(content);
    }
    git(folder, {QStringLiteral("add"), QStringLiteral("-A")});
    git(folder, {QStringLiteral("commit"), QStringLiteral("-q"), QStringLiteral("--allow-empty"), QStringLiteral("-m"), QStringLiteral("next")});
    return git(folder, {QStringLiteral("rev-parse"), QStringLiteral("HEAD")});
}

class Server
{
public:
    Server()
    {
        DroppedFiles::NetworkHopTransport::TestRoute route;
        route.authorities = {certificate};
        route.endpoint = [this](const QString &address, int) {
            if (address != QLatin1String(publicAddress))
                ADD_FAILURE() << "a connection to an unexpected address " << address.toStdString();
            return DroppedFiles::NetworkHopTransport::Endpoint{QStringLiteral("127.0.0.1"), http.port()};
        };
        transport = std::make_unique<DroppedFiles::NetworkHopTransport>(clock, std::move(route));
        fetch = std::make_unique<BoundedFetch>(
            [](QString host) -> QCoro::Task<QStringList> {
                if (host != QLatin1String("updates.example.com"))
                    throw FilesError(QStringLiteral("Could not resolve ") + host);
                co_return QStringList{QString::fromLatin1(publicAddress)};
            },
            *transport, clock);
    }

    // The engine's upstream: API, registries and web pages on the loopback server, sources
    // cloned from local repositories under `cloneBase` (empty: the default).
    SkillUpdater::Upstream upstream(const QString &cloneBase = {}) const
    {
        SkillUpdater::Upstream upstream;
        upstream.api = QStringLiteral("https://updates.example.com/api");
        upstream.web = QStringLiteral("https://updates.example.com/web");
        upstream.npmRegistry = QStringLiteral("https://updates.example.com/npm");
        upstream.pythonIndex = QStringLiteral("https://updates.example.com");
        if (!cloneBase.isEmpty())
            upstream.staging.cloneBase = cloneBase;
        BoundedFetch *through = fetch.get();
        upstream.fetchJSON = [through](QString address) { return through->fetchJSON(std::move(address)); };
        return upstream;
    }

    // The paths asked for, in order.
    QStringList asked() const
    {
        QStringList paths;
        for (const Testing::ReceivedRequest &request : http.requests())
            paths.append(QString::fromUtf8(request.target));
        return paths;
    }

    static constexpr const char *publicAddress = "93.184.216.34";
    QSslCertificate certificate{QByteArray(UpdatesCertificate::certificate), QSsl::Pem};
    QSslKey key{QByteArray(UpdatesCertificate::key), QSsl::Ec, QSsl::Pem};
    Testing::LoopbackHttpServer http{certificate, key};
    Async::ManualClock clock;
    std::unique_ptr<DroppedFiles::NetworkHopTransport> transport;
    std::unique_ptr<BoundedFetch> fetch;
};

}
