/*
 * Builds the split button out of widgets: a face, a trigger and a menu that exists only while open
 * or fading out. A click on the trigger toggles setOpen(), which creates the menu as a child of
 * the window so it can extend past the control. A click on a row runs the entry's action and then
 * the close callback, which leads back to setOpen(false) and the menu's leave(). Face, trigger and
 * rows share one pattern: evaluate() derives a target from the current state, animated values move
 * towards it, and presentedLook() joins the two for painting. Since the menu is not inside the
 * control, the control has to reposition it on every move or resize and delete it itself.
 */
#include "ConsoleKit/Views/SplitButtonView.h"

#include "ConsoleKit/Views/ThinScrollBar.h"
#include "DesignSystem/Views/ChromePainting.h"
#include "DesignSystem/Views/OutsideClickDismissal.h"
#include "DesignSystem/Views/ToolTips.h"
#include "L10n.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <cmath>

namespace SplitButtonViews {
namespace {
// A section header of the menu: its text in the micro font, muted.
class SectionHeader : public QWidget
{
public:
    SectionHeader(const QString &text, const ConsoleColors &colors, QWidget *parent)
        : QWidget(parent), m_text(text), m_look(SplitSectionLook::look(colors))
    {
        setAccessibleName(text);
        // Mouse events pass through a header to what lies behind it, so clicking one chooses
        // nothing.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }
    void setColors(const ConsoleColors &colors)
    {
        m_look = SplitSectionLook::look(colors);
        update();
    }
    QSize sizeHint() const override
    {
        const QFontMetricsF metrics(m_look.font);
        const QMarginsF m = SplitMetrics::headerInsets;
        // Rounded up because font metrics are fractional; rounding down could cut the text or
        // elide it at its own preferred width.
        return QSize(int(std::ceil(metrics.horizontalAdvance(m_text) + m.left() + m.right())),
                     int(std::ceil(metrics.height() + m.top() + m.bottom())));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setFont(m_look.font);
        painter.setPen(m_look.text);
        const QRectF room = QRectF(rect()).marginsRemoved(SplitMetrics::headerInsets);
        painter.drawText(room, Qt::AlignLeft | Qt::AlignVCenter,
                         QFontMetricsF(m_look.font).elidedText(m_text, Qt::ElideRight, room.width()));
    }

private:
    QString m_text;
    SplitSectionLook m_look;
};

// Child widgets without a palette or font of their own inherit these from the widget. This is how
// the content placed in a trigger follows its colour, including in the middle of a fade.
void tint(QWidget *widget, const QColor &colour, const QFont &font)
{
    QPalette palette = widget->palette();
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, colour);
    widget->setPalette(palette);
    widget->setFont(font);
}
}
}

using SplitButtonViews::SectionHeader;

// ---- primary face

SplitPrimaryBody::SplitPrimaryBody(const ConsoleColors &colors, const ViewEnvironment &env, QWidget *parent)
    : ChromeButtonBase(env, parent), m_colors(colors)
{
    // The face's shadow is painted by the parent from presentedLook(), so each step of the hover
    // fade has to repaint the parent as well.
    m_hover.setOnChange([this] {
        update();
        if (parentWidget())
            parentWidget()->update();
    });
}

void SplitPrimaryBody::setTitle(const QString &title)
{
    m_title = title;
    setAccessibleName(title);
    updateGeometry();
    update();
}

void SplitPrimaryBody::setColors(const ConsoleColors &colors)
{
    m_colors = colors;
    evaluate(Cause::none);
}

// The flags passed here don't affect the font, so the width is the same in every state. A title 60
// wide gives 60 + 2 * 12 = 84.
double SplitPrimaryBody::naturalWidth() const
{
    return QFontMetricsF(SplitPrimaryLook::look(false, false, true, m_colors).font).horizontalAdvance(m_title) +
           2 * SplitMetrics::faceInset;
}

// Both ends use the same pressed and enabled state, so they differ only in what hover changes. On
// a disabled face the two are identical and the progress has no visible effect.
SplitPrimaryLook SplitPrimaryBody::presentedLook() const
{
    return SplitPrimaryLook::mix(SplitPrimaryLook::look(false, isDown(), isEnabled(), m_colors),
                                 SplitPrimaryLook::look(true, isDown(), isEnabled(), m_colors), m_hover.value());
}

void SplitPrimaryBody::evaluate(Cause cause)
{
    // A disabled face never shows the hover look; pressing changes only the opacity.
    m_hover.set(isHovered() ? 1.0 : 0.0, cause == Cause::hover ? environment().animation(SplitMetrics::fast) : Motion::none());
    update();
    if (parentWidget())
        parentWidget()->update();
}

// Tests the pixel's centre against the rounded shape, so clicks cut off by a corner miss. Pixel
// (0, 0) has its centre about 10.6 from the corner's centre at (8, 8), which is more than the
// radius of 8.
bool SplitPrimaryBody::hitButton(const QPoint &pos) const
{
    return SplitMetrics::halfRounded(QRectF(rect()), SplitMetrics::radius, true).contains(QPointF(pos) + QPointF(0.5, 0.5));
}

void SplitPrimaryBody::paintEvent(QPaintEvent *)
{
    // The shadow can't be drawn here, because a widget's painting is clipped to its own rectangle.
    QPainter painter(this);
    const QRectF face(rect());
    presentedLook().paint(painter, face, m_title);
    if (hasFocus())
        paintFocus(painter, face, SplitMetrics::radius, m_colors.color("text-primary"));
}

// ---- trigger

SplitTrigger::SplitTrigger(QWidget *content, const ConsoleColors &colors, const ViewEnvironment &env, QWidget *parent)
    : ChromeButtonBase(env, parent), m_content(content), m_colors(colors)
{
    if (m_content) {
        m_content->setParent(this);
        // Without this the content would take the presses meant for the trigger that holds it.
        m_content->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    for (auto *field : {&m_fill, &m_foreground})
        field->setOnChange([this] {
            // The content inherits its colour from this widget's palette, so the palette has to be
            // refreshed at each step of the fade, not only at its end.
            SplitButtonViews::tint(this, m_foreground.value(), m_target.font);
            update();
        });
    m_turn.setOnChange([this] { update(); });
    // Gives m_target and the animated values their first state, without motion, before anything is
    // painted.
    evaluate(Cause::none);
}

void SplitTrigger::setOpen(bool open)
{
    if (open == m_open)
        return;
    m_open = open;
    // Opening isn't a hover, but this cause is the one that animates, so the chevron turns and the
    // colours fade instead of jumping.
    evaluate(Cause::hover);
}

void SplitTrigger::setDimmed(bool dimmed)
{
    if (dimmed == m_dimmed)
        return;
    m_dimmed = dimmed;
    evaluate(Cause::none);
}

void SplitTrigger::setMinWidth(double minWidth)
{
    m_minWidth = minWidth;
    updateGeometry();
}

void SplitTrigger::setColors(const ConsoleColors &colors)
{
    m_colors = colors;
    evaluate(Cause::none);
}

double SplitTrigger::naturalWidth() const
{
    // Hidden content counts as none, which leaves the chevron and its padding, though never less
    // than m_minWidth.
    const double content = m_content && !m_content->isHidden() ? m_content->sizeHint().width() : 0;
    return SplitMetrics::triggerWidth(content, m_minWidth);
}

QPointF SplitTrigger::chevronCentre() const
{
    const double content = m_content && !m_content->isHidden() ? m_content->sizeHint().width() : 0;
    // Passing a minimum of 0 and taking off the insets leaves the bare group: content, spacing and
    // chevron. It is centred in the real width, so extra room from a minimum width is split
    // between both sides. With content of 40, a chevron side of 10 and a width of 100, the group
    // is 54 wide and starts at 23, and the chevron's centre is at 23 + 54 - 5 = 72.
    const double used = SplitMetrics::triggerWidth(content, 0) - 2 * SplitMetrics::triggerInset;
    const double start = (width() - used) / 2;
    return QPointF(start + used - SplitMetrics::chevronSide() / 2, height() / 2.0);
}

void SplitTrigger::resizeEvent(QResizeEvent *)
{
    if (!m_content)
        return;
    const QSize hint = m_content->sizeHint();
    // The same arithmetic as in chevronCentre(), and the two must stay in step or content and
    // chevron drift apart. In the example there the content covers 23 to 63, and the chevron
    // starts at 67 after the 4 pt gap.
    const double used = SplitMetrics::triggerWidth(hint.width(), 0) - 2 * SplitMetrics::triggerInset;
    const double start = (width() - used) / 2;
    m_content->setGeometry(int(std::round(start)), (height() - hint.height()) / 2, hint.width(), hint.height());
}

SplitTriggerLook SplitTrigger::presentedLook() const
{
    // Font, seam and chevron opacity come straight from the target; only the three fields replaced
    // below can be in mid-animation.
    SplitTriggerLook look = m_target;
    look.fill = m_fill.value();
    look.foreground = m_foreground.value();
    look.chevronTurn = m_turn.value();
    return look;
}

void SplitTrigger::evaluate(Cause cause)
{
    // The target is computed first because the values below head for it and the tint reads its
    // font.
    m_target = SplitTriggerLook::look(isHovered(), m_open, m_dimmed, m_colors);
    const Motion motion = cause == Cause::hover ? environment().animation(SplitMetrics::fast) : Motion::none();
    m_fill.set(m_target.fill, motion);
    m_foreground.set(m_target.foreground, motion);
    m_turn.set(m_target.chevronTurn, motion);
    // Applies the target's font at once, since it isn't animated, together with whatever colour
    // the fade has reached.
    SplitButtonViews::tint(this, m_foreground.value(), m_target.font);
    update();
}

void SplitTrigger::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRectF trigger(rect());
    presentedLook().paint(painter, trigger, chevronCentre());
    if (hasFocus())
        paintFocus(painter, trigger, SplitMetrics::radius, m_colors.color("text-primary"));
}

// ---- menu rows

SplitMenuItem::SplitMenuItem(SplitButtonItem item, std::function<void()> close, const ConsoleColors &colors,
                             const ViewEnvironment &env, QWidget *parent)
    : ChromeButtonBase(env, parent), m_colors(colors)
{
    for (auto *field : {&m_text, &m_fill})
        field->setOnChange([this] { update(); });
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The entry's action first, then the menu closes, in the same click.
    connect(this, &QAbstractButton::clicked, this, [this, close = std::move(close)] {
        // Runs a copy, because the action may rebuild the button. setItem() could then replace
        // m_item, and with it the function, while it is still running.
        const std::function<void()> action = m_item.action;
        if (action)
            action();
        // The close callback runs even when the entry has no action, so a click on an enabled row
        // closes the menu either way.
        if (close)
            close();
    });
    setItem(std::move(item));
}

void SplitMenuItem::setItem(SplitButtonItem item)
{
    m_item = std::move(item);
    // Has to come before evaluate(), which reads isEnabled() to choose the look.
    setEnabled(m_item.enabled);
    setToolTip(ToolTips::plain(m_item.title));
    setAccessibleName(m_item.title);
    setAccessibleDescription(m_item.checked ? L10n::t("Selected", L10n::locale()) : QString());
    evaluate(Cause::none);
}

void SplitMenuItem::setColors(const ConsoleColors &colors)
{
    m_colors = colors;
    evaluate(Cause::none);
}

// The height follows the taller of text and glyph. For text 13 high that is 13 + 12 = 25, or 14 +
// 12 = 26 with a glyph. The width is fixed at 190 - 2 * 4 = 182, so a long title is elided instead
// of widening the menu.
QSize SplitMenuItem::sizeHint() const
{
    const QFontMetricsF metrics(m_target.font);
    const QMarginsF m = SplitMetrics::itemInsets;
    const double line = std::max(metrics.height(), m_item.glyph ? SplitMetrics::glyphSize : 0.0);
    return QSize(int(SplitMetrics::menuWidth - 2 * SplitMetrics::menuInset), int(std::ceil(line + m.top() + m.bottom())));
}

SplitMenuItemLook SplitMenuItem::presentedLook() const
{
    SplitMenuItemLook look = m_target;
    look.text = m_text.value();
    look.fill = m_fill.value();
    return look;
}

void SplitMenuItem::evaluate(Cause cause)
{
    // Every input that changes the row's look is read here, so whoever changes one of them has to
    // call this afterwards.
    m_target = SplitMenuItemLook::look(m_item.checked, isHovered(), isEnabled(), m_colors);
    const Motion motion = cause == Cause::hover ? environment().animation(SplitMetrics::fast) : Motion::none();
    m_text.set(m_target.text, motion);
    m_fill.set(m_target.fill, motion);
    update();
}

void SplitMenuItem::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRectF row(rect());
    presentedLook().paint(painter, row, m_item);
    if (hasFocus())
        paintFocus(painter, row, SplitMetrics::rowRadius, m_colors.color("accent-primary"));
}

// ---- scale and fade

void ScaleFade::setState(double scale, double opacity, QPointF anchor)
{
    m_scale = scale;
    m_opacity = opacity;
    m_anchor = anchor;
    update();
}

// Draws the widget as a pixmap, scaled about the anchor, which stays put. With a scale of 0.97 and
// an anchor at x = 190, the left edge moves from 0 to 5.7. While the scale is at most 1 and the
// anchor lies inside the widget, the result fits the source's bounds, so it needs no padding.
void ScaleFade::draw(QPainter *painter)
{
    QPoint offset;
    const QPixmap pixmap = sourcePixmap(Qt::LogicalCoordinates, &offset, QGraphicsEffect::NoPad);
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setOpacity(painter->opacity() * m_opacity);
    painter->translate(m_anchor);
    painter->scale(m_scale, m_scale);
    painter->translate(-m_anchor);
    painter->drawPixmap(offset, pixmap);
    painter->restore();
}

// ---- menu

namespace SplitButtonViews {
namespace {
// The menu's shadow, beneath it and larger by the shadow's reach; it takes no clicks, so a
// press beside the card counts as outside and reaches what lies there.
class MenuShadow : public QWidget
{
public:
    explicit MenuShadow(QWidget *window) : QWidget(window)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    void setLook(const SplitMenuLook &look)
    {
        m_look = look;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        // The widget is the card's size grown by bleed(), so removing the same margins gives back
        // the card's rectangle.
        m_look.paintShadow(painter, QRectF(rect().marginsRemoved(SplitMenu::bleed())));
    }

private:
    SplitMenuLook m_look;
};
}
}

using SplitButtonViews::MenuShadow;

QMargins SplitMenu::bleed()
{
    // Equal to 8 on every side moved down by the shadow's offset of 4: 8 - 4 = 4 above and 8 + 4 =
    // 12 below. A card of 190 by 200 gets a shadow widget of 206 by 216.
    return QMargins(8, 4, 8, 12);
}

SplitMenu::SplitMenu(const std::vector<SplitButtonItem> &items, const QString &label, QRectF trigger, bool opensUpward,
                     std::function<void()> close, const ConsoleColors &colors, const ViewEnvironment &env, QWidget *window)
    : QWidget(window), m_close(std::move(close)), m_colors(colors), m_env(env), m_opensUpward(opensUpward)
{
    setAccessibleName(label);
    // A sibling in the window, not a child, because a child would be clipped to the card and the
    // shadow lies outside it. It has to exist before setItems(), which gives it its size.
    m_shadow = new MenuShadow(window);
    static_cast<MenuShadow *>(m_shadow.data())->setLook(SplitMenuLook::look(colors));
    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setWidgetResizable(true);
    m_scroll->viewport()->setAutoFillBackground(false);
    m_scroll->setAutoFillBackground(false);
    m_column = new QWidget;
    // setWidget() turns on the column's background filling, so switching it off only works after
    // this call.
    m_scroll->setWidget(m_column);
    // The card shows through: the scroll area would fill its content with the window colour.
    m_column->setAutoFillBackground(false);
    // Sets the menu's size, which applyPresence() needs below to find the corner the menu grows
    // from.
    setItems(items);
    m_dismissal = new OutsideClickDismissal(this, trigger, m_close);
    m_presence.setOnChange([this] { applyPresence(); });
    // Puts the effects in place at the starting value, before the animation is told to head for 1.
    applyPresence();
    m_presence.set(1.0, m_env.animation(SplitMetrics::fast));
}

SplitMenu::~SplitMenu()
{
    // The shadow belongs to the window, so it would otherwise stay behind when the menu goes.
    delete m_shadow;
}

void SplitMenu::setItems(const std::vector<SplitButtonItem> &items)
{
    const QList<SplitMenuItem *> existing = rows();
    // With an unchanged number of entries the rows are updated in place. The widgets survive, and
    // with them the scroll position and a click in progress.
    if (m_column->layout() && existing.size() == int(items.size())) {
        for (int i = 0; i < existing.size(); ++i)
            existing[i]->setItem(items[std::size_t(i)]);
        return;
    }
    // A row may be running its own click (an entry's action that rebuilt the button).
    for (QWidget *child : m_column->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        child->hide();
        // Taking the parent away removes the row from rows() and headers() at once, while its
        // deletion waits for the event loop.
        child->setParent(nullptr);
        child->deleteLater();
    }
    // A widget that still has a layout won't accept another, so the old one must go first. On the
    // first call this deletes null, which does nothing.
    delete m_column->layout();
    auto *stack = new QVBoxLayout(m_column);
    const int inset = int(SplitMetrics::menuInset);
    stack->setContentsMargins(inset, inset, inset, inset);
    stack->setSpacing(0);
    for (const SplitButtonItem &item : items) {
        if (item.section)
            stack->addWidget(new SectionHeader(*item.section, m_colors, m_column));
        // A section's header is added just before its row, so the column's order is the display
        // order.
        stack->addWidget(new SplitMenuItem(item, m_close, m_colors, m_env, m_column));
    }
    // The stretch takes up spare height so rows stay at the top; it adds nothing to the height
    // measured next.
    stack->addStretch(1);
    // Three rows of 26 and the insets give 78 + 8 = 86, so the menu is 86 high without a scroll
    // bar. Fifteen rows give 390 + 8 = 398, which is cut to 320 and scrolls.
    const double content = stack->sizeHint().height();
    const int height = int(std::ceil(SplitMetrics::menuHeight(content)));
    setFixedSize(int(SplitMetrics::menuWidth), height);
    m_scroll->setGeometry(rect());
    const bool scrolls = content > SplitMetrics::menuMaxHeight;
    m_scroll->setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    styleScrollBar();
    // Rows are clipped to the card's rounded shape.
    const QPainterPath clip = ChromePainting::rounded(QRectF(rect()), SplitMetrics::radius);
    m_scroll->setMask(QRegion(clip.toFillPolygon().toPolygon()));
    if (m_shadow)
        m_shadow->resize(size().grownBy(bleed()));
}

void SplitMenu::styleScrollBar()
{
    // A thin indicator in the theme's text colour, over the rows.
    styleThinScrollBar(m_scroll->verticalScrollBar(), withOpacity(m_colors.color("text-primary"), 0.3));
}

QRect SplitMenu::frameRect() const
{
    return rect();
}

QList<SplitMenuItem *> SplitMenu::rows() const
{
    // Children come in the order they were added, and setItems() relies on that to pair row i with
    // item i.
    return m_column->findChildren<SplitMenuItem *>(QString(), Qt::FindDirectChildrenOnly);
}

QList<QWidget *> SplitMenu::headers() const
{
    QList<QWidget *> found;
    for (QWidget *child : m_column->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (dynamic_cast<SectionHeader *>(child))
            found.push_back(child);
    return found;
}

// `row` is in the window's coordinates, since the window is the parent of both menu and shadow.
void SplitMenu::place(const QRectF &row)
{
    const QRectF card = SplitMetrics::menuFrame(row, size(), m_opensUpward);
    move(int(std::round(card.left())), int(std::round(card.top())));
    if (!m_shadow)
        return;
    m_shadow->move(pos() - QPoint(bleed().left(), bleed().top()));
    // The shadow was created after the menu and so starts above it in the window; without this it
    // would darken the card.
    m_shadow->stackUnder(this);
}

void SplitMenu::setColors(const ConsoleColors &colors)
{
    m_colors = colors;
    for (SplitMenuItem *row : rows())
        row->setColors(colors);
    // The unchecked cast holds because headers() returns SectionHeader widgets only.
    for (QWidget *header : headers())
        static_cast<SectionHeader *>(header)->setColors(colors);
    if (m_shadow)
        static_cast<MenuShadow *>(m_shadow.data())->setLook(SplitMenuLook::look(colors));
    styleScrollBar();
    update();
}

SplitMenuLook SplitMenu::look() const
{
    return SplitMenuLook::look(m_colors);
}

void SplitMenu::applyPresence()
{
    const double p = m_presence.value();
    // On the way out the presence can still be 1 at the first step, so m_leaving is checked too;
    // otherwise the effect would be dropped just as the fade begins.
    const bool settled = p >= 1 && !m_leaving;
    // The menu grows from its corner at the row's side; the shadow goes with it.
    const QPointF anchor = m_opensUpward ? QPointF(width(), height()) : QPointF(width(), 0);
    // The same point of the window in the shadow's own coordinates, whose origin is 8 pt left of
    // the card and 4 pt above it. When opening downward, (190, 0) becomes (198, 4), so card and
    // shadow scale as one.
    const QPointF shadowAnchor = anchor + QPointF(bleed().left(), bleed().top());
    const double scale = MotionBlend::mix(SplitMetrics::appearScale, 1.0, p);
    const double opacity = std::clamp(p, 0.0, 1.0);
    const std::pair<QWidget *, QPointF> targets[] = {{this, anchor}, {m_shadow, shadowAnchor}};
    for (const auto &[widget, at] : targets) {
        if (!widget)
            continue;
        auto *effect = static_cast<ScaleFade *>(widget->graphicsEffect());
        if (settled) {
            // Clearing the effect also deletes it. A settled menu is then painted directly instead
            // of through a pixmap.
            if (effect)
                widget->setGraphicsEffect(nullptr);
            continue;
        }
        if (!effect) {
            effect = new ScaleFade;
            widget->setGraphicsEffect(effect);
        }
        effect->setState(scale, opacity, at);
    }
    // This can run from m_presence's own change callback, so the menu, which owns that value, must
    // not be deleted on the spot.
    if (m_leaving && !m_presence.isAnimating())
        deleteLater();
}

void SplitMenu::leave()
{
    if (m_leaving)
        return;
    m_leaving = true;
    // A menu that is fading out no longer takes clicks, so a second one can't run another entry.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    delete m_dismissal;
    m_dismissal = nullptr;
    const Motion motion = m_env.animation(SplitMetrics::fast);
    if (motion.isNone()) {
        hide();
        // Closing may come from a click on one of the menu's rows, so deletion waits until that
        // click has returned.
        deleteLater();
        return;
    }
    m_presence.set(0.0, motion);
}

void SplitMenu::showEvent(QShowEvent *)
{
    // As a sibling the shadow isn't shown or hidden along with the menu, so these two events pass
    // the change on.
    if (m_shadow)
        m_shadow->show();
}

void SplitMenu::hideEvent(QHideEvent *)
{
    if (m_shadow)
        m_shadow->hide();
}

void SplitMenu::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    look().paint(painter, QRectF(rect()));
}

// ---- the control

QMargins SplitButtonView::bleed()
{
    // Room around the row for the face's shadow, which this widget paints within its own bounds.
    // sizeHint() adds these margins and rowRect() takes them off again, so the visible row is
    // smaller than the widget.
    return QMargins(8, 4, 8, 12);
}

SplitButtonView::SplitButtonView(SplitButton value, QWidget *trigger, const ConsoleColors &colors,
                                 const ViewEnvironment &env, QWidget *parent)
    : QWidget(parent), m_value(std::move(value)), m_colors(colors), m_env(env)
{
    m_face = new SplitPrimaryBody(colors, env, this);
    m_trigger = new SplitTrigger(trigger, colors, env, this);
    m_face->setAction([this] {
        if (m_value.action)
            m_value.action();
    });
    m_trigger->setAction([this] { setOpen(!m_open); });
    apply();
}

SplitButtonView::~SplitButtonView()
{
    // The menu is the window's child and would outlive the control. One that is already leaving is
    // no longer held here and deletes itself.
    delete m_menu;
}

void SplitButtonView::apply()
{
    m_face->setTitle(m_value.title);
    m_face->setToolTip(ToolTips::plain(m_value.help));
    m_face->setEnabled(m_value.enabled);
    m_trigger->setDimmed(!m_value.enabled);
    m_trigger->setMinWidth(m_value.triggerMinWidth);
    m_trigger->setAccessibleName(m_value.menuLabel);
    setSizePolicy(m_value.expands ? QSizePolicy::Expanding : QSizePolicy::Fixed, QSizePolicy::Fixed);
    updateGeometry();
    // Called directly because a new title or minimum width can move the joint between face and
    // trigger while the control's own size stays the same. The handler doesn't use its event, so
    // null is fine.
    resizeEvent(nullptr);
}

void SplitButtonView::setValue(SplitButton value)
{
    // Has to be compared before the move below overwrites the old value.
    const bool directionChanged = value.opensUpward != m_value.opensUpward;
    m_value = std::move(value);
    apply();
    if (m_open && m_menu) {
        // A menu's direction is fixed when it is created, so a change closes it; with the same
        // direction the open menu just gets the new entries.
        if (directionChanged)
            setOpen(false);
        else
            m_menu->setItems(m_value.items);
    }
}

void SplitButtonView::setColors(const ConsoleColors &colors)
{
    if (colors == m_colors)
        return;
    m_colors = colors;
    m_face->setColors(colors);
    m_trigger->setColors(colors);
    if (m_menu)
        m_menu->setColors(colors);
    update();
}

void SplitButtonView::setEnvironment(const ViewEnvironment &env)
{
    m_env = env;
    m_face->setEnvironment(env);
    m_trigger->setEnvironment(env);
}

void SplitButtonView::setOpen(bool open)
{
    // Ends the loop of callbacks: closing can be asked for by a row, an outside click or the
    // trigger, and a repeated request does nothing.
    if (open == m_open)
        return;
    m_open = open;
    m_trigger->setOpen(open);
    if (!open) {
        if (m_menu)
            m_menu->leave();
        // The control lets go at once while the old menu fades and deletes itself. Reopening
        // during the fade creates a new menu.
        m_menu = nullptr;
        return;
    }
    QWidget *window = this->window();
    // The menu holds the close callback and lives in the window, so the callback checks that the
    // control still exists.
    QPointer<SplitButtonView> self(this);
    m_menu = new SplitMenu(m_value.items, m_value.menuLabel, triggerFrame(), m_value.opensUpward,
                           [self] {
                               if (self)
                                   self->setOpen(false);
                           },
                           m_colors, m_env, window);
    // Placed before it is shown, so it doesn't appear first in the window's corner.
    placeMenu();
    m_menu->raise();
    m_menu->show();
}

void SplitButtonView::placeMenu()
{
    if (!m_menu)
        return;
    const QRect row = rowRect();
    // The row is mapped from the control to the window, the coordinates that place() works in.
    m_menu->place(QRectF(QRectF(mapTo(window(), row.topLeft()), QSizeF(row.size()))));
}

QRect SplitButtonView::rowRect() const
{
    return rect().marginsRemoved(bleed());
}

QRectF SplitButtonView::triggerFrame() const
{
    return windowFrame(m_trigger);
}

QSize SplitButtonView::sizeHint() const
{
    const QMargins b = bleed();
    // Each width is rounded up on its own, just as resizeEvent() does, so both parts fit exactly.
    // A face of 84.3 and a trigger of 26.1 give 85 + 27 = 112, and with the margins a widget of
    // 128 by 44.
    const int row = int(std::ceil(m_face->naturalWidth())) + int(std::ceil(m_trigger->naturalWidth()));
    return QSize(row + b.left() + b.right(), int(SplitMetrics::rowHeight) + b.top() + b.bottom());
}

QSize SplitButtonView::minimumSizeHint() const
{
    return sizeHint();
}

void SplitButtonView::resizeEvent(QResizeEvent *)
{
    const QRect row = rowRect();
    const int trigger = int(std::ceil(m_trigger->naturalWidth()));
    // Only an expanding control gives the face more than its natural width.
    const int face = m_value.expands ? std::max(0, row.width() - trigger) : int(std::ceil(m_face->naturalWidth()));
    m_face->setGeometry(row.left(), row.top(), face, row.height());
    m_trigger->setGeometry(row.left() + face, row.top(), trigger, row.height());
    placeMenu();
}

void SplitButtonView::moveEvent(QMoveEvent *)
{
    placeMenu();
}

void SplitButtonView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Only the shadow is painted here; face and trigger are child widgets and are drawn on top of
    // it. The look comes from the face, so the shadow follows its hover fade.
    m_face->presentedLook().paintShadow(painter, QRectF(m_face->geometry()));
}

#include "moc_SplitButtonView.cpp"
