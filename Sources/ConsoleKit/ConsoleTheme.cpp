/*
 * Turns the stored appearance into live colours along one path: refresh() loads the settings,
 * show() keeps them, and publish() resolves them against the desktop's state and announces the
 * result. A desktop switch enters at publish(), so it works on the settings held. The lookups read
 * the published colour table without a cache and so follow the latest publish.
 */
#include "ConsoleKit/ConsoleTheme.h"

#include "ConsoleKit/AppearanceSettings.h"

#include <QMetaObject>

ConsoleTheme::ConsoleTheme(Environment environment, QObject *parent)
    : QObject(parent), m_environment(std::move(environment))
{
    // Nothing can be connected yet and onChange is still the empty default, so this first publish
    // reaches only publishHostColors; later users read the getters.
    refresh();
}

void ConsoleTheme::refresh()
{
    show(AppearanceSettings::load().settings);
}

void ConsoleTheme::show(const AppearanceSettings &settings)
{
    m_settings = settings;
    publish();
}

void ConsoleTheme::publish()
{
    const bool systemDark = m_environment.systemIsDark ? m_environment.systemIsDark() : true;
    AppearanceSettings::Resolved resolved = m_settings.variables(systemDark);

    // The members are set and announced in turn, so a slot on valuesChanged still reads the
    // previous dark and glass flags. publishHostColors and onChange run after all three are new.
    m_values = std::move(resolved.values);
    emit valuesChanged();
    m_isDark = resolved.mode == QLatin1String("dark");
    emit isDarkChanged();
    m_isTranslucent = m_settings.glass;
    emit isTranslucentChanged();

    if (m_environment.publishHostColors)
        m_environment.publishHostColors(*this);
    if (onChange)
        onChange();
}

void ConsoleTheme::systemAppearanceChanged()
{
    // The desktop's state is read when the queued publish runs, not here.
    QMetaObject::invokeMethod(this, &ConsoleTheme::publish, Qt::QueuedConnection);
}

ConsoleColor ConsoleTheme::color(const QString &key) const
{
    const auto it = m_values.constFind(key);
    if (it == m_values.constEnd())
        return ConsoleColor::gray();
    return ConsoleColor::fromHex(*it).value_or(ConsoleColor::gray());
}

TerminalTheme ConsoleTheme::terminal() const
{
    return terminal(m_values);
}

TerminalTheme ConsoleTheme::terminal(const QMap<QString, QString> &values)
{
    const QMap<QString, QString> map = AppearanceSettings::terminalTheme(values);
    const auto read = [&map](const char *name) -> std::optional<ConsoleColor> {
        const auto it = map.constFind(QString::fromLatin1(name));
        return it == map.constEnd() ? std::nullopt : ConsoleColor::fromHex(*it);
    };
    const TerminalTheme &fallback = TerminalTheme::fallback();
    TerminalTheme theme;
    theme.background = read("background").value_or(fallback.background);
    theme.foreground = read("foreground").value_or(fallback.foreground);
    theme.cursor = read("cursor").value_or(fallback.cursor);
    theme.selection = read("selectionBackground").value_or(fallback.selection);

    static const char *const bases[] = {"black", "red", "green", "yellow", "blue", "magenta", "cyan", "white"};
    QStringList names;
    for (const char *base : bases)
        names << QString::fromLatin1(base);
    for (const char *base : bases) {
        QString name = QString::fromLatin1(base);
        name[0] = name[0].toUpper();
        names << QStringLiteral("bright") + name;
    }
    QList<ConsoleColor> ansi;
    // An unreadable entry is skipped and the later ones move up, so an index below means a fixed
    // colour only when all sixteen were read. A shorter list is dropped whole at the end.
    for (const QString &name : names) {
        if (const auto colour = read(name.toLatin1().constData()))
            ansi << *colour;
    }
    // Black, white and bright white are the user's as they are; bright black is muted text.
    for (qsizetype i = 0; i < ansi.size(); ++i) {
        if (i == 0 || i == 7 || i == 15)
            continue;
        // Index 8 is bright black, held to a contrast of 3; the other twelve colours reached here
        // aim for 4.5.
        ansi[i] = ansi[i].readable(theme.background, i == 8 ? 3.0 : 4.5);
    }
    theme.ansi = ansi.size() == 16 ? ansi : fallback.ansi;
    return theme;
}

#include "moc_ConsoleTheme.cpp"
