#pragma once

#include "DesignSystem/Views/EnvironmentReceiver.h"

#include <QHash>
#include <QWidget>

class AccountRow;
class FormSection;
class SettingsForm;
class SettingsState;
class SettingsText;

// The accounts pane: the "Connected" rows in the order the notch draws their rings (dragged
// by their handles to reorder), the first-run note while no tool is found signed in, and the
// "Not connected" rows. Rows are kept per list and id, so a row keeps its typed text while it
// stays in its list; a row that moves to the other list starts afresh. Main thread.
class AccountsPane : public QWidget, public EnvironmentReceiver
{
    Q_OBJECT
public:
    AccountsPane(SettingsState &state, const ViewEnvironment &env = {}, QWidget *parent = nullptr);

    // The rows shown now, in order.
    QList<AccountRow *> connectedRows() const;
    QList<AccountRow *> notConnectedRows() const;
    AccountRow *row(const QString &id) const;
    QWidget *setupNote() const { return m_setupNote; }
    FormSection *connectedSection() const { return m_connected; }
    FormSection *notConnectedSection() const { return m_notConnected; }
    SettingsText *orderCaption() const { return m_orderCaption; }

    // Lays the rows out now (changes are otherwise gathered and laid out on the next turn).
    void relayout();

    void setEnvironment(const ViewEnvironment &env) override;

private:
    void scheduleRelayout();

    SettingsState &m_state;
    ViewEnvironment m_env;
    SettingsForm *m_form;
    FormSection *m_connected;
    FormSection *m_notConnected;
    QWidget *m_setupNote;
    SettingsText *m_orderCaption;
    SettingsText *m_borrowedCaption;
    SettingsText *m_notConnectedCaption;
    QHash<QString, AccountRow *> m_connectedRows;
    QHash<QString, AccountRow *> m_notConnectedRows;
    bool m_relayoutPending = false;
};
