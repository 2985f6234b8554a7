#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <nlohmann/json_fwd.hpp>

#include <exception>
#include <optional>

// The console's stored appearance: the mode, a dark and a light palette of 40 named colours,
// the control style and the glass switch, kept in "appearance.json" in the console's data
// folder. A value type with static operations and built-in tables; the file is the only state.
// The tables are safe to touch from any thread; the file operations run where they are called
// (the console calls them on the main thread, one at a time).
struct AppearanceSettings
{
    struct Palette
    {
        QString id;   // a built-in theme id, "custom", or any text of at most 80 characters
        QString name; // the built-in theme's name for its id, else "Custom"
        QString mode; // "dark" or "light": the slot that holds it
        QMap<QString, QString> colors; // colour key to "#rrggbb"

        bool operator==(const Palette &) const = default;
    };

    struct Style
    {
        QString id; // "classic", "flat" or "soft"
        QString name;
        QString description;
        double radius = 6;
        double spacing = 8;
        double shadow = 0.3;

        bool operator==(const Style &) const = default;
    };

    // A refused file, value or change: one English sentence for the user. Show it with
    // localizedDescription().
    class Failure : public std::exception
    {
    public:
        explicit Failure(const char *message) : m_message(message) {}
        QString message() const { return QString::fromUtf8(m_message); }
        QString localizedDescription() const;
        const char *what() const noexcept override { return m_message; }
        bool operator==(const Failure &other) const { return message() == other.message(); }

    private:
        const char *m_message;
    };

    struct Loaded;

    // The colours every console view draws with: the resolved palette's 40 and six derived.
    struct Resolved
    {
        QString mode; // "dark" or "light"
        QMap<QString, QString> values;
    };

    qint64 version = 1;
    QString mode = QStringLiteral("dark");
    Palette dark;
    Palette light;
    Style style;
    bool glass = false;

    bool operator==(const AppearanceSettings &) const = default;

    // The built-in tables, built once.
    static const QStringList &modes();
    static const QStringList &colorKeys(); // the file's order and every list's order
    static const QMap<QString, QString> &darkColors();
    static const QMap<QString, QString> &lightColors();
    static const QList<Palette> &themes();
    static const QList<Style> &styles();

    static AppearanceSettings defaults();

    // "appearance.json" in the console's data folder.
    static QString filePath();

    // Never fails: a missing file gives the defaults and no error; a file that is no regular
    // file (a link is not followed), larger than 32,000 bytes, unreadable, not JSON or not
    // valid gives the defaults and a message. Never writes.
    static Loaded load();

    // The settings held in a parsed file (or in `json()`), with what is missing filled from
    // the defaults. Throws Failure.
    static AppearanceSettings normalize(const nlohmann::json &raw);

    // Normalises and writes the settings atomically, creating the data folder, and returns
    // what was written. A file that load() cannot use is never overwritten: throws Failure
    // then, as for settings that do not normalise; FileStoreError when the folder or the
    // file cannot be written.
    static AppearanceSettings save(const AppearanceSettings &settings);

    // The settings in the file's shape.
    nlohmann::json json() const;
    // The file's text: fixed member order, two-space indents, no line break at the end.
    QByteArray encoded() const;

    static bool isHex(const QString &text);
    // A number as the file writes it: whole numbers below 10^15 as integers, others as the
    // shortest text that reads back the same ("0.3", "1e-05").
    static QString jsNumber(double value);

    // Changes. A change is a small map: "kind" ("mode", "theme", "color", "glass" or "reset"),
    // "value", and for a colour "palette" and "key"; members that are not text count as absent.

    // Applies the change to the file as it is now and saves it; returns what was saved.
    // Throws Failure (also when the file cannot be read: nothing is written then) or
    // FileStoreError.
    static AppearanceSettings apply(const std::optional<QVariantMap> &change);
    // The same without the file. Throws Failure.
    static AppearanceSettings applyChange(AppearanceSettings settings, const std::optional<QVariantMap> &change);

    // The colour table for the system's dark or light state.
    Resolved variables(bool systemDark) const;
    // "#rrggbb" followed by the opacity as two hex digits (0.3 gives "4d").
    static QString alpha(const QString &color, double fraction);
    // The terminal's colours by name ("background", "cursor", "brightWhite"…) from a colour table.
    static QMap<QString, QString> terminalTheme(const QMap<QString, QString> &values);
    // The themes with their preview colours and the editable colours with their labels:
    // "themes", "primaryColors", "interfaceColors", "terminalColors".
    static QVariantMap settingsCatalog();

private:
    // save() past its check of the file: normalises, creates the folder and writes.
    static AppearanceSettings write(const AppearanceSettings &settings);
};

struct AppearanceSettings::Loaded
{
    AppearanceSettings settings;
    QString error; // empty, or why the defaults stand in for the file
};
