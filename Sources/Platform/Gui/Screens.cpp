/*
 * Lists the connected screens and derives from each one's strings a label for people and a
 * repeatable UUID. The list comes from Qt unless a test has installed a source, which a lock
 * guards.
 */
#include "Platform/Gui/Screens.h"

#include <QGuiApplication>
#include <QMutex>
#include <QScreen>
#include <QUuid>

namespace {
QMutex sourceLock;
std::function<std::vector<ScreenFacts>()> testSource;

// Our own namespace for name-based display UUIDs.
const QUuid displayNamespace(QStringLiteral("{6f1b7a52-3c1e-4d55-9a87-2f0d6b1c9e44}"));
}

namespace Screens {

std::optional<QString> displayIdentifier(const ScreenFacts &screen)
{
    // A manufacturer alone is not enough: two of its screens would get the same identifier.
    if (screen.name.isEmpty() && screen.serialNumber.isEmpty() && screen.model.isEmpty())
        return std::nullopt;
    // The separator keeps "AB", "C" apart from "A", "BC". Changing it or the order of the fields
    // would change the identifiers already handed out.
    const QString identity = QStringList{screen.manufacturer, screen.model, screen.serialNumber, screen.name}.join(QLatin1Char('\x1f'));
    return QUuid::createUuidV5(displayNamespace, identity).toString(QUuid::WithoutBraces).toUpper();
}

ScreenFacts facts(const QScreen *screen)
{
    ScreenFacts facts{screen->name(), screen->manufacturer(), screen->model(), screen->serialNumber(), {}};
    // Trimming drops the joining space when one part is empty, so "Dell" with no model stays
    // "Dell" and two empty parts fall back to the connector.
    const QString product = QStringList{screen->manufacturer(), screen->model()}.join(QLatin1Char(' ')).trimmed();
    facts.localizedName = product.isEmpty() ? screen->name() : product;
    return facts;
}

std::optional<QString> displayIdentifier(const QScreen *screen)
{
    return screen ? displayIdentifier(facts(screen)) : std::nullopt;
}

std::vector<ScreenFacts> connected()
{
    {
        // Held while the source runs, so a source must not call back into this function or the
        // setter.
        QMutexLocker lock(&sourceLock);
        if (testSource)
            return testSource();
    }
    std::vector<ScreenFacts> list;
    if (!qGuiApp)
        return list;
    QList<QScreen *> screens = QGuiApplication::screens();
    if (QScreen *primary = QGuiApplication::primaryScreen()) {
        // Removed first, so that the primary screen is not listed twice.
        screens.removeAll(primary);
        screens.prepend(primary);
    }
    for (const QScreen *screen : screens)
        list.push_back(facts(screen));
    return list;
}

void setConnectedSourceForTesting(std::function<std::vector<ScreenFacts>()> source)
{
    QMutexLocker lock(&sourceLock);
    testSource = std::move(source);
}
}
