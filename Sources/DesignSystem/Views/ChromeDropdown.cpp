/*
 * Shows the chosen option's label on a trigger button and builds a list of rows in the window each
 * time it opens. The list exists only while open, so m_list is both the list and the open state. A
 * clicked row goes through choose(), which stores the value, announces it and closes the list. The
 * chevron's animation runs through updateTrigger(), which also keeps this widget as large as its
 * trigger.
 */
#include "DesignSystem/Views/ChromeDropdown.h"

#include "DesignSystem/Views/ChromeButton.h"
#include "DesignSystem/Views/ChromeMenuSurface.h"
#include "DesignSystem/Views/ChromeRow.h"
#include "DesignSystem/Views/OutsideClickDismissal.h"
#include "DesignSystem/Views/ToolTips.h"

#include <QApplication>
#include <QVBoxLayout>
#include <cmath>

ChromeDropdown::ChromeDropdown(const QString &help, std::vector<Option> options, QVariant selection,
                               const ViewEnvironment &env, QWidget *parent)
    : QWidget(parent), m_help(help), m_options(std::move(options)), m_selection(std::move(selection)), m_env(env)
{
    m_trigger = new ChromeButton(QString(), ChromeButtonStyle{ChromeButtonStyle::Kind::standard, true}, env, this);
    m_trigger->setToolTip(ToolTips::plain(help));
    // The name stays the help text; updateTrigger() puts the current label in the description.
    m_trigger->setAccessibleName(help);
    m_trigger->setAction([this] { setOpen(!isOpen()); });
    m_chevronTurn.setOnChange([this] { updateTrigger(); });
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    updateTrigger();
}

ChromeDropdown::~ChromeDropdown()
{
    // The list is a child of the window, not of this widget, and its rows call back into this
    // object, so it must not outlive it.
    delete m_list;
}

QString ChromeDropdown::label(const std::vector<Option> &options, const QVariant &selection)
{
    // The first match wins; a selection that no option holds gives an empty label.
    for (const Option &option : options)
        if (option.value == selection)
            return option.label;
    return {};
}

QString ChromeDropdown::label() const
{
    return label(m_options, m_selection);
}

bool ChromeDropdown::isOpen() const
{
    return m_list != nullptr;
}

ChromeMenuSurface *ChromeDropdown::list() const
{
    return m_list;
}

void ChromeDropdown::setSelection(const QVariant &value)
{
    m_selection = value;
    // With the list closed there are no rows and only the trigger changes. Each row carries its
    // checkmark, shown or hidden by opacity, and is matched by the value showList() stored on it.
    for (ChromeRow *row : rows()) {
        const bool selected = row->property("optionValue") == value;
        row->setSelected(selected);
        RowIcon icon = row->icon();
        icon.opacity = selected ? 1 : 0;
        row->setIcon(icon);
    }
    updateTrigger();
}

void ChromeDropdown::updateTrigger()
{
    m_trigger->setText(label());
    m_trigger->setAccessibleDescription(label());
    m_trigger->setTrailingSymbol(ChromeButton::TrailingSymbol{
        QStringLiteral("chevron.down"), 8, QFont::Bold, 0.6, m_chevronTurn.value()});
    m_trigger->resize(m_trigger->sizeHint());
    updateGeometry();
    // Resizes at once, so a longer label fits even where no layout manages this widget.
    resize(sizeHint());
}

QSize ChromeDropdown::sizeHint() const
{
    return m_trigger->sizeHint();
}

void ChromeDropdown::resizeEvent(QResizeEvent *)
{
    m_trigger->setGeometry(rect());
}

QList<ChromeRow *> ChromeDropdown::rows() const
{
    if (!m_list || !m_list->content())
        return {};
    return m_list->content()->findChildren<ChromeRow *>(QString(), Qt::FindDirectChildrenOnly);
}

void ChromeDropdown::setOpen(bool open)
{
    // Prevents a second list, and guarantees that the closing branch has one to hide.
    if (open == isOpen())
        return;
    m_chevronTurn.set(open ? 180.0 : 0.0, m_env.animation(openMotion));
    if (open) {
        showList();
    } else {
        // Asked before hiding, since a hidden widget loses the focus.
        const bool hadFocus = m_list && m_list->isAncestorOf(QApplication::focusWidget());
        m_list->hide();
        // Deletion waits for the event loop because closing may have been started by a click on
        // one of the list's own rows.
        m_list->deleteLater();
        m_list = nullptr;
        if (hadFocus)
            m_trigger->setFocus(Qt::PopupFocusReason);
    }
}

void ChromeDropdown::choose(const QVariant &value)
{
    // The value is written first, then the list closes, in one update.
    setSelection(value);
    // Listeners already find the new selection in place, while the list is still open.
    emit selectionChanged(value);
    setOpen(false);
}

void ChromeDropdown::showList()
{
    QWidget *window = this->window();
    // A child is clipped to its parent, so the list belongs to the window, where it can reach
    // beyond this widget.
    auto *surface = new ChromeMenuSurface(m_env, window);
    auto *content = new QWidget;
    auto *stack = new QVBoxLayout(content);
    stack->setContentsMargins(int(listPadding), int(listPadding), int(listPadding), int(listPadding));
    stack->setSpacing(1);
    content->setMinimumWidth(int(listMinimumWidth));
    ChromeRow *focusRow = nullptr;
    for (const Option &option : m_options) {
        const bool selected = option.value == m_selection;
        const QVariant value = option.value;
        auto *row = new ChromeRow(option.label, selected, nullptr, 0, 18, true, Qt::ElideRight,
                                  [this, value] { choose(value); },
                                  RowIcon{QStringLiteral("checkmark"), 10, QFont::DemiBold, selected ? 1.0 : 0.0}, m_env,
                                  content);
        row->setProperty("optionValue", value);
        stack->addWidget(row);
        if (selected && !focusRow)
            focusRow = row;
    }
    surface->setContent(content);
    surface->adjustSize();

    // Right edges line up; the list's top is 30 pt below the trigger's top. A list that would
    // run past the window's bottom edge opens upwards instead, ending 30 pt above the trigger's
    // bottom, and when it fits neither way it stays inside the window.
    const QRectF trigger = windowFrame(m_trigger);
    const QMargins bleed = ChromeMenuSurface::bleed();
    const QRect card = surface->frameRect();
    // In a window 400 high, with the trigger from 350 to 374, a card of 120 would end at 350 + 30
    // + 120 = 500, so it opens upwards at 374 - 30 - 120 = 224. A card of 380 would start at -36
    // that way and goes to 400 - 380 = 20 instead.
    double top = trigger.top() + listOffset;
    if (top + card.height() > window->height()) {
        const double above = trigger.bottom() - listOffset - card.height();
        top = above >= 0 ? above : std::max(0.0, double(window->height() - card.height()));
    }
    // The position worked out is the card's; taking off the bleed turns it into that of the
    // surface around it.
    surface->move(int(std::round(trigger.right() - card.width())) - bleed.left(), int(std::round(top)) - bleed.top());
    surface->raise();
    // The guarded pointer turns a dismissal into a no-op once the dropdown is gone.
    QPointer<ChromeDropdown> self(this);
    new OutsideClickDismissal(surface, trigger, [self] {
        if (self)
            self->setOpen(false);
    });
    // Has to be set before rows() is called below, which finds the rows through it.
    m_list = surface;
    surface->show();
    // Keyboard users land on the chosen row (or the first) and move with Tab.
    if (m_trigger->hasFocus()) {
        const QList<ChromeRow *> all = rows();
        // Without options there is no row to take the focus, and it stays on the trigger.
        if (ChromeRow *row = focusRow ? focusRow : (all.isEmpty() ? nullptr : all.first()))
            row->setFocus(Qt::PopupFocusReason);
    }
}

void ChromeDropdown::setEnvironment(const ViewEnvironment &env)
{
    m_env = env;
    m_trigger->setEnvironment(env);
    if (m_list)
        m_list->setEnvironment(env);
    // The style's look depends on the environment, so the trigger is measured again.
    updateTrigger();
}

#include "moc_ChromeDropdown.cpp"
