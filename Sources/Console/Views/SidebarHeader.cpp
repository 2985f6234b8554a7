/*
 * Builds a sidebar section's header row and keeps its colours in step with the environment. The
 * constructor lays out title, optional chevron, stretch and actions from left to right, then runs
 * setEnvironment once for the first colouring. Later environment changes take the same path, on to
 * the chevron and each action.
 */
#include "Console/Views/SidebarHeader.h"

#include "DesignSystem/Chrome.h"
#include "DesignSystem/Palette.h"
#include "DesignSystem/Views/DisclosureChevron.h"

#include <QHBoxLayout>
#include <QLabel>

QColor SidebarHeader::titleColor(const ChromePalette &palette)
{
    return withOpacity(palette.ink, 0.95);
}

SidebarHeader::SidebarHeader(const QString &title, std::optional<bool> isExpanded, const QList<QWidget *> &actions,
                             const ViewEnvironment &env, QWidget *parent)
    : QWidget(parent), m_env(env), m_actions(actions)
{
    setFixedHeight(int(rowHeight));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(int(leading), 0, int(trailing), 0);
    row->setSpacing(int(spacing));
    m_title = new QLabel(title, this);
    m_title->setTextFormat(Qt::PlainText);
    m_title->setFont(ChromeFont::title());
    row->addWidget(m_title, 0, Qt::AlignVCenter);
    // Tests whether a value was given, not its truth: false still builds a chevron, a folded one.
    if (isExpanded) {
        m_chevron = new DisclosureChevron(*isExpanded, env, this);
        connect(m_chevron, &DisclosureChevron::expandedChanged, this, &SidebarHeader::expandedChanged);
        row->addWidget(m_chevron, 0, Qt::AlignVCenter);
    }
    row->addStretch(1);
    for (QWidget *action : actions) {
        // Reparenting lets Qt delete the actions with the header. m_actions keeps plain pointers,
        // so an action must not be deleted earlier while setEnvironment can still run.
        action->setParent(this);
        row->addWidget(action, 0, Qt::AlignVCenter);
    }
    // Comes last because it uses m_title and m_chevron.
    setEnvironment(env);
}

QString SidebarHeader::title() const
{
    return m_title->text();
}

void SidebarHeader::setTitle(const QString &title)
{
    m_title->setText(title);
}

void SidebarHeader::setExpanded(bool expanded)
{
    if (m_chevron)
        m_chevron->setExpanded(expanded);
}

void SidebarHeader::setEnvironment(const ViewEnvironment &env)
{
    m_env = env;
    QPalette palette = m_title->palette();
    palette.setColor(QPalette::WindowText, titleColor(env.chromePalette));
    m_title->setPalette(palette);
    if (m_chevron)
        m_chevron->setEnvironment(env);
    for (QWidget *action : m_actions)
        pushEnvironment(action, env);
}

#include "moc_SidebarHeader.cpp"
