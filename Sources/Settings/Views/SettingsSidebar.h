#pragma once

#include "DesignSystem/Animated.h"
#include "DesignSystem/Views/ChromeButtonBase.h"
#include "DesignSystem/Views/EnvironmentReceiver.h"
#include "Settings/Views/SettingsSection.h"

#include <QWidget>
#include <map>

class ChromeRow;
class DisclosureChevron;
class SelectionSpace;
class SettingsState;
class SettingsText;

// The entry that quits the application: a power mark and "Quit Quibcrest", red under the
// pointer, shrinking a little while pressed.
class SettingsQuitRow : public ChromeButtonBase
{
    Q_OBJECT
public:
    SettingsQuitRow(const QString &appName, const ViewEnvironment &env = {}, QWidget *parent = nullptr);
    QSize sizeHint() const override;

protected:
    void evaluate(Cause cause) override;
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override { return rect().contains(pos); }

private:
    Animated<QColor> m_foreground;
    Animated<QColor> m_fill;
    Animated<double> m_scale{1.0};
};

// The settings window's sidebar: the application's mark and name, one row per section (the
// provider panes indented under "Accounts" while it is expanded, "Accounts" counting the
// switched-on providers), the quit entry and the version. Main thread.
class SettingsSidebar : public QWidget, public EnvironmentReceiver
{
    Q_OBJECT
public:
    static constexpr int sidebarWidth = 220;
    // The widest the sidebar grows for a language's longer section names.
    static constexpr int widestSidebar = 280;

    SettingsSidebar(SettingsState &state, const ViewEnvironment &env = {}, QWidget *parent = nullptr);

    ChromeRow *row(SettingsSection section) const;
    DisclosureChevron *chevron() const { return m_chevron; }
    SettingsText *countBadge() const { return m_count; }
    SettingsText *nameText() const { return m_name; }
    SettingsQuitRow *quitRow() const { return m_quit; }
    SettingsText *versionText() const { return m_version; }

    // The version shown in the footer: the program's, or nothing.
    static QString appVersion();

    void refresh();
    void setEnvironment(const ViewEnvironment &env) override;

signals:
    void sectionChosen(SettingsSection section);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void updateAccessory(bool hovered);

    SettingsState &m_state;
    ViewEnvironment m_env;
    SelectionSpace *m_space;
    std::map<SettingsSection, ChromeRow *> m_rows;
    std::map<SettingsSection, QWidget *> m_icons;
    DisclosureChevron *m_chevron = nullptr;
    SettingsText *m_count = nullptr;
    SettingsText *m_name;
    SettingsQuitRow *m_quit;
    SettingsText *m_version;
    bool m_accountsHovered = false;
};
