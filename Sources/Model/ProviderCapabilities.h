#pragma once

#include "Model/LimitWindow.h"

#include <QList>
#include <QString>
#include <QUrl>
#include <optional>

// What the usage store asks of some providers beyond the common contract.

// A provider whose headline follows the user's headline preferences (Antigravity).
class HeadlineResolving
{
public:
    virtual ~HeadlineResolving() = default;
    virtual QString resolveHeadlineID(const QList<LimitWindow> &windows) const = 0;
    virtual std::optional<QString> resolveWeeklyID(const QList<LimitWindow> &windows) const = 0;
};

// A local engine read at a configurable address (Ollama, LM Studio).
class LocalEndpointProvider
{
public:
    virtual ~LocalEndpointProvider() = default;
    virtual QUrl endpoint() const = 0;
    // Setting it also drops whatever the provider cached for the old address.
    virtual void setEndpoint(const QUrl &endpoint) = 0;
};
