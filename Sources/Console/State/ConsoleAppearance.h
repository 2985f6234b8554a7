#pragma once

#include "ConsoleKit/AppearanceSettings.h"
#include "ConsoleKit/ConsoleColor.h"
#include "Platform/Registration.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QThreadPool>
#include <QVariantMap>

#include <chrono>
#include <functional>
#include <optional>

namespace Async {
class Clock;
}

// The model behind the console's appearance controls in the settings window: the stored
// appearance in the file's shape, the theme swatches and editable colours, which palette the
// colour controls edit, and the last failed change. Each action becomes a small change that
// AppearanceSettings::apply() writes to "appearance.json"; after a success the model takes
// the settings written and calls onSaved (the application hands them to the console theme
// there, which need not read the file again).
// Colour edits are debounced: only a colour left alone for 0.2 s is saved. Main thread.
class ConsoleAppearance : public QObject
{
    Q_OBJECT

public:
    // A theme swatch of the catalogue.
    struct Theme
    {
        QString id;
        QString name;
        QString mode; // "light" or "dark"
        ConsoleColor background;
        ConsoleColor panel;
        ConsoleColor text;
        ConsoleColor accent;

        bool operator==(const Theme &) const = default;
    };

    // An editable colour: its key and the label beside its colour well.
    struct ColorEntry
    {
        QString key;
        QString label;

        bool operator==(const ColorEntry &) const = default;
    };

    static constexpr std::chrono::milliseconds colorPause{200};

    // Reads the stored appearance (a file that cannot be read shows the defaults, and no
    // error until a change is tried) and the catalogue. The clock times the colour pause.
    explicit ConsoleAppearance(Async::Clock &clock, std::optional<QString> appVersion = std::nullopt,
                               QObject *parent = nullptr);
    // On the system clock, with the application's version.
    explicit ConsoleAppearance(QObject *parent = nullptr);

    // The stored appearance as AppearanceSettings::json() has it: "version", "mode", "dark",
    // "light" ({"id", "name", "mode", "colors"}), "style", and "glass" when on.
    const QVariantMap &settings() const { return m_settings; }
    // The same as a value: what was read at start or written by the last successful change.
    const AppearanceSettings &stored() const { return m_stored; }
    const QList<Theme> &themes() const { return m_themes; }
    const QList<ColorEntry> &primaryColors() const { return m_primaryColors; }
    const QList<ColorEntry> &interfaceColors() const { return m_interfaceColors; }
    const QList<ColorEntry> &terminalColors() const { return m_terminalColors; }
    // "dark" or "light": the palette the colour controls show and edit.
    const QString &editingPalette() const { return m_editingPalette; }
    // The message of the last failed change, localised; absent after a success.
    const std::optional<QString> &error() const { return m_error; }
    const std::optional<QString> &appVersion() const { return m_appVersion; }

    // The stored mode ("dark" when unreadable) and glass switch.
    QString mode() const;
    bool glass() const;

    // Called after every successful change.
    std::function<void()> onSaved = [] {};

    // Replaces the settings; the edited palette follows a mode of "dark" or "light".
    void update(const QVariantMap &settings);
    // The user picks the palette the colour controls edit.
    void setEditingPalette(const QString &palette);
    // The id of the "light" or "dark" palette.
    std::optional<QString> paletteID(const QString &palette) const;
    // The colour of a key in the edited palette; clear when it lacks the key or its text.
    ConsoleColor color(const QString &key) const;

    // Sends a change on a later turn of the event loop and returns at once. The file is read,
    // changed and written on a writer thread of the model's own, changes in the order sent;
    // the settings, the error and onSaved follow on the main thread.
    void apply(const QVariantMap &change);
    // Whether a change was sent and its outcome has not come back yet.
    bool isSaving() const { return m_saving > 0; }
    // The changes of the settings sections.
    void setMode(const QString &mode);
    void setGlass(bool on);
    void chooseTheme(const QString &id);
    void reset();
    // Saves `colour` for `key` in the palette edited now, once no other colour followed it
    // for 0.2 s. A colour without a hex form schedules nothing and leaves a pending one.
    void setColor(const QString &key, const ConsoleColor &colour);

    // Fills the swatches and colour lists from a catalogue of AppearanceSettings'
    // settingsCatalog() shape, leaving out swatches without an id or preview and colours
    // without a key. Done once at start.
    void loadCatalog(const QVariantMap &catalog);

signals:
    // New settings, and the edited palette where their mode chose it.
    void settingsChanged();
    // The user picked the palette to edit.
    void editingPaletteChanged();
    void errorChanged();

private:
    void send(const QVariantMap &change);
    void setError(std::optional<QString> error);

    Async::Clock &m_clock;
    QVariantMap m_settings;
    AppearanceSettings m_stored;
    QList<Theme> m_themes;
    QList<ColorEntry> m_primaryColors;
    QList<ColorEntry> m_interfaceColors;
    QList<ColorEntry> m_terminalColors;
    QString m_editingPalette = QStringLiteral("dark");
    std::optional<QString> m_error;
    std::optional<QString> m_appVersion;
    Async::Registration m_pendingColor;
    int m_saving = 0;
    // Last, so it goes first: a model that goes waits for the change being written.
    QThreadPool m_writer;
};
