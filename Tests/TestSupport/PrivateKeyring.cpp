#include "TestSupport/PrivateKeyring.h"

#include "TestSupport/Installed.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <unistd.h>

namespace Testing {

bool insidePrivateKeyring(const char *flag)
{
    if (!qEnvironmentVariableIsSet(flag))
        return false;
    // Only inside the private bus (the flag carries that bus's address), so that the user's own
    // keyring is never written or locked by a stray variable.
    EXPECT_EQ(qgetenv(flag), qgetenv("DBUS_SESSION_BUS_ADDRESS")) << flag << " is for the inner run only";
    EXPECT_FALSE(qgetenv(flag).isEmpty());
    return true;
}

void runInPrivateKeyring(const char *flag, const QString &test)
{
    const QString runSession = QStandardPaths::findExecutable("dbus-run-session");
    const QString keyringDaemon = QStandardPaths::findExecutable("gnome-keyring-daemon");
    QUIB_SKIP_UNLESS_INSTALLED(!runSession.isEmpty() && !keyringDaemon.isEmpty(),
                               "dbus-run-session (package dbus-daemon) and gnome-keyring-daemon (package gnome-keyring)");

    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString runtime = home.filePath("run");
    ASSERT_TRUE(QDir().mkpath(runtime));
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home.path());
    environment.insert("XDG_DATA_HOME", home.filePath("data"));
    environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
    environment.insert("XDG_CACHE_HOME", home.filePath("cache"));
    environment.insert("XDG_RUNTIME_DIR", runtime);
    environment.insert("QUIBCREST_KEYRING_PASSWORD", "quibcrest-test-password");
    environment.insert("QUIBCREST_INNER_FLAG", QString::fromLatin1(flag));
    for (const char *name : {flag, "DBUS_SESSION_BUS_ADDRESS", "DISPLAY", "WAYLAND_DISPLAY", "GNOME_KEYRING_CONTROL", "SSH_AUTH_SOCK"})
        environment.remove(QString::fromLatin1(name));

    const QString script = QStringLiteral(
        "printf %s \"$QUIBCREST_KEYRING_PASSWORD\" | gnome-keyring-daemon --unlock --components=secrets >/dev/null 2>&1 "
        "|| exit 90\n"
        "export \"$QUIBCREST_INNER_FLAG=$DBUS_SESSION_BUS_ADDRESS\"\n"
        "exec \"$1\" --gtest_filter=\"$2\"\n");
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setChildProcessModifier([] { ::setpgid(0, 0); }); // one group to end on a time-out
    process.start(runSession, {"--", "/bin/sh", "-c", script, "sh", QCoreApplication::applicationFilePath(), test});
    ASSERT_TRUE(process.waitForStarted(10'000)) << process.errorString().toStdString();
    const qint64 group = process.processId();
    const bool finished = process.waitForFinished(120'000);
    if (!finished) {
        ::kill(pid_t(-group), SIGKILL); // the leader is not reaped yet, so the group is still ours
        process.waitForFinished(5'000);
    }
    const QString output = QString::fromUtf8(process.readAll());
    ASSERT_TRUE(finished) << "the inner run did not end:\n" << output.toStdString();
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
}

} // namespace Testing
