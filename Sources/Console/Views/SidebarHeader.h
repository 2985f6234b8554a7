#pragma once

#include "DesignSystem/Views/EnvironmentReceiver.h"

#include <QList>
#include <QWidget>
#include <optional>

class DisclosureChevron;
class QLabel;

// A section header of the console's sidebar: the title, a disclosure chevron when the section
// folds, a flexible gap and the section's action buttons, 38 pt high.
class SidebarHeader : public QWidget, public EnvironmentReceiver
{
    Q_OBJECT
public:
    static constexpr double rowHeight = 38;
    static constexpr double leading = 12;
    static constexpr double trailing = 8;
    static constexpr double spacing = 4;

    static QColor titleColor(const ChromePalette &palette);

    // Without `isExpanded` there is no chevron. The header takes the actions over.
    SidebarHeader(const QString &title, std::optional<bool> isExpanded, const QList<QWidget *> &actions,
                  const ViewEnvironment &env = {}, QWidget *parent = nullptr);

    QString title() const;
    void setTitle(const QString &title);
    QLabel *titleLabel() const { return m_title; }
    DisclosureChevron *chevron() const { return m_chevron; }
    const QList<QWidget *> &actions() const { return m_actions; }
    // Sets the chevron without announcing it.
    void setExpanded(bool expanded);

    void setEnvironment(const ViewEnvironment &env) override;

signals:
    // The user turned the chevron.
    void expandedChanged(bool expanded);

private:
    ViewEnvironment m_env;
    QLabel *m_title;
    DisclosureChevron *m_chevron = nullptr;
    QList<QWidget *> m_actions;
};
