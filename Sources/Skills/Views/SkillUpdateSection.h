#pragma once

#include "ConsoleKit/Views/ConsoleColors.h"
#include "DesignSystem/Views/EnvironmentReceiver.h"
#include "Skills/Model/SkillsModel.h"
#include "Skills/Views/SkillUpdateRules.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class ChromeButton;
class ChromeLinkButton;
class DisclosureChevron;
class FlowRow;
class QLabel;
class QPlainTextEdit;

// The collapsible block at the foot of a skill card with one agent's update state of the entry:
// a headline, the versions, the note, what the last update did, the release link, the file
// changes and the update buttons. It decides nothing itself (SkillUpdateRules does) and hands
// every action to the model; it follows the model's update states, busy entries and panel-wide
// check in place, keeping the user's open or closed choice and the review's scroll position.
class SkillUpdateSection : public QWidget, public EnvironmentReceiver
{
    Q_OBJECT
public:
    static constexpr int spacing = 6;
    static constexpr int topPadding = 4;
    static constexpr int reviewMaxHeight = 220;

    // `label` is the agent's name when the card lists more than one agent, else empty.
    SkillUpdateSection(SkillsModel &model, SkillState state, QString label, const ConsoleColors &colors,
                       QWidget *parent = nullptr);

    // Asked before a rollback: message, detail and the action button's title; true to go on.
    // Shows an alert over the window unless replaced.
    std::function<bool(QString message, QString detail, QString action)> confirm;

    const SkillState &state() const { return m_state; }
    // A later status of the same agent and entry; the open or closed choice stays.
    void setState(SkillState state);
    // The card names the agent once it lists another one beside it; the choice stays too.
    void setLabel(QString label);
    void setColors(const ConsoleColors &colors);
    void setEnvironment(const ViewEnvironment &env) override;

    // What the model holds for this state now.
    SkillUpdateRules::Inputs inputs() const;
    // The headline, also the end of the title.
    QString status() const;
    QString title() const;
    bool isOpen() const;
    // As a click on the disclosure does: the user's choice from now on.
    void setOpen(bool open);
    bool isReviewOpen() const;
    void setReviewOpen(bool open);

    // The parts, for tests and the gallery.
    DisclosureChevron *disclosure() const { return m_disclosure; }
    QWidget *body() const { return m_body; }
    QLabel *versionsLabel() const { return m_versions; }
    QLabel *noteLabel() const { return m_note; }
    QLabel *lastActionLabel() const { return m_lastAction; }
    ChromeLinkButton *changesLink() const { return m_link; }
    QWidget *review() const { return m_review; }
    QPlainTextEdit *reviewText() const { return m_reviewText; }
    QLabel *errorLabel() const { return m_error; }
    // The button of an action; null while the rules do not show it.
    ChromeButton *button(SkillUpdateRules::Action action) const;
    // The shown buttons in row order.
    QList<ChromeButton *> buttons() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refresh();
    void applyColours();
    void trigger(SkillUpdateRules::Action action);
    void setReviewText(const QString &text);

    QPointer<SkillsModel> m_model;
    SkillState m_state;
    QString m_label;
    ConsoleColors m_colors;
    ViewEnvironment m_env;
    std::optional<bool> m_expanded;
    bool m_reviewOpen = false;
    bool m_refreshing = false;
    QString m_reviewSource;
    QList<SkillUpdateRules::Action> m_shownActions;

    DisclosureChevron *m_disclosure;
    QLabel *m_title;
    QWidget *m_body;
    QLabel *m_versions;
    QLabel *m_note;
    QLabel *m_lastAction;
    ChromeLinkButton *m_link;
    QWidget *m_review;
    DisclosureChevron *m_reviewDisclosure;
    QLabel *m_reviewTitle;
    QPlainTextEdit *m_reviewText;
    FlowRow *m_row;
    QHash<int, ChromeButton *> m_buttons;
    QLabel *m_error;
};
