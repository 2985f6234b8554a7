/*
 * Holds the appearance settings as variant maps for the settings window and turns each edit into a
 * small change map that is written in the background. The setters go through apply(), which queues
 * send(); setColor() reaches send() through a clock delay instead. send() writes on a one-thread
 * pool and, on success, feeds the settings that came back into update(), so the views show what
 * was saved rather than what was asked for. A failure leaves the settings alone and sets the
 * error. Reading is lenient: a value of an unexpected type gives a default, a clear colour or a
 * missing entry.
 */
#include "Console/State/ConsoleAppearance.h"

#include "ConsoleKit/AppearanceSettings.h"
#include "L10n.h"
#include "Platform/Background.h"
#include "Platform/Clock.h"
#include "Platform/FileStore.h"
#include "Platform/Log.h"
#include "Platform/SharedTask.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QMetaObject>

#include <nlohmann/json.hpp>

namespace ConsoleAppearanceParts {
namespace {

QVariantMap variantMap(const nlohmann::json &json)
{
    // Goes through JSON text so that Qt's parser chooses the variant types that the type checks
    // below rely on. JSON that is not an object gives an empty map.
    return QJsonDocument::fromJson(QByteArray::fromStdString(json.dump())).toVariant().toMap();
}

// A list of maps whose members are all text; anything else gives none of it.
std::optional<QList<QVariantMap>> mapList(const QVariant &value)
{
    if (value.typeId() != QMetaType::QVariantList)
        return std::nullopt;
    QList<QVariantMap> maps;
    for (const QVariant &element : value.toList()) {
        // One wrong element drops the whole list, so callers get either every map or none.
        if (element.typeId() != QMetaType::QVariantMap)
            return std::nullopt;
        maps << element.toMap();
    }
    return maps;
}

bool allText(const QVariantMap &map)
{
    for (const QVariant &value : map) {
        if (value.typeId() != QMetaType::QString)
            return false;
    }
    return true;
}

std::optional<QString> textOf(const QVariantMap &map, const QString &key)
{
    const auto it = map.constFind(key);
    if (it == map.constEnd() || it->typeId() != QMetaType::QString)
        return std::nullopt;
    return it->toString();
}

std::optional<ConsoleAppearance::Theme> themeOf(const QVariantMap &element)
{
    const auto id = textOf(element, QStringLiteral("id"));
    const QVariant preview = element.value(QStringLiteral("preview"));
    // The id and an all-text preview are required. The rest has fallbacks: an element with id "x"
    // and no name or mode becomes a dark theme named "x".
    if (!id || preview.typeId() != QMetaType::QVariantMap || !allText(preview.toMap()))
        return std::nullopt;
    const QVariantMap colours = preview.toMap();
    const auto colour = [&colours](const char *key) {
        // A missing key reads as empty text, which like other text that is no hex colour ends as
        // gray, so one bad colour does not cost the swatch.
        return ConsoleColor::fromHex(colours.value(QString::fromLatin1(key)).toString()).value_or(ConsoleColor::gray());
    };
    return ConsoleAppearance::Theme{*id,
                                    textOf(element, QStringLiteral("name")).value_or(*id),
                                    textOf(element, QStringLiteral("mode")).value_or(QStringLiteral("dark")),
                                    colour("bg"),
                                    colour("panel"),
                                    colour("text"),
                                    colour("accent")};
}

QList<ConsoleAppearance::ColorEntry> entriesOf(const QVariant &value)
{
    QList<ConsoleAppearance::ColorEntry> entries;
    const auto maps = mapList(value);
    if (!maps)
        return entries;
    // All elements are checked before any is taken: a single member that is not text empties the
    // list, while a missing key, below, only skips its own entry.
    for (const QVariantMap &element : *maps) {
        if (!allText(element))
            return {};
    }
    for (const QVariantMap &element : *maps) {
        const auto key = textOf(element, QStringLiteral("key"));
        if (key)
            entries << ConsoleAppearance::ColorEntry{*key, textOf(element, QStringLiteral("label")).value_or(*key)};
    }
    return entries;
}

}
}


ConsoleAppearance::ConsoleAppearance(Async::Clock &clock, std::optional<QString> appVersion, QObject *parent)
    : QObject(parent), m_clock(clock), m_appVersion(std::move(appVersion))
{
    // A single writer thread keeps changes in the order sent and stops two read-change-write
    // rounds from overlapping, where one would undo the other.
    m_writer.setMaxThreadCount(1);
    m_stored = AppearanceSettings::load().settings;
    update(ConsoleAppearanceParts::variantMap(m_stored.json()));
    loadCatalog(AppearanceSettings::settingsCatalog());
}

// An empty application version is passed on as absent, so appVersion() never holds empty text from
// here.
ConsoleAppearance::ConsoleAppearance(QObject *parent)
    : ConsoleAppearance(Async::Clock::system(),
                        QCoreApplication::applicationVersion().isEmpty()
                            ? std::nullopt
                            : std::optional<QString>(QCoreApplication::applicationVersion()),
                        parent)
{
}

QString ConsoleAppearance::mode() const
{
    return ConsoleAppearanceParts::textOf(m_settings, QStringLiteral("mode")).value_or(QStringLiteral("dark"));
}

bool ConsoleAppearance::glass() const
{
    const QVariant value = m_settings.value(QStringLiteral("glass"));
    // Only a real boolean counts as on; text such as "on", which setGlass() uses in its change,
    // would read as off here.
    return value.typeId() == QMetaType::Bool && value.toBool();
}

void ConsoleAppearance::update(const QVariantMap &settings)
{
    m_settings = settings;
    // Set before the announcement, which covers it: one refresh of the views, not two.
    if (const QString current = mode(); current != QLatin1String("system"))
        m_editingPalette = current;
    emit settingsChanged();
}

void ConsoleAppearance::setEditingPalette(const QString &palette)
{
    m_editingPalette = palette;
    emit editingPaletteChanged();
}

std::optional<QString> ConsoleAppearance::paletteID(const QString &palette) const
{
    const QVariant slot = m_settings.value(palette);
    // The slots sit in the same map as plain values: asking for "mode" finds text, not a map, and
    // gives nothing.
    if (slot.typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    return ConsoleAppearanceParts::textOf(slot.toMap(), QStringLiteral("id"));
}

ConsoleColor ConsoleAppearance::color(const QString &key) const
{
    const QVariant slot = m_settings.value(m_editingPalette);
    if (slot.typeId() != QMetaType::QVariantMap)
        return ConsoleColor::clear();
    const QVariant colours = slot.toMap().value(QStringLiteral("colors"));
    // The colours are judged together, so one value that is not text makes every key of this
    // palette clear.
    if (colours.typeId() != QMetaType::QVariantMap || !ConsoleAppearanceParts::allText(colours.toMap()))
        return ConsoleColor::clear();
    const auto text = ConsoleAppearanceParts::textOf(colours.toMap(), key);
    if (!text)
        return ConsoleColor::clear();
    return ConsoleColor::fromHex(*text).value_or(ConsoleColor::clear());
}

void ConsoleAppearance::apply(const QVariantMap &change)
{
    // The change is copied because the caller's map may be gone when the event runs. With `this`
    // as context, Qt drops the call if the model is destroyed first.
    QMetaObject::invokeMethod(this, [this, change] { send(change); }, Qt::QueuedConnection);
}

void ConsoleAppearance::setMode(const QString &mode)
{
    apply({{QStringLiteral("kind"), QStringLiteral("mode")}, {QStringLiteral("value"), mode}});
}

void ConsoleAppearance::setGlass(bool on)
{
    apply({{QStringLiteral("kind"), QStringLiteral("glass")},
           {QStringLiteral("value"), on ? QStringLiteral("on") : QStringLiteral("off")}});
}

void ConsoleAppearance::chooseTheme(const QString &id)
{
    apply({{QStringLiteral("kind"), QStringLiteral("theme")}, {QStringLiteral("value"), id}});
}

void ConsoleAppearance::reset()
{
    apply({{QStringLiteral("kind"), QStringLiteral("reset")}});
}

void ConsoleAppearance::setColor(const QString &key, const ConsoleColor &colour)
{
    const auto hex = colour.hexString();
    if (!hex)
        return;
    // The palette is fixed at the time of the edit, so switching palettes during the pause does
    // not redirect the colour.
    const QVariantMap change{{QStringLiteral("kind"), QStringLiteral("color")},
                             {QStringLiteral("palette"), m_editingPalette},
                             {QStringLiteral("key"), key},
                             {QStringLiteral("value"), *hex}};
    // Replacing the registration cancels the colour waiting before this one.
    m_pendingColor = m_clock.schedule(colorPause, [this, change] { send(change); });
}

void ConsoleAppearance::send(const QVariantMap &change)
{
    // A counter rather than a flag, since a second change can be sent while the first is still
    // being written; isSaving() turns false when the last outcome is in.
    ++m_saving;
    Async::spawn(this, Log::console(), [this, change](Async::Guard guard) -> QCoro::Task<void> {
        // Captures the change by value and not the model, because it runs on the writer thread.
        auto write = [change] { return AppearanceSettings::apply(change); };
        std::optional<AppearanceSettings> saved;
        std::optional<QString> failed;
        try {
            saved = co_await Async::runInBackground(std::move(write), &m_writer);
        } catch (const AppearanceSettings::Failure &failure) {
            failed = failure.localizedDescription();
        } catch (const FileStoreError &failure) {
            qCWarning(Log::console()) << "appearance not saved:" << failure.what();
            failed = L10n::t(FileStoreError::sentence(), L10n::locale(), {failure.fileName()});
        }
        // The model may have been destroyed while the write ran; no member may be touched before
        // this check.
        if (!guard)
            co_return;
        // Comes before both outcomes, so listeners told of the error or the new settings no longer
        // count this change as being saved.
        --m_saving;
        if (failed) {
            setError(failed);
            co_return;
        }
        // Replaced before update() announces the change, so a listener that reads stored() sees
        // the same settings as in settings(). onSaved comes last, when the error is cleared too.
        m_stored = std::move(*saved);
        update(ConsoleAppearanceParts::variantMap(m_stored.json()));
        setError(std::nullopt);
        if (onSaved)
            onSaved();
    });
}

void ConsoleAppearance::setError(std::optional<QString> error)
{
    m_error = std::move(error);
    emit errorChanged();
}

void ConsoleAppearance::loadCatalog(const QVariantMap &catalog)
{
    // Cleared first, so loading again replaces the swatches; a catalogue without a usable "themes"
    // list leaves none.
    m_themes.clear();
    if (const auto maps = ConsoleAppearanceParts::mapList(catalog.value(QStringLiteral("themes")))) {
        for (const QVariantMap &element : *maps) {
            // An unusable swatch is skipped by itself and the others keep their order.
            if (const auto theme = ConsoleAppearanceParts::themeOf(element))
                m_themes << *theme;
        }
    }
    m_primaryColors = ConsoleAppearanceParts::entriesOf(catalog.value(QStringLiteral("primaryColors")));
    m_interfaceColors = ConsoleAppearanceParts::entriesOf(catalog.value(QStringLiteral("interfaceColors")));
    m_terminalColors = ConsoleAppearanceParts::entriesOf(catalog.value(QStringLiteral("terminalColors")));
}

#include "moc_ConsoleAppearance.cpp"
