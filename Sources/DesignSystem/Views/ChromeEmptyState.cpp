/*
 * Lays out the centred placeholder of an empty pane and paints a small capsule badge. The
 * placeholder builds its symbol and labels once in the constructor; their final colours come from
 * setEnvironment(), so a palette change rebuilds nothing. The badge stores only its text, tint and
 * environment and works out its colours with look() at each paint. Its sizeHint() and paintEvent()
 * must agree on the insets and on how digits are measured, or the text no longer fits.
 */
#include "DesignSystem/Views/ChromeEmptyState.h"

#include "DesignSystem/Typography.h"
#include "DesignSystem/Views/ChromePainting.h"
#include "DesignSystem/Views/SymbolView.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {
// Starts from the label's current palette so that its other colour roles stay as they are. A null
// label is accepted because the placeholder has no message label when no message was given.
void setInk(QLabel *label, const QColor &colour)
{
    if (!label)
        return;
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

QLabel *wrapped(const QString &text, const QFont &font, Qt::Alignment alignment)
{
    auto *label = new QLabel(text);
    label->setFont(font);
    label->setWordWrap(true);
    label->setAlignment(alignment);
    // Without this QLabel guesses the format, and text that looks like markup would be rendered as
    // rich text.
    label->setTextFormat(Qt::PlainText);
    return label;
}
}

ChromeEmptyState::ChromeEmptyState(const QString &symbol, const QString &title, std::optional<QString> message,
                                   const ViewEnvironment &env, QWidget *parent)
    : QWidget(parent)
{
    auto *stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, int(verticalMargin), 0, int(verticalMargin));
    stack->setSpacing(int(spacing));
    // White only fills the argument; setEnvironment() at the end of the constructor sets the real
    // colour.
    m_symbol = new SymbolView(symbol, symbolPoints, QFont::Light, Qt::white);
    stack->addWidget(m_symbol, 0, Qt::AlignHCenter);
    // Adds to the layout's own spacing, so the title sits 6 + 4 = 10 below the symbol while the
    // message sits 6 below the title.
    stack->addSpacing(int(symbolGap));
    // As wide as the container with its lines centred: a wrapped label placed by alignment
    // gets a guessed width, wraps there and is given the height of one line.
    m_title = wrapped(title, systemFont(13, QFont::Medium), Qt::AlignHCenter);
    stack->addWidget(m_title);
    if (message) {
        m_message = wrapped(*message, systemFont(12), Qt::AlignHCenter);
        stack->addWidget(m_message);
    }
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    // Has to come after the symbol and the title are created, since setEnvironment() uses both
    // without a null check.
    setEnvironment(env);
}

void ChromeEmptyState::setEnvironment(const ViewEnvironment &env)
{
    const QColor ink = env.chromePalette.ink;
    m_symbol->setColour(withOpacity(ink, 0.35));
    setInk(m_title, withOpacity(ink, 0.8));
    setInk(m_message, withOpacity(ink, 0.55));
}

// One colour gives both parts: a tint is used as it is for the text and at 12% for the fill.
// Without a tint the palette's ink takes its place, at 70% and 12%.
ChromeBadge::Look ChromeBadge::look(const std::optional<QColor> &tint, const ChromePalette &palette)
{
    if (tint)
        return Look{*tint, withOpacity(*tint, 0.12)};
    return Look{withOpacity(palette.ink, 0.7), withOpacity(palette.ink, 0.12)};
}

namespace {
// A single digit anywhere is enough, so a text such as "3 new" is measured and drawn as a whole
// with digit cells.
bool hasDigits(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isDigit(); });
}
}

ChromeBadge::ChromeBadge(const QString &text, std::optional<QColor> tint, const ViewEnvironment &env, QWidget *parent)
    : QWidget(parent), m_text(text), m_tint(tint), m_env(env)
{
    setFont(systemFont(10, QFont::DemiBold));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void ChromeBadge::setTint(std::optional<QColor> tint)
{
    m_tint = std::move(tint);
    update();
}

void ChromeBadge::setEnvironment(const ViewEnvironment &env)
{
    m_env = env;
    update();
}

// The 12 and 4 are twice the insets of 6 and 2 that paintEvent() takes off, so the two must change
// together. Rounding up keeps the text whole: a width of 20.3 gives ceil(32.3) = 33.
QSize ChromeBadge::sizeHint() const
{
    const QFontMetricsF metrics(font());
    const double text = hasDigits(m_text) ? DigitCells::width(font(), m_text) : metrics.horizontalAdvance(m_text);
    return QSize(int(std::ceil(text + 12)), int(std::ceil(metrics.height() + 4)));
}

void ChromeBadge::paintEvent(QPaintEvent *)
{
    const Look l = look(m_tint, m_env.chromePalette);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    ChromePainting::fill(painter, rect(), 999, l.fill);
    painter.setFont(font());
    painter.setPen(l.text);
    const QRectF inner = QRectF(rect()).adjusted(6, 2, -6, -2);
    // A count keeps its width as it changes; words keep their shaping.
    if (hasDigits(m_text))
        DigitCells::draw(painter, inner, m_text);
    else
        painter.drawText(inner, Qt::AlignCenter, m_text);
}

#include "moc_ChromeEmptyState.cpp"
