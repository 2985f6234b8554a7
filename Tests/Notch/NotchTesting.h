#pragma once

#include "Model/ProviderSnapshot.h"
#include "Notch/NotchLayout.h"
#include "Notch/NotchViewModel.h"
#include "Notch/ScreenDescribing.h"

#include <QDateTime>
#include <cmath>
#include <memory>

namespace NotchTesting {

// Line heights fixed for the tests, whatever fonts the machine has: percent 17, card title
// 17, card body 12. A body text measures one line per 40 characters.
constexpr double P = 17, T = 17, L = 12;

inline NotchTextMetrics metrics()
{
    return {P, T, L, [](const QString &text, double) { return L * std::ceil(text.size() / 40.0); }};
}

inline std::unique_ptr<NotchViewModel> model(Async::Clock &clock = Async::Clock::system())
{
    return std::make_unique<NotchViewModel>(metrics(), clock);
}

// A display described by the test.
class FakeScreen final : public ScreenDescribing
{
public:
    explicit FakeScreen(QRectF frame, std::optional<QString> identifier = std::nullopt)
        : m_frame(frame), m_identifier(std::move(identifier))
    {
    }
    std::optional<QString> displayIdentifier() const override { return m_identifier; }
    QRectF frame() const override { return m_frame; }

private:
    QRectF m_frame;
    std::optional<QString> m_identifier;
};

// A usage reading with one window per fraction.
inline ProviderSnapshot reading(const QString &id, QList<double> fractions = {0.25})
{
    ProviderSnapshot snapshot;
    snapshot.id = id;
    snapshot.displayName = id;
    int n = 0;
    for (double fraction : fractions) {
        LimitWindow window;
        window.id = id + QString::number(n++);
        window.label = QStringLiteral("Window");
        window.usedFraction = fraction;
        snapshot.windows.append(window);
    }
    return snapshot;
}

// A local engine holding one loaded model per name.
inline ProviderSnapshot engine(const QString &id, const QStringList &models, bool measuresSpeed = false)
{
    ProviderSnapshot snapshot;
    snapshot.id = id;
    snapshot.displayName = id;
    snapshot.kind = ProviderKind::localRuntime;
    LocalRuntimeReading runtime;
    runtime.measuresSpeed = measuresSpeed;
    for (const QString &name : models) {
        LocalRuntimeReading::Model model;
        model.name = name;
        model.contextLength = 8192;
        runtime.models.append(model);
    }
    snapshot.localRuntime = runtime;
    return snapshot;
}

inline QDateTime utc(const char *text)
{
    return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate);
}
}
