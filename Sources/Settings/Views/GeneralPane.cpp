/*
 * Shows the launch-at-login preference as a switch with a problem note below it. A click writes
 * the preference, and the preferences' changed signal leads to refresh, which sets both widgets
 * from the stored state. The pane keeps no copy of the setting, and the preferences must outlive
 * it because they are held by reference.
 */
#include "Settings/Views/GeneralPane.h"

#include "DesignSystem/Views/ChromeSwitch.h"
#include "L10n.h"
#include "Settings/Preferences.h"
#include "Settings/Views/Kit/SettingsForm.h"
#include "Settings/Views/SettingsState.h"

#include <QVBoxLayout>

GeneralPane::GeneralPane(SettingsState &state, const ViewEnvironment &env, QWidget *parent) : QWidget(parent), m_state(state)
{
    auto *form = new SettingsForm(env, this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(form);

    Preferences &p = state.preferences();
    FormSection *section = form->addSection();
    m_login = new ChromeSwitch(L10n::t("Open Quibcrest at login", L10n::locale()), p.launchAtLogin(), env);
    m_login->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // clicked comes from the user's action only; the setChecked in refresh does not emit it, so
    // showing the stored value cannot write it back.
    connect(m_login, &QAbstractButton::clicked, this, [&p](bool on) { p.launchAtLogin.set(on); });
    m_problem = new SettingsText(QString(), TextTone::secondary, 11, QFont::Normal, env);
    section->addStack({m_login, m_problem});
    // The console's version row takes this pane's place once the console exists.

    connect(&p, &Preferences::changed, this, &GeneralPane::refresh);
    // Runs last because it uses both widgets, and it gives the note its first text and visibility.
    refresh();
}

void GeneralPane::refresh()
{
    const Preferences &p = m_state.preferences();
    m_login->setChecked(p.launchAtLogin());
    const std::optional<QString> &problem = p.launchAtLoginProblem();
    m_problem->setVisible(problem.has_value());
    m_problem->setText(problem.value_or(QString()));
}

void GeneralPane::setEnvironment(const ViewEnvironment &env)
{
    forwardEnvironment(this, env);
}

#include "moc_GeneralPane.cpp"
