#pragma once

#include "ConsoleKit/Views/ConsoleColors.h"
#include "DesignSystem/Views/EnvironmentReceiver.h"
#include "Skills/Model/SkillsModel.h"
#include "Skills/Views/SkillCardRules.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <map>

class ChromeBadge;
class QAbstractButton;
class ChromeCard;
class FlowRow;
class QLabel;
class QVBoxLayout;
class SkillCardNameLink;
class SkillLogo;
class SkillUpdateSection;
class TypeSafeKeyForm;

// The skills panel's card of one catalog entry: logo, name (a link to its source), the status
// badge, title and description, the controls its kind and state allow, a help line, the
// TypeSafe key form, the update sections and the entry's last error. Every control calls the
// model; what the card shows follows the model's busy marks and errors at once and its entry
// through setEntry, in place, so typed text, focus and expanded sections survive. Main thread.
class SkillCard : public QWidget, public EnvironmentReceiver
{
    Q_OBJECT
public:
    static constexpr int padding = 12;
    static constexpr int rowSpacing = 8;
    static constexpr int headerSpacing = 10;
    static constexpr int permissionSpacing = 4;

    SkillCard(SkillsModel &model, SkillEntry entry, const ConsoleColors &colors, QWidget *parent = nullptr);

    void setEntry(SkillEntry entry);
    const SkillEntry &entry() const { return m_entry; }
    const QString &entryId() const { return m_entryId; }
    void setColors(const ConsoleColors &colors);
    void setEnvironment(const ViewEnvironment &env) override;

    // Asked before "Remove integration" and "Unwrap": message, detail, action button; true to
    // go on. Tests replace it.
    std::function<bool(const QString &message, const QString &detail, const QString &action)> confirm;

    // What is shown, for tests and the gallery.
    QString statusText() const;
    QString titleText() const;
    QString descriptionText() const;
    std::optional<QColor> statusColor() const;
    // Empty when the row is hidden.
    QString helpText() const;
    QString errorText() const;
    const QList<SkillCardRules::Control> &shownControls() const { return m_controls; }
    // The widget of each shown control, in order: a ChromeButton, a ChromeSwitch, or a
    // permission row holding its "Allow" button when not granted.
    const QList<QWidget *> &controlWidgets() const { return m_controlWidgets; }
    // The button of a control, or null (a permission row without "Allow").
    QAbstractButton *controlButton(int index) const;
    QAbstractButton *nameButton() const;
    // In the order shown.
    QList<SkillUpdateSection *> updateSections() const;
    // Only on the TypeSafe entry's card.
    TypeSafeKeyForm *keyForm() const { return m_keyForm; }

private:
    void refresh();
    void refreshControls(bool busy);
    void refreshSections();
    void applyLook();
    void trigger(SkillCardRules::Control control); // a copy: using it may refresh the row
    QWidget *makeControl(const SkillCardRules::Control &control);

    SkillsModel &m_model;
    SkillEntry m_entry;
    QString m_entryId;
    ConsoleColors m_colors;
    ViewEnvironment m_env;
    ChromeCard *m_card;
    QVBoxLayout *m_rows;
    SkillLogo *m_logo;
    SkillCardNameLink *m_name;
    QWidget *m_badgeSlot;
    ChromeBadge *m_badge = nullptr;
    QLabel *m_title;
    QLabel *m_description;
    FlowRow *m_controlRow;
    QList<SkillCardRules::Control> m_controls;
    QList<QWidget *> m_controlWidgets;
    QLabel *m_help;
    TypeSafeKeyForm *m_keyForm = nullptr;
    QWidget *m_sectionsBox;
    QVBoxLayout *m_sectionsLayout;
    // One update section per agent, reused across entries.
    std::map<SkillCatalog::Agent, SkillUpdateSection *> m_sections;
    QLabel *m_error;
};
