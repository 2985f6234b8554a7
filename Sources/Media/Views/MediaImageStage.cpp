/*
 * Shows a loaded image on a zoomable canvas above a toolbar and steps an animation through its
 * frames. The constructor builds the widgets once; the zoom buttons reach the canvas through the
 * shared zoom proxy, which reports its percentage back to the label. Playback is a chain of ticks:
 * a show event starts it, each tick shows the next frame and books the one after, and pausing or
 * hiding drops the pending tick. A new environment recolours the widgets in place and keeps the
 * current frame.
 */
#include "Media/Views/MediaImageStage.h"

#include "DesignSystem/Chrome.h"
#include "DesignSystem/Palette.h"
#include "DesignSystem/Views/ChromeButton.h"
#include "DesignSystem/Views/ChromeIconButton.h"
#include "L10n.h"
#include "Media/MediaZoomRules.h"
#include "Media/Views/MediaZoomableImage.h"
#include "Platform/RawEnum.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <chrono>
#include <cmath>

namespace MediaImageStageFile {
namespace {

// One line, shortened in the middle to the width it gets; the whole text is its tooltip.
class MiddleElidedLabel : public QLabel
{
public:
    explicit MiddleElidedLabel(QString text) : m_full(std::move(text))
    {
        setTextFormat(Qt::PlainText);
        setTextInteractionFlags(Qt::TextSelectableByMouse);
        // With the width ignored, a long facts line can't force the toolbar, and so the window, to
        // stay wide.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        setToolTip(m_full);
        setText(m_full);
    }
    // The zero width goes with the ignored size policy: the label may shrink to nothing, but keeps
    // a full line's height.
    QSize minimumSizeHint() const override { return {0, QLabel::minimumSizeHint().height()}; }
    // Measured from m_full because the label's own text may already be the shortened form.
    QSize sizeHint() const override { return {int(std::ceil(QFontMetricsF(font()).horizontalAdvance(m_full))) + 2, QLabel::sizeHint().height()}; }
    QString fullText() const { return m_full; }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QLabel::resizeEvent(event);
        // Shortened from m_full each time, not from the text on show, so a wider label gets its
        // letters back.
        setText(QFontMetricsF(font()).elidedText(m_full, Qt::ElideMiddle, width()));
    }

private:
    QString m_full;
};

// Sets both text roles, so the colour holds whichever of them the label paints with.
void setInk(QWidget *label, const QColor &colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    label->setPalette(palette);
}

} // namespace
} // namespace MediaImageStageFile


MediaImageStage::MediaImageStage(MediaImage image, std::function<void()> onEditAsText, const ViewEnvironment &env,
                                 Async::Clock &clock, QWidget *parent)
    : QWidget(parent)
    , m_image(std::move(image))
    , m_env(env)
    , m_clock(clock)
    , m_zoom(new MediaZoomProxy)
{
    // The proxy was created without a parent; from here the stage owns it.
    m_zoom->setParent(this);
    auto *stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);

    // value(0) gives empty content instead of asserting should the list have no frames.
    m_canvas = new MediaZoomableImage({.content = m_image.frames.value(0),
                                       .size = m_image.size,
                                       .checker = m_image.hasAlpha,
                                       .upscales = m_image.upscales,
                                       .label = L10n::t("Image, %1", L10n::locale(), {m_image.info})},
                                      m_zoom, env);
    // The stretch of 1 gives the canvas all the height the divider and the fixed bar leave over.
    stack->addWidget(m_canvas, 1);
    m_divider = new QWidget;
    m_divider->setFixedHeight(1);
    m_divider->setAutoFillBackground(true);
    stack->addWidget(m_divider);

    auto *bar = new QWidget;
    bar->setFixedHeight(barHeight);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(barInset, 0, barInset, 0);
    row->setSpacing(barSpacing);
    // For a still image m_play stays null, so code that uses it must allow for that.
    if (m_image.frames.size() >= 2) {
        // The help text is empty only until updatePlayButton() fills it at the end of the
        // constructor.
        m_play = new ChromeIconButton(QString(), QStringLiteral("play.fill"), iconSize, ButtonRole::none, false, env);
        connect(m_play, &QAbstractButton::clicked, this, [this] { setPlaying(!m_playing); });
        row->addWidget(m_play);
    }
    m_facts = new MediaImageStageFile::MiddleElidedLabel(m_image.info);
    m_facts->setFont(ChromeFont::caption());
    row->addWidget(m_facts, 1);
    row->addSpacing(8);
    if (onEditAsText) {
        m_edit = new ChromeButton(L10n::t("Edit as Text", L10n::locale()), {.kind = ChromeButtonStyle::Kind::standard, .compact = true}, env);
        connect(m_edit, &QAbstractButton::clicked, this, [action = std::move(onEditAsText)] { action(); });
        row->addWidget(m_edit);
        row->addSpacing(4);
    }
    // The view is looked up at each click, not captured, so a button does nothing while the proxy
    // has no view. The inner lambda copies the action because it outlives this constructor.
    const auto iconButton = [&](const char *help, const char *symbol, auto action) {
        auto *button = new ChromeIconButton(L10n::t(help, L10n::locale()), QString::fromLatin1(symbol), iconSize,
                                            ButtonRole::none, false, env);
        connect(button, &QAbstractButton::clicked, this, [this, action] {
            if (m_zoom->view)
                action(*m_zoom->view);
        });
        return button;
    };
    m_zoomOut = iconButton(L10N_NOOP("Zoom Out (Ctrl-)"), "minus.magnifyingglass",
                           [](MediaZoomScrollView &view) { view.zoomBy(MediaZoomRules::zoomOutFactor); });
    row->addWidget(m_zoomOut);
    m_percent = new QLabel;
    m_percent->setFont(ChromeFont::caption());
    // A minimum width keeps the buttons beside it from shifting as the number gains or loses a
    // digit.
    m_percent->setMinimumWidth(40);
    m_percent->setAlignment(Qt::AlignCenter);
    m_percent->setAccessibleName(L10n::t("Zoom", L10n::locale()));
    row->addWidget(m_percent);
    m_zoomIn = iconButton(L10N_NOOP("Zoom In (Ctrl+)"), "plus.magnifyingglass",
                          [](MediaZoomScrollView &view) { view.zoomBy(MediaZoomRules::zoomInFactor); });
    row->addWidget(m_zoomIn);
    m_actual = iconButton(L10N_NOOP("Actual Size"), "1.magnifyingglass", [](MediaZoomScrollView &view) { view.toggleActualSize(); });
    row->addWidget(m_actual);
    m_fit = iconButton(L10N_NOOP("Zoom to Fit (Ctrl+0)"), "arrow.up.left.and.arrow.down.right", [](MediaZoomScrollView &view) { view.fit(); });
    row->addWidget(m_fit);
    stack->addWidget(bar);

    // The signal reports later changes only, so the present value is put in by hand.
    connect(m_zoom, &MediaZoomProxy::percentChanged, this, &MediaImageStage::updatePercent);
    updatePercent(m_zoom->percent());
    updatePlayButton();
    colour();
}

MediaImageStage::~MediaImageStage() = default;

// Refuses to play fewer than two frames. The old tick is dropped before a new one is booked, so
// two chains never run side by side. While the stage is hidden only the wish is recorded and
// nothing is booked.
void MediaImageStage::setPlaying(bool playing)
{
    if (playing && m_image.frames.size() < 2)
        playing = false;
    m_playing = playing;
    m_tick.reset();
    if (m_playing && isVisible())
        schedule();
    updatePlayButton();
}

void MediaImageStage::schedule()
{
    // A frame without an entry gets 0.1 s, and a negative delay counts as 0. A delay of 0.04 s
    // becomes a wait of 40 ms.
    const double delay = m_image.delays.value(m_frame, 0.1);
    const auto wait = std::chrono::milliseconds(std::llround(std::max(0.0, delay) * 1000));
    // m_tick holds the booking, so resetting it is how playback stops.
    m_tick = m_clock.schedule(wait, [this] { advance(); });
}

void MediaImageStage::advance()
{
    if (!m_playing)
        return;
    // Wraps to the start: with 5 frames, 4 is followed by 0. The size is at least 2 here, since
    // setPlaying() lets nothing shorter play.
    m_frame = (m_frame + 1) % int(m_image.frames.size());
    showFrame();
    // Booked after m_frame has moved on, so the wait is the delay of the frame now on show.
    schedule();
}

void MediaImageStage::showFrame()
{
    // Same size, so zoom and scroll position stay as they are.
    m_canvas->canvas()->content = m_image.frames.at(m_frame);
    // The content is assigned directly to the field, so the repaint has to be asked for.
    m_canvas->canvas()->update();
}

void MediaImageStage::updatePlayButton()
{
    if (!m_play)
        return;
    m_play->setHelp(m_playing ? L10n::t("Pause Animation", L10n::locale()) : L10n::t("Play Animation", L10n::locale()));
    m_play->setSystemImage(m_playing ? QStringLiteral("pause.fill") : QStringLiteral("play.fill"));
}

void MediaImageStage::updatePercent(int percent)
{
    m_percent->setText(QString::number(percent) + QLatin1Char('%'));
    m_percent->setAccessibleDescription(L10n::t("%1 percent", L10n::locale(), {percent}));
}

// Each show event decides afresh whether to play, whatever was set before, and reduced motion
// leaves the animation paused. m_frame isn't reset, so playback goes on from the frame last shown.
void MediaImageStage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    setPlaying(m_image.frames.size() >= 2 && !m_env.accessibilityReduceMotion);
}

void MediaImageStage::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Only the tick goes; m_playing keeps its value, so playing() can be true while nothing moves.
    m_tick.reset();
}

void MediaImageStage::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), m_env.chromePalette.window);
}

// Reads the palette from m_env, so a new environment must be stored before this is called.
void MediaImageStage::colour()
{
    const ChromePalette &palette = m_env.chromePalette;
    QPalette dividerPalette = m_divider->palette();
    dividerPalette.setColor(QPalette::Window, withOpacity(palette.ink, palette.isLight ? 0.126 : 0.07));
    m_divider->setPalette(dividerPalette);
    MediaImageStageFile::setInk(m_facts, withOpacity(palette.ink, palette.isLight ? 0.6 : 0.5));
    MediaImageStageFile::setInk(m_percent, withOpacity(palette.ink, palette.isLight ? 0.72 : 0.6));
    update();
}

void MediaImageStage::setEnvironment(const ViewEnvironment &env)
{
    m_env = env;
    for (QWidget *button : std::initializer_list<QWidget *>{m_play, m_edit, m_zoomOut, m_zoomIn, m_actual, m_fit})
        pushEnvironment(button, env);
    // Passes the current frame, not the first, so a change of theme doesn't set a running
    // animation back.
    m_canvas->setValue({.content = m_image.frames.at(m_frame),
                        .size = m_image.size,
                        .checker = m_image.hasAlpha,
                        .upscales = m_image.upscales,
                        .label = L10n::t("Image, %1", L10n::locale(), {m_image.info})},
                       env);
    colour();
}

#include "moc_MediaImageStage.cpp"
