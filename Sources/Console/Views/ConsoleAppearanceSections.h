#pragma once

#include "Console/State/ConsoleAppearance.h"
#include "DesignSystem/Views/EnvironmentReceiver.h"

#include <QMessageBox>
#include <QPointer>
#include <QWidget>

class ChromeButton;
class ChromeSwitch;
class ColorDot;
class DisclosureChevron;
class FormSection;

class SegmentedControl;
class SettingsText;
class ThemeSwatch;

// The console's appearance in the settings window: a "Quibdeck" section with the mode, the
// light and dark theme swatches and the glass switch, and a colours section with the palette
// to edit, its colour wells (the rest folded away) and a reset behind a confirmation. Every
// control shows what is stored and sends each action to the model as a change; a failed change
// shows only in the footer, in the destructive colour. The model is not owned.
class ConsoleAppearanceSections : public QWidget, public EnvironmentReceiver
{
    Q_OBJECT
public:
    ConsoleAppearanceSections(ConsoleAppearance *model, const ViewEnvironment &env = {}, QWidget *parent = nullptr);

    // The label shown for a colour of the catalogue, in the application's language.
    static QString colorLabel(const QString &label);

    SegmentedControl *modePicker() const { return m_mode; }
    QList<ThemeSwatch *> swatches(const QString &mode) const;
    ChromeSwitch *glassSwitch() const { return m_glass; }
    SegmentedControl *palettePicker() const { return m_palette; }
    // The colour wells by key, in the order shown.
    QList<ColorDot *> wells() const;
    ColorDot *well(const QString &key) const;
    DisclosureChevron *interfaceDisclosure() const { return m_interfaceToggle; }
    DisclosureChevron *terminalDisclosure() const { return m_terminalToggle; }
    ChromeButton *resetButton() const { return m_reset; }
    // The confirmation while it is shown.
    QMessageBox *resetConfirmation() const { return m_confirmation; }
    bool isConfirmingReset() const { return m_confirmation != nullptr; }
    SettingsText *footer() const { return m_footer; }

    void setEnvironment(const ViewEnvironment &env) override;

private:
    void build();
    void refresh();
    void confirmReset();
    QWidget *colorRow(const ConsoleAppearance::ColorEntry &entry);
    DisclosureChevron *addDisclosure(FormSection *section, const QString &title, const QList<ConsoleAppearance::ColorEntry> &entries,
                                     QList<QWidget *> &rows);

    QPointer<ConsoleAppearance> m_model;
    ViewEnvironment m_env;
    FormSection *m_quibdeck = nullptr;
    FormSection *m_colors = nullptr;
    SegmentedControl *m_mode = nullptr;
    QList<ThemeSwatch *> m_swatches;
    ChromeSwitch *m_glass = nullptr;
    SegmentedControl *m_palette = nullptr;
    QList<QPair<QString, ColorDot *>> m_wells;
    DisclosureChevron *m_interfaceToggle = nullptr;
    DisclosureChevron *m_terminalToggle = nullptr;
    QList<QWidget *> m_interfaceRows;
    QList<QWidget *> m_terminalRows;
    ChromeButton *m_reset = nullptr;
    QPointer<QMessageBox> m_confirmation;
    SettingsText *m_footer = nullptr;
};
