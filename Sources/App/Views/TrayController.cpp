/*
 * Turns provider snapshots, limits and display settings into a tray icon, a tooltip and a context
 * menu. Most setters store their value and call updateButton, which builds a TraySummary, arms the
 * countdown timer and redraws when the summary differs from the last one drawn; a new colour
 * scheme redraws the icon alone. The menu is refilled whenever it is about to open, and its
 * actions come back through trigger to the installed callbacks. Nothing is drawn until show() has
 * created the item, and hide() drops item, menu, timer and summary together.
 */
#include "App/Views/TrayController.h"

#include "App/Views/TrayMark.h"
#include "App/Views/TrayArtwork.h"
#include "App/Views/TrayInk.h"
#include "DesignSystem/Typography.h"
#include "L10n.h"
#include "Platform/NotificationCenter.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QFontInfo>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QStringList>
#include <QSystemTrayIcon>
#include <QThread>
#include <algorithm>
#include <chrono>

namespace {

// The height of a panel's tray area; trays ask for icons of the sizes below.
constexpr double barHeight = 22;
constexpr int iconSides[] = {16, 22, 24, 32, 48, 64};

// Every size is rendered and inked on its own instead of being scaled from one picture, because
// the halo depends on the pixel count: 2 pixels wide on a 16-pixel image, 4 on a 48-pixel one. A
// size whose image is null is left out.
QIcon trayIcon(const TrayInk &ink, const std::function<QImage(double side)> &render)
{
    QIcon icon;
    for (const int side : iconSides) {
        const QImage image = render(side);
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(ink.apply(image)));
    }
    return icon;
}

// Our interface font at the menu's size, regular weight, sized in pixels so that points are
// drawing points.
QFont readingsFont()
{
    // QFontInfo gives the resolved pixel size even for a font set in points, where QFont itself
    // would report -1. The lower bound keeps the size valid.
    return systemFont(std::max(1, QFontInfo(QApplication::font("QMenu")).pixelSize()));
}

QString menuTitle(const StatusMenuEntry &entry)
{
    QString title = entry.title;
    title.replace(QLatin1Char('&'), QStringLiteral("&&")); // no mnemonics from provider names
    return QString(entry.indentation * 4, QLatin1Char(' ')) + title;
}

}

TrayController::TrayController(std::function<void()> onOpenSettings, Async::Clock &clock,
                                           QObject *parent)
    : QObject(parent), m_onOpenSettings(std::move(onOpenSettings)), m_clock(clock)
{
    // A new language redraws the item's texts, tooltip and menu at once, not at the next reading.
    NotificationCenter::defaultCenter().observe(QString::fromLatin1(L10n::languageChanged), this, [this] {
        if (!m_item)
            return;
        // Without a stored summary the comparison in updateButton cannot match, so the icon and
        // tooltip are redrawn even if the new summary equals the old one.
        m_summary.reset();
        updateButton(m_clock.now());
        rebuild(m_menu.get(), m_clock.now());
    });
}

// Defined here because the header only forward-declares QMenu and QSystemTrayIcon, and unique_ptr
// needs the complete types to delete them. Members go in reverse order of declaration, so the item
// is gone before the menu it points to.
TrayController::~TrayController() = default;

void TrayController::setSnapshots(const QList<ProviderSnapshot> &snapshots)
{
    // Stored without a comparison: updateButton compares the resulting summaries and leaves the
    // icon alone when they match.
    m_snapshots = snapshots;
    updateButton(m_clock.now());
}

void TrayController::setLimits(const TrayLimits &limits)
{
    if (limits == m_limits)
        return;
    // The menu is not refilled here; it picks up the new limits the next time it is about to open.
    m_limits = limits;
    updateButton(m_clock.now());
}

void TrayController::setResetTimeFormat(ResetTimeFormat format)
{
    if (format == m_resetTimeFormat)
        return;
    m_resetTimeFormat = format;
    updateButton(m_clock.now());
}

void TrayController::setShowsWeeklyLimit(bool shows)
{
    if (shows == m_showsWeeklyLimit)
        return;
    m_showsWeeklyLimit = shows;
    updateButton(m_clock.now());
}

void TrayController::setColorScheme(DesktopAppearance::ColorScheme scheme)
{
    if (scheme == m_colorScheme)
        return;
    m_colorScheme = scheme;
    // The summary does not depend on the scheme, so updateButton would find it unchanged and
    // return before drawing.
    drawIcon();
}

void TrayController::show()
{
    if (m_item)
        return;
    auto item = std::make_unique<QSystemTrayIcon>();
    item->setToolTip(L10n::t("Quibcrest", L10n::locale()));

    m_menu = std::make_unique<QMenu>();
    QMenu *menu = m_menu.get();
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { rebuild(menu, m_clock.now()); });
    item->setContextMenu(menu);
    // A click opens the menu too, as the context click does.
    connect(item.get(), &QSystemTrayIcon::activated, this, [menu](QSystemTrayIcon::ActivationReason reason) {
        // Other activation reasons are ignored; the context click already opens the menu through
        // setContextMenu.
        if (reason == QSystemTrayIcon::Trigger)
            menu->popup(QCursor::pos());
    });

    // Stored before the calls below, since drawIcon and updateButton return at once while there is
    // no item.
    m_item = std::move(item);
    rebuild(menu, m_clock.now());
    drawIcon(); // a tray item needs an icon before it shows
    m_item->show();
    updateButton(m_clock.now());
}

void TrayController::hide()
{
    if (!m_item)
        return;
    m_countdownTimer.reset();
    m_countdownFireDate.reset();
    m_summary.reset(); // the next show() draws afresh
    m_item->hide();
    // The item goes before the menu, because setContextMenu does not take ownership and the item
    // still refers to it.
    m_item.reset();
    m_menu.reset();
}

void TrayController::updateButton(const QDateTime &now)
{
    if (!m_item)
        return;
    TraySummary next = TraySummary::make(m_snapshots, m_limits, now, m_resetTimeFormat, m_showsWeeklyLimit);
    // Arming comes before the comparison: once the timer has fired, an unchanged summary would
    // otherwise return with no timer pending and the countdown would stop.
    scheduleCountdown(next.nextChange);
    if (m_summary == next)
        return;
    m_summary = std::move(next);
    drawIcon();

    if (!m_summary->entries.isEmpty()) {
        QStringList lines;
        for (const TraySummary::Entry &entry : m_summary->entries)
            lines << entry.detail;
        m_item->setToolTip(lines.join(QLatin1Char('\n')));
    } else {
        m_item->setToolTip(L10n::t("Quibcrest", L10n::locale()));
    }
}

// Draws from the stored summary without recomputing it. With no summary yet, or one without
// entries, the application's mark is shown instead of readings.
void TrayController::drawIcon()
{
    if (!m_item)
        return;
    const TrayInk ink = TrayInk::forScheme(m_colorScheme);
    if (m_summary && !m_summary->entries.isEmpty()) {
        const TrayArtwork artwork{*m_summary, readingsFont(), barHeight};
        m_item->setIcon(trayIcon(ink, [&artwork](double side) { return artwork.squareImage(side); }));
    } else {
        m_item->setIcon(trayIcon(ink, [](double side) { return TrayMark::image(side); }));
    }
}

void TrayController::scheduleCountdown(const std::optional<QDateTime> &next)
{
    // The 100 ms margin puts the recomputation past the change: one due at 12:00:00.000 is handled
    // at 12:00:00.100.
    const std::optional<QDateTime> target = next ? std::optional(next->addMSecs(100)) : std::nullopt;
    // A pending timer for the same moment is kept, so frequent snapshots do not keep restarting
    // it.
    if (m_countdownTimer.isActive() && m_countdownFireDate && target && *m_countdownFireDate == *target)
        return;
    m_countdownTimer.reset();
    m_countdownFireDate.reset();
    if (!target)
        return;

    // A moment already past gives a delay of 0 instead of a negative one.
    const qint64 delay = std::max<qint64>(0, m_clock.now().msecsTo(*target));
    QPointer<TrayController> self(this);
    m_countdownFireDate = target;
    m_countdownTimer = m_clock.schedule(std::chrono::milliseconds(delay), [self] {
        if (!self)
            return;
        Q_ASSERT(QThread::currentThread() == self->thread());
        self->m_countdownTimer.release(); // it has fired
        // Both fields are cleared before updateButton, which calls scheduleCountdown again; that
        // is how a chain of one-shot timers follows the countdown.
        self->m_countdownFireDate.reset();
        self->updateButton(self->m_clock.now());
    });
}

void TrayController::rebuild(QMenu *menu, const QDateTime &now)
{
    if (!menu)
        return;
    // Clearing also deletes the actions the menu owns, and their connections with them, so
    // repeated refills do not pile up handlers.
    menu->clear();

    QStringList summaryLines;
    if (m_limits.isOn) {
        // Computed afresh for the given time instead of taken from m_summary, which may be older
        // than the menu being opened.
        const TraySummary shown =
            TraySummary::make(m_snapshots, m_limits, now, m_resetTimeFormat, m_showsWeeklyLimit);
        for (const TraySummary::Entry &entry : shown.entries)
            summaryLines << entry.detail;
    }

    const QList<StatusMenuEntry> entries = TrayMenu::build(m_snapshots, m_limits.isOn, summaryLines, cells, activity, now,
                                                           accountItems ? accountItems() : QList<StatusMenuEntry>());
    for (const StatusMenuEntry &entry : entries) {
        if (entry.kind == StatusMenuEntry::Kind::separator) {
            menu->addSeparator();
            continue;
        }
        QAction *action = menu->addAction(menuTitle(entry));
        action->setEnabled(entry.enabled);
        // Three cases: no value gives a plain item, while true and false both give a checkable
        // one.
        if (entry.checked) {
            action->setCheckable(true);
            action->setChecked(*entry.checked);
        }
        if (!entry.shortcut.isEmpty()) {
            action->setShortcut(QKeySequence(entry.shortcut, QKeySequence::PortableText));
            action->setShortcutVisibleInContextMenu(true);
        }
        if (entry.providerID)
            action->setData(*entry.providerID);
        if (entry.action == StatusMenuEntry::Action::none)
            continue;
        const StatusMenuEntry::Action kind = entry.action;
        // The switch shows the stored state; only the value coming back through the
        // preferences may change it.
        if (entry.checked)
            connect(action, &QAction::toggled, action, [action, state = *entry.checked] {
                // A click toggles the action before it is triggered, so an entry stored as checked
                // is unticked and ticked again here, and then trigger runs. The blocker keeps the
                // restoring setChecked from emitting toggled a second time.
                const QSignalBlocker blocker(action);
                action->setChecked(state);
            });
        connect(action, &QAction::triggered, this, [this, kind, action] { trigger(kind, action->data()); });
    }
}

void TrayController::trigger(StatusMenuEntry::Action action, const QVariant &representedObject)
{
    switch (action) {
    case StatusMenuEntry::Action::none:
        break;
    case StatusMenuEntry::Action::refreshProvider:
        refreshProvider(representedObject);
        break;
    case StatusMenuEntry::Action::refreshAll:
        refreshAll();
        break;
    case StatusMenuEntry::Action::toggleLimits:
        toggleLimits();
        break;
    case StatusMenuEntry::Action::openConsole:
        if (onOpenConsole)
            onOpenConsole();
        break;
    case StatusMenuEntry::Action::openSettings:
        openSettings();
        break;
    case StatusMenuEntry::Action::signIn:
    case StatusMenuEntry::Action::signOut: {
        const auto &reach = action == StatusMenuEntry::Action::signIn ? onSignIn : onSignOut;
        // An entry without a provider carries an invalid QVariant, which fails the type test and
        // is ignored.
        if (reach && representedObject.typeId() == QMetaType::QString)
            reach(representedObject.toString());
        break;
    }
    case StatusMenuEntry::Action::quit:
        quit();
        break;
    }
}

void TrayController::refreshProvider(const QVariant &representedObject)
{
    if (representedObject.typeId() != QMetaType::QString || !onRefreshProvider)
        return;
    onRefreshProvider(representedObject.toString());
}

void TrayController::refreshAll()
{
    if (onRefreshAll)
        onRefreshAll();
}

// Passes on the wanted state and leaves m_limits alone; the switch changes when the new value
// arrives through setLimits.
void TrayController::toggleLimits()
{
    if (onToggleLimits)
        onToggleLimits(!m_limits.isOn);
}

void TrayController::openSettings()
{
    if (m_onOpenSettings)
        m_onOpenSettings();
}

void TrayController::quit()
{
    if (onQuit)
        onQuit();
    else
        QCoreApplication::quit();
}

#include "moc_TrayController.cpp"
