#include "ConsoleKit/AppearanceSettings.h"

#include "L10n.h"
#include "Platform/FileStore.h"
#include "Platform/ForeignFile.h"
#include "Platform/Paths.h"
#include "Platform/RawEnum.h"

#include <QDir>
#include <QJsonDocument>
#include <QTextBoundaryFinder>

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <utility>
#include <vector>

namespace AppearanceSettingsParts {
namespace {

using json = nlohmann::json;
using Pair = std::pair<const char *, const char *>;

const char *const unsupported = L10N_NOOP("Unsupported appearance settings. The saved file was preserved.");
const char *const invalidMode = L10N_NOOP("Invalid appearance mode.");
const char *const invalidPalette = L10N_NOOP("Invalid saved palette.");
const char *const hexOnly = L10N_NOOP("Use six-digit HEX colors.");
const char *const invalidStyle = L10N_NOOP("Invalid theme style.");
const char *const invalidStyleValue = L10N_NOOP("Invalid theme style value.");
const char *const invalidGlass = L10N_NOOP("Invalid glass setting.");
const char *const unreadable = L10N_NOOP("Could not read appearance.json. The original file is preserved.");
const char *const unknownChange = L10N_NOOP("Unknown appearance change.");
const char *const unknownTheme = L10N_NOOP("Unknown theme.");
const char *const unknownColor = L10N_NOOP("Unknown color.");

constexpr qint64 fileLimit = 32000;
constexpr qsizetype idLimit = 80;

// Key, dark default, light default.
struct ColorRow
{
    const char *key;
    const char *dark;
    const char *light;
};

constexpr ColorRow colorRows[] = {
    {"bg-deep", "#0a0a0f", "#eef0f4"},
    {"bg-primary", "#101018", "#ffffff"},
    {"bg-secondary", "#16161e", "#f5f6f9"},
    {"bg-tertiary", "#1e1e28", "#eceef3"},
    {"bg-elevated", "#242430", "#ffffff"},
    {"bg-hover", "#2a2a38", "#e2e5ed"},
    {"text-primary", "#e4e4ed", "#202431"},
    {"text-secondary", "#c0bccb", "#485064"},
    {"text-tertiary", "#b1aebe", "#535b6f"},
    {"text-muted", "#aba7ba", "#555d6f"},
    {"accent-primary", "#a78bfa", "#6240bd"},
    {"folder-icon", "#a78bfa", "#6240bd"},
    {"success", "#5bb8a9", "#1b7060"},
    {"warning", "#e0a458", "#8a570b"},
    {"error", "#e18c8c", "#b2313f"},
    {"info", "#78a5d4", "#285ca2"},
    {"git-green", "#7cb382", "#28713c"},
    {"diff-add", "#98c379", "#28713c"},
    {"diff-remove", "#e06c75", "#b2313f"},
    {"icon-js", "#f0db4f", "#806400"},
    {"icon-json", "#8bc34a", "#407123"},
    {"icon-md", "#42a5f5", "#285ca2"},
    {"terminal-bg", "#12121a", "#ffffff"},
    {"terminal-fg", "#d4d4e4", "#202431"},
    {"ansi-black", "#16161e", "#202431"},
    {"ansi-red", "#f47067", "#b2313f"},
    {"ansi-green", "#57cc99", "#28713c"},
    {"ansi-yellow", "#e0a458", "#8a570b"},
    {"ansi-blue", "#78a5d4", "#285ca2"},
    {"ansi-magenta", "#c4b5fd", "#7840a0"},
    {"ansi-cyan", "#56d4dd", "#006c78"},
    {"ansi-white", "#e4e4ed", "#535b6f"},
    {"ansi-brightBlack", "#9b97ad", "#5b6375"},
    {"ansi-brightRed", "#ff8080", "#a82030"},
    {"ansi-brightGreen", "#7ee8b0", "#17632c"},
    {"ansi-brightYellow", "#ffd580", "#785000"},
    {"ansi-brightBlue", "#a0c4f0", "#174ca0"},
    {"ansi-brightMagenta", "#ddd6fe", "#663090"},
    {"ansi-brightCyan", "#80e8f0", "#005c68"},
    {"ansi-brightWhite", "#f0f0f8", "#202431"},
};

// The keys every theme but the plain ones overrides, and each theme's values for them
// (null: the base value stays).
constexpr const char *overrideKeys[] = {"bg-deep",        "bg-primary",    "bg-secondary", "bg-tertiary",
                                        "bg-elevated",    "bg-hover",      "text-primary", "text-secondary",
                                        "text-tertiary",  "text-muted",    "accent-primary", "folder-icon",
                                        "terminal-bg",    "terminal-fg"};
constexpr int overrideCount = int(std::size(overrideKeys));

struct ThemeRow
{
    const char *id;
    const char *name;
    const char *mode;
    const char *overrides[overrideCount]; // all null: no overrides
};

constexpr ThemeRow themeRows[] = {
    {"violet", "Violet", "dark", {}},
    {"charcoal", "Charcoal", "dark",
     {"#0e1012", "#151719", "#1b1e21", "#23272b", "#292e33", "#32383e", nullptr, nullptr, nullptr, nullptr, "#79b8d9",
      "#79b8d9", "#151719", nullptr}},
    {"midnight", "Midnight", "dark",
     {"#090f1b", "#101a2c", "#15223a", "#1c2b45", "#223350", "#293d5c", nullptr, nullptr, nullptr, nullptr, "#80c4dc",
      "#80c4dc", "#101a2c", nullptr}},
    {"black", "Black", "dark",
     {"#000000", "#000000", "#000000", "#0a0a0a", "#111111", "#181818", "#eeeeee", "#cccccc", "#bbbbbb", "#aaaaaa",
      "#b6b6b6", "#b6b6b6", "#000000", "#dcdcdc"}},
    {"paper", "Paper", "light", {}},
    {"ivory", "Ivory", "light",
     {"#eee9de", "#fffdf7", "#f6f2e8", "#eee8dc", "#fffdf7", "#e6decf", nullptr, nullptr, nullptr, nullptr, "#805321",
      "#805321", "#fffdf7", nullptr}},
    {"mist", "Mist", "light",
     {"#e3e8eb", "#f4f7f8", "#eaf0f2", "#e1e9ed", "#ffffff", "#d5e0e5", nullptr, nullptr, nullptr, nullptr, "#256779",
      "#256779", "#f4f7f8", nullptr}},
    {"linen", "Linen", "light",
     {"#eae3df", "#faf6f4", "#f2ede9", "#eae3df", "#fffaf7", "#e1d7d1", nullptr, nullptr, nullptr, nullptr, "#92514e",
      "#92514e", "#faf6f4", nullptr}},
};

struct StyleRow
{
    const char *id;
    const char *name;
    const char *description;
    double radius;
    double spacing;
    double shadow;
};

constexpr StyleRow styleRows[] = {
    {"classic", "Classic", "Familiar spacing and subtle depth.", 6, 8, 0.3},
    {"flat", "Flat", "Square corners, compact controls, no shadows.", 0, 6, 0},
    {"soft", "Soft", "Rounder corners and relaxed controls.", 10, 10, 0.18},
};
constexpr double styleLimits[] = {16, 16, 0.5};

constexpr Pair colorLabels[] = {
    {"accent-primary", "Accent"},
    {"folder-icon", "Folders"},
    {"bg-primary", "Background"},
    {"bg-secondary", "Panels"},
    {"bg-deep", "Deep background"},
    {"bg-tertiary", "Cards"},
    {"bg-elevated", "Menus"},
    {"bg-hover", "Hover"},
    {"text-primary", "Text"},
    {"text-secondary", "Secondary text"},
    {"text-tertiary", "Labels"},
    {"text-muted", "Muted text"},
    {"terminal-bg", "Terminal background"},
    {"terminal-fg", "Terminal text"},
    {"success", "Success"},
    {"warning", "Warning"},
    {"error", "Error"},
    {"info", "Information"},
    {"git-green", "Git branches"},
    {"diff-add", "Added lines"},
    {"diff-remove", "Removed lines"},
    {"icon-js", "JavaScript files"},
    {"icon-json", "JSON files"},
    {"icon-md", "Markdown files"},
};
constexpr const char *primaryColors[] = {"accent-primary", "folder-icon"};

AppearanceSettings::Palette theme(const QString &id, const QString &name, const QString &mode,
                                  const QMap<QString, QString> &base, const QMap<QString, QString> &overrides)
{
    AppearanceSettings::Palette palette{id, name, mode, base};
    for (auto it = overrides.begin(); it != overrides.end(); ++it)
        palette.colors.insert(it.key(), it.value());
    return palette;
}

// A number of the parsed file; JSON true and false are no numbers.
std::optional<double> jsonNumber(const json *value)
{
    if (!value || !value->is_number())
        return std::nullopt;
    return value->get<double>();
}

const json *member(const json &object, const char *key)
{
    if (!object.is_object())
        return nullptr;
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

std::optional<QString> text(const json *value)
{
    if (!value || !value->is_string())
        return std::nullopt;
    return QString::fromStdString(value->get<std::string>());
}

// The first `limit` user-perceived characters.
QString firstCharacters(const QString &text, qsizetype limit)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (finder.toNextBoundary() >= 0) {
        if (++count == limit)
            return text.left(finder.position());
    }
    return text;
}

AppearanceSettings::Palette normalizedPalette(const json &raw, const char *slot, const AppearanceSettings::Palette &fallback)
{
    const json *value = member(raw, slot);
    const json *colors = value ? member(*value, "colors") : nullptr;
    if (!value || !value->is_object() || !colors || !colors->is_object())
        throw AppearanceSettings::Failure(invalidPalette);

    AppearanceSettings::Palette palette = fallback;
    palette.id = QStringLiteral("custom");
    if (const auto id = text(member(*value, "id")))
        palette.id = firstCharacters(*id, idLimit);
    palette.name = QStringLiteral("Custom");
    for (const auto &builtIn : AppearanceSettings::themes()) {
        if (builtIn.id == palette.id) {
            palette.name = builtIn.name;
            break;
        }
    }
    for (const QString &key : AppearanceSettings::colorKeys()) {
        const json *colour = member(*colors, key.toUtf8().constData());
        if (!colour)
            continue;
        const auto hex = text(colour);
        if (!hex || !AppearanceSettings::isHex(*hex))
            throw AppearanceSettings::Failure(hexOnly);
        palette.colors.insert(key, hex->toLower());
    }
    return palette;
}

// A single value as JSON text.
QString scalar(const QString &value)
{
    return QString::fromStdString(json(value.toStdString()).dump());
}

QString object(const QString &indent, const std::vector<std::pair<QString, QString>> &pairs)
{
    QStringList lines;
    for (const auto &[key, value] : pairs)
        lines << indent + QStringLiteral("  ") + scalar(key) + QStringLiteral(": ") + value;
    return QStringLiteral("{\n") + lines.join(QStringLiteral(",\n")) + QStringLiteral("\n") + indent + QStringLiteral("}");
}

QString paletteText(const QString &indent, const AppearanceSettings::Palette &palette)
{
    std::vector<std::pair<QString, QString>> colours;
    for (const QString &key : AppearanceSettings::colorKeys()) {
        if (const auto it = palette.colors.constFind(key); it != palette.colors.constEnd())
            colours.emplace_back(key, scalar(*it));
    }
    return object(indent, {{QStringLiteral("id"), scalar(palette.id)},
                           {QStringLiteral("name"), scalar(palette.name)},
                           {QStringLiteral("mode"), scalar(palette.mode)},
                           {QStringLiteral("colors"), object(QStringLiteral("    "), colours)}});
}

json paletteJson(const AppearanceSettings::Palette &palette)
{
    json colors = json::object();
    for (auto it = palette.colors.begin(); it != palette.colors.end(); ++it)
        colors[it.key().toStdString()] = it.value().toStdString();
    return json{{"id", palette.id.toStdString()},
                {"name", palette.name.toStdString()},
                {"mode", palette.mode.toStdString()},
                {"colors", std::move(colors)}};
}

// A member of a change; only text counts.
std::optional<QString> changeText(const QVariantMap &change, const char *key)
{
    const auto it = change.constFind(QString::fromLatin1(key));
    if (it == change.constEnd() || it->typeId() != QMetaType::QString)
        return std::nullopt;
    return it->toString();
}

QVariantMap entry(const QString &key, const QString &label)
{
    return {{QStringLiteral("key"), key}, {QStringLiteral("label"), label}};
}

}
}


QString AppearanceSettings::Failure::localizedDescription() const
{
    return L10n::t(m_message, L10n::locale());
}

const QStringList &AppearanceSettings::modes()
{
    static const QStringList list{QStringLiteral("dark"), QStringLiteral("light"), QStringLiteral("system")};
    return list;
}

const QStringList &AppearanceSettings::colorKeys()
{
    static const QStringList keys = [] {
        QStringList list;
        for (const auto &row : AppearanceSettingsParts::colorRows)
            list << QString::fromLatin1(row.key);
        return list;
    }();
    return keys;
}

const QMap<QString, QString> &AppearanceSettings::darkColors()
{
    static const QMap<QString, QString> colours = [] {
        QMap<QString, QString> map;
        for (const auto &row : AppearanceSettingsParts::colorRows)
            map.insert(QString::fromLatin1(row.key), QString::fromLatin1(row.dark));
        return map;
    }();
    return colours;
}

const QMap<QString, QString> &AppearanceSettings::lightColors()
{
    static const QMap<QString, QString> colours = [] {
        QMap<QString, QString> map = darkColors();
        for (const auto &row : AppearanceSettingsParts::colorRows)
            map.insert(QString::fromLatin1(row.key), QString::fromLatin1(row.light));
        return map;
    }();
    return colours;
}

const QList<AppearanceSettings::Palette> &AppearanceSettings::themes()
{
    static const QList<Palette> list = [] {
        QList<Palette> themes;
        for (const auto &row : AppearanceSettingsParts::themeRows) {
            const QString mode = QString::fromLatin1(row.mode);
            QMap<QString, QString> overrides;
            for (int i = 0; i < AppearanceSettingsParts::overrideCount; ++i) {
                if (row.overrides[i])
                    overrides.insert(QString::fromLatin1(AppearanceSettingsParts::overrideKeys[i]), QString::fromLatin1(row.overrides[i]));
            }
            themes << AppearanceSettingsParts::theme(QString::fromLatin1(row.id), QString::fromLatin1(row.name), mode,
                            mode == QLatin1String("light") ? lightColors() : darkColors(), overrides);
        }
        return themes;
    }();
    return list;
}

const QList<AppearanceSettings::Style> &AppearanceSettings::styles()
{
    static const QList<Style> list = [] {
        QList<Style> styles;
        for (const auto &row : AppearanceSettingsParts::styleRows)
            styles << Style{QString::fromLatin1(row.id), QString::fromLatin1(row.name),
                            QString::fromLatin1(row.description), row.radius, row.spacing, row.shadow};
        return styles;
    }();
    return list;
}

AppearanceSettings AppearanceSettings::defaults()
{
    AppearanceSettings settings;
    settings.dark = themes().at(0);
    settings.light = themes().at(4);
    settings.style = styles().at(0);
    return settings;
}

QString AppearanceSettings::filePath()
{
    return QDir(Paths::consoleData()).filePath(QStringLiteral("appearance.json"));
}

AppearanceSettings::Loaded AppearanceSettings::load()
{
    const ForeignFile::Contents contents = ForeignFile::read(filePath(), AppearanceSettingsParts::fileLimit, ForeignFile::Links::refuse);
    if (contents.status == ForeignFile::Status::absent)
        return {defaults(), {}};
    try {
        if (!contents)
            throw Failure(AppearanceSettingsParts::unreadable);
        const nlohmann::json parsed = nlohmann::json::parse(contents.bytes.constBegin(), contents.bytes.constEnd());
        if (!parsed.is_object() && !parsed.is_array())
            throw Failure(AppearanceSettingsParts::unreadable);
        return {normalize(parsed), {}};
    } catch (const std::exception &) {
        return {defaults(), QString::fromUtf8(AppearanceSettingsParts::unreadable)};
    }
}

AppearanceSettings AppearanceSettings::normalize(const nlohmann::json &raw)
{
    if (!raw.is_object())
        throw Failure(AppearanceSettingsParts::unsupported);
    if (AppearanceSettingsParts::jsonNumber(AppearanceSettingsParts::member(raw, "version")) != 1.0)
        throw Failure(AppearanceSettingsParts::unsupported);

    AppearanceSettings settings = defaults();
    const auto mode = AppearanceSettingsParts::text(AppearanceSettingsParts::member(raw, "mode"));
    if (!mode || !modes().contains(*mode))
        throw Failure(AppearanceSettingsParts::invalidMode);
    settings.mode = *mode;

    settings.dark = AppearanceSettingsParts::normalizedPalette(raw, "dark", settings.dark);
    settings.light = AppearanceSettingsParts::normalizedPalette(raw, "light", settings.light);

    const nlohmann::json *style = AppearanceSettingsParts::member(raw, "style");
    const auto styleId = style && style->is_object() ? AppearanceSettingsParts::text(AppearanceSettingsParts::member(*style, "id")) : std::nullopt;
    bool known = false;
    for (const Style &builtIn : styles()) {
        if (styleId && builtIn.id == *styleId) {
            settings.style = builtIn;
            known = true;
        }
    }
    if (!known)
        throw Failure(AppearanceSettingsParts::invalidStyle);
    double *numbers[] = {&settings.style.radius, &settings.style.spacing, &settings.style.shadow};
    const char *names[] = {"radius", "spacing", "shadow"};
    for (int i = 0; i < 3; ++i) {
        const nlohmann::json *value = AppearanceSettingsParts::member(*style, names[i]);
        if (!value)
            continue;
        const auto number = AppearanceSettingsParts::jsonNumber(value);
        if (!number || !std::isfinite(*number) || *number < 0 || *number > AppearanceSettingsParts::styleLimits[i])
            throw Failure(AppearanceSettingsParts::invalidStyleValue);
        *numbers[i] = *number;
    }

    if (const nlohmann::json *glass = AppearanceSettingsParts::member(raw, "glass")) {
        if (!glass->is_boolean())
            throw Failure(AppearanceSettingsParts::invalidGlass);
        settings.glass = glass->get<bool>();
    }
    return settings;
}

AppearanceSettings AppearanceSettings::save(const AppearanceSettings &settings)
{
    if (const Loaded current = load(); !current.error.isEmpty())
        throw Failure(AppearanceSettingsParts::unreadable);
    return write(settings);
}

AppearanceSettings AppearanceSettings::write(const AppearanceSettings &settings)
{
    const AppearanceSettings normalized = normalize(settings.json());
    const QString path = filePath();
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        throw FileStoreError(path);
    FileStore::writeAtomically(normalized.encoded(), path);
    return normalized;
}

nlohmann::json AppearanceSettings::json() const
{
    nlohmann::json object{
        {"version", version},
        {"mode", mode.toStdString()},
        {"dark", AppearanceSettingsParts::paletteJson(dark)},
        {"light", AppearanceSettingsParts::paletteJson(light)},
        {"style",
         {{"id", style.id.toStdString()},
          {"name", style.name.toStdString()},
          {"description", style.description.toStdString()},
          {"radius", style.radius},
          {"spacing", style.spacing},
          {"shadow", style.shadow}}},
    };
    if (glass)
        object["glass"] = true;
    return object;
}

QByteArray AppearanceSettings::encoded() const
{
    const QString two = QStringLiteral("  ");
    std::vector<std::pair<QString, QString>> pairs{
        {QStringLiteral("version"), QString::number(version)},
        {QStringLiteral("mode"), AppearanceSettingsParts::scalar(mode)},
        {QStringLiteral("dark"), AppearanceSettingsParts::paletteText(two, dark)},
        {QStringLiteral("light"), AppearanceSettingsParts::paletteText(two, light)},
        {QStringLiteral("style"), AppearanceSettingsParts::object(two, {{QStringLiteral("id"), AppearanceSettingsParts::scalar(style.id)},
                                               {QStringLiteral("name"), AppearanceSettingsParts::scalar(style.name)},
                                               {QStringLiteral("description"), AppearanceSettingsParts::scalar(style.description)},
                                               {QStringLiteral("radius"), jsNumber(style.radius)},
                                               {QStringLiteral("spacing"), jsNumber(style.spacing)},
                                               {QStringLiteral("shadow"), jsNumber(style.shadow)}})},
    };
    if (glass)
        pairs.emplace_back(QStringLiteral("glass"), QStringLiteral("true"));
    return AppearanceSettingsParts::object(QString(), pairs).toUtf8();
}

bool AppearanceSettings::isHex(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    if (bytes.size() != 7 || bytes.at(0) != '#')
        return false;
    for (int i = 1; i < 7; ++i) {
        const char c = bytes.at(i);
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')))
            return false;
    }
    return true;
}

QString AppearanceSettings::jsNumber(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("null"); // never written: normalising refuses such numbers
    if (value == std::round(value) && std::abs(value) < 1e15)
        return QString::number(qint64(value));
    char buffer[64];
    const double magnitude = std::abs(value);
    const auto format = magnitude < 1e-4 || magnitude >= 1e16 ? std::chars_format::scientific : std::chars_format::fixed;
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, format);
    QString textForm = QString::fromLatin1(buffer, result.ptr - buffer);
    if (format == std::chars_format::fixed && !textForm.contains(u'.'))
        textForm += QStringLiteral(".0");
    return textForm;
}

AppearanceSettings AppearanceSettings::apply(const std::optional<QVariantMap> &change)
{
    const Loaded current = load();
    if (!current.error.isEmpty())
        throw Failure(AppearanceSettingsParts::unreadable);
    return write(applyChange(current.settings, change));
}

AppearanceSettings AppearanceSettings::applyChange(AppearanceSettings settings, const std::optional<QVariantMap> &change)
{
    if (!change)
        throw Failure(AppearanceSettingsParts::unknownChange);
    const auto value = AppearanceSettingsParts::changeText(*change, "value");
    const auto kind = AppearanceSettingsParts::changeText(*change, "kind");
    if (!kind)
        throw Failure(AppearanceSettingsParts::unknownChange);

    if (*kind == QLatin1String("mode")) {
        if (!value || !modes().contains(*value))
            throw Failure(AppearanceSettingsParts::invalidMode);
        settings.mode = *value;
    } else if (*kind == QLatin1String("theme")) {
        const Palette *found = nullptr;
        for (const Palette &builtIn : themes()) {
            if (value && builtIn.id == *value) {
                found = &builtIn;
                break;
            }
        }
        if (!found)
            throw Failure(AppearanceSettingsParts::unknownTheme);
        (found->mode == QLatin1String("light") ? settings.light : settings.dark) = *found;
    } else if (*kind == QLatin1String("color")) {
        const auto slot = AppearanceSettingsParts::changeText(*change, "palette");
        if (slot != QLatin1String("light") && slot != QLatin1String("dark"))
            throw Failure(AppearanceSettingsParts::unknownColor);
        Palette &palette = *slot == QLatin1String("light") ? settings.light : settings.dark;
        const auto key = AppearanceSettingsParts::changeText(*change, "key");
        if (!key || !palette.colors.contains(*key))
            throw Failure(AppearanceSettingsParts::unknownColor);
        if (!value || !isHex(*value))
            throw Failure(AppearanceSettingsParts::hexOnly);
        palette.colors.insert(*key, value->toLower());
        palette.id = QStringLiteral("custom");
        palette.name = QStringLiteral("Custom");
    } else if (*kind == QLatin1String("glass")) {
        if (value != QLatin1String("on") && value != QLatin1String("off"))
            throw Failure(AppearanceSettingsParts::invalidGlass);
        settings.glass = *value == QLatin1String("on");
    } else if (*kind == QLatin1String("reset")) {
        return defaults();
    } else {
        throw Failure(AppearanceSettingsParts::unknownChange);
    }
    return settings;
}

AppearanceSettings::Resolved AppearanceSettings::variables(bool systemDark) const
{
    QString resolved = mode;
    if (mode == QLatin1String("system"))
        resolved = systemDark ? QStringLiteral("dark") : QStringLiteral("light");
    const Palette &palette = resolved == QLatin1String("light") ? light : dark;
    // A palette without these is never produced by loading or changing; the derived entries
    // then carry the opacity digits alone.
    const QString accent = palette.colors.value(QStringLiteral("accent-primary"));
    const QString ink = palette.colors.value(QStringLiteral("text-primary"));
    QMap<QString, QString> values = palette.colors;
    values.insert(QStringLiteral("accent-light"), accent);
    values.insert(QStringLiteral("accent-secondary"), accent);
    values.insert(QStringLiteral("accent-shadow"), alpha(accent, 0.3));
    values.insert(QStringLiteral("accent-shadow-hover"), alpha(accent, 0.4));
    values.insert(QStringLiteral("border-subtle"), alpha(ink, 0.12));
    values.insert(QStringLiteral("border-default"), alpha(ink, 0.2));
    return {resolved, values};
}

QString AppearanceSettings::alpha(const QString &color, double fraction)
{
    const auto n = qint64(std::round(fraction * 255));
    QString digits = QString::number(n, 16);
    if (digits.size() == 1)
        digits.prepend(u'0');
    return color + digits;
}

QMap<QString, QString> AppearanceSettings::terminalTheme(const QMap<QString, QString> &values)
{
    const QString accent = values.value(QStringLiteral("accent-primary"));
    const QString background = values.value(QStringLiteral("terminal-bg"));
    QMap<QString, QString> map{
        {QStringLiteral("background"), background},
        {QStringLiteral("foreground"), values.value(QStringLiteral("terminal-fg"))},
        {QStringLiteral("cursor"), accent},
        {QStringLiteral("cursorAccent"), background},
        {QStringLiteral("selectionBackground"), alpha(accent, 0.25)},
    };
    for (auto it = values.begin(); it != values.end(); ++it) {
        if (it.key().startsWith(QLatin1String("ansi-")))
            map.insert(it.key().mid(5), it.value());
    }
    return map;
}

QVariantMap AppearanceSettings::settingsCatalog()
{
    QVariantList themeList;
    for (const Palette &builtIn : themes()) {
        themeList << QVariantMap{
            {QStringLiteral("id"), builtIn.id},
            {QStringLiteral("name"), builtIn.name},
            {QStringLiteral("mode"), builtIn.mode},
            {QStringLiteral("preview"),
             QVariantMap{{QStringLiteral("bg"), builtIn.colors.value(QStringLiteral("bg-primary"))},
                         {QStringLiteral("panel"), builtIn.colors.value(QStringLiteral("bg-secondary"))},
                         {QStringLiteral("text"), builtIn.colors.value(QStringLiteral("text-primary"))},
                         {QStringLiteral("accent"), builtIn.colors.value(QStringLiteral("accent-primary"))}}},
        };
    }
    const auto labelOf = [](const char *key) {
        for (const auto &[labelKey, label] : AppearanceSettingsParts::colorLabels) {
            if (qstrcmp(labelKey, key) == 0)
                return QString::fromLatin1(label);
        }
        return QString();
    };
    QVariantList primary;
    for (const char *key : AppearanceSettingsParts::primaryColors)
        primary << AppearanceSettingsParts::entry(QString::fromLatin1(key), labelOf(key));
    QVariantList interface;
    for (const auto &[key, label] : AppearanceSettingsParts::colorLabels) {
        if (qstrcmp(key, AppearanceSettingsParts::primaryColors[0]) != 0 && qstrcmp(key, AppearanceSettingsParts::primaryColors[1]) != 0)
            interface << AppearanceSettingsParts::entry(QString::fromLatin1(key), QString::fromLatin1(label));
    }
    QVariantList terminal;
    for (const QString &key : colorKeys()) {
        if (key.startsWith(QLatin1String("ansi-")))
            terminal << AppearanceSettingsParts::entry(key, key.mid(5).replace(QStringLiteral("bright"), QStringLiteral("Bright ")));
    }
    return {{QStringLiteral("themes"), themeList},
            {QStringLiteral("primaryColors"), primary},
            {QStringLiteral("interfaceColors"), interface},
            {QStringLiteral("terminalColors"), terminal}};
}
