/*
 * Builds the layout pieces of the settings panes: a form stacks sections, a section wraps each row
 * in a private frame on a card, and rows hold texts and controls. Environment changes travel
 * downwards, with each container handing them to its child widgets through forwardEnvironment. Row
 * visibility travels upwards: a section filters the events of its rows, mirrors their hidden state
 * on the frames, then works out the hairlines and its own visibility again. Widgets passed in are
 * adopted by the layouts they are added to, so they live and die with their container.
 */
#include "Settings/Views/Kit/SettingsForm.h"

#include "DesignSystem/Palette.h"
#include "DesignSystem/Typography.h"
#include "DesignSystem/Views/ChromeCard.h"
#include "DesignSystem/Views/ChromeSectionHeader.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QScrollBar>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

// Visits direct children only; anything deeper is reached through pushEnvironment or through
// receivers that forward in turn. Layouts and other plain objects are also children, and the
// isWidgetType test is what makes the static_cast valid.
void forwardEnvironment(QWidget *self, const ViewEnvironment &env)
{
    for (QObject *child : self->children())
        if (child->isWidgetType())
            pushEnvironment(static_cast<QWidget *>(child), env);
}

void styleScrollBars(QAbstractScrollArea *area, const ViewEnvironment &env)
{
    const QColor handle = withOpacity(env.chromePalette.ink, env.chromePalette.isLight ? 0.28 : 0.22);
    const QString rgba = QStringLiteral("rgba(%1,%2,%3,%4)")
                             .arg(handle.red())
                             .arg(handle.green())
                             .arg(handle.blue())
                             .arg(QString::number(handle.alphaF(), 'f', 3));
    // Only the vertical bar is restyled. The zero-height add-line and sub-line rules are what
    // remove the arrow buttons.
    area->verticalScrollBar()->setStyleSheet(
        QStringLiteral("QScrollBar:vertical { background: transparent; width: 10px; margin: 2px 2px 2px 0; }"
                       "QScrollBar::handle:vertical { background: %1; border-radius: 4px; min-height: 30px; }"
                       "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; border: none; }"
                       "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: transparent; }")
            .arg(rgba));
}

// The three plain tones are the palette's ink at falling opacity, with secondary and tertiary
// stronger on a light palette. The other three are palette colours taken unchanged.
QColor toneColor(TextTone tone, const ViewEnvironment &env)
{
    const ChromePalette &p = env.chromePalette;
    switch (tone) {
    case TextTone::primary:
        return withOpacity(p.ink, 0.9);
    case TextTone::secondary:
        return withOpacity(p.ink, p.isLight ? 0.62 : 0.55);
    case TextTone::tertiary:
        return withOpacity(p.ink, p.isLight ? 0.45 : 0.36);
    case TextTone::warning:
        return p.warning;
    case TextTone::success:
        return p.success;
    case TextTone::destructive:
        return p.destructive;
    }
    // Reached only by a value outside the enumerators, such as a cast integer; it gets the ink
    // unfaded.
    return p.ink;
}

// ---- SettingsText ------------------------------------------------------------------------

SettingsText::SettingsText(const QString &text, TextTone tone, double points, QFont::Weight weight,
                           const ViewEnvironment &env, QWidget *parent)
    : QLabel(text, parent), m_tone(tone), m_env(env)
{
    setFont(systemFont(points, weight));
    setWordWrap(true);
    // Plain text keeps QLabel from detecting markup, so angle brackets in a string appear as
    // written.
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    applyColour();
}

// A wrapping label asks for 40 px by one line, plus its margins: with no margins and a 14 px line
// that is 40 by 14. A label that doesn't wrap keeps QLabel's own minimum, since it cannot make up
// for lost width with more lines.
QSize SettingsText::minimumSizeHint() const
{
    if (!wordWrap())
        return QLabel::minimumSizeHint();
    const QMargins margins = contentsMargins();
    return QSize(40 + margins.left() + margins.right(), fontMetrics().height() + margins.top() + margins.bottom());
}

void SettingsText::setTone(TextTone tone)
{
    if (tone == m_tone)
        return;
    m_tone = tone;
    applyColour();
}

void SettingsText::setSelectable(bool selectable)
{
    setTextInteractionFlags(selectable ? Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard : Qt::NoTextInteraction);
}

void SettingsText::setEnvironment(const ViewEnvironment &env)
{
    m_env = env;
    applyColour();
}

// Starts from the current palette so that roles not set here keep their colours. It has to run
// again after any change of tone or environment, because the palette holds finished colours and
// not the tone.
void SettingsText::applyColour()
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, toneColor(m_tone, m_env));
    palette.setColor(QPalette::Text, toneColor(m_tone, m_env));
    palette.setColor(QPalette::Highlight, withOpacity(m_env.chromePalette.accent, 0.45));
    setPalette(palette);
}

// ---- FormSection -------------------------------------------------------------------------

namespace {
// A row of a section's card, with the hairline that parts it from the row above.
class RowFrame : public QWidget, public EnvironmentReceiver
{
public:
    RowFrame(QWidget *content, const ViewEnvironment &env, QWidget *parent) : QWidget(parent), m_env(env), m_content(content)
    {
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(14, 10, 14, 10);
        // The layout makes the content a child of this frame. That is how forwardEnvironment
        // reaches it, and why deleting a frame also deletes its row.
        layout->addWidget(content);
    }
    QWidget *content() const { return m_content; }
    void setSeparated(bool separated)
    {
        m_separated = separated;
        update();
    }
    void setEnvironment(const ViewEnvironment &env) override
    {
        m_env = env;
        forwardEnvironment(this, env);
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (!m_separated)
            return;
        QPainter painter(this);
        const ChromePalette &p = m_env.chromePalette;
        // The line starts at the content's left margin and runs to the right edge: a frame 300
        // wide gets one from x 14, 286 long. It lies within the 10 px top margin, so it doesn't
        // touch the content.
        painter.fillRect(QRectF(14, 0, width() - 14, 1), withOpacity(p.ink, p.isLight ? 0.1 : 0.07));
    }

private:
    ViewEnvironment m_env;
    QWidget *m_content;
    bool m_separated = false;
};
}

FormSection::FormSection(const QString &header, const ViewEnvironment &env, QWidget *parent) : QWidget(parent), m_env(env)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    // Without header text no label is made, and header() returns null.
    if (!header.isEmpty()) {
        m_header = new ChromeSectionHeader(header, env, this);
        m_header->setContentsMargins(4, 0, 0, 0);
        layout->addWidget(m_header);
    }
    auto *rows = new QWidget;
    m_rows = new QVBoxLayout(rows);
    m_rows->setContentsMargins(0, 2, 0, 2);
    m_rows->setSpacing(0);
    m_card = new ChromeCard(rows, env, this);
    layout->addWidget(m_card);
}

// Returns the row itself, not its frame, so callers can keep using what they passed in. The event
// filter is what lets the section follow a later show or hide of the row.
QWidget *FormSection::addRow(QWidget *row)
{
    auto *frame = new RowFrame(row, m_env, m_card);
    m_rows->addWidget(frame);
    m_rowFrames.push_back(frame);
    row->installEventFilter(this);
    // Asked after the frame has adopted the row, because Qt counts a widget without a parent that
    // was never shown as hidden.
    frame->setVisible(!row->isHidden());
    pushEnvironment(row, m_env);
    updateSeparators();
    return row;
}

// Frames of rows already present are moved over to the new list, and the others are created. With
// A, B, C in place, asking for C, D moves C, creates D and leaves A and B in m_rowFrames for
// deletion. List each row once: a matched frame is taken off m_rowFrames, so a second mention
// would no longer find it.
void FormSection::setRows(const std::vector<QWidget *> &rows)
{
    std::vector<QWidget *> frames;
    for (QWidget *row : rows) {
        const auto found = std::find_if(m_rowFrames.begin(), m_rowFrames.end(),
                                        [row](QWidget *frame) { return static_cast<RowFrame *>(frame)->content() == row; });
        if (found != m_rowFrames.end()) {
            frames.push_back(*found);
            m_rowFrames.erase(found);
            continue;
        }
        auto *frame = new RowFrame(row, m_env, m_card);
        row->installEventFilter(this);
        pushEnvironment(row, m_env);
        frames.push_back(frame);
    }
    // Only frames nobody asked for are left here. They are hidden at once because deleteLater
    // waits for the event loop.
    for (QWidget *gone : m_rowFrames) {
        m_rows->removeWidget(gone);
        gone->hide();
        gone->deleteLater();
    }
    m_rowFrames = frames;
    // Kept frames leave the layout before any is added back. addWidget appends, so this makes the
    // layout follow the requested order.
    for (QWidget *frame : frames)
        m_rows->removeWidget(frame);
    for (QWidget *frame : frames) {
        m_rows->addWidget(frame);
        frame->setVisible(!static_cast<RowFrame *>(frame)->content()->isHidden());
    }
    updateSeparators();
}

std::vector<QWidget *> FormSection::rows() const
{
    std::vector<QWidget *> list;
    for (QWidget *frame : m_rowFrames)
        list.push_back(static_cast<RowFrame *>(frame)->content());
    return list;
}

QWidget *FormSection::addStack(const std::vector<QWidget *> &lines, int spacing)
{
    // The section watches the stack as a whole; hiding a single line inside it leaves the row and
    // its hairline in place.
    return addRow(vstack(lines, spacing));
}

bool FormSection::eventFilter(QObject *watched, QEvent *event)
{
    // Qt sends these two events for an explicit show or hide even while the parents are invisible,
    // so frames stay right before the pane is first shown. The event is only observed and still
    // reaches the row.
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) {
        for (QWidget *frame : m_rowFrames) {
            auto *row = static_cast<RowFrame *>(frame);
            if (row->content() == watched)
                row->setVisible(event->type() == QEvent::ShowToParent);
        }
        updateSeparators();
    }
    return QWidget::eventFilter(watched, event);
}

// The first row not hidden gets no hairline and each later one does: with A, B, C and B hidden,
// only C draws one. Without a parent the section's visibility is left alone, since showing it
// would open a window. With one, each call sets it anew, so hiding a section from outside lasts
// only until its rows next change.
void FormSection::updateSeparators()
{
    bool first = true;
    for (QWidget *frame : m_rowFrames) {
        auto *row = static_cast<RowFrame *>(frame);
        if (row->content()->isHidden())
            continue;
        row->setSeparated(!first);
        first = false;
    }
    // A section whose rows are all hidden shows nothing, header included.
    if (parentWidget())
        setVisible(!first);
}

void FormSection::setEnvironment(const ViewEnvironment &env)
{
    // Kept as well as forwarded, because rows added later are given this copy.
    m_env = env;
    forwardEnvironment(this, env);
}

// ---- SettingsForm ------------------------------------------------------------------------

SettingsForm::SettingsForm(const ViewEnvironment &env, QWidget *parent) : QWidget(parent), m_env(env)
{
    m_stack = new QVBoxLayout(this);
    m_stack->setContentsMargins(24, 20, 24, 24);
    m_stack->setSpacing(22);
    // This stretch stays the last item and takes up spare height, which keeps the sections at the
    // top.
    m_stack->addStretch(1);
}

FormSection *SettingsForm::addSection(const QString &header)
{
    auto *section = new FormSection(header, m_env, this);
    // Inserts just before the closing stretch: with two sections the count is 3, so the third goes
    // to index 2.
    m_stack->insertWidget(m_stack->count() - 1, section);
    return section;
}

void SettingsForm::addWidget(QWidget *widget)
{
    widget->setParent(this);
    m_stack->insertWidget(m_stack->count() - 1, widget);
    pushEnvironment(widget, m_env);
}

void SettingsForm::setEnvironment(const ViewEnvironment &env)
{
    m_env = env;
    forwardEnvironment(this, env);
}

// ---- LabeledRow --------------------------------------------------------------------------

LabeledRow::LabeledRow(const QString &label, QWidget *control, const ViewEnvironment &env, QWidget *parent)
    : QWidget(parent), m_control(control)
{
    m_label = new SettingsText(label, TextTone::primary, 12, QFont::Normal, env);
    m_label->setWordWrap(false);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addWidget(m_label, 0, Qt::AlignVCenter);
    layout->addStretch(1);
    layout->addWidget(control, 0, Qt::AlignVCenter);
    // Gives assistive tools the visible label as the control's name, unless the control already
    // brought its own.
    if (control->accessibleName().isEmpty())
        control->setAccessibleName(label);
    // Must follow the addWidget calls: until the layout has adopted the label and control they
    // aren't children, and forwarding would miss them.
    setEnvironment(env);
}

void LabeledRow::setEnvironment(const ViewEnvironment &env)
{
    forwardEnvironment(this, env);
}

// ---- stacks ------------------------------------------------------------------------------

QWidget *hstack(const std::vector<QWidget *> &items, int spacing, QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    // A null entry becomes a stretch, so a button followed by null stays at the leading edge at
    // its own width.
    for (QWidget *item : items) {
        if (item)
            layout->addWidget(item, 0, Qt::AlignVCenter);
        else
            layout->addStretch(1);
    }
    return box;
}

QWidget *vstack(const std::vector<QWidget *> &items, int spacing, QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    // Unlike in hstack, null entries are skipped and leave no gap, so optional lines can be passed
    // straight in.
    for (QWidget *item : items)
        if (item)
            layout->addWidget(item);
    return box;
}

#include "moc_SettingsForm.cpp"
