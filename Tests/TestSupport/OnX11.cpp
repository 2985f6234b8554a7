/*
 * Starts a private X server, learns its display number from its output, and runs this same
 * executable again with a filter for one test. The calls block in order: the server must have
 * announced its display before the child starts, and it is stopped only after the child is done.
 */
#include "OnX11.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

namespace Testing {

ChildRun runOnX11(const QString &test)
{
    ChildRun run;
    // Xvfb picks a free display and writes its number on its output.
    QProcess server;
    server.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                                          QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                                          QStringLiteral("640x480x24")});
    if (!server.waitForStarted()) {
        run.output = "Xvfb did not start";
        return run;
    }
    QByteArray number;
    // The number may arrive in pieces, so reading goes on to the line end; it stops early when the
    // server exits or is silent for 20 seconds.
    while (!number.endsWith('\n') && server.waitForReadyRead(20'000))
        number += server.readAllStandardOutput();
    if (number.trimmed().isEmpty()) {
        run.output = "Xvfb gave no display";
    } else {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), QLatin1Char(':') + QString::fromLatin1(number.trimmed()));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + test});
        // False when the child could not start or ran past 110 seconds; output gathered so far is
        // still returned.
        run.ran = child.waitForFinished(110'000);
        run.exitCode = child.exitCode();
        run.output = child.readAll();
        if (!run.ran)
            child.kill();
    }
    server.terminate();
    server.waitForFinished();
    return run;
}

}
