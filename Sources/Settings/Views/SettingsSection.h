#pragma once

#include "Model/ProviderGlyph.h"
#include "Platform/RawEnum.h"

#include <QString>
#include <optional>
#include <vector>

// The sections of the settings window, in sidebar order. The four provider panes sit under
// "Accounts"; the others are top-level entries.
enum class SettingsSection { accounts, deepseek, ollama, lmstudio, customEndpoints, appearance, notifications, general };

template <>
struct EnumTable<SettingsSection>
{
    static constexpr EnumCase<SettingsSection> cases[] = {
        {SettingsSection::accounts, "accounts", L10N_NOOP("Accounts"), L10N_NOOP("Choose which providers the notch reads.")},
        // Provider names are shown as they are.
        {SettingsSection::deepseek, "deepseek", "DeepSeek", L10N_NOOP("Peak and off-peak pricing for your DeepSeek spend.")},
        {SettingsSection::ollama, "ollama", "Ollama", L10N_NOOP("Models running in Ollama on this computer.")},
        {SettingsSection::lmstudio, "lmstudio", "LM Studio", L10N_NOOP("Models loaded in LM Studio on this computer.")},
        {SettingsSection::customEndpoints, "customEndpoints", L10N_NOOP("Custom Endpoints"),
         L10N_NOOP("OpenAI-compatible APIs, local runtimes and custom proxies.")},
        {SettingsSection::appearance, "appearance", L10N_NOOP("Appearance"), L10N_NOOP("How the notch looks and where it sits.")},
        {SettingsSection::notifications, "notifications", L10N_NOOP("Notifications"),
         L10N_NOOP("What Quibcrest tells you, and when.")},
        {SettingsSection::general, "general", L10N_NOOP("General"), L10N_NOOP("Startup, updates and everything else.")},
    };
};

namespace SettingsSections {
// DeepSeek, Ollama, LM Studio and custom endpoints: the entries under "Accounts".
const std::vector<SettingsSection> &providerPanes();
// Every other section, in order.
const std::vector<SettingsSection> &topLevel();
bool isProviderPane(SettingsSection section);

// Localised, but the provider names.
QString title(SettingsSection section);
QString subtitle(SettingsSection section);
// The sidebar's mark: a provider glyph for the three provider panes, else a symbol.
std::optional<ProviderGlyph> glyph(SettingsSection section);
QString symbol(SettingsSection section);
}
