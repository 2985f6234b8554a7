/*
 * Draws the small pieces that Git views put on screen (line counts, captions, a loading notice)
 * and decides when a drag runs and when a replaced block of widgets is deleted. Colours come from
 * the chrome palette or from theme keys; captions work theirs out at each paint, while line counts
 * keep resolved colours until their value is set again. Retiring rests on dynamic properties
 * stored on the widgets themselves: holds raise and lower a counter, and a block retired while
 * something inside it is held is hidden first and deleted when the last hold ends. All of it works
 * on widgets, so it belongs on the GUI thread.
 */
#include "Git/Views/GitShared.h"

#include "DesignSystem/Chrome.h"
#include "DesignSystem/Views/ChromeIconButton.h"
#include "L10n.h"

#include <QDrag>
#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace GitShared {
namespace {

// Replaces the ink's own alpha rather than multiplying it, so `opacity` is the final value.
QColor inkAt(const ChromePalette &palette, double opacity)
{
    QColor colour = palette.ink;
    colour.setAlphaF(float(opacity));
    return colour;
}

// An indeterminate progress indicator: a three-quarter ring turning once a second.
class Spinner : public QWidget
{
public:
    explicit Spinner(QWidget *parent) : QWidget(parent)
    {
        setFixedSize(int(std::ceil(GitLoading::spinnerSide)), int(std::ceil(GitLoading::spinnerSide)));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // Every step of the turn asks for a repaint; paintEvent then reads the angle from m_turn.
        m_turn.setOnChange([this] { update(); });
    }

    void setColour(const QColor &colour)
    {
        m_colour = colour;
        update();
    }

protected:
    void showEvent(QShowEvent *event) override
    {
        QWidget::showEvent(event);
        // Each showing starts from 12 o'clock. 0 and 360 degrees draw the same ring, so the repeat
        // has no visible jump.
        m_turn.reset(0);
        m_turn.set(360, Motion::linear(1).repeatForever(false));
    }
    void hideEvent(QHideEvent *event) override
    {
        QWidget::hideEvent(event);
        m_turn.reset(0);
    }
    // drawArc takes sixteenths of a degree, and a negative span runs clockwise. At a turn of 90
    // the start is (90 - 90) * 16 = 0, which is 3 o'clock, and the span of -4320 covers 270
    // degrees.
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const double line = 2;
        // Inset by half the pen width, here 1 on each side, because the stroke is centred on the
        // arc and its outer half would otherwise be cut off at the widget's edge.
        const QRectF box = QRectF(QPointF(0, 0), QSizeF(GitLoading::spinnerSide, GitLoading::spinnerSide))
                               .adjusted(line / 2, line / 2, -line / 2, -line / 2);
        QPen pen(m_colour, line);
        pen.setCapStyle(Qt::RoundCap);
        painter.setPen(pen);
        // Qt counts counter-clockwise from 3 o'clock; the ring turns clockwise from 12.
        painter.drawArc(box, int((90 - m_turn.value()) * 16), int(-270 * 16));
    }

private:
    QColor m_colour;
    // Clockwise degrees from 12 o'clock, 0 to 360.
    Animated<double> m_turn{0.0};
};

} // namespace
} // namespace GitShared

// ---- GitInk -------------------------------------------------------------------------------

QColor GitInk::primary(const ChromePalette &palette)
{
    return GitShared::inkAt(palette, 0.95);
}

// Fainter than label() on both kinds of palette: 0.6 against 0.72 on light, 0.5 against 0.6 on
// dark.
QColor GitInk::secondary(const ChromePalette &palette)
{
    return GitShared::inkAt(palette, palette.isLight ? 0.6 : 0.5);
}

QColor GitInk::label(const ChromePalette &palette)
{
    return GitShared::inkAt(palette, palette.isLight ? 0.72 : 0.6);
}

// ---- GitColors ----------------------------------------------------------------------------

QString GitColors::statusKey(const GitFile &file)
{
    // Tested before the letters so that the section wins: a conflicted file with status M gets
    // diff-remove, not warning.
    if (file.section == GitFile::Section::conflict)
        return QStringLiteral("diff-remove");
    if (file.status == QLatin1String("M"))
        return QStringLiteral("warning");
    if (file.status == QLatin1String("D"))
        return QStringLiteral("diff-remove");
    if (file.status == QLatin1String("R") || file.status == QLatin1String("C"))
        return QStringLiteral("info");
    // Any other status ends here too, an empty one included.
    return QStringLiteral("diff-add");
}

// ---- GitLineCounts ------------------------------------------------------------------------

std::vector<GitLineCounts::Piece> GitLineCounts::pieces() const
{
    std::vector<Piece> result;
    // The added piece also stands in when nothing was removed, so an unchanged count still shows
    // something: 0/0 gives "+0", 0/3 gives only the removed piece, 5/3 gives both.
    if (lines.added > 0 || lines.removed == 0)
        result.push_back({L10n::t("+%1", L10n::locale(), {lines.added}), QStringLiteral("diff-add")});
    if (lines.removed > 0)
        result.push_back({L10n::t("\u2212%1", L10n::locale(), {lines.removed}), QStringLiteral("diff-remove")});
    return result;
}

QString GitLineCounts::accessibilityLabel() const
{
    return L10n::t("%1 lines added, %2 removed", L10n::locale(), {lines.added, lines.removed});
}

// Resolves the colour keys against `theme` now, so a Look goes stale when the theme changes and
// has to be built again.
GitLineCounts::Look GitLineCounts::look(const ConsoleColors &theme) const
{
    Look look;
    look.font = ChromeFont::mono();
    for (const Piece &piece : pieces())
        look.texts.emplace_back(piece.text, theme.color(piece.colorKey));
    return look;
}

QSizeF GitLineCounts::Look::size() const
{
    const QFontMetricsF metrics(font);
    double width = 0;
    for (const auto &[text, colour] : texts)
        width += metrics.horizontalAdvance(text);
    // Gaps lie only between pieces: two pieces add one spacing, a single piece none. paint() has
    // to step by the same widths, or the trailing alignment drifts.
    if (texts.size() > 1)
        width += spacing * double(texts.size() - 1);
    return {width, metrics.height()};
}

void GitLineCounts::Look::paint(QPainter &painter, QPointF origin, double height) const
{
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    // drawText at a point expects the baseline, not the top. With a height of 20, a line height of
    // 14 and an ascent of 11, it lies 3 + 11 = 14 below the origin.
    const double baseline = origin.y() + (height - metrics.height()) / 2 + metrics.ascent();
    double x = origin.x();
    for (const auto &[text, colour] : texts) {
        painter.setPen(colour);
        painter.drawText(QPointF(x, baseline), text);
        x += metrics.horizontalAdvance(text) + spacing;
    }
}

GitLineCountsView::GitLineCountsView(GitLineCounts value, const ConsoleColors &theme, QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setValue(std::move(value), theme);
}

// Also the way to apply a new theme: call it with the same value to rebuild the cached look. The
// size hint comes from that look, so the layout is told after it changes.
void GitLineCountsView::setValue(GitLineCounts value, const ConsoleColors &theme)
{
    m_value = value;
    m_look = m_value.look(theme);
    // One element for assistive tools: the label says what the signs only show.
    setAccessibleName(m_value.accessibilityLabel());
    updateGeometry();
    update();
}

// Changes only the painted opacity; the view keeps its size and place in the layout even at 0.
void GitLineCountsView::setFade(double opacity)
{
    if (m_fade == opacity)
        return;
    m_fade = opacity;
    update();
}

QSize GitLineCountsView::sizeHint() const
{
    const QSizeF size = m_look.size();
    // Rounded up, since rounding down could clip the last glyph.
    return {int(std::ceil(size.width())), int(std::ceil(size.height()))};
}

void GitLineCountsView::paintEvent(QPaintEvent *)
{
    if (m_fade <= 0)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setOpacity(m_fade);
    // If the view is narrower than its text the origin turns negative and the leading end is
    // clipped: a width of 40 with 50 of text starts at -10.
    const double width = m_look.size().width();
    // Trailing-aligned: the counts end where the row does.
    m_look.paint(painter, QPointF(double(this->width()) - width, 0), height());
}

// ---- GitCaption ---------------------------------------------------------------------------

GitCaption::GitCaption(const QString &text, const ViewEnvironment &env, Qt::TextElideMode elide, QWidget *parent)
    : QWidget(parent), m_text(text), m_env(env), m_elide(elide)
{
    setFont(ChromeFont::caption());
    // The height stays at the hint, while the width may shrink below it down to minimumSizeHint().
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setAccessibleName(text);
}

void GitCaption::setText(const QString &text)
{
    if (m_text == text)
        return;
    m_text = text;
    setAccessibleName(text);
    updateGeometry();
    update();
}

// Measured against the current width at each call, so a resize needs no extra bookkeeping. The
// accessible name keeps the full text.
QString GitCaption::shownText() const
{
    return QFontMetricsF(font()).elidedText(m_text, m_elide, width());
}

QColor GitCaption::color() const
{
    // An explicit colour beats both inks; setColor(std::nullopt) goes back to them.
    if (m_color)
        return *m_color;
    return m_labelInk ? GitInk::label(m_env.chromePalette) : GitInk::secondary(m_env.chromePalette);
}

void GitCaption::setColor(std::optional<QColor> color)
{
    m_color = std::move(color);
    update();
}

void GitCaption::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

void GitCaption::setLabelInk(bool label)
{
    m_labelInk = label;
    update();
}

void GitCaption::setEnvironment(const ViewEnvironment &env)
{
    m_env = env;
    update();
}

QSize GitCaption::sizeHint() const
{
    const QFontMetricsF metrics(font());
    return {int(std::ceil(metrics.horizontalAdvance(m_text))), int(std::ceil(metrics.height()))};
}

QSize GitCaption::minimumSizeHint() const
{
    // Zero width lets a layout squeeze the caption, which then elides, instead of the text forcing
    // the row wider.
    return {0, sizeHint().height()};
}

void GitCaption::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(color());
    painter.setFont(font());
    painter.drawText(rect(), m_alignment, shownText());
}

// ---- GitLoading ---------------------------------------------------------------------------

GitLoading::GitLoading(const QString &title, const ViewEnvironment &env, QWidget *parent)
    : QWidget(parent), m_env(env)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, int(verticalMargin), 0, int(verticalMargin));
    layout->setSpacing(int(spacing));
    m_spinner = new GitShared::Spinner(this);
    m_title = new QLabel(title, this);
    m_title->setFont(ChromeFont::body());
    m_title->setAlignment(Qt::AlignHCenter);
    m_title->setWordWrap(true);
    layout->addWidget(m_spinner, 0, Qt::AlignHCenter);
    layout->addWidget(m_title);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Must come after both children exist, because setEnvironment() uses them unchecked.
    setEnvironment(env);
}

QString GitLoading::title() const
{
    return m_title->text();
}

QColor GitLoading::titleColor() const
{
    return GitInk::label(m_env.chromePalette);
}

void GitLoading::setEnvironment(const ViewEnvironment &env)
{
    m_env = env;
    // Works on a copy of the label's palette so that only the text colour changes.
    QPalette palette = m_title->palette();
    palette.setColor(QPalette::WindowText, titleColor());
    m_title->setPalette(palette);
    // The cast is unchecked and holds because the constructor stores a Spinner in m_spinner.
    static_cast<GitShared::Spinner *>(m_spinner)->setColour(titleColor());
}

// ---- GitIconButtons -----------------------------------------------------------------------

ChromeIconButton *GitIconButtons::make(const QString &title, const QString &symbol, ButtonRole role,
                                       const ViewEnvironment &env, QWidget *parent)
{
    return new ChromeIconButton(title, symbol, size, role, false, env, parent);
}

namespace GitSharedDrags {
namespace {
// One runner for the whole process, built on first use and empty until setRunner() fills it.
GitDrags::Runner &runner()
{
    static GitDrags::Runner shared;
    return shared;
}
}
}

void GitDrags::setRunner(Runner runner)
{
    GitSharedDrags::runner() = std::move(runner);
}

// A set runner replaces the real drag entirely and its result is returned as is. Otherwise
// QDrag::exec blocks until the drag ends while events are still handled, so other code can run
// before this returns.
Qt::DropAction GitDrags::run(QDrag *drag, Qt::DropActions actions, Qt::DropAction preferred)
{
    if (const Runner &own = GitSharedDrags::runner())
        return own(drag, actions, preferred);
    return drag->exec(actions, preferred);
}

// ---- GitRetire ----------------------------------------------------------------------------

namespace GitSharedRetire {
namespace {

// A count rather than a flag, so that holds on one widget can overlap.
constexpr const char *heldKey = "gitHolds";
constexpr const char *retiredKey = "gitRetired";

int holdsOf(const QObject *object)
{
    // A property that was never set reads as 0, so untouched widgets count as not held.
    return object->property(heldKey).toInt();
}

// The retired block around `widget`, if any.
QWidget *retiredAround(QWidget *widget)
{
    // Starts at the widget itself, so a hold placed directly on the block finds it too.
    for (QWidget *up = widget; up; up = up->parentWidget())
        if (up->property(retiredKey).toBool())
            return up;
    return nullptr;
}

}
}

// A null widget is accepted; the hold then does nothing at either end.
GitRetire::Hold::Hold(QWidget *widget) : m_widget(widget)
{
    if (widget)
        widget->setProperty(GitSharedRetire::heldKey, GitSharedRetire::holdsOf(widget) + 1);
}

GitRetire::Hold::~Hold()
{
    if (!m_widget)
        return;
    // Lowered before isHeld() looks, or this hold would keep its own block alive. With two holds
    // in a retired block, the first to end leaves it hidden and the second schedules its deletion.
    m_widget->setProperty(GitSharedRetire::heldKey, GitSharedRetire::holdsOf(m_widget) - 1);
    QWidget *block = GitSharedRetire::retiredAround(m_widget);
    // Deferred: the handler that held it is still returning through its frames.
    if (block && !isHeld(block))
        block->deleteLater();
}

bool GitRetire::isHeld(const QWidget *block)
{
    if (GitSharedRetire::holdsOf(block) > 0)
        return true;
    // findChildren searches the whole subtree, so a hold on a deeply nested button keeps the
    // entire block.
    const QList<QWidget *> inside = block->findChildren<QWidget *>();
    return std::any_of(inside.begin(), inside.end(), [](const QWidget *widget) { return GitSharedRetire::holdsOf(widget) > 0; });
}

// Takes the block over: callers must not use it afterwards, as it may be gone on return. Null is
// ignored.
void GitRetire::retire(QWidget *block)
{
    if (!block)
        return;
    if (!isHeld(block)) {
        delete block;
        return;
    }
    // Still held, so it only leaves the screen. The mark lets the destructor of the last Hold find
    // the block and delete it; it remains a child of its parent until then.
    block->hide();
    block->setProperty(GitSharedRetire::retiredKey, true);
}

#include "moc_GitShared.cpp"
