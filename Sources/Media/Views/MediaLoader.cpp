/*
 * Shows a spinner while a load runs in the background, then the view it produced or an error view.
 * The loader starts its task in the constructor; the load itself works on copies, and the widget
 * is touched again only after the task has checked that it still exists and wasn't cancelled.
 * Either outcome sets the state, swaps the view through the one-view stack and then emits
 * settled(). Destroying the loader cancels the token.
 */
#include "Media/Views/MediaLoader.h"

#include "DesignSystem/Palette.h"
#include "L10n.h"
#include "Media/MediaFailure.h"
#include "Media/Views/MediaErrorView.h"
#include "Platform/Background.h"
#include "Platform/Log.h"
#include "Platform/SharedTask.h"

#include <QPainter>
#include <QStackedLayout>
#include <QTimerEvent>
#include <QVBoxLayout>
#include <cmath>

MediaSpinner::MediaSpinner(const ViewEnvironment &env, QWidget *parent) : QWidget(parent)
{
    setFixedSize(16, 16);
    setAccessibleName(L10n::t("Loading", L10n::locale()));
    setEnvironment(env);
}

void MediaSpinner::setEnvironment(const ViewEnvironment &env)
{
    m_ink = env.chromePalette.ink;
    m_still = env.accessibilityReduceMotion;
    update();
}

void MediaSpinner::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre = QRectF(rect()).center();
    constexpr int spokes = 8;
    for (int i = 0; i < spokes; ++i) {
        const double angle = 2 * M_PI * i / spokes;
        // How many steps ago this spoke was the brightest; adding spokes keeps the remainder from
        // going negative. At step 1, spoke 7 has age 2. Opacity falls from 0.75 at age 0 to 0.225
        // at age 7.
        const int age = (m_step - i + spokes) % spokes;
        QPen pen(withOpacity(m_ink, 0.15 + 0.6 * (spokes - age) / spokes), 1.8, Qt::SolidLine, Qt::RoundCap);
        painter.setPen(pen);
        // Angles run clockwise from the top, as y grows downwards: spoke 2 is at 90 degrees and
        // points right.
        const QPointF direction(std::sin(angle), -std::cos(angle));
        painter.drawLine(centre + direction * 3.5, centre + direction * 7);
    }
}

void MediaSpinner::showEvent(QShowEvent *)
{
    // An id of 0 means no timer, so a repeated show can't start a second one. At 100 ms a step, a
    // turn takes 0.8 s. With reduced motion the spokes are drawn but stand still.
    if (!m_timer && !m_still)
        m_timer = startTimer(100);
}

void MediaSpinner::hideEvent(QHideEvent *)
{
    if (m_timer)
        killTimer(m_timer);
    m_timer = 0;
}

void MediaSpinner::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_timer)
        return;
    m_step = (m_step + 1) % 8;
    update();
}

QStackedLayout *MediaStack::withSpinner(QWidget *owner, const ViewEnvironment &env)
{
    auto *stack = new QStackedLayout(owner);
    // The stack stretches its widget over the whole owner, so the holder is there to centre the
    // small spinner.
    auto *holder = new QWidget;
    auto *centred = new QVBoxLayout(holder);
    centred->addWidget(new MediaSpinner(env), 0, Qt::AlignCenter);
    stack->addWidget(holder);
    return stack;
}

void MediaStack::replace(QStackedLayout *stack, QWidget *widget)
{
    // Read before the new widget is added, because a widget added to an empty stack becomes
    // current at once.
    QWidget *previous = stack->currentWidget();
    stack->addWidget(widget);
    stack->setCurrentWidget(widget);
    if (previous) {
        stack->removeWidget(previous);
        // Removing a widget from the layout doesn't delete it. Deletion waits for the event loop,
        // so the old view may still be finishing an event of its own.
        previous->deleteLater();
    }
}

MediaLoader::MediaLoader(QString path, Load load, std::function<void()> onEditAsText, const ViewEnvironment &env,
                         QWidget *parent)
    : QWidget(parent)
    , m_path(std::move(path))
    , m_onEditAsText(std::move(onEditAsText))
    , m_env(env)
    , m_stack(MediaStack::withSpinner(this, env))
{
    Async::spawn(this, Log::console(),
                 [this, load = std::move(load), token = m_cancellation.token()](Async::Guard guard) -> QCoro::Task<void> {
                     Content content;
                     std::exception_ptr failure;
                     // The work carries its own copies of the load, path and token, so it can
                     // outlast the widget.
                     auto work = [load, path = m_path, token] { return load(path, token); };
                     try {
                         content = co_await Async::runInBackground(std::move(work));
                     } catch (...) {
                         // Kept for later, so that the check below comes before anything that
                         // touches the widget.
                         failure = std::current_exception();
                     }
                     // The owner may have been destroyed during the wait, so no member may be used
                     // before this line.
                     if (!guard.ownerAlive() || token.isCancelled())
                         co_return;
                     if (!failure) {
                         m_state = State::loaded;
                         // Built with m_env as it is now, which includes changes made while
                         // loading.
                         MediaStack::replace(m_stack, content(m_env));
                         emit settled();
                         co_return;
                     }
                     try {
                         std::rethrow_exception(failure);
                     } catch (const Async::Cancelled &) {
                         co_return; // silent: the view is going away or showing another file
                     } catch (const MediaFailure &error) {
                         m_message = error.errorDescription();
                     } catch (const std::exception &error) {
                         // The technical text goes to the log only; the user gets a general
                         // sentence.
                         qCWarning(Log::console()) << "media: loading failed:" << error.what();
                         m_message = L10n::t("The file couldn't be read.", L10n::locale());
                     }
                     m_state = State::failed;
                     MediaStack::replace(m_stack, new MediaErrorView(m_path, m_message, m_onEditAsText, m_env));
                     emit settled();
                 });
}

MediaLoader::~MediaLoader()
{
    m_cancellation.cancel();
}

QWidget *MediaLoader::shown() const
{
    return m_stack->currentWidget();
}

void MediaLoader::setEnvironment(const ViewEnvironment &env)
{
    m_env = env;
    // The spinner isn't an EnvironmentReceiver and sits inside a holder, so it is looked up by
    // type. The search may find none once it has been replaced.
    if (auto *spinner = findChild<MediaSpinner *>())
        spinner->setEnvironment(env);
    pushEnvironment(m_stack->currentWidget(), env);
}

#include "moc_MediaLoader.cpp"
