/*
 * Makes the settings window on first use, keeps it, and dresses it to match the desktop. The first
 * show wraps a new SettingsView in a SettingsWindow and connects the appearance, accent and
 * language notifications to it; later calls bring the same window back. Appearance and accent
 * changes both go through applyEnvironment, which works out a fresh environment and hands it to
 * the view. SettingsWindow watches mouse presses through an application-wide event filter to end
 * the editing of a text field.
 */
#include "Settings/Views/SettingsWindowController.h"

#include "DesignSystem/AppearanceCenter.h"
#include "L10n.h"
#include "Platform/NotificationCenter.h"
#include "Settings/Preferences.h"
#include "Settings/Views/Kit/SettingsForm.h"
#include "Settings/Views/SettingsView.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// The text field being edited in a window, if any.
QLineEdit *editedField(QWidget *window)
{
    // The focus widget belongs to the whole application, so its window has to be compared too.
    auto *field = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    return field && field->window() == window ? field : nullptr;
}
}

// ---- SettingsWindow ----------------------------------------------------------------------

SettingsWindow::SettingsWindow(SettingsView *view, QWidget *parent) : QWidget(parent), m_view(view)
{
    // Must come before the icon is set, whose path lies in these resources.
    initSettingsResources();
    setFixedSize(fixedSize);
    setWindowIcon(QIcon(QStringLiteral(":/settings/quibcrest.svg")));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The layout makes the view a child of this window, which then owns it.
    layout->addWidget(view);
    // Every click in the application passes here first, so a click on a child is seen too.
    qApp->installEventFilter(this);
}

bool SettingsWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Objects other than widgets pass through the filter as well; this test is what makes the cast
    // to QWidget below valid.
    if (event->type() != QEvent::MouseButtonPress || !watched->isWidgetType())
        return QWidget::eventFilter(watched, event);
    auto *target = static_cast<QWidget *>(watched);
    auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->button() != Qt::LeftButton || target->window() != this)
        return QWidget::eventFilter(watched, event);
    QLineEdit *field = editedField(this);
    if (!field)
        return QWidget::eventFilter(watched, event);
    // Field and click are both brought into this window's coordinates, since the click's position
    // is relative to the widget it hit.
    const QRect around(field->mapTo(this, QPoint(0, 0)), field->size());
    const QPoint at = target->mapTo(this, mouse->position().toPoint());
    // A margin of 4 pixels still counts as the field. For a field whose left edge is at x = 100, a
    // click at 97 keeps the editing and one at 95 ends it.
    if (around.adjusted(-4, -4, 4, 4).contains(at))
        return QWidget::eventFilter(watched, event);
    // After the click has been handled: a click on a button still presses the button.
    QPointer<QLineEdit> edited(field);
    QTimer::singleShot(0, this, [this, edited] {
        // Checked again because the click may have destroyed the field or moved the focus
        // elsewhere in the meantime; a newly focused field must keep it.
        if (edited && editedField(this) == edited)
            edited->clearFocus();
    });
    return QWidget::eventFilter(watched, event);
}

// ---- SettingsWindowController ------------------------------------------------------------

SettingsWindowController::SettingsWindowController(Preferences &preferences, SettingsActions actions, UsageStore *store,
                                                   OllamaActivityRelay *ollamaRelay, LMStudioMetrics *lmstudioMetrics,
                                                   QObject *parent)
    : QObject(parent)
    , m_preferences(preferences)
    , m_actions(std::move(actions))
    , m_store(store)
    , m_ollamaRelay(ollamaRelay)
    , m_lmstudioMetrics(lmstudioMetrics)
{
}

// The window has no parent to delete it. If it was not made, the pointer is null and the delete
// does nothing.
SettingsWindowController::~SettingsWindowController()
{
    delete m_window;
}

SettingsView *SettingsWindowController::view() const
{
    return m_window ? m_window->view() : nullptr;
}

void SettingsWindowController::show()
{
    if (m_window) {
        const QRect frame = m_window->frameGeometry();
        const QList<QScreen *> screens = QGuiApplication::screens();
        // One overlapping pixel is enough. A window at x = 2000 on a second screen that is gone
        // does not meet a remaining screen covering 0 to 1919, so it is centred again.
        const bool onScreen = std::any_of(screens.begin(), screens.end(),
                                          [&](QScreen *screen) { return screen->geometry().intersects(frame); });
        if (!onScreen)
            m_window->move(QGuiApplication::primaryScreen()->availableGeometry().center() - m_window->rect().center());
        bringForward();
        return;
    }
    // The view gets a copy of the actions, as updateTitle goes on using m_actions.
    auto *view = new SettingsView(m_preferences, m_actions, m_store, m_ollamaRelay, m_lmstudioMetrics, m_desktop);
    m_window = new SettingsWindow(view);
    m_window->setAttribute(Qt::WA_DeleteOnClose, false);
    updateTitle();
    // Replaces the view's dark starting environment before the window is first seen.
    applyEnvironment();
    // The window is the context, so the connection ends with it.
    connect(&AppearanceCenter::shared(), &AppearanceCenter::changed, m_window, [this] { applyEnvironment(); });
    m_subscriptions.push_back(m_preferences.accentColor.subscribe(m_window, [this](const AccentColorChoice &) { applyEnvironment(); }));
    NotificationCenter::defaultCenter().observe(QString::fromLatin1(L10n::languageChanged), m_window, [this] { updateTitle(); });
    // For a screen area of 1920 × 1080 at the origin the centre is (959, 539); less the window's
    // own centre (429, 299) this gives (530, 240) as its top left corner.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        m_window->move(screen->availableGeometry().center() - m_window->rect().center());
    bringForward();
}

void SettingsWindowController::bringForward()
{
    m_window->show();
    // Clears the minimised bit alone and keeps the other window states.
    m_window->setWindowState(m_window->windowState() & ~Qt::WindowMinimized);
    m_window->raise();
    m_window->activateWindow();
    // Comes last, since showing and activating the window can give a text field the focus.
    SettingsView::startUnfocused(m_window);
}

void SettingsWindowController::toggle()
{
    // A window that is visible but behind another is not active, so it is brought forward instead
    // of closed.
    if (m_window && m_window->isVisible() && m_window->isActiveWindow()) {
        m_window->close();
        return;
    }
    show();
}

void SettingsWindowController::applyEnvironment()
{
    if (!m_window)
        return;
    // Scheme and accent are both read afresh, so it does not matter which of the two changed.
    const ViewEnvironment env = SettingsView::environmentFor(AppearanceCenter::shared().environment(), m_preferences.accentColor());
    m_window->view()->setEnvironment(env);
}

void SettingsWindowController::updateTitle()
{
    // The desktop's title bar shows the title, so it follows the language; the console's name
    // is the same in every language.
    if (m_window)
        m_window->setWindowTitle(m_actions.withConsole() ? QStringLiteral("Quibdeck Settings")
                                                         : L10n::t("Quibcrest Settings", L10n::locale()));
}

#include "moc_SettingsWindowController.cpp"
