/*
 * Answers what the sidebar asks about a settings section: its group, its texts and its mark. The
 * list in providerPanes is what splits the sections; isProviderPane searches it and topLevel keeps
 * what is left over. Texts come from the enum's table, marks from the two switches below.
 */
#include "Settings/Views/SettingsSection.h"

#include "L10n.h"

namespace SettingsSections {

const std::vector<SettingsSection> &providerPanes()
{
    static const std::vector<SettingsSection> panes{SettingsSection::deepseek, SettingsSection::ollama,
                                                    SettingsSection::lmstudio, SettingsSection::customEndpoints};
    return panes;
}

const std::vector<SettingsSection> &topLevel()
{
    // Filled once, at the first call, in the order allCases gives; later calls return the same
    // list.
    static const std::vector<SettingsSection> sections = [] {
        std::vector<SettingsSection> list;
        for (SettingsSection section : allCases<SettingsSection>())
            if (!isProviderPane(section))
                list.push_back(section);
        return list;
    }();
    return sections;
}

bool isProviderPane(SettingsSection section)
{
    const auto &panes = providerPanes();
    return std::find(panes.begin(), panes.end(), section) != panes.end();
}

QString title(SettingsSection section)
{
    const char *text = enumCase(section).title;
    // A section with a glyph keeps its title untranslated: "DeepSeek" reads the same in any
    // language, while customEndpoints, a provider pane without a glyph, is translated.
    if (glyph(section))
        return QString::fromUtf8(text);
    return L10n::t(text, L10n::locale());
}

QString subtitle(SettingsSection section)
{
    return L10n::t(enumCase(section).explanation, L10n::locale());
}

std::optional<ProviderGlyph> glyph(SettingsSection section)
{
    switch (section) {
    case SettingsSection::deepseek:
        return ProviderGlyph::deepseek;
    case SettingsSection::ollama:
        return ProviderGlyph::ollama;
    case SettingsSection::lmstudio:
        return ProviderGlyph::lmstudio;
    default:
        return std::nullopt;
    }
}

QString symbol(SettingsSection section)
{
    switch (section) {
    case SettingsSection::accounts:
        return QStringLiteral("person.crop.circle.fill");
    case SettingsSection::customEndpoints:
        return QStringLiteral("network");
    case SettingsSection::appearance:
        return QStringLiteral("paintbrush.fill");
    case SettingsSection::notifications:
        return QStringLiteral("bell.badge.fill");
    case SettingsSection::general:
        return QStringLiteral("gearshape.fill");
    // The three sections that have a glyph end here with an empty name, so callers ask glyph
    // first, as the sidebar's icon does.
    default:
        return {};
    }
}
}
