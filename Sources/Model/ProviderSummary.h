#pragma once

#include "Model/LocalRuntimeReading.h"
#include "Model/ProviderAccount.h"
#include "Model/ProviderGlyph.h"
#include "Model/ProviderSnapshot.h"

#include <optional>

// One row of the settings window's account list: a provider, or a model loaded in a local
// engine. Rows are identified by id.
struct ProviderSummary
{
    ProviderKind kind = ProviderKind::usage;
    std::optional<LocalRuntimeReading::Model> localModel;
    std::optional<QString> sourceProviderID;
    std::optional<QString> runtimeName;
    QString id;
    QString name;
    ProviderGlyph glyph = ProviderGlyph::claude;
    std::optional<QString> customIconFilename;
    std::optional<ProviderAccount> account;
    SignInRoute signIn = SignInRoute::guidance({});
    bool wasRefusedAccess = false;
    bool needsSignInRenewal = false;

    bool operator==(const ProviderSummary &) const = default;
};
