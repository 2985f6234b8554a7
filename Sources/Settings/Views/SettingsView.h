#pragma once

#include "DesignSystem/Animated.h"
#include "DesignSystem/Views/EnvironmentReceiver.h"
#include "Settings/Views/SettingsState.h"

#include <QPointer>
#include <QWidget>
#include <memory>

class SettingsSidebar;

// Links in the window's own resources (the application's icon); call before using them.
void initSettingsResources();
class SettingsText;

// One section's pane: its title and subtitle, a hairline, and its content, scrolled.
class SettingsPaneFrame : public QWidget, public EnvironmentReceiver
{
    Q_OBJECT
public:
    SettingsPaneFrame(SettingsSection section, QWidget *content, const ViewEnvironment &env = {}, QWidget *parent = nullptr);

    SettingsSection section() const { return m_section; }
    QWidget *content() const { return m_content; }
    SettingsText *titleText() const { return m_title; }
    SettingsText *subtitleText() const { return m_subtitle; }

    void setEnvironment(const ViewEnvironment &env) override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    SettingsSection m_section;
    QWidget *m_content;
    ViewEnvironment m_env;
    SettingsText *m_title;
    SettingsText *m_subtitle;
    class QScrollArea *m_scroll;
};

// The content of the settings window: the sidebar and the selected section's pane. It owns the
// state the panes share, which outlives the panes: switching sections builds the new pane
// afresh (with a short blur-and-fade in), and a change of language rebuilds sidebar and pane
// in the new language while the selection, the lists and the expanded flag stay. Main thread.
class SettingsView : public QWidget, public EnvironmentReceiver
{
    Q_OBJECT
public:
    SettingsView(Preferences &preferences, SettingsActions actions, UsageStore *store, OllamaActivityRelay *ollamaRelay,
                 LMStudioMetrics *lmstudioMetrics, SettingsDesktop desktop = SettingsDesktop::standard(),
                 QWidget *parent = nullptr);
    ~SettingsView() override;

    SettingsState &state() { return *m_state; }
    SettingsSidebar *sidebar() const { return m_sidebar; }
    SettingsPaneFrame *paneFrame() const { return m_pane; }
    // The selected section's content (AccountsPane, AppearancePane…).
    QWidget *pane() const;

    // What a sidebar row does: selects the section, and leaves no text field focused.
    void selectSection(SettingsSection section);
    // How far the pane's transition has come (1 when settled).
    double transitionProgress() const { return m_transition.value(); }

    // No text field of the window keeps the focus: now, and once more on the next turn (a
    // field shown meanwhile may take it). Other controls keep theirs, for keyboard users.
    static void startUnfocused(QWidget *window);

    // The environment of a settings window: the palette of the colour scheme and the accent.
    static ViewEnvironment environmentFor(ViewEnvironment base, AccentColorChoice accent);

    void setEnvironment(const ViewEnvironment &env) override;
    const ViewEnvironment &environment() const { return m_env; }

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void rebuild();
    void showPane(bool animated);
    QWidget *makeContent(SettingsSection section);
    void applyTransition();

    std::unique_ptr<SettingsState> m_state;
    ViewEnvironment m_env;
    QWidget *m_paneArea;
    SettingsSidebar *m_sidebar = nullptr;
    QPointer<SettingsPaneFrame> m_pane;
    Animated<double> m_transition{1.0};
    bool m_rebuildPending = false;
};
