#pragma once

#include "Model/CustomEndpoint.h"
#include "Platform/Clock.h"
#include "Platform/HttpSession.h"

#include <QByteArrayView>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <chrono>
#include <optional>

#include <qcoro/qcorotask.h>

// What a connection probe found.
struct CustomEndpointProbe
{
    CustomEndpointHealth health = CustomEndpointHealth::idle;
    qint64 latencyMs = 0;
    QStringList models;
    std::optional<QString> error; // present exactly when unreachable
    int httpStatus = 0;           // of an answer that was not 2xx; 0 otherwise

    bool operator==(const CustomEndpointProbe &) const = default;
};

// The two exchanges of custom endpoints: the probe, which asks an OpenAI-compatible endpoint
// for its model list, and the scan of the well-known local inference ports. A probe never
// follows a redirect: it goes only to the address the user typed. A scan follows redirects
// that stay on this machine's loopback, to any port, and no others. Main thread; the requests
// run side by side.
class CustomEndpointNetwork : public QObject
{
    Q_OBJECT
public:
    // One row of the local port scan.
    struct ScanRow
    {
        QString name;
        quint16 port = 0;
        QString model;
        QString iconPreset;
        QString accentColorHex;
    };

    // The clock times the probes and the scan, and measures latency; it must outlive this.
    explicit CustomEndpointNetwork(Async::Clock &clock = Async::Clock::system(), QObject *parent = nullptr);
    // The application's one instance, made on first use and kept for the process.
    static CustomEndpointNetwork &shared();

    // Never fails: every problem is reported in the result.
    QCoro::Task<CustomEndpointProbe> testEndpoint(QString baseURL, QString apiKey, QString headerKey);
    // The servers that answer on the five ports of scanTable(), sorted by name.
    QCoro::Task<QList<CustomEndpointPreset>> scanCommonLocalPorts();
    // The same scan over other rows (tests use free ports).
    QCoro::Task<QList<CustomEndpointPreset>> scan(QList<ScanRow> rows);

    static const QList<ScanRow> &scanTable();
    // <base>/models, or the base itself when it already ends in "/models".
    static QUrl modelsURL(const QUrl &base);
    // Model ids from an answer's body: "data"[].id, else "models"[].name or .id; sorted, at
    // most 200 of at most 200 characters each.
    static QStringList modelIDs(QByteArrayView body);
    // The result of a 2xx answer after so many milliseconds.
    static CustomEndpointHealth health(qint64 latencyMs) { return latencyMs > 800 ? CustomEndpointHealth::slow : CustomEndpointHealth::online; }
    // Where a scan may be redirected: http or https on "localhost" or a loopback address.
    static bool staysOnLoopback(const QUrl &target);

    // How long a probe and each port of a scan may wait for an answer.
    std::chrono::milliseconds probeTimeout{6000};
    std::chrono::milliseconds scanTimeout{1200};

private:
    Async::Clock &m_clock; // Not owned.
    Async::HttpSession m_session;
    Async::HttpSession m_scanSession;
};
