/*
 * Draws the rows of the source-control lists: collapsible sections, file rows, and cards for
 * commits and stashes. The rows keep a copy of their record and a guarded pointer to the model;
 * clicks, buttons and menus turn into model calls, and busyChanged comes back to switch the
 * buttons off while work runs. A section's open state lives in the model, so a toggle goes there
 * first and follow() then moves the view. Handlers that may let the list be rebuilt before they
 * return take a GitRetire::Hold on their row first.
 */
#include "Git/Views/GitRows.h"

#include "DesignSystem/Chrome.h"
#include "DesignSystem/Typography.h"
#include "DesignSystem/Views/ChromeButton.h"
#include "DesignSystem/Views/ChromeEmptyState.h"
#include "DesignSystem/Views/ChromeHoverCard.h"
#include "DesignSystem/Views/ChromePainting.h"
#include "DesignSystem/Views/ChromeIconButton.h"
#include "DesignSystem/Views/ChromeSectionHeader.h"
#include "DesignSystem/Views/DisclosureChevron.h"
#include "Git/GitModel.h"
#include "Git/Views/GitAges.h"
#include "Git/Views/GitShared.h"
#include "L10n.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDrag>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStackedLayout>
#include <QUrl>
#include <QVBoxLayout>

#include <cmath>

namespace GitRows {
namespace {

// Plain text format matters because commit messages and hashes come from the repository: anything
// in them that looks like markup is shown as typed. The colour is set on the WindowText role,
// which the label is told to draw with.
QLabel *textLabel(const QString &text, const QFont &font, const QColor &colour, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setFont(font);
    label->setTextFormat(Qt::PlainText);
    // Inside a button a label would take the button's text role.
    label->setForegroundRole(QPalette::WindowText);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

// A text cut to one line at the width it gets, with the full text as its tooltip.
GitCaption *oneLine(const QString &text, const QFont &font, const QColor &colour, QWidget *parent)
{
    auto *line = new GitCaption(text, {}, Qt::ElideRight, parent);
    line->setFont(font);
    line->setColor(colour);
    line->setToolTip(GitTips::plain(text));
    line->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    line->setAttribute(Qt::WA_TransparentForMouseEvents);
    return line;
}

QFont boldMono()
{
    QFont font = ChromeFont::mono();
    font.setBold(true);
    return font;
}

// The header's button: a colour dot, the title at its natural size and the count badge. Its
// children draw the label; the button itself draws only its focus ring.
class SectionHeaderButton : public ChromeButtonBase
{
public:
    SectionHeaderButton(const QString &title, int count, const QColor &colour, const ViewEnvironment &env,
                        QWidget *parent)
        : ChromeButtonBase(env, parent), m_colour(colour)
    {
        // Tab reaches the header, while a mouse click leaves the keyboard focus where it was.
        setFocusPolicy(Qt::TabFocus);
        auto *layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(GitSection::headerSpacing);
        auto *dot = new QWidget(this);
        dot->setFixedSize(int(GitSection::dotSide), int(GitSection::dotSide));
        dot->setAttribute(Qt::WA_TransparentForMouseEvents);
        // The dot is a bare widget without a paint handler, so the filter below paints it.
        dot->installEventFilter(this);
        m_dot = dot;
        auto *header = new ChromeSectionHeader(title, env, this);
        header->setForegroundRole(QPalette::WindowText);
        header->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        header->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto *badge = new ChromeBadge(QString::number(count), std::nullopt, env, this);
        badge->setAttribute(Qt::WA_TransparentForMouseEvents);
        layout->addWidget(dot, 0, Qt::AlignVCenter);
        layout->addWidget(header, 0, Qt::AlignVCenter);
        layout->addWidget(badge, 0, Qt::AlignVCenter);
        header->installEventFilter(this);
        badge->installEventFilter(this);
        // The children are separate widgets, so updating the button alone would leave them as they
        // were. They must repaint too, to vanish when scaling starts and to come back when it
        // returns to 1.
        m_scale.setOnChange([this] {
            update();
            for (QObject *child : children())
                if (child->isWidgetType())
                    static_cast<QWidget *>(child)->update();
        });
    }

    void setEnvironment(const ViewEnvironment &env) override
    {
        ChromeButtonBase::setEnvironment(env);
        for (QObject *child : children())
            if (child->isWidgetType())
                pushEnvironment(static_cast<QWidget *>(child), env);
    }

    double scale() const { return m_scale.value(); }

protected:
    // A press moves the scale with the animation; any other cause, such as a changed environment,
    // sets it at once.
    void evaluate(Cause cause) override
    {
        const ViewEnvironment &env = environment();
        m_scale.set(headerPress.pressScale(isDown(), env.accessibilityReduceMotion),
                    cause == Cause::press ? env.animation(ChromePressStyle::motion) : Motion::none());
        update();
    }
    // Swallows the children's own paint events while the button is scaled, or they would show at
    // full size over the scaled drawing. m_rendering lets through the paints that render() sends
    // from paintEvent(), which pass this same filter.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // While scaled, the label's parts are drawn by the button, under its transform.
        if (event->type() == QEvent::Paint && m_scale.value() != 1 && !m_rendering && watched->isWidgetType() &&
            static_cast<QWidget *>(watched)->parentWidget() == this)
            return true;
        if (watched == m_dot && event->type() == QEvent::Paint) {
            QPainter painter(m_dot);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(m_colour);
            painter.drawEllipse(QRectF(0, 0, GitSection::dotSide, GitSection::dotSide));
            return true;
        }
        return ChromeButtonBase::eventFilter(watched, event);
    }
    // At scale 1 the children paint themselves and just the focus ring is drawn here. At any other
    // scale the visible children are rendered through the painter, shrunk about the button's
    // centre. The ring comes after restore(), so it keeps its full size.
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const double scale = m_scale.value();
        if (scale != 1) {
            painter.save();
            ChromePainting::scaleAbout(painter, QRectF(rect()), scale);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            m_rendering = true;
            for (QObject *child : children())
                if (child->isWidgetType() && static_cast<QWidget *>(child)->isVisible()) {
                    auto *part = static_cast<QWidget *>(child);
                    // DrawChildren without DrawWindowBackground leaves out the part's own
                    // background, so whatever lies behind the button stays visible.
                    part->render(&painter, part->pos(), QRegion(), QWidget::DrawChildren);
                }
            m_rendering = false;
            painter.restore();
        }
        paintFocus(painter, QRectF(rect()).adjusted(1, 1, -1, -1), 6);
    }

private:
    static inline const ChromePressStyle headerPress{0.98};

    QColor m_colour;
    QWidget *m_dot = nullptr;
    Animated<double> m_scale{1.0};
    bool m_rendering = false;
};

// What a section shows under its header, cut at the box's height: while the content opens or
// closes the rows keep their own heights and the box shows as much of them as it has room for.
class ContentClip : public QWidget
{
public:
    ContentClip(QWidget *content, QWidget *parent) : QWidget(parent), m_content(content)
    {
        content->setParent(this);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }

    // Asks for the height at the box's present width where the content wraps, since its size hint
    // would then be for another width.
    int naturalHeight() const
    {
        return m_content->hasHeightForWidth() ? m_content->heightForWidth(width()) : m_content->sizeHint().height();
    }
    QSize sizeHint() const override { return m_content->sizeHint(); }
    // The zero minimum height lets the box shrink to nothing; with the content's own minimum the
    // closing motion would stop short.
    QSize minimumSizeHint() const override { return {m_content->minimumSizeHint().width(), 0}; }

protected:
    // The content is in no layout, so its request for a new size arrives here as an event. The box
    // does a layout's work: it resizes the content, then passes the change upwards with
    // updateGeometry().
    bool event(QEvent *event) override
    {
        // The content's rows changed: it takes its new height, and the section makes room.
        if (event->type() == QEvent::LayoutRequest) {
            m_content->setGeometry(0, 0, width(), naturalHeight());
            updateGeometry();
        }
        return QWidget::event(event);
    }
    void resizeEvent(QResizeEvent *) override { m_content->setGeometry(0, 0, width(), naturalHeight()); }

private:
    QWidget *m_content;
};

// The trailing side of a file row: the caption, then the counts and the buttons in one place.
// The caption takes only what the file name leaves.
class FileRowAccessory : public QWidget
{
public:
    FileRowAccessory(ChromeRow *row, GitCaption *caption, QWidget *stack) : QWidget(row), m_row(row), m_caption(caption), m_stack(stack)
    {
        if (m_caption)
            m_caption->setParent(this);
        m_stack->setParent(this);
    }

    // The wanted width is the stack's, plus the caption's granted width and a gap of 6. A stack of
    // 52 with a caption granted 80 asks for 138; with no room for the caption it asks for 52 and
    // no gap.
    QSize sizeHint() const override
    {
        const QSize stack = m_stack->sizeHint();
        int width = stack.width();
        int height = stack.height();
        if (m_caption) {
            const QSize caption = m_caption->sizeHint();
            height = std::max(height, caption.height());
            width += captionWidth() + (captionWidth() > 0 ? 6 : 0);
        }
        return {width, height};
    }

protected:
    // The stack is pinned to the right edge at its full size and the caption starts at the left;
    // both are centred in height. A caption granted no width is hidden.
    void resizeEvent(QResizeEvent *) override
    {
        const QSize stack = m_stack->sizeHint();
        m_stack->setGeometry(width() - stack.width(), (height() - stack.height()) / 2, stack.width(), stack.height());
        if (m_caption) {
            const int caption = captionWidth();
            m_caption->setGeometry(0, (height() - m_caption->sizeHint().height()) / 2, caption,
                                   m_caption->sizeHint().height());
            m_caption->setVisible(caption > 0);
        }
    }

private:
    // Measures from the row's width and not from this widget's own, because sizeHint() uses the
    // result to decide that width. The title, gaps and stack are taken off first and the rest is
    // cut to between 0 and the caption's hint. In a row of 300 with 240.5 used, a caption wanting
    // 100 gets 59; with 310 used it gets 0, so the file name wins.
    int captionWidth() const
    {
        if (!m_caption)
            return 0;
        const double title = QFontMetricsF(systemFont(13)).horizontalAdvance(m_row->title());
        const double used = m_row->titleLeft() + title + ChromeRow::spacing * 2 + ChromeRow::minimumGap + 8 + 6 +
                            m_stack->sizeHint().width();
        const int room = int(std::floor(double(m_row->width()) - used));
        return std::clamp(room, 0, m_caption->sizeHint().width());
    }

    ChromeRow *m_row;
    GitCaption *m_caption;
    QWidget *m_stack;
};

} // namespace
} // namespace GitRows

// ---- GitSection ---------------------------------------------------------------------------

QSet<QString> GitSection::withExpanded(QSet<QString> collapsed, const QString &id, bool expanded)
{
    // The set holds the ids of closed sections, so opening one removes its id. Repeating a state
    // changes nothing.
    if (expanded)
        collapsed.remove(id);
    else
        collapsed.insert(id);
    return collapsed;
}

QString GitSection::accessibilityLabel(const QString &title, int count)
{
    return title + QStringLiteral(", ") + QString::number(count);
}

QString GitSection::accessibilityValue(bool expanded)
{
    return expanded ? L10n::t("Expanded", L10n::locale()) : L10n::t("Collapsed", L10n::locale());
}

GitSection::GitSection(GitModel &model, const QString &id, const QString &title, int count, const QColor &color,
                       const QList<QWidget *> &actions, QWidget *content, const ViewEnvironment &env, QWidget *parent)
    : QWidget(parent), m_model(&model), m_id(id), m_env(env), m_actions(actions), m_content(content)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(spacing);

    auto *header = new QWidget(this);
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(0, 2, 0, 2);
    row->setSpacing(headerSpacing);
    m_chevron = new DisclosureChevron(isExpanded(), env, header);
    m_header = new GitRows::SectionHeaderButton(title, count, color, env, header);
    m_header->setAccessibleName(accessibilityLabel(title, count));
    row->addWidget(m_chevron, 0, Qt::AlignVCenter);
    row->addWidget(m_header, 0, Qt::AlignVCenter);
    row->addStretch(1);
    auto *actionRow = new QHBoxLayout;
    actionRow->setSpacing(GitIconButtons::spacing);
    // The caller makes the action buttons; the header becomes their parent here, and follow()
    // later enables and disables them.
    for (QWidget *action : actions) {
        action->setParent(header);
        actionRow->addWidget(action);
    }
    row->addLayout(actionRow);
    column->addWidget(header);
    if (content) {
        m_clip = new GitRows::ContentClip(content, this);
        column->addWidget(m_clip);
    }

    // The user's toggles move the content with the spring; anything else sets it at once.
    connect(m_chevron, &DisclosureChevron::expandedChanged, this, [this](bool expanded) {
        m_toggleMotion = m_env.animation(toggleMotion);
        setExpanded(expanded);
        m_toggleMotion = Motion::none();
    });
    connect(m_header, &QAbstractButton::clicked, this, [this] {
        const bool expanded = !isExpanded();
        m_toggleMotion = m_env.animation(toggleMotion);
        m_chevron->setExpanded(expanded, m_toggleMotion);
        setExpanded(expanded);
        m_toggleMotion = Motion::none();
    });
    connect(&model, &GitModel::collapsedChanged, this, [this] { follow(); });
    connect(&model, &GitModel::busyChanged, this, [this] { follow(); });
    // The starting value is set before the change handler is attached, so a new section appears
    // open or closed without playing the motion. The follow() below then applies it to the
    // widgets.
    m_reveal.reset(isExpanded() ? 1.0 : 0.0);
    m_reveal.setOnChange([this] { applyReveal(); });
    follow();
}

double GitSection::headerScale() const
{
    return static_cast<const GitRows::SectionHeaderButton *>(m_header)->scale();
}

// Turns the reveal value into one of three states: closed and at rest hides the box, open and at
// rest shows it without a height limit, and in between its height is capped. Without content there
// is no box and nothing to do.
void GitSection::applyReveal()
{
    if (!m_clip)
        return;
    const double shown = m_reveal.value();
    const bool settled = !m_reveal.isAnimating();
    if (settled && m_reveal.target() <= 0) {
        m_clip->setVisible(false);
        // The cap left over from the motion is lifted while hidden, so it cannot cut the content
        // when the section opens again.
        m_clip->setMaximumHeight(QWIDGETSIZE_MAX);
        return;
    }
    m_clip->setVisible(true);
    // The limit goes once the motion ends, otherwise rows added later would be cut off at the old
    // height.
    if (settled) {
        m_clip->setMaximumHeight(QWIDGETSIZE_MAX);
        return;
    }
    // The content opens and closes over its own height; the spring's overshoot shows all of it.
    const double natural = static_cast<GitRows::ContentClip *>(m_clip)->naturalHeight();
    // With a natural height of 205, a value of 0.5 gives 102.5 and so a cap of 103, while an
    // overshoot to 1.05 is held at 205.
    m_clip->setMaximumHeight(int(std::ceil(std::clamp(shown, 0.0, 1.0) * natural)));
}

bool GitSection::isExpanded() const
{
    // Without a model there is nothing to ask, and the section counts as open.
    return m_model ? expanded(m_model->collapsed(), m_id) : true;
}

void GitSection::setExpanded(bool expanded)
{
    // A state the model already has is not written again. Either way of toggling can thus call
    // this without sending a second change.
    if (m_model && expanded != isExpanded())
        m_model->setCollapsed(withExpanded(m_model->collapsed(), m_id, expanded));
}

// Brings the chevron, the spoken state, the content and the action buttons in line with the model.
// It runs at construction and on each collapsedChanged or busyChanged, so it must be harmless when
// nothing has changed.
void GitSection::follow()
{
    const bool expanded = isExpanded();
    // Turned only when it differs, since the chevron may be what started the change and already be
    // moving.
    if (m_chevron->isExpanded() != expanded)
        m_chevron->setExpanded(expanded);
    m_header->setAccessibleDescription(accessibilityValue(expanded));
    m_reveal.set(expanded ? 1.0 : 0.0, m_toggleMotion);
    // Called directly as well, because setting the target the reveal already has need not report a
    // change.
    applyReveal();
    const bool busy = m_model && m_model->busy();
    for (QWidget *action : m_actions)
        action->setEnabled(!busy);
}

void GitSection::setEnvironment(const ViewEnvironment &env)
{
    m_env = env;
    for (QObject *child : children())
        if (child->isWidgetType())
            pushEnvironment(static_cast<QWidget *>(child), env);
}

// ---- GitFileRow ---------------------------------------------------------------------------

std::optional<QString> GitFileRow::caption(const GitFile &file)
{
    // A rename takes precedence over the directory. A file with neither gets no caption at all,
    // and the row leaves the caption widget out.
    if (file.oldPath)
        return L10n::t("renamed from %1", L10n::locale(), {*file.oldPath});
    const QString directory = file.directory();
    if (!directory.isEmpty())
        return directory;
    return std::nullopt;
}

// The list order is the buttons' order from left to right. An untracked file's "Move to Trash" has
// the same kind as "Discard changes", so run() sends both to the model's discard(); the wording
// alone differs. A conflicted file can only be staged.
std::vector<GitFileAction> GitFileRow::actions(GitFile::Section section)
{
    using Kind = GitFileAction::Kind;
    const GitFileAction discard{Kind::discard, L10n::t("Discard changes", L10n::locale()), QStringLiteral("trash"),
                                ButtonRole::destructive};
    const GitFileAction trash{Kind::discard, L10n::t("Move to Trash", L10n::locale()), QStringLiteral("trash"),
                              ButtonRole::destructive};
    const GitFileAction stash{Kind::stash, L10n::t("Stash file", L10n::locale()), QStringLiteral("archivebox"),
                              ButtonRole::none};
    const GitFileAction unstage{Kind::unstage, L10n::t("Unstage file", L10n::locale()), QStringLiteral("minus"),
                                ButtonRole::none};
    const GitFileAction stage{Kind::stage, L10n::t("Stage file", L10n::locale()), QStringLiteral("plus"),
                              ButtonRole::none};
    switch (section) {
    case GitFile::Section::staged:
        return {discard, unstage};
    case GitFile::Section::unstaged:
        return {discard, stash, stage};
    case GitFile::Section::untracked:
        return {trash, stage};
    case GitFile::Section::conflict:
        break;
    }
    return {stage};
}

GitFileRow::GitFileRow(GitModel &model, GitFile file, const ConsoleColors &colors, const ViewEnvironment &env,
                       QWidget *parent)
    : ChromeRow(file.name(), false, nullptr, 0, iconWidth, true, Qt::ElideMiddle, {}, {}, env, parent)
    , m_model(&model)
    , m_file(std::move(file))
{
    // The base class is built before the members, so the name was read from the parameter before
    // it was moved into m_file. From here on the code must use m_file.
    setAction([this] {
        if (m_model)
            m_model->openDiff(m_file);
    });
    setToolTip(GitTips::plain(m_file.path));

    auto *status = GitRows::textLabel(m_file.status, GitRows::boldMono(), GitColors{colors}.status(m_file), nullptr);
    status->setAttribute(Qt::WA_TransparentForMouseEvents);
    setIconWidget(status);

    if (const std::optional<QString> text = caption(m_file)) {
        // The caption is cut on the left, which keeps the end of a path readable, the part nearest
        // to the file.
        m_caption = new GitCaption(*text, env, Qt::ElideLeft);
        m_caption->setToolTip(GitTips::plain(*text));
        m_caption->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    auto *stack = new QWidget;
    auto *layers = new QStackedLayout(stack);
    // StackAll keeps the counts and the buttons visible in the same place, so applyFade() can
    // blend one into the other instead of switching pages.
    layers->setStackingMode(QStackedLayout::StackAll);
    if (m_file.lines) {
        m_counts = new GitLineCountsView(GitLineCounts{*m_file.lines}, colors, stack);
        auto *holder = new QWidget(stack);
        holder->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto *line = new QHBoxLayout(holder);
        line->setContentsMargins(0, 0, 0, 0);
        line->addStretch(1);
        line->addWidget(m_counts, 0, Qt::AlignVCenter);
        layers->addWidget(holder);
    }
    m_buttonsBox = new QWidget(stack);
    auto *buttons = new QHBoxLayout(m_buttonsBox);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(GitIconButtons::spacing);
    buttons->addStretch(1);
    for (const GitFileAction &action : actions(m_file.section)) {
        ChromeIconButton *button = GitIconButtons::make(action.title, action.symbol, action.role, env, m_buttonsBox);
        // The kind is copied into the handler, because the list it comes from is gone once the
        // loop ends.
        connect(button, &QAbstractButton::clicked, this, [this, kind = action.kind] { run(kind); });
        buttons->addWidget(button);
        m_buttons.append(button);
    }
    layers->addWidget(m_buttonsBox);
    // Raised above the counts so that the buttons get the clicks when they are shown.
    m_buttonsBox->raise();

    m_fade.setOnChange([this] { applyFade(); });
    setAccessory(new GitRows::FileRowAccessory(this, m_caption, stack), [this](bool hovered) { hoverChanged(hovered); });
    connect(&model, &GitModel::busyChanged, this, [this] {
        for (ChromeIconButton *button : m_buttons)
            button->setEnabled(m_model && !m_model->busy());
    });
    // busyChanged tells of later changes only, so a row made while the model is working has to be
    // switched off here.
    for (ChromeIconButton *button : m_buttons)
        button->setEnabled(!model.busy());
    applyFade();
}

void GitFileRow::hoverChanged(bool hovered)
{
    m_fade.set(hovered ? 1.0 : 0.0, environment().animation(fadeMotion));
    applyFade();
}

// One value drives both layers in opposite directions: at 0.25 the counts stand at 0.75 and the
// buttons at 0.25. It is clamped first, so a motion that overshoots cannot give a fade outside 0
// to 1.
void GitFileRow::applyFade()
{
    const double shown = std::clamp(m_fade.value(), 0.0, 1.0);
    if (m_counts)
        m_counts->setFade(1 - shown);
    for (ChromeIconButton *button : m_buttons)
        button->setFade(shown);
    // Invisible buttons take no clicks: the row under them opens the diff.
    m_buttonsBox->setAttribute(Qt::WA_TransparentForMouseEvents, shown <= 0);
}

void GitFileRow::run(GitFileAction::Kind kind)
{
    if (!m_model)
        return;
    // Discard and stash ask first; meanwhile a reload may rebuild the list under this row.
    const GitRetire::Hold hold(this);
    // The model is handed a local copy, which stays put for the whole call whatever happens to the
    // row's own record.
    const GitFile file = m_file;
    switch (kind) {
    case GitFileAction::Kind::discard:
        m_model->discard(file);
        break;
    case GitFileAction::Kind::stash:
        m_model->stash(file);
        break;
    case GitFileAction::Kind::unstage:
        m_model->unstage(file);
        break;
    case GitFileAction::Kind::stage:
        m_model->stage(file);
        break;
    }
}

// The entries check a guarded pointer to the row and then its model, since either may be gone by
// the time one is chosen.
QMenu *GitFileRow::makeMenu()
{
    auto *menu = new QMenu(this);
    const QPointer<GitFileRow> self(this);
    menu->addAction(L10n::t("Open File", L10n::locale()), this, [self] {
        if (self && self->m_model)
            self->m_model->open(self->m_file);
    });
    menu->addAction(L10n::t("Reveal in File Manager", L10n::locale()), this, [self] {
        if (self && self->m_model)
            self->m_model->reveal(self->m_file);
    });
    menu->addSeparator();
    menu->addAction(L10n::t("Copy Path", L10n::locale()), this, [self] {
        if (self)
            self->copyPath(false);
    });
    menu->addAction(L10n::t("Copy Relative Path", L10n::locale()), this, [self] {
        if (self)
            self->copyPath(true);
    });
    return menu;
}

void GitFileRow::copyPath(bool relative) const
{
    if (!m_model)
        return;
    QGuiApplication::clipboard()->setText(relative ? m_file.path : m_model->fullPath(m_file));
}

void GitFileRow::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = makeMenu();
    // popup() returns at once, so the menu has to delete itself when closed; without this each
    // right click would leave another one under the row.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void GitFileRow::mousePressEvent(QMouseEvent *event)
{
    // The press point is kept as the origin for the drag distance. The base still gets the press,
    // so a press without enough movement ends as a normal click.
    m_pressAt = event->position().toPoint();
    m_pressed = event->button() == Qt::LeftButton;
    ChromeRow::mousePressEvent(event);
}

void GitFileRow::mouseMoveEvent(QMouseEvent *event)
{
    // The distance is the horizontal plus the vertical movement. With a start distance of 10,
    // moving by 6 and 5 starts a drag, while 6 and 3 is still a click.
    if (m_pressed && (event->buttons() & Qt::LeftButton) &&
        (event->position().toPoint() - m_pressAt).manhattanLength() >= QApplication::startDragDistance()) {
        // Cleared before the drag starts, so one press cannot start a second drag.
        m_pressed = false;
        // A drag is no click: the row lets go before the drag takes the pointer.
        setDown(false);
        refreshLook();
        startDrag();
        return;
    }
    ChromeRow::mouseMoveEvent(event);
}

QMimeData *GitFileRow::dragData(const QString &absolutePath)
{
    auto *data = new QMimeData;
    data->setUrls({QUrl::fromLocalFile(absolutePath)});
    return data;
}

void GitFileRow::startDrag()
{
    if (!m_model)
        return;
    // The drag runs its own event loop, in which the list may be rebuilt.
    const GitRetire::Hold hold(this);
    auto *drag = new QDrag(this);
    drag->setMimeData(dragData(m_model->fullPath(m_file)));
    GitDrags::run(drag, Qt::CopyAction, Qt::CopyAction);
}

// ---- GitClickCard -------------------------------------------------------------------------

GitClickCard::GitClickCard(std::function<void()> action, std::function<void(bool)> hovered, const ViewEnvironment &env,
                           QWidget *parent)
    : QWidget(parent), m_env(env), m_action(std::move(action)), m_hovered(std::move(hovered))
{
    setCursor(Qt::PointingHandCursor);
}

// Call this once, after construction: it gives the widget its layout, and a widget can have only
// one. It is apart from the constructor because the derived rows build their content from members
// that do not exist until the base is done.
void GitClickCard::setContent(QWidget *content)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_card = new ChromeHoverCard(std::nullopt, content, m_env, this);
    layout->addWidget(m_card);
    m_card->installEventFilter(this);
    // Clicks on the card's texts reach the card.
    for (QLabel *label : content->findChildren<QLabel *>())
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void GitClickCard::setEnvironment(const ViewEnvironment &env)
{
    m_env = env;
    if (m_card)
        pushEnvironment(m_card, env);
}

// The card covers this widget and receives the mouse, so clicks are recognised by watching its
// events. Enter and leave are passed on after the callback, which leaves the card its own hover
// handling.
bool GitClickCard::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_card) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            // Taking the left press here pairs it with the release below; other buttons go on to
            // the usual handling.
            m_pressed = static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton;
            return m_pressed;
        case QEvent::MouseButtonRelease: {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            // A click needs both press and release with the left button and the release inside the
            // card, so dragging off the card cancels it.
            const bool click = m_pressed && mouse->button() == Qt::LeftButton &&
                               m_card->rect().contains(mouse->position().toPoint());
            // Reset before the action runs. After the action just the local result is read, so it
            // does not matter what the action did to this object's state.
            m_pressed = false;
            if (click && m_action)
                m_action();
            return click;
        }
        case QEvent::Enter:
        case QEvent::Leave:
            if (m_hovered)
                m_hovered(event->type() == QEvent::Enter);
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// ---- GitCommitRow -------------------------------------------------------------------------

QString GitCommitRow::byline(const Git::Commit &commit, const QString &age)
{
    return commit.author + QStringLiteral(" \u00b7 ") + age;
}

namespace GitRows {
namespace {

// Builds the two lines of a commit card and hands back the parts the row must reach later.
// `revert` is written for an outgoing commit only and otherwise keeps the value the caller gave
// it.
QWidget *commitContent(const Git::Commit &commit, bool outgoing, const ConsoleColors &colors,
                       const ViewEnvironment &env, ChromeIconButton **revert, GitCaption **byline)
{
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    auto *first = new QHBoxLayout;
    first->setSpacing(6);
    first->addWidget(GitRows::textLabel(commit.graph, ChromeFont::mono(), GitInk::secondary(env.chromePalette), content));
    first->addWidget(GitRows::textLabel(commit.shortHash, ChromeFont::mono(), colors.color(QStringLiteral("info")), content));
    first->addWidget(GitRows::oneLine(commit.message, ChromeFont::body(), GitInk::primary(env.chromePalette), content), 1);
    column->addLayout(first);
    auto *second = new QWidget(content);
    // A fixed height keeps the cards equally tall with and without the revert button.
    second->setFixedHeight(22);
    auto *line = new QHBoxLayout(second);
    line->setContentsMargins(0, 0, 0, 0);
    // The age follows the clock (GitAges).
    *byline = new GitCaption(QString(), env, Qt::ElideRight, second);
    line->addWidget(*byline, 1);
    if (outgoing) {
        *revert = GitIconButtons::make(L10n::t("Revert this commit", L10n::locale()),
                                       QStringLiteral("arrow.uturn.backward"), ButtonRole::none, env, second);
        line->addWidget(*revert);
    }
    column->addWidget(second);
    return content;
}

// Appends the buttons in the order Apply, Pop, Drop. GitStashRow connects them by index, so a
// change of order here must be made there too.
QWidget *stashContent(const GitStash &stash, const ConsoleColors &colors, const ViewEnvironment &env,
                      QList<ChromeButton *> &buttons, QLabel **age)
{
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    auto *first = new QHBoxLayout;
    first->setSpacing(6);
    first->addWidget(GitRows::textLabel(stash.ref, ChromeFont::mono(), colors.color(QStringLiteral("info")), content));
    first->addWidget(GitRows::oneLine(stash.message, ChromeFont::body(), GitInk::primary(env.chromePalette), content), 1);
    // The age follows the clock (GitAges).
    *age = GitRows::textLabel(QString(), ChromeFont::micro(), GitInk::secondary(env.chromePalette), content);
    first->addWidget(*age);
    column->addLayout(first);
    auto *second = new QHBoxLayout;
    second->setSpacing(6);
    const ChromeButtonStyle style{.kind = ChromeButtonStyle::Kind::standard, .compact = true};
    for (const QString &title :
         {L10n::t("Apply", L10n::locale()), L10n::t("Pop", L10n::locale()), L10n::t("Drop", L10n::locale())}) {
        auto *button = new ChromeButton(title, style, env, content);
        buttons.append(button);
        second->addWidget(button);
    }
    buttons.last()->setRole(ButtonRole::destructive);
    second->addStretch(1);
    column->addLayout(second);
    return content;
}

// A card's buttons as named accessibility actions, after the widget's own.
class CardAccessible : public QAccessibleWidget
{
public:
    CardAccessible(QWidget *card, QList<std::pair<QString, QPointer<QAbstractButton>>> actions)
        : QAccessibleWidget(card, QAccessible::Grouping), m_actions(std::move(actions))
    {
    }

    // The list is worked out at each call, so a button that is disabled or already deleted is not
    // offered.
    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        for (const auto &[name, button] : m_actions)
            if (button && button->isEnabled())
                names << name;
        return names;
    }
    QString localizedActionName(const QString &name) const override
    {
        for (const auto &action : m_actions)
            if (action.first == name)
                return name; // already in the user's language
        return QAccessibleWidget::localizedActionName(name);
    }
    // A name that matches a button ends here even when that button is disabled, and then nothing
    // happens. Otherwise click() takes the same path as the pointer, with the same holds and
    // checks.
    void doAction(const QString &name) override
    {
        for (const auto &[action, button] : m_actions)
            if (action == name) {
                if (button && button->isEnabled())
                    button->click();
                return;
            }
        QAccessibleWidget::doAction(name);
    }

private:
    QList<std::pair<QString, QPointer<QAbstractButton>>> m_actions;
};

// Builds the interface for the two kinds of card and returns null for anything else, which lets Qt
// go on to its other factories. A commit card without a revert button gets no extra action.
QAccessibleInterface *cardAccessible(const QString &, QObject *object)
{
    if (auto *commit = qobject_cast<GitCommitRow *>(object)) {
        QList<std::pair<QString, QPointer<QAbstractButton>>> actions;
        if (commit->revertButton())
            actions.append({commit->revertButton()->help(), commit->revertButton()});
        return new CardAccessible(commit, std::move(actions));
    }
    if (auto *stash = qobject_cast<GitStashRow *>(object)) {
        QList<std::pair<QString, QPointer<QAbstractButton>>> actions;
        for (ChromeButton *button : stash->buttons())
            actions.append({button->text(), button});
        return new CardAccessible(stash, std::move(actions));
    }
    return nullptr;
}

void installCardAccessible()
{
    // The static's initialiser runs once per process, so every row can call this and the factory
    // is still installed a single time.
    static const bool installed = [] {
        QAccessible::installFactory(&cardAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace
} // namespace GitRows

// The callbacks given to the base name members that are not built yet. That works because the base
// just stores them and they run on a later click or hover.
GitCommitRow::GitCommitRow(GitModel &model, Git::Commit commit, bool outgoing, const ConsoleColors &colors,
                           const ViewEnvironment &env, QWidget *parent)
    : GitClickCard(
          [this] {
              if (m_model)
                  m_model->openDiff(m_commit);
          },
          [this](bool hovered) {
              if (m_revert)
                  m_revert->setFade(hovered ? 1 : 0);
          },
          env, parent)
    , m_model(&model)
    , m_commit(std::move(commit))
{
    GitRows::installCardAccessible();
    setContent(GitRows::commitContent(m_commit, outgoing, colors, env, &m_revert, &m_byline));
    // The callback holds the caption and a copy of the commit, not the row. Its capture is also
    // called byline, so the static function has to be named with its class.
    GitAges::of(model).follow(m_byline, m_commit.authoredAt,
                              [byline = m_byline, commit = m_commit](const QString &age) {
                                  byline->setText(GitCommitRow::byline(commit, age));
                              });
    setAccessibleName(m_commit.shortHash + QLatin1Char(' ') + m_commit.message);
    if (m_revert) {
        // The button starts invisible, and the hover callback above fades it in and out.
        m_revert->setFade(0);
        connect(m_revert, &QAbstractButton::clicked, this, [this] {
            const GitRetire::Hold hold(this);
            if (m_model)
                m_model->revert(m_commit);
        });
        connect(&model, &GitModel::busyChanged, m_revert, [this] { m_revert->setEnabled(m_model && !m_model->busy()); });
        m_revert->setEnabled(!model.busy());
    }
}

GitStashRow::GitStashRow(GitModel &model, GitStash stash, const ConsoleColors &colors, const ViewEnvironment &env,
                         QWidget *parent)
    : GitClickCard(
          [this] {
              if (m_model)
                  m_model->openDiff(m_stash);
          },
          {}, env, parent)
    , m_model(&model)
    , m_stash(std::move(stash))
{
    GitRows::installCardAccessible();
    // Fills m_buttons and m_age, so it has to come before the age is followed and the buttons are
    // connected by index.
    setContent(GitRows::stashContent(m_stash, colors, env, m_buttons, &m_age));
    GitAges::of(model).follow(m_age, m_stash.authoredAt, [label = m_age](const QString &age) { label->setText(age); });
    setAccessibleName(m_stash.ref + QLatin1Char(' ') + m_stash.message);
    // Apply and Pop make the same model call and differ in the flag alone: false for Apply, true
    // for Pop.
    connect(m_buttons[0], &QAbstractButton::clicked, this, [this] {
        const GitRetire::Hold hold(this);
        if (m_model)
            m_model->applyStash(m_stash, false);
    });
    connect(m_buttons[1], &QAbstractButton::clicked, this, [this] {
        const GitRetire::Hold hold(this);
        if (m_model)
            m_model->applyStash(m_stash, true);
    });
    connect(m_buttons[2], &QAbstractButton::clicked, this, [this] {
        const GitRetire::Hold hold(this);
        if (m_model)
            m_model->dropStash(m_stash);
    });
    // Used twice: on each busyChanged, and once right away for a row made while the model is
    // already busy.
    const auto gate = [this] {
        for (ChromeButton *button : m_buttons)
            button->setEnabled(m_model && !m_model->busy());
    };
    connect(&model, &GitModel::busyChanged, this, gate);
    gate();
}

#include "moc_GitRows.cpp"
